// Sale prices computed from a product's cost and percentages: the two
// built-in calculations of the product register and the company's custom
// formulas. A custom formula is arithmetic over twelve letters that stand for
// the product's values (P purchase, C cost, O operating %, F freight %, S
// commission %, G ICMS credit %, D ICMS debit %, I other taxes %, H IPI %, M
// consumer margin, K resale margin, Y average cost); the sale and resale
// formula has a "V=" and an "R=" part separated by ";", the promotion
// formulas may begin with "X=" and "Z=". The movement documents price their
// lines with the same letters and markers, through these functions.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace RegrasFormulaPreco {

// The product values a calculation reads (percentages as 30 for 30 %).
struct TValoresPreco {
  double PrecoCompra = 0, PrecoCusto = 0, CustoMedio = 0, CustoOperacional = 0, CustoFrete = 0,
         ComissaoProduto = 0, CreditoIcms = 0, DebitoIcms = 0, Impostos = 0, Ipi = 0, MargemLucro = 0,
         MargemLucroRevenda = 0, ValorAdicional = 0;
  // The current prices: a calculation that leaves one alone gives it back.
  double PrecoVenda = 0, PrecoRevenda = 0;
};

struct TPrecosCalculados {
  double PrecoVenda = 0, PrecoRevenda = 0;
};

// "Calcular 1": freight, IPI and ICMS credit on the cost, then the margins
// over the sum of the percentages; prices cut (not rounded) to the
// configured decimals.
TPrecosCalculados CalcularPreco1(const TValoresPreco& v);
// "Fórmula 2": each percentage above 0 marked up (the ICMS credit taken off)
// on the base left by the previous one, then the margins.
TPrecosCalculados CalcularPreco2(const TValoresPreco& v);
// The 25 lines that explain "Calcular 1", with the currency symbol.
QStringList ExplicacaoCalculo1(const QString& moeda);
// The help sheet of the custom formulas.
QStringList ComoMontarFormula();

// A formula as stored: no blanks, upper case.
QString NormalizarFormula(const QString& texto);
// The formula with each letter replaced (in the order P C O F S G D I H M K
// Y) by the product's value with `decimais` decimals and a decimal point.
QString SubstituirLetras(const QString& formula, const TValoresPreco& v, int decimais);

// The expressions of a substituted formula. The sale expression is always
// there (empty gives 0); the resale one only when the formula has "R=".
struct TPartesFormula {
  QString Venda;
  std::optional<QString> Revenda;
};
TPartesFormula PartesVendaRevenda(const QString& substituida);
// The promotion formulas: the text after `marcador` ("X=" or "Z="), else all.
QString ParteMarcada(const QString& substituida, const QString& marcador);

// The value of an expression rounded to `decimais`, as the result box shows
// it; 0 for an expression that cannot be evaluated (or an empty one).
double AvaliarFormula(const QString& expressao, int decimais);
// The result box's text: thousands points, `decimais` decimals.
QString TextoResultado(double valor, int decimais);

// The three formulas of the company evaluated for one product.
struct TResultadosFormula {
  double Venda = 0, Promocao = 0, PromocaoRevenda = 0;
  std::optional<double> Revenda;
  QString Transformado, TransformadoPro, TransformadoProRev;
};
TResultadosFormula AvaliarFormulas(const QString& formula, const QString& formulaPro, const QString& formulaProRev,
                                   const TValoresPreco& v, int decimais);

}  // namespace RegrasFormulaPreco
