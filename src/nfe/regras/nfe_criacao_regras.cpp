/*
 * Turns the lines of a commercial document into NF-e items, their taxes and the note's totals, and
 * answers small questions about document kinds, parties and codes. For each line, PreencherProduto
 * fills the product part and CalcularImpostos the tax part; both add to one shared TSomasNfe,
 * which PreencherTotais reads once the items are done. ProblemaDaLinha belongs before
 * CalcularImpostos, because it refuses the lines whose numbers would make the tax formulas divide
 * by zero. Problems come back as text or lists of text, and an empty result means that none was
 * found. TContextoNfe carries the document-wide options that choose between the formulas.
 */
#include "nfe/regras/nfe_criacao_regras.h"

#include <QStringList>
#include <cmath>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_emissao_regras.h"
#include "schema/regras_icms.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace NfeCriacao {

namespace {

TMoeda moedaCriacaoNfe(double valor) { return TMoeda::DeReal(valor); }
double r2CriacaoNfe(double valor) { return RotinasNumero::Arredonda2(valor); }

// Lines of kind "2", "F" and "8" carry imported goods.
bool linhaDeImportacaoNfe(const TLinhaNfe& l) {
  return l.Tipo == QLatin1String("2") || l.Tipo == QLatin1String("F") || l.Tipo == QLatin1String("8");
}

// Only the first two characters count, compared exactly: "CP1234" matches "CP", while "cp1234" or
// a number with a leading blank does not.
bool pesquisaNaListaCriacao(const QString& numero, std::initializer_list<const char*> kinds) {
  const QString k = numero.left(2);
  for (const char* p : kinds)
    if (k == QLatin1String(p)) return true;
  return false;
}

// Holds the words that ObservacaoCreditoSimples searches for to see that the sentence is already
// present. Reword both together, or a second pass over the same note appends the sentence again.
const QString kSimplesFraseCriacao =
    QStringLiteral("Documento emitido por ME ou EPP optante pelo simples nacional, permite o aproveitamento de crédito do "
                   "icms no valor de ");

}  // namespace

// Differs from DocumentoComDeclaracao only by "DV", which counts as an entry here and not there.
bool DocumentoDeEntrada(const QString& numero) { return pesquisaNaListaCriacao(numero, {"CP", "DV", "EI", "CC"}); }

bool DocumentoComDeclaracao(const QString& numero) { return pesquisaNaListaCriacao(numero, {"CP", "CC", "EI"}); }

namespace {

// Accents, outer blanks and letter case are ignored. A blank country gives false, so the callers
// test for blank themselves.
bool paisBrasilCriacaoNfe(const QString& pais) {
  return RotinasTexto::TirarAcento(pais.trimmed()).compare(QLatin1String("BRASIL"), Qt::CaseInsensitive) == 0;
}

// The callers take a result of zero or less as an unknown state.
int codigoUfCriacaoNfe(const QString& uf) { return NotaUtil::UFparaCodigo(uf.trimmed().toUpper()); }

// The 7 digits of an IBGE city code whose first two are the state's.
bool municipioDaUfCriacaoNfe(int cMun, const QString& uf) {
  // Integer division drops the last five digits: 3550308 / 100000 gives 35, which must equal the
  // state's code. An unknown state fails whatever the city is.
  const int cUF = codigoUfCriacaoNfe(uf);
  return cUF > 0 && cMun >= 1000000 && cMun <= 9999999 && cMun / 100000 == cUF;
}

}  // namespace

// A blank country counts as domestic, in step with CodigoPaisDoDestinatario, which gives Brazil's
// code for it.
bool DestinatarioNoExterior(const QString& pais) {
  return !pais.trimmed().isEmpty() && !paisBrasilCriacaoNfe(pais);
}

// Brazil's code is fixed and wins over whatever the register holds. For another country only a
// positive register code is accepted; without one the result is empty, and the caller must deal
// with that.
std::optional<int> CodigoPaisDoDestinatario(const QString& pais, std::optional<int> doCadastro) {
  if (pais.trimmed().isEmpty() || paisBrasilCriacaoNfe(pais)) return 1058;
  if (doCadastro && *doCadastro > 0) return doCadastro;
  return std::nullopt;
}

// Gathers all the gaps instead of stopping at the first, so the user can mend them in one go. An
// empty list means nothing was found lacking.
QStringList FaltasDasPartes(const TNFe& nfe) {
  QStringList r;
  const TEmit& em = nfe.Emit;
  if (RotinasTexto::SoNumeros(em.CNPJCPF).trimmed().isEmpty()) r << QStringLiteral("CNPJ do emitente");
  if (em.IE.trimmed().isEmpty()) r << QStringLiteral("Inscrição Estadual do emitente");
  // The city is compared with the state's code, so it is checked only once the state is known; a
  // bad state is reported alone and not as two gaps.
  if (codigoUfCriacaoNfe(em.EnderEmit.UF) <= 0)
    r << QStringLiteral("UF do emitente (") + em.EnderEmit.UF.trimmed() + QLatin1Char(')');
  else if (!municipioDaUfCriacaoNfe(em.EnderEmit.cMun, em.EnderEmit.UF))
    r << QStringLiteral("Código IBGE da cidade do emitente (") + em.EnderEmit.xMun.trimmed() + QLatin1Char(')');
  const TDest& de = nfe.Dest;
  const TEndereco& ed = de.EnderDest;
  // The country decides what else is required. Without a code only the country is reported; with
  // 1058 the tax number, state and city are checked too; a recipient in another country needs none
  // of these.
  if (ed.cPais <= 0) {
    r << QStringLiteral("Código do país do destinatário (") + ed.xPais.trimmed() + QLatin1Char(')');
  } else if (ed.cPais == 1058) {
    if (RotinasTexto::SoNumeros(de.CNPJCPF).trimmed().isEmpty()) r << QStringLiteral("CNPJ ou CPF do destinatário");
    if (codigoUfCriacaoNfe(ed.UF) <= 0)
      r << QStringLiteral("UF do destinatário (") + ed.UF.trimmed() + QLatin1Char(')');
    else if (!municipioDaUfCriacaoNfe(ed.cMun, ed.UF))
      r << QStringLiteral("Código IBGE da cidade do destinatário (") + ed.xMun.trimmed() + QLatin1Char(')');
  }
  return r;
}

// Codes other than "1" and "2", the blank one included, fall to the normal regime.
// CalcularImpostos later compares the result with the shape of each line's tax situation.
TpcnCRT CrtDoCodigo(const QString& codigo) {
  const QString c = codigo.trimmed();
  if (c == QLatin1String("1")) return TpcnCRT::crtSimplesNacional;
  if (c == QLatin1String("2")) return TpcnCRT::crtSimplesExcessoReceita;
  return TpcnCRT::crtRegimeNormal;
}

// Expects the four-digit code, and both ends of each range belong to it: 5667 is fuel, 5668 is
// not. The six-digit numbers CfopDaLinha can return match none of the ranges.
bool CfopDeCombustivel(int c) {
  return (c >= 1651 && c <= 1653) || (c >= 1658 && c <= 1664) || (c >= 2651 && c <= 2653) ||
         (c >= 2658 && c <= 2664) || (c >= 3651 && c <= 3653) || (c >= 5651 && c <= 5667) ||
         (c >= 6651 && c <= 6667) || c == 7651 || c == 7654 || c == 7667;
}

// The line's own nature wins and the document's fills in for a blank one. Keeping the digits turns
// "5.102 Venda" into 5102 and "5.102-01" into 510201; a text without digits gives 0.
int CfopDaLinha(const QString& naturezaLinha, const QString& naturezaDocumento) {
  const QString n = naturezaLinha.trimmed().isEmpty() ? naturezaDocumento : naturezaLinha;
  return RotinasTexto::SoNumeros(n).trimmed().left(6).toInt();
}

// Looks at the length alone, so the caller must pass the text already reduced to digits.
bool NcmValido(const QString& digitos) { return digitos.size() == 2 || digitos.size() == 8; }

// With "-F" in the number the dash is skipped and the F kept: "1234-F02" gives "F02". Without it
// the first four characters are the answer.
QString NumeroDuplicata(const QString& documento) {
  const qsizetype i = documento.indexOf(QLatin1String("-F"));
  return i < 0 ? documento.left(4) : documento.mid(i + 1, 4);
}

// Divides whole cents so that the shares add up to the freight again. The last line takes the
// remainder: 10.00 over 3 lines is 1000 cents, giving 3.33, 3.33 and 3.34. With no lines the list
// is empty, which also avoids dividing by zero.
QList<double> RatearFrete(double frete, int linhas) {
  QList<double> partes;
  if (linhas <= 0) return partes;
  const qint64 centavos = std::llround(frete * 100);
  const qint64 parte = centavos / linhas;
  for (int i = 0; i < linhas; ++i)
    partes << double(i == linhas - 1 ? centavos - parte * (linhas - 1) : parte) / 100.0;
  return partes;
}

// A note that already holds the sentence comes back unchanged, even if the value or rate passed
// now differs from the one written in it. A blank note becomes the sentence alone.
QString ObservacaoCreditoSimples(const QString& observacao, double valorIcms, double aliquota) {
  if (observacao.contains(QStringLiteral("Documento emitido por ME ou EPP optante pelo simples nacional,")))
    return observacao;
  const QString frase = kSimplesFraseCriacao + QStringLiteral("R$") + RotinasNumero::TextoAgrupado(valorIcms, 2, 15) +
                        QStringLiteral(" correspondente a aliquota de ") +
                        RotinasNumero::TextoAgrupado(aliquota, 2, 15) +
                        QStringLiteral(" nos termos do artigo 23 da lei complementar 123/06");
  return observacao.trimmed().isEmpty() ? frase : observacao + QStringLiteral("\n\r") + frase;
}

// Fills the product part of one item and adds its discount and value to the sums, so it must run
// once per line; a second run would count the line twice.
void PreencherProduto(TDetCollectionItem& item, const TLinhaNfe& l, const TContextoNfe& c, TSomasNfe& somas) {
  TProd& p = item.Prod;
  p.cProd = l.Codigo;
  p.cEAN = p.cEANTrib = l.CodigoFornecedor;
  if (c.NotaNormal && !c.DescricaoResumida) {
    // A line without its long description keeps its short one.
    p.xProd = (l.Detalhada.trimmed().isEmpty() ? l.Descricao : l.Detalhada).left(120);
    item.infAdProd.clear();
  } else {
    // In this branch both descriptions are kept, each in its own field, and neither is cut to 120
    // characters.
    p.xProd = l.Descricao;
    item.infAdProd = l.Detalhada;
  }
  const double bruto = l.PrecoVenda * l.Qtde;
  // The gross is rounded before the test, so a fraction of a cent makes no discount: 10.004
  // against a total of 10.00 gives none. With 3 units at 10.00 and a total of 27.00 the discount
  // is 3.00.
  if (r2CriacaoNfe(bruto) - l.Total > 0) {
    p.vDesc = moedaCriacaoNfe(bruto - l.Total);
    somas.Descontos += p.vDesc.Real();
  }
  const double acrescimoUnitario = l.PrecoVenda * l.Acrescimo / 100;
  p.qCom = p.qTrib = moedaCriacaoNfe(l.Qtde);
  p.uCom = p.uTrib = l.Unidade;
  // The import value is spread over the units so that quantity times unit price gives vProd. With
  // 4 units at 10.00, a 5% surcharge and 8.00 of import value, the unit is 2.00 + 10.00 + 0.50 =
  // 12.50 and vProd is 50.00. The zero test guards the division.
  p.vUnCom = p.vUnTrib = (l.Qtde != 0 ? l.ValorImportacao / l.Qtde : 0) + l.PrecoVenda + acrescimoUnitario;
  p.vProd = moedaCriacaoNfe(l.ValorImportacao + l.Qtde * (l.PrecoVenda + acrescimoUnitario));
  // Adds the item's rounded value and not the raw product, so that the note's total agrees with
  // the items as written.
  somas.Produtos += r2CriacaoNfe(p.vProd.Real());
  p.IndTot = TpcnIndicadorTotal::itSomaTotalNFe;
}

// Mirrors the conditions under which CalcularImpostos divides by the document's totals or by 100
// less the ICMS rate. Keep the two in step: a new division there needs its test here.
QString ProblemaDaLinha(const TLinhaNfe& l, const TContextoNfe& c) {
  const QString item = QStringLiteral(", Verifique o item de código interno [") + l.Codigo + QStringLiteral("] ");
  if (l.Qtde <= 0) return item + QStringLiteral("ele está sem quantidade! Operação abortada!");
  // Four characters mark a Simples line, which does not go through the import formula of
  // icmsNormalNfe and so needs no test for it.
  const bool cst = l.SitTrib.trimmed().size() != 4;
  const bool partilha = cst && NfeEmissao::DocumentoDeImportacao(c.Numero) && c.Exterior;
  const bool alternativa = linhaDeImportacaoNfe(l) && c.Exterior && c.ImportacaoAlternativa;
  if ((partilha && c.TotalLinhas <= 0) || (alternativa && c.SomaTotaisTodas <= 0))
    return item + QStringLiteral("a importação não pode ser rateada: os itens do documento somam zero! Operação abortada!");
  // The import base is divided by 100 - Icms: at 100 that is zero, and above it the base would
  // turn negative.
  if ((partilha || alternativa) && l.Icms >= 100)
    return item + QStringLiteral("a alíquota de ICMS de 100% não permite calcular a base da importação! Operação abortada!");
  return QString();
}

namespace {

// Writes the PIS and COFINS groups from values already worked out on the line; nothing is
// calculated here. The sums read the item's fields back, so the item should arrive fresh, or
// values left from an earlier fill would be added again.
void preencherPisCofinsNfe(TImposto& imp, const TLinhaNfe& l, TSomasNfe& somas) {
  bool ok = false;
  const auto tipo = [](const QString& t) { return t.trimmed().toUpper(); };
  // The situation is the line's own, with or without values to go with it
  // (an exempt or untaxed line has none).
  if (l.PisCst.trimmed().isEmpty()) {
    imp.PIS = TPIS{};
    imp.PIS.CST = TpcnCstPis::pis99;
  } else {
    imp.PIS.CST = StrToCSTPIS(ok, l.PisCst.trimmed());
  }
  // The values are written only when the set for the calculation kind is complete and positive.
  // Otherwise the group carries the situation code alone.
  if (l.PisCst.trimmed().isEmpty()) {
    // no values
  } else if (tipo(l.TipoCalculoPis) == QLatin1String("PERCENTUAL") && l.PisVbc > 0 && l.PisPpis > 0 && l.PisVpis > 0) {
    imp.PIS.vBC = moedaCriacaoNfe(l.PisVbc);
    imp.PIS.pPIS = moedaCriacaoNfe(l.PisPpis);
    imp.PIS.vPIS = moedaCriacaoNfe(l.PisVpis);
  } else if (tipo(l.TipoCalculoPis) == QLatin1String("EM VALOR") && l.Qtde > 0 && l.PisValiqProd > 0 && l.PisVpis > 0) {
    imp.PIS.qBCProd = moedaCriacaoNfe(l.Qtde);
    imp.PIS.vAliqProd = moedaCriacaoNfe(l.PisValiqProd);
    imp.PIS.vPIS = moedaCriacaoNfe(l.PisVpis);
  }
  somas.Pis += imp.PIS.vPIS.Real();
  // Substitution needs a PIS situation and a calculation kind of its own. Its values are written
  // without a test for positive numbers and do not enter somas.Pis.
  if (!l.PisCst.trimmed().isEmpty() && !l.TipoCalculoPisSt.trimmed().isEmpty()) {
    if (tipo(l.TipoCalculoPisSt) == QLatin1String("PERCENTUAL")) {
      imp.PISST.vBc = moedaCriacaoNfe(l.PisStVbc);
      imp.PISST.pPis = moedaCriacaoNfe(l.PisStPpis);
      imp.PISST.vPIS = moedaCriacaoNfe(l.PisStVpis);
    } else if (tipo(l.TipoCalculoPisSt) == QLatin1String("EM VALOR")) {
      imp.PISST.qBCProd = moedaCriacaoNfe(l.Qtde);
      imp.PISST.vAliqProd = moedaCriacaoNfe(l.PisStValiqProd);
      imp.PISST.vPIS = moedaCriacaoNfe(l.PisStVpis);
    }
  }

  // Without a COFINS situation the method ends here, so the COFINS substitution below is not
  // written either, matching the condition on the PIS side.
  if (l.CofCst.trimmed().isEmpty()) {
    imp.COFINS = TCOFINS{};
    imp.COFINS.CST = TpcnCstCofins::cof99;
    return;
  }
  imp.COFINS.CST = StrToCSTCOFINS(ok, l.CofCst.trimmed());
  if (tipo(l.TipoCalculoCofins) == QLatin1String("PERCENTUAL") && l.CofVbc > 0 && l.CofPcofins > 0 &&
      l.CofVcofins > 0) {
    imp.COFINS.vBC = moedaCriacaoNfe(l.CofVbc);
    imp.COFINS.pCOFINS = moedaCriacaoNfe(l.CofPcofins);
    imp.COFINS.vCOFINS = moedaCriacaoNfe(l.CofVcofins);
  } else if (tipo(l.TipoCalculoCofins) == QLatin1String("EM VALOR") && l.CofValiqProd > 0 && l.Qtde > 0 &&
             l.CofVcofins > 0) {
    imp.COFINS.vAliqProd = moedaCriacaoNfe(l.CofValiqProd);
    imp.COFINS.qBCProd = moedaCriacaoNfe(l.Qtde);
    imp.COFINS.vCOFINS = moedaCriacaoNfe(l.CofVcofins);
  }
  somas.Cofins += imp.COFINS.vCOFINS.Real();
  if (tipo(l.TipoCalculoCofinsSt) == QLatin1String("PERCENTUAL")) {
    imp.COFINSST.vBC = moedaCriacaoNfe(l.CofStVbc);
    imp.COFINSST.pCOFINS = moedaCriacaoNfe(l.CofStPcofins);
    imp.COFINSST.vCOFINS = moedaCriacaoNfe(l.CofStVcofins);
  } else if (tipo(l.TipoCalculoCofinsSt) == QLatin1String("EM VALOR")) {
    imp.COFINSST.qBCProd = moedaCriacaoNfe(l.Qtde);
    imp.COFINSST.vAliqProd = moedaCriacaoNfe(l.CofStValiqProd);
    imp.COFINSST.vCOFINS = moedaCriacaoNfe(l.CofStVcofins);
  }
}

// The margin is kept on the line as a fraction (0.40); the layout reads a
// percentage.
TMoeda margemPercentualNfe(double mva) { return moedaCriacaoNfe(mva * 100); }

// SitTrib holds the origin digit and then the three-digit CSOSN: "0101" is origin 0 and code 101.
// Own ICMS comes first, because the retained substitution value subtracts it.
void icmsSimplesNfe(TICMS& icms, const TLinhaNfe& l, const TContextoNfe& c, TSomasNfe& somas) {
  const QString csosn = l.SitTrib.trimmed().mid(1, 3);
  // These codes pass a credit on to the buyer: a total of 200.00 at 2.5% gives 5.00. The flag
  // belongs to the whole document and keeps the setting of the last line that touched it;
  // PreencherTotais reads it.
  if (csosn == QLatin1String("101") || csosn == QLatin1String("201") || csosn == QLatin1String("203")) {
    if (l.Icms > 0 && l.Total > 0) {
      icms.pCredSN = moedaCriacaoNfe(l.Icms);
      icms.vCredICMSSN = moedaCriacaoNfe(l.Total * l.Icms / 100);
      somas.CreditoSimples = true;
    }
  } else if (csosn == QLatin1String("202") || csosn == QLatin1String("900")) {
    somas.CreditoSimples = false;
    if (l.Icms > 0) {
      // IPI comes before freight and the two are not added together. With a total of 100, IPI 10
      // and freight 5, the base is 110 with IpiNaBase, else 105 with BaseComFrete, else 100.
      const double base = c.IpiNaBase ? l.Total + l.VlIpi : c.BaseComFrete ? l.Total + l.ValorFrete : l.Total;
      icms.vBC = moedaCriacaoNfe(base - base * l.ReducaoBase / 100);
      icms.pRedBC = moedaCriacaoNfe(l.ReducaoBase);
      icms.pICMS = moedaCriacaoNfe(l.Icms);
      icms.modBC = TpcnDeterminacaoBaseIcms::dbiValorOperacao;
      icms.vICMS = moedaCriacaoNfe(icms.vBC.Real() * icms.pICMS.Real() / 100);
      if (CstSomaIcms(l.SitTrib)) somas.ValorIcms += icms.vICMS.Real();
    } else {
      icms.vBC = icms.pICMS = icms.vICMS = TMoeda{};
    }
  }
  if (l.IcmsSubstituicao > 0) {
    icms.pMVAST = margemPercentualNfe(l.Mva);
    icms.pRedBCST = moedaCriacaoNfe(l.ReducaoIcmsSubstituicao);
    // The margin is applied before the reduction here: 100 plus IPI 10 is 110, a margin of 0.40
    // makes 154, and a 10% reduction leaves 138.60. At 18% the substitution is 24.95.
    double base = l.Total + l.VlIpi;
    if (l.Mva > 0) base *= 1 + l.Mva;
    if (l.ReducaoIcmsSubstituicao > 0) base -= base * l.ReducaoIcmsSubstituicao / 100;
    icms.vBCST = moedaCriacaoNfe(base);
    icms.pICMSST = moedaCriacaoNfe(l.IcmsSubstituicao);
    icms.vICMSST = moedaCriacaoNfe(r2CriacaoNfe(base * l.IcmsSubstituicao / 100));
    // The retained value is the substitution less what the item already
    // bears; without a substitution there is nothing to retain.
    if (c.IcmsRetido)
      icms.vICMSST = moedaCriacaoNfe(
          r2CriacaoNfe(base * l.IcmsSubstituicao / 100 - icms.vICMS.Real() - icms.vCredICMSSN.Real()));
  } else {
    icms.vBCST = icms.pRedBCST = icms.vICMSST = icms.pMVAST = TMoeda{};
  }
  // Must follow the substitution block, which subtracts the item's own ICMS, and come before the
  // base is summed, so that a cleared item adds nothing to BaseIcms.
  if (c.DestacarIcmsNormal) icms.vICMS = icms.vBC = icms.pICMS = TMoeda{};
  if (l.Icms > 0 && CstSomaIcms(l.SitTrib)) somas.BaseIcms += icms.vBC.Real();
  if (CstTemSubstituicao(l.SitTrib)) somas.ValorSt += icms.vICMSST.Real();
}

// Takes one of three paths: an import document with a foreign party, another import document, or
// an ordinary one. The two flags taken first decide only what enters the document's sums; the
// item's own fields are written regardless.
void icmsNormalNfe(TICMS& icms, const TLinhaNfe& l, const TContextoNfe& c, TSomasNfe& somas) {
  const bool conta = CstSomaIcms(l.SitTrib);
  const bool st = CstTemSubstituicao(l.SitTrib);
  // ProblemaDaLinha must have accepted the line, since TotalLinhas and 100 - Icms are divisors
  // here. The document's import value is shared by line total: 300 over lines worth 200 gives a
  // line of 50 a share of 75.
  if (NfeEmissao::DocumentoDeImportacao(c.Numero) && c.Exterior) {
    // The taxes are included in their own base.
    const double parte = c.ValorImportacao * l.Total / c.TotalLinhas;
    // Grosses the cost up so that it already contains the ICMS: costs of 820 at 18% give 820 / 82
    // * 100 = 1000, whose ICMS is 180, and 1000 - 180 is the 820 again.
    const double bc = r2CriacaoNfe((l.VlIpi + l.Total + parte + l.PisVpis + l.CofVcofins) / (100 - l.Icms) * 100);
    icms.vBC = moedaCriacaoNfe(bc);
    icms.vICMS = moedaCriacaoNfe(r2CriacaoNfe(l.Icms * bc / 100));
    icms.pICMS = moedaCriacaoNfe(l.Icms);
    if (l.Mva > 0) {
      icms.pMVAST = margemPercentualNfe(l.Mva);
      icms.pICMSST = moedaCriacaoNfe(l.IcmsSubstituicao);
      icms.vBCST = moedaCriacaoNfe(bc * (1 + l.Mva));
      icms.vICMSST = moedaCriacaoNfe(r2CriacaoNfe(l.IcmsSubstituicao * icms.vBCST.Real() / 100));
      if (st) {
        somas.ValorSt += icms.vICMSST.Real();
        somas.BaseSt += icms.vBCST.Real();
      }
    }
    if (l.Icms > 0 && conta) {
      somas.BaseIcms += icms.vBC.Real();
      somas.ValorIcms += icms.vICMS.Real();
    }
    return;
  }
  if (NfeEmissao::DocumentoDeImportacao(c.Numero)) {
    if (l.Icms > 0) {
      icms.vBC = moedaCriacaoNfe(l.Total - l.Total * l.ReducaoBase / 100);
      if (conta) somas.BaseIcms += icms.vBC.Real();
    }
    icms.vICMS = moedaCriacaoNfe(r2CriacaoNfe(l.Icms * icms.vBC.Real() / 100));
    icms.pICMS = moedaCriacaoNfe(l.Icms);
    if (conta) somas.ValorIcms += icms.vICMS.Real();
    // The reduction touches the goods only; IPI is added after it and the margin covers both. A
    // total of 100 reduced by 10%, plus IPI 10, times 1.40 gives 140.
    if (l.IcmsSubstituicao > 0)
      icms.vBCST = moedaCriacaoNfe((l.Total - l.Total * l.ReducaoIcmsSubstituicao / 100 + l.VlIpi) * (1 + l.Mva));
    icms.pMVAST = margemPercentualNfe(l.Mva);
    icms.pRedBCST = moedaCriacaoNfe(l.ReducaoIcmsSubstituicao);
    icms.pICMSST = moedaCriacaoNfe(l.IcmsSubstituicao);
    if (l.IcmsSubstituicao > 0) {
      // Reads the base and the rate back from the item, so both have to be set before this step.
      icms.vICMSST = moedaCriacaoNfe(r2CriacaoNfe(icms.vBCST.Real() * icms.pICMSST.Real() / 100));
      if (c.IcmsRetido)
        icms.vICMSST = moedaCriacaoNfe(std::fabs(r2CriacaoNfe(icms.vICMSST.Real() - icms.vICMS.Real())));
    }
    if (st) {
      somas.ValorSt += icms.vICMSST.Real();
      somas.BaseSt += icms.vBCST.Real();
    }
  } else {
    // Built in steps: the goods with IPI or freight, then the line's share of the surcharge, then
    // the reduction. A surcharge of 30 over lines worth 200 adds 7.50 to a line of 50. With a zero
    // rate the result is dropped and the fields are cleared.
    double base = 0;
    if (l.Icms > 0) base = c.IpiNaBase ? l.Total + l.VlIpi : c.BaseComFrete ? l.Total + l.ValorFrete : l.Total;
    // The document's surcharge, shared by the items' totals.
    if (c.BaseComAcrescimo && c.TotalLinhas > 0) base += c.AcrescimoTotal * l.Total / c.TotalLinhas;
    if (l.Icms > 0) {
      icms.vBC = moedaCriacaoNfe(base - base * l.ReducaoBase / 100);
      icms.pRedBC = moedaCriacaoNfe(l.ReducaoBase);
      icms.pICMS = moedaCriacaoNfe(l.Icms);
      icms.vICMS = moedaCriacaoNfe(icms.vBC.Real() * icms.pICMS.Real() / 100);
      if (conta) {
        somas.ValorIcms += icms.vICMS.Real();
        somas.BaseIcms += icms.vBC.Real();
      }
    } else {
      icms.vBC = icms.pICMS = icms.vICMS = TMoeda{};
    }
    if (l.IcmsSubstituicao > 0) {
      icms.pMVAST = margemPercentualNfe(l.Mva);
      // The order matters: freight joins before the reduction, IPI after it, and the margin covers
      // everything. Total 100 plus freight 10, less 10%, is 99; IPI 11 makes 110; a margin of 0.40
      // gives 154.
      double bst = l.Total + (c.BaseComFrete ? l.ValorFrete : 0);
      if (l.ReducaoIcmsSubstituicao > 0) {
        bst -= bst * l.ReducaoIcmsSubstituicao / 100;
        icms.pRedBCST = moedaCriacaoNfe(l.ReducaoIcmsSubstituicao);
      }
      bst += l.VlIpi;
      if (l.Mva > 0) bst *= 1 + l.Mva;
      icms.vBCST = moedaCriacaoNfe(bst);
      icms.pICMSST = moedaCriacaoNfe(l.IcmsSubstituicao);
      // With a base of 154 at 18% the full value is 27.72; if the item's own ICMS is 18.00, the
      // retained part is 9.72. IcmsRetido picks which one goes to vICMSST, while vICMSSTRet takes
      // the retained part either way.
      const double cheio = bst * l.IcmsSubstituicao / 100;
      const double retido = std::fabs(r2CriacaoNfe(cheio - icms.vICMS.Real()));
      icms.vICMSST = moedaCriacaoNfe(c.IcmsRetido ? retido : r2CriacaoNfe(cheio));
      icms.vBCSTRet = icms.vBCST;
      icms.vICMSSTRet = moedaCriacaoNfe(retido);
      if (st) {
        somas.ValorSt += icms.vICMSST.Real();
        // BaseSt also gathers the import items of the branches above; BaseStVendas takes the
        // ordinary ones only.
        somas.BaseSt += bst;
        somas.BaseStVendas += bst;
      }
    }
  }
  // Has to stay last: the retained value above needs the item's own ICMS. The sums are already
  // taken by now, and PreencherTotais clears the note's ICMS totals under the same option.
  if (c.DestacarIcmsNormal) icms.vICMS = icms.vBC = icms.pICMS = TMoeda{};
}

}  // namespace

// Returns an empty text on success. The regime checks come before anything is written, so a
// refused line leaves the item and the sums untouched. Later steps overwrite earlier ones on
// purpose in the import cases, so the order of the blocks is part of the result.
QString CalcularImpostos(TDetCollectionItem& item, const TLinhaNfe& l, const TContextoNfe& c,
                         const TFormulaLinha* formula, TSomasNfe& somas) {
  const QString sit = l.SitTrib.trimmed();
  // The length of the situation tells the regime: "0101" is Simples (origin 0, CSOSN 101), "010"
  // is normal (origin 0, CST 10). The CRT of the note must agree with it.
  const bool simples = sit.size() == 4;
  if (simples && c.Crt != TpcnCRT::crtSimplesNacional)
    return QStringLiteral(", o código CRT deve ser 1 para empresa for do regime simples Nacional. Vá na aba "
                          "configuração / certificado e mude para 1!");
  if (!simples && c.Crt != TpcnCRT::crtRegimeNormal)
    return QStringLiteral(", o código CRT deve ser 3 para empresa do Regime Normal. Vá na aba configuração/Certificado e "
                          "mude para 3!");
  TImposto& imp = item.Imposto;
  TICMS& icms = imp.ICMS;
  const bool importacao = NfeEmissao::DocumentoDeImportacao(c.Numero);
  if (linhaDeImportacaoNfe(l) && c.Exterior) {
    imp.II.vBc = moedaCriacaoNfe(l.Total - l.ValorImportacao + l.ValorFrete);
    imp.II.vDespAdu = moedaCriacaoNfe(l.DespesaAduaneira);
    imp.II.vIOF = TMoeda{};
    imp.II.vII = moedaCriacaoNfe(l.ValorImportacao);
    somas.ImpostoImportacao += imp.II.vII.Real();
  }
  bool ok = false;
  icms.orig = StrToOrig(ok, sit.left(1));
  if (simples)
    icms.CSOSN = StrToCSOSNIcms(ok, sit.mid(1, 3));
  else
    icms.CST = StrToCSTICMS(ok, sit.mid(1, 2));
  // The first rate of the note, for the Simples credit sentence too.
  if (somas.PrimeiraAliquota == 0) somas.PrimeiraAliquota = l.Icms;

  // Results worked out beforehand by a formula replace the whole ICMS calculation for the line;
  // IPI, PIS and COFINS still follow below. Of the sums, only ValorIcms is fed from this branch.
  if (formula) {
    if (!simples || l.Icms > 0) icms.vBC = moedaCriacaoNfe(formula->BaseIcms);
    icms.pICMS = moedaCriacaoNfe(l.Icms);
    icms.vICMS = moedaCriacaoNfe(formula->ValorIcms);
    icms.vBCST = moedaCriacaoNfe(formula->BaseIcmsSt);
    icms.vICMSST = moedaCriacaoNfe(formula->ValorIcmsSt);
    icms.pICMSST = moedaCriacaoNfe(l.IcmsSubstituicao);
    somas.ValorIcms += icms.vICMS.Real();
  } else if (simples) {
    icmsSimplesNfe(icms, l, c, somas);
  } else {
    icmsNormalNfe(icms, l, c, somas);
  }

  // "CP" documents carry the IPI group even when the rate is zero.
  if (l.Ipi > 0 || c.Numero.left(2) == QLatin1String("CP")) {
    imp.IPI.CST = StrToCSTIPI(ok, l.IpiCst.trimmed());
    imp.IPI.vIPI = moedaCriacaoNfe(l.VlIpi);
    imp.IPI.pIPI = moedaCriacaoNfe(l.Ipi);
    if (l.Icms > 0) imp.IPI.vBC = moedaCriacaoNfe(l.Total);
  }
  // For import documents this replaces what the import-line block above wrote: the customs expense
  // goes back to zero. ImpostoImportacao is not added again here.
  if (importacao && c.Exterior) {
    if (l.Icms > 0) imp.II.vBc = moedaCriacaoNfe(l.Total - l.ValorImportacao + l.ValorFrete);
    imp.II.vII = moedaCriacaoNfe(l.ValorImportacao);
    imp.II.vIOF = TMoeda{};
    imp.II.vDespAdu = TMoeda{};
  }
  preencherPisCofinsNfe(imp, l, somas);

  // Runs after the other taxes because it overwrites the ICMS already written. BaseIcms and
  // ValorIcms in the sums keep what was added before; the last block of PreencherTotais takes the
  // document's own ICMS figures for this mode.
  if (linhaDeImportacaoNfe(l) && c.Exterior && c.ImportacaoAlternativa) {
    const double parte = c.ValorImportacao * l.Total / c.SomaTotaisTodas;
    const double frete = c.FreteCabecalho * l.Total / c.SomaTotaisTodas;
    const double bruto = l.Total + frete + l.VlIpi + parte + l.PisVpis + l.CofVcofins + l.DespesaAduaneira;
    // The same gross-up as in icmsNormalNfe, with the shared freight and the customs expense also
    // in the cost. ProblemaDaLinha guards both divisors.
    const double bc = r2CriacaoNfe(bruto / (100 - l.Icms) * 100);
    icms.vBC = moedaCriacaoNfe(bc);
    icms.vICMS = moedaCriacaoNfe(r2CriacaoNfe(l.Icms * bc / 100));
    icms.pICMS = moedaCriacaoNfe(l.Icms);
    somas.Aduaneira += l.DespesaAduaneira;
    if (l.Mva > 0) {
      // Margin first, then reduction: a base of 1000 with a margin of 0.40 becomes 1400, and a 10%
      // reduction leaves 1260.
      double bst = bc + l.Mva * bc;
      bst -= bst * l.ReducaoIcmsSubstituicao / 100;
      if (CstTemSubstituicao(l.SitTrib)) {
        icms.vBCST = moedaCriacaoNfe(bst);
        icms.vICMSST = moedaCriacaoNfe(l.Icms * bst / 100 - icms.vICMS.Real());
      }
    }
  }
  return QString();
}

// Call it after all the items, when the sums are complete. The blocks run from general to special
// and the later ones overwrite the earlier, so moving one changes which source wins.
void PreencherTotais(TICMSTot& tot, const TTotaisEntrada& e, const TContextoNfe& c, const TSomasNfe& s) {
  const bool simples = e.CodigoCrt.trimmed() == QLatin1String("1");
  const bool importacao = NfeEmissao::DocumentoDeImportacao(c.Numero);
  if (!simples) {
    tot.vBC = moedaCriacaoNfe(s.BaseIcms);
    tot.vICMS = moedaCriacaoNfe(s.ValorIcms);
  }
  if (c.DestacarIcmsNormal) {
    tot.vBC = tot.vICMS = TMoeda{};
  } else if (e.Documento.ValorIcms > 0 && !importacao && !simples &&
             !(e.AtividadeListada && (e.OpcaoIpiNaBase || e.DestinatarioCpf))) {
    // The document's own ICMS figures win over the item sums here. Listed activities with IPI in
    // the base, or with a recipient identified by CPF, are kept out and stay with the sums.
    tot.vBC = moedaCriacaoNfe(e.Documento.BaseIcms);
    tot.vICMS = moedaCriacaoNfe(e.Documento.ValorIcms);
  } else if ((e.OpcaoIpiNaBase && e.DestinatarioCpf) || (e.AtividadeListada && e.OpcaoAtividadeIpi)) {
    // Matters for Simples notes, whose ICMS totals were not filled above; for the others it
    // repeats the same sums.
    tot.vBC = moedaCriacaoNfe(s.BaseIcms);
    tot.vICMS = moedaCriacaoNfe(s.ValorIcms);
  }
  // The document decides whether there is substitution at all, but the value comes from the items.
  // The base comes from the items only for a foreign party.
  if (e.Documento.ValorIcmsSt > 0) {
    tot.vST = moedaCriacaoNfe(s.ValorSt);
    tot.vBCST = moedaCriacaoNfe(c.Exterior ? s.BaseSt : e.Documento.BaseIcmsSt);
  }
  // Must follow the choices above, which may have filled these totals for a Simples note.
  if (simples && s.CreditoSimples) tot.vBC = tot.vICMS = TMoeda{};

  // A complementary note takes its amounts from its own fields; only PIS, COFINS and import tax
  // still come from the items. It returns here, so none of the rules below reach it.
  if (c.Complementar) {
    tot.vBC = moedaCriacaoNfe(e.CompBaseIcms);
    tot.vICMS = moedaCriacaoNfe(e.CompValorIcms);
    tot.vProd = moedaCriacaoNfe(e.CompTotal);
    tot.vST = moedaCriacaoNfe(e.CompValorSt);
    tot.vBCST = moedaCriacaoNfe(e.CompBaseSt);
    tot.vIPI = moedaCriacaoNfe(e.CompIpi);
    tot.vDesc = TMoeda{};
    tot.vFrete = moedaCriacaoNfe(e.CompFrete);
    tot.vPIS = moedaCriacaoNfe(s.Pis);
    tot.vCOFINS = moedaCriacaoNfe(s.Cofins);
    tot.vII = moedaCriacaoNfe(s.ImpostoImportacao);
    tot.vOutro = moedaCriacaoNfe(c.AcrescimoTotal + e.Importacao);
    // A note that complements only the substitution may have a zero header total: with CompValorSt
    // 50 the note is then worth 50.
    tot.vNF = moedaCriacaoNfe(e.TotalCabecalho != 0 ? e.TotalCabecalho : e.CompValorSt);
    return;
  }
  tot.vProd = moedaCriacaoNfe(s.Produtos);
  tot.vIPI = moedaCriacaoNfe(e.Documento.ValorIpi);
  // A header discount replaces the sum of the line discounts; adding both would count it twice.
  tot.vDesc = moedaCriacaoNfe(e.DescontoCabecalho > 0 ? e.DescontoCabecalho : s.Descontos);
  tot.vFrete = moedaCriacaoNfe(e.Frete);
  tot.vPIS = moedaCriacaoNfe(s.Pis);
  tot.vCOFINS = moedaCriacaoNfe(s.Cofins);
  tot.vII = moedaCriacaoNfe(s.ImpostoImportacao);
  tot.vOutro = moedaCriacaoNfe(c.AcrescimoTotal + e.Importacao);
  if (!importacao) {
    // With FreteDasLinhas the header total is used as it stands. A header of 100 and freight of 10
    // gives 100 in that case and 110 otherwise.
    tot.vNF = moedaCriacaoNfe(e.FreteDasLinhas ? e.TotalCabecalho : e.TotalCabecalho + e.Frete);
  } else if (e.Importacao > 0) {
    // The import total is rebuilt from its parts, so vProd, vIPI and vST must already be set.
    // Freight 10, products 1000, other costs 150 and IPI 100 give 1260. PIS and COFINS enter
    // through the other costs.
    const double outro = c.AcrescimoTotal + e.Importacao + s.Pis + s.Cofins;
    tot.vOutro = moedaCriacaoNfe(outro);
    tot.vNF = moedaCriacaoNfe(e.Frete + tot.vProd.Real() + outro + tot.vIPI.Real() + tot.vST.Real());
  } else {
    tot.vOutro = moedaCriacaoNfe(c.AcrescimoTotal);
    tot.vNF = moedaCriacaoNfe(e.TotalCabecalho + e.Frete);
  }
  // The alternative import mode has the last word: ICMS and the note's value come from the
  // document, and vOutro also takes the customs expenses that CalcularImpostos gathered in
  // Aduaneira.
  if (e.UltimaLinhaImportacao && c.Exterior && c.ImportacaoAlternativa) {
    tot.vBC = moedaCriacaoNfe(e.Documento.BaseIcms);
    tot.vICMS = moedaCriacaoNfe(e.Documento.ValorIcms);
    tot.vNF = moedaCriacaoNfe(e.TotalCabecalho);
    if (c.FreteCabecalho > 0) tot.vFrete = moedaCriacaoNfe(c.FreteCabecalho);
    tot.vOutro = moedaCriacaoNfe(c.AcrescimoTotal + e.Importacao + s.Pis + s.Cofins + s.Aduaneira);
    if (e.Documento.ValorIcmsSt > 0) {
      tot.vST = moedaCriacaoNfe(e.Documento.ValorIcmsSt);
      tot.vBCST = moedaCriacaoNfe(e.Documento.BaseIcmsSt);
    }
  }
}

}  // namespace NfeCriacao
