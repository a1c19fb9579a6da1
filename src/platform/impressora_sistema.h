// The machine's printers as the program sees them on this system.
//
// The printers are the CUPS queues (listed with `lpstat -e`, jobs sent with
// `lp -d <queue> -o raw`) followed by the file printers of the program's
// printer settings: a file printer is a name whose jobs are added to a file,
// so that every job can be read back byte for byte.
//
// The printer settings file ("impressoras.ini" in the settings folder) also
// keeps the machine's default printer, the entry "device" of section
// "windows" ("name,driver,port"): this system has no such machine-wide
// entry, so the program keeps its own. While the program has not written it,
// the CUPS default destination (`lpstat -d`) answers.
//
//   [windows]
//   device=TERMICA,ARQUIVO,/var/spool/varnel/termica.prn
//   [impressoras]
//   TERMICA=/var/spool/varnel/termica.prn
//
// A relative file path is taken from the settings folder.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

struct ImpressoraInstalada {
  QString Nome;
  QString Driver;  // "CUPS" or "ARQUIVO"
  QString Porta;   // the CUPS queue, or the file that receives the jobs
  bool EhArquivo() const { return Driver == QLatin1String("ARQUIVO"); }
};

namespace SistemaImpressao {

// The folder of the printer settings file (the program folder by default).
void DefinirPasta(const QString& pasta);
QString Pasta();
QString ArquivoConfiguracao();

// The CUPS client programs; tests may point them elsewhere. A program that
// cannot be started counts as no CUPS on this machine.
QString& ProgramaLp();
QString& ProgramaLpstat();

// The installed printers, in the order the system lists them.
QList<ImpressoraInstalada> Instaladas();
// Their names: what every list of printers of the program offers.
QStringList Nomes();
// A file printer given to the program (or its file changed): `nome` the
// name the program lists it by, `arquivo` the file its jobs are added to
// (relative to the settings folder). False, with the reason, for an empty
// name or file, a name with a comma or a bracket, the name of a system
// queue, a file in a folder that does not exist, or a folder.
bool GravarImpressoraArquivo(const QString& nome, const QString& arquivo, QString* erro = nullptr);
// A file printer taken from the program, and from being its default
// printer (a system queue is the system's to remove: false, with the
// reason).
bool ExcluirImpressoraArquivo(const QString& nome, QString* erro = nullptr);
// The installed printer with exactly this name (empty name when none).
ImpressoraInstalada Procurar(const QString& nome);

// The entry "device" of section "windows": read (`LerDispositivo`) or
// written (`GravarDispositivo`, false when the settings file cannot be written).
QString LerDispositivo();
bool GravarDispositivo(const QString& valor);
// Tells the program's windows that a section of the settings changed
// (there is no settings-change broadcast to other programs here).
void AvisarMudanca(const QString& secao);
// Receives the settings-change notices.
class Aviso : public QObject {
  Q_OBJECT
signals:
  void ConfiguracaoMudou(const QString& secao);
};
Aviso& Avisos();

// Hands one raw job to a printer: the bytes untouched, to its CUPS queue or
// added to its file. False (with the system's message) when the job was not
// taken whole; a file printer's file is then left as it was.
bool EnviarRaw(const ImpressoraInstalada& impressora, const QByteArray& dados, QString* erro = nullptr);

}  // namespace SistemaImpressao

// A list of printers as every window of the program offers it: a blank
// entry, then the installed printers' names; the text shown is kept.
class QComboBox;
void PreencherListaImpressoras(QComboBox* lista);

// Modal windows of the printing services go through here, so that tests can
// answer them without a display. Returns the dialog's result code.
class QDialog;
class QWidget;
int ExecutarModal(QDialog& janela);
// After a modal window closed: when no window has the keys, the one that had
// them before (or the dialog's owner) takes them back, as a window manager
// would hand them.
void DevolverTeclas(QWidget* anterior, const QDialog& janela);
// After a window of another module, opened by `janela`, closed: when no
// window on the screen has the keys, `janela` takes them back.
void RetomarTeclas(QWidget* janela);
void DefinirRoteiroModal(std::function<int(QDialog&)> roteiro);
