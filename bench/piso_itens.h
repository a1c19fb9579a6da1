// The floor of items typed at a sale screen (a sale begun empty): the
// statements they sent, replayed bare on connections of their own, and the
// drawing of as many lines into a grid of the screen's columns, a line at a
// time. The item rows the items wrote are taken out before the replay (its
// inserts carry the rows' numbers: they write their rows as the items did,
// not fail on taken keys), and the replay's rows afterwards, neither timed.
#pragma once

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableWidget>

#include "bench_servidor.h"

struct TPisoItens {
  double Banco = 0, Desenho = 0;
  double Total() const { return Banco + Desenho; }
};

// A grid of the screen's columns and size, on the screen as the screen's is
// (shown and exposed: a window never exposed draws nothing).
inline void PrepararGradePiso(QTableWidget& grade, const QTableWidget& daTela) {
  grade.setColumnCount(daTela.columnCount());
  grade.resize(daTela.size());
  grade.show();
  QCoreApplication::processEvents();
}

inline TPisoItens PisoDosItens(TComandosDoPasso& comandos, QTableWidget& grade, int itens) {
  TFormProceda& p = *FormProceda;
  TPisoItens r;
  p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
  r.Banco = comandos.Reproduzir();
  p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
  grade.setRowCount(0);
  r.Desenho = MedirSegundos([&] {
    for (int i = 0; i < itens; ++i) {
      const int linha = grade.rowCount();
      grade.insertRow(linha);
      for (int c = 0; c < grade.columnCount(); ++c)
        grade.setItem(linha, c, new QTableWidgetItem(QStringLiteral("PRODUTO %1").arg(i)));
      grade.viewport()->repaint();
      grade.verticalScrollBar()->repaint();
    }
  });
  return r;
}
