/*
 * Computes the differences, filters and printed lines used when a cash drawer is closed, plus the
 * filter and label of the cash movement list. The functions hold no state and do not touch the
 * database: the filters are returned as SQL condition text. Both CondicaoFiltro functions build
 * that text with the same two helpers, so a change in how a typed field is matched reaches both
 * lists.
 */
#include "payment/regras/fechamento_caixa.h"

#include <QDate>
#include <QtGlobal>
#include <cmath>

#include "platform/banco.h"
#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasFechamento {

// A withdrawal of -50 in the system against a typed 50 gives 50 - 50 = 0, where the plain
// subtraction would give -100. The mark is looked for anywhere in the form, not just at its start.
double DiferencaLinha(const QString& formaPagamento, double valorSistema, double valorOperadora) {
  if (formaPagamento.contains(QLatin1String("( - )"))) return std::fabs(valorSistema) - std::fabs(valorOperadora);
  return valorSistema - valorOperadora;
}

// The count is typed without a sign, so a negative balance is met by adding: -20 expected and 20
// counted give 0, -20 and 15 give -5.
double DiferencaSaldo(double saldoSistema, double saldoOperadora) {
  return saldoSistema >= 0 ? saldoSistema - saldoOperadora : saldoSistema + saldoOperadora;
}

// Rounding to whole centavos first keeps binary noise in the double from tipping the comparison:
// 3,00 becomes 300 and stays plain, 3,01 becomes 301 and turns red, and so does -3,01.
bool DiferencaEmVermelho(double diferenca) { return std::llabs(qRound64(diferenca * 100)) > 300; }

namespace {

// "coluna like 'texto%'" for a typed text, escaped; nothing when blank.
void FiltroComeca(QStringList& partes, const char* coluna, const QString& texto) {
  if (!texto.trimmed().isEmpty())
    partes << QLatin1String(coluna) + QStringLiteral(" like ") + TextoSql(texto.trimmed() + QLatin1Char('%'));
}

// "coluna='yyyy-mm-dd'" when the day of the typed date is a number other than 0.
void FiltroData(QStringList& partes, const char* coluna, const QString& data) {
  // An untouched date mask has blanks where the day goes, which read as 0, so the field adds no
  // condition.
  if (data.left(2).trimmed().toInt() == 0) return;
  const QDate d = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
  // A date such as 31/02/2024 passes the day test but is not a real date; it is left out of the
  // filter without any message.
  if (d.isValid()) partes << QLatin1String(coluna) + QStringLiteral("=") + TextoSql(d.toString(Qt::ISODate));
}

}  // namespace

QString CondicaoFiltro(const QString& empresa, const QString& data, const QString& operador,
                       const QString& numeroCaixa) {
  QStringList partes;
  FiltroComeca(partes, "Empresa", empresa);
  FiltroData(partes, "Data", data);
  FiltroComeca(partes, "Operador", operador);
  FiltroComeca(partes, "NumeroCaixa", numeroCaixa);
  // The text carries no "where", and blank fields leave no stray " and " because only the parts
  // that were added are joined.
  return partes.join(QStringLiteral(" and "));
}

QStringList LinhasImpressao(const TImpressaoFechamento& f) {
  const QString empresa = RotinasTexto::TirarAcento(f.NomeEmpresa);
  const QString igual = QStringLiteral("  ") + QString(46, QLatin1Char('='));
  const QString traco = QStringLiteral("  ") + QString(46, QLatin1Char('-'));
  // Padding to 10 lines the amounts up on the right. rightJustified does not cut, so a longer
  // amount is printed whole and runs past the column.
  const auto dinheiro = [&f](double v) {
    return RotinasNumero::TextoAgrupado(v, f.Decimais, 15).rightJustified(10, QLatin1Char(' '));
  };
  QStringList l{QStringLiteral(" "), QStringLiteral(" ")};
  // Centres the name on 46 columns. A longer name is not cut; the lower bound of 0 just leaves it
  // without a margin.
  l << QStringLiteral(" ") + QString(qMax<qsizetype>(0, (46 - empresa.size()) / 2), QLatin1Char(' ')) + empresa;
  l << igual << QStringLiteral(" ") + QString(13, QLatin1Char(' ')) + QStringLiteral("Fechamento de Caixa") << traco;
  l << QStringLiteral("  Caixa.....: ") + f.Caixa + QStringLiteral(" - ") + f.Operador;
  l << QStringLiteral("  Emissao...: ") + f.Emissao + QStringLiteral("      Hora  : ") + f.Hora;
  l << QStringLiteral("  Abertura..: ") + f.Abertura << QStringLiteral("  Fechamento: ") + f.Fechamento;
  l << igual << QStringLiteral("  Forma Pagamento              Qtde     Valor   ") << traco;
  for (const TLinhaImpressa& d : f.Linhas)
    l << QStringLiteral(" ") + ColunasTexto::Esquerda(d.FormaPagamento, 29, ColunasTexto::Conteudo::Texto) + QLatin1Char(' ') +
             QStringLiteral("%1").arg(d.Qtde, 4, 10, QLatin1Char('0')) + QStringLiteral("  ") + dinheiro(d.Valor);
  l << traco << QStringLiteral("  Saldo Restante Informado.....: ") + dinheiro(f.SaldoOperadora) << traco;
  l << QString() << QString() << QString() << QStringLiteral("     ---------------------------------------  ");
  l << QStringLiteral("    ") + f.Operador << QStringLiteral("    ") + f.DataHora;
  for (int i = 0; i < 17; ++i) l << QString();
  return l;
}

bool AberturaFechamentoOperador(const QString& formaPagamento) {
  return formaPagamento == QLatin1String(" CAIXA INICIAL");
}

QString GrupoFechamentoOperador(const QString& formaPagamento, const QString& vendedor) {
  // The seller is tested first because a withdrawal row can also start with "( -", and the later
  // test would then count it under "( - ) RETIRADAS".
  if (vendedor.contains(QLatin1String("SANGRIA"))) return QStringLiteral("( - ) SANGRIA");
  // The match is exact, leading blank included, while the group name returned has no blank. Code
  // comparing group names must use the form without it.
  if (AberturaFechamentoOperador(formaPagamento)) return QStringLiteral("CAIXA INICIAL");
  if (formaPagamento.startsWith(QLatin1String("( +"))) return QStringLiteral("( + ) ENTRADAS");
  if (formaPagamento.startsWith(QLatin1String("( -"))) return QStringLiteral("( - ) RETIRADAS");
  return formaPagamento;
}

}  // namespace RegrasFechamento

namespace RegrasMovimentoCaixa {

// Reaches the helpers through RegrasFechamento because they sit in an unnamed namespace inside it,
// visible to this source file alone.
QString CondicaoFiltro(const TFiltroCaixa& f) {
  QStringList partes;
  RegrasFechamento::FiltroComeca(partes, "Empresa", f.Empresa);
  RegrasFechamento::FiltroComeca(partes, "Documento", f.Documento);
  RegrasFechamento::FiltroData(partes, "DataEmissao", f.DataEmissao);
  RegrasFechamento::FiltroComeca(partes, "FormaPagamento", f.Forma);
  RegrasFechamento::FiltroComeca(partes, "Operador", f.Operador);
  RegrasFechamento::FiltroComeca(partes, "NumeroCaixa", f.NumeroCaixa);
  return partes.join(QStringLiteral(" and "));
}

QString RotuloForma(const QString& formaPagamento) {
  if (formaPagamento.contains(QLatin1String("( - )"))) return QStringLiteral(" Forma Retirada:");
  if (formaPagamento.contains(QLatin1String("( + )"))) return QStringLiteral(" Forma Entrada:");
  return {};
}

}  // namespace RegrasMovimentoCaixa
