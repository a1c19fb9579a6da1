// An EFD ICMS/IPI (SPED Fiscal) file checked against the published layout,
// typed from the register tables of the taxpayers' practical guide for the
// layout versions 001 to 007 and sharing nothing with the program's writer:
// per register its field count, kinds (N/C), sizes and decimals, mandatory
// fields and dates; the hierarchy of each register under its parent and the
// order of siblings; the block order 0, C, D, E, G, H, 1, 9; the x990, 9900,
// 9990 and 9999 counts against the lines there; the obligations to pay
// (E116) against the ICMS to pay of E110; and the check digits of CNPJ,
// CPF, state registrations and NF-e access keys.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace VerificadorEfd {

// The problems found, one text each (line number first); empty for a file
// that follows the layout.
QStringList Verificar(const QByteArray& arquivo);
QStringList VerificarArquivo(const QString& caminho);

}  // namespace VerificadorEfd
