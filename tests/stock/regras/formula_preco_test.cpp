// The built-in price calculations and the custom formula language: cases as
// a shop types them, prices cut to 2 decimals.
#include <gtest/gtest.h>

#include "stock/regras/formula_preco.h"

namespace FP = RegrasFormulaPreco;

namespace {

// Builds the input of a price case from the cost and short codes. A code that matches none of the
// tests below is dropped without an error, so a mistyped code leaves its field at the default; a
// repeated code keeps its last value.
FP::TValoresPreco Valores(double custo, std::initializer_list<std::pair<const char*, double>> outros) {
  FP::TValoresPreco v;
  v.PrecoCusto = custo;
  for (const auto& [nome, valor] : outros) {
    // The code becomes a QString so that == compares the text; two const char* would compare
    // addresses.
    const QString n = QString::fromLatin1(nome);
    if (n == "O") v.CustoOperacional = valor;
    if (n == "F") v.CustoFrete = valor;
    if (n == "S") v.ComissaoProduto = valor;
    if (n == "G") v.CreditoIcms = valor;
    if (n == "D") v.DebitoIcms = valor;
    if (n == "I") v.Impostos = valor;
    if (n == "H") v.Ipi = valor;
    if (n == "M") v.MargemLucro = valor;
    if (n == "K") v.MargemLucroRevenda = valor;
    if (n == "A") v.ValorAdicional = valor;
    if (n == "P") v.PrecoCompra = valor;
    if (n == "Y") v.CustoMedio = valor;
    if (n == "venda") v.PrecoVenda = valor;
    if (n == "revenda") v.PrecoRevenda = valor;
  }
  return v;
}

}  // namespace

// The expected prices are cut, not rounded: with O = 10, M = 30 and K = 20 the sale is 100 / (1 -
// 0.40) = 166.666, kept as 166.66, and the resale 100 / (1 - 0.30) = 142.857, kept as 142.85. With
// freight, IPI and credit, 101.8 is 100 + 5 + 10 less 12 % of 110. At S = 100 the division is
// skipped and the margin marks up the bare cost.
TEST(FormulaPreco, Calcular1) {
  const struct {
    const char* caso;
    FP::TValoresPreco v;
    double venda, revenda;
  } casos[] = {
      {"operacional e margens", Valores(100, {{"O", 10}, {"M", 30}, {"K", 20}}), 166.66, 142.85},
      {"S = 0: custo mais o adicional", Valores(12.345, {{"A", 1}}), 13.34, 13.34},
      {"S = 0 com margens", Valores(100, {{"M", 50}, {"K", 25}}), 150, 125},
      {"frete, IPI e crédito de ICMS", Valores(100, {{"F", 5}, {"H", 10}, {"G", 12}}), 101.8, 101.8},
      // S < 0: the sale price divides, the resale price marks up.
      {"S < 0", Valores(100, {{"O", -10}, {"M", 30}, {"K", 20}}), 125, 120},
      // Margin + S >= 100: the step-7 price marked up, then the resale
      // price replaced by the divisor form.
      {"margem mais S acima de 100", Valores(100, {{"O", 10}, {"M", 95}, {"K", 20}}), 216.66, 142.85},
      {"resale kept when its divisor fails", Valores(100, {{"O", 10}, {"M", 95}, {"K", 95}, {"revenda", 7}}), 216.66,
       216.66},
      {"percentual de 100 não divide por zero", Valores(100, {{"I", 100}, {"M", 10}}), 110, 100},
  };
  for (const auto& c : casos) {
    const FP::TPrecosCalculados r = FP::CalcularPreco1(c.v);
    EXPECT_DOUBLE_EQ(r.PrecoVenda, c.venda) << c.caso;
    EXPECT_DOUBLE_EQ(r.PrecoRevenda, c.revenda) << c.caso;
  }
}

// Here the percentages multiply: 100 x 1.10 x 1.05 x 1.20 = 138.60. The additional value comes
// after the margin, as in 115.5 x 1.10 + 1 = 128.05. Without K the resale price given in the input
// comes back unchanged, 7 or the default 0.
TEST(FormulaPreco, Calcular2) {
  const struct {
    const char* caso;
    FP::TValoresPreco v;
    double venda, revenda;
  } casos[] = {
      {"marcações compostas", Valores(100, {{"O", 10}, {"F", 5}, {"M", 20}, {"revenda", 7}}), 138.60, 7},
      {"sem margem: base sem corte mais adicional", Valores(10, {{"O", 3.33}, {"A", 1}}), 11.333, 0},
      {"revenda com adicional", Valores(100, {{"O", 10}, {"F", 5}, {"K", 10}, {"A", 1}}), 116.5, 128.05},
      {"crédito de ICMS desconta", Valores(100, {{"G", 10}, {"M", 10}}), 99, 0},
  };
  for (const auto& c : casos) {
    const FP::TPrecosCalculados r = FP::CalcularPreco2(c.v);
    // A tolerance is used because these results are not all cut to cents: 10 x 1.0333 + 1 stays
    // 11.333.
    EXPECT_NEAR(r.PrecoVenda, c.venda, 1e-9) << c.caso;
    EXPECT_NEAR(r.PrecoRevenda, c.revenda, 1e-9) << c.caso;
  }
}

TEST(FormulaPreco, LinguagemDasLetras) {
  EXPECT_EQ(FP::NormalizarFormula(" v = c*2 ; r=c*1.5"), "V=C*2;R=C*1.5");
  // Every letter gets a different value, so two letters mapped to each other's field would show in
  // the text below.
  const FP::TValoresPreco v =
      Valores(12.5, {{"P", 10}, {"O", 1}, {"F", 2}, {"S", 3}, {"G", 4}, {"D", 5}, {"I", 6}, {"H", 7}, {"M", 8},
                     {"K", 9}, {"Y", 1234.5}});
  // With no operators between the letters the numbers run together: 10.00, 12.50, 1.00 and so on.
  // Each has a decimal point and no thousands separator, even 1234.50.
  EXPECT_EQ(FP::SubstituirLetras("PCOFSGDIHMKY", v, 2),
            "10.0012.501.002.003.004.005.006.007.008.009.001234.50");
  const struct {
    const char* formula;
    double venda;
    std::optional<double> revenda;
    double promocao, promocaoRevenda;
  } casos[] = {
      {"V=C*2;R=C*1.5", 25, 18.75, 0, 0},
      {"V=C*2", 25, std::nullopt, 0, 0},
      {"R=C*2", 0, 25, 0, 0},
      {"C+K", 21.5, std::nullopt, 0, 0},
      {"V=(C*2;R=C", 0, 12.5, 0, 0},  // unbalanced sale part
      {"V=C/3", 4.17, std::nullopt, 0, 0},
      {"V=C/(O-1)", 0, std::nullopt, 0, 0},  // division by zero
  };
  // With C = 12.5 and K = 9, a formula without a prefix counts as the sale, 12.5 + 9 = 21.5. A
  // missing resale part gives an empty optional, a missing or failing sale part gives 0, and a
  // broken sale part does not stop the resale. Results are rounded here: 12.5 / 3 gives 4.17, not
  // 4.16.
  for (const auto& c : casos) {
    const FP::TResultadosFormula r = FP::AvaliarFormulas(c.formula, "X=C*0.9", "K*2", v, 2);
    EXPECT_DOUBLE_EQ(r.Venda, c.venda) << c.formula;
    EXPECT_EQ(r.Revenda, c.revenda) << c.formula;
    // The promotion formulas are the same in each case, 12.5 x 0.9 = 11.25 and 9 x 2 = 18, so a
    // bad sale formula must not disturb them.
    EXPECT_DOUBLE_EQ(r.Promocao, 11.25) << c.formula;
    EXPECT_DOUBLE_EQ(r.PromocaoRevenda, 18) << c.formula;
  }
  EXPECT_EQ(FP::TextoResultado(1234.567, 2), "1.234,57");
  EXPECT_EQ(FP::ExplicacaoCalculo1("R$").size(), 25);
  // The currency symbol passed in is placed inside the sentence, and the trailing space belongs to
  // the expected text.
  EXPECT_EQ(FP::ExplicacaoCalculo1("R$").at(0), "(VL Frete = R$ de Custo * Custo Frete) / 100 ");
}
