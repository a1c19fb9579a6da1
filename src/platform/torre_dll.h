// The customer pole display's library (Torre.dll) over the display the
// program emulates: a two-line display of 40 columns that keeps what it
// shows and records every call made to it, so the screens and the tests
// can read both back.
#pragma once

#include <QString>
#include <QStringList>

// Opens the display (the two numbers and the byte it may fill are the
// library's own; the callers pass 1 and 16).
void Open_Torre(int a, int b, unsigned char* retorno);
void Limpa_Torre();
// Moves the cursor to a column and row (both from 1).
void GotoXY_Torre(int coluna, int linha);
// Writes at the cursor; a text longer than the line is cut at its edge.
void EnviaStr_Torre(const QString& texto);

// The two lines the display shows now.
QStringList LinhasTorreEmulada();
// The calls made since the last reading ("Open_Torre(1,16)", "Limpa_Torre",
// "GotoXY_Torre(1,1)", "EnviaStr_Torre(Total = 12,50)"), emptied by it.
QStringList ChamadasTorre();
// The display blank and its record empty.
void ReiniciarTorre();
