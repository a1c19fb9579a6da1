#include "platform/estilo.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <cmath>

TEstiloVarnel::TEstiloVarnel(const QString& base) : QProxyStyle(base) {}

bool PintaEmFaixas(const QStyle& base, const QStyleOptionComplex& opcao, const QPainter& pintor,
                   const QWidget* widget) {
  // The style paints a little past the bar's rectangle (the slider's edge);
  // the bar's own widget clips that, as the bands do.
  const auto* daBarra = qobject_cast<const QScrollBar*>(widget);
  if (!daBarra || daBarra->rect() != opcao.rect) return false;
  if (base.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return false;
  const auto* barra = qstyleoption_cast<const QStyleOptionSlider*>(&opcao);
  if (!barra || !(barra->subControls & QStyle::SC_ScrollBarGroove) || barra->palette.button().color().alpha() != 255)
    return false;
  const QPaintEngine* motor = pintor.paintEngine();
  const QPaintDevice* dispositivo = pintor.device();
  if (!motor || motor->type() != QPaintEngine::Raster || !dispositivo) return false;
  if (pintor.opacity() != 1 || pintor.compositionMode() != QPainter::CompositionMode_SourceOver) return false;
  // From the painter's coordinates to the device's pixels: the device's ratio
  // and a move by whole pixels, nothing else.
  const qreal razao = dispositivo->devicePixelRatioF();
  const QTransform t = pintor.deviceTransform();
  if (razao < 1 || razao != std::round(razao) || t.type() > QTransform::TxScale || t.m11() != razao ||
      t.m22() != razao || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()))
    return false;
  return opcao.rect.height() >= opcao.rect.width() && opcao.rect.height() * razao > kComprimentoDaFaixa;
}

void TEstiloVarnel::drawComplexControl(ComplexControl controle, const QStyleOptionComplex* opcao, QPainter* pintor,
                                       const QWidget* widget) const {
  if (controle != CC_ScrollBar || !opcao || !pintor || !PintaEmFaixas(*baseStyle(), *opcao, *pintor, widget)) {
    QProxyStyle::drawComplexControl(controle, opcao, pintor, widget);
    return;
  }
  // Down its height: a band's lines and fills each have at most
  // kComprimentoDaFaixa spans.
  const QRect r = opcao->rect;
  const int razao = int(std::round(pintor->device()->devicePixelRatioF()));
  const int passo = kComprimentoDaFaixa / razao;
  for (int y = r.top(); y <= r.bottom(); y += passo) {
    const QRect faixa(r.left(), y, r.width(), std::min(passo, r.bottom() + 1 - y));
    if (pintor->hasClipping() && !pintor->clipBoundingRect().intersects(faixa)) continue;
    QImage imagem(faixa.size() * razao, QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(razao);
    imagem.fill(Qt::transparent);
    {
      QPainter p(&imagem);
      p.setRenderHints(pintor->renderHints());
      p.translate(-faixa.topLeft());
      QProxyStyle::drawComplexControl(controle, opcao, &p, widget);
    }
    pintor->drawImage(faixa.topLeft(), imagem);
  }
}

void InstalarEstiloVarnel() { QApplication::setStyle(new TEstiloVarnel(QApplication::style()->name())); }
