// The text viewer: a read-only window for a text file of the "txt" folder or
// for a given text (printed jobs, slips and listings shown on screen).
#pragma once

#include <QDialog>
#include <optional>

#include "shared/janelas_botoes.h"

class QFrame;
class QLabel;
class QTextEdit;

class TShowMemoForm : public QDialog {
public:
  explicit TShowMemoForm(QWidget* pai = nullptr);
  ~TShowMemoForm() override;

  QFrame* PnMemo;
  QFrame* PnCabecalho;
  QLabel* ImRelatorio;
  QLabel* LbExibeRelatorio;
  TBotaoImagem* BtSaida;
  QTextEdit* Memo;

  // Fills the viewer with the text given or, without one, with the file
  // "txt/<arquivo>" of the program folder; alignment "C" centres the lines.
  // A file that can't be read is reported and gives false.
  bool Preencher(const std::optional<QString>& texto, const QString& arquivo, const QString& alinhamento,
                 const QString& titulo);
  // Fills and shows the viewer modally; false (nothing shown) when the file
  // can't be read.
  bool ExecutarShowMemo(const std::optional<QString>& texto, const QString& arquivo, const QString& alinhamento,
                        const QString& titulo);

  void FormCreate();
  void BtSaidaClick();
  void BotaoMove(QWidget* sobMouse);
  void ResetarBotao();
  // Esc closes; true when the key was taken.
  bool MemoKeyPress(int tecla);
  void MemoEnter();
  void MemoExit();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// The open viewer, if any.
extern TShowMemoForm* ShowMemoForm;
