// The fuel movement documents' rules: invoice, coupon and odometer numbers
// as stored, filtered and printed; the forecourt amount from its one
// formula; the customer's price; a purchase's average price; the payer
// block of a forecourt boleto.
#include <gtest/gtest.h>

#include "fuel/regras/movimento_lume_regras.h"

namespace RM = RegrasMovimentoLume;

namespace {

TEST(MovimentoLumeRegras, NumerosGuardadosFiltradosEImpressos) {
  // A nullptr means that no value is expected, which differs from an empty string. The three
  // functions part ways on odd input: "12A" is stored as zeros, gives no filter and prints with
  // its letter kept, while empty text is stored empty, filters as zeros and prints nothing.
  const struct {
    const char *digitado, *seis, *filtro, *impresso;
  } casos[] = {{"12", "000012", "000012", "00000012"},   {"12A", "000000", nullptr, "00000012A"},
               {"", "", "000000", nullptr},              {"000123", "000123", "000123", "00000123"},
               {" 7 ", "000007", "000007", "00000007"},  {"1234567", "1234567", "1234567", "01234567"}};
  for (const auto& c : casos) {
    const QString t = QString::fromLatin1(c.digitado);
    EXPECT_EQ(RM::SeisDigitos(t), QString::fromLatin1(c.seis)) << c.digitado;
    const auto filtro = RM::SeisZerosFiltro(t);
    // Presence is compared before the text, so a missing value cannot pass for an empty one; the
    // guard below then keeps an empty optional from being dereferenced after a mismatch.
    EXPECT_EQ(filtro.has_value(), c.filtro != nullptr) << c.digitado;
    if (filtro && c.filtro) {
      EXPECT_EQ(*filtro, QString::fromLatin1(c.filtro)) << c.digitado;
    }
    const auto impresso = RM::NumeroNotaImpressa(t);
    EXPECT_EQ(impresso.has_value(), c.impresso != nullptr) << c.digitado;
    if (impresso && c.impresso) {
      EXPECT_EQ(*impresso, QString::fromLatin1(c.impresso)) << c.digitado;
    }
  }
}

TEST(MovimentoLumeRegras, TotalPrecoEMedia) {
  // litres × price − discount + other expenses, to the centavo; the amount
  // typed gives back the litres it buys.
  const struct {
    double litros, preco, desconto, acrescimo, total;
  } totais[] = {{40, 5.89, 0, 0, 235.60}, {35, 5.89, 0, 0, 206.15}, {40, 5.89, 10, 0, 225.60},
                {40, 5.89, 10, 4.5, 230.10}, {3, 0.333, 0, 0, 1.00}};
  for (const auto& t : totais) {
    EXPECT_DOUBLE_EQ(RM::TotalPista(t.litros, t.preco, t.desconto, t.acrescimo), t.total) << t.litros << " " << t.preco;
    // The way back is only near, since the total was rounded to the centavo: 3 x 0,333 = 0,999
    // becomes 1,00, and 1,00 / 0,333 gives about 3,003 litres.
    EXPECT_NEAR(RM::LitrosDoTotal(RM::TotalPista(t.litros, t.preco, t.desconto, t.acrescimo), t.preco, t.desconto,
                                  t.acrescimo),
                t.litros, 0.01);
  }
  // A price of zero gives 0 litres instead of a division by zero.
  EXPECT_DOUBLE_EQ(RM::LitrosDoTotal(100, 0, 0, 0), 0);
  EXPECT_DOUBLE_EQ(RM::PrecoDoCliente(6.00, 0, 10), 5.40);
  // The customer's own price replaces the list price and the percentage is not taken off it;
  // otherwise this would be 4,95.
  EXPECT_DOUBLE_EQ(RM::PrecoDoCliente(6.00, 5.50, 10), 5.50);
  EXPECT_DOUBLE_EQ(RM::PrecoDoCliente(6.00, 0, 0), 6.00);
  // The average keeps its third decimal, 252 / 500 = 0,504, and a quantity of zero gives 0.
  EXPECT_DOUBLE_EQ(RM::PrecoMedio(252, 500), 0.504);
  EXPECT_DOUBLE_EQ(RM::PrecoMedio(252, 0), 0);
}

TEST(MovimentoLumeRegras, PagadorDoBoleto) {
  RM::TPagadorPista p;
  p.Nome = "TRANSPORTES ALFA LTDA";
  p.Fantasia = "ALFA";
  p.Cgc = "12.345.678/0001-95";
  p.Endereco = "RUA A, 10";
  p.Bairro = "CENTRO";
  p.Cep = "01000-000";
  p.Cidade = "SAO PAULO";
  p.Uf = "SP";
  // With the billing address still empty, the main address is printed; the trade name follows the
  // company name in brackets.
  EXPECT_EQ(RM::ComplementoBoletoPista(p), "TRANSPORTES ALFA LTDA (ALFA)   CNPJ:12.345.678/0001-95\r\n"
                                           "RUA A, 10    CENTRO - Cep:01000-000 - SAO PAULO - SP");
  // The same payer goes on as a person: without a Cgc the CPF is printed, and the trade name drops
  // out although Fantasia is still set.
  p.Cgc.clear();
  p.Cpf = "111.444.777-35";
  // Once filled, the billing address takes the place of the main one, which p still holds.
  p.EnderecoCob = "CX POSTAL 9";
  p.BairroCob = "SE";
  p.CepCob = "01001-000";
  p.CidadeCob = "SAO PAULO";
  p.UfCob = "SP";
  EXPECT_EQ(RM::ComplementoBoletoPista(p), "TRANSPORTES ALFA LTDA   CPF:111.444.777-35\r\n"
                                           "CX POSTAL 9    SE - Cep:01001-000 - SAO PAULO - SP");
}

}  // namespace
