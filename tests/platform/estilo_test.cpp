// The program's style paints a long scroll bar in bands or from an image
// kept on it, and either gives the pixels the platform's style paints at
// once.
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

using Ajuste = std::function<void(QStyleOptionSlider&)>;

// `initStyleOption` is protected in QScrollBar, so only a derived class can hand out the option
// the bar would be painted from.
class TBarra : public QScrollBar {
public:
  using QScrollBar::QScrollBar;
  // The adjustment comes last, so it can override whatever the widget put in the option, for one
  // painting only and without touching the bar itself.
  QStyleOptionSlider Opcao(const Ajuste& ajustar = {}) const {
    QStyleOptionSlider o;
    initStyleOption(&o);
    // Every part, as the bar's own painting asks for.
    o.subControls = QStyle::SC_All;
    // An empty `std::function` throws when called, and the default argument is an empty one.
    if (ajustar) ajustar(o);
    return o;
  }
};

// The bar painted by `estilo` as its own painting paints it, three pixels
// into a target whose every pixel differs from its neighbours' (a pixel the
// bar left through shows), clipped to the bar as its widget clips it; how
// it was painted over `base`, into `modo`.
QImage pintar(const TBarra& barra, const QStyle& estilo, const QStyle& base, qreal razao, QImage::Format formato,
              TPinturaDaBarra* modo = nullptr, const Ajuste& ajustar = {}) {
  // The margin of three on each side is in logical units and grows with the ratio: a 14 by 598 bar
  // at a ratio of 2 gets an image of 40 by 1208 device pixels.
  QImage i((barra.size() + QSize(6, 6)) * razao, formato);
  i.setDevicePixelRatio(razao);
  // These loops run over device pixels, not logical ones. Red changes by 37 from one column to the
  // next and green by 11 from one row to the next, modulo 256, so a shifted or skipped pixel
  // cannot match by chance with its neighbour.
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) i.setPixel(x, y, qRgb((x * 37) % 256, (y * 11) % 256, (x + y) % 256));
  QPainter p(&i);
  p.translate(3, 3);
  // The clip is set after the translation, so it is in the bar's own coordinates and falls inside
  // the margin.
  p.setClipRect(barra.rect());
  const QStyleOptionSlider o = barra.Opcao(ajustar);
  // The question is put with the same option and the painter in the very state the drawing below
  // finds it, since the answer depends on both.
  if (modo) *modo = ComoPintaABarra(base, o, p, &barra);
  estilo.drawComplexControl(QStyle::CC_ScrollBar, &o, &p, &barra);
  // The painter is ended before the image is handed back, so that nothing is still active on it.
  p.end();
  return i;
}

// The reference picture comes from a plain Fusion style and the other from the program's style
// over Fusion. Equal pixels alone would not show that a shortcut was used, so the way of painting
// is checked as well.
TEST(EstiloVarnel, AsFaixasEAImagemDaoOsPixelsDaBarraPintadaDeUmaVez) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  TEstiloVarnel varnel(QStringLiteral("Fusion"));
  constexpr auto emFaixas = TPinturaDaBarra::EmFaixas, pelaImagem = TPinturaDaBarra::PelaImagem,
                 deUmaVez = TPinturaDaBarra::DeUmaVez;
  // The way of painting is expected per ratio because the length that counts is in device pixels:
  // a bar 95 long is painted at once at a ratio of 1, but covers 190 pixels at a ratio of 2 and is
  // then painted in bands or from the image. At 96 the bands already start at a ratio of 1.
  struct Caso {
    const char* nome;
    Qt::Orientation orientacao;
    QSize tamanho;
    int valor;
    bool desabilitada;
    // At a pixel ratio of 1 and of 2.
    TPinturaDaBarra modo1, modo2;
  };
  const Caso casos[] = {
      {"a grid's bar, in the middle", Qt::Vertical, {14, 598}, 200, false, emFaixas, emFaixas},
      {"at the top", Qt::Vertical, {14, 598}, 0, false, emFaixas, emFaixas},
      {"at the end, the last band short", Qt::Vertical, {14, 1001}, 400, false, emFaixas, emFaixas},
      {"a line over a band", Qt::Vertical, {16, 96}, 50, false, emFaixas, emFaixas},
      {"disabled", Qt::Vertical, {14, 598}, 120, true, emFaixas, emFaixas},
      {"a band tall", Qt::Vertical, {14, 95}, 50, false, deUmaVez, emFaixas},
      {"horizontal, in the middle", Qt::Horizontal, {390, 14}, 200, false, pelaImagem, pelaImagem},
      {"horizontal, at the start", Qt::Horizontal, {800, 14}, 0, false, pelaImagem, pelaImagem},
      {"horizontal, at the end, disabled", Qt::Horizontal, {390, 14}, 400, true, pelaImagem, pelaImagem},
      {"horizontal, a band long", Qt::Horizontal, {95, 14}, 50, false, deUmaVez, pelaImagem},
  };
  for (const Caso& c : casos) {
    TBarra barra(c.orientacao);
    barra.setRange(0, 400);
    barra.setValue(c.valor);
    barra.resize(c.tamanho);
    barra.setEnabled(!c.desabilitada);
    // One bar serves all four combinations, so an image kept on it from one ratio or format is
    // there when the next is painted, and must not be used where it would give other pixels.
    for (const qreal razao : {1.0, 2.0})
      for (const QImage::Format formato : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        SCOPED_TRACE(testing::Message() << c.nome << ", pixel ratio " << razao << ", format " << formato);
        TPinturaDaBarra modo = deUmaVez;
        const QImage deUmaVezPelaBase = pintar(barra, *fusion, *fusion, razao, formato);
        // The images are compared inside EXPECT_TRUE so that a failure does not try to print them;
        // the trace above names the case.
        EXPECT_TRUE(pintar(barra, varnel, *fusion, razao, formato, &modo) == deUmaVezPelaBase);
        EXPECT_EQ(modo, razao == 1 ? c.modo1 : c.modo2);
        // Again, the image kept where it is one.
        EXPECT_TRUE(pintar(barra, varnel, *fusion, razao, formato) == deUmaVezPelaBase);
      }
  }
}

// A horizontal bar's image is painted again whenever anything it shows has
// changed, whether on its widget or only in the option it is painted of.
TEST(EstiloVarnel, AImagemDaBarraSegueOQueElaMostra) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  TEstiloVarnel varnel(QStringLiteral("Fusion"));
  // One bar lives through all the steps, so each step meets the image left by the one before,
  // which is what a stale image would need to show itself.
  TBarra barra(Qt::Horizontal);
  barra.setRange(0, 400);
  barra.resize(390, 14);
  // `mudar` changes the widget and its effect lasts into the later steps, while `ajustar` changes
  // only the option of its own step. The ratio too holds for one step and goes back to 1 by
  // default.
  struct Passo {
    const char* nome;
    std::function<void()> mudar;
    Ajuste ajustar;
    qreal razao = 1;
  };
  // The order matters, as the changes add up: "inverted" is painted with the value at 300 of 4000,
  // a page of 2000, a width of 300 and a right-to-left layout. "released" follows the pressed
  // steps to show that their look does not stay in the kept image.
  const Passo passos[] = {
      {"as it was made", [] {}, {}},
      {"the value moved", [&] { barra.setValue(300); }, {}},
      {"the range grown", [&] { barra.setMaximum(4000); }, {}},
      {"a longer page", [&] { barra.setPageStep(2000); }, {}},
      {"narrower", [&] { barra.resize(300, 14); }, {}},
      {"right to left", [&] { barra.setLayoutDirection(Qt::RightToLeft); }, {}},
      {"inverted", [&] { barra.setInvertedAppearance(true); }, {}},
      {"another button colour",
       [&] {
         // `palette()` gives a reference to a constant, so a copy is changed and set back on the
         // bar.
         QPalette p = barra.palette();
         p.setColor(QPalette::Button, QColor(90, 140, 200));
         barra.setPalette(p);
       },
       {}},
      {"disabled", [&] { barra.setEnabled(false); }, {}},
      {"enabled again", [&] { barra.setEnabled(true); }, {}},
      {"the slider under the mouse, pressed", [] {},
       [](QStyleOptionSlider& o) {
         // The flags are added to those the bar already has, so that enabled, horizontal and the
         // like stay as they were.
         o.state |= QStyle::State_MouseOver | QStyle::State_Sunken;
         o.activeSubControls = QStyle::SC_ScrollBarSlider;
       }},
      {"the arrow pressed", [] {},
       [](QStyleOptionSlider& o) {
         o.state |= QStyle::State_Sunken;
         o.activeSubControls = QStyle::SC_ScrollBarAddLine;
       }},
      {"released", [] {}, {}},
      {"at twice the pixel ratio", [] {}, {}, 2},
      {"back at one", [] {}, {}, 1},
  };
  for (const Passo& passo : passos) {
    SCOPED_TRACE(passo.nome);
    passo.mudar();
    TPinturaDaBarra modo = TPinturaDaBarra::DeUmaVez;
    // The program's style paints first and the reference after it, both with the same adjustment,
    // so the two pictures differ only in the style that drew them.
    const QImage daImagem = pintar(barra, varnel, *fusion, passo.razao, QImage::Format_RGB32, &modo, passo.ajustar);
    EXPECT_EQ(modo, TPinturaDaBarra::PelaImagem);
    EXPECT_TRUE(daImagem == pintar(barra, *fusion, *fusion, passo.razao, QImage::Format_RGB32, nullptr, passo.ajustar));
  }
  // The image is the bar's own, gone with it.
  EXPECT_EQ(barra.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

// Nothing is painted here: only the choice is asked for. Each refusal changes one thing from a
// setting that is otherwise accepted, so the change alone accounts for the answer.
TEST(EstiloVarnel, PintaDeUmaVezOQueAsImagensNaoDariamIgual) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  TBarra barra(Qt::Vertical);
  barra.setRange(0, 400);
  barra.resize(14, 598);
  // This bar keeps the default range, as only its orientation and length matter to the case that
  // uses it.
  TBarra deitada(Qt::Horizontal);
  deitada.resize(598, 14);
  QWidget outro;
  // `ajustar` gets both the painter and the option, because some cases depend on the state of the
  // one and some on the contents of the other.
  struct Caso {
    const char* nome;
    std::function<void(QPainter&, QStyleOptionSlider&)> ajustar;
    const QStyle* base;
    const QWidget* widget;
    TPinturaDaBarra modo;
  };
  constexpr auto deUmaVez = TPinturaDaBarra::DeUmaVez;
  const auto nada = [](QPainter&, QStyleOptionSlider&) {};
  // The two moves mark the limit for translations: 7 by 12 whole pixels keeps the bands, half a
  // pixel does not.
  const Caso casos[] = {
      {"as the bar paints itself", nada, fusion.get(), &barra, TPinturaDaBarra::EmFaixas},
      {"lying, as it paints itself", [&](QPainter&, QStyleOptionSlider& o) { o = deitada.Opcao(); }, fusion.get(),
       &deitada, TPinturaDaBarra::PelaImagem},
      {"another base style", nada, windows.get(), &barra, deUmaVez},
      {"no widget", nada, fusion.get(), nullptr, deUmaVez},
      {"another widget than a scroll bar", nada, fusion.get(), &outro, deUmaVez},
      {"a rectangle other than the bar's", [](QPainter&, QStyleOptionSlider& o) { o.rect.setHeight(500); },
       fusion.get(), &barra, deUmaVez},
      {"scaled", [](QPainter& p, QStyleOptionSlider&) { p.scale(1.5, 1.5); }, fusion.get(), &barra, deUmaVez},
      {"moved by half a pixel", [](QPainter& p, QStyleOptionSlider&) { p.translate(0.5, 0); }, fusion.get(), &barra,
       deUmaVez},
      {"moved by whole pixels", [](QPainter& p, QStyleOptionSlider&) { p.translate(7, 12); }, fusion.get(), &barra,
       TPinturaDaBarra::EmFaixas},
      {"half transparent", [](QPainter& p, QStyleOptionSlider&) { p.setOpacity(0.5); }, fusion.get(), &barra, deUmaVez},
      {"copying, not blending",
       [](QPainter& p, QStyleOptionSlider&) { p.setCompositionMode(QPainter::CompositionMode_Source); }, fusion.get(),
       &barra, deUmaVez},
      {"no groove", [](QPainter&, QStyleOptionSlider& o) { o.subControls &= ~QStyle::SC_ScrollBarGroove; },
       fusion.get(), &barra, deUmaVez},
      {"a translucent button colour",
       [](QPainter&, QStyleOptionSlider& o) { o.palette.setColor(QPalette::Button, QColor(200, 200, 200, 128)); },
       fusion.get(), &barra, deUmaVez},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case gets a new image and painter, so a scale, opacity or composition mode set by one
    // does not reach the next.
    QImage i(700, 700, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&i);
    // The option starts as the upright bar's; the lying case replaces it whole, so that option and
    // widget agree.
    QStyleOptionSlider o = barra.Opcao();
    c.ajustar(p, o);
    EXPECT_EQ(ComoPintaABarra(*c.base, o, p, c.widget), c.modo);
  }
  // A device of a ratio of one and a half, and a recording.
  QImage fracionaria(100, 700, QImage::Format_ARGB32_Premultiplied);
  // At 1.5 a logical pixel does not cover a whole number of device pixels, unlike at the ratios of
  // 1 and 2 used above.
  fracionaria.setDevicePixelRatio(1.5);
  QPainter p(&fracionaria);
  EXPECT_EQ(ComoPintaABarra(*fusion, barra.Opcao(), p, &barra), deUmaVez);
  QPicture gravacao;
  // A QPicture stores painting commands to be replayed later, perhaps at another scale, and so has
  // no pixels of its own to match.
  QPainter g(&gravacao);
  EXPECT_EQ(ComoPintaABarra(*fusion, barra.Opcao(), g, &barra), deUmaVez);
}

}  // namespace
