/*
 * Builds the counter's payment preview and a few small rules around it. PlanoPreviaBalcao lists
 * cash first, then forms 2 to 4, each by day terms, as a single row or in equal instalments;
 * LinhaMemoPrevia turns one such row into text. Centavos, shared with the register's plan, keeps
 * the split exact.
 */
#include "pos/regras/previa_balcao.h"

#include <cmath>

#include "pos/regras/plano_caixa.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"

namespace {

double r2Previa(double v) { return RotinasNumero::Arredonda2(v); }
// Tests the rounded amount, so 0.004 counts as nothing and 0.01 as a payment.
bool contaPrevia(double v) { return r2Previa(v) > 0.001; }
int inteiroPrevia(const QString& t) { return int(RotinasNumero::TextoParaInteiro(t)); }
QString documentoPrevia(int n) { return QStringLiteral("F") + RotinasNumero::ZerosEsquerda(n, 2); }

// Instalment i of n of an amount split in parts of v: the last takes what
// is left, to the centavo.
double parcelaPrevia(double total, double v, int n, int i) {
  if (i < n) return v;
  // Worked in whole centavos: 100.00 in 3 leaves 33.34 for the last instalment.
  return double(Centavos(total) - Centavos(v) * (n - 1)) / 100.0;
}

// Pagamento and ValorReal are not set here; the caller fills them for rows paid at once.
TParcela linhaPrevia(const QString& forma, const QString& documento, const QDate& vencimento, double valor) {
  TParcela p;
  p.Forma = forma;
  p.Documento = documento;
  p.Vencimento = vencimento;
  p.ValorPrevisto = p.ValorOriginal = valor;
  p.Conciliado.clear();
  return p;
}

}  // namespace

double PercentualDescontoBalcao(double vlDesconto, double precoVenda) {
  // Guards the division: an item without a price has no percentage.
  if (std::fabs(precoVenda) < 1e-9) return 0;
  return r2Previa(vlDesconto / precoVenda) * 100;
}

int TermosDaPrevia(const QString (&dias)[10]) {
  int n = 0;
  for (const QString& d : dias) n += inteiroPrevia(d) > 0 ? 1 : 0;
  return n;
}

std::vector<TParcela> PlanoPreviaBalcao(const TEntradaPrevia& e) {
  std::vector<TParcela> r;
  int sequencia = 0;
  // Cash: the change beyond what is due is not listed.
  if (contaPrevia(e.Dinheiro)) {
    const double devido = e.TotalItens - e.Desconto;
    // Cash of 100 with 80 due is listed as 80; cash of 50 stays 50.
    const double valor = r2Previa(e.Dinheiro) > devido ? devido : e.Dinheiro;
    TParcela p = linhaPrevia(QStringLiteral("DINHEIRO"), documentoPrevia(++sequencia), e.Hoje, valor);
    p.Pagamento = e.Hoje;
    p.ValorReal = valor;
    r.push_back(p);
  }
  for (int k = 0; k < 3; ++k) {
    const TFormaPrevia& f = e.Forma[k];
    if (!contaPrevia(f.Valor) || f.Forma.trimmed().isEmpty()) continue;
    // Form 2 by day terms counted from today; these rows keep their own
    // numbering.
    const int termos = k == 0 && e.DiasVisiveis ? TermosDaPrevia(e.Dias) : 0;
    // Sequencia does not advance here: after a cash row F01, three terms are again F01 to F03, and
    // the next form goes on with F02.
    if (termos > 0) {
      const double v = r2Previa(f.Valor / termos);
      for (int i = 1; i <= termos; ++i)
        r.push_back(linhaPrevia(f.Forma, documentoPrevia(i), e.Hoje.addDays(inteiroPrevia(e.Dias[i - 1])),
                                parcelaPrevia(f.Valor, v, termos, i)));
      continue;
    }
    const int n = f.Parcelas;
    // Also takes counts of zero or less, which keeps the division below from meeting them.
    if (n < 2) {
      const double v = r2Previa(f.Valor);
      TParcela p = linhaPrevia(f.Forma, documentoPrevia(++sequencia), f.Inicio, v);
      // Starting today, the form's days decide: none means paid now, 30 means due in 30 days. With
      // another start date the row is due on that date and the form's days are not added.
      if (f.Inicio == e.Hoje) {
        if (f.Dias < 1) {
          p.Pagamento = e.Hoje;
          p.ValorReal = f.Valor;
        } else {
          p.Vencimento = f.Inicio.addDays(f.Dias);
        }
      }
      r.push_back(p);
      continue;
    }
    const double v = r2Previa(f.Valor / n);
    for (int i = 1; i <= n; ++i) {
      // A filled field replaces only its own term: with only the first one set, to 15, the terms
      // are 15, 60, 90.
      int termo = i * 30;
      if (i <= 6 && !e.Parcela[i - 1].trimmed().isEmpty()) termo = inteiroPrevia(e.Parcela[i - 1]);
      r.push_back(linhaPrevia(f.Forma, documentoPrevia(++sequencia), f.Inicio.addDays(termo),
                              parcelaPrevia(f.Valor, v, n, i)));
    }
  }
  return r;
}

QString LinhaMemoPrevia(const TParcela& p, const QString& moeda, int decimais) {
  return moeda + QLatin1Char(' ') + RotinasNumero::TextoAgrupado(p.ValorOriginal, decimais, 15) + QStringLiteral(" -  ") +
         RotinasData::DataDdMmAaaa(p.Vencimento) + QStringLiteral(" - ") + p.Documento + QStringLiteral(" - ") + p.Forma;
}

bool FormaIsentaDeCredito(int dias, const QDate& inicio, const QDate& hoje, int parcelas) {
  // The same conditions under which PlanoPreviaBalcao marks a single row as paid today, so change
  // both together.
  return dias <= 0 && inicio == hoje && parcelas < 2;
}

QString TipoItemTransito(const QString& imprimiu, const QString& tipo) {
  // Blanks are trimmed for the test only; a mark that passes is returned as stored.
  return imprimiu.trimmed().isEmpty() ? tipo : imprimiu;
}
