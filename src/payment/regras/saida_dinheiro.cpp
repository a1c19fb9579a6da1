/*
 * Works out how much of one payment form a drawer holds and composes the texts a withdrawal leaves
 * behind: the row code, the ledger texts and the receipt lines. SaldoDaForma leans on ChaveDaLinha
 * to decide under which form a row counts, and AcimaDoSaldo compares an amount with such a
 * balance. The functions keep no state, so they can be called in any order.
 */
#include "payment/regras/saida_dinheiro.h"

#include <QtGlobal>

#include "payment/regras/linha_caixa.h"
#include "shared/rotinas_texto.h"

namespace RegrasSaidaDinheiro {

QString ChaveDaLinha(const QString& formaPagamento, const QString& vendedor) {
  // A row coded "( - ) SANGRIA" with DINHEIRO in Vendedor counts under DINHEIRO, in the same
  // balance as the sales in that form.
  if (formaPagamento.startsWith(QLatin1String("( +")) || formaPagamento.startsWith(QLatin1String("( -")))
    return vendedor;
  if (formaPagamento.startsWith(QLatin1String("( #"))) return QStringLiteral("$TROCA$");
  if (formaPagamento == CodigoCaixa::CaixaInicial) return QStringLiteral("DINHEIRO");
  return formaPagamento;
}

double SaldoDaForma(const std::vector<TLinhaGaveta>& linhas, const QString& forma) {
  double saldo = 0;
  for (const TLinhaGaveta& l : linhas)
    if (ChaveDaLinha(l.FormaPagamento, l.Vendedor) == forma) saldo += l.Valor;
  return saldo;
}

// Ten rows of 0.10 add up to 0.9999999999999999 as doubles; rounding both sides to 100 centavos
// lets the full 1.00 go out, since an equal amount is not above.
bool AcimaDoSaldo(double valor, double saldo) { return qRound64(saldo * 100) < qRound64(valor * 100); }

QString CodigoRetirada(const QString& finalidade) { return CodigoCaixa::PrefixoRetirada + finalidade.left(34); }

bool EhSangria(const QString& finalidade) { return finalidade.contains(QLatin1String("SANGRIA")); }

QString HistoricoSangria(const QString& numeroCaixa, const QString& operador, const QString& dataHora) {
  return QStringLiteral("Caixa = ") + numeroCaixa + QStringLiteral(" Operadora =") + operador +
         QStringLiteral(" Data Hora:") + dataHora;
}

QString OperadorTitulo(const QString& operador, const QString& numeroCaixa) {
  return numeroCaixa.isEmpty() ? operador : operador + QLatin1Char('(') + numeroCaixa + QLatin1Char(')');
}

QStringList LinhasComprovante(const TComprovante& c) {
  const QString regua(52, QLatin1Char('-'));
  const QString empresa = RotinasTexto::TirarAcento(c.NomeEmpresa.left(52));
  QStringList l{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), regua};
  // Half of the free columns go before the name: 20 characters leave 32, so 16 blanks.
  l << QChar(15) + QString((52 - empresa.size()) / 2, QLatin1Char(' ')) + empresa;
  l << QStringLiteral(" ") << QString(14, QLatin1Char(' ')) + QStringLiteral("Comprovante de Retirada") << regua;
  const qsizetype branco = c.DataHora.indexOf(QLatin1Char(' '));
  // The six characters include the blank itself: "01/02/2024 14:35:10" gives " 14:35". Without a
  // blank the hour stays empty.
  const QString hora = branco >= 0 ? c.DataHora.mid(branco, 6) : QString();
  l << QStringLiteral("Data    :") + c.Data + QStringLiteral("  Hora : ") + hora;
  l << QStringLiteral("Valor   :") + c.Valor + QStringLiteral("  Caixa:") + c.Caixa;
  l << QStringLiteral("Forma   :") + RotinasTexto::TirarAcento(c.Forma);
  l << QStringLiteral("Operador:") + RotinasTexto::TirarAcento(c.Operador).trimmed();
  l << QStringLiteral("Motivo  :") + c.Motivo;
  l << regua << QStringLiteral(" ") << QStringLiteral(" ");
  l << QStringLiteral("                  ----------------------            ")
    << QStringLiteral("                  Ass:Autorizacao                   ");
  for (int i = 0; i < 7; ++i) l << QStringLiteral(" ");
  return l;
}

}  // namespace RegrasSaidaDinheiro
