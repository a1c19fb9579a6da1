// The codes every NF-e message carries: the federative units with their IBGE
// codes, the 44-digit access key with its check digit, the 36-digit
// contingency data string of a DANFE issued on security paper, and the
// layout version of each message under each schema generation.
//
// Nothing here raises: builders return false, tests false, lookups 0, -1 or
// an empty text.
#pragma once

#include <QDate>
#include <QString>

#include "nfe/regras/nfe_codigos.h"
#include "nfe/regras/nfe_tipos.h"

// --- states -------------------------------------------------------------------

// "SP" for 35; empty for a number that is not a state code.
QString CodigoParaUF(int codigo);
// 35 for "SP" (exact case); 0 for "EX" and anything else.
int CodigoDaUF(const QString& uf);
bool ValidarCodigoUF(int codigo);
// A state of the table or "EX" (exact case).
bool ValidarUF(const QString& uf);

// --- access key ---------------------------------------------------------------

// "NFe" + the 44 digits of the current layout: state, year and month, issuer
// CNPJ, model, series, number, emission type, numeric code and check digit.
// A `cNF` of 0 is drawn at random (never 0), one of -1 derived from `nNF`.
bool MontarChaveAcesso(QString& id, int cUF, int cNF, const QString& cnpj, const QDate& dEmi, int tpEmis, int nNF,
                       int serie, int modelo);
// The key of the layouts before 2.00: no emission type, a nine-digit `cNF`.
bool MontarChaveAcessoV1(QString& id, int cUF, int cNF, const QString& cnpj, const QDate& dEmi, int nNF, int serie,
                         int modelo);
// The numeric code derived from the note number (`cNF` -1 above).
int CodigoNumericoDerivado(int nNF);
// The check digit of the first 43 digits; false (digit 0) unless the text
// holds exactly 43 digits.
bool DigitoChaveAcesso(const QString& chave, int& digito);
bool ValidarChave(const QString& id);
// `cNF` out of an Id: 8 digits from position 36 for layout 2.00 and later,
// else 9 from position 35.
int ExtrairCodigoNumerico(const QString& id, double versao);
// The last character read as a digit (0 when it is none).
int UltimoDigito(const QString& texto);

// --- contingency data ---------------------------------------------------------

// What the contingency data string takes from a note.
struct TDadosContingencia {
  TpcnTipoNFe tpNF = TpcnTipoNFe::tnSaida;
  TpcnTipoEmissao tpEmis = TpcnTipoEmissao::teNormal;
  QDate dEmi;
  int cMunEmit = 0;
  int cMunDest = 0;
  QString UFDest;
  QString CNPJCPFDest;
  TMoeda vNF;
  TMoeda vICMS;
  TMoeda vST;
};

namespace NotaUtil {

int UFparaCodigo(const QString& uf);
QString FormatarChaveAcesso(const QString& chave);
// The 36 digits; the last is the check digit of the first 35.
void GerarChaveContingencia(const TDadosContingencia& nota, QString& chave);
bool DigitoContingencia(const QString& texto, int& digito);
QString FormatarChaveContingencia(const QString& chave);

}  // namespace NotaUtil

// --- layout versions ----------------------------------------------------------

// Message kinds of the version table.
enum class TLeiaute : int {
  CancNFe = 2,
  ConsCad = 3,
  ConsReciNFe = 4,
  ConsSitNFe = 5,
  ConsStatServ = 6,
  InutNFe = 7,
  NFeTXT = 8,
  NFeProc = 9,
  EnvDPEC = 35,
  ConsDPEC = 36,
  EnvEvento = 38,
  ConsNFeDest = 43,
  DownloadNFe = 44,
};

// The version text of a message kind under a schema generation; "0.00"
// when the pair is not in the table.
void VersaoLeiaute(TpcnSchema schema, int leiaute, QString& versao);
inline void VersaoLeiaute(TpcnSchema schema, TLeiaute leiaute, QString& versao) {
  VersaoLeiaute(schema, int(leiaute), versao);
}
