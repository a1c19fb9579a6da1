// The coded fields of the NF-e layout and of the service messages: each an
// enumeration held in the document model, with the conversions between a
// value and the code the XML carries.
//
// Writing a value the table does not list gives the empty text; reading an
// unknown code sets the flag false and gives the table's first value. Reading
// ignores letter case. Where a value is listed twice the later entry wins.
#pragma once

#include <QString>
#include <cstddef>
#include <utility>

// --- the generic conversions ----------------------------------------------

// One table entry: the code and its value.
template <class E>
using TCodigoEnum = std::pair<const char*, E>;

template <class E, std::size_t N>
QString EnumeradoToStr(E valor, const TCodigoEnum<E> (&tabela)[N]) {
  QString r;
  for (const auto& e : tabela)
    if (e.second == valor) r = QString::fromLatin1(e.first);
  return r;
}

template <class E, std::size_t N>
E StrToEnumerado(bool& ok, const QString& texto, const TCodigoEnum<E> (&tabela)[N]) {
  ok = false;
  E r = tabela[0].second;
  for (const auto& e : tabela)
    if (texto.compare(QLatin1String(e.first), Qt::CaseInsensitive) == 0) {
      r = e.second;
      ok = true;
    }
  return r;
}

// --- enumerations without conversions of their own -------------------------

// The layout generation a message is written in: TsPL005c before NF-e 2.00,
// TsPL006 NF-e 2.00; the others are other electronic documents.
enum class TpcnSchema { TsPL005c, TsPL006, TsPL_CTe_103, TsPL_CTe_104, TsPL_MDFe_100 };
// When a writer adds the signature block.
enum class TpcnTagAssinatura { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };
enum class TpcnTpEvento {
  teCCe,
  teCancelamento,
  teManifDestConfirmacao,
  teManifDestCiencia,
  teManifDestDesconhecimento,
  teManifDestOperNaoRealizada,
  teEncerramento
};
enum class TpcnSituacaoNFe { snAutorizada, snDenegada, snCancelada };
enum class TpcnSituacaoManifDest { smSemManifestacao, smConfirmada, smDesconhecida, smOperNaoRealizada, smCiencia };

// The first of the seven event codes equal to the text; teCCe and false when
// none is.
TpcnTpEvento StrToTpEvento(bool& ok, const QString& texto);
TpcnSituacaoNFe StrToSituacaoNFe(bool& ok, const QString& texto);
TpcnSituacaoManifDest StrToSituacaoManifDest(bool& ok, const QString& texto);

// --- enumerations with conversions ------------------------------------------

enum class TpcnIndicadorPagamento { ipVista, ipPrazo, ipOutras };
enum class TpcnTipoNFe { tnEntrada, tnSaida };
enum class TpcnTipoImpressao { tiRetrato, tiPaisagem };
enum class TpcnTipoEmissao { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCRS, teSVCSP };
enum class TpcnTipoAmbiente { taProducao, taHomologacao };
enum class TpcnFinalidadeNFe { fnNormal, fnComplementar, fnAjuste };
enum class TpcnProcessoEmissao {
  peAplicativoContribuinte,
  peAvulsaFisco,
  peAvulsaContribuinte,
  peContribuinteAplicativoFisco
};
enum class TpcnTipoOperacao { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
enum class TpcnCondicaoVeiculo { cvAcabado, cvInacabado, cvSemiAcabado };
enum class TpcnTipoArma { taUsoPermitido, taUsoRestrito };
enum class TpcnOrigemMercadoria {
  oeNacional,
  oeEstrangeiraImportacaoDireta,
  oeEstrangeiraAdquiridaBrasil,
  oeNacionalConteudoImportacaoSuperior40,
  oeNacionalProcessosBasicos,
  oeNacionalConteudoImportacaoInferiorIgual40,
  oeEstrangeiraImportacaoDiretaSemSimilar,
  oeEstrangeiraAdquiridaBrasilSemSimilar
};
enum class TpcnCSOSNIcms {
  csosnVazio,
  csosn101,
  csosn102,
  csosn103,
  csosn201,
  csosn202,
  csosn203,
  csosn300,
  csosn400,
  csosn500,
  csosn900
};
enum class TpcnCSTIcms {
  cst00,
  cst10,
  cst20,
  cst30,
  cst40,
  cst41,
  cst45,
  cst50,
  cst51,
  cst60,
  cst70,
  cst80,
  cst81,
  cst90,
  cstPart10,
  cstPart90,
  cstRep41,
  cstVazio,
  cstICMSOutraUF,
  cstICMSSN
};
enum class TpcnDeterminacaoBaseIcms { dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao };
enum class TpcnDeterminacaoBaseIcmsST {
  dbisPrecoTabelado,
  dbisListaNegativa,
  dbisListaPositiva,
  dbisListaNeutra,
  dbisMargemValorAgregado,
  dbisPauta
};
enum class TpcnMotivoDesoneracaoICMS {
  mdiTaxi,
  mdiDeficienteFisico,
  mdiProdutorAgropecuario,
  mdiFrotistaLocadora,
  mdiDiplomaticoConsular,
  mdiAmazoniaLivreComercio,
  mdiSuframa,
  mdiVendaOrgaosPublicos,
  mdiOutros
};
enum class TpcnCstIpi { ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55 };
enum class TpcnCstPis {
  pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50,
  pis51, pis52, pis53, pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64,
  pis65, pis66, pis67, pis70, pis71, pis72, pis73, pis74, pis75, pis98, pis99
};
enum class TpcnCstCofins {
  cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50,
  cof51, cof52, cof53, cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64,
  cof65, cof66, cof67, cof70, cof71, cof72, cof73, cof74, cof75, cof98, cof99
};
enum class TpcnModalidadeFrete { mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfSemFrete };
enum class TpcnIndicadorProcesso { ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipOutros };
enum class TpcnCRT { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };
enum class TpcnIndicadorTotal { itSomaTotalNFe, itNaoSomaTotalNFe };
enum class TpcnECFModRef { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
enum class TpcnISSQNcSitTrib {
  ISSQNcSitTribVazio,
  ISSQNcSitTribNORMAL,
  ISSQNcSitTribRETIDA,
  ISSQNcSitTribSUBSTITUTA,
  ISSQNcSitTribISENTA
};
enum class TpcnIndicadorNFe { inTodas, inSemManifestacaoComCiencia, inSemManifestacaoSemCiencia };
enum class TpcnIndicadorEmissor { ieTodos, ieRaizCNPJDiferente };
enum class TpcnIndicadorContinuacao { icNaoPossuiMaisDocumentos, icPossuiMaisDocumentos };

QString IndPagToStr(TpcnIndicadorPagamento v);
TpcnIndicadorPagamento StrToIndPag(bool& ok, const QString& s);
QString TpNFToStr(TpcnTipoNFe v);
TpcnTipoNFe StrToTpNF(bool& ok, const QString& s);
QString TpImpToStr(TpcnTipoImpressao v);
TpcnTipoImpressao StrToTpImp(bool& ok, const QString& s);
QString TpEmisToStr(TpcnTipoEmissao v);
TpcnTipoEmissao StrToTpEmis(bool& ok, const QString& s);
QString TpAmbToStr(TpcnTipoAmbiente v);
TpcnTipoAmbiente StrToTpAmb(bool& ok, const QString& s);
QString FinNFeToStr(TpcnFinalidadeNFe v);
TpcnFinalidadeNFe StrToFinNFe(bool& ok, const QString& s);
QString ProcEmiToStr(TpcnProcessoEmissao v);
TpcnProcessoEmissao StrToProcEmi(bool& ok, const QString& s);
QString TpOPToStr(TpcnTipoOperacao v);
TpcnTipoOperacao StrToTpOP(bool& ok, const QString& s);
QString CondVeicToStr(TpcnCondicaoVeiculo v);
TpcnCondicaoVeiculo StrToCondVeic(bool& ok, const QString& s);
QString TpArmaToStr(TpcnTipoArma v);
TpcnTipoArma StrToTpArma(bool& ok, const QString& s);
QString OrigToStr(TpcnOrigemMercadoria v);
TpcnOrigemMercadoria StrToOrig(bool& ok, const QString& s);
// csosnVazio writes "0"; reading takes the empty text for it, not "0".
QString CSOSNIcmsToStr(TpcnCSOSNIcms v);
TpcnCSOSNIcms StrToCSOSNIcms(bool& ok, const QString& s);
// Several values share a code ("10", "41", "90" read as the plain ones);
// "91" reads as cstICMSOutraUF and "92" as cstICMSSN.
QString CSTICMSToStr(TpcnCSTIcms v);
TpcnCSTIcms StrToCSTICMS(bool& ok, const QString& s);
QString ModBCToStr(TpcnDeterminacaoBaseIcms v);
TpcnDeterminacaoBaseIcms StrToModBC(bool& ok, const QString& s);
QString ModBCSTToStr(TpcnDeterminacaoBaseIcmsST v);
TpcnDeterminacaoBaseIcmsST StrToModBCST(bool& ok, const QString& s);
QString MotDesICMSToStr(TpcnMotivoDesoneracaoICMS v);
TpcnMotivoDesoneracaoICMS StrToMotDesICMS(bool& ok, const QString& s);
QString CSTIPIToStr(TpcnCstIpi v);
TpcnCstIpi StrToCSTIPI(bool& ok, const QString& s);
QString CSTPISToStr(TpcnCstPis v);
TpcnCstPis StrToCSTPIS(bool& ok, const QString& s);
QString CSTCOFINSToStr(TpcnCstCofins v);
TpcnCstCofins StrToCSTCOFINS(bool& ok, const QString& s);
QString ModFreteToStr(TpcnModalidadeFrete v);
TpcnModalidadeFrete StrToModFrete(bool& ok, const QString& s);
QString IndProcToStr(TpcnIndicadorProcesso v);
TpcnIndicadorProcesso StrToIndProc(bool& ok, const QString& s);
// The empty text reads as crtRegimeNormal, which writes "3".
QString CRTToStr(TpcnCRT v);
TpcnCRT StrToCRT(bool& ok, const QString& s);
// An unknown code reads as itNaoSomaTotalNFe.
QString IndTotToStr(TpcnIndicadorTotal v);
TpcnIndicadorTotal StrToIndTot(bool& ok, const QString& s);
QString ECFModRefToStr(TpcnECFModRef v);
TpcnECFModRef StrToECFModRef(bool& ok, const QString& s);
QString ISSQNcSitTribToStr(TpcnISSQNcSitTrib v);
TpcnISSQNcSitTrib StrToISSQNcSitTrib(bool& ok, const QString& s);
QString IndicadorNFeToStr(TpcnIndicadorNFe v);
QString IndicadorEmissorToStr(TpcnIndicadorEmissor v);
QString IndicadorContinuacaoToStr(TpcnIndicadorContinuacao v);
TpcnIndicadorContinuacao StrToIndicadorContinuacao(bool& ok, const QString& s);

// --- group-name and field-ID suffixes of the ICMS groups ----------------------

QString CSTICMSToIdGrupo(TpcnCSTIcms v);
QString CSOSNIcmsToGrupo(TpcnCSOSNIcms v);
QString CSOSNIcmsToIdGrupo(TpcnCSOSNIcms v);
