#include "paf/modulo_paf.h"

#include "fiscal_printer/menu_paf.h"
#include "paf/telas/menu_fiscal_paf.h"
#include "paf/telas/movimento_por_ecf.h"

void RegistrarModuloPaf(const DefinirEntradaPaf& definir) {
  definir(QStringLiteral("TMenuFiscalPAF.Executar"), EntradaMenuFiscalPaf);
  CriarMenuPafMovimentoPorEcf() = [] { return std::make_unique<TJanelaMovimentoPorEcf>(); };
}
