// A label whose text changes at every item (the item's line, the sale's
// total) held in a place of its own in the window's layout. A label placed
// straight in a layout has the whole window laid out again at each new text,
// though nothing moved; held here, the layout hears of it only when the
// label's sizes changed (a longer total, a second line), and the window is
// laid out as it was with the label in its place.
#pragma once

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMovie>
#include <QPicture>
#include <QTextDocument>
#include <optional>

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
  // What decides the sizes of a label not wrapped, with plain text of
  // Latin-1 characters (drawn in the label's own font, whose lines all have
  // its height) and no picture: the count of the text's lines and the
  // label's own margins, frame, alignment and least size (its font and style
  // change are measured always); for a label whose width the layout reads,
  // also the width of its one line, as the label lays it out (the advances
  // of its characters: a line's trailing blanks take no width there, so a
  // text ending in one is measured always). None for any other label. Such a
  // label's new text is measured only when one of them changed (a total of
  // as many digits keeps its width): Qt lays a label's text out three times
  // for its sizes, longer than drawing it takes.
  struct TMedidas {
    int Linhas = 0, Margem = 0, Recuo = 0, Moldura = 0;
    QMargins Margens;
    QSize Minimo;
    Qt::Alignment Alinhamento;
    qreal Largura = 0;
    bool operator==(const TMedidas&) const = default;
  };
  std::optional<TMedidas> medidasDoTexto() const {
    const QLabel& l = *m_rotulo;
    const bool larguraLida = sizePolicy().horizontalPolicy() != QSizePolicy::Ignored;
    if (l.wordWrap() || l.buddy() || !l.pixmap().isNull() || l.movie() || !l.picture().isNull() ||
        l.textFormat() == Qt::RichText || l.textFormat() == Qt::MarkdownText)
      return std::nullopt;
    const QString& texto = l.text();
    if (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(texto)) return std::nullopt;
    TMedidas m{texto.isEmpty() ? 0 : 1, l.margin(),      l.indent(),   l.frameWidth(),
               l.contentsMargins(),     l.minimumSize(), l.alignment()};
    for (const QChar c : texto) {
      const char16_t u = c.unicode();
      if (u == u'\n')
        ++m.Linhas;
      else if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u > 0xff)
        return std::nullopt;
    }
    if (larguraLida) {
      if (m.Linhas > 1 || (!texto.isEmpty() && (texto.back() == u' ' || texto.back() == QChar(0xa0))))
        return std::nullopt;
      m.Largura = QFontMetricsF(l.font()).horizontalAdvance(texto);
    }
    return m;
  }
  void conferir(bool sempre) {
    const std::optional<TMedidas> medidas = medidasDoTexto();
    if (!sempre && medidas && medidas == m_medidas) return;
    m_medidas = medidas;
    const QSize dica = comoLido(m_rotulo->sizeHint()), minima = comoLido(m_rotulo->minimumSizeHint());
    if (!sempre && dica == m_dica && minima == m_minima) return;
    m_dica = dica;
    m_minima = minima;
    updateGeometry();
  }
  QLabel* m_rotulo;
  QSize m_dica, m_minima;
  // What decided the sizes last measured, when the text's lines do.
  std::optional<TMedidas> m_medidas;
};
