// What the verticals' register windows (dentists, optical store) share:
// their icon buttons, the overlay panels centred on the window, and the
// events every such window treats alike (the inactivity film kept off while
// the user works, help on a right click and on F1, a masked field typed
// from its start).
#pragma once

#include <QString>

class QEvent;
class QFrame;
class QObject;
class QToolButton;
class QWidget;

// A button with its hint (`dica`, empty for none).
QToolButton* BotaoCadastro(QWidget* pai, const char* nome, const QString& texto, const QString& dica = QString());
// A framed panel with its bold title, hidden until opened.
QFrame* PainelCadastro(QWidget* pai, const char* nome, const QString& titulo);
// Shows the panel centred on its window (at least `largura` wide) with the
// focus on `foco`.
void AbrirPainelCadastro(QFrame* painel, QWidget* foco, int largura);
// The shared part of the windows' event filter: true when the event was
// taken (a right click, F1).
bool EventoCadastro(QObject* objeto, QEvent* evento);
