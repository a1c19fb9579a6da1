// Helpers shared by the issuing screen's source files.
#pragma once

#include <QLineEdit>
#include <QString>

#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace NfeTela {

// A message of the screen: the user's short name, then the text.
inline QString Mensagem(const QString& texto) { return AtalhosHub::apelido() + texto; }

inline QLineEdit* NovoEdit(QWidget* dono, const QString& nome) {
  auto* e = new QLineEdit(dono);
  e->setObjectName(nome);
  return e;
}

// A failure the user must read, in red: ", " and its text.
inline void MostrarErro(const QString& texto) {
  MostrarMensagem(Mensagem(QStringLiteral(", ") + texto), kAtencao, QStringLiteral("A"));
}

}  // namespace NfeTela
