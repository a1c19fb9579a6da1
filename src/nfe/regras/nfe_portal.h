// The national portal's printable full-consultation page of an NF-e turned
// into the NF-e document model: the page is read as plain text (its tags
// removed), a sequence of section titles each followed by label/value lines,
// and every field is read by the label that precedes its value. A page whose
// titles or labels differ gives empty fields.
#pragma once

#include <QString>

class TNFe;

namespace NfePortal {

// The line marker that ends every line of the page text.
inline const QString kMarcaLinha = QStringLiteral("|&|");

// The text with every tag ("<" up to the next ">") removed; a "<" without
// a ">" after it ends the removal.
QString RemoverTags(const QString& html);
// The page's lines as the conversion reads them: tags and "&nbsp;" removed,
// and every line but the last dropped when it is blank or holds script
// ("function", "document", "{", "}").
QString TextoDaPagina(const QString& html);

// The position of the trimmed label in the text, the letters a to z
// compared as capitals; -1 when absent.
qsizetype PosicaoRotulo(const QString& rotulo, const QString& texto);
// The value after a label: up to the end of its line (`tamanho` <= 0) or
// that many characters, trimmed; empty when the label is absent.
QString LerValor(const QString& texto, const QString& rotulo, int tamanho = 0);
// Amounts as the page writes them: "." between thousands, "," before
// decimals; 0 when not a number.
double TextoParaNumero(const QString& texto);

// Fills the model from the page text (lines apart by CR LF). Raises
// std::invalid_argument for an emission date or a vehicle year that is not
// one.
void PaginaParaModelo(const QString& pagina, TNFe& nfe);

// Converts the page text into an NF-e XML file written by the NF-e writer
// (with its protocol, as nfeProc, when the page gave one): the folder + "/txt/"
// + the key + "-nfe.xml". Returns the path; raises std::invalid_argument as
// PaginaParaModelo does and std::runtime_error when the file cannot be
// written.
QString ConverterHtmlParaXml(const QString& pagina, const QString& pastaPrograma);

}  // namespace NfePortal
