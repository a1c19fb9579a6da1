// What the restaurant's and the fuel station's benchmarks share: a step
// timed with the statements it sent counted, and what the item benchmarks
// draw on their floors: a line added to a grid of the screen's columns, at the screen's
// grid size and shown, painted as Qt paints a grid that gained a row (the
// events the row scheduled handled at once, the viewport laid out again
// and the scroll bar), and the sale's total shown in a label. Each side
// pays for its own drawing only: the events left pending before a timed
// step are handled first, untimed (`EsvaziarEventosBench`).
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QTableWidget>
#include <functional>

#include "bench_servidor.h"

// A step's seconds and the statements the server received meanwhile (its
// count read around the step, outside the time).
struct TPassoContado {
  double Segundos = 0, Comandos = 0;
};
inline TPassoContado MedirContando(TConexao& conexao, const std::function<void()>& passo) {
  const qint64 antes = ComandosRecebidos(conexao);
  const double s = MedirSegundos(passo);
  return {s, double(ComandosRecebidos(conexao) - antes - 1)};
}

// Handles the events pending now (the paints another step scheduled), so
// that the next timed step pays only for its own.
inline void EsvaziarEventosBench() { QCoreApplication::processEvents(); }

// `grade` with the columns and the size of the screen's grid, and `total`
// beside it, shown and exposed (a window never exposed paints nothing).
inline void PrepararGradeTela(QTableWidget& grade, const QTableWidget& daTela, QLabel* total = nullptr) {
  grade.setColumnCount(daTela.columnCount());
  grade.resize(daTela.size());
  grade.show();
  if (total) total->show();
  EsvaziarEventosBench();
}

// One line more in `grade` (its cells' texts), the sale's total in `total`,
// both painted.
inline void DesenharLinhaTela(QTableWidget& grade, int i, QLabel* total = nullptr, double valorTotal = 0) {
  const int linha = grade.rowCount();
  grade.insertRow(linha);
  for (int c = 0; c < grade.columnCount(); ++c)
    grade.setItem(linha, c, new QTableWidgetItem(QStringLiteral("PRODUTO %1").arg(i)));
  if (total) total->setText(QString::number(valorTotal, 'f', 2));
  QCoreApplication::processEvents();
}
