// Barcode symbologies drawn by the program itself: Code 39 (ISO/IEC 16388)
// and Interleaved 2 of 5 (ISO/IEC 16390).
//
// A symbol is written as its elements, bars and spaces alternating from a
// bar: "0" a narrow element, "1" a wide one. Painting scales the symbol to
// the width it is given, wide elements `razao` times the narrow ones.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace CodigoBarras {

// The Code 39 symbol of a text: start "*", the characters with a narrow
// space between them, stop "*". Empty when the text is empty or holds a
// character outside the symbology's 43 (digits, capitals, "-. $/+%"): such a
// code is printed as text without bars, never as wrong bars.
QString ElementosCode39(const QString& texto);

// The Interleaved 2 of 5 symbol of a string of digits: start (four narrow),
// the digits in pairs (the first of each pair in the bars, the second in
// the spaces), stop (wide bar, narrow space, narrow bar). An odd count gets
// the leading zero the symbology needs. Empty when the text is empty or
// holds a non-digit.
QString ElementosI25(const QString& digitos);

// The symbol's width in narrow modules.
double Modulos(const QString& elementos, double razao);

// Paints the symbol's bars in black over `area`, stretched to its width and
// filling its height. Nothing for an empty symbol.
void PintarBarras(QPainter& pintor, const QRectF& area, const QString& elementos, double razao = 3.0);

}  // namespace CodigoBarras
