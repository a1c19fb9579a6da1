// The report previews' rules: zooms, page fields, file names, masks and the
// plain-text copy of a draft line.
#include <gtest/gtest.h>

#include "printing/regras/layout_relatorio.h"
#include "printing/regras/previa_regras.h"
#include "printing/regras/saida_relatorio.h"

namespace {

// The zoom does not grow steadily with the width: 640 gives 100, 720 gives 90, 800 gives 80, then
// 1024 and 1366 both give 105.
TEST(PreviaRegras, PrimeiroZoomPelaLarguraDaTela) {
  const struct {
    int largura, zoom;
  } casos[] = {{640, 100}, {800, 80}, {1024, 105}, {1366, 105}, {720, 90}};
  for (const auto& c : casos) EXPECT_EQ(ZoomInicialPrevia(c.largura), c.zoom) << c.largura;
}

TEST(PreviaRegras, CaixaDeZoomEPaginas) {
  // Text without a number falls back to 100, but a typed 0 stays 0. Only the first five digits
  // count, so 1234567 reads as 12345.
  const struct {
    const char* texto;
    int zoom;
  } zooms[] = {{"105 %", 105}, {"  80 %", 80}, {"abc", 100}, {"", 100}, {"1234567", 12345}, {"0 %", 0}};
  for (const auto& c : zooms) EXPECT_EQ(LerZoomPrevia(QString::fromLatin1(c.texto)), c.zoom) << c.texto;
  // This is the form LerZoomPrevia reads back.
  EXPECT_EQ(TextoZoomPrevia(90), QStringLiteral("90 %"));

  // Characters other than digits are dropped and the remaining digits joined, so "1.2" is page 12;
  // with no digits the result is 0.
  const struct {
    const char* texto;
    int pagina;
  } paginas[] = {{" 3 ", 3}, {"1.2", 12}, {"2/", 2}, {"*4", 4}, {"x", 0}, {"", 0}};
  for (const auto& c : paginas) EXPECT_EQ(LerPaginaPrevia(QString::fromLatin1(c.texto)), c.pagina) << c.texto;
  // A start page that is not a number (0) is refused like an end below the start.
  EXPECT_TRUE(FaixaPaginasValida(2, 3));
  // Equal ends are valid: a single page.
  EXPECT_TRUE(FaixaPaginasValida(1, 1));
  EXPECT_FALSE(FaixaPaginasValida(3, 2));
  EXPECT_FALSE(FaixaPaginasValida(0, 3));
}

TEST(PreviaRegras, ExtensaoSoQuandoONomeNaoTem) {
  // The name is trimmed first. An extension already typed wins over the chosen format, so x.txt
  // stays x.txt when pdf is asked for.
  const struct {
    const char *nome, *extensao, *arquivo;
  } casos[] = {{"relat", "txt", "relat.txt"}, {"relat", "pdf", "relat.pdf"}, {" relat ", "htm", "relat.htm"},
               {"x.pdf", "pdf", "x.pdf"},     {"x.txt", "pdf", "x.txt"}};
  for (const auto& c : casos)
    EXPECT_EQ(NomeComExtensao(QString::fromLatin1(c.nome), QString::fromLatin1(c.extensao)), QString::fromLatin1(c.arquivo));
}

TEST(PreviaRegras, ZoomDoModelo) {
  // Two steps down take 1.0 to 0.25, as halving does; one step up doubles it.
  EXPECT_DOUBLE_EQ(ZoomModeloMenos(ZoomModeloMenos(1.0)), 0.25);
  EXPECT_DOUBLE_EQ(ZoomModeloMais(1.0), 2.0);
  EXPECT_DOUBLE_EQ(LerZoomModelo(QStringLiteral("abc")), 100);
  // A decimal comma is accepted as well as a dot, and 0,1 is raised to the minimum of 0.25.
  EXPECT_DOUBLE_EQ(LerZoomModelo(QStringLiteral("0,1")), 0.25);
  EXPECT_DOUBLE_EQ(LerZoomModelo(QStringLiteral("1.5")), 1.5);
}

TEST(PreviaRegras, Mascaras) {
  // Masks are written with a comma for thousands and a dot for decimals, but the output swaps
  // them: 1234.5 becomes 1.234,50. Zeros in the mask pad the number. A value that is not a number,
  // or an empty mask, leaves the text as it was.
  const struct {
    const char *valor, *mascara, *texto;
  } casos[] = {{"1234.5", "#,##0.00", "1.234,50"}, {"-3", "#,##0.00", "-3,00"},   {"42", "000000", "000042"},
               {"7.5", "00.0", "07,5"},             {"2026-12-13", "dd/mm/yyyy", "13/12/2026"},
               {"abc", "#,##0.00", "abc"},          {"abc", "", "abc"}};
  for (const auto& c : casos)
    EXPECT_EQ(AplicarMascara(QString::fromLatin1(c.valor), QString::fromLatin1(c.mascara)), QString::fromUtf8(c.texto))
        << c.valor << " " << c.mascara;
}

TEST(PreviaRegras, LinhaDeTextoSemResiduoDeImpressora) {
  // Inner escape characters become spaces, while the leading one and the final \x12 vanish.
  // Accents are removed and the comma turns into a space. The lone L, p, w and A are each replaced
  // by one space, which keeps the columns aligned, so trailing spaces must survive too.
  const struct {
    const char *linha, *texto;
  } casos[] = {{"\x1b@\x1bx0\x1bP\x12", "@ x0 P"},
               {"\r\n", ""},
               {"\f", ""},
               {"Ação  12,50", "Acao  12 50"},
               {"L Total", "  Total"},
               {"Valor p 10", "Valor   10"},
               {"a w b", "a   b"},
               {"x    A", "x     "}};
  for (const auto& c : casos)
    EXPECT_EQ(AjustarLinhaTexto(QString::fromUtf8(c.linha)), QString::fromUtf8(c.texto)) << c.linha;
}

TEST(PreviaRegras, FigurasDaPaginaWebViramJpg) {
  // The empty third entry stands before relat_3 so that the last check can show where the search
  // stops.
  const QStringList nomes{QStringLiteral("relat_1"), QStringLiteral("relat_2"), QString(), QStringLiteral("relat_3")};
  EXPECT_EQ(AjustarLinhaHtml(QStringLiteral("<img src=\"relat_1.bmp\"><img src=\"relat_2.bmp\">"), nomes),
            QStringLiteral("<img src=\"relat_1.jpg\"><img src=\"relat_2.jpg\">"));
  // Names after the first empty slot are not looked at.
  EXPECT_EQ(AjustarLinhaHtml(QStringLiteral("relat_3.bmp"), nomes), QStringLiteral("relat_3.bmp"));
}

}  // namespace
