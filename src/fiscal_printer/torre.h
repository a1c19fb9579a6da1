// The customer pole display beside the register (a two-line Gertec display
// of 40 columns). `EscreveTorre` writes a text at a column and row (both
// from 1); the display keeps what it shows, so the screen and the tests can
// read it back. A text longer than the line is cut at the display's edge.
#pragma once

#include <QString>
#include <QStringList>

void EscreveTorre(int coluna, int linha, const QString& texto);
// The two lines the display shows now.
QStringList LinhasTorre();
// Blanks the display.
void LimpaTorre();
