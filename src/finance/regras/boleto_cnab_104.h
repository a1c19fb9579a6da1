// CNAB files of Caixa Econômica Federal (104): the CNAB 240 and CNAB 400
// remittance writers and return readers, with the return's rejection texts
// and the agency-and-account digit of the CNAB 240 records.
#pragma once

#include <QString>
#include <QStringList>

class TRLBRemessa;

namespace Cnab104 {

// By the remittance's layout; any other layout writes nothing and answers
// false.
bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas);
// File header, batch header, segments P and Q per title, batch trailer and
// file trailer, 240 columns each.
bool GerarRemessaCNAB240(TRLBRemessa& remessa, QStringList& linhas);
// Header, one detail per title and the trailer, 400 columns each.
bool GerarRemessaCNAB400(TRLBRemessa& remessa, QStringList& linhas);

// By the width of the first line: 240 or 400 columns; any other width is
// refused.
bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas);
bool LerRetornoCNAB240(TRLBRemessa& remessa, const QStringList& linhas);
bool LerRetornoCNAB400(TRLBRemessa& remessa, const QStringList& linhas);

// The modulo 11 digit over the agency N(5) followed by the account N(12).
QString DigitoAgenciaConta(const QString& agencia, const QString& conta);
// The text of a refused entry's rejection code: CNAB 240 (two characters)
// and CNAB 400; a code without a text of its own reads "<code> - Outros
// motivos".
QString MotivoRejeicao240(const QString& codigo);
QString MotivoRejeicao400(const QString& codigo);

}  // namespace Cnab104
