// Picture buttons of the small dialogs: a normal and a mouse-over picture
// from the shared button-picture form; the button showing its mouse-over
// look has the "Tag" 1.
#pragma once

#include <QList>
#include <QString>
#include <QToolButton>

class QEvent;
class QObject;

// A button's Alt key (its mnemonic or shortcut) clicks it at once, the
// focus left where it was, as Qt leaves it. Qt animates such a click and acts a
// tenth of a second later: the keys typed meanwhile (an Enter right after
// Alt+X) went to the field that had the focus, not to the panel or window
// the button opens. True when `evento` was such a key and the button was
// clicked; a button with a menu, a hidden or greyed one and a key two buttons
// share keep Qt's own handling. The program's application object calls it for
// every button; a picture button calls it itself as well, so the dialogs
// behave alike under any application object (the tools, the tests).
bool ClicarBotaoDoAtalho(QObject* receptor, QEvent* evento);

class TBotaoImagem : public QToolButton {
public:
  TBotaoImagem(const QString& imagem, const QString& texto, const QString& dica, QWidget* pai);
  int Tag = 0;
  // Normal look, Tag 0.
  void Normal();
  // Mouse-over look, Tag 1.
  void Destacado();

protected:
  // The button's key (Alt and its letter) clicks it at once
  // (ClicarBotaoDoAtalho): the keys typed after it find the window as the
  // click left it (the panel it opens, the page it turns).
  bool event(QEvent* evento) override;

private:
  QString m_imagem;  // picture name without its final 0/1
};

// The program's mouse-move rule for a dialog's picture buttons: the inactivity
// timer restarts, every button not under the mouse goes back to normal, and
// the one under the mouse shows its mouse-over look when its Tag is 0.
void MoverSobreBotoes(const QList<TBotaoImagem*>& botoes, QWidget* sobMouse);

// A window's row of picture buttons (laid out in `barra`) fitted to a screen
// `largura` pixels wide, so that the window never asks for more than the
// screen: the captions first in a smaller type, then, still too wide, the
// pictures alone with the caption in the hint. A row that fits is left as
// it is (as designed again, when an earlier narrower screen shrank it).
void AjustarBotoesALargura(const QList<TBotaoImagem*>& botoes, QWidget* barra, int largura);
