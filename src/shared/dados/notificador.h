// What the data routines need of the screen, in one place: a message the
// person at the machine must read (and answer), a notice left up while a long
// piece of work runs, the wait cursor over it, and the event pump that keeps
// the windows alive during it.
// The hub sets the slots when it starts (the program's message box, the
// cursor, Qt's event loop); tests script them. With a slot unset nothing is
// shown and a question is answered "NAO", so a routine run without a screen
// never waits on anyone.
#pragma once

#include <QString>
#include <functional>

// Colours (0x00BBGGRR) of a message, as the message box takes them.
namespace CorNotificacao {
constexpr int Vermelho = 0x0000FF;
constexpr int Amarelo = 0x00FFFF;
}  // namespace CorNotificacao

struct TNotificador {
  // Shows `texto` under `titulo` in the colour `cor`; `tipo` "OK", "SIM" or
  // "?" as the message box takes it. Returns the answer ("SIM" or "NAO").
  std::function<QString(const QString& texto, const QString& titulo, const QString& tipo, int cor)> Mensagem;
  // The borderless notice with that text; an empty text closes it.
  std::function<void(const QString&)> Aviso;
  // The wait cursor on (true) or off.
  std::function<void(bool)> Espera;
  // Lets pending window events run.
  std::function<void()> Eventos;
};

TNotificador& Notificador();

// The calls of the data routines: each goes through the slot when it is set.
QString Notificar(const QString& texto, const QString& titulo, const QString& tipo = QStringLiteral("OK"),
                  int cor = CorNotificacao::Vermelho);
void NotificarAviso(const QString& texto);
void NotificarEspera(bool ligada);
void ProcessarEventosPendentes();
