// CNAB 400 files of Bradesco (237): the remittance writer and the return
// reader; the CNAB 240 layout is refused both ways.
#pragma once

#include <QString>
#include <QStringList>

class TRLBRemessa;

namespace Cnab237 {

// CNAB 400 only; CNAB 240 and any other layout are refused (ErroBoleto).
bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas);
bool GerarRemessaCNAB400(TRLBRemessa& remessa, QStringList& linhas);
bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas);
bool LerRetornoCNAB400(TRLBRemessa& remessa, const QStringList& linhas);
// The text of a return's occurrence code (two characters).
QString VerificaOcorrenciaOriginal(const QString& codigo);

}  // namespace Cnab237
