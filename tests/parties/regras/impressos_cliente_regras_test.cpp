// Rules of the customer account prints: a title's value on the statement,
// and the booklet's leaf pairs.
#include <gtest/gtest.h>

#include "parties/regras/impressos_cliente_regras.h"

namespace {

TEST(ImpressosCliente, ValorDoTituloNoExtrato) {
  const QDate hoje(2026, 12, 12);
  struct {
    int diasAteVencer;
    double multa, juros;
    bool projetar;
    double esperado;
  } const casos[] = {
      {-10, 2, 0.1, false, 103},  // 100 + 2% fine + 10 days at 0.1% a day
      {1, 2, 0.1, true, 102},     // not yet due: the fine it will carry
      {1, 2, 0.1, false, 100},
      {-10, 0, 0, false, 100},    // no rates: the plain value
      {-10, 0, 0, true, 100},     // the projection only of due titles
      {0, 2, 0.1, true, 102},     // due today is not overdue
  };
  for (const auto& c : casos) {
    TituloConta t;
    t.Valor = 100;
    t.Vencimento = hoje.addDays(c.diasAteVencer);
    EXPECT_DOUBLE_EQ(ValorExtrato(t, {c.multa, c.juros, c.projetar}, hoje), c.esperado) << c.diasAteVencer;
  }
}

TEST(ImpressosCliente, FolhasDoCarne) {
  const auto folhas = FolhasCarne(5);
  ASSERT_EQ(folhas.size(), 3u);
  EXPECT_EQ(folhas[0].Primeiro, 0);
  EXPECT_EQ(folhas[0].Segundo, 1);
  EXPECT_EQ(folhas[2].Primeiro, 4);
  EXPECT_EQ(folhas[2].Segundo, -1);
  EXPECT_TRUE(FolhasCarne(0).empty());
}

}  // namespace
