/*
 * Translates between the enumerations of the NF-e model and the short texts the XML layout uses
 * for them. Each field has a constant table of code and value pairs, and thin functions hand that
 * table to EnumeradoToStr for writing or StrToEnumerado for reading. The two ICMS situation fields
 * use a separate table for reading, because their written texts do not lead back to each value.
 * Event types are found by position in a list instead, and the last tables turn an ICMS situation
 * into the suffix of its XML group or field ID. Nothing here keeps state, so the functions can be
 * called in any order.
 */
#include "nfe/regras/nfe_codigos.h"

namespace {

// Each table lists the codes and values in the order of the layout; the
// writing and the reading conversion of a field share it unless noted.
constexpr TCodigoEnum<TpcnIndicadorPagamento> kIndPag[] = {{"0", TpcnIndicadorPagamento::ipVista},
                                                           {"1", TpcnIndicadorPagamento::ipPrazo},
                                                           {"2", TpcnIndicadorPagamento::ipOutras}};
// The codes are texts, not numbers taken from the enumerators, so reordering an enumeration does
// not change what is written as long as the pairs stay together.
constexpr TCodigoEnum<TpcnTipoNFe> kTpNF[] = {{"0", TpcnTipoNFe::tnEntrada}, {"1", TpcnTipoNFe::tnSaida}};
constexpr TCodigoEnum<TpcnTipoImpressao> kTpImp[] = {{"1", TpcnTipoImpressao::tiRetrato},
                                                     {"2", TpcnTipoImpressao::tiPaisagem}};
// There is no "6": the codes jump from "5" to "7", so a code cannot be worked out from an
// enumerator's position. The emission type is also part of the access key built by
// MontarChaveAcesso, so the code written in the note and the one in its key have to agree.
constexpr TCodigoEnum<TpcnTipoEmissao> kTpEmis[] = {
    {"1", TpcnTipoEmissao::teNormal}, {"2", TpcnTipoEmissao::teContingencia}, {"3", TpcnTipoEmissao::teSCAN},
    {"4", TpcnTipoEmissao::teDPEC},   {"5", TpcnTipoEmissao::teFSDA},         {"7", TpcnTipoEmissao::teSVCRS},
    {"8", TpcnTipoEmissao::teSVCSP}};
// This pair separates real notes from test ones: "1" is production, where a note has fiscal
// effect, and "2" is homologation. Swapping the two would send test notes as real ones.
constexpr TCodigoEnum<TpcnTipoAmbiente> kTpAmb[] = {{"1", TpcnTipoAmbiente::taProducao},
                                                    {"2", TpcnTipoAmbiente::taHomologacao}};
constexpr TCodigoEnum<TpcnFinalidadeNFe> kFinNFe[] = {
    {"1", TpcnFinalidadeNFe::fnNormal}, {"2", TpcnFinalidadeNFe::fnComplementar}, {"3", TpcnFinalidadeNFe::fnAjuste}};
constexpr TCodigoEnum<TpcnProcessoEmissao> kProcEmi[] = {{"0", TpcnProcessoEmissao::peAplicativoContribuinte},
                                                         {"1", TpcnProcessoEmissao::peAvulsaFisco},
                                                         {"2", TpcnProcessoEmissao::peAvulsaContribuinte},
                                                         {"3", TpcnProcessoEmissao::peContribuinteAplicativoFisco}};
// "0" stands last here while other tables begin with it. Each row carries its own code, so the
// place of a row does not give its meaning.
constexpr TCodigoEnum<TpcnTipoOperacao> kTpOP[] = {{"1", TpcnTipoOperacao::toVendaConcessionaria},
                                                   {"2", TpcnTipoOperacao::toFaturamentoDireto},
                                                   {"3", TpcnTipoOperacao::toVendaDireta},
                                                   {"0", TpcnTipoOperacao::toOutros}};
constexpr TCodigoEnum<TpcnCondicaoVeiculo> kCondVeic[] = {{"1", TpcnCondicaoVeiculo::cvAcabado},
                                                          {"2", TpcnCondicaoVeiculo::cvInacabado},
                                                          {"3", TpcnCondicaoVeiculo::cvSemiAcabado}};
constexpr TCodigoEnum<TpcnTipoArma> kTpArma[] = {{"0", TpcnTipoArma::taUsoPermitido},
                                                 {"1", TpcnTipoArma::taUsoRestrito}};
// Codes "3" and "5" are both national goods and differ by the imported content, above 40% or up to
// 40%. "6" and "7" repeat the foreign origins of "1" and "2" for goods without a similar national
// product.
constexpr TCodigoEnum<TpcnOrigemMercadoria> kOrig[] = {
    {"0", TpcnOrigemMercadoria::oeNacional},
    {"1", TpcnOrigemMercadoria::oeEstrangeiraImportacaoDireta},
    {"2", TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasil},
    {"3", TpcnOrigemMercadoria::oeNacionalConteudoImportacaoSuperior40},
    {"4", TpcnOrigemMercadoria::oeNacionalProcessosBasicos},
    {"5", TpcnOrigemMercadoria::oeNacionalConteudoImportacaoInferiorIgual40},
    {"6", TpcnOrigemMercadoria::oeEstrangeiraImportacaoDiretaSemSimilar},
    {"7", TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasilSemSimilar}};
// These codes are not interchangeable with those of kModBCST below: "0" means the added-value
// margin here and a listed price there.
constexpr TCodigoEnum<TpcnDeterminacaoBaseIcms> kModBC[] = {{"0", TpcnDeterminacaoBaseIcms::dbiMargemValorAgregado},
                                                            {"1", TpcnDeterminacaoBaseIcms::dbiPauta},
                                                            {"2", TpcnDeterminacaoBaseIcms::dbiPrecoTabelado},
                                                            {"3", TpcnDeterminacaoBaseIcms::dbiValorOperacao}};
// For tax substitution the added-value margin is "4" and the fixed price "5", against "0" and "1"
// in kModBC. A code copied from one field to the other would keep its look and change its meaning.
constexpr TCodigoEnum<TpcnDeterminacaoBaseIcmsST> kModBCST[] = {
    {"0", TpcnDeterminacaoBaseIcmsST::dbisPrecoTabelado},       {"1", TpcnDeterminacaoBaseIcmsST::dbisListaNegativa},
    {"2", TpcnDeterminacaoBaseIcmsST::dbisListaPositiva},       {"3", TpcnDeterminacaoBaseIcmsST::dbisListaNeutra},
    {"4", TpcnDeterminacaoBaseIcmsST::dbisMargemValorAgregado}, {"5", TpcnDeterminacaoBaseIcmsST::dbisPauta}};
// The codes start at "1", so there is no row for "0" and no value that stands for an absent
// reason. Whether the field is present has to be known apart from this enumeration.
constexpr TCodigoEnum<TpcnMotivoDesoneracaoICMS> kMotDesICMS[] = {
    {"1", TpcnMotivoDesoneracaoICMS::mdiTaxi},
    {"2", TpcnMotivoDesoneracaoICMS::mdiDeficienteFisico},
    {"3", TpcnMotivoDesoneracaoICMS::mdiProdutorAgropecuario},
    {"4", TpcnMotivoDesoneracaoICMS::mdiFrotistaLocadora},
    {"5", TpcnMotivoDesoneracaoICMS::mdiDiplomaticoConsular},
    {"6", TpcnMotivoDesoneracaoICMS::mdiAmazoniaLivreComercio},
    {"7", TpcnMotivoDesoneracaoICMS::mdiSuframa},
    {"8", TpcnMotivoDesoneracaoICMS::mdiVendaOrgaosPublicos},
    {"9", TpcnMotivoDesoneracaoICMS::mdiOutros}};
// Not in numeric order: "00", "49", "50" and "99" come first, the situations of taxed IPI, and the
// untaxed ones follow. The leading zero is part of the code: "01" has a row, "1" has none.
constexpr TCodigoEnum<TpcnCstIpi> kCSTIPI[] = {
    {"00", TpcnCstIpi::ipi00}, {"49", TpcnCstIpi::ipi49}, {"50", TpcnCstIpi::ipi50}, {"99", TpcnCstIpi::ipi99},
    {"01", TpcnCstIpi::ipi01}, {"02", TpcnCstIpi::ipi02}, {"03", TpcnCstIpi::ipi03}, {"04", TpcnCstIpi::ipi04},
    {"05", TpcnCstIpi::ipi05}, {"51", TpcnCstIpi::ipi51}, {"52", TpcnCstIpi::ipi52}, {"53", TpcnCstIpi::ipi53},
    {"54", TpcnCstIpi::ipi54}, {"55", TpcnCstIpi::ipi55}};
// The codes have gaps: after "09" comes "49", after "56" comes "60", after "67" comes "70" and
// after "75" comes "98". A number inside a gap, such as "57", has no value here.
constexpr TCodigoEnum<TpcnCstPis> kCSTPIS[] = {
    {"01", TpcnCstPis::pis01}, {"02", TpcnCstPis::pis02}, {"03", TpcnCstPis::pis03}, {"04", TpcnCstPis::pis04},
    {"05", TpcnCstPis::pis05}, {"06", TpcnCstPis::pis06}, {"07", TpcnCstPis::pis07}, {"08", TpcnCstPis::pis08},
    {"09", TpcnCstPis::pis09}, {"49", TpcnCstPis::pis49}, {"50", TpcnCstPis::pis50}, {"51", TpcnCstPis::pis51},
    {"52", TpcnCstPis::pis52}, {"53", TpcnCstPis::pis53}, {"54", TpcnCstPis::pis54}, {"55", TpcnCstPis::pis55},
    {"56", TpcnCstPis::pis56}, {"60", TpcnCstPis::pis60}, {"61", TpcnCstPis::pis61}, {"62", TpcnCstPis::pis62},
    {"63", TpcnCstPis::pis63}, {"64", TpcnCstPis::pis64}, {"65", TpcnCstPis::pis65}, {"66", TpcnCstPis::pis66},
    {"67", TpcnCstPis::pis67}, {"70", TpcnCstPis::pis70}, {"71", TpcnCstPis::pis71}, {"72", TpcnCstPis::pis72},
    {"73", TpcnCstPis::pis73}, {"74", TpcnCstPis::pis74}, {"75", TpcnCstPis::pis75}, {"98", TpcnCstPis::pis98},
    {"99", TpcnCstPis::pis99}};
// The same 33 codes as kCSTPIS, but the values belong to another enumeration, so the two tables
// cannot be merged into one. A code added to one tax usually has to be added to the other by hand.
constexpr TCodigoEnum<TpcnCstCofins> kCSTCOFINS[] = {
    {"01", TpcnCstCofins::cof01}, {"02", TpcnCstCofins::cof02}, {"03", TpcnCstCofins::cof03},
    {"04", TpcnCstCofins::cof04}, {"05", TpcnCstCofins::cof05}, {"06", TpcnCstCofins::cof06},
    {"07", TpcnCstCofins::cof07}, {"08", TpcnCstCofins::cof08}, {"09", TpcnCstCofins::cof09},
    {"49", TpcnCstCofins::cof49}, {"50", TpcnCstCofins::cof50}, {"51", TpcnCstCofins::cof51},
    {"52", TpcnCstCofins::cof52}, {"53", TpcnCstCofins::cof53}, {"54", TpcnCstCofins::cof54},
    {"55", TpcnCstCofins::cof55}, {"56", TpcnCstCofins::cof56}, {"60", TpcnCstCofins::cof60},
    {"61", TpcnCstCofins::cof61}, {"62", TpcnCstCofins::cof62}, {"63", TpcnCstCofins::cof63},
    {"64", TpcnCstCofins::cof64}, {"65", TpcnCstCofins::cof65}, {"66", TpcnCstCofins::cof66},
    {"67", TpcnCstCofins::cof67}, {"70", TpcnCstCofins::cof70}, {"71", TpcnCstCofins::cof71},
    {"72", TpcnCstCofins::cof72}, {"73", TpcnCstCofins::cof73}, {"74", TpcnCstCofins::cof74},
    {"75", TpcnCstCofins::cof75}, {"98", TpcnCstCofins::cof98}, {"99", TpcnCstCofins::cof99}};
// "9" means no freight at all and is not next in sequence after "2"; the codes between them have
// no row.
constexpr TCodigoEnum<TpcnModalidadeFrete> kModFrete[] = {{"0", TpcnModalidadeFrete::mfContaEmitente},
                                                          {"1", TpcnModalidadeFrete::mfContaDestinatario},
                                                          {"2", TpcnModalidadeFrete::mfContaTerceiros},
                                                          {"9", TpcnModalidadeFrete::mfSemFrete}};
// As with freight, the catch-all "9" stands apart from the running codes "0" to "3".
constexpr TCodigoEnum<TpcnIndicadorProcesso> kIndProc[] = {{"0", TpcnIndicadorProcesso::ipSEFAZ},
                                                           {"1", TpcnIndicadorProcesso::ipJusticaFederal},
                                                           {"2", TpcnIndicadorProcesso::ipJusticaEstadual},
                                                           {"3", TpcnIndicadorProcesso::ipSecexRFB},
                                                           {"9", TpcnIndicadorProcesso::ipOutros}};
// Two rows share crtRegimeNormal: an empty text, as from a note without the field, and "3" both
// read as the normal regime. Once read, the two cases can no longer be told apart.
constexpr TCodigoEnum<TpcnCRT> kCRT[] = {{"", TpcnCRT::crtRegimeNormal},
                                         {"1", TpcnCRT::crtSimplesNacional},
                                         {"2", TpcnCRT::crtSimplesExcessoReceita},
                                         {"3", TpcnCRT::crtRegimeNormal}};
constexpr TCodigoEnum<TpcnIndicadorTotal> kIndTot[] = {{"0", TpcnIndicadorTotal::itNaoSomaTotalNFe},
                                                       {"1", TpcnIndicadorTotal::itSomaTotalNFe}};
// The empty text has a row and a value of its own, so a reference without a model is a known case
// and not an unknown code. The filled codes are a digit and a letter, "2B", "2C" or "2D".
constexpr TCodigoEnum<TpcnECFModRef> kECFModRef[] = {{"", TpcnECFModRef::ECFModRefVazio},
                                                     {"2B", TpcnECFModRef::ECFModRef2B},
                                                     {"2C", TpcnECFModRef::ECFModRef2C},
                                                     {"2D", TpcnECFModRef::ECFModRef2D}};
// Here too the empty text is a value. The other codes are single capital letters, the only table
// of this kind in which no code is a number.
constexpr TCodigoEnum<TpcnISSQNcSitTrib> kISSQNcSitTrib[] = {{"", TpcnISSQNcSitTrib::ISSQNcSitTribVazio},
                                                             {"N", TpcnISSQNcSitTrib::ISSQNcSitTribNORMAL},
                                                             {"R", TpcnISSQNcSitTrib::ISSQNcSitTribRETIDA},
                                                             {"S", TpcnISSQNcSitTrib::ISSQNcSitTribSUBSTITUTA},
                                                             {"I", TpcnISSQNcSitTrib::ISSQNcSitTribISENTA}};
// Tells a reader of a paged query whether to ask again: with "1" there are more documents to
// fetch, with "0" the answer was the last.
constexpr TCodigoEnum<TpcnIndicadorContinuacao> kIndicadorContinuacao[] = {
    {"0", TpcnIndicadorContinuacao::icNaoPossuiMaisDocumentos},
    {"1", TpcnIndicadorContinuacao::icPossuiMaisDocumentos}};
// "1" and "2" both ask for notes without the recipient's manifestation. They differ in whether
// notes with a mere acknowledgement ("ciência") are included.
constexpr TCodigoEnum<TpcnIndicadorNFe> kIndicadorNFe[] = {{"0", TpcnIndicadorNFe::inTodas},
                                                           {"1", TpcnIndicadorNFe::inSemManifestacaoComCiencia},
                                                           {"2", TpcnIndicadorNFe::inSemManifestacaoSemCiencia}};
constexpr TCodigoEnum<TpcnIndicadorEmissor> kIndicadorEmissor[] = {{"0", TpcnIndicadorEmissor::ieTodos},
                                                                   {"1", TpcnIndicadorEmissor::ieRaizCNPJDiferente}};
// The table for writing. It differs from kCSOSNIcmsLeitura in the first row alone, so a new code
// belongs in both tables.
constexpr TCodigoEnum<TpcnCSOSNIcms> kCSOSNIcms[] = {
    {"0", TpcnCSOSNIcms::csosnVazio}, {"101", TpcnCSOSNIcms::csosn101}, {"102", TpcnCSOSNIcms::csosn102},
    {"103", TpcnCSOSNIcms::csosn103}, {"201", TpcnCSOSNIcms::csosn201}, {"202", TpcnCSOSNIcms::csosn202},
    {"203", TpcnCSOSNIcms::csosn203}, {"300", TpcnCSOSNIcms::csosn300}, {"400", TpcnCSOSNIcms::csosn400},
    {"500", TpcnCSOSNIcms::csosn500}, {"900", TpcnCSOSNIcms::csosn900}};
// The table for reading. An empty text gives csosnVazio, while "0", which the writing table uses
// for that value, has no row here. An empty situation therefore does not survive being written and
// read back.
constexpr TCodigoEnum<TpcnCSOSNIcms> kCSOSNIcmsLeitura[] = {
    {"", TpcnCSOSNIcms::csosnVazio},  {"101", TpcnCSOSNIcms::csosn101}, {"102", TpcnCSOSNIcms::csosn102},
    {"103", TpcnCSOSNIcms::csosn103}, {"201", TpcnCSOSNIcms::csosn201}, {"202", TpcnCSOSNIcms::csosn202},
    {"203", TpcnCSOSNIcms::csosn203}, {"300", TpcnCSOSNIcms::csosn300}, {"400", TpcnCSOSNIcms::csosn400},
    {"500", TpcnCSOSNIcms::csosn500}, {"900", TpcnCSOSNIcms::csosn900}};
// The table for writing, looked up by value, so a code may repeat: cst10 and cstPart10 both give
// "10"; cst41 and cstRep41 both give "41"; cst90, cstPart90 and cstICMSOutraUF all give "90".
// Using it for reading would leave these codes ambiguous.
constexpr TCodigoEnum<TpcnCSTIcms> kCSTICMS[] = {
    {"00", TpcnCSTIcms::cst00},    {"10", TpcnCSTIcms::cst10},          {"20", TpcnCSTIcms::cst20},
    {"30", TpcnCSTIcms::cst30},    {"40", TpcnCSTIcms::cst40},          {"41", TpcnCSTIcms::cst41},
    {"50", TpcnCSTIcms::cst50},    {"51", TpcnCSTIcms::cst51},          {"60", TpcnCSTIcms::cst60},
    {"70", TpcnCSTIcms::cst70},    {"80", TpcnCSTIcms::cst80},          {"81", TpcnCSTIcms::cst81},
    {"90", TpcnCSTIcms::cst90},    {"10", TpcnCSTIcms::cstPart10},      {"90", TpcnCSTIcms::cstPart90},
    {"41", TpcnCSTIcms::cstRep41}, {"90", TpcnCSTIcms::cstICMSOutraUF}, {"SN", TpcnCSTIcms::cstICMSSN}};
// The table for reading, in which each code stands once. "91" and "92" exist only here and are the
// way to reach cstICMSOutraUF and cstICMSSN, which are written as "90" and "SN". The partition and
// repass values have no row, so a caller that needs them must tell them from something other than
// the code, such as the group being read.
constexpr TCodigoEnum<TpcnCSTIcms> kCSTICMSLeitura[] = {
    {"00", TpcnCSTIcms::cst00}, {"10", TpcnCSTIcms::cst10},          {"20", TpcnCSTIcms::cst20},
    {"30", TpcnCSTIcms::cst30}, {"40", TpcnCSTIcms::cst40},          {"41", TpcnCSTIcms::cst41},
    {"50", TpcnCSTIcms::cst50}, {"51", TpcnCSTIcms::cst51},          {"60", TpcnCSTIcms::cst60},
    {"70", TpcnCSTIcms::cst70}, {"80", TpcnCSTIcms::cst80},          {"81", TpcnCSTIcms::cst81},
    {"90", TpcnCSTIcms::cst90}, {"91", TpcnCSTIcms::cstICMSOutraUF}, {"92", TpcnCSTIcms::cstICMSSN}};

}  // namespace

// The writing functions take any value of their enumeration, so an enumerator added without a row
// in its table has no code to write.
QString IndPagToStr(TpcnIndicadorPagamento v) { return EnumeradoToStr(v, kIndPag); }
// The enumeration returned follows from the type of the table passed. `ok` tells a known text from
// an unknown one, so a caller has to test it before trusting the value.
TpcnIndicadorPagamento StrToIndPag(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kIndPag); }
QString TpNFToStr(TpcnTipoNFe v) { return EnumeradoToStr(v, kTpNF); }
TpcnTipoNFe StrToTpNF(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kTpNF); }
QString TpImpToStr(TpcnTipoImpressao v) { return EnumeradoToStr(v, kTpImp); }
TpcnTipoImpressao StrToTpImp(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kTpImp); }
QString TpEmisToStr(TpcnTipoEmissao v) { return EnumeradoToStr(v, kTpEmis); }
// "6" is an unknown text here, like any other text without a row in kTpEmis.
TpcnTipoEmissao StrToTpEmis(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kTpEmis); }
QString TpAmbToStr(TpcnTipoAmbiente v) { return EnumeradoToStr(v, kTpAmb); }
TpcnTipoAmbiente StrToTpAmb(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kTpAmb); }
QString FinNFeToStr(TpcnFinalidadeNFe v) { return EnumeradoToStr(v, kFinNFe); }
TpcnFinalidadeNFe StrToFinNFe(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kFinNFe); }
QString ProcEmiToStr(TpcnProcessoEmissao v) { return EnumeradoToStr(v, kProcEmi); }
TpcnProcessoEmissao StrToProcEmi(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kProcEmi); }
QString TpOPToStr(TpcnTipoOperacao v) { return EnumeradoToStr(v, kTpOP); }
TpcnTipoOperacao StrToTpOP(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kTpOP); }
QString CondVeicToStr(TpcnCondicaoVeiculo v) { return EnumeradoToStr(v, kCondVeic); }
TpcnCondicaoVeiculo StrToCondVeic(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kCondVeic); }
QString TpArmaToStr(TpcnTipoArma v) { return EnumeradoToStr(v, kTpArma); }
TpcnTipoArma StrToTpArma(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kTpArma); }
QString OrigToStr(TpcnOrigemMercadoria v) { return EnumeradoToStr(v, kOrig); }
TpcnOrigemMercadoria StrToOrig(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kOrig); }
QString ModBCToStr(TpcnDeterminacaoBaseIcms v) { return EnumeradoToStr(v, kModBC); }
TpcnDeterminacaoBaseIcms StrToModBC(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kModBC); }
QString ModBCSTToStr(TpcnDeterminacaoBaseIcmsST v) { return EnumeradoToStr(v, kModBCST); }
TpcnDeterminacaoBaseIcmsST StrToModBCST(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kModBCST); }
QString MotDesICMSToStr(TpcnMotivoDesoneracaoICMS v) { return EnumeradoToStr(v, kMotDesICMS); }
TpcnMotivoDesoneracaoICMS StrToMotDesICMS(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kMotDesICMS); }
QString CSTIPIToStr(TpcnCstIpi v) { return EnumeradoToStr(v, kCSTIPI); }
// The code has to come as its two-character text. A situation that went through an integer loses
// its zero, and "5" is not "05".
TpcnCstIpi StrToCSTIPI(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kCSTIPI); }
QString CSTPISToStr(TpcnCstPis v) { return EnumeradoToStr(v, kCSTPIS); }
TpcnCstPis StrToCSTPIS(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kCSTPIS); }
QString CSTCOFINSToStr(TpcnCstCofins v) { return EnumeradoToStr(v, kCSTCOFINS); }
TpcnCstCofins StrToCSTCOFINS(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kCSTCOFINS); }
QString ModFreteToStr(TpcnModalidadeFrete v) { return EnumeradoToStr(v, kModFrete); }
TpcnModalidadeFrete StrToModFrete(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kModFrete); }
QString IndProcToStr(TpcnIndicadorProcesso v) { return EnumeradoToStr(v, kIndProc); }
TpcnIndicadorProcesso StrToIndProc(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kIndProc); }
QString CRTToStr(TpcnCRT v) { return EnumeradoToStr(v, kCRT); }
// An empty text is accepted as the normal regime, so `ok` does not reveal that the field was
// blank.
TpcnCRT StrToCRT(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kCRT); }
QString IndTotToStr(TpcnIndicadorTotal v) { return EnumeradoToStr(v, kIndTot); }
TpcnIndicadorTotal StrToIndTot(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kIndTot); }
QString ECFModRefToStr(TpcnECFModRef v) { return EnumeradoToStr(v, kECFModRef); }
// A blank model is a valid answer, ECFModRefVazio, so `ok` alone does not say that a model was
// given; compare the value for that.
TpcnECFModRef StrToECFModRef(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kECFModRef); }
QString ISSQNcSitTribToStr(TpcnISSQNcSitTrib v) { return EnumeradoToStr(v, kISSQNcSitTrib); }
TpcnISSQNcSitTrib StrToISSQNcSitTrib(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kISSQNcSitTrib); }
QString IndicadorContinuacaoToStr(TpcnIndicadorContinuacao v) { return EnumeradoToStr(v, kIndicadorContinuacao); }
TpcnIndicadorContinuacao StrToIndicadorContinuacao(bool& ok, const QString& s) {
  return StrToEnumerado(ok, s, kIndicadorContinuacao);
}
// This and the next function only write: both indicators are filters of an outgoing query and have
// no reading counterpart here.
QString IndicadorNFeToStr(TpcnIndicadorNFe v) { return EnumeradoToStr(v, kIndicadorNFe); }
QString IndicadorEmissorToStr(TpcnIndicadorEmissor v) { return EnumeradoToStr(v, kIndicadorEmissor); }

// Writing gives "0" for csosnVazio; reading takes the empty text instead.
QString CSOSNIcmsToStr(TpcnCSOSNIcms v) { return EnumeradoToStr(v, kCSOSNIcms); }
// Uses the reading table, so "0" does not give csosnVazio although CSOSNIcmsToStr writes it.
TpcnCSOSNIcms StrToCSOSNIcms(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kCSOSNIcmsLeitura); }

// cst45 and cstVazio have no code; the partition, the repass and the other
// state write the plain codes, which read back as the plain values.
QString CSTICMSToStr(TpcnCSTIcms v) { return EnumeradoToStr(v, kCSTICMS); }
// Written and read values can differ: cstPart10 is written as "10" and comes back as cst10, and
// cstICMSOutraUF is written as "90" and comes back as cst90. The "SN" written for cstICMSSN has no
// row for reading at all.
TpcnCSTIcms StrToCSTICMS(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kCSTICMSLeitura); }

namespace {

// The position in this list is the value of the enumerator, so the order must match the
// declaration of TpcnTpEvento. That is why "110112" stands at the end and not after "110111":
// sorting the codes would turn one event into another. A new code goes at the place of its
// enumerator.
constexpr const char* kCodigosEvento[] = {"110110", "110111", "210200", "210210", "210220", "210240", "110112"};

}  // namespace

// The whole text has to equal a code; a blank before or after it makes it unknown. `ok` is set on
// both ways out, so its value before the call does not matter.
TpcnTpEvento StrToTpEvento(bool& ok, const QString& texto) {
  // The bound repeats the length of kCodigosEvento and has to grow with it, or an added code would
  // never be compared.
  for (int i = 0; i < 7; ++i)
    if (texto.compare(QLatin1String(kCodigosEvento[i]), Qt::CaseInsensitive) == 0) {
      ok = true;
      // The index becomes the enumerator directly: "210200" is found at 2 and gives the enumerator
      // whose value is 2.
      return TpcnTpEvento(i);
    }
  // An unknown text still returns a real event type, the same one a correct code can give. Only
  // `ok` tells the two apart, so the value must not be used without it.
  ok = false;
  return TpcnTpEvento::teCCe;
}

namespace {

// Three answers of a query about a note, starting at "1". This table and the next serve reading
// only, as they describe what the tax authority reports.
constexpr TCodigoEnum<TpcnSituacaoNFe> kSituacaoNFe[] = {
    {"1", TpcnSituacaoNFe::snAutorizada}, {"2", TpcnSituacaoNFe::snDenegada}, {"3", TpcnSituacaoNFe::snCancelada}};
// "0" is the recipient not having answered yet. "4", the mere acknowledgement, comes after the
// final answers "1" to "3", so the codes do not rank how far the recipient has gone.
constexpr TCodigoEnum<TpcnSituacaoManifDest> kSituacaoManifDest[] = {{"0", TpcnSituacaoManifDest::smSemManifestacao},
                                                                     {"1", TpcnSituacaoManifDest::smConfirmada},
                                                                     {"2", TpcnSituacaoManifDest::smDesconhecida},
                                                                     {"3", TpcnSituacaoManifDest::smOperNaoRealizada},
                                                                     {"4", TpcnSituacaoManifDest::smCiencia}};

// The suffixes of the ICMS group names and field IDs.
using CstCodigoNfe = TpcnCSTIcms;
// Situations that share an XML group share its number: cst40, cst41 and cst50 all give "06", and
// both partition values give "10a". The texts repeat, so a value cannot be recovered from them.
// cstICMSOutraUF and cstICMSSN have no row, so they have no suffix here.
constexpr TCodigoEnum<CstCodigoNfe> kIdGrupoCST[] = {
    {"02", CstCodigoNfe::cst00},    {"03", CstCodigoNfe::cst10},      {"04", CstCodigoNfe::cst20},
    {"05", CstCodigoNfe::cst30},    {"06", CstCodigoNfe::cst40},      {"06", CstCodigoNfe::cst41},
    {"06", CstCodigoNfe::cst50},    {"07", CstCodigoNfe::cst51},      {"08", CstCodigoNfe::cst60},
    {"09", CstCodigoNfe::cst70},    {"10", CstCodigoNfe::cst80},      {"11", CstCodigoNfe::cst81},
    {"10", CstCodigoNfe::cst90},    {"10a", CstCodigoNfe::cstPart10}, {"10a", CstCodigoNfe::cstPart90},
    {"10b", CstCodigoNfe::cstRep41}};
using CsosnCodigoNfe = TpcnCSOSNIcms;
// Several codes are written in the group of another: 102, 103, 300 and 400 all go in group "102",
// and 202 and 203 in "202". The code itself is still written by CSOSNIcmsToStr, so csosn300
// appears as 300 inside the group named 102. csosnVazio belongs to no group.
constexpr TCodigoEnum<CsosnCodigoNfe> kGrupoCSOSN[] = {
    {"101", CsosnCodigoNfe::csosn101}, {"102", CsosnCodigoNfe::csosn102}, {"102", CsosnCodigoNfe::csosn103},
    {"102", CsosnCodigoNfe::csosn300}, {"102", CsosnCodigoNfe::csosn400}, {"201", CsosnCodigoNfe::csosn201},
    {"202", CsosnCodigoNfe::csosn202}, {"202", CsosnCodigoNfe::csosn203}, {"500", CsosnCodigoNfe::csosn500},
    {"900", CsosnCodigoNfe::csosn900}};
// Follows the grouping of kGrupoCSOSN: group "101" is "10c", "102" is "10d", "201" is "10e", "202"
// is "10f", "500" is "10g" and "900" is "10h". A code moved to another group has to move in both
// tables, or its name and its field ID would disagree.
constexpr TCodigoEnum<CsosnCodigoNfe> kIdGrupoCSOSN[] = {
    {"10c", CsosnCodigoNfe::csosn101}, {"10d", CsosnCodigoNfe::csosn102}, {"10d", CsosnCodigoNfe::csosn103},
    {"10d", CsosnCodigoNfe::csosn300}, {"10d", CsosnCodigoNfe::csosn400}, {"10e", CsosnCodigoNfe::csosn201},
    {"10f", CsosnCodigoNfe::csosn202}, {"10f", CsosnCodigoNfe::csosn203}, {"10g", CsosnCodigoNfe::csosn500},
    {"10h", CsosnCodigoNfe::csosn900}};

}  // namespace

// Any text other than "1", "2" or "3", the empty one included, is unknown; there is no value for a
// missing situation.
TpcnSituacaoNFe StrToSituacaoNFe(bool& ok, const QString& s) { return StrToEnumerado(ok, s, kSituacaoNFe); }

// A blank text is not the same as "0": it has no row and so is not read as a note without
// manifestation.
TpcnSituacaoManifDest StrToSituacaoManifDest(bool& ok, const QString& s) {
  return StrToEnumerado(ok, s, kSituacaoManifDest);
}

// Gives the suffix of a field ID, not the situation code: cst00 is "02" here and "00" in
// CSTICMSToStr. The two texts look alike, and "10" appears in both with different meanings.
QString CSTICMSToIdGrupo(TpcnCSTIcms v) { return EnumeradoToStr(v, kIdGrupoCST); }

// Gives the group a code is written in, which equals the code itself only for the one that names
// the group: csosn103 gives "102".
QString CSOSNIcmsToGrupo(TpcnCSOSNIcms v) { return EnumeradoToStr(v, kGrupoCSOSN); }

// Gives the field ID of the same group that CSOSNIcmsToGrupo names: csosn103 is in group "102" and
// gives "10d".
QString CSOSNIcmsToIdGrupo(TpcnCSOSNIcms v) { return EnumeradoToStr(v, kIdGrupoCSOSN); }
