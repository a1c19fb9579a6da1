// The counter's settings decisions and the totals under its grid.
#include <gtest/gtest.h>

#include "pos/regras/caixa_balcao_regras.h"
#include "pos/regras/caixa_regras.h"

namespace {

TEST(CaixaBalcaoRegras, TierReaderAndOrder) {
  const struct {
    const char* ajuste;
    int indice;
    bool habilitado;
  } tiers[] = {{"", 0, true}, {"1", 0, true}, {"3", 2, false}, {"25", 1, false}};
  for (const auto& c : tiers) {
    const auto t = TipoPrecoDoCaixa(QString::fromLatin1(c.ajuste));
    EXPECT_EQ(t.Indice, c.indice) << c.ajuste;
    EXPECT_EQ(t.Habilitado, c.habilitado) << c.ajuste;
  }
  EXPECT_EQ(VelocidadeLeitorBalcao("4800"), 4800);
  EXPECT_EQ(VelocidadeLeitorBalcao("1200"), 1200);
  EXPECT_EQ(VelocidadeLeitorBalcao("19200"), 9600);
  EXPECT_EQ(VelocidadeLeitorBalcao(""), 9600);
  EXPECT_EQ(OrdemItensBalcao("", "codigo"), "recno");
  EXPECT_EQ(OrdemItensBalcao(QStringLiteral("CÓDIGO DE FÁBRICA"), "recno"), "codigofornecedor");
  EXPECT_EQ(OrdemItensBalcao(QStringLiteral("DESCRIÇÃO"), "recno"), "descricao");
  EXPECT_EQ(OrdemItensBalcao("ALFABETICA", "codigo"), "codigo");
  EXPECT_EQ(FormasPreDatadasBalcao({"CHEQUE 30", "BOLETO"}), "(CHEQUE 30)(BOLETO)");
}

TEST(CaixaBalcaoRegras, Totals) {
  // Sold 2 x 10 (discount 1 each) and 1 x 30, returned 10.
  auto t = TotaisBalcao(3, 50, 2, 10, 2);
  EXPECT_EQ(t.TotalDisplay, "40,00");
  EXPECT_EQ(t.TotalItens, "3");
  EXPECT_EQ(t.DescontoConcedido, "3,85");
  EXPECT_EQ(t.PreviaTotal, "42,00");
  EXPECT_EQ(t.PreviaLiquido, "40,00");
  // Only returned rows: a negative total, the granted discount untouched.
  t = TotaisBalcao(0, 0, 0, 1234.5, 2);
  EXPECT_EQ(t.TotalDisplay, "-1.234,50");
  EXPECT_EQ(t.DescontoConcedido, "");
  EXPECT_EQ(TotaisBalcao(1.5, 3, 0, 0, 2).TotalItens, "1,5");
}

TEST(CaixaBalcaoRegras, SomasDasLinhas) {
  const struct {
    std::optional<QString> tipo, imprimiu;
    double qtde, total, desconto;
  } linhas[] = {
      {"B", "N", 2, 20, 1},           // sold
      {"c ", "*", 1, 30, 0},          // sold: case and trailing blanks aside
      {"B", "e", 5, 50, 1},           // removed
      {"B", std::nullopt, 7, 70, 0},  // no mark: neither
      {std::nullopt, "N", 9, 90, 0},  // no kind: neither
      {"d", "E", 1, 10, 0},           // returned, whatever its mark
  };
  TSomasBalcao s;
  for (const auto& l : linhas) SomarLinhaBalcao(s, l.tipo, l.imprimiu, l.qtde, l.total, l.desconto);
  EXPECT_DOUBLE_EQ(s.Qtde, 3);
  EXPECT_DOUBLE_EQ(s.Vendido, 50);
  EXPECT_DOUBLE_EQ(s.Desconto, 2);
  EXPECT_DOUBLE_EQ(s.Devolvido, 10);
}

}  // namespace
