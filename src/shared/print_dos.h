// Printing routines every module calls: text jobs line by line to the raw
// printer or to a text file, the print buffer on a thermal printer, report
// templates, and the check for a file a routine needs.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// One text job, one call per line: first with `abrir` (and an empty line),
// then each line, then with `fechar`. Mode "F" writes the lines (ending in
// CR LF) to the file (empty name: "PrintDos.txt", relative to the current
// folder) and at the close leaves it in the program's "txt" folder; any other
// mode prints raw on the default printer (lines ending in LF CR). With
// `mostrar` in mode "F" the text viewer shows the memo or the file. A job
// that fails is told to the user with the system's message and never left
// half written.
void ImprimirDos(const QString& modo, const QString& linha, QWidget* memo, bool mostrar, const QString& arquivo,
                 bool abrir, bool fechar);
// Prints the hub's print buffer: drawn on the listed thermal models, raw on
// any other printer.
void ImprimirTermica(const QString& modelo);
// The same for `linhas`, on the installed printer named `impressora` (its
// raw jobs through `raw`, whose printer it becomes), the default printer
// staying what it was; false when that printer is not installed or the job
// was not taken whole (the caller tells the user).
class TRAWPrinter;
bool ImprimirTermicaNa(TRAWPrinter& raw, const QString& modelo, const QString& impressora, const QStringList& linhas);
// Runs a report template of the "frp" folder with three titles; false (and
// the focus to `controle`) when the template was missing.
bool ImprimirFastReport(const QString& arquivo, const QString& titulo1, const QString& titulo2,
                        const QString& titulo3, QWidget* controle);
// True when the folder (with its trailing "/") holds the file; otherwise it
// offers the download (no question with `semPergunta` "S") and returns false.
bool GarantirArquivo(const QString& pasta, const QString& caminhoRemoto, const QString& arquivo,
                     const QString& semPergunta);

// The listed thermal models drawn by `ImprimirTermica` (by exact name).
inline constexpr const char* ModelosTermicaDesenho =
    "Bematech - MP4200TH,Bematech - MP4000TH,Bematech - MP2100TH,Bematech - MP20MI";
// The pause before a drawn thermal job ends, in milliseconds (the spooler
// of some thermal drivers needs it; tests set 0).
extern int EsperaTermicaMs;
