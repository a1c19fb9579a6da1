/*
 * Keeps each picture button in one of two looks, with Tag recording which, and turns its Alt key
 * into an immediate click. Mouse moves go through MoverSobreBotoes, which changes just the buttons
 * whose Tag disagrees with the mouse. Fitting a row to the screen works on the same buttons but
 * alters their font, style and hint, not their look.
 */
#include "shared/janelas_botoes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QShortcutEvent>

#include "shared/janelas_comum.h"
#include "shared/vizinhos.h"

TBotaoImagem::TBotaoImagem(const QString& imagem, const QString& texto, const QString& dica, QWidget* pai)
    : QToolButton(pai), m_imagem(imagem) {
  // The text shows under the picture (and alone while no picture is given).
  setText(texto);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setToolTip(dica);
  setAutoRaise(true);
  setMouseTracking(true);
  setIconSize(QSize(32, 32));
  Normal();
}

bool TBotaoImagem::event(QEvent* evento) {
  if (ClicarBotaoDoAtalho(this, evento)) return true;
  return QToolButton::event(evento);
}

void TBotaoImagem::Normal() {
  setIcon(QIcon(Vizinhos().BotoesGeral(m_imagem + QLatin1Char('0'))));
  Tag = 0;
}

void TBotaoImagem::Destacado() {
  setIcon(QIcon(Vizinhos().BotoesGeral(m_imagem + QLatin1Char('1'))));
  Tag = 1;
}

bool ClicarBotaoDoAtalho(QObject* receptor, QEvent* evento) {
  if (!evento || evento->type() != QEvent::Shortcut) return false;
  auto* botao = qobject_cast<QAbstractButton*>(receptor);
  if (!botao || !botao->isEnabled() || !botao->isVisible()) return false;
  if (static_cast<QShortcutEvent*>(evento)->isAmbiguous()) return false;
  if (const auto* p = qobject_cast<QPushButton*>(botao); p && p->menu()) return false;
  if (const auto* t = qobject_cast<QToolButton*>(botao); t && t->menu()) return false;
  botao->click();
  return true;
}

void MoverSobreBotoes(const QList<TBotaoImagem*>& botoes, QWidget* sobMouse) {
  ReiniciarTempoFilme();
  // Testing Tag saves fetching the picture again on each move. A null `sobMouse`, or a widget
  // outside the list, returns all the buttons to normal.
  for (TBotaoImagem* b : botoes) {
    if (b != sobMouse) {
      if (b->Tag != 0) b->Normal();
    } else if (b->Tag == 0) {
      b->Destacado();
    }
  }
}

void AjustarBotoesALargura(const QList<TBotaoImagem*>& botoes, QWidget* barra, int largura) {
  if (!barra || !barra->layout() || largura <= 0) return;
  const auto cabe = [&] {
    // The layout caches its size hint; without this the width measured could be that of the
    // previous font or style.
    barra->layout()->invalidate();
    return barra->layout()->sizeHint().width() <= largura;
  };
  const auto tamanho = [&](int pontos) {
    for (TBotaoImagem* b : botoes) {
      QFont f = b->font();
      f.setPointSize(pontos);
      b->setFont(f);
      b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
  };
  // From the row as designed, for a screen larger than the last one asked.
  tamanho(QApplication::font().pointSize());
  if (cabe()) return;
  tamanho(7);
  if (cabe()) return;
  for (TBotaoImagem* b : botoes) {
    // The test keeps a later call from adding the caption twice: "Siga" with the hint "Executa"
    // becomes "Siga - Executa" and is then left alone.
    if (!b->toolTip().contains(b->text())) b->setToolTip(b->text() + QStringLiteral(" - ") + b->toolTip());
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  // Called for the invalidation it does; the answer no longer changes anything.
  cabe();
}
