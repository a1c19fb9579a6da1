// The layout codes: each enumeration to its code and back, with the quirks
// of the shared codes, the empty codes and the unknown ones.
#include <gtest/gtest.h>

#include "nfe/regras/nfe_codigos.h"

namespace {

// Reading: the value, whether it was accepted.
template <class E>
void esperaLeitura(E (*ler)(bool&, const QString&), const char* codigo, E valor, bool aceito) {
  bool ok = !aceito;
  EXPECT_EQ(ler(ok, QString::fromLatin1(codigo)), valor) << codigo;
  EXPECT_EQ(ok, aceito) << codigo;
}

TEST(CodigosNfe, LeituraDosCodigos) {
  esperaLeitura(StrToTpAmb, "2", TpcnTipoAmbiente::taHomologacao, true);
  esperaLeitura(StrToTpAmb, "3", TpcnTipoAmbiente::taProducao, false);
  esperaLeitura(StrToECFModRef, "2b", TpcnECFModRef::ECFModRef2B, true);
  esperaLeitura(StrToECFModRef, "", TpcnECFModRef::ECFModRefVazio, true);
  esperaLeitura(StrToISSQNcSitTrib, "n", TpcnISSQNcSitTrib::ISSQNcSitTribNORMAL, true);
  esperaLeitura(StrToCSTICMS, "SN", TpcnCSTIcms::cst00, false);
  esperaLeitura(StrToCSTICMS, "90", TpcnCSTIcms::cst90, true);
  esperaLeitura(StrToCSTICMS, "41", TpcnCSTIcms::cst41, true);
  esperaLeitura(StrToCSTICMS, "91", TpcnCSTIcms::cstICMSOutraUF, true);
  esperaLeitura(StrToCSTICMS, "92", TpcnCSTIcms::cstICMSSN, true);
  esperaLeitura(StrToCSTICMS, "45", TpcnCSTIcms::cst00, false);
  esperaLeitura(StrToCSOSNIcms, "0", TpcnCSOSNIcms::csosnVazio, false);
  esperaLeitura(StrToCSOSNIcms, "", TpcnCSOSNIcms::csosnVazio, true);
  esperaLeitura(StrToCSOSNIcms, "900", TpcnCSOSNIcms::csosn900, true);
  esperaLeitura(StrToTpOP, "0", TpcnTipoOperacao::toOutros, true);
  esperaLeitura(StrToIndTot, "x", TpcnIndicadorTotal::itNaoSomaTotalNFe, false);
  esperaLeitura(StrToIndTot, "1", TpcnIndicadorTotal::itSomaTotalNFe, true);
  esperaLeitura(StrToCRT, "", TpcnCRT::crtRegimeNormal, true);
  esperaLeitura(StrToCRT, "1", TpcnCRT::crtSimplesNacional, true);
  esperaLeitura(StrToCRT, "7", TpcnCRT::crtRegimeNormal, false);
  esperaLeitura(StrToTpEmis, "7", TpcnTipoEmissao::teSVCRS, true);
  esperaLeitura(StrToTpEmis, "6", TpcnTipoEmissao::teNormal, false);
  esperaLeitura(StrToModFrete, "9", TpcnModalidadeFrete::mfSemFrete, true);
  esperaLeitura(StrToCSTIPI, "55", TpcnCstIpi::ipi55, true);
  esperaLeitura(StrToCSTPIS, "98", TpcnCstPis::pis98, true);
  esperaLeitura(StrToCSTCOFINS, "10", TpcnCstCofins::cof01, false);
  esperaLeitura(StrToMotDesICMS, "9", TpcnMotivoDesoneracaoICMS::mdiOutros, true);
  esperaLeitura(StrToTpEvento, "210210", TpcnTpEvento::teManifDestCiencia, true);
  esperaLeitura(StrToTpEvento, "110112", TpcnTpEvento::teEncerramento, true);
  esperaLeitura(StrToTpEvento, "999999", TpcnTpEvento::teCCe, false);
  esperaLeitura(StrToSituacaoNFe, "3", TpcnSituacaoNFe::snCancelada, true);
  esperaLeitura(StrToSituacaoManifDest, "4", TpcnSituacaoManifDest::smCiencia, true);
  esperaLeitura(StrToIndicadorContinuacao, "1", TpcnIndicadorContinuacao::icPossuiMaisDocumentos, true);
}

TEST(CodigosNfe, EscritaDosCodigos) {
  const struct {
    QString escrito;
    const char* esperado;
  } casos[] = {
      {CSTICMSToStr(TpcnCSTIcms::cstICMSSN), "SN"},
      {CSTICMSToStr(TpcnCSTIcms::cstPart90), "90"},
      {CSTICMSToStr(TpcnCSTIcms::cstRep41), "41"},
      {CSTICMSToStr(TpcnCSTIcms::cst45), ""},
      {CSTICMSToStr(TpcnCSTIcms::cstVazio), ""},
      {CSOSNIcmsToStr(TpcnCSOSNIcms::csosnVazio), "0"},
      {TpOPToStr(TpcnTipoOperacao::toVendaConcessionaria), "1"},
      {CRTToStr(TpcnCRT::crtRegimeNormal), "3"},
      {IndTotToStr(TpcnIndicadorTotal::itSomaTotalNFe), "1"},
      {ECFModRefToStr(TpcnECFModRef::ECFModRefVazio), ""},
      {TpEmisToStr(TpcnTipoEmissao::teSVCSP), "8"},
      {OrigToStr(TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasilSemSimilar), "7"},
      {ModBCSTToStr(TpcnDeterminacaoBaseIcmsST::dbisPauta), "5"},
      {CSTIPIToStr(TpcnCstIpi::ipi01), "01"},
      {IndicadorNFeToStr(TpcnIndicadorNFe::inSemManifestacaoSemCiencia), "2"},
      {IndicadorEmissorToStr(TpcnIndicadorEmissor::ieRaizCNPJDiferente), "1"},
      {CSTICMSToIdGrupo(TpcnCSTIcms::cst00), "02"},
      {CSTICMSToIdGrupo(TpcnCSTIcms::cst50), "06"},
      {CSTICMSToIdGrupo(TpcnCSTIcms::cstRep41), "10b"},
      {CSTICMSToIdGrupo(TpcnCSTIcms::cstICMSSN), ""},
      {CSOSNIcmsToGrupo(TpcnCSOSNIcms::csosn400), "102"},
      {CSOSNIcmsToGrupo(TpcnCSOSNIcms::csosnVazio), ""},
      {CSOSNIcmsToIdGrupo(TpcnCSOSNIcms::csosn203), "10f"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.escrito, QString::fromLatin1(c.esperado)) << c.esperado;
}

}  // namespace
