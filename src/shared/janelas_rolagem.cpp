#include "shared/janelas_rolagem.h"

#include <QFrame>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

void ConteudoRolavel(QWidget* janela) {
  QLayout* raiz = janela ? janela->layout() : nullptr;
  if (!raiz) return;
  auto* conteudo = new QWidget;
  conteudo->setObjectName(janela->objectName() + QStringLiteral("Conteudo"));
  // The layout and the widgets it places move to the content widget.
  conteudo->setLayout(raiz);
  auto* area = new QScrollArea;
  area->setObjectName(janela->objectName() + QStringLiteral("Rolagem"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  // The fields take the focus, not the scrolling frame (a stop that shows
  // nothing); the frame still follows the focused field.
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidget(conteudo);
  auto* nova = new QVBoxLayout(janela);
  nova->setContentsMargins(0, 0, 0, 0);
  nova->addWidget(area);
}
