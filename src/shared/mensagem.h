// The program's one message box, `MostrarMensagem`: it logs the message,
// shows it in its own window (`TDisplayVarnel`, shared/display_varnel.h) and
// returns the answer.
//
// Tests install a script of answers (DefinirRoteiroMensagens): the box is then
// not shown, every message is handed to the script and the script's answer is
// returned, so no test ever waits on a dialog.
#pragma once

#include <QString>
#include <functional>

class QWidget;

struct MensagemMostrada {
  QString Texto;
  QString Titulo;
  QString Tipo;
  int Opcao = 0;
  int Cor = 0;
  int Contagem = 0;
  int Largura = 0;
};

using RoteiroMensagens = std::function<QString(const MensagemMostrada&)>;
void DefinirRoteiroMensagens(RoteiroMensagens roteiro);
bool HaRoteiroMensagens();

// The titles most messages carry.
inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kResponda = QStringLiteral("Responda-me");

// Colours (0x00BBGGRR) the callers pass.
namespace CorMensagem {
constexpr int Vermelho = 0x0000FF;
constexpr int Azul = 0x800000;
constexpr int Verde = 0x008000;
constexpr int Amarelo = 0x00FFFF;
constexpr int Branco = 0xFFFFFF;
// The kind's own colour: yellow for a question ("?"), red for the others.
constexpr int DoTipo = -1;
}  // namespace CorMensagem

// The colour a message of `tipo` is shown in when the caller gave `cor`.
int CorDaMensagem(const QString& tipo, int cor);

// Shows the message and returns the answer, "SIM" or "NAO". With a focus
// control, every kind but "?" ends the calling operation with EAbort after
// the control took the focus.
QString MostrarMensagem(const QString& texto, const QString& titulo, const QString& tipo, int opcao = 0,
                        int cor = CorMensagem::DoTipo, int contagem = 0, int largura = 0,
                        QWidget* foco = nullptr, QWidget* frente = nullptr);

// A notice of work that runs by itself (a timer's poll): the same box, shown
// on top without taking the keys from the window in use and without waiting
// for it; it closes itself after `segundos` (or by its button). Logged and
// handed to a test's script as `MostrarMensagem` does.
void AvisarSemTeclas(const QString& texto, const QString& titulo, const QString& tipo, int cor, int segundos);
