// The answers of the tax authority's services: service status, batch
// reception, batch result, cancellation, note status, number voiding,
// taxpayer register, DPEC, notes issued to the company and download. The
// web service puts the answer's body into the class's reader, calls LerXml
// and takes the values; the classes decide nothing about the outcome.
//
// LerXml never lets an error out: it is false when the answer's group is
// missing (a SOAP fault, for one) or a value does not convert, the values
// read before the error keeping their new contents. Reading again appends to
// the collections, except the events of the note status, which are rebuilt.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

#include "nfe/regras/leitor.h"
#include "nfe/regras/nfe_codigos.h"
#include "nfe/regras/nfe_evento.h"
#include "nfe/regras/nfe_modelo.h"

// The header of the state services' answers, and the reader they are read
// with.
class TRetornoNFe {
public:
  TLeitor Leitor;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
};

// The header of the national services' answers, with the whole answer.
class TRetornoNacionalNFe {
public:
  TLeitor Leitor;
  QString versao;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  QDateTime dhResp;
  // The whole answer, set first (also when its group is missing).
  QString XML;
};

class TRetConsStatServ : public TRetornoNFe {
public:
  QDateTime dhRecbto;
  int tMed = 0;
  QDateTime dhRetorno;
  QString xObs;
  bool LerXml();
};

class TInfREC {
public:
  QString nRec;
  QDateTime dhRecbto;
  int tMed = 0;
};

class TretEnvNFe : public TRetornoNFe {
public:
  TInfREC infRec;
  bool LerXml();
};

class TProtNFeCollectionItem {
public:
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  QString chNFe;
  QDateTime dhRecbto;
  QString nProt;
  QString digVal;
  int cStat = 0;
  QString xMotivo;
};
using TProtNFeCollection = TColecaoNFe<TProtNFeCollectionItem>;

class TRetConsReciNFe : public TRetornoNFe {
public:
  QString nRec;
  int cMsg = 0;
  QString xMsg;
  // One item per protocol of a processed batch (104); else one empty item.
  TProtNFeCollection ProtNFe;
  bool LerXml();
};

class TRetCancNFe : public TRetornoNFe {
public:
  // Read only for a granted cancellation (101).
  QString chNFE;
  QDateTime dhRecbto;
  QString nProt;
  bool LerXml();
};

class TRetEventoNFeCollectionItem {
public:
  vnlRetEnvEventoNFe::TRetEventoNFe RetEventoNFe;
};
using TRetEventoNFeCollection = TColecaoNFe<TRetEventoNFeCollectionItem>;

class TRetConsSitNFe : public TRetornoNFe {
public:
  QString chNfe;
  // The authorisation protocol (100 and 101) and the cancellation (101).
  TProcNFe protNFe;
  TRetCancNFe retCancNFe;
  // The events of the note, made anew by each LerXml (none before).
  std::unique_ptr<TRetEventoNFeCollection> procEventoNFe;
  bool LerXml();
};

class TRetInutNFe : public TRetornoNFe {
public:
  int ano = 0;
  QString CNPJ;
  int Modelo = 0;
  int Serie = 0;
  int nNFIni = 0;
  int nNFFin = 0;
  QDateTime dhRecbto;
  QString nProt;
  bool LerXml();
};

class TInfCadCollectionItem {
public:
  QString IE;
  QString CNPJ;
  QString CPF;
  QString UF;
  int cSit = 0;
  int indCredNFe = 0;
  int indCredCTe = 0;
  QString xNome;
  QString xFant;
  QString xRegApur;
  int CNAE = 0;
  QDate dIniAtiv;
  QDate dUltSit;
  QDate dBaixa;
  QString IEUnica;
  QString IEAtual;
  QString xLgr;
  QString nro;
  QString xCpl;
  QString xBairro;
  int cMun = 0;
  QString xMun;
  int CEP = 0;
};
using TInfCadCollection = TColecaoNFe<TInfCadCollectionItem>;

class TRetConsCad {
public:
  TLeitor Leitor;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  QString UF;
  QString IE;
  QString CNPJ;
  QString CPF;
  QDateTime dhCons;
  int cUF = 0;
  // One item per taxpayer found; one empty item when none.
  TInfCadCollection InfCad;
  bool LerXml();
};

class TRetDPEC {
public:
  TLeitor Leitor;
  QString Id;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  // Read only for a registered DPEC (124).
  QDateTime dhRegDPEC;
  QString nRegDPEC;
  QString chNFE;
  bool LerXml();
};

// --- notes issued to the company ---------------------------------------------------

class TresNFe {
public:
  QString NSU;
  QString chNFe;
  // The issuer's CNPJ, or its CPF when no CNPJ came.
  QString CNPJCPF;
  QString xNome;
  QString IE;
  QDate dEmi;
  TpcnTipoNFe tpNF = TpcnTipoNFe::tnEntrada;
  TMoeda vNF;
  QString digVal;
  QDateTime dhRecbto;
  TpcnSituacaoNFe cSitNFe = TpcnSituacaoNFe::snAutorizada;
  TpcnSituacaoManifDest cSitConf = TpcnSituacaoManifDest::smSemManifestacao;
};

// The summary of a cancellation: this system does not read it.
class TresCanc {};

class TresCCe {
public:
  QString NSU;
  QString chNFe;
  QDateTime dhEvento;
  TpcnTpEvento tpEvento = TpcnTpEvento::teCCe;
  quint8 nSeqEvento = 0;
  QString descEvento;
  QString xCorrecao;
  TpcnTipoNFe tpNF = TpcnTipoNFe::tnEntrada;
  QDateTime dhRecbto;
};

class TRetCollectionItem {
public:
  TresNFe resNFe;
  TresCanc resCanc;
  TresCCe resCCe;
};
using TRetCollection = TColecaoNFe<TRetCollectionItem>;

class TRetConsNFeDest : public TRetornoNacionalNFe {
public:
  TpcnIndicadorContinuacao indCont = TpcnIndicadorContinuacao::icNaoPossuiMaisDocumentos;
  QString ultNSU;
  TRetCollection ret;
  bool LerXml();
};

class TRetNFeCollectionItem {
public:
  QString chNFe;
  int cStat = 0;
  QString xMotivo;
  // The authorised document with an XML declaration in front.
  QString procNFe;
};
using TRetNFeCollection = TColecaoNFe<TRetNFeCollectionItem>;

class TRetDownloadNFe : public TRetornoNacionalNFe {
public:
  TRetNFeCollection retNFe;
  bool LerXml();
};
