// Rules of the NF-e issuing screen that depend only on the movement's texts:
// which tables hold a document, when it is an import or a supplier's document,
// the recipient's key in the note list and when the export fields apply.
#pragma once

#include <QString>

namespace NfeEmissao {

// "os" for a document numbered with "OS" anywhere, else "venda"; the item
// table is this name followed by "det".
QString TabelaDoDocumento(const QString& numero);
// A document beginning with "CP", "CC" or "DF" shows the import page.
bool DocumentoDeImportacao(const QString& numero);
// A document beginning with "FR", "DF", "CP", "EI" or "CC" is addressed to a
// supplier (`fornec`); any other to a customer (`cliente`).
bool DestinatarioFornecedor(const QString& numero);
// The recipient as the note list keeps it: the short name trimmed, with its
// first "&" written "%" (the text after it kept up to 200 characters).
QString ClienteBase(const QString& fantasia);
// A CFOP beginning with "7" (sale abroad) asks for the shipping state and place.
bool CfopDeExportacao(const QString& cfop);
// The volume count of the note: the quantities summed, cut to a whole number.
double QuantidadeVolumes(double quantidade);

}  // namespace NfeEmissao
