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

// While it lives, `janela` holds the keys typed (as above) and `aviso`, a
// notice shown meanwhile (the hub's "Aguarde"), shows without taking the
// keyboard from it: a call that pumps events under a notice (a list read,
// a code suggested) neither runs the keys typed ahead inside it nor sends
// them to the notice. Input already refused is left so when it ends.
class TEntradaRetida {
public:
  TEntradaRetida(QWidget* janela, QWidget* aviso);
  ~TEntradaRetida();
  TEntradaRetida(const TEntradaRetida&) = delete;
  TEntradaRetida& operator=(const TEntradaRetida&) = delete;

private:
  QWidget* m_janela;
  QWidget* m_aviso;
  bool m_jaRecusada, m_avisoSemAtivar;
};
