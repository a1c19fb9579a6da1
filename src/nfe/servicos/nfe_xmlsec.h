// The XML signature library as the signing routines share it: set up once
// for the process, and the key of a certificate built once per key. Only
// for the signing and checking units of this folder.
#pragma once

#include <libxml/tree.h>
#include <xmlsec/keys.h>

#include <QString>

#include "platform/certificados.h"

namespace NotaUtil {

// Raises EVnlNFeException "Assinatura Falhou." when the library cannot start.
void IniciarXmlsec();
// The signing key (with its certificate) of an opened certificate; the last
// one is kept and handed out again; null when it cannot be built.
xmlSecKeyPtr ChaveXmlsec(const TChaveCertificado& chave);
// Signs the template `assinatura` with a key of `ChaveXmlsec`, lent to the
// signing context for this signature only (a copy would decode the
// certificate again for every document). The library's result: < 0 failed.
int AssinarComChave(xmlNodePtr assinatura, xmlSecKeyPtr chave);
// The document `Assinar` signed last on this thread, when `xml` is the very
// text it returned (the document is what that text parses to); still the
// signer's, and only until its next signing: the caller reads it and does
// not free it. Null otherwise.
xmlDocPtr DocumentoAssinado(const QString& xml);

}  // namespace NotaUtil
