// The lines of a raw printer job whose every line ends with LF CR (the
// order of the Epson text jobs): the job cut at each LF, the CR that opens
// every following line taken off. An error names the first line out of
// place; the lines are then empty.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

inline QList<QByteArray> LinhasDoJobRaw(const QByteArray& job, QString& erro) {
  if (!job.endsWith("\n\r")) {
    erro = QStringLiteral("o trabalho não termina em LF CR");
    return {};
  }
  QList<QByteArray> linhas = job.left(job.size() - 2).split('\n');
  // Every line but the first starts with the CR of the line before.
  for (int i = 1; i < linhas.size(); ++i) {
    if (!linhas[i].startsWith('\r')) {
      erro = QString("linha %1 sem CR depois do LF").arg(i + 1);
      return {};
    }
    linhas[i].remove(0, 1);
  }
  return linhas;
}
