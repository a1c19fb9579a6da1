// The requests sent to the tax authority's services: service status, note
// cancellation, note status, number voiding, batch result by receipt,
// taxpayer register, DPEC registration and lookup, and the notes issued to
// the company. Each class holds the request's data, owns its generator and
// writes the XML body that the web services put into the SOAP envelope.
//
// The classes only build text: signing (cancellation, voiding and DPEC),
// the schema check and dropping the declaration are the services' work.
// `GerarXml` raises nothing: bad data becomes alert lines and a false
// result with the text still written in full; a schema generation for which
// the message has no form gives false and leaves the output as it was.
#pragma once

#include <QString>

#include "nfe/regras/gerador.h"
#include "nfe/regras/nfe_codigos.h"
#include "nfe/regras/nfe_modelo.h"

// What every request holds: its generator, the schema generation that
// chooses its form and, where the message carries one, the environment.
class TPedidoNFe {
public:
  TGerador Gerador;
  TpcnSchema schema = TpcnSchema::TsPL005c;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
};

class TConsStatServ : public TPedidoNFe {
public:
  int cUF = 0;
  bool GerarXml();
};

class TcancNFe : public TPedidoNFe {
public:
  // The cancellation spells its schema with a capital S.
  TpcnSchema& Schema = schema;
  QString chNFe;
  QString nProt;
  QString xJust;
  bool GerarXml();
};

class TConsSitNFe : public TPedidoNFe {
public:
  QString chNFe;
  bool GerarXml();
};

class TinutNFe : public TPedidoNFe {
public:
  int cUF = 0;
  int ano = 0;
  QString CNPJ;
  int modelo = 0;
  int serie = 0;
  int nNFIni = 0;
  int nNFFin = 0;
  QString xJust;
  // The Id the last GerarXml wrote ("ID" + state, year, CNPJ digits, model,
  // series and the two numbers, zero-filled).
  const QString& ID() const { return m_id; }
  bool GerarXml();

private:
  QString m_id;
};

class TConsReciNFe : public TPedidoNFe {
public:
  QString nRec;
  bool GerarXml();
};

class TConsCad {
public:
  TGerador Gerador;
  TpcnSchema schema = TpcnSchema::TsPL005c;
  QString UF;
  // At most one is written, the first not empty of IE, CNPJ and CPF.
  QString IE;
  QString CNPJ;
  QString CPF;
  bool GerarXml();
};

// --- DPEC registration ---------------------------------------------------------

// The DPEC message's own options.
class TOpcoesEnvDPEC {
public:
  bool ValidarInscricao = false;
  TpcnTagAssinatura GerarTagAssinatura = TpcnTagAssinatura::taNunca;
};

class TideDec {
public:
  int cUF = 0;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verProc;
  QString CNPJ;
  QString IE;
};

class TresNFeCollectionItem {
public:
  QString chNFe;
  QString CNPJCPF;
  QString UF;
  TMoeda vNF;
  TMoeda vICMS;
  TMoeda vST;
};

class TresNFeCollection : public TColecaoNFe<TresNFeCollectionItem> {
public:
  TresNFeCollection() = default;
  TresNFeCollection(const TresNFeCollection& outra) { *this = outra; }
  // Copies the other collection's items into this one.
  TresNFeCollection& operator=(const TresNFeCollection& outra);
};

class TinfDPEC {
public:
  // The issuer's CNPJ the Id is built from.
  QString ID;
  TideDec IdeDec;
  TresNFeCollection resNFe;
};

class TEnvDPEC {
public:
  TGerador Gerador;
  TpcnSchema schema = TpcnSchema::TsPL005c;
  TOpcoesEnvDPEC Opcoes;
  TinfDPEC infDPEC;
  TSignature signature;
  // Replaces the CNPJ and IE of IdeDec and each item's CNPJCPF by their
  // digits before writing.
  bool GerarXml();
};

class TConsDPEC : public TPedidoNFe {
public:
  QString verAplic;
  // One of the two, not both.
  QString chNFe;
  QString nRegDPEC;
  bool GerarXml();
};

class TConsNFeDest : public TPedidoNFe {
public:
  QString CNPJ;
  TpcnIndicadorNFe indNFe = TpcnIndicadorNFe::inTodas;
  TpcnIndicadorEmissor indEmi = TpcnIndicadorEmissor::ieTodos;
  QString ultNSU;
  bool GerarXml();
};
