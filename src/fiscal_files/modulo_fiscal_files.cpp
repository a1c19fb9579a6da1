/*
 * Registers four entry points of the SPED and Sintegra forms with the setter it is given, under
 * "Class.Method" texts that callers must match to the letter.
 */
#include "fiscal_files/modulo_fiscal_files.h"

#include "fiscal_files/telas/frm_rel_sintegra_atual.h"
#include "fiscal_files/telas/frm_sped_fiscal.h"

void RegistrarModuloArquivosFiscais(const DefinirEntradaArquivosFiscais& definir) {
  definir(QStringLiteral("TFrmSpedFiscal.Mostrar"), EntradaMostrarSpedFiscal);
  definir(QStringLiteral("TFrmSpedFiscal.GerarSpedPaf"), EntradaGerarSpedPaf);
  definir(QStringLiteral("TFrmRelSintegraAtual.Mostrar"), EntradaMostrarSintegra);
  definir(QStringLiteral("TFrmRelSintegraAtual.GerarSintegra"), EntradaGerarSintegra);
}
