// The DANFE printer that draws the DANFE itself (the portrait and landscape
// forms): the printer the NF-e screens link to their component, so every
// DANFE printed, previewed or saved as PDF goes through it.
#pragma once

#include "nfe/regras/danfe_regras.h"
#include "nfe/servicos/nfe_danfe.h"

class TVnlNFeDANFeRL : public TVnlNFeDANFEClass {
public:
  // Margins of 0.7 cm, four decimal places for quantities and unit values.
  TVnlNFeDANFeRL();

  // One job per note (a preview when MostrarPreview), in the order of the
  // component's notes when none is given.
  void Imprimir(const TNFe* nfe = nullptr) override;
  // One file per note: PathPDF + the 44 digits of the key + ".pdf".
  void ImprimirPDF(const TNFe* nfe = nullptr) override;

  QString MarcadAgua;
  int LarguraCodProd = 54;
  TPosCanhoto PosCanhoto = TPosCanhoto::pcCabecalho;
  TFonteDANFE FonteDANFE = TFonteDANFE::fdTimesNewRoman;
  int TamanhoFonte_RazaoSocial = 8;
  // The EAN column exists only in landscape: kept only there.
  bool ExibirEAN() const { return m_exibirEAN; }
  virtual void SetExibirEAN(bool exibir);
  // Portrait also turns the EAN column off.
  void SetTipoDANFE(TpcnTipoImpressao tipo) override;

  // The settings handed to the form of each note.
  TOpcoesDanfe Opcoes() const;

private:
  bool m_exibirEAN = false;
};
