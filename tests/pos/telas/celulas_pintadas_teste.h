// The cells a grid paints, counted while the grid keeps painting them by its
// own delegate; and whether what the screen shows of a grid is what a whole
// repaint of it shows.
#pragma once

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

class CelulasPintadas : public QAbstractItemDelegate {
public:
  explicit CelulasPintadas(QTableWidget* grade) : m_grade(grade), m_propria(grade->itemDelegate()) {
    grade->setItemDelegate(this);
  }
  ~CelulasPintadas() override {
    if (m_grade) m_grade->setItemDelegate(m_propria);
  }
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    ++Pintadas;
    m_propria->paint(pintor, opcao, indice);
  }
  QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    return m_propria->sizeHint(opcao, indice);
  }
  // The cells painted while `acao` runs (a screen's own turns of the event
  // loop included) and by the work it left pending.
  int DoProximoDesenho(const std::function<void()>& acao = {}) {
    Pintadas = 0;
    if (acao) acao();
    QApplication::processEvents();
    QApplication::processEvents();
    return Pintadas;
  }
  mutable int Pintadas = 0;

private:
  QPointer<QTableWidget> m_grade;
  QAbstractItemDelegate* m_propria;
};

// What the screen holds of the grid's window now, against the same window
// after its grid is repainted whole: equal when the partial repaints left
// nothing out of place.
inline bool TelaIgualAoDesenhoInteiro(QTableWidget* grade) {
  QApplication::processEvents();
  QWidget* janela = grade->window();
  const QImage antes = janela->screen()->grabWindow(janela->winId()).toImage();
  grade->viewport()->repaint();
  QApplication::processEvents();
  return antes == janela->screen()->grabWindow(janela->winId()).toImage();
}

// A sale screen at both screen sizes, 30 items typed at each by
// `digitarItem`: once the grid is full, an item paints its own line and the
// line it leaves as the current one, never the lines before them, and the
// screen then shows what a whole repaint of the grid shows.
inline void ItensPintamSoASuaLinha(QWidget* tela, QTableWidget* grade, const std::function<void()>& digitarItem) {
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    SCOPED_TRACE(tamanho.width());
    tela->setWindowState(Qt::WindowNoState);
    tela->resize(tamanho);
    tela->show();
    QApplication::processEvents();
    CelulasPintadas celulas(grade);
    for (int i = 0; i < 30; ++i) {
      SCOPED_TRACE(i);
      const int pintadas = celulas.DoProximoDesenho(digitarItem);
      if (i < 25) continue;
      EXPECT_LE(pintadas, 2 * grade->columnCount());
      EXPECT_TRUE(TelaIgualAoDesenhoInteiro(grade));
    }
  }
}
