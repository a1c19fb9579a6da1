/*
 * Prints or saves notes with the drawn forms: the printer's settings are copied once into an
 * options record, and the form class then receives the type, the note and that record for each
 * note. The settings are therefore the same for all the notes of a call. The form type and the EAN
 * column depend on each other, so their setters must be called in the right order.
 */
#include "nfe/danfe/danfe_rl.h"

#include "nfe/danfe/danfe_formulario.h"

TVnlNFeDANFeRL::TVnlNFeDANFeRL() {
  MargemInferior = MargemSuperior = MargemEsquerda = MargemDireita = 0.7;
  CasasDecimais().Set_qCom(4);
  CasasDecimais().Set_vUnCom(4);
}

void TVnlNFeDANFeRL::SetExibirEAN(bool exibir) {
  // Outside landscape the request is dropped silently, so set the type first: asking for the
  // column in portrait and then switching to landscape leaves it off.
  m_exibirEAN = TipoDANFE() == TpcnTipoImpressao::tiPaisagem && exibir;
}

void TVnlNFeDANFeRL::SetTipoDANFE(TpcnTipoImpressao tipo) {
  // Going to landscape keeps the flag as it was; it does not bring back a column turned off
  // earlier.
  if (tipo == TpcnTipoImpressao::tiRetrato) m_exibirEAN = false;
  m_tipoDANFE = tipo;
}

TOpcoesDanfe TVnlNFeDANFeRL::Opcoes() const {
  TOpcoesDanfe o;
  o.Logo = Logo;
  o.MarcadAgua = MarcadAgua;
  o.LarguraCodProd = LarguraCodProd;
  o.Email = Email;
  o.ExibirResumoCanhoto = ExibirResumoCanhoto;
  o.ExibirResumoCanhoto_Texto = ExibirResumoCanhoto_Texto;
  o.Fax = Fax;
  o.NumCopias = NumCopias;
  o.Sistema = Sistema;
  o.Site = Site;
  o.Usuario = Usuario;
  o.PosCanhoto = PosCanhoto;
  o.FormularioContinuo = FormularioContinuo;
  o.ExpandirLogoMarca = ExpandirLogoMarca;
  o.MostrarPreview = MostrarPreview;
  o.FonteDANFE = FonteDANFE;
  o.MargemSuperior = MargemSuperior;
  o.MargemInferior = MargemInferior;
  o.MargemEsquerda = MargemEsquerda;
  o.MargemDireita = MargemDireita;
  o.CasasQCom = CasasDecimais()._qCom();
  o.CasasVUnCom = CasasDecimais()._vUnCom();
  o.ProdutosPorPagina = ProdutosPorPagina;
  o.Impressora = Impressora;
  o.TamanhoFonte_RazaoSocial = TamanhoFonte_RazaoSocial;
  o.ExibirEAN = m_exibirEAN;
  o.ProtocoloNFe = ProtocoloNFe;
  return o;
}

void TVnlNFeDANFeRL::Imprimir(const TNFe* nfe) {
  const TOpcoesDanfe o = Opcoes();
  for (const TNFe* nota : NotasParaImprimir(nfe)) TfrlDANFeRL::Imprimir(TipoDANFE(), *nota, o);
}

void TVnlNFeDANFeRL::ImprimirPDF(const TNFe* nfe) {
  const TOpcoesDanfe o = Opcoes();
  // The name comes from each note's key, so notes of one call do not share a file unless their
  // keys are equal.
  for (const TNFe* nota : NotasParaImprimir(nfe))
    TfrlDANFeRL::SalvarPDF(TipoDANFE(), *nota, o, PathPDF() + ChaveDaNotaDanfe(*nota) + QStringLiteral(".pdf"));
}
