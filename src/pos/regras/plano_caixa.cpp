#include "pos/regras/plano_caixa.h"

#include <cmath>

#include "shared/rotinas_numero.h"

namespace {

double r2Plano(double v) { return RotinasNumero::Arredonda2(v); }
double deCentavos(qint64 c) { return double(c) / 100.0; }
int inteiro(const QString& t) { return int(RotinasNumero::TextoParaInteiro(t)); }

// Splits `total` in `n` parts of `parte`, the last taking the remainder.
double parteDe(double total, double parte, int n, int i) {
  // 100.00 in 3 gives 33.33, 33.33 and 33.34. The last part can fall below zero: 0.05 in 7 gives
  // six parts of 0.01 and a last one of -0.01.
  if (i < n) return parte;
  return deCentavos(Centavos(total) - Centavos(parte) * (n - 1));
}

// Running state of one plan. It holds the input by reference, so the input must outlive it.
struct Contexto {
  const TEntradaPlano& e;
  int contador = 0;      // the sale's instalment counter
  qint64 cheque = 0;     // the next cheque number
  QString referencia{};  // cheque reference or card number
  TResultadoPlanoCaixa r{};

  QString documento() const { return QStringLiteral("-F") + RotinasNumero::ZerosEsquerda(contador, 2); }
  // Called after a row is stored, so that row keeps the current number and the next takes the
  // following one. Without a cheque number it does nothing, and the card number stays on all rows.
  void proximoCheque() {
    if (cheque <= 0) return;
    ++cheque;
    referencia = QString::number(cheque) + QLatin1Char('/') + e.Banco + QLatin1Char('/') + e.Agencia;
  }
  // Counts before numbering, so the first row counted is -F01. Dates and amounts are left to the
  // caller.
  TParcela linha(const QString& forma, const QString& conta) {
    ++contador;
    TParcela p;
    p.Forma = forma;
    p.Documento = documento();
    p.ClienteConta = conta;
    p.NumeroDocumento = referencia;
    p.Historico = QStringLiteral("Pag. Ref.:");
    p.Conciliado.clear();
    return p;
  }
};

}  // namespace

// Rounds to the nearest centavo, so 0.1 + 0.2 and 0.3 both compare as 30.
qint64 Centavos(double valor) { return std::llround(valor * 100.0); }

double DevidoDaVenda(const TEntradaPlano& e) { return e.TotalItens - e.Desconto - e.TotalTroca; }

int DiasDaParcela(int linha, int i, const QString (&parcela)[6]) {
  if (linha == 2) {
    if (i <= 6) {
      if (!parcela[i - 1].isEmpty()) return inteiro(parcela[i - 1]);
      // An empty field follows the previous instalment by 30 days: with only the first field
      // filled, with 15, the offsets are 15, 45, 75.
      return i == 1 ? 30 : DiasDaParcela(2, i - 1, parcela) + 30;
    }
    bool todasVazias = true;
    for (const QString& p : parcela) todasVazias = todasVazias && p.isEmpty();
    if (todasVazias) return 30 * i;
    // Beyond the sixth, a first field reading as zero moves the series one month earlier:
    // instalment 7 falls at 180 days instead of 210.
    return inteiro(parcela[0]) == 0 ? 30 * i - 30 : 30 * i;
  }
  // The test on i comes first because it keeps the index inside the six fields.
  if (i <= 6 && !parcela[i - 1].trimmed().isEmpty()) return inteiro(parcela[i - 1]);
  return 30 * i;
}

TResultadoPlanoCaixa PlanoDaVendaCaixa(const TEntradaPlano& e, const BuscaFormaPlano& forma) {
  Contexto c{e};
  const double devido = DevidoDaVenda(e);

  // The change.
  double soma = e.Dinheiro;
  for (const TLinhaPagamento& l : e.Linha) soma += l.Valor;
  if (Centavos(devido) < Centavos(r2Plano(soma))) c.r.Troco = r2Plano(soma - devido);

  // The cheque reference.
  c.cheque = RotinasNumero::TextoParaInteiro(e.Doc);
  c.referencia = c.cheque > 0 ? QString::number(c.cheque) + QLatin1Char('/') + e.Banco + QLatin1Char('/') + e.Agencia
                              : e.NumeroCartao;

  // Cash.
  const double dinheiro = r2Plano(e.Dinheiro);
  if (Centavos(dinheiro) > 0) {
    const std::optional<TFormaPlano> f = forma(QStringLiteral("DINHEIRO"));
    TParcela p;
    p.Forma = QStringLiteral("DINHEIRO");
    p.ClienteConta = f && !f->Conta.isEmpty() ? f->Conta : e.ContaPadrao;
    p.NumeroDocumento = e.Doc;
    p.Historico = QStringLiteral("Pg a Vista Ref.:");
    p.Conciliado.clear();
    p.Vencimento = p.Pagamento = e.Hoje;
    // The change handed back comes off the cash, so the plan adds up to
    // what is due also when the other lines with the cash pass it.
    const double recebido = r2Plano(dinheiro - c.r.Troco);
    // With 80 due, cash 50 and a card of 40, the change is 10 and the cash row is -F01 with 40.
    // With cash 100 alone the row is -F0 with 80, and the counter does not move.
    if (Centavos(devido) >= Centavos(dinheiro)) {
      ++c.contador;
      p.Documento = c.documento();
    } else {
      // The cash alone covers more than is due.
      p.Documento = QStringLiteral("-F0");
    }
    p.ValorPrevisto = p.ValorReal = p.ValorOriginal = recebido;
    c.r.Linhas.push_back(p);
  }

  // Lines 2, 3 and 4.
  for (int j = 0; j < 3; ++j) {
    const int n = j + 2;
    const TLinhaPagamento& l = e.Linha[j];
    const double valor = r2Plano(l.Valor);
    if (Centavos(valor) <= 0 || l.Forma.isEmpty()) continue;
    const std::optional<TFormaPlano> f = forma(l.Forma);
    const QString conta = f && !f->Conta.isEmpty() ? f->Conta : e.ContaPadrao;
    const int dias = f ? f->Dias : 0;
    const double taxa = f ? f->Taxa : 0;

    // Line 2 cut by the instalment-day fields.
    int k = 0;
    if (n == 2 && e.DiasVisiveis)
      for (const QString& d : e.Dias) k += inteiro(d) > 0 ? 1 : 0;
    // Rows cut by day fields count from the working date, not from the line's start date, and skip
    // the fee and the instalment count below.
    if (k > 0) {
      const double a = r2Plano(valor / k);
      for (int i = 1; i <= k; ++i) {
        TParcela p = c.linha(l.Forma, conta);
        p.Vencimento = e.Hoje.addDays(inteiro(e.Dias[i - 1]));
        p.ValorPrevisto = p.ValorOriginal = parteDe(valor, a, k, i);
        c.r.Linhas.push_back(p);
        c.proximoCheque();
      }
      continue;
    }

    // At least one, since the amounts are divided by it.
    const int parcelas = std::max(1, l.Parcelas);
    // The fee f of the line and the total the instalments plan.
    double taxaLinha = 0, total = valor;
    if (taxa > 0) {
      taxaLinha = taxa * valor / 100.0;
      total = r2Plano((1.0 - taxa / 100.0) * valor);
    } else if (taxa < 0) {
      if (n == 2) {
        taxaLinha = taxa * valor / 100.0;
        total = r2Plano((1.0 - taxa / 100.0) * valor);
        c.r.Pagamento2 = total;
      } else if (n == 4) {
        taxaLinha = taxa * valor / 100.0;
      }
    }
    const double a = r2Plano(total / parcelas);
    const double taxaParcela = r2Plano(taxaLinha / parcelas);
    const double original = r2Plano(valor / parcelas);
    for (int i = 1; i <= parcelas; ++i) {
      TParcela p = c.linha(l.Forma, conta);
      p.ValorPrevisto = parteDe(total, a, parcelas, i);
      // A single instalment of line 3 carries no fee.
      p.TaxaCartao = parcelas == 1 && n == 3 ? 0 : parteDe(r2Plano(taxaLinha), taxaParcela, parcelas, i);
      p.ValorOriginal = parteDe(valor, original, parcelas, i);
      if (parcelas > 1) {
        p.Vencimento = l.Contagem.addDays(DiasDaParcela(n, i, e.Parcela));
      } else {
        const QDate referencia = n == 2 ? e.HojeComputador : e.Hoje;
        if (l.Contagem != referencia) {
          // Lines 3 and 4 plan the whole amount typed.
          p.Vencimento = l.Contagem;
          if (n != 2) p.ValorPrevisto = valor;
        } else if (dias > 0) {
          p.Vencimento = l.Contagem.addDays(dias);
        } else {
          // No later start and no days on the form: the row is paid at once, the one case here
          // that fills Pagamento and ValorReal.
          p.Vencimento = p.Pagamento = e.Hoje;
          p.ValorReal = p.ValorPrevisto;
        }
      }
      c.r.Linhas.push_back(p);
      c.proximoCheque();
    }
  }
  return c.r;
}
