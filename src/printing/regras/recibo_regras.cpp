/*
 * Computes receipt amounts, wording and serial numbers without keeping state. CalcularRecibo goes
 * title by title, taking the days late from DiasAtrasoRecibo and passing them on to the fine and
 * interest functions. ValoresQuitacaoRecibo spreads the additions back over the titles. Amounts
 * are rounded to cents at each step, so the parts agree with the printed totals.
 */
#include "printing/regras/recibo_regras.h"

#include <QStringList>
#include <cmath>
#include <numeric>

namespace {
double centavosRecibo(double v) { return std::round(v * 100.0) / 100.0; }
}  // namespace

bool ReciboDePagamento(const QString& tipo) {
  const QString t = tipo.trimmed();
  // The empty test is needed because contains finds an empty text in any string.
  return !t.isEmpty() && QStringLiteral("1356").contains(t);
}

QString TipoQuitadoRecibo(const QString& tipo) {
  const QString t = tipo.trimmed();
  if (t == QLatin1String("1")) return QStringLiteral("3");
  if (t == QLatin1String("2")) return QStringLiteral("4");
  if (t == QLatin1String("5")) return QStringLiteral("6");
  // Types without a settled counterpart, including the settled ones 3, 4 and 6, give an empty
  // text.
  return {};
}

int DiasAtrasoRecibo(const QDate& vencimento, const QDate& pagamento) {
  if (!vencimento.isValid() || !pagamento.isValid() || pagamento <= vencimento) return 0;
  return int(vencimento.daysTo(pagamento));
}

double MultaRecibo(double base, double percentual) {
  return percentual > 0 ? centavosRecibo(percentual * base / 100.0) : 0;
}

double JurosRecibo(double base, double percentualDia, int dias) {
  // Simple interest, without compounding: 1000 at 0.1 % a day for 10 days gives 10.00.
  return percentualDia > 0 && dias > 0 ? centavosRecibo(percentualDia * base * dias / 100.0) : 0;
}

TValoresRecibo CalcularRecibo(const std::vector<TTituloRecibo>& titulos, double multa, double juros,
                              const QDate& pagamento) {
  TValoresRecibo r;
  // More than one title locks the values, and a single settled title locks them as well.
  r.SomenteLeitura = titulos.size() > 1;
  for (const TTituloRecibo& t : titulos) {
    // A settled title counts with the amount really paid and gets no fine or interest, however
    // late it was.
    if (t.Quitado()) {
      r.SomenteLeitura = true;
      r.Principal += t.ValorReal;
      continue;
    }
    const int dias = DiasAtrasoRecibo(t.Vencimento, pagamento);
    if (dias > 0) {
      r.Multa += MultaRecibo(t.Bruto, multa);
      r.Juros += JurosRecibo(t.Bruto, juros, dias);
    }
    r.Principal += t.Bruto;
  }
  // Sums of rounded doubles can still carry tiny binary residues, so each total is rounded once
  // more.
  r.Principal = centavosRecibo(r.Principal);
  r.Multa = centavosRecibo(r.Multa);
  r.Juros = centavosRecibo(r.Juros);
  return r;
}

std::vector<double> ValoresQuitacaoRecibo(const std::vector<double>& brutos, double acrescimos) {
  std::vector<double> r;
  if (brutos.empty()) return r;
  const double soma = std::accumulate(brutos.begin(), brutos.end(), 0.0);
  // Tracks what is left to hand out; the last title takes it all, so no cent is lost to rounding.
  // Additions of 10 over three titles of 100 are split as 3.33, 3.33 and 3.34.
  double restante = centavosRecibo(acrescimos);
  for (size_t i = 0; i < brutos.size(); ++i) {
    // Shares follow each title's gross value; when the sum is not positive they are equal, which
    // avoids dividing by zero.
    double parte = 0;
    if (i + 1 == brutos.size())
      parte = restante;
    else
      parte = soma > 0 ? centavosRecibo(acrescimos * brutos[i] / soma) : centavosRecibo(acrescimos / double(brutos.size()));
    restante = centavosRecibo(restante - parte);
    r.push_back(centavosRecibo(brutos[i] + parte));
  }
  return r;
}

QString FraseRecibo(bool pagamento, const QString& parte, const QString& cliente, const QString& empresa,
                    const QString& moeda, const QString& total, const QString& extenso, const QString& historico) {
  const QString importancia = QStringLiteral(" a importância de ") + moeda + QLatin1Char(' ') + total +
                              QStringLiteral(" (") + extenso + QStringLiteral(") referente a ") + historico +
                              QLatin1Char('.');
  // The payment wording uses cliente and empresa and ignores parte; the other uses parte alone.
  if (pagamento) return QStringLiteral("Eu, ") + cliente + QStringLiteral(", Recebi de ") + empresa + importancia;
  return QStringLiteral("Recebemos de ") + parte + importancia;
}

QStringList SeriaisGerados(qint64 inicial, int quantidade, int tamanho) {
  QStringList r;
  for (int i = 0; i < quantidade; ++i) {
    const QString n = QString::number(inicial + i);
    // The width is a minimum: 98, three numbers and width 3 give "098", "099" and "100", and
    // longer numbers are not cut.
    r << (tamanho > 0 ? n.rightJustified(tamanho, QLatin1Char('0')) : n);
  }
  return r;
}
