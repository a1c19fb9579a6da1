/*
 * Turns the cost text into a positive number and lets the database multiply it by each line's own
 * quantity in one update.
 */
#include "stock/custo_kit.h"

#include "schema/carga_configuracao.h"
#include "shared/proceda.h"

#include <QRegularExpression>

void AtualizaCustoKitPrima(const QString& empresa, const QString& codigo, const QString& custo) {
  if (!ProducaoAlteraCustoEstoque && !MelvoraCustoAutomatico) return;
  // The cost as the caller gives it: the SQL number form, or typed with a comma.
  bool numero = false;
  // Reads the point form first: "12.50" is 12.5 and "1.234" is 1.234, while "1.234,56" fails here
  // and goes to the comma form below.
  double valor = custo.trimmed().toDouble(&numero);
  if (!numero) {
    const QString t = custo.trimmed();
    static const QRegularExpression forma(QStringLiteral("^-?[0-9.]*,?[0-9]+$"));
    if (!forma.match(t).hasMatch()) return;
    valor = RotinasNumero::TextoParaValor(t);
  }
  if (!(valor > 0)) return;
  const QString fator = RotinasNumero::NumeroSql(valor);
  if (!empresa.isEmpty())
    ExecutaSql(QStringLiteral("update kitprima set precocusto=qtde*") + fator + QStringLiteral(" where empresabaixa=") +
                   TextoSql(empresa) + QStringLiteral(" and  codigo=") + TextoSql(codigo),
               nullptr, true);
  else
    ExecutaSql(QStringLiteral("update kitprima set precocusto=qtde*") + fator + QStringLiteral(" where codigo=") +
                   TextoSql(codigo),
               nullptr, false);
}
