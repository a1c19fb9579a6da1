// How the kitchen's slips reach a printer: lines drawn on the selected
// printer in bold Courier New, or a raw job of the lines (LF CR after each)
// on a named printer. Both report whether the job was taken whole.
#pragma once

#include <QString>
#include <QStringList>

class TRAWPrinter;

// From y 0, `passo` units lower each line, at x 10 (the last `finaisEmZero`
// lines at x 0).
bool DesenharLinhasCozinha(const QStringList& linhas, int pontos, int passo, int finaisEmZero = 0);
// `impressora` empty: the printer `raw` names already.
bool EnviarRawCozinha(TRAWPrinter& raw, const QString& impressora, const QStringList& linhas);
