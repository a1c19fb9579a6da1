// Picture buttons of the small dialogs: a normal and a mouse-over picture
// from the shared button-picture form; the button showing its mouse-over
// look has the "Tag" 1.
#pragma once

#include <QList>
#include <QString>
#include <QToolButton>

class TBotaoImagem : public QToolButton {
public:
  TBotaoImagem(const QString& imagem, const QString& texto, const QString& dica, QWidget* pai);
  int Tag = 0;
  // Normal look, Tag 0.
  void Normal();
  // Mouse-over look, Tag 1.
  void Destacado();

protected:
  // The button's key (Alt and its letter) clicks it at once, not after the
  // pressed look a mouse click shows for a moment: the keys typed after it
  // find the window as the click left it (the panel it opens, the page it
  // turns), as a person typing ahead expects.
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
