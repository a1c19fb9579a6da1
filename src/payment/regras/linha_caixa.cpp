/*
 * Reads and writes the text codes that tell drawer movements from sale money in a cash row.
 * FormaDoDinheiro relies on Movimento to choose the column holding the payment form.
 */
#include "payment/regras/linha_caixa.h"

#include <QTime>

namespace RegrasCaixa {

bool Movimento(const QString& formaPagamento) {
  return formaPagamento.startsWith(QLatin1Char('(')) || formaPagamento.startsWith(QLatin1Char(' '));
}

QString FormaDoDinheiro(const QString& formaPagamento, const QString& vendedor) {
  // The two special codes come first: both also pass Movimento, which would return `Vendedor` for
  // them.
  if (formaPagamento == CodigoCaixa::CaixaInicial) return QStringLiteral("DINHEIRO");
  if (formaPagamento.startsWith(QLatin1String("( #"))) return QString();
  return Movimento(formaPagamento) ? vendedor : formaPagamento;
}

// The prefix has 6 characters, so the code never exceeds 40.
QString CodigoEntrada(const QString& finalidade) { return CodigoCaixa::PrefixoEntrada + finalidade.left(34); }

QString EtiquetaMovimento(const QTime& hora, int aleatorio) {
  return hora.toString(QStringLiteral("hh:mm:ss")) + QString::number(aleatorio);
}

}  // namespace RegrasCaixa
