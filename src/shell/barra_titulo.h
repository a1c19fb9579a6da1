// The own title bar of the program's frameless windows (the search-and-pick
// window, the help page's title): the close button's picture changes under
// the mouse ("bmp/fecharativo.bmp") and back ("bmp/fecharinativo.bmp") when
// the mouse returns to the title; pressing the left button on the title and
// moving drags an outline of the window, and releasing moves the window by
// the distance dragged.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QAbstractButton;
class QLabel;
class QRubberBand;
class QWidget;

class TBarraTitulo : public QObject {
  Q_OBJECT
public:
  // `janela` is the window moved by a drag (none: the title only closes);
  // the close button sits `margemDireita` pixels from the title's right edge.
  TBarraTitulo(QLabel* titulo, QAbstractButton* fechar, int margemDireita, QWidget* janela = nullptr);
  ~TBarraTitulo() override;

  // Sizes the close button to its picture plus 4 pixels, centred vertically
  // in the title (after the title's geometry changed).
  void Posicionar();
  // The close button's picture: under the mouse or not.
  void MostrarAtivo(bool ativo);
  bool Ativo() const { return m_ativo; }
  // The outline shown while dragging (none when not dragging).
  QRubberBand* Contorno() const { return m_contorno; }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QLabel* m_titulo;
  QAbstractButton* m_fechar;
  int m_margem;
  QPointer<QWidget> m_janela;
  QRubberBand* m_contorno = nullptr;
  QPoint m_inicio;
  bool m_ativo = false;
};
