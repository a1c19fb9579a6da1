#include "shared/botao_imagem.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

TImageZiz::TImageZiz(QWidget* owner) : QLabel(owner) { resize(105, 105); }

void TImageZiz::SetPicture1(const QPixmap& figura) {
  m_picture1 = figura;
  setPixmap(m_picture1);
}

QPoint TImageZiz::PosicaoSobreposicao(TPicture3Pos posicao, QSize figura, QSize sobreposicao) {
  const int x = figura.width() - sobreposicao.width(), y = figura.height() - sobreposicao.height();
  switch (posicao) {
    case TPicture3Pos::TopLeft: return {0, 0};
    case TPicture3Pos::TopRight: return {x, 0};
    case TPicture3Pos::BottomLeft: return {0, y};
    case TPicture3Pos::BottomRight: break;
  }
  return {x, y};
}

void TImageZiz::mostrarDesabilitado() {
  if (m_picture3.isNull() || m_picture1.isNull()) {
    setPixmap(m_picture1);
    return;
  }
  // The overlay is drawn on the shown copy only: enabling again shows the
  // clean picture.
  QPixmap copia = m_picture1;
  QPainter p(&copia);
  p.drawPixmap(PosicaoSobreposicao(Picture3Pos, copia.size(), m_picture3.size()), m_picture3);
  p.end();
  setPixmap(copia);
}

void TImageZiz::enterEvent(QEnterEvent* evento) {
  if (isEnabled()) setPixmap(m_picture2);
  QLabel::enterEvent(evento);
}

void TImageZiz::leaveEvent(QEvent* evento) {
  if (isEnabled()) setPixmap(m_picture1);
  QLabel::leaveEvent(evento);
}

void TImageZiz::changeEvent(QEvent* evento) {
  if (evento->type() == QEvent::EnabledChange) {
    if (isEnabled())
      setPixmap(m_picture1);
    else
      mostrarDesabilitado();
  }
  QLabel::changeEvent(evento);
}

void TImageZiz::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()) && OnClick) OnClick();
  QLabel::mouseReleaseEvent(evento);
}
