// The customer pole display beside the register (a two-line display of 40
// columns, reached through its library). `EscreveTorre` clears the display
// and writes one text at a row and column (both from 1); the display keeps
// what it shows, so the screen and the tests can read it back. A text
// longer than the line is cut at the display's edge.
#pragma once

#include <QString>
#include <QStringList>

void EscreveTorre(int linha, int coluna, const QString& texto);
// The two lines the display shows now.
QStringList LinhasTorre();
// Blanks the display.
void LimpaTorre();
