/*
 * Gives the terminal drivers a millisecond clock as a callable and a helper that runs a
 * parameterised query and returns its first row as text.
 */
#include "restaurant/telas/microterminal_comum.h"

#include <QElapsedTimer>
#include <memory>

#include "platform/banco.h"

std::function<qint64()> RelogioDosTerminais() {
  auto relogio = std::make_shared<QElapsedTimer>();
  relogio->start();
  // The timer is held by a shared pointer, so copies of the function keep it alive and count from
  // the same start.
  return [relogio] { return relogio->elapsed(); };
}

QStringList PrimeiraLinhaTerminal(TConexao& conexao, const QString& sql, const QStringList& campos,
                                  const QVariantList& valores) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  for (qsizetype i = 0; i < valores.size(); ++i) q.ParamByName(QStringLiteral("p%1").arg(i)) = valores.at(i);
  q.Open();
  if (q.Eof()) return {};
  QStringList r;
  for (const QString& c : campos) r << q.FieldByName(c).AsString();
  return r;
}
