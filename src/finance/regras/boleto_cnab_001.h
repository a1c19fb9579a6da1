// CNAB files of Banco do Brasil (001) and Banco Rural (453). The two banks
// share the CNAB 400 writer, the CNAB 400 return reader and the return
// texts; the layout selected as CNAB 240 is FEBRABAN's CNAB 240 for bank
// 001 and Banco Rural's own 400-column layout ("CD0V01") for bank 453.
//
// Refusals raise ErroBoleto with the message the user reads; a refused
// remittance leaves the driver nothing to save.
#pragma once

#include <QString>
#include <QStringList>

class TRLBRemessa;

namespace Cnab001 {

struct Banco {
  QString Codigo;  // "001" or "453"
  QString Nome;    // "BANCO DO BRASIL" or "BANCO RURAL"
  bool Rural() const { return Codigo == QLatin1String("453"); }
};
Banco BancoDoBrasil();
Banco BancoRural();

// By the remittance's layout: CNAB 240 or CNAB 400; any other layout writes
// nothing and answers false.
bool GerarRemessa(const Banco& banco, TRLBRemessa& remessa, QStringList& linhas);
// Header, one detail per title and the trailer, 400 columns each.
bool GerarRemessaCNAB400(const Banco& banco, TRLBRemessa& remessa, QStringList& linhas);
// Bank 001: file header, batch header, segments P and Q per title, batch
// trailer and file trailer, 240 columns each. Bank 453: its own layout.
bool GerarRemessaCNAB240(const Banco& banco, TRLBRemessa& remessa, QStringList& linhas);

// By the width of the first line: 400 is read, 240 is taken as a CNAB 240
// file that these banks do not read (no titles).
bool LerRetorno(const Banco& banco, TRLBRemessa& remessa, const QStringList& linhas);
bool LerRetornoCNAB400(const Banco& banco, TRLBRemessa& remessa, const QStringList& linhas);

// The texts of a return's occurrence and rejection codes (two characters).
QString VerificaOcorrenciaOriginal(const QString& codigo);
QString VerificaMotivoRejeicaoComando(const QString& codigo);

}  // namespace Cnab001
