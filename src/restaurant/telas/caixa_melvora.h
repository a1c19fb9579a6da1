// The restaurant's small boxes (pre-bill, change due): one use each, above
// the other windows, a title bar with its close button only, freed when
// closed.
#pragma once

#include <QDialog>
#include <QString>

inline void PrepararCaixaMelvora(QDialog& caixa, const QString& nome, const QString& titulo) {
  caixa.setAttribute(Qt::WA_DeleteOnClose);
  caixa.setObjectName(nome);
  caixa.setWindowTitle(titulo);
  caixa.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
}
