// The base of every DANFE printer: the settings all printers share, the
// decimal places of item quantities and unit values, the link with its NF-e
// component (each side points to the other; destroying either unlinks both),
// and the two output operations every printer provides.
#pragma once

#include <QString>
#include <vector>

#include "nfe/regras/nfe_codigos.h"

class TNFe;
class TVnlNFe;

// Decimal places of the item quantity (0 to 4, else 2) and of the item unit
// value (0 to 10, else 2), with their display masks (empty: built from the
// places by the printers that use masks).
class TCasasDecimais {
public:
  int _qCom() const { return m_qCom; }
  void Set_qCom(int casas) { m_qCom = (casas < 0 || casas > 4) ? 2 : casas; }
  int _vUnCom() const { return m_vUnCom; }
  void Set_vUnCom(int casas) { m_vUnCom = (casas < 0 || casas > 10) ? 2 : casas; }
  QString _Mask_qCom;
  QString _Mask_vUnCom;

private:
  int m_qCom = 2;
  int m_vUnCom = 2;
};

class TVnlNFeDANFEClass {
public:
  TVnlNFeDANFEClass() = default;
  TVnlNFeDANFEClass(const TVnlNFeDANFEClass&) = delete;
  TVnlNFeDANFEClass& operator=(const TVnlNFeDANFEClass&) = delete;
  // Unlinks itself from its component.
  virtual ~TVnlNFeDANFEClass();

  TVnlNFe* VnlNFe() const { return m_vnlNFe; }
  // Links to the component (or none), and the component back to it; the
  // component linked before lets go of this printer.
  void SetVnlNFe(TVnlNFe* componente);

  // Prints the note's DANFE (to the printer or the preview); without a note
  // one DANFE for every note of the linked component, in order. Returns
  // once the output is produced or the preview closed; failures raise.
  // A printer that does not print raises "Imprimir".
  virtual void Imprimir(const TNFe* nfe = nullptr);
  // The same, one PDF file per note; "ImprimirPDF" where not provided.
  virtual void ImprimirPDF(const TNFe* nfe = nullptr);

  QString Logo;
  QString Sistema;
  QString Usuario;
  // The folder of the PDF files. Blank: the linked component's save folder
  // (kept from then on). A folder that does not exist is created. The
  // result ends in "/" (empty when blank and unlinked).
  QString PathPDF();
  void SetPathPDF(const QString& pasta) { m_pathPDF = pasta; }
  QString Impressora;
  bool MostrarPreview = true;
  bool MostrarStatus = true;
  TpcnTipoImpressao TipoDANFE() const { return m_tipoDANFE; }
  virtual void SetTipoDANFE(TpcnTipoImpressao tipo) { m_tipoDANFE = tipo; }
  int NumCopias = 1;
  QString Fax;
  QString Site;
  QString Email;
  bool ImprimirDescPorc = false;
  bool ImprimirTotalLiquido = false;
  // Replaces the protocol taken from the note (the DPEC registration).
  QString ProtocoloNFe;
  // Centimetres.
  double MargemInferior = 0.8;
  double MargemSuperior = 0.8;
  double MargemEsquerda = 0.6;
  double MargemDireita = 0.51;
  TCasasDecimais& CasasDecimais() { return m_casasDecimais; }
  const TCasasDecimais& CasasDecimais() const { return m_casasDecimais; }
  bool ExibirResumoCanhoto = false;
  QString ExibirResumoCanhoto_Texto;
  bool FormularioContinuo = false;
  bool ExpandirLogoMarca = false;
  int TamanhoFonte_DemaisCampos = 10;
  int ProdutosPorPagina = 0;
  bool ImprimirDetalhamentoEspecifico = true;
  bool NFeCancelada = false;

protected:
  // The note given, or every note of the linked component in order.
  std::vector<const TNFe*> NotasParaImprimir(const TNFe* nfe) const;
  TpcnTipoImpressao m_tipoDANFE = TpcnTipoImpressao::tiRetrato;

private:
  TVnlNFe* m_vnlNFe = nullptr;
  QString m_pathPDF;
  TCasasDecimais m_casasDecimais;
};
