// Every row a query holds, column by column, as one text: to compare the rows
// a screen keeps with the table read back.
#pragma once

#include <QStringList>

#include "platform/banco.h"

// Rows joined by "; ", columns by "|", a null column as "null". Leaves the
// query on its first row.
inline QString LinhasDaConsulta(TConsulta& q) {
  QStringList linhas;
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList colunas;
    for (int i = 0; i < q.FieldCount(); ++i)
      colunas << (q.Fields(i).IsNull() ? QStringLiteral("null") : q.Fields(i).AsString());
    linhas << colunas.join(QLatin1Char('|'));
  }
  q.First();
  return linhas.join(QStringLiteral("; "));
}
