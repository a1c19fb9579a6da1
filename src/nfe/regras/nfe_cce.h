// The older request that carries correction letters only, and its answer:
// every value is written as stored, with no derivation.
#pragma once

#include <QDateTime>
#include <QString>

#include "nfe/regras/gerador.h"
#include "nfe/regras/leitor.h"
#include "nfe/regras/nfe_evento.h"

namespace vnlCCeNFe {

class TDetEvento {
public:
  QString versao;
  QString descEvento;
  QString xCorrecao;
  const QString& xCondUso() const { return m_xCondUso; }
  // An empty text gives the standard conditions of use.
  void SetxCondUso(const QString& texto);

private:
  QString m_xCondUso;
};

class TInfEvento {
public:
  TInfEvento();
  QString Id;
  int cOrgao = 0;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taHomologacao;
  QString CNPJ;
  QString chNFe;
  QDateTime dhEvento;
  int tpEvento = 110110;
  int nSeqEvento = 0;
  QString verEvento;
  TDetEvento detEvento;
};

struct TInfEventoCollectionItem {
  TInfEvento InfEvento;
};

using TInfEventoCollection = TColecaoNFe<TInfEventoCollectionItem>;

class TCCeNFe : public EventoComum::TLoteEvento<TInfEventoCollectionItem> {
public:
  // The batch into Gerador.ArquivoFormatoXML; true when no alert was raised.
  bool GerarXml();
};

}  // namespace vnlCCeNFe

namespace vnlRetCCeNFe {

struct TRetInfEvento : EventoComum::TDadosRetEvento {
  int tpEvento = 0;
};

struct TRetInfEventoCollectionItem {
  TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TColecaoNFe<TRetInfEventoCollectionItem>;

class TRetCCeNFe : public EventoComum::TRetornoEvento<TRetInfEventoCollectionItem> {
public:
  // Reads Leitor's text (root "retEnvEvento" only); a successful read
  // leaves at least one entry in retEvento.
  bool LerXml();
};

}  // namespace vnlRetCCeNFe
