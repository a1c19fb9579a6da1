// The quick activity (`TVarnelMegafone`, "Inclusão de Atividade", modal):
// a title, a responsible, a description and the private tick make an
// organizer activity with its creator's and responsible's entries in one
// write. The form stays open for the next one.
#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TVarnelMegafone : public QDialog {
  Q_OBJECT
public:
  explicit TVarnelMegafone(QWidget* parent = nullptr);

  QLineEdit *TituloAtividade = nullptr, *IncluirResponsavel = nullptr;
  QPlainTextEdit* IncluirDescricaoProblema = nullptr;
  QCheckBox* CkPrivado = nullptr;
  QPushButton *SigaInclusao = nullptr, *SaidaInclusao = nullptr, *BtFechar = nullptr;
  // The number of the last activity written (empty: none).
  QString UltimoNumero;

  // Registers the activity; true when it was written.
  bool SigaInclusaoClick();

protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};

extern QPointer<TVarnelMegafone> VarnelMegafone;
