/*
 * Builds widgets owned by the parent passed in; the caller places and connects the button, while
 * the title joins its layout at once.
 */
#include "finance/telas/paineis_cpr.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "shared/janelas_ajudas.h"

QToolButton* BotaoFiguraCpr(QWidget* pai, const char* nome, const QString& texto, const char* figura) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  const QPixmap f = FiguraBmp(QString::fromLatin1(figura));
  if (!f.isNull()) {
    b->setIcon(QIcon(f));
    // Keeps the picture at its own size; the style's default icon size would shrink a larger one.
    b->setIconSize(f.size());
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  return b;
}

QLabel* TituloPainelCpr(QWidget* painel, QVBoxLayout* v, const QString& texto) {
  auto* titulo = new QLabel(texto, painel);
  titulo->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;padding:3px"));
  v->addWidget(titulo);
  return titulo;
}
