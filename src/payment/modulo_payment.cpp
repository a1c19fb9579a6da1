#include "payment/modulo_payment.h"

#include "payment/telas/caixa_geral_entrada_dinheiro.h"

void RegistrarModuloPayment(const DefinirEntrada& definir) {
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
