/*
 * Draws a centimetre ruler beside a text editor and keeps it in step with the text. The
 * constructor fixes the thickness and ties the scroll bar's movement and the document's changes to
 * a repaint. Each paint reads the scroll position, document size and margin afresh, so no position
 * is stored between paints.
 */
#include "tabelas/telas/regua_texto.h"
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace {
constexpr int kEspessuraRegua = 18;
}

TReguaTexto::TReguaTexto(Qt::Orientation orientacao, QTextEdit* texto, QWidget* pai)
    : QWidget(pai), m_orientacao(orientacao), m_texto(texto) {
  setObjectName(orientacao == Qt::Horizontal ? QStringLiteral("ReguaHorizontal") : QStringLiteral("ReguaVertical"));
  if (orientacao == Qt::Horizontal)
    setFixedHeight(kEspessuraRegua);
  else
    setFixedWidth(kEspessuraRegua);
  QScrollBar* barra = orientacao == Qt::Horizontal ? texto->horizontalScrollBar() : texto->verticalScrollBar();
  connect(barra, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
  connect(texto->document(), &QTextDocument::contentsChanged, this, qOverload<>(&QWidget::update));
}

// A twip is 1/1440 inch; the 720 added before the division rounds to the nearest pixel: 96 dpi
// gives 69840 / 1440 = 48.
int TReguaTexto::MargemPagina(const QWidget* w) { return (w->logicalDpiX() * 720 + 720) / 1440; }

QSize TReguaTexto::sizeHint() const {
  return m_orientacao == Qt::Horizontal ? QSize(200, kEspessuraRegua) : QSize(kEspessuraRegua, 200);
}

void TReguaTexto::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool horizontal = m_orientacao == Qt::Horizontal;
  const QRect area = rect();
  p.fillRect(area, palette().window());
  // Where the text's page starts on this ruler, and how long it is.
  const QWidget* vista = m_texto->viewport();
  // mapTo needs the ruler's parent to be an ancestor of the text's viewport too, so both must sit
  // under that parent; taking off pos() leaves the ruler's own coordinates.
  const QPoint origem = vista->mapTo(parentWidget(), QPoint(0, 0)) - pos();
  const QScrollBar* barra = horizontal ? m_texto->horizontalScrollBar() : m_texto->verticalScrollBar();
  // Goes negative once the page's start is scrolled past: an origin of 18 with the bar at 100
  // gives -82.
  const int inicio = (horizontal ? origem.x() : origem.y()) - barra->value();
  // Down the page the ruler runs on while the text is shorter than the view.
  const int comprimento = horizontal ? int(m_texto->document()->size().width())
                                     : std::max(int(m_texto->document()->size().height()), vista->height());
  const int margem = MargemPagina(m_texto);
  const auto faixa = [&](int de, int ate, const QBrush& cor) {
    if (horizontal)
      p.fillRect(QRect(de, 2, ate - de, area.height() - 4), cor);
    else
      p.fillRect(QRect(2, de, area.width() - 4, ate - de), cor);
  };
  faixa(inicio, inicio + comprimento, palette().base());
  faixa(inicio, inicio + margem, palette().mid());
  if (horizontal) faixa(inicio + comprimento - margem, inicio + comprimento, palette().mid());
  // A mark every quarter centimetre, longer at the half, numbered at each
  // centimetre counted from the margin.
  const double pontosPorCm = (horizontal ? logicalDpiX() : logicalDpiY()) / 2.54;
  p.setPen(palette().windowText().color());
  QFont f = font();
  f.setPointSizeF(6.5);
  p.setFont(f);
  const int espessura = horizontal ? area.height() : area.width();
  for (int quarto = 0;; ++quarto) {
    // Worked out from the count each time, so rounding does not add up: at 96 dpi marks 1 and 4
    // fall 9 and 38 pixels after the margin.
    const int posicao = inicio + margem + int(quarto * pontosPorCm / 4.0 + 0.5);
    // The loop's only way out; marks before the ruler's start are skipped instead, as later ones
    // may still show.
    if (posicao > inicio + comprimento || posicao > (horizontal ? area.width() : area.height())) break;
    if (posicao < 0) continue;
    if (quarto % 4 == 0 && quarto > 0) {
      const QString n = QString::number(quarto / 4);
      const QRect caixa = horizontal ? QRect(posicao - 8, 0, 16, espessura) : QRect(0, posicao - 8, espessura, 16);
      p.drawText(caixa, Qt::AlignCenter, n);
      continue;
    }
    // With a thickness of 18 the strokes are 9, 6 and 3 pixels; the longest is just the zero at
    // the margin, the other whole centimetres being numbers.
    const int traco = quarto % 4 == 0 ? espessura / 2 : quarto % 2 == 0 ? espessura / 3 : espessura / 6;
    const int meio = espessura / 2;
    if (horizontal)
      p.drawLine(posicao, meio - traco / 2, posicao, meio + traco / 2);
    else
      p.drawLine(meio - traco / 2, posicao, meio + traco / 2, posicao);
  }
}
