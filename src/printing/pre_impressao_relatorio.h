// The shared print and preview entry of report forms.
#pragma once

#include <QPointer>
#include <QString>

class QWidget;
class TRelatorio;

// The control that gets the focus back when a preview closes (set by the
// listings before they preview).
extern QPointer<QWidget> ControleAlvoImpressao;

// Fits the report to the selected printer's paper, then prints it at once
// (mode "P") or shows it in the preview window (any other mode), whose print
// button prints. A failed print is told in the message box. Afterwards the
// focus goes back to `ControleAlvoImpressao`; with `abortar` "S" the calling
// operation then ends silently (EAbort), leaving its data open as it was.
// The prepare flag is taken for the callers' sake: pages are laid out as
// they are painted.
void PreImpressaoRelatorio(QWidget* form, TRelatorio* relatorio, const QString& modo, int preparar = 1,
                           const QString& abortar = QStringLiteral("N"));
