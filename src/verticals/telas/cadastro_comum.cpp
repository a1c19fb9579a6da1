/*
 * Builds the icon buttons and overlay panels of the register windows and handles the input events
 * they have in common. PainelCadastro makes a hidden panel whose vertical layout holds just the
 * title, and AbrirPainelCadastro later sizes, places and shows it. EventoCadastro returns false
 * for whatever the window or the widget must still handle.
 */
#include "verticals/telas/cadastro_comum.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "shared/janelas_comum.h"
#include "shared/proceda.h"

QToolButton* BotaoCadastro(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  if (!dica.isEmpty()) b->setToolTip(dica);
  // Clicking the button leaves the keyboard focus in the field being typed.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QFrame* PainelCadastro(QWidget* pai, const char* nome, const QString& titulo) {
  auto* p = new QFrame(pai);
  p->setObjectName(QString::fromLatin1(nome));
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(p);
  auto* t = new QLabel(titulo, p);
  t->setAlignment(Qt::AlignCenter);
  QFont f = t->font();
  f.setBold(true);
  t->setFont(f);
  l->addWidget(t);
  p->hide();
  return p;
}

void AbrirPainelCadastro(QFrame* painel, QWidget* foco, int largura) {
  const QWidget* janela = painel->parentWidget();
  // The size is settled before the move, which centres on it: a panel 300 wide in a window 800
  // wide lands at x = 250.
  painel->adjustSize();
  painel->resize(std::max(painel->width(), largura), painel->height());
  if (janela) painel->move((janela->width() - painel->width()) / 2, (janela->height() - painel->height()) / 2);
  painel->show();
  painel->raise();
  foco->setFocus();
}

bool EventoCadastro(QObject* objeto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::MouseMove: ReiniciarTempoFilme(); return false;
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(evento)->button() != Qt::RightButton) return false;
      if (FormProceda) FormProceda->ChamaAjuda(objeto->objectName());
      return true;
    case QEvent::FocusIn:
      // A masked field is typed from its start, over what it holds.
      if (auto* e = qobject_cast<QLineEdit*>(objeto); e && !e->inputMask().isEmpty()) {
        e->setCursorPosition(0);
        e->selectAll();
      }
      // False lets the field go on with its own focus handling after the selection is made.
      return false;
    case QEvent::KeyPress:
      ReiniciarTempoFilme();
      if (static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F1) return false;
      if (FormProceda) FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
      return true;
    default: return false;
  }
}
