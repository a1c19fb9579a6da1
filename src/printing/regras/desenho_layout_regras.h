// The rules of the layout designers that need no window: the paper list,
// whole-unit zoom, bands kept in proportion when the paper changes, the
// custom paper's caption and check, and the edge zones that tell whether a
// press moves or resizes.
#pragma once

#include <QSize>
#include <QString>

// The paper list: item 0 is the custom paper, then A4, Letter and Legal.
enum ItemPapelDesenho { kPapelPersonalizado = 0, kPapelA4 = 1, kPapelCarta = 2, kPapelOficio = 3 };
// The image of a listed paper in layout units (width x height); empty for
// the custom paper.
QSize TamanhoPapelDesenho(int item);
// The list item of a stored paper height (1122, 1056, 1344: A4, Letter,
// Legal; anything else the custom paper).
int ItemPapelDaAltura(double papelAlt);
// "Custom - 297 x 210": height and width in whole millimetres.
QString TextoPapelPersonalizado(double papelAlt, double papelLargura);

// The zoom list: "  40 %", "  60 %", "Real".
int PercentualZoom(int item);
// A length at a zoom, to a whole unit.
int EscalaZoom(int valor, int percentual);
// The length at 100 % of a length shown at a zoom.
int EscalaReal(int valor, int percentual);

// A band's height kept in proportion to a new paper height.
int AlturaProporcional(int altura, int alturaPapelAntes, int alturaPapelDepois);

// The custom paper's check, before the layout row is written: the height
// (in mm, "999,99") only when the height edit holds a value, then the width
// (whole mm).
enum class PapelRecusado { Nenhum, Altura, Largura };
PapelRecusado ChecarPapelPersonalizado(const QString& alturaMm, const QString& larguraMm);
constexpr double kMinimoPapelMm = 150;

// Edge zones. A field's rightmost 3 units resize its width; a band's lowest
// 3 units (header, body) or its top units (footer: `borda` 2 or 3) its height.
constexpr int kBordaDesenho = 3;
bool NaBordaDireita(int x, int largura);
bool NaBordaInferior(int y, int altura);
bool NaBordaSuperior(int y, int borda);
