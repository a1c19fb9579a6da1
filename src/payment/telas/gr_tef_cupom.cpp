// The card payments of a whole coupon the fiscal layer prints (a stored
// document closed on a TEF terminal), through this form.
#include <QLineEdit>

#include "fiscal_printer/cupom_fiscal.h"
#include "payment/telas/gr_tef.h"

namespace {
// The form made for the coupon's cards when none was open.
TGrTef* formDoCupom = nullptr;
}  // namespace

void LigarCartaoTefCupom() {
  TCartaoTefCupom& t = CartaoTefCupom();
  t.CriarForm = [](const QString& rede) {
    if (!GrTef) formDoCupom = new TGrTef;
    GrTef->EdNomeRede->setText(rede);
  };
  t.Transacao = [](const QString& cupom, int decimais, double valor, const QString& forma, const QString& rede) {
    return TransacaoTEF(cupom, decimais, nullptr, valor, forma, rede, QStringLiteral("Pagamento"));
  };
  t.ImprimirComprovante = [](const QString& forma, const QString& cupom, double valor, bool outroCartao, bool abrir) {
    if (!GrTef) formDoCupom = new TGrTef;
    return GrTef->ImprimeImagemTEF(forma, QString(), cupom, valor, false, outroCartao, abrir,
                                   QStringLiteral("vinculado"));
  };
  t.FecharForm = [] {
    if (formDoCupom) {
      delete formDoCupom;
      formDoCupom = nullptr;
    } else if (GrTef) {
      GrTef->hide();
    }
  };
}
