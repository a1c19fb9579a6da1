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
  ExigirPisoNaTela(grade, "grid");
}

// One line more drawn into the floor's grid, as the screen draws a line.
inline void DesenharLinhaPiso(QTableWidget& grade, int i) {
  const int linha = grade.rowCount();
  grade.insertRow(linha);
  for (int c = 0; c < grade.columnCount(); ++c)
    grade.setItem(linha, c, new QTableWidgetItem(QStringLiteral("PRODUTO %1").arg(i)));
  grade.viewport()->repaint();
  grade.verticalScrollBar()->repaint();
}

inline TPisoItens PisoDosItens(TComandosDoPasso& comandos, QTableWidget& grade, int itens) {
  TFormProceda& p = *FormProceda;
  TPisoItens r;
  p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
  r.Banco = comandos.Reproduzir();
  p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
  grade.setRowCount(0);
  r.Desenho = MedirSegundos([&] {
    for (int i = 0; i < itens; ++i) DesenharLinhaPiso(grade, i);
  });
  return r;
}

// The necessary work of items typed at a sale screen, bare: each product
// read by its code (an indexed select, its row read whole) and its item row
// written (2 statements an item); the seconds it took. The rows written are
// taken out afterwards, not timed.
inline double PisoNecessarioDosItens(const QStringList& codigos) {
  TFormProceda& p = *FormProceda;
  const double s = MedirSegundos([&] {
    for (const QString& codigo : codigos) {
      p.VarnelRede.ExecutarLatin1(QByteArrayLiteral("select * from estoque where codigo='") + codigo.toLatin1() +
                                  QByteArrayLiteral("' and empresa='LOJA' limit 0,1"));
      p.VarnelLocal.ExecutarLatin1(QByteArrayLiteral("insert into itbalcao (codigo,descricao,unidade,precovenda,qtde,"
                                                     "total,tipo,imprimiu,empresa,vendedor) values ('") +
                                   codigo.toLatin1() + QByteArrayLiteral("','PRODUTO','UN',2.5,1,2.5,'B','','LOJA','JOAO')"));
    }
  });
  p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
  return s;
}
constexpr int kComandosNecessariosPorItem = 2;
