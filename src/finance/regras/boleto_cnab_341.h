// CNAB 400 files of Itaú (341): the remittance writer, the return reader and
// the texts of the return's occurrences and rejection reasons.
#pragma once

#include <QString>
#include <QStringList>

class TRLBRemessa;

namespace Cnab341 {

// CNAB 400; any other layout writes nothing and answers false.
bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas);
bool GerarRemessaCNAB400(TRLBRemessa& remessa, QStringList& linhas);
// A first line of 240 columns is a CNAB 240 file this bank does not read
// (no titles); 400 columns are read.
bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas);
bool LerRetornoCNAB400(TRLBRemessa& remessa, const QStringList& linhas);
// The text of a return's occurrence code (two characters).
QString VerificaOcorrenciaOriginal(const QString& codigo);
// The eight-character reason field: four two-character codes, the last
// listed code of the four giving the text.
QString VerificaMotivoRejeicaoComando(const QString& motivos);

}  // namespace Cnab341
