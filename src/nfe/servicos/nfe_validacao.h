// The check of a document against the published schema of its layout,
// before it goes to the tax authority.
#pragma once

#include <QString>

namespace NotaUtil {

// The schema file of a document kind (NotaUtil::TipoDocumento).
QString ArquivoSchema(int tipoDocumento);
// The schema folder: `pasta` with "/" at the end, or, when blank, the
// program's "Schemas" folder.
QString PastaSchemas(const QString& pasta);
// The folder the layout's schema files are read from, with "/" at the end:
// `pasta`, or, when blank, the NF-e package of the program's "Schemas".
QString PastaArquivosSchemas(const QString& pasta);

// Validates the text against its kind's schema found in the folder (blank:
// the NF-e package of the program's "Schemas" folder). True when valid;
// false with the schema processor's reason in `mensagem` (also for a text
// that is not well-formed). Raises EVnlNFeException "Diretório de Schemas
// não encontrado\r\n" + folder, or "Arquivo " + file + " não encontrado".
// Each schema file is parsed once per process and kept: the files are
// read-only data.
bool Validar(const QString& xml, QString& mensagem, const QString& pastaSchemas = {});

}  // namespace NotaUtil
