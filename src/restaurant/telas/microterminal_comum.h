// What the micro-terminal drivers share: their clock and the one-row
// lookups of their checks.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class TConexao;

// Milliseconds of a steady clock started now.
std::function<qint64()> RelogioDosTerminais();
// The fields of the first row of a query whose parameters are ":p0",
// ":p1" ... bound in order; empty when there is no row.
QStringList PrimeiraLinhaTerminal(TConexao& conexao, const QString& sql, const QStringList& campos,
                                  const QVariantList& valores);
