// The program's look: the platform's own style (or the one "-style" names),
// painted as it paints, with one difference in how, not in what: a scroll
// bar longer than the toolkit's threshold for threaded fills is painted so
// that no fill reaches it.
//
// The raster engine hands any fill of 96 spans or more (a span is a scan
// line of a filled shape, or a pixel of a line) to the global thread pool,
// in pieces, and waits for them. A scroll bar 96 pixels long or more is
// such a fill: its groove's gradient and edges run its whole length. Waking
// the pool's threads costs far more than the fill itself.
//
// - A vertical bar is painted in bands, each at most 95 pixels of its
//   height, by the style into an image of its own and laid on the bar in
//   its place. A grid that grows by a line changes its bar on every line:
//   on the benchmarks' machine a bar 598 pixels high took 0.25 ms to
//   repaint at once, and 0.09 ms in bands.
// - A horizontal bar cut across its width would not give the same pixels
//   (the ends of its lines come out a shade apart), and seldom changes: it
//   is painted at once into an image kept on the bar, and laid again while
//   nothing it was painted of has changed. A scroll area lays its bars out
//   again whenever its items are laid out (a grid on every line it gains),
//   and raising them there repaints both bars whole.
//
// The groove's fill is opaque and covers the bar's whole rectangle, so
// every pixel is the style's own, as it would have painted it onto the
// widget at once (tests/platform/estilo_test.cpp compares them).
#pragma once

#include <QProxyStyle>

class QPainter;

class TEstiloVarnel : public QProxyStyle {
public:
  // On the style named `base` (QStyleFactory's key).
  explicit TEstiloVarnel(const QString& base);
  void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* opcao, QPainter* pintor,
                          const QWidget* widget = nullptr) const override;
};

// A band's length in pixels of the device: the most spans the raster engine
// fills in the calling thread.
inline constexpr int kComprimentoDaFaixa = 95;

// How the scroll bar `opcao` of `widget` is painted over `base` with
// `pintor`.
enum class TPinturaDaBarra {
  DeUmaVez,
  EmFaixas,
  // From the image kept on the bar, painted again when what it shows changed.
  PelaImagem,
};

// Other than at once only for: a Fusion base, not transient; the bar of a
// scroll bar widget, its whole rectangle (the widget clips what the style
// paints past it, as the images do); its groove painted (the opaque fill
// under everything) in an opaque button colour; longer than a band; a
// painter of the raster engine, moved by whole pixels at most, fully opaque
// and blending over, on a device of a whole pixel ratio. Then a vertical
// bar in bands, a horizontal one by its image.
TPinturaDaBarra ComoPintaABarra(const QStyle& base, const QStyleOptionComplex& opcao, const QPainter& pintor,
                                const QWidget* widget);

// The application's style set to TEstiloVarnel over the style it has, before
// any window is made.
void InstalarEstiloVarnel();
