// The program's printers, given to it from a window: the system's print
// queues it found (CUPS, managed by the system) and the file printers of
// its printer settings (platform/impressora_sistema.h), each named as the
// lists of printers of every window offer it. A file printer is added with
// its name and the file its jobs go to, or removed; the printer chosen
// becomes the default printer. What changes is told to the hub's printer
// list and to the windows at once.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

class TImpressorasPrograma : public QWidget {
  Q_OBJECT

public:
  explicit TImpressorasPrograma(QWidget* parent = nullptr);

  QTableWidget* GradeImpressoras;
  QLineEdit *EdNomeImpressora, *EdArquivoImpressora;
  QPushButton *BtIncluirImpressora, *BtExcluirImpressora, *BtImpressoraPadrao;

  // The list read again from the system and the settings.
  void Listar();
  // The file printer of the two fields (Enter in the file does the same).
  bool IncluirClick();
  // The file printer of the row in focus, after "SIM".
  bool ExcluirClick();
  // The printer of the row in focus becomes the default printer.
  bool PadraoClick();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QString nomeDaLinha() const;
  void avisar();
};
