// Helpers shared by the issuing screen's source files.
#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>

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

// `ImCertificadoClick`: the logo (a picture) or the certificate (a PFX
// file) chosen in the file dialog opened on `pasta`, the window minimised
// meanwhile; empty when none was chosen.
QString EscolherLogoOuCertificado(QWidget* janela, bool logo, const QString& pasta);
// `btnCertificadoClick`: the serial number of the certificate chosen, silver
// when there is one.
void MostrarNumeroSerie(QLineEdit* campo, const QString& numero);
// The notice of the NF-e component's status (`VnlNFe1StatusChange`, by its
// code: 0 none, 1..7 its step); `statusServico` is the screen's text of the
// status query. Nothing for the other codes (the notice stays).
std::optional<QString> TextoStatusNfe(int status, const QString& statusServico);

}  // namespace NfeTela
