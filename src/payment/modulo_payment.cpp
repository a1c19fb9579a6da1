#include "payment/modulo_payment.h"

#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "payment/telas/gr_tef.h"

void RegistrarModuloPayment(const DefinirEntrada& definir) {
  // A card transaction left pending is answered by the TEF form's recovery.
  LigarRecuperacaoTef();
  // The card payments of stored documents printed as whole coupons.
  LigarCartaoTefCupom();
  // The card networks' administrative functions (the fiscal functions' TEF button).
  definir(QStringLiteral("TGrTef.executar"), [](const QStringList&) {
    TGrTef tef;
    tef.executar();
    return true;
  });
  // Cash in from the cashier utilities window.
  definir(QStringLiteral("TCaixaGeralEntradaDinheiro.Executar"), [](const QStringList&) {
    TCaixaGeralEntradaDinheiro dialogo;
    dialogo.Executar();
    return true;
  });
  // The opening-balance check of the sale screens.
  definir(QStringLiteral("TCaixaGeralEntradaDinheiro.SaldoInicial"), [](const QStringList&) {
    SaldoInicialCaixa();
    return true;
  });
}
