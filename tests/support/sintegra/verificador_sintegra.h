// A Sintegra file (Convênio ICMS 57/95) checked against the published
// layout, typed from the convention's record tables and sharing nothing
// with the program's writer: every line 126 characters ending in CR LF;
// per record type the positions, widths and kinds of its fields (numeric
// fields all digits, blank fields blank); dates valid and each record's own
// date inside the period of record 10; the order of the record types; the
// record-90 totals per type and in all against the lines there, with the
// count of type-90 lines in the last position; every product of records
// 54, 60D, 60I, 60R, 61R and 74 described by a record 75; and the check
// digits of CNPJ, CPF and state registrations.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace VerificadorSintegra {

// The problems found, one text each (line number first); empty for a file
// that follows the layout.
QStringList Verificar(const QByteArray& arquivo);
QStringList VerificarArquivo(const QString& caminho);

}  // namespace VerificadorSintegra
