// The message box window, `TDisplayVarnel`: the small modal window behind
// `MostrarMensagem` (shared/mensagem.h).
//
// Its placement and colours come from plain functions (`MedirMensagem`,
// `CoresDaMensagem`) so they are checked without a window; the window itself
// can be laid out with `Preparar` and driven without a modal loop (its
// handlers are public), which is how the tests exercise it.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// Size of the box for a text and the caller's arguments.
struct MedidaMensagem {
  int Largura = 0;  // form width
  int Altura = 0;   // form height
  int Linhas = 0;   // text lines the height allows for
};

// `comprimentoTexto`: characters of the text; `larguraTexto`: its width in
// pixels on one line; `larguraFigura`: width of the picture; `largura`: the
// caller's width (0 or less: from the text); `larguraTela`: the screen width;
// `alturaFaixa`: height of the button strip.
MedidaMensagem MedirMensagem(int comprimentoTexto, int larguraTexto, int larguraFigura, const QString& tipo,
                             int opcao, int largura, int larguraTela, int alturaFaixa);

// Colours of the message area for the caller's colour (0x00BBGGRR).
struct CoresMensagem {
  QColor Texto;
  QColor Fundo;            // meaningful only when MudaFundo
  bool MudaFundo = false;  // false: the window's face colour stays
};
CoresMensagem CoresDaMensagem(int cor);

// A colour value 0x00BBGGRR as a QColor.
QColor CorWindows(int cor);

// Puts the mouse cursor back to the ordinary arrow (drops every override).
void RestaurarCursorPadrao();

class TDisplayVarnel : public QDialog {
  Q_OBJECT
public:
  explicit TDisplayVarnel(QWidget* parent = nullptr);
  ~TDisplayVarnel() override;

  // The message panel and, inside it, the pictures, the button strip (with
  // the measuring label and the buttons), the right margin, the answer and
  // the text.
  QFrame* PnMensagem = nullptr;
  QLabel *Interrogacao = nullptr, *Exclamacao = nullptr;
  QWidget* PnResposta = nullptr;
  QLabel* Lb = nullptr;
  QPushButton *BtSim = nullptr, *BtNao = nullptr, *BtOk = nullptr;
  QWidget* Borda = nullptr;
  QLineEdit* Resposta = nullptr;
  QPlainTextEdit* MemoMensagem = nullptr;
  // One-second countdown tick.
  QTimer* TempoResposta = nullptr;

  // Lays the box out, shows it modally and returns when it closes; the
  // answer ("SIM"/"NAO") is then in `Resposta`.
  void Pergunta(const QString& texto, const QString& titulo, const QString& tipo, int opcao, int cor,
                int contagem, int largura);
  // Everything `Pergunta` does before showing the box.
  void Preparar(const QString& texto, const QString& titulo, const QString& tipo, int opcao, int cor,
                int contagem, int largura);

  static int MaiorInteiro(int a, int b) { return a > b ? a : b; }
  // The countdown counter (one for all boxes, reset by every `Pergunta`).
  static int Contagem();

  void FormCreate();
  void FormShow();
  void FormClose();
  void BtSimClick();
  void BtNaoClick();
  void BtOkClick();
  void TempoRespostaTimer();
  void MouseMove();

protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  bool m_focarSim = false;  // set by option code -1; FormShow focuses Sim
};

// The latest box created by `MostrarMensagem` (null once it is gone).
extern TDisplayVarnel* DisplayVarnel;
