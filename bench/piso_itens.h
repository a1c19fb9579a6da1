// The floor of items typed at a sale screen: the statements they sent,
// replayed bare on connections of their own (the item rows the replay added
// removed afterwards, not timed), and the drawing of as many lines into a
// grid of the screen's columns, a line at a time.
#pragma once

#include <QTableWidget>

#include "bench_servidor.h"

struct TPisoItens {
  double Banco = 0, Desenho = 0;
  double Total() const { return Banco + Desenho; }
};

// A grid of the screen's columns and size, on the screen as the screen's is.
inline void PrepararGradePiso(QTableWidget& grade, const QTableWidget& daTela) {
  grade.setColumnCount(daTela.columnCount());
  grade.resize(daTela.size());
  grade.show();
}

inline TPisoItens PisoDosItens(TComandosDoPasso& comandos, QTableWidget& grade, int itens) {
  TFormProceda& p = *FormProceda;
  TPisoItens r;
  const QString ultimo = p.ValorSql(QStringLiteral("select coalesce(max(recno),0) from itbalcao"), &p.VarnelLocal);
  r.Banco = comandos.Reproduzir();
  p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao where recno>") + TextoSql(ultimo));
  grade.setRowCount(0);
  r.Desenho = MedirSegundos([&] {
    for (int i = 0; i < itens; ++i) {
      const int linha = grade.rowCount();
      grade.insertRow(linha);
      for (int c = 0; c < grade.columnCount(); ++c)
        grade.setItem(linha, c, new QTableWidgetItem(QStringLiteral("PRODUTO %1").arg(i)));
      grade.viewport()->repaint();
    }
  });
  return r;
}
