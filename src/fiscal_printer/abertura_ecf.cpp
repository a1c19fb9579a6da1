// The fiscal printer checks the register runs while it opens and the
// cancellation of a coupon left open when the register is left.
#include <QFile>

#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

std::function<void()> TGrImpFiscal::ImprimirPreVendasPendentes;

void TGrImpFiscal::ImprimirPreVendaPendente() {
  if (ImprimirPreVendasPendentes) ImprimirPreVendasPendentes();
}

void TGrImpFiscal::CancelaCupomAbertoClick(QWidget* remetente) {
  if (CancelarCupomAberto) {
    CancelarCupomAberto(remetente);
    return;
  }
  if (!m_driver) return;
  if (m_driver->Status().CupomAberto || CupomMarcadoAberto()) {
    if (m_driver->CancelarCupom().Ok()) QFile::remove(ArquivoMarcaCupom());
  }
}
