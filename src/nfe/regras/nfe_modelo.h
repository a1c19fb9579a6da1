// The NF-e document model: one owned object per XML group, property names
// equal to the layout's tags. The writer walks it to produce the XML, the
// reader fills it, the DANFE prints from it and the send operation fills it
// field by field, creating items only through `Add`.
//
// Value types: text; 32-bit integer; date-time (an invalid QDateTime is "not
// set"); money and quantities as TMoeda (four decimals, exact); unit values
// as double; coded fields as the layout enumerations. Nothing here checks or
// derives values: the writer does.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

#include "nfe/regras/gerador.h"
#include "nfe/regras/nfe_codigos.h"
#include "nfe/regras/nfe_tipos.h"

// A collection of owned items: filled through Add, read through Items by a
// zero-based index (an index outside the items raises std::out_of_range).
template <class Item>
class TColecaoNFe {
public:
  Item& Add() {
    m_itens.push_back(std::make_unique<Item>());
    return *m_itens.back();
  }
  Item& Items(int indice) { return *m_itens.at(size_t(indice)); }
  const Item& Items(int indice) const { return *m_itens.at(size_t(indice)); }
  int Count() const { return int(m_itens.size()); }
  void Clear() { m_itens.clear(); }
  void Delete(int indice) {
    if (indice < 0 || indice >= Count()) throw std::out_of_range("Índice da lista fora dos limites");
    m_itens.erase(m_itens.begin() + indice);
  }

private:
  std::vector<std::unique_ptr<Item>> m_itens;
};

// --- root, identification and parties -----------------------------------------

class TInfNFe {
public:
  QString ID;
  // The stored version; reading gives 2.00 when none is stored.
  double Versao() const { return m_versao > 0 ? m_versao : 2.0; }
  void DefinirVersao(double versao) { m_versao = versao; }
  // "versao=\"2.00\"": the version with two decimals.
  QString VersaoStr() const;

private:
  double m_versao = 0;
};

struct TRefNF {
  int cUF = 0;
  QString AAMM;
  QString CNPJ;
  int modelo = 0;
  int serie = 0;
  int nNF = 0;
};

struct TRefNFP {
  int cUF = 0;
  QString AAMM;
  QString CNPJCPF;
  QString IE;
  QString modelo;
  int serie = 0;
  int nNF = 0;
};

struct TRefECF {
  TpcnECFModRef modelo = TpcnECFModRef::ECFModRefVazio;
  QString nECF;
  QString nCOO;
};

// One referenced document: a note key, a CT-e key, a paper note, a
// producer's note or a fiscal-printer coupon.
struct TNFrefCollectionItem {
  QString refNFe;
  QString refCTe;
  TRefNF RefNF;
  TRefNFP RefNFP;
  TRefECF RefECF;
};
using TNFrefCollection = TColecaoNFe<TNFrefCollectionItem>;

struct TIde {
  int cUF = 0;
  int cNF = 0;
  QString natOp;
  TpcnIndicadorPagamento indPag = TpcnIndicadorPagamento::ipVista;
  int modelo = 0;
  int serie = 0;
  int nNF = 0;
  QDateTime dEmi;
  QDateTime dSaiEnt;
  QDateTime hSaiEnt;
  TpcnTipoNFe tpNF = TpcnTipoNFe::tnEntrada;
  int cMunFG = 0;
  TNFrefCollection NFref;
  TpcnTipoImpressao tpImp = TpcnTipoImpressao::tiRetrato;
  TpcnTipoEmissao tpEmis = TpcnTipoEmissao::teNormal;
  int cDV = 0;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  TpcnFinalidadeNFe finNFe = TpcnFinalidadeNFe::fnNormal;
  TpcnProcessoEmissao procEmi = TpcnProcessoEmissao::peAplicativoContribuinte;
  QString verProc;
  QDateTime dhCont;
  QString xJust;
};

// The street address that addresses and places share.
struct TLogradouro {
  QString xLgr;
  QString nro;
  QString xCpl;
  QString xBairro;
  int cMun = 0;
  QString xMun;
  QString UF;
};

// The addresses of the issuer and of the recipient.
struct TEndereco : TLogradouro {
  int CEP = 0;
  int cPais = 0;
  QString xPais;
  QString fone;
};
using TenderEmit = TEndereco;
using TenderDest = TEndereco;

struct TEmit {
  QString CNPJCPF;
  QString xNome;
  QString xFant;
  TenderEmit EnderEmit;
  QString IE;
  QString IEST;
  QString IM;
  QString CNAE;
  TpcnCRT CRT = TpcnCRT::crtRegimeNormal;
};

struct TAvulsa {
  QString CNPJ;
  QString xOrgao;
  QString matr;
  QString xAgente;
  QString fone;
  QString UF;
  QString nDAR;
  QDateTime dEmi;
  TMoeda vDAR;
  QString repEmi;
  QDateTime dPag;
};

struct TDest {
  QString CNPJCPF;
  QString xNome;
  TenderDest EnderDest;
  QString IE;
  QString ISUF;
  QString Email;
};

// Pick-up and delivery places.
struct TLocal : TLogradouro {
  QString CNPJCPF;
};
using TRetirada = TLocal;
using TEntrega = TLocal;

// --- items and taxes ------------------------------------------------------------

struct TAdiCollectionItem {
  int nAdicao = 0;
  int nSeqAdi = 0;
  QString cFabricante;
  TMoeda vDescDI;
};
using TAdiCollection = TColecaoNFe<TAdiCollectionItem>;

struct TDICollectionItem {
  QString nDi;
  QDateTime dDi;
  QString xLocDesemb;
  QString UFDesemb;
  QDateTime dDesemb;
  QString cExportador;
  TAdiCollection adi;
};
using TDICollection = TColecaoNFe<TDICollectionItem>;

struct TveicProd {
  TpcnTipoOperacao tpOP = TpcnTipoOperacao::toVendaConcessionaria;
  QString chassi, cCor, xCor, pot, Cilin, pesoL, pesoB, nSerie, tpComb;
  // The fuel-type code with its name ("02 - GASOLINA"); an unknown code as
  // it stands.
  QString CombDescricao() const;
  QString nMotor, CMT, dist;
  int anoMod = 0;
  int anoFab = 0;
  QString tpPint;
  int tpVeic = 0;
  int espVeic = 0;
  QString VIN;
  TpcnCondicaoVeiculo condVeic = TpcnCondicaoVeiculo::cvAcabado;
  QString cMod, cCorDENATRAN;
  int lota = 0;
  int tpRest = 0;
};

struct TmedCollectionItem {
  QString nLote;
  TMoeda qLote;
  QDateTime dFab;
  QDateTime dVal;
  TMoeda vPMC;
};
using TmedCollection = TColecaoNFe<TmedCollectionItem>;

struct TarmaCollectionItem {
  TpcnTipoArma tpArma = TpcnTipoArma::taUsoPermitido;
  QString nSerie, nCano, descr;
};
using TarmaCollection = TColecaoNFe<TarmaCollectionItem>;

struct TCIDE {
  TMoeda qBCProd, vAliqProd, vCIDE;
};
struct TICMSComb {
  TMoeda vBCICMS, vICMS, vBCICMSST, vICMSST;
};
struct TICMSInter {
  TMoeda vBCICMSSTDest, vICMSSTDest;
};
struct TICMSCons {
  TMoeda vBCICMSSTCons, vICMSSTCons;
  QString UFcons;
};

struct TComb {
  int cProdANP = 0;
  QString CODIF;
  TMoeda qTemp;
  QString UFcons;
  TCIDE CIDE;
  TICMSComb ICMS;
  TICMSInter ICMSInter;
  TICMSCons ICMSCons;
};

struct TProd {
  QString cProd;
  int nItem = 0;
  QString cEAN, xProd, NCM, EXTIPI, CFOP, uCom;
  TMoeda qCom;
  double vUnCom = 0;
  TMoeda vProd;
  QString cEANTrib, uTrib;
  TMoeda qTrib;
  double vUnTrib = 0;
  TMoeda vFrete, vSeg, vDesc, vOutro;
  TpcnIndicadorTotal IndTot = TpcnIndicadorTotal::itSomaTotalNFe;
  TDICollection DI;
  QString xPed;
  int nItemPed = 0;
  TveicProd veicProd;
  TmedCollection med;
  TarmaCollection arma;
  TComb comb;
};

struct TICMS {
  TpcnOrigemMercadoria orig = TpcnOrigemMercadoria::oeNacional;
  TpcnCSTIcms CST = TpcnCSTIcms::cst00;
  TpcnCSOSNIcms CSOSN = TpcnCSOSNIcms::csosnVazio;
  TpcnDeterminacaoBaseIcms modBC = TpcnDeterminacaoBaseIcms::dbiMargemValorAgregado;
  TMoeda pRedBC, vBC, pICMS, vICMS;
  TpcnDeterminacaoBaseIcmsST modBCST = TpcnDeterminacaoBaseIcmsST::dbisPrecoTabelado;
  TMoeda pMVAST, pRedBCST, vBCST, pICMSST, vICMSST;
  QString UFST;
  TMoeda pBCOp, vBCSTRet, vICMSSTRet;
  TpcnMotivoDesoneracaoICMS motDesICMS = TpcnMotivoDesoneracaoICMS::mdiTaxi;
  TMoeda pCredSN, vCredICMSSN, vBCSTDest, vICMSSTDest;
};

struct TIPI {
  QString clEnq, CNPJProd, cSelo;
  int qSelo = 0;
  QString cEnq;
  TpcnCstIpi CST = TpcnCstIpi::ipi00;
  TMoeda vBC, qUnid, vUnid, pIPI, vIPI;
};

struct TII {
  TMoeda vBc, vDespAdu, vII, vIOF;
};

struct TPIS {
  TpcnCstPis CST = TpcnCstPis::pis01;
  TMoeda vBC, pPIS, vPIS, qBCProd, vAliqProd;
};

struct TPISST {
  TMoeda vBc, pPis, qBCProd, vAliqProd, vPIS;
};

struct TCOFINS {
  TpcnCstCofins CST = TpcnCstCofins::cof01;
  TMoeda vBC, pCOFINS, vCOFINS, vBCProd, vAliqProd, qBCProd;
};

struct TCOFINSST {
  TMoeda vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS;
};

struct TISSQN {
  TMoeda vBC, vAliq, vISSQN;
  int cMunFG = 0;
  int cListServ = 0;
  TpcnISSQNcSitTrib cSitTrib = TpcnISSQNcSitTrib::ISSQNcSitTribVazio;
};

// All eight tax records exist for every item; the writer decides from their
// contents which groups the item's XML carries.
struct TImposto {
  TICMS ICMS;
  TIPI IPI;
  TII II;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  TISSQN ISSQN;
};

struct TDetCollectionItem {
  TProd Prod;
  TImposto Imposto;
  QString infAdProd;
};
using TDetCollection = TColecaoNFe<TDetCollectionItem>;

// --- totals, transport, billing and the other closing groups --------------------

struct TICMSTot {
  TMoeda vBC, vICMS, vBCST, vST, vProd, vFrete, vSeg, vDesc, vII, vIPI, vPIS, vCOFINS, vOutro, vNF;
};
struct TISSQNtot {
  TMoeda vServ, vBC, vISS, vPIS, vCOFINS;
};
struct TretTrib {
  TMoeda vRetPIS, vRetCOFINS, vRetCSLL, vBCIRRF, vIRRF, vBCRetPrev, vRetPrev;
};
struct TTotal {
  TICMSTot ICMSTot;
  TISSQNtot ISSQNtot;
  TretTrib retTrib;
};

struct TTransporta {
  QString CNPJCPF, xNome, IE, xEnder, xMun, UF;
};
struct TretTransp {
  TMoeda vServ, vBCRet, pICMSRet, vICMSRet;
  QString CFOP;
  int cMunFG = 0;
};
// The vehicle and each trailer.
struct TVeiculo {
  QString placa, UF, RNTC;
};
using TveicTransp = TVeiculo;
using TreboqueCollectionItem = TVeiculo;
using TreboqueCollection = TColecaoNFe<TreboqueCollectionItem>;
struct TLacresCollectionItem {
  QString nLacre;
};
using TLacresCollection = TColecaoNFe<TLacresCollectionItem>;
struct TVolCollectionItem {
  int qVol = 0;
  QString esp, marca, nVol;
  TMoeda pesoL, pesoB;
  TLacresCollection Lacres;
};
using TVolCollection = TColecaoNFe<TVolCollectionItem>;

struct TTransp {
  TpcnModalidadeFrete modFrete = TpcnModalidadeFrete::mfContaEmitente;
  TTransporta Transporta;
  TretTransp retTransp;
  TveicTransp veicTransp;
  TVolCollection Vol;
  TreboqueCollection Reboque;
  QString vagao, balsa;
};

struct TFat {
  QString nFat;
  TMoeda vOrig, vDesc, vLiq;
};
struct TDupCollectionItem {
  QString nDup;
  QDateTime dVenc;
  TMoeda vDup;
};
using TDupCollection = TColecaoNFe<TDupCollectionItem>;
struct TCobr {
  TFat Fat;
  TDupCollection Dup;
};

// An observation of the taxpayer or of the tax office.
struct TObservacao {
  QString xCampo, xTexto;
};
using TobsContCollection = TColecaoNFe<TObservacao>;
using TobsFiscoCollection = TColecaoNFe<TObservacao>;
struct TprocRefCollectionItem {
  QString nProc;
  TpcnIndicadorProcesso indProc = TpcnIndicadorProcesso::ipSEFAZ;
};
using TprocRefCollection = TColecaoNFe<TprocRefCollectionItem>;
struct TInfAdic {
  QString infAdFisco, infCpl;
  TobsContCollection obsCont;
  TobsFiscoCollection obsFisco;
  TprocRefCollection procRef;
};

struct TExporta {
  QString UFembarq, xLocEmbarq;
};
struct TCompra {
  QString xNEmp, xPed, xCont;
};

struct TForDiaCollectionItem {
  int dia = 0;
  TMoeda qtde;
};
struct TDeducCollectionItem {
  QString xDed;
  TMoeda vDed;
};
struct TCana {
  QString safra, ref;
  TColecaoNFe<TForDiaCollectionItem> fordia;
  double qTotMes = 0, qTotAnt = 0, qTotGer = 0;
  TColecaoNFe<TDeducCollectionItem> deduc;
  TMoeda vFor, vTotDed, vLiqFor;
};

// The XML-Signature skeleton the signing step fills.
class TSignature {
public:
  TGerador Gerador;
  // The 44 digits of the access key.
  QString URI;
  QString DigestValue;
  QString SignatureValue;
  QString X509Certificate;
  // The empty Signature element with the three values; true when no alert.
  bool GerarXml();
  bool Vazia() const { return DigestValue.isEmpty() && SignatureValue.isEmpty() && X509Certificate.isEmpty(); }
  bool Completa() const {
    return !DigestValue.isEmpty() && !SignatureValue.isEmpty() && !X509Certificate.isEmpty();
  }
  // Whether a writer with that option appends the signature block.
  bool Gerar(TpcnTagAssinatura opcao) const {
    switch (opcao) {
      case TpcnTagAssinatura::taSempre: return true;
      case TpcnTagAssinatura::taNunca: return false;
      case TpcnTagAssinatura::taSomenteSeAssinada: return Completa();
      case TpcnTagAssinatura::taSomenteParaNaoAssinada: return Vazia();
    }
    return false;
  }
};

// The authorisation protocol of a note; with the note it makes the nfeProc
// file kept after authorisation.
class TProcNFe {
public:
  TGerador Gerador;
  TpcnSchema Schema = TpcnSchema::TsPL005c;
  QString PathNFe;
  QString PathRetConsReciNFe;
  QString PathRetConsSitNFe;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  QString chNFe;
  QDateTime dhRecbto;
  QString nProt;
  QString digVal;
  int cStat = 0;
  QString xMotivo;
  // The nfeProc text from the note file and a receipt or situation answer
  // (or these properties); only under the layout whose nfeProc version is
  // 1.10. True when no alert was raised.
  bool GerarXml();
};

// The namespace of the published NF-e schema.
const QString& NamespaceNFe();

// The protocol group (protNFe with infProt) of an authorised note, its
// values written as escaped text: tpAmb, verAplic, chNFe, dhRecbto, nProt,
// digVal, cStat and xMotivo, in this order.
void GerarGrupoProtNFe(TGerador& gerador, const QStringList& valores);
// The same values out of a protocol record.
QStringList ValoresProtNFe(const TProcNFe& protocolo);

class TNFe {
public:
  TNFe();
  TpcnSchema schema = TpcnSchema::TsPL005c;
  TInfNFe infNFe;
  TIde Ide;
  TEmit Emit;
  TAvulsa Avulsa;
  TDest Dest;
  TRetirada Retirada;
  TEntrega Entrega;
  TDetCollection Det;
  TTotal Total;
  TTransp Transp;
  TCobr Cobr;
  TInfAdic InfAdic;
  TExporta exporta;
  TCompra compra;
  TCana cana;
  TSignature signature;
  TProcNFe procNFe;
};
