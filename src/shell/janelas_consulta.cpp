#include "shell/janelas_consulta.h"

#include "shell/ajuda.h"
#include "shell/configuracao_global.h"
#include "shell/pesquisa_combo.h"
#include "shell/pesquisa_f3.h"

void RegistrarJanelasConsulta() {
  RegistrarPesquisaF3();
  RegistrarPesquisaCombo();
  RegistrarAjuda();
  RegistrarConfiguracaoGlobal();
}
