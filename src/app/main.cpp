// The Varnel program.
#include <cstdlib>

#include "platform/aplicacao.h"
#include "platform/barramento_sessao.h"
#include "platform/fuso_horario.h"
#include "printing/pre_imprime.h"
#include "shell/aplicacao_varnel.h"
#include "shell/configuracao_mysql.h"
#include "shell/inicio.h"
#include "shell/janelas_consulta.h"
#include "shared/teclas_adiante.h"

int main(int argc, char** argv) {
  PrepararFusoHorario();
  PrepararBarramentoSessao();
  TAplicacaoVarnel app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
  TeclasDeJanelasFechadas();
  RegistrarJanelasImpressao();
  RegistrarConfiguracaoMySql();
  RegistrarJanelasConsulta();
  TInicioPrograma inicio;
  // Wherever the program is ended, its forms go first: the database
  // connections are closed and the lock of the running copy is removed.
  DefinirAcaoEncerrar([&inicio](int codigo) {
    inicio.Encerrar();
    std::exit(codigo);
  });
  try {
    return inicio.Executar();
  } catch (...) {
    TratarExcecaoAtual(QStringLiteral("main"));
    inicio.Encerrar();
    return 3;
  }
}
