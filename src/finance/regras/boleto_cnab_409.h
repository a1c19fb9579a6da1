// CNAB 400 files of Unibanco (409): the remittance writer, the return reader
// and the texts of the return's occurrences and rejection reasons.
#pragma once

#include <QString>
#include <QStringList>

class TRLBRemessa;

namespace Cnab409 {

// CNAB 400; any other layout writes nothing and answers false.
bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas);
bool GerarRemessaCNAB400(TRLBRemessa& remessa, QStringList& linhas);
// A first line of 240 columns is a CNAB 240 file this bank does not read
// (no titles); 400 columns are read.
bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas);
bool LerRetornoCNAB400(TRLBRemessa& remessa, const QStringList& linhas);
// The texts of a return's occurrence and rejection codes (two characters);
// two blanks, and a code without a text, give an empty text.
QString VerificaOcorrenciaOriginal(const QString& codigo);
QString VerificaMotivoRejeicaoComando(const QString& codigo);

}  // namespace Cnab409
