#include "fiscal_files/modulo_fiscal_files.h"

#include "fiscal_files/telas/frm_sped_fiscal.h"

void RegistrarModuloArquivosFiscais(const DefinirEntradaArquivosFiscais& definir) {
  definir(QStringLiteral("TFrmSpedFiscal.Mostrar"), EntradaMostrarSpedFiscal);
  definir(QStringLiteral("TFrmSpedFiscal.GerarSpedPaf"), EntradaGerarSpedPaf);
}
