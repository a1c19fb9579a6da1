// The program's style paints a tall scroll bar in bands, and the bands give
// the pixels the platform's style paints at once.
#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <functional>
#include <memory>

#include "platform/estilo.h"

namespace {

class TBarra : public QScrollBar {
public:
  using QScrollBar::QScrollBar;
  QStyleOptionSlider Opcao() const {
    QStyleOptionSlider o;
    initStyleOption(&o);
    // Every part, as the bar's own painting asks for.
    o.subControls = QStyle::SC_All;
    return o;
  }
};

// The bar painted by `estilo` as its own painting paints it, three pixels
// into a target whose every pixel differs from its neighbours' (a pixel the
// bar left through shows), clipped to the bar as its widget clips it; whether
// it was painted in bands over `base`, into `emFaixas`.
QImage pintar(const TBarra& barra, const QStyle& estilo, const QStyle& base, qreal razao, QImage::Format formato,
              bool* emFaixas = nullptr) {
  QImage i((barra.size() + QSize(6, 6)) * razao, formato);
  i.setDevicePixelRatio(razao);
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) i.setPixel(x, y, qRgb((x * 37) % 256, (y * 11) % 256, (x + y) % 256));
  QPainter p(&i);
  p.translate(3, 3);
  p.setClipRect(barra.rect());
  const QStyleOptionSlider o = barra.Opcao();
  if (emFaixas) *emFaixas = PintaEmFaixas(base, o, p, &barra);
  estilo.drawComplexControl(QStyle::CC_ScrollBar, &o, &p, &barra);
  p.end();
  return i;
}

TEST(EstiloVarnel, AsFaixasDaoOsPixelsDaBarraPintadaDeUmaVez) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  TEstiloVarnel varnel(QStringLiteral("Fusion"));
  struct Caso {
    const char* nome;
    Qt::Orientation orientacao;
    QSize tamanho;
    int valor;
    bool desabilitada;
    bool emFaixas;
  };
  const Caso casos[] = {
      {"a grid's bar, in the middle", Qt::Vertical, {14, 598}, 200, false, true},
      {"at the top", Qt::Vertical, {14, 598}, 0, false, true},
      {"at the end, the last band short", Qt::Vertical, {14, 1001}, 400, false, true},
      {"a line over a band", Qt::Vertical, {16, 96}, 50, false, true},
      {"disabled", Qt::Vertical, {14, 598}, 120, true, true},
      {"a band tall, at once", Qt::Vertical, {14, 95}, 50, false, false},
      {"horizontal, at once", Qt::Horizontal, {800, 14}, 200, false, false},
  };
  for (const Caso& c : casos) {
    TBarra barra(c.orientacao);
    barra.setRange(0, 400);
    barra.setValue(c.valor);
    barra.resize(c.tamanho);
    barra.setEnabled(!c.desabilitada);
    for (const qreal razao : {1.0, 2.0})
      for (const QImage::Format formato : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        SCOPED_TRACE(testing::Message() << c.nome << ", pixel ratio " << razao << ", format " << formato);
        bool emFaixas = false;
        const QImage deUmaVez = pintar(barra, *fusion, *fusion, razao, formato);
        const QImage porFaixas = pintar(barra, varnel, *fusion, razao, formato, &emFaixas);
        EXPECT_EQ(emFaixas, c.emFaixas || (razao == 2 && c.orientacao == Qt::Vertical));
        EXPECT_TRUE(porFaixas == deUmaVez);
      }
  }
}

TEST(EstiloVarnel, PintaDeUmaVezOQueAsFaixasNaoDariamIgual) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  TBarra barra(Qt::Vertical);
  barra.setRange(0, 400);
  barra.resize(14, 598);
  QWidget outro;
  struct Caso {
    const char* nome;
    std::function<void(QPainter&, QStyleOptionSlider&)> ajustar;
    const QStyle* base;
    const QWidget* widget;
    bool emFaixas;
  };
  const auto nada = [](QPainter&, QStyleOptionSlider&) {};
  const Caso casos[] = {
      {"as the bar paints itself", nada, fusion.get(), &barra, true},
      {"another base style", nada, windows.get(), &barra, false},
      {"no widget", nada, fusion.get(), nullptr, false},
      {"another widget than a scroll bar", nada, fusion.get(), &outro, false},
      {"a rectangle other than the bar's", [](QPainter&, QStyleOptionSlider& o) { o.rect.setHeight(500); },
       fusion.get(), &barra, false},
      {"scaled", [](QPainter& p, QStyleOptionSlider&) { p.scale(1.5, 1.5); }, fusion.get(), &barra, false},
      {"moved by half a pixel", [](QPainter& p, QStyleOptionSlider&) { p.translate(0.5, 0); }, fusion.get(), &barra,
       false},
      {"moved by whole pixels", [](QPainter& p, QStyleOptionSlider&) { p.translate(7, 12); }, fusion.get(), &barra,
       true},
      {"half transparent", [](QPainter& p, QStyleOptionSlider&) { p.setOpacity(0.5); }, fusion.get(), &barra, false},
      {"copying, not blending",
       [](QPainter& p, QStyleOptionSlider&) { p.setCompositionMode(QPainter::CompositionMode_Source); }, fusion.get(),
       &barra, false},
      {"no groove", [](QPainter&, QStyleOptionSlider& o) { o.subControls &= ~QStyle::SC_ScrollBarGroove; },
       fusion.get(), &barra, false},
      {"a translucent button colour",
       [](QPainter&, QStyleOptionSlider& o) { o.palette.setColor(QPalette::Button, QColor(200, 200, 200, 128)); },
       fusion.get(), &barra, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QImage i(100, 700, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&i);
    QStyleOptionSlider o = barra.Opcao();
    c.ajustar(p, o);
    EXPECT_EQ(PintaEmFaixas(*c.base, o, p, c.widget), c.emFaixas);
  }
  // A device of a ratio of one and a half, and a recording.
  QImage fracionaria(100, 700, QImage::Format_ARGB32_Premultiplied);
  fracionaria.setDevicePixelRatio(1.5);
  QPainter p(&fracionaria);
  EXPECT_FALSE(PintaEmFaixas(*fusion, barra.Opcao(), p, &barra));
  QPicture gravacao;
  QPainter g(&gravacao);
  EXPECT_FALSE(PintaEmFaixas(*fusion, barra.Opcao(), g, &barra));
}

}  // namespace
