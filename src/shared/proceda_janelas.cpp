#include <QApplication>
#include <QScreen>

#include "shared/proceda.h"

// Form utilities.
void TFormProceda::FocaControle(QWidget* controle) {
  if (controle && controle->isEnabled() && controle->isVisible() && controle->focusPolicy() != Qt::NoFocus)
    controle->setFocus();
}

void TFormProceda::TipoVideo(QWidget*, int, int) {}
