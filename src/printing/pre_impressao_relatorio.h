// The shared print and preview entry of report forms, and the report preview
// window (`TPreImprimeNovo`, "Visualizador de Relatório").
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TRelatorio;

// The control that gets the focus back when a preview closes (set by the
// calling screen before it prints; may be empty).
extern QPointer<QWidget> FocoAposImpressao;

// Prints or previews a report form's report:
// - `parar` "S" ends the calling operation silently (EAbort) after the work,
//   while a preview stays open; anything else returns normally;
// - `preparado` false lays the report out first and keeps its last page
//   number in the hub's `NotaFim`; true lays it out when first shown or
//   printed;
// - `modo` "P" prints the whole report at once on the current printer (a
//   failure is told in the message box); anything else shows the preview,
//   which is not modal;
// - `registroRetorno`, read when the preview closes: a whole number above 0
//   moves the report's data to that record, "N" leaves it, anything else
//   moves it to the first record.
// The report's page takes the paper of the current printer.
void PreImpressaoRelatorio(QWidget* form, TRelatorio* relatorio, const QString& parar, bool preparado,
                           const QString& modo, const QString& registroRetorno);

// The same for a report form made for this one print: a preview keeps the
// form until its window goes, a print frees it on return. `parar` as above.
void EntregarRelatorio(QWidget* form, std::unique_ptr<TRelatorio> relatorio, const QString& modo,
                       const QString& parar = QString());

// Told each report the preview is about to show, while the caller's data is
// still at hand (a seam for tests; empty in the program).
std::function<void(TRelatorio&)>& RelatorioMostrado();

// The picture names the last web export recorded (emptied when a preview
// window is created).
QStringList& NomesImagensRelatorio();
