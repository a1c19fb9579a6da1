#include "platform/componente_nfse.h"

#include <QDir>

QString ComponenteNfse::VersaoFramework() { return QStringLiteral("v3.5"); }

QString ComponenteNfse::PastaWindows() { return QDir::rootPath().chopped(1); }

bool ComponenteNfse::ArquivoPresente(const QString&, const QString&) { return true; }

bool ComponenteNfse::Registrar(const QString&, const QString&) { return true; }
