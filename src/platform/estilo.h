// The program's look: the platform's own style (or the one "-style" names),
// painted as it paints, with one difference in how, not in what: a vertical
// scroll bar longer than the toolkit's threshold for threaded fills is
// painted in bands.
//
// The raster engine hands any fill of 96 spans or more (a span is a scan
// line of a filled shape, or a pixel of a line) to the global thread pool,
// in pieces, and waits for them. A vertical scroll bar 96 pixels high or
// more is such a fill: its groove's gradient and edges run its whole
// height. A grid that grows by a line repaints its bar on every line.
// Waking the pool's threads costs far more than the fill itself: on the
// benchmarks' machine a bar 598 pixels high took 0.25 ms to repaint, and
// 0.09 ms in bands. Each band, at most 95 pixels of the bar's height, is
// painted by the style into an image of its own and laid on the bar in its
// place. The groove's fill is opaque and covers the bar's whole rectangle,
// so every pixel is the style's own, as it would have painted it at once
// (tests/platform/estilo_test.cpp compares them). A horizontal bar is
// painted at once: cut across its width, a few of its corner pixels come
// out a shade apart.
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

// Whether `base`, painting the scroll bar `opcao` of `widget` with `pintor`,
// paints it in bands: a Fusion base; the bar of a scroll bar widget, its
// whole rectangle (the widget clips what the style paints past it, as the
// bands do); its groove painted (the opaque fill under everything) in an
// opaque button colour; standing, and taller than a band; a painter of the
// raster engine, moved by whole pixels at most, fully opaque and blending
// over, on a device of a whole pixel ratio. Anything else is painted at once.
bool PintaEmFaixas(const QStyle& base, const QStyleOptionComplex& opcao, const QPainter& pintor, const QWidget* widget);

// The application's style set to TEstiloVarnel over the style it has, before
// any window is made.
void InstalarEstiloVarnel();
