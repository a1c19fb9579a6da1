// The two small boxes of the program: the message of the day shown after
// login (a text of `biblia` on a parchment picture, closed by "Enter") and
// the credits box.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TCaixaAutoria : public QDialog {
  Q_OBJECT
public:
  explicit TCaixaAutoria(QWidget* pai = nullptr);

  // The message box, centred below `topo` pixels; modal. Nothing when the
  // table holds no message.
  static void DefineProverbios(int topo);
  // Fills the message box without the modal wait (false: no message).
  bool MontarProverbio(int topo);
  // The credits box; modal; returns its result.
  static int Lob();
  void MontarCreditos();

  QWidget *PnPapiro, *PnAutor;
  QLabel *Papiro, *L01, *Figura;
  QPushButton* SigaProverbios;
  QPlainTextEdit* Memo1;
};
