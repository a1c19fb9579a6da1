// A register table's values between the server and the grid: the kind of a
// column by its server type, the text the grid shows for a value, and the
// value a typed text stands for (decimal comma, day/month/year dates).
#pragma once

#include <QString>
#include <QVariant>

enum class TipoColuna { Texto, Inteiro, Decimal, Data, DataHora };

// The kind of a column by the server's type number.
TipoColuna TipoDaColuna(int tipoServidor);

// The grid's text of a value as the server sends it ("18.5000" shows
// "18,5", "2026-12-14" shows "14/12/2026").
QString TextoDaGrade(TipoColuna tipo, const QString& valor);

// The value a typed text is written as: the text itself for a text column;
// null (an invalid QVariant) for an empty number or date; a number read with
// decimal comma; an ISO date. `ok` is false when the text is no number or
// no date.
QVariant ValorDigitado(TipoColuna tipo, const QString& texto, bool* ok = nullptr);
