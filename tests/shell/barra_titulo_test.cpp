// The own title bar: the close button's picture under the mouse, its place,
// and dragging the window by an outline.
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRubberBand>

#include "shell/barra_titulo.h"
#include "support/teste.h"

namespace {

void mouse(QWidget* w, QEvent::Type tipo, QPoint global, Qt::MouseButtons botoes) {
  QMouseEvent e(tipo, QPointF(w->mapFromGlobal(global)), QPointF(global),
                tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, botoes, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(BarraTitulo, FecharSobOMouseEArrastoPeloContorno) {
  QWidget janela(nullptr, Qt::FramelessWindowHint);
  janela.setGeometry(100, 100, 400, 300);
  auto* titulo = new QLabel(&janela);
  titulo->setGeometry(0, 0, 400, 24);
  auto* fechar = new QPushButton(titulo);
  TBarraTitulo barra(titulo, fechar, 12, &janela);
  janela.show();
  barra.Posicionar();
  // The button sits 12 pixels from the right edge, centred in the title.
  EXPECT_EQ(fechar->geometry().right() + 1, 400 - 12);
  EXPECT_EQ(fechar->geometry().top(), (24 - fechar->height()) / 2);

  // Under the mouse the active picture; back on the title the inactive one.
  QEnterEvent entrar(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(fechar, &entrar);
  EXPECT_TRUE(barra.Ativo());
  mouse(titulo, QEvent::MouseMove, titulo->mapToGlobal(QPoint(50, 10)), Qt::NoButton);
  EXPECT_FALSE(barra.Ativo());

  // A drag moves only an outline until the button is released.
  const QPoint inicio = janela.pos();
  const QPoint origem = titulo->mapToGlobal(QPoint(50, 10));
  mouse(titulo, QEvent::MouseButtonPress, origem, Qt::LeftButton);
  mouse(titulo, QEvent::MouseMove, origem + QPoint(30, 40), Qt::LeftButton);
  ASSERT_NE(barra.Contorno(), nullptr);
  EXPECT_TRUE(barra.Contorno()->isVisible());
  EXPECT_EQ(barra.Contorno()->geometry().topLeft(), janela.frameGeometry().topLeft() + QPoint(30, 40));
  EXPECT_EQ(janela.pos(), inicio);
  mouse(titulo, QEvent::MouseButtonRelease, origem + QPoint(30, 40), Qt::NoButton);
  EXPECT_EQ(barra.Contorno(), nullptr);
  EXPECT_EQ(janela.pos(), inicio + QPoint(30, 40));
}

}  // namespace
