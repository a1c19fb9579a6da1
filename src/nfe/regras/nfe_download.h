// The request to download notes issued to a company (at most ten keys).
#pragma once

#include <QString>

#include "nfe/regras/gerador.h"
#include "nfe/regras/nfe_codigos.h"
#include "nfe/regras/nfe_modelo.h"

namespace vnlDownloadNFe {

struct TChavesCollectionItem {
  QString chNFe;
};

using TChavesCollection = TColecaoNFe<TChavesCollectionItem>;

class TDownloadNFe {
public:
  TGerador Gerador;
  TpcnSchema schema = TpcnSchema::TsPL006;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taHomologacao;
  QString CNPJ;
  TChavesCollection Chaves;

  // The request into Gerador.ArquivoFormatoXML; true when no alert was
  // raised (every key is written, also beyond ten).
  bool GerarXml();
};

}  // namespace vnlDownloadNFe
