// What the stock and register-table benchmarks share: a path and its floor
// measured in turns (TParPiso) together with the statements each sent (the
// server's global count around each, outside the timed part), reported
// with the goals; and the bare drawing a floor does where the path fills a
// grid or a tree.
#pragma once

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <functional>
#include <string>

#include "bench_servidor.h"
#include "par_comandos.h"

// The rows of a query put bare into a grid: every field of every row a
// text cell, the grid's rows set once (the cells it had are dropped).
inline void PreencherGradePiso(QTableWidget& grade, TConsulta& q) {
  const int colunas = q.FieldCount();
  grade.setUpdatesEnabled(false);
  grade.setRowCount(0);
  grade.setColumnCount(colunas);
  grade.setRowCount(q.RecordCount());
  int linha = 0;
  for (q.First(); !q.Eof(); q.Next(), ++linha)
    for (int c = 0; c < colunas; ++c) grade.setItem(linha, c, new QTableWidgetItem(q.Fields(c).AsString()));
  grade.setUpdatesEnabled(true);
}

// A grid over a query's rows as a bare model: the view asks only for the
// cells it paints, each read from the query's row in memory.
class TModeloPiso : public QAbstractTableModel {
public:
  void Definir(TConsulta* q) {
    beginResetModel();
    m_q = q;
    endResetModel();
  }
  int rowCount(const QModelIndex& = QModelIndex()) const override { return m_q ? m_q->RecordCount() : 0; }
  int columnCount(const QModelIndex& = QModelIndex()) const override { return m_q ? m_q->FieldCount() : 0; }
  QVariant data(const QModelIndex& i, int papel) const override {
    if (papel != Qt::DisplayRole || !i.isValid() || !m_q) return {};
    m_q->SetRecNo(i.row() + 1);
    return m_q->Fields(i.column()).AsString();
  }

private:
  TConsulta* m_q = nullptr;
};

// A widget shown and painted once, as a window is when it opens.
inline void PintarPiso(QWidget& w) {
  w.show();
  ExigirPisoNaTela(w, "window");
  w.repaint();
  QCoreApplication::processEvents();
}
