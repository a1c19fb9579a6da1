// The text (TXT) form of an NF-e: one layout of records per layout version,
// each record tied to the field ID of an XML group, for the generator to
// fill beside the XML.
#pragma once

#include <QString>

// The rows of the version's layout ("2.00" or "1.10"), upper-cased, each
// followed by a line break; empty for any other version (no TXT form).
QString ObterLayoutTXT(const QString& versao);
