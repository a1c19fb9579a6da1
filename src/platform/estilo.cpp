#include "platform/estilo.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <array>
#include <cmath>

namespace {

// What a horizontal bar's picture depends on: the option's every field the
// style reads, the painter's hints, the pixel ratio and the style.
using TChaveDaBarra = std::array<qint64, 18>;

TChaveDaBarra ChaveDaBarra(const QStyleOptionSlider& o, const QPainter& pintor, int razao, const QStyle& estilo) {
  return {o.rect.width(),
          o.rect.height(),
          o.orientation,
          o.minimum,
          o.maximum,
          o.sliderPosition,
          o.sliderValue,
          o.singleStep,
          o.pageStep,
          o.upsideDown,
          qint64(o.state.toInt()),
          qint64(o.activeSubControls.toInt()),
          qint64(o.subControls.toInt()),
          o.direction,
          qint64(o.palette.cacheKey()),
          o.palette.currentColorGroup(),
          qint64(pintor.renderHints().toInt()) << 8 | razao,
          qint64(reinterpret_cast<quintptr>(&estilo))};
}

// The horizontal bar's last picture, kept on the bar (and gone with it).
class TImagemDaBarra : public QObject {
public:
  using QObject::QObject;
  TChaveDaBarra Chave{};
  QImage Imagem;
};

// `r` of the bar painted by `estilo` into an image of its own, at `razao`.
QImage PintarNumaImagem(const QProxyStyle& estilo, const QRect& r, int razao, const QStyleOptionComplex& opcao,
                        const QPainter& pintor, const QWidget* widget) {
  QImage imagem(r.size() * razao, QImage::Format_ARGB32_Premultiplied);
  imagem.setDevicePixelRatio(razao);
  imagem.fill(Qt::transparent);
  QPainter p(&imagem);
  p.setRenderHints(pintor.renderHints());
  p.translate(-r.topLeft());
  estilo.QProxyStyle::drawComplexControl(QStyle::CC_ScrollBar, &opcao, &p, widget);
  return imagem;
}

}  // namespace

TEstiloVarnel::TEstiloVarnel(const QString& base) : QProxyStyle(base) {}

TPinturaDaBarra ComoPintaABarra(const QStyle& base, const QStyleOptionComplex& opcao, const QPainter& pintor,
                                const QWidget* widget) {
  constexpr auto deUmaVez = TPinturaDaBarra::DeUmaVez;
  // The style paints a little past the bar's rectangle (the slider's edge);
  // the bar's own widget clips that, as the images do.
  const auto* daBarra = qobject_cast<const QScrollBar*>(widget);
  if (!daBarra || daBarra->rect() != opcao.rect) return deUmaVez;
  if (base.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return deUmaVez;
  const auto* barra = qstyleoption_cast<const QStyleOptionSlider*>(&opcao);
  if (!barra || !(barra->subControls & QStyle::SC_ScrollBarGroove) || barra->palette.button().color().alpha() != 255)
    return deUmaVez;
  // A transient bar fades by the style's own animation, not by its option.
  if (base.styleHint(QStyle::SH_ScrollBar_Transient, &opcao, widget)) return deUmaVez;
  const QPaintEngine* motor = pintor.paintEngine();
  const QPaintDevice* dispositivo = pintor.device();
  if (!motor || motor->type() != QPaintEngine::Raster || !dispositivo) return deUmaVez;
  if (pintor.opacity() != 1 || pintor.compositionMode() != QPainter::CompositionMode_SourceOver) return deUmaVez;
  // From the painter's coordinates to the device's pixels: the device's ratio
  // and a move by whole pixels, nothing else.
  const qreal razao = dispositivo->devicePixelRatioF();
  const QTransform t = pintor.deviceTransform();
  if (razao < 1 || razao != std::round(razao) || t.type() > QTransform::TxScale || t.m11() != razao ||
      t.m22() != razao || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()))
    return deUmaVez;
  const bool emPe = barra->orientation == Qt::Vertical;
  if ((emPe ? opcao.rect.height() : opcao.rect.width()) * razao <= kComprimentoDaFaixa) return deUmaVez;
  return emPe ? TPinturaDaBarra::EmFaixas : TPinturaDaBarra::PelaImagem;
}

void TEstiloVarnel::drawComplexControl(ComplexControl controle, const QStyleOptionComplex* opcao, QPainter* pintor,
                                       const QWidget* widget) const {
  const TPinturaDaBarra modo = controle == CC_ScrollBar && opcao && pintor
                                   ? ComoPintaABarra(*baseStyle(), *opcao, *pintor, widget)
                                   : TPinturaDaBarra::DeUmaVez;
  if (modo == TPinturaDaBarra::DeUmaVez) {
    QProxyStyle::drawComplexControl(controle, opcao, pintor, widget);
    return;
  }
  const QRect r = opcao->rect;
  const int razao = int(std::round(pintor->device()->devicePixelRatioF()));
  if (modo == TPinturaDaBarra::PelaImagem) {
    // The image is the bar's cache of its own picture, not of its state:
    // kept on it as the widget paints, the painting's constness aside.
    auto* barra = const_cast<QWidget*>(widget);
    auto* guardada = barra->findChild<TImagemDaBarra*>(QString(), Qt::FindDirectChildrenOnly);
    if (!guardada) guardada = new TImagemDaBarra(barra);
    const TChaveDaBarra chave =
        ChaveDaBarra(*qstyleoption_cast<const QStyleOptionSlider*>(opcao), *pintor, razao, *this);
    if (guardada->Imagem.isNull() || guardada->Chave != chave) {
      guardada->Imagem = PintarNumaImagem(*this, r, razao, *opcao, *pintor, widget);
      guardada->Chave = chave;
    }
    pintor->drawImage(r.topLeft(), guardada->Imagem);
    return;
  }
  // Down its height: a band's lines and fills each have at most
  // kComprimentoDaFaixa spans.
  const int passo = kComprimentoDaFaixa / razao;
  for (int y = r.top(); y <= r.bottom(); y += passo) {
    const QRect faixa(r.left(), y, r.width(), std::min(passo, r.bottom() + 1 - y));
    if (pintor->hasClipping() && !pintor->clipBoundingRect().intersects(faixa)) continue;
    pintor->drawImage(faixa.topLeft(), PintarNumaImagem(*this, faixa, razao, *opcao, *pintor, widget));
  }
}

void InstalarEstiloVarnel() { QApplication::setStyle(new TEstiloVarnel(QApplication::style()->name())); }
