// The text import window ("Importar Arquivo Txt"): the kinds to import
// ticked in a list ("Estoque", "Cliente", "Fornecedor"), "(Enter) Siga"
// imports each ticked kind's file of the program's "txt" folder with its
// stored layout, in that order, showing the lines taken; "(Esc) Saída"
// closes.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
struct TTipoImportacao;

class TImportarTxt : public QDialog {
  Q_OBJECT
public:
  explicit TImportarTxt(QWidget* pai = nullptr);

  // The main menu's entry: shown modally; returns the modal result.
  static int MostraCapturarTxt();

  void ImportarTxtSiga();
  // One kind's file; false (the user told) when the run is to stop.
  bool Importar(const TTipoImportacao& tipo);
  // The kind's file in the program's "txt" folder, found whatever the case
  // of its letters; empty when there is none.
  static QString ArquivoDoTipo(const TTipoImportacao& tipo);

  QWidget* PnFilial;
  QListWidget* BoxFilial;
  QPushButton *EscolhaSiga, *SaidaFilial;
  QWidget* PnImportar;
  QLabel* LbImportar;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
};
