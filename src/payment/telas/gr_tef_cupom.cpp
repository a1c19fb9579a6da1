// The card payments of a whole coupon the fiscal layer prints (a stored
// document closed on a TEF terminal): each card on a form of its own.
#include <QLineEdit>
#include <memory>

#include "fiscal_printer/cupom_fiscal.h"
#include "payment/telas/gr_tef.h"

void LigarCartaoTefCupom() {
  CartaoTefCupom().Cartao = [](const QString& rede) {
    // Shared by the card's two functions, the form is freed with them.
    const auto form = std::make_shared<TGrTef>();
    form->EdNomeRede->setText(rede);
    TCartaoTef cartao;
    cartao.Transacao = [form, rede](const QString& cupom, double valor, const QString& forma) {
      return form->Transacao(cupom, nullptr, valor, forma, rede, QStringLiteral("Pagamento"));
    };
    cartao.ImprimirComprovante = [form](const QString& forma, const QString& cupom, double valor, bool outroCartao,
                                        bool abrir) {
      return form->ImprimeImagemTEF(forma, QString(), cupom, valor, false, outroCartao, abrir,
                                    QStringLiteral("vinculado"));
    };
    return cartao;
  };
}
