// The count-file line, the positions of its settings, the row's difference
// and the listings of the adjustment worksheet.
#include <gtest/gtest.h>

#include "stock/regras/ajuste_estoque.h"

namespace {

// Checks the plain functions behind the stock adjustment with fixed values and no database: the
// positions read from settings tell the line reader where to cut code and quantity, and the
// difference functions turn counted figures into amounts and movement types. Each position setting
// falls back to its own default when it is blank, zero, negative or not a number.
TEST(AjusteEstoque, PosicoesComPadrao) {
  const struct {
    const char *cp, *cc, *qp, *qc;
    int CodigoPosicao, CodigoComprimento, QtdePosicao, QtdeComprimento;
  } casos[] = {
      {"", "", "", "", 1, 14, 15, 6},
      {"0", "x", " ", "-2", 1, 14, 15, 6},
      {"3", "10", "14", "4", 3, 10, 14, 4},
  };
  for (const auto& c : casos) {
    const TPosicoesContagem p = PosicoesContagem(QLatin1String(c.cp), QLatin1String(c.cc), QLatin1String(c.qp),
                                                 QLatin1String(c.qc));
    EXPECT_EQ(p.CodigoPosicao, c.CodigoPosicao) << c.cp;
    EXPECT_EQ(p.CodigoComprimento, c.CodigoComprimento) << c.cc;
    EXPECT_EQ(p.QtdePosicao, c.QtdePosicao) << c.qp;
    EXPECT_EQ(p.QtdeComprimento, c.QtdeComprimento) << c.qc;
  }
}

// Positions count from 1: the code takes characters 1 to 14 and the quantity 15 to 20, so anything
// after that is ignored. The code keeps its padding blanks, a short line gives what it has, a
// quantity with letters becomes 0, and a dot is read as a thousands mark, so 1.000 is 1000.
TEST(AjusteEstoque, LinhaDaContagem) {
  const struct {
    const char* Linha;
    const char* Codigo;
    qint64 Qtde;
  } casos[] = {
      {"7891234567895 000012", "7891234567895 ", 12},
      {"7891234567895 000012 resto", "7891234567895 ", 12},
      {"7891234567895 00AB12", "7891234567895 ", 0},
      {"123", "123", 0},
      {"0001          1.000", "0001          ", 1000},
      {"", "", 0},
  };
  for (const auto& c : casos) {
    const TLinhaContagem l = LerLinhaContagem(QLatin1String(c.Linha), TPosicoesContagem{});
    EXPECT_EQ(l.Codigo, QLatin1String(c.Codigo)) << c.Linha;
    EXPECT_EQ(l.Qtde, c.Qtde) << c.Linha;
  }
}

// The two subtractions run in opposite directions: DiferencaAjuste takes the second figure from
// the first, 12 - 5 = 7, worth 7 × 2.5 = 17.5, while AcertoCelulaAjuste takes the first from the
// second, 1 - 4 = -3. A zero difference falls under type 5 with the negative ones.
TEST(AjusteEstoque, DiferencaTipoECelula) {
  const TDiferencaAjuste d = DiferencaAjuste(12, 5, 2.5);
  EXPECT_DOUBLE_EQ(d.Diferenca, 7);
  EXPECT_DOUBLE_EQ(d.Valor, 17.5);
  EXPECT_EQ(TipoAjuste(1), QStringLiteral("4"));
  EXPECT_EQ(TipoAjuste(0), QStringLiteral("5"));
  EXPECT_EQ(TipoAjuste(-1), QStringLiteral("5"));
  EXPECT_EQ(AcertoCelulaAjuste(4, 1), -3);
  EXPECT_EQ(AcertoCelulaAjuste(0, 2), 2);
  EXPECT_EQ(AcertoCelulaAjuste(2, 2), 0);
}

TEST(AjusteEstoque, Listagens) {
  EXPECT_EQ(ListagemAjustePorNome(QStringLiteral("Listagem de falta")), TListagemAjuste::Falta);
  EXPECT_EQ(ListagemAjustePorNome(QStringLiteral("Listagem de sobra")), TListagemAjuste::Sobra);
  EXPECT_EQ(ListagemAjustePorNome(QStringLiteral("Listagem padrão")), TListagemAjuste::Padrao);
  EXPECT_EQ(TituloListagemAjuste(TListagemAjuste::Falta), QStringLiteral("Ajuste de Estoque - Listagem de falta"));
  EXPECT_EQ(CondicaoListagemAjuste(TListagemAjuste::Sobra), QStringLiteral("saldodiferenca<0"));
  // The standard listing has no condition, so code that builds a where clause must allow for an
  // empty one.
  EXPECT_TRUE(CondicaoListagemAjuste(TListagemAjuste::Padrao).isEmpty());
}

}  // namespace
