// The fiscal printer checks the register runs while it opens.
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

std::function<void()> TGrImpFiscal::ImprimirPreVendasPendentes;

void TGrImpFiscal::ImprimirPreVendaPendente() {
  if (ImprimirPreVendasPendentes) ImprimirPreVendasPendentes();
}
