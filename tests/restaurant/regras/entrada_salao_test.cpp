/*
 * Checks the rules behind typing an order in the hall, from the key pressed through the product
 * searches to price, note, stock warning, pizza shares and kit price. The rules take plain values
 * and return results, so no test here needs a database or a window.
 */
#include <gtest/gtest.h>

#include "restaurant/regras/entrada_salao.h"

using namespace RegrasSalao;

namespace {

TEST(EntradaSalao, TeclasDaEntrada) {
  const struct {
    QChar Tecla;
    const char* Texto;
    // No value means the key is dropped; otherwise this is the character that stays, perhaps
    // changed, as 'a' to 'A'.
    std::optional<QChar> Fica;
  } casos[] = {{'.', "*2", QChar(',')}, {'.', "12", QChar('.')}, {' ', "", std::nullopt}, {'a', "", QChar('A')},
               {'\'', "", std::nullopt}, {'%', "", std::nullopt}, {';', "", std::nullopt}, {'"', "", std::nullopt},
               {'\\', "", std::nullopt}, {'`', "", std::nullopt}, {'\r', "", QChar('\r')}, {'7', "", QChar('7')}};
  for (const auto& c : casos)
    EXPECT_EQ(TeclaEntrada(c.Tecla, QString::fromLatin1(c.Texto)), c.Fica) << int(c.Tecla.unicode()) << " " << c.Texto;
}

TEST(EntradaSalao, BuscasDoProduto) {
  // Joins the searches in sequence, so their order is checked as well as their content.
  const auto texto = [](const std::vector<TBuscaProduto>& buscas) {
    QStringList r;
    for (const auto& b : buscas) r << QLatin1String(b.Coluna) + QLatin1Char('=') + b.Codigo;
    return r.join(QLatin1Char(' '));
  };
  // The label's first five digits, then its first seven, are tried as the product code before
  // either is tried as the supplier's.
  EXPECT_EQ(texto(BuscasEtiqueta("2001200012349")),
            "codigo=20012 codigo=2001200 codigofornecedor=20012 codigofornecedor=2001200");
  // Zeros are added one at a time up to six digits; the supplier's code is tried only as typed.
  EXPECT_EQ(texto(BuscasCodigo("12")),
            "codigo=12 codigo=012 codigo=0012 codigo=00012 codigo=000012 codigofornecedor=12");
  EXPECT_EQ(EtiquetaSemProduto("2001200012349"), ", Código de balança do produto [2001200] e [20012] não Existe.");
}

TEST(EntradaSalao, PrecoNotaEEstoqueMinimo) {
  // A promotional price of 0 counts as none, and without the flag 8.5 is ignored.
  EXPECT_EQ(PrecoMesa(true, 10, 0), 10);
  EXPECT_EQ(PrecoMesa(true, 10, 8.5), 8.5);
  EXPECT_EQ(PrecoMesa(false, 10, 8.5), 10);
  EXPECT_DOUBLE_EQ(PrecoMesa(false, 1.23456, 0), 1.235);
  EXPECT_EQ(DetalhadaComNota("PRATO", "  SEM SAL "), "PRATO { SEM SAL }");
  EXPECT_EQ(DetalhadaComNota("PRATO", "  "), "PRATO");
  // The warning needs a balance strictly below the minimum: 4 under 5 warns, 5 does not, and a
  // minimum of 0 never does here.
  EXPECT_TRUE(AvisaEstoqueMinimo(5, 4, "Produto", false));
  EXPECT_TRUE(AvisaEstoqueMinimo(5, 4, "Matéria Prima", false));
  EXPECT_FALSE(AvisaEstoqueMinimo(5, 4, "Serviço", false));
  EXPECT_FALSE(AvisaEstoqueMinimo(5, 4, "Produto", true));
  EXPECT_FALSE(AvisaEstoqueMinimo(5, 5, "Produto", false));
  EXPECT_FALSE(AvisaEstoqueMinimo(0, -1, "Produto", false));
}

TEST(EntradaSalao, FracoesDaPizza) {
  EXPECT_EQ(FracoesPizza({4, 2, 2}, 8), (std::vector<double>{0.5, 0.25, 0.25}));
  // The last share takes what rounding leaves, 1 - 0.66 = 0.34; the six equal shares below all
  // stay at 0.17.
  EXPECT_EQ(FracoesPizza({1, 1, 1}, 3), (std::vector<double>{0.33, 0.33, 0.34}));
  EXPECT_EQ(FracoesPizza({1, 1, 1, 1, 1, 1}, 6), std::vector<double>(6, 0.17));
  EXPECT_EQ(FracoesPizza({1}, 0), std::vector<double>{1});
  EXPECT_EQ(FatiasDaPizza("0"), 1);
  EXPECT_EQ(FatiasDaPizza(""), 1);
  EXPECT_EQ(FatiasDaPizza("8"), 8);
}

// The leading digit picks the price; with no known digit the row's value is used, or the sale
// price when that is 0.
TEST(EntradaSalao, PrecoDoKitESemImagem) {
  // sale 10, promotional 8, resale 9, promotional resale 7; the row's value 6.
  const struct {
    const char* tipo;
    double valor, esperado;
  } casos[] = {{"1 - Venda", 6, 10}, {"2", 6, 8}, {"3", 6, 9}, {"4", 6, 7}, {"", 6, 6}, {"X", 0, 10}};
  for (const auto& c : casos) EXPECT_EQ(PrecoDoKit(c.tipo, c.valor, 10, 8, 9, 7), c.esperado) << c.tipo;
  EXPECT_EQ(ProdutosSemImagem({"A", "B"}), "(A)(B)");
  // Collected while under 200 characters: the one that passes it goes in, no more.
  const QString longo(120, QLatin1Char('X'));
  // One entry is 122 characters with its brackets, so the second still goes in; at 244 "C" is left
  // out.
  EXPECT_EQ(ProdutosSemImagem({longo, longo, "C"}), "(" + longo + ")(" + longo + ")");
}

}  // namespace

