// A label whose text changes at every item (the item's line, the sale's
// total) held in a place of its own in the window's layout. A label placed
// straight in a layout has the whole window laid out again at each new text,
// though nothing moved; held here, the layout hears of it only when the
// label's sizes changed (a longer total, a second line), and the window is
// laid out as it was with the label in its place.
#pragma once

#include <QEvent>
#include <QLabel>

class TSuporteRotulo : public QWidget {
public:
  // `rotulo` moves into the holder, which takes its size policy and limits;
  // the holder goes into the layout in its place.
  TSuporteRotulo(QLabel* rotulo, QWidget* pai) : QWidget(pai), m_rotulo(rotulo) {
    rotulo->setParent(this);
    setSizePolicy(rotulo->sizePolicy());
    setMinimumSize(rotulo->minimumSize());
    setMaximumSize(rotulo->maximumSize());
    rotulo->installEventFilter(this);
  }
  QSize sizeHint() const override { return m_rotulo->sizeHint(); }
  QSize minimumSizeHint() const override { return m_rotulo->minimumSizeHint(); }

protected:
  bool event(QEvent* e) override {
    // The label asks for a new layout (its parent has none): passed on
    // only when its sizes are not the ones the layout has.
    if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show) conferir(e->type() == QEvent::Show);
    if (e->type() == QEvent::Resize) m_rotulo->setGeometry(rect());
    return QWidget::event(e);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // Font and style change the sizes while the window may be hidden, when
    // no layout request comes.
    if (o == m_rotulo && (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)) conferir(true);
    return false;
  }

private:
  // The label's sizes as a layout reads them: a direction whose size is
  // ignored counts for nothing there.
  QSize comoLido(QSize s) const {
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) s.setWidth(0);
    if (sizePolicy().verticalPolicy() == QSizePolicy::Ignored) s.setHeight(0);
    return s;
  }
  void conferir(bool sempre) {
    const QSize dica = comoLido(m_rotulo->sizeHint()), minima = comoLido(m_rotulo->minimumSizeHint());
    if (!sempre && dica == m_dica && minima == m_minima) return;
    m_dica = dica;
    m_minima = minima;
    updateGeometry();
  }
  QLabel* m_rotulo;
  QSize m_dica, m_minima;
};
