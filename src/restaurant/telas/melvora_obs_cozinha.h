// The kitchen notes ("Observação para cozinha"): the texts of the note
// table as a list to tick; "Siga" writes the ticked ones into the item
// under the hall's cursor (its `detalhada`, between braces, where the
// kitchen's slips find them) or, in the pre-defined mode (`Tipo` "1"), adds
// them as one line to the hall's note field.
#pragma once

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TMelvoraObsCozinha : public QDialog {
public:
  explicit TMelvoraObsCozinha(QWidget* pai = nullptr);
  ~TMelvoraObsCozinha() override;

  QFrame *PnObsCozinha, *PnTitulo, *PnBotoes;
  QLabel *ImTitulo, *LbTitulo, *ImBotoes;
  QListWidget* CkObsCozinha;
  QPushButton *BtSigaObsCozinha, *BtSairObsCozinha;
  // Hidden: "1" for the pre-defined notes of the hall's note field.
  QLineEdit* Tipo;

  // Shows the dialog modally with the mode; it frees itself when closed.
  void Executar(const QString& tipo = QString());
  void BtSigaObsCozinhaClick();
  void BtSairObsCozinhaClick();
  // The ticked texts in list order.
  QStringList Marcadas() const;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

extern QPointer<TMelvoraObsCozinha> MelvoraObsCozinha;
