// The enveloped XML signature of every document sent to the tax authority
// (the note, cancellation, voiding, DPEC and each event), made with the
// company's A1 certificate: Canonical XML 1.0, RSA-SHA1, the enveloped and
// canonical transforms and a SHA-1 digest over the element the Id names,
// with the certificate in KeyInfo.
#pragma once

#include <QString>

#include "nfe/servicos/nfe_configuracoes.h"

namespace NotaUtil {

// The kind of document: 1 note, 2 cancellation, 3 voiding, 4 DPEC (none of
// the markers), 5 correction letter, 6 cancellation event, 7 to 10 the
// recipient's manifestations (210200, 210210, 210220, 210240).
int TipoDocumento(const QString& xml);

// Signs the text: a text without a signature gets one right before its
// root's closing tag (what follows that tag is dropped); a text with one is
// signed again in place. Line breaks are taken out before the digest, so
// the text returned is the text signed; it keeps the input's declaration
// (or has none) and carries no blank inside the signature's values.
// Returns true with the signed text; raises EVnlNFeException otherwise;
// `mensagem` stays empty.
bool Assinar(const QString& xml, const TCertificadoNFe& certificado, QString& xmlAssinado, QString& mensagem);

}  // namespace NotaUtil
