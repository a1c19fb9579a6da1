// The report templates the program ships in its "frp" folder, in the
// program's layout text (regras/layout_relatorio.h): written there when
// missing, so a template the installation changed is kept.
//
// - "NotaSimples.fr3": the simple note of a movement document over the data
//   sets `frxDBDatasetOS` (the header, also the report's own rows),
//   `frxDBDatasetOSdet` (the lines), `frxDBDatasetCli` (the party) and
//   `frxDBDatasetRecPag` (the titles), with the three titles.
// - "contratoimplantacao.fr3": the implementation contract over the same
//   sets and `frxDBDatasetcfg` (one row whose `impressorabarra` holds the
//   document's kind).
#pragma once

#include <QString>

namespace ModelosFastReport {

inline const QString NotaSimples = QStringLiteral("NotaSimples.fr3");
inline const QString ContratoImplantacao = QStringLiteral("contratoimplantacao.fr3");

// The shipped text of a template ("" for a name the program does not ship).
QString Texto(const QString& arquivo);
// Writes `texto` as the template `arquivo` of the program's "frp" folder
// unless it is already there; false when it could not be written.
bool Garantir(const QString& arquivo, const QString& texto);

}  // namespace ModelosFastReport
