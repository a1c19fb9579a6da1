// The product invoice layout's units and paper kinds, and the page list and
// line values of the products-and-services invoice.
#include <gtest/gtest.h>

#include "printing/regras/layout_nota_fiscal.h"

namespace {

TEST(LayoutNotaFiscal, UnidadesEPapel) {
  // 150 x 150 mm: the height kept unrounded, the width to a whole unit.
  EXPECT_DOUBLE_EQ(AlturaPapelDeMm(150), 566.9325);
  // The same 3.77955 units per millimetre give 566.9325 here too, but the width is an int and
  // rounds up to 567.
  EXPECT_EQ(LarguraPapelDeMm(150), 567);
  EXPECT_DOUBLE_EQ(MmDeUnidades(UnidadesDeMm(210)), 210);
  const struct {
    double altura;
    TipoPapelNota tipo;
  } casos[] = {{1122, TipoPapelNota::A4},
               {1056, TipoPapelNota::Carta},
               {1344, TipoPapelNota::Oficio},
               {1122.5, TipoPapelNota::Personalizado},
               {566.9325, TipoPapelNota::Personalizado},
               {0, TipoPapelNota::Personalizado}};
  // Heights match a paper kind exactly, with no tolerance: 1122.5 is half a unit from A4 and still
  // comes out as Personalizado, as does a height of 0.
  for (const auto& c : casos) EXPECT_EQ(TipoPapelDoLayout(c.altura), c.tipo) << c.altura;
}

TEST(LayoutNotaFiscal, ValoresAusentesLidosComoZero) {
  TLayoutNotaFiscal l;
  l.Valores = {{QStringLiteral("numleft"), QStringLiteral("663")}, {QStringLiteral("qtdefaturas"), QStringLiteral("x")},
               {QStringLiteral("papelalt"), QStringLiteral("566.9325")}};
  // Keys are stored in lower case and found under another casing, so "NUMLEFT" reads the "numleft"
  // entry.
  EXPECT_EQ(l.Inteiro(QStringLiteral("NUMLEFT")), 663);
  EXPECT_EQ(l.Inteiro(QStringLiteral("VF1Top")), 0);
  // A value that is present but not a number, here "x", reads as zero just like a missing key.
  EXPECT_EQ(l.QtdeFaturas(), 0);
  EXPECT_DOUBLE_EQ(l.PapelAlt(), 566.9325);
  EXPECT_FALSE(l.Ligado(QStringLiteral("ImprimeServico")));
  EXPECT_EQ(ColunasLayoutNotaFiscal().size(), 255);
  QStringList colunas = ColunasLayoutNotaFiscal();
  // removeDuplicates returns how many entries it dropped, so zero proves the 255 column names
  // distinct.
  EXPECT_EQ(colunas.removeDuplicates(), 0);
}

TEST(NotaProdutosServicos, Paginas) {
  const struct {
    int produtos, servicos, ajuste, paginas;
  } casos[] = {{25, 2, 20, 2}, {3, 9, 20, 3}, {20, 0, 20, 1}, {21, 0, 20, 2}, {0, 0, 20, 0},
               {0, 4, 20, 1},  {0, 5, 20, 2}, {7, 0, 3, 3},  // a setting above the 20 slots prints 20 a page
               {45, 0, 30, 3}};
  // Products and services are paged separately and the larger count wins, with services at 4 a
  // page. For 3 products and 9 services that is 1 page against 3, so 3; for 25 and 2 it is 2
  // against 1, so 2. With neither there are 0 pages.
  for (const auto& c : casos)
    EXPECT_EQ(PaginasNotaProdutosServicos(c.produtos, c.servicos, LinhasProdutoPorPagina(c.ajuste)), c.paginas)
        << c.produtos << "/" << c.servicos << "/" << c.ajuste;
  EXPECT_EQ(RotuloPaginaNota(QStringLiteral("1234"), 2, 3), QStringLiteral("1234(2/3)"));
}

TEST(NotaProdutosServicos, ValoresDaLinha) {
  TItemNota a;
  a.PrecoVenda = 100;
  a.Acrescimo = 10;
  a.Desconto = 5;
  a.Qtde = 2;
  a.Icms = 18;
  TItemNota b;  // the unit price as printed makes the total
  b.PrecoVenda = 1.234;
  b.Qtde = 3;
  b.VlIpi = 12.5;
  TItemNota c;  // a description only
  c.Descricao = QStringLiteral("GARANTIA DE 90 DIAS");
  const struct {
    TItemNota item;
    int decimais;
    const char *preco, *total, *qtde, *icms, *ipiValor;
  } casos[] = {{a, 2, "110,00", "210,00", "2", "18", ""},
               {b, 2, "1,23", "3,69", "3", "", "12,50"},
               {b, 3, "1,234", "3,702", "3", "", "12,50"},
               {c, 2, "0,00", "0,00", "0", "", ""}};
  for (const auto& k : casos) {
    const TLinhaNota l = LinhaProdutoServico(k.item, k.decimais);
    // The printed unit price includes the surcharge but not the discount: 100 + 10 gives 110,00,
    // while the total takes both, (100 + 10 - 5) x 2 = 210,00. Item b at two decimals totals 1,23
    // x 3 = 3,69, not the 3,70 that 1.234 x 3 would round to.
    EXPECT_EQ(l.PrecoUnitario, QLatin1String(k.preco));
    EXPECT_EQ(l.Total, QLatin1String(k.total));
    EXPECT_EQ(l.Qtde, QLatin1String(k.qtde));
    EXPECT_EQ(l.Icms, QLatin1String(k.icms));
    // The rate stays empty for item b although its IPI value prints 12,50; the two columns are
    // filled independently.
    EXPECT_EQ(l.Ipi, QString());
    EXPECT_EQ(l.IpiValor, QLatin1String(k.ipiValor));
  }
  EXPECT_DOUBLE_EQ(ImpostoIss(5, 150), 7.5);
  EXPECT_EQ(ValorNota(1234567.891, 2), QStringLiteral("1.234.567,89"));
}

}  // namespace
