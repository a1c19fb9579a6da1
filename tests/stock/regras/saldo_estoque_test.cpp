// Which way a document type moves the balance, and the small rules of the
// cancelled-sale copies.
#include <gtest/gtest.h>

#include "stock/regras/saldo_estoque.h"

TEST(DirecaoSaldo, PorTipoEEstorno) {
  const struct {
    const char* tipo;
    bool estorno;
    int direcao;
  } casos[] = {
      {"1", false, -1}, {"1", true, 1},  {"2", false, 1},  {"2", true, -1}, {"3", false, 0}, {"3", true, 0},
      {"5", false, -1}, {"4", false, 1}, {"X", false, 0},  {"R", true, 0},  {"Q", false, 0}, {"", false, 0},
      {"12", false, 0}, {" ", false, 0},
  };
  for (const auto& c : casos)
    EXPECT_EQ(DirecaoSaldo(QString::fromLatin1(c.tipo), c.estorno), c.direcao) << c.tipo << " " << c.estorno;
  // The lists come from the configuration: a type listed as without stock
  // wins over the other lists.
  ListasTipoEstoque l;
  l.SemEstoque = QStringLiteral("1");
  EXPECT_EQ(DirecaoSaldo(QStringLiteral("1"), false, l), 0);
}

TEST(RegrasCancelamento, CodigosTiposEEstorno) {
  for (const char* c : {"TXSERVICO", "REPIQUE", "COURVERT"}) EXPECT_TRUE(CodigoSemVerificacaoSaldo(QString::fromLatin1(c)));
  for (const char* c : {"", "100", "TXSERVICOS"}) EXPECT_FALSE(CodigoSemVerificacaoSaldo(QString::fromLatin1(c))) << c;
  EXPECT_EQ(TipoNoCancelamento(QStringLiteral("R")), "R");
  for (const char* t : {"1", "X", "C", ""}) EXPECT_EQ(TipoNoCancelamento(QString::fromLatin1(t)), "C") << t;
  EXPECT_FALSE(EstornoMoveItem(QStringLiteral("3")));
  EXPECT_FALSE(EstornoMoveItem(QStringLiteral("E")));
  EXPECT_TRUE(EstornoMoveItem(QStringLiteral("R")));
  EXPECT_TRUE(EstornoMoveItem(QStringLiteral("1")));
}
