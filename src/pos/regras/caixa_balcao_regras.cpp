/*
 * Works out the counter's settings, running sums, displayed totals and next payment from plain
 * values. SomarLinhaBalcao sorts item lines into sold and returned sums, the same figures
 * TotaisBalcao takes to build its texts. Amounts are rounded to the configured decimals, with 2
 * used when that setting is zero or negative.
 */
#include "pos/regras/caixa_balcao_regras.h"

#include <cmath>

#include "pos/regras/caixa_regras.h"
#include "pos/regras/itens_caixa.h"

QString OrdemItensBalcao(const QString& ajuste, const QString& anterior) {
  const QString t = ajuste.trimmed();
  // An empty setting counts as known and goes to ClausulaOrdemItens; only an unrecognised text
  // keeps the previous order.
  const bool conhecida = t.isEmpty() || t == QStringLiteral("CRONOLÓGICA") || t == QStringLiteral("CÓDIGO INTERNO") ||
                         t == QStringLiteral("DESCRIÇÃO") || t == QStringLiteral("CÓDIGO DE FÁBRICA");
  return conhecida ? ClausulaOrdemItens(t) : anterior;
}

int VelocidadeLeitorBalcao(const QString& ajuste) {
  const QString t = ajuste.trimmed();
  for (int v : {1200, 2400, 4800, 9600})
    if (t == QString::number(v)) return v;
  return 9600;
}

QString FormasPreDatadasBalcao(const QStringList& descricoes) {
  QString r;
  for (const QString& d : descricoes) r += QLatin1Char('(') + d + QLatin1Char(')');
  return r;
}

TTotaisBalcao TotaisBalcao(double qtdeVendida, double totalVendido, double descontoItens, double totalDevolvido,
                           int decimais) {
  TTotaisBalcao r;
  const int casas = decimais > 0 ? decimais : 2;
  r.TotalItens = TextoQuantidade(qtdeVendida);
  const double base = descontoItens + totalVendido;
  // The percentage is taken on the price before discount: 90 sold with 10 off gives 10 * 100 / 100
  // = 10. A zero base skips the division and leaves the field at its default.
  if (std::fabs(base) > 1e-12) r.DescontoConcedido = TextoDinheiro(descontoItens * 100.0 / base, 2);
  r.TotalDisplay = TextoDinheiro(totalVendido - totalDevolvido, casas);
  // The preview total starts from the value shown, not from the raw sum.
  const double mostrado = std::round((totalVendido - totalDevolvido) * std::pow(10.0, casas)) / std::pow(10.0, casas);
  r.PreviaTotal = TextoDinheiro(mostrado + descontoItens, 2);
  r.PreviaLiquido = r.TotalDisplay;
  return r;
}

void SomarLinhaBalcao(TSomasBalcao& somas, const std::optional<QString>& tipo, const std::optional<QString>& imprimiu,
                      double qtde, double total, double vlDesconto) {
  const auto igual = [](const std::optional<QString>& v, QLatin1Char c) {
    // Reads the optional unchecked, so callers must test for a value first. Trailing blanks and
    // case are ignored: "d " matches 'D'.
    QString t = *v;
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t.compare(QString(c), Qt::CaseInsensitive) == 0;
  };
  if (!tipo) return;
  // A return counts whatever its print mark; any other line needs a mark that is present and not
  // 'E'. The discount is per unit, hence the multiplication by quantity.
  if (igual(tipo, QLatin1Char('D'))) {
    somas.Devolvido += total;
  } else if (imprimiu && !igual(imprimiu, QLatin1Char('E'))) {
    somas.Qtde += qtde;
    somas.Vendido += total;
    somas.Desconto += vlDesconto * qtde;
  }
}

double ProximoPagamentoBalcao(double totalItens, int decimais, double desconto, double devolucao,
                              const QList<double>& pagos) {
  const double escala = std::pow(10.0, decimais > 0 ? decimais : 2);
  double resto = std::round(totalItens * escala) / escala - desconto - devolucao;
  for (double v : pagos) resto -= v;
  // Overpayment and floating-point residue below 0.001 both end as 0: a total of 100 less 10
  // discount and 50 paid leaves 40, and a further 45 leaves 0, not -5.
  return resto < 0.001 ? 0.0 : resto;
}
