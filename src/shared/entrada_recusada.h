// A window that refuses the user's keys and mouse while a device call runs
// (the fiscal printer selling an item), as a disabled window would, but
// without switching its widgets to the disabled look and back: that switch
// repaints the whole window after every call, and the call itself leaves
// nothing on the screen to repaint.
#pragma once

class QWidget;

// On: mouse and wheel aimed at `janela` or a widget inside it are dropped, as
// a disabled window drops them; keys are held. Off: input reaches it again,
// and the keys held are delivered in the order typed once the program waits
// for input again (never from events pumped inside the busy call), each to
// the widget that has the focus in the window then.
void RecusarEntrada(QWidget* janela, bool recusar);
bool EntradaRecusada(const QWidget* janela);

// While it lives, `janela` is busy under a notice window (`aviso`, the
// program's "wait" notice): the notice shows over it without taking the
// keys, and the keys typed meanwhile are held for `janela`, delivered in the
// order typed once it is done, as a keyboard's buffer keeps them.
class TOcupadaSobAviso {
public:
  TOcupadaSobAviso(QWidget* janela, QWidget* aviso);
  ~TOcupadaSobAviso();
  TOcupadaSobAviso(const TOcupadaSobAviso&) = delete;
  TOcupadaSobAviso& operator=(const TOcupadaSobAviso&) = delete;

private:
  QWidget* m_janela;
  QWidget* m_aviso;
  bool m_recusava, m_semAtivar;
};
