// The value rules of the payment checks: sums against the total, coverage,
// the customer's credit ceiling and the payment codes on the fiscal printer.
#include <gtest/gtest.h>

#include "pos/regras/validacao_pagamento.h"

namespace {

TEST(ValidacaoPagamento, SomasContraOTotal) {
  const char* naoDinheiro = ", a soma dos pagamentos diferente de dinheiro não pode ser maior que o total da Venda !!!";
  const struct {
    bool impressora;
    double total, desconto;
    double valores[4];
    const char* recusa;  // nullptr: passes
  } casos[] = {
      {true, 80, 0, {100, 0, 0, 0}, nullptr},
      {true, 80, 0, {50, 50, 0, 0}, ", a soma dos pagamentos não pode ser maior que o total da Venda !!!"},
      {true, 80, 0, {0, 40, 40.001, 0}, nullptr},
      {true, 80, 0, {0, 40, 40.01, 0}, naoDinheiro},
      {false, 80, 0, {50, 50, 0, 0}, nullptr},
      // The change comes from the cash alone: 5,00 cash and 15,00 on account
      // for 10,00 is refused, with or without a printer; cash above the rest
      // of the sale is change.
      {false, 10, 0, {5, 15, 0, 0}, naoDinheiro},
      {true, 10, 0, {5, 15, 0, 0}, naoDinheiro},
      {false, 10, 0, {20, 10, 0, 0}, nullptr},
      {false, 10, 0, {0, 5, 5.01, 0}, naoDinheiro},
      {false, 100, 10, {0, 90, 0, 0}, nullptr},
      {false, 100, 10, {50, 90.01, 0, 0}, naoDinheiro},
      // Goods taken back above the purchase: nothing is due, a voucher.
      {false, -30, 0, {0, 0, 0, 0}, nullptr},
      {false, -30, 0, {0, 10, 0, 0}, naoDinheiro},
  };
  for (const auto& c : casos) {
    const auto r = RecusaSomaPagamentos(c.impressora, c.total, c.desconto, c.valores);
    if (c.recusa)
      EXPECT_EQ(r.value_or(QString()), QString::fromUtf8(c.recusa));
    else
      EXPECT_FALSE(r.has_value()) << r.value_or(QString()).toStdString();
  }
  // Coverage: with the discount the payments reach the items' total.
  EXPECT_FALSE(PagamentoNaoCobre(100, {60, 30, 0, 0}, 10));
  EXPECT_TRUE(PagamentoNaoCobre(100, {60, 29.99, 0, 0}, 10));
  EXPECT_FALSE(PagamentoNaoCobre(0.1 + 0.2, {0.3, 0, 0, 0}, 0));
}

TEST(ValidacaoPagamento, TetoDeCredito) {
  const struct {
    double limite, disponivel, percentual, valor;
    CreditoPagamento esperado;
  } casos[] = {
      {0, 0, 10, 1000, CreditoPagamento::Livre},       // no limit
      {100, 50, 10, 50, CreditoPagamento::Livre},      // exactly the available credit
      {100, 50, 10, 55, CreditoPagamento::Liberacao},  // within the ceiling: a release
      {100, 50, 10, 60.01, CreditoPagamento::Teto},    // above 50 + 10 % of 100
      {100, 50, 0, 500, CreditoPagamento::Liberacao},  // no ceiling configured
  };
  for (const auto& c : casos)
    EXPECT_EQ(AvaliarCreditoPagamento(c.limite, c.disponivel, c.percentual, c.valor), c.esperado)
        << c.valor << " " << c.percentual;
}

TEST(ValidacaoPagamento, CodigoDaFormaNaImpressora) {
  const struct {
    const char* modelo;
    bool sweda, dinheiro;
    const char* forma;
    const char* codigo;
    const char* esperado;
    bool recusado;
  } casos[] = {
      {"Urano FIT", false, true, "DINHEIRO", "", "", true},
      {"Daruma FS600", false, false, "VISA", "03", "03", false},
      {"Bematech - MP4000 TH FI", false, false, "VISA", "", "VISA", false},
      {"Bematech - MP4000 TH FI", false, true, "DINHEIRO", "", "DINHEIRO", false},
      {"Sweda IF ST200", true, true, "DINHEIRO", "01", "DINHEIRO", false},
      {"Sweda IF ST200", true, false, "VISA", "02", "02", false},
  };
  for (const auto& c : casos) {
    const CodigoFormaCupom r = CodigoDaFormaNoCupom(c.modelo, c.sweda, c.dinheiro, c.forma, c.codigo);
    EXPECT_EQ(r.Recusado, c.recusado) << c.modelo;
    if (!c.recusado) { EXPECT_EQ(r.Codigo, QString::fromLatin1(c.esperado)) << c.modelo; }
  }
  EXPECT_TRUE(TextoFormaSemCodigo(3).startsWith(", a forma de [Pagamento 3] está sem"));
  EXPECT_TRUE(FormaListada("(CHEQUE PRE)(BOLETO)", "CHEQUE"));
  EXPECT_FALSE(FormaListada("(CHEQUE PRE)", ""));
  EXPECT_EQ(ValeTrocaDoTotal(-25), 25);
  EXPECT_EQ(ValeTrocaDoTotal(10), 0);
}

}  // namespace
