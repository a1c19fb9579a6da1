// The XML signature library as the signing routines share it: set up once
// for the process, and the key of a certificate built once per key. Only
// for the signing and checking units of this folder.
#pragma once

#include <xmlsec/keys.h>

#include "platform/certificados.h"

namespace NotaUtil {

// Raises EVnlNFeException "Assinatura Falhou." when the library cannot start.
void IniciarXmlsec();
// The signing key (with its certificate) of an opened certificate; the last
// one is kept and handed out again; null when it cannot be built. The
// caller duplicates it before giving it to a context.
xmlSecKeyPtr ChaveXmlsec(const TChaveCertificado& chave);

}  // namespace NotaUtil
