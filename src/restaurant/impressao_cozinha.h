// How the kitchen's slips reach a printer: lines drawn on the selected
// printer in bold Courier New, or a raw job of the lines (LF CR after each)
// on a named printer. Both report whether the job was taken whole.
#pragma once

#include <QString>
#include <QStringList>

class TRAWPrinter;

// From y 0, `passo` units lower each line, at x 10 (the last `finaisEmZero`
// lines at x 0), on the installed printer named `impressora` for this job
// alone (empty: the default printer; the default stays as it was). False
// when that printer is not installed or the job was not taken.
bool DesenharLinhasCozinha(const QStringList& linhas, int pontos, int passo, int finaisEmZero = 0,
                           const QString& impressora = QString());
// `impressora` empty: the printer `raw` names already.
bool EnviarRawCozinha(TRAWPrinter& raw, const QString& impressora, const QStringList& linhas);
// A slip of the thermal layout on `impressora` (empty: the printer `raw`
// names; drawn on the default one): drawn for the thermal models the
// program draws (`modelo`, the terminal's pre-bill paper), raw otherwise.
bool ImprimirTermicaCozinha(TRAWPrinter& raw, const QString& modelo, const QString& impressora,
                            const QStringList& linhas);
