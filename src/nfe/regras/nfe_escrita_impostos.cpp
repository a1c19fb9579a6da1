// The taxes of an item: ICMS by the issuer's regime and the situation code,
// IPI taxed or not, import tax, PIS and COFINS with their substitution
// groups, and ISSQN for services.
#include <QStringList>

#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_modelo.h"

namespace {

// The fields of each ICMS group after orig and CST (or CSOSN), in order; a
// trailing "?" marks an optional one.
QString camposGrupoICMS(const QString& grupo, bool atual) {
  // Several groups share these two runs of fields, so a change here reaches every list that
  // appends st, including the ones built on g90. The sequence matters as well, because
  // GerarCamposICMS writes the fields in the order they are listed: Part10, for instance, expands
  // to the modBC run, then the ST run, then pBCOp and UFST.
  const QString st = QStringLiteral("modBCST pMVAST? pRedBCST? vBCST pICMSST vICMSST");
  const QString g90 = QStringLiteral("modBC vBC pRedBC? pICMS vICMS ") + st;
  if (grupo == QLatin1String("00")) return QStringLiteral("modBC vBC pICMS vICMS");
  if (grupo == QLatin1String("10")) return QStringLiteral("modBC vBC pICMS vICMS ") + st;
  if (grupo == QLatin1String("Part10")) return g90 + QStringLiteral(" pBCOp UFST");
  // pRedBC is required here and comes before vBC, whereas in g90 it is optional and follows vBC.
  // The lists look alike but are not interchangeable.
  if (grupo == QLatin1String("20")) return QStringLiteral("modBC pRedBC vBC pICMS vICMS");
  if (grupo == QLatin1String("30")) return st;
  if (grupo == QLatin1String("40")) return QStringLiteral("vICMS? motDesICMS?");
  if (grupo == QLatin1String("51")) return QStringLiteral("modBC? pRedBC? vBC? pICMS? vICMS?");
  // The version changes more than the tag names. From 2.0 on the pair is vBCSTRet and vICMSSTRet,
  // before that vBCST and vICMSST, and each name makes GerarCamposICMS read a different member of
  // TICMS. Values filled in for one layout are not picked up by the other.
  if (grupo == QLatin1String("60")) return atual ? QStringLiteral("vBCSTRet vICMSSTRet") : QStringLiteral("vBCST vICMSST");
  if (grupo == QLatin1String("70")) return QStringLiteral("modBC pRedBC vBC pICMS vICMS ") + st;
  if (grupo == QLatin1String("90")) return g90;
  if (grupo == QLatin1String("Part90")) return g90 + QStringLiteral(" pBCOp UFST");
  if (grupo == QLatin1String("ST")) return QStringLiteral("vBCSTRet vICMSSTRet vBCSTDest vICMSSTDest");
  if (grupo == QLatin1String("SN101")) return QStringLiteral("pCredSN vCredICMSSN");
  if (grupo == QLatin1String("SN201")) return st + QStringLiteral(" pCredSN vCredICMSSN");
  if (grupo == QLatin1String("SN202")) return st;
  if (grupo == QLatin1String("SN500")) return QStringLiteral("vBCSTRet vICMSSTRet");
  if (grupo == QLatin1String("SN900")) return g90 + QStringLiteral(" pCredSN vCredICMSSN");
  // A group without an entry, such as 80 or 81, gets an empty list. GerarCamposICMS then adds
  // nothing after the orig and CST that its caller has already written.
  return {};
}

// Zero and negative amounts both fail this test, so a group guarded by it is not opened by a
// negative value alone.
bool positivoImposto(const TMoeda& v) { return v.DezMilesimos > 0; }

// These four codes lead to the IPITrib group with its base and value; any other code leads to
// IPINT, which holds the CST alone.
bool ipiTributado(TpcnCstIpi cst) {
  return cst == TpcnCstIpi::ipi00 || cst == TpcnCstIpi::ipi49 || cst == TpcnCstIpi::ipi50 || cst == TpcnCstIpi::ipi99;
}

}  // namespace

// Gives the suffix of the ICMS tag, so codes with the same layout share a result: 40, 41 and 50
// all become ICMS40. Both partition codes give "Part", which means the suffix alone cannot tell
// them apart and the caller has to keep a separate key for the field list. A code without a case
// gives an empty string.
QString CSTICMSToGrupo(TpcnCSTIcms cst) {
  using C = TpcnCSTIcms;
  switch (cst) {
    case C::cst00: return QStringLiteral("00");
    case C::cst10: return QStringLiteral("10");
    case C::cst20: return QStringLiteral("20");
    case C::cst30: return QStringLiteral("30");
    case C::cst40:
    case C::cst41:
    case C::cst50: return QStringLiteral("40");
    case C::cst51: return QStringLiteral("51");
    case C::cst60: return QStringLiteral("60");
    case C::cst70: return QStringLiteral("70");
    case C::cst80: return QStringLiteral("80");
    case C::cst81: return QStringLiteral("81");
    case C::cst90: return QStringLiteral("90");
    case C::cstPart10:
    case C::cstPart90: return QStringLiteral("Part");
    case C::cstRep41: return QStringLiteral("ST");
    default: return {};
  }
}

void TNFeW::GerarDetImposto(int i) {
  // A filled cSitTrib is what marks the item as a service; the ISSQN amounts play no part in the
  // choice.
  const bool servico = NFe.Det.Items(i).Imposto.ISSQN.cSitTrib != TpcnISSQNcSitTrib::ISSQNcSitTribVazio;
  Gerador.GerarGrupo(QStringLiteral("imposto"), QStringLiteral("M01"));
  // A service gets ISSQN in the place of ICMS, IPI and import tax, while PIS and COFINS follow in
  // both cases. The groups come out in the order of these calls.
  if (servico) {
    GerarDetImpostoISSQN(i);
  } else {
    GerarDetImpostoICMS(i);
    GerarDetImpostoIPI(i);
    GerarDetImpostoII(i);
  }
  GerarDetImpostoPIS(i);
  GerarDetImpostoPISST(i);
  GerarDetImpostoCOFINS(i);
  GerarDetImpostoCOFINSST(i);
  // Below version 2.0 the cSitTrib field is not written, so ISSQN data may be present without it.
  // Such an item still gets its ISSQN group, after COFINS and next to the ICMS one. The !servico
  // test keeps the group from being written twice, and GerarDetImpostoISSQN itself returns when
  // the record is blank.
  if (Versao() < 2.0 && !servico) GerarDetImpostoISSQN(i);
  Gerador.GerarGrupo(QStringLiteral("/imposto"));
}

void TNFeW::GerarDetImpostoICMS(int i) {
  using C = TpcnCSTIcms;
  // The reference is not const because the CST may be rewritten below, and that change stays in
  // NFe after the call.
  TICMS& icms = NFe.Det.Items(i).Imposto.ICMS;
  Gerador.GerarGrupo(QStringLiteral("ICMS"), QStringLiteral("N01"));
  QString tag;
  // Two keys are kept: tag names the XML group and is needed again to close it, linha picks the
  // field list in camposGrupoICMS.
  QString linha;
  // The issuer's regime decides which code is read. Under Simples Nacional it is CSOSN and CST is
  // ignored; otherwise it is the reverse. With a suffix of 101 the tag is ICMSSN101 and the list
  // key SN101, the "SN" prefix keeping these keys apart from the CST ones.
  if (NFe.Emit.CRT == TpcnCRT::crtSimplesNacional) {
    const QString sufixo = CSOSNIcmsToGrupo(icms.CSOSN);
    tag = QStringLiteral("ICMSSN") + sufixo;
    linha = QStringLiteral("SN") + sufixo;
    Gerador.GerarGrupo(tag, QStringLiteral("N") + CSOSNIcmsToIdGrupo(icms.CSOSN));
    Campo(TpcnFormatoCampo::fcTexto, "N11", "orig", 1, 1, 1, OrigToStr(icms.orig), "Origem da mercadoria");
    Campo(TpcnFormatoCampo::fcTexto, "N12a", "CSOSN", 3, 3, 1, CSOSNIcmsToStr(icms.CSOSN),
          "Código de Situação da Operação – Simples Nacional");
  } else {
    // The partition and repass groups carry the codes 10, 90 and 41 of
    // ordinary groups: the code is rewritten in the model for them.
    const bool repasse = !icms.vBCSTRet.Zero() || !icms.vICMSSTRet.Zero() || !icms.vBCSTDest.Zero() ||
                         !icms.vICMSSTDest.Zero();
    // Either a destination state or a nonzero pBCOp is enough to make the operation a partition.
    const bool partilha = !icms.UFST.isEmpty() || !icms.pBCOp.Zero();
    // The rewriting has to come before the suffix, the group ID and the CST text are taken, since
    // all three are derived from icms.CST. Code 10 with UFST filled becomes cstPart10, which gives
    // the tag ICMSPart and the list Part10. A second run over the same note finds cstPart10
    // already in place, matches none of these tests and reaches the same group.
    if (icms.CST == C::cst41 && repasse) icms.CST = C::cstRep41;
    if (icms.CST == C::cst10 && partilha) icms.CST = C::cstPart10;
    if (icms.CST == C::cst90 && partilha) icms.CST = C::cstPart90;
    const QString sufixo = CSTICMSToGrupo(icms.CST);
    tag = QStringLiteral("ICMS") + sufixo;
    // The suffix "Part" has no list of its own in camposGrupoICMS, so the two partition codes need
    // their full keys here. For other codes the suffix serves as the key.
    linha = icms.CST == C::cstPart10 ? QStringLiteral("Part10")
            : icms.CST == C::cstPart90 ? QStringLiteral("Part90")
                                       : sufixo;
    Gerador.GerarGrupo(tag, QStringLiteral("N") + CSTICMSToIdGrupo(icms.CST));
    Campo(TpcnFormatoCampo::fcTexto, "N11", "orig", 1, 1, 1, OrigToStr(icms.orig), "Origem da mercadoria");
    Campo(TpcnFormatoCampo::fcTexto, "N12", "CST", 2, 2, 1, CSTICMSToStr(icms.CST), "Código da situação tributária");
  }
  GerarCamposICMS(i, linha);
  Gerador.GerarGrupo(QStringLiteral("/") + tag);
  Gerador.GerarGrupo(QStringLiteral("/ICMS"));
}

// Writes the fields of one ICMS group by walking its list from camposGrupoICMS. The list fixes the
// order and whether a field is required; the chain of tests only ties a name to its ID, size and
// member. A name added to a list also needs a branch here, because an unmatched name is passed
// over without an alert.
void TNFeW::GerarCamposICMS(int i, const QString& grupo) {
  using F = TpcnFormatoCampo;
  const TICMS& c = NFe.Det.Items(i).Imposto.ICMS;
  const QString campos = camposGrupoICMS(grupo, Versao() >= 2.0);
  // The loop variable is a copy because the optional mark is cut from it. SkipEmptyParts makes an
  // empty list give no turns at all, instead of one turn with an empty name.
  for (QString campo : campos.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const int occ = campo.endsWith(QLatin1Char('?')) ? 0 : 1;
    // The mark must go before the comparisons and before the name is used as a tag. "pRedBC?"
    // gives occ 0 and becomes "pRedBC", which then matches the N14 branch; with the mark still on,
    // it would match nothing.
    if (occ == 0) campo.chop(1);
    // Captures campo by reference, so the tag written is the name from the list, and the branches
    // pass just the ID, the maximum size, the value and the description.
    auto valor = [&](const char* id, int max, const TMoeda& v, const char* descricao) {
      // The temporary byte array from toLatin1 lives until the end of this full expression, so the
      // pointer is valid for the whole call. Storing the pointer in a variable first would leave
      // it dangling.
      Campo(F::fcDecimal2, id, campo.toLatin1().constData(), 1, max, occ, v, descricao);
    };
    if (campo == QLatin1String("modBC"))
      Campo(F::fcTexto, "N13", "modBC", 1, 1, occ, ModBCToStr(c.modBC), "Modalidade de determinação da BC do ICMS");
    else if (campo == QLatin1String("pRedBC")) valor("N14", 5, c.pRedBC, "Percentual da Redução de BC");
    else if (campo == QLatin1String("vBC")) valor("N15", 15, c.vBC, "Valor da BC do ICMS");
    else if (campo == QLatin1String("pICMS")) valor("N16", 5, c.pICMS, "Alíquota do imposto");
    else if (campo == QLatin1String("vICMS")) valor("N17", 15, c.vICMS, "Valor do ICMS");
    else if (campo == QLatin1String("modBCST"))
      Campo(F::fcTexto, "N18", "modBCST", 1, 1, occ, ModBCSTToStr(c.modBCST),
            "Modalidade de determinação da BC do ICMS ST");
    else if (campo == QLatin1String("pMVAST"))
      valor("N19", 5, c.pMVAST, "Percentual da margem de valor Adicionado do ICMS ST");
    else if (campo == QLatin1String("pRedBCST")) valor("N20", 5, c.pRedBCST, "Percentual da Redução de BC do ICMS ST");
    else if (campo == QLatin1String("vBCST")) valor("N21", 15, c.vBCST, "Valor da BC do ICMS ST");
    else if (campo == QLatin1String("pICMSST")) valor("N22", 5, c.pICMSST, "Alíquota do imposto do ICMS ST");
    else if (campo == QLatin1String("vICMSST")) valor("N23", 15, c.vICMSST, "Valor do ICMS Substituição Tributaria");
    else if (campo == QLatin1String("UFST"))
      Campo(F::fcTexto, "N24", "UFST", 2, 2, occ, c.UFST, "UF para qual é devido o ICMS ST");
    else if (campo == QLatin1String("pBCOp")) valor("N25", 5, c.pBCOp, "Percentual da BC operação própria");
    else if (campo == QLatin1String("vBCSTRet"))
      valor("N26", 15, c.vBCSTRet, grupo == QLatin1String("ST") ? "BC do ICMS ST retido" : "Valor da BC do ICMS ST Retido");
    else if (campo == QLatin1String("vICMSSTRet"))
      valor("N27", 15, c.vICMSSTRet, "Valor do ICMS Substituição Tributaria Retido");
    else if (campo == QLatin1String("motDesICMS")) {
      // The reason for the exemption goes with an amount: when vICMS is not positive, the field is
      // left out even if motDesICMS is set.
      if (positivoImposto(c.vICMS))
        Campo(F::fcTexto, "N28", "motDesICMS", 1, 1, occ, MotDesICMSToStr(c.motDesICMS), "Motivo da desoneração do ICMS");
    } else if (campo == QLatin1String("pCredSN"))
      valor("N29", 5, c.pCredSN, "Alíquota aplicável de cálculo do crédito (Simples Nacional).");
    else if (campo == QLatin1String("vCredICMSSN"))
      valor("N30", 15, c.vCredICMSSN,
            "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)");
    else if (campo == QLatin1String("vBCSTDest")) valor("N31", 15, c.vBCSTDest, "BC do ICMS ST da UF de destino");
    else if (campo == QLatin1String("vICMSSTDest")) valor("N32", 15, c.vICMSSTDest, "BC do ICMS ST da UF de destino");
  }
}

// Passes two filters, writes the common fields and then exactly one of IPINT or IPITrib. The
// record is taken by non-const reference because a missing cEnq is filled in on the model.
void TNFeW::GerarDetImpostoIPI(int i) {
  using F = TpcnFormatoCampo;
  TIPI& ipi = NFe.Det.Items(i).Imposto.IPI;
  const bool tributado = ipiTributado(ipi.CST);
  // An untaxed code produces a group only when the option asks for it; a taxed code passes
  // whatever the option says.
  if (!Opcoes.GerarTagIPIparaNaoTributado && !tributado) return;
  // ipi00 counts as taxed, so a blank record gets past the filter above and has to be caught here.
  // The test must also stay ahead of the default for cEnq further down, which would make the
  // record look filled.
  if (ipi.cEnq.isEmpty() && ipi.CST == TpcnCstIpi::ipi00 && ipi.vBC.Zero() && ipi.qUnid.Zero() && ipi.vUnid.Zero() &&
      ipi.pIPI.Zero() && ipi.vIPI.Zero())
    return;  // a record never filled
  Gerador.GerarGrupo(QStringLiteral("IPI"), QStringLiteral("O01"));
  Campo(F::fcTexto, "O02", "clEnq", 5, 5, 0, ipi.clEnq, "Classe de enquadramento do IPI para Cigarros e Bebidas");
  Campo(F::fcTexto, "O03", "CNPJProd", 14, 14, 0, ipi.CNPJProd,
        "CNPJ do produtor da mercadoria, quando diferente do emitente");
  Campo(F::fcTexto, "O04", "cSelo", 1, 60, 0, ipi.cSelo, "Código do selo");
  Campo(F::fcInteiro, "O05", "qSelo", 1, 12, 0, ipi.qSelo, "Quantidade de selo de controle");
  // The default is stored in NFe, not just written out, so later readers of the note see 999 too.
  if (ipi.cEnq.isEmpty()) ipi.cEnq = QStringLiteral("999");
  Campo(F::fcTexto, "O06", "cEnq", 3, 3, 1, ipi.cEnq, "Código de Enquadramento Legal do IPI");
  if (!tributado) {
    Gerador.GerarGrupo(QStringLiteral("IPINT"), QStringLiteral("O08"));
    Campo(F::fcTexto, "O09", "CST", 2, 2, 1, CSTIPIToStr(ipi.CST), "Código da situação tributária");
    Gerador.GerarGrupo(QStringLiteral("/IPINT"));
  } else {
    // One of the two being set is enough: a vUnid of 2.50 with no qUnid already selects taxation
    // by unit.
    const bool porUnidade = ipi.qUnid.DezMilesimos + ipi.vUnid.DezMilesimos > 0;
    // A mixture only raises an alert and writing goes on. Since porUnidade is true in that case,
    // qUnid and vUnid are written and vBC and pIPI are dropped.
    if (ipi.vBC.DezMilesimos + ipi.pIPI.DezMilesimos > 0 && porUnidade)
      Alerta("O07", "IPITrib", "IPI Tributável",
             "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>");
    Gerador.GerarGrupo(QStringLiteral("IPITrib"), QStringLiteral("O07"));
    Campo(F::fcTexto, "O09", "CST", 2, 2, 1, CSTIPIToStr(ipi.CST), "Código da situação tributária");
    // The two forms exclude each other, and percentage is the fallback: with all four amounts at
    // zero, vBC and pIPI are the fields passed on. vIPI follows in both forms.
    if (porUnidade) {
      Campo(F::fcDecimal4, "O11", "qUnid", 1, 16, 1, ipi.qUnid,
            "Quantidade total na unidade padrão para tributação (somente para os produtos tributados por unidade)");
      Campo(F::fcDecimal4, "O12", "vUnid", 1, 15, 1, ipi.vUnid, "Valor por Unidade Tributável");
    } else {
      Campo(F::fcDecimal2, "O10", "vBC", 1, 15, 1, ipi.vBC, "Valor da BC do ICMS");
      Campo(F::fcDecimal2, "O13", "pIPI", 1, 5, 1, ipi.pIPI, "Alíquota do IPI");
    }
    Campo(F::fcDecimal2, "O14", "vIPI", 1, 15, 1, ipi.vIPI, "Valor do Imposto sobre Produtos Industrializados");
    Gerador.GerarGrupo(QStringLiteral("/IPITrib"));
  }
  Gerador.GerarGrupo(QStringLiteral("/IPI"));
}

void TNFeW::GerarDetImpostoII(int i) {
  using F = TpcnFormatoCampo;
  const TDetCollectionItem& item = NFe.Det.Items(i);
  const TII& ii = item.Imposto.II;
  // A CFOP starting with 3 forces the group even when all four amounts are zero. For any other
  // CFOP, at least one positive amount is needed.
  const bool importacao = item.Prod.CFOP.startsWith(QLatin1Char('3'));
  if (!importacao && !positivoImposto(ii.vBc) && !positivoImposto(ii.vDespAdu) && !positivoImposto(ii.vII) &&
      !positivoImposto(ii.vIOF))
    return;
  Gerador.GerarGrupo(QStringLiteral("II"), QStringLiteral("P01"));
  Campo(F::fcDecimal2, "P02", "vBC", 1, 15, 1, ii.vBc, "Valor da BC do ICMS");
  Campo(F::fcDecimal2, "P03", "vDespAdu", 1, 15, 1, ii.vDespAdu, "Valor das despesas aduaneiras");
  Campo(F::fcDecimal2, "P04", "vII", 1, 15, 1, ii.vII, "Valor do Imposto de Importação");
  Campo(F::fcDecimal2, "P04", "vIOF", 1, 15, 1, ii.vIOF, "Valor do Imposto sobre operações Financeiras");
  Gerador.GerarGrupo(QStringLiteral("/II"));
}

namespace {

// What PIS and COFINS share: the group chosen by the situation code and the
// fields of each role.
struct TContribuicaoEscrita {
  // Prefix of the names built from it: "PIS" yields PISAliq, PISQtde, PISNT, PISOutr and, in the
  // substitution writer, PISST.
  const char* grupo;      // "PIS" or "COFINS"
  const char* idGrupo;    // Q or S
  const char* tagTaxa;    // pPIS or pCOFINS
  const char* tagValor;   // vPIS or vCOFINS
  // Indexed by role, not by the order of output. The writers pass the role number, so a new entry
  // must keep these positions.
  const char* ids[6];     // CST, vBC, rate, qBCProd, vAliqProd, value
  const char* idsOutr[2]; // the other-operations group's alert ID and tag
  // The descriptions and the message hold accented text and are decoded as UTF-8, unlike the tags
  // and IDs, which are read as Latin-1.
  const char* descTaxa;
  const char* descValor;
  // Used for the alert raised when percentage amounts and quantity amounts are both set.
  const char* mensagemMistura;
};

// Q09 stands last because the value has role 5. By percentage the fields come out as Q06, Q07,
// Q08, Q09; by quantity as Q06, Q10, Q11, Q09.
const TContribuicaoEscrita kPisEscrita{"PIS",
                                       "Q",
                                       "pPIS",
                                       "vPIS",
                                       {"Q06", "Q07", "Q08", "Q10", "Q11", "Q09"},
                                       {"Q05", "PISOutr"},
                                       "Alíquota do PIS (em percentual)",
                                       "Valor do PIS",
                                       "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG "
                                       "<qBCProd> e <vAliqProd>"};
// Here the IDs happen to rise with the roles, so taxation by percentage gives S06, S07, S08 and
// then S11 for the value.
const TContribuicaoEscrita kCofinsEscrita{"COFINS",
                                          "S",
                                          "pCOFINS",
                                          "vCOFINS",
                                          {"S06", "S07", "S08", "S09", "S10", "S11"},
                                          {"S05", "COFINSOutr"},
                                          "Alíquota da COFINS (em percentual)",
                                          "Valor do COFINS",
                                          "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG "
                                          "<qBCProd> e <vAliqProd>"};

// The index of the situation code in the enumeration order 01 ... 09, 49 ... 99.
enum class TGrupoContribuicao { Aliq, Qtde, NT, Outr, Vazio };

// Works on the position in the enumeration, which the callers get by casting the CST to int, so
// inserting or moving an enumerator shifts the groups. Index 4 has to be tested before the range
// up to 8, or code 05 would fall into NT. Index 8 is code 09 and index 9 is already code 49, which
// goes to Outr.
TGrupoContribuicao grupoContribuicao(int indice) {
  if (indice <= 1) return TGrupoContribuicao::Aliq;  // 01, 02
  if (indice == 2) return TGrupoContribuicao::Qtde;  // 03
  if (indice == 4) return TGrupoContribuicao::Vazio; // 05
  if (indice <= 8) return TGrupoContribuicao::NT;    // 04, 06 to 09
  return TGrupoContribuicao::Outr;                   // 49 to 99
}

}  // namespace

// One PIS or COFINS group; `valores` are base, rate, quantity, money rate
// and value.
static void gerarContribuicaoEscrita(TGerador& g, const TContribuicaoEscrita& d, int indiceCST, const QString& cst,
                                     const TMoeda (&valores)[5]) {
  using F = TpcnFormatoCampo;
  // All fields are passed with occurrence 1. The CST, role 0, must have exactly two characters;
  // the others may start at one.
  auto campo = [&](TpcnFormatoCampo tipo, int papel, const char* tag, int max, const TValorCampo& v,
                   const char* descricao) {
    g.GerarCampo(tipo, QString::fromLatin1(d.ids[papel]), QString::fromLatin1(tag), papel == 0 ? 2 : 1, max, 1, v,
                 QString::fromUtf8(descricao));
  };
  auto porPercentual = [&] {
    campo(F::fcDecimal2, 1, "vBC", 15, valores[0], "Valor da BC do ICMS");
    campo(F::fcDecimal2, 2, d.tagTaxa, 5, valores[1], d.descTaxa);
  };
  auto porQuantidade = [&] {
    campo(F::fcDecimal4, 3, "qBCProd", 16, valores[2], "BC da CIDE");
    campo(F::fcDecimal4, 4, "vAliqProd", 15, valores[3], "Valor da alíquota (em reais)");
  };
  const QString grupo = QString::fromLatin1(d.grupo);
  const TGrupoContribuicao tipo = grupoContribuicao(indiceCST);
  // Code 05 gets this single call, with the slash after the name, and no CST or value. Returning
  // here also matters for idsInternos below, which has four entries and none for Vazio.
  if (tipo == TGrupoContribuicao::Vazio) {
    g.GerarGrupo(grupo + QLatin1Char('/'));
    return;
  }
  // One nonzero member of a pair is enough for the pair to count as present.
  const bool percentual = valores[0].DezMilesimos + valores[1].DezMilesimos > 0;
  const bool quantidade = valores[2].DezMilesimos + valores[3].DezMilesimos > 0;
  const char* sufixo = tipo == TGrupoContribuicao::Aliq   ? "Aliq"
                       : tipo == TGrupoContribuicao::Qtde ? "Qtde"
                       : tipo == TGrupoContribuicao::NT   ? "NT"
                                                          : "Outr";
  // Indexed by the numeric value of TGrupoContribuicao, so both must keep the same order. For PIS
  // code 03 the index is 2, the group Qtde has the value 1, and the result is PISQtde with ID Q03.
  const char* idsInternos[] = {"02", "03", "04", "05"};
  const QString idInterno = QString::fromLatin1(d.idGrupo) + QLatin1String(idsInternos[int(tipo)]);
  // Aliq and Qtde have their form fixed by the code, so a mixture needs an alert only in Outr,
  // where the amounts choose the form.
  if (tipo == TGrupoContribuicao::Outr && percentual && quantidade)
    g.RegistrarAlerta(QString::fromLatin1(d.idsOutr[0]), QString::fromLatin1(d.idsOutr[1]),
                      QStringLiteral("Grupo PIS outras operações"), QString::fromUtf8(d.mensagemMistura));
  g.GerarGrupo(grupo, QString::fromLatin1(d.idGrupo) + QStringLiteral("01"));
  g.GerarGrupo(grupo + QLatin1String(sufixo), idInterno);
  campo(F::fcTexto, 0, "CST", 2, cst, "Código da situação tributária");
  if (tipo == TGrupoContribuicao::Aliq) porPercentual();
  if (tipo == TGrupoContribuicao::Qtde) porQuantidade();
  if (tipo == TGrupoContribuicao::Outr) {
    // Quantity wins when both pairs are set. With neither set, the percentage form is used with
    // its zero amounts.
    if (quantidade)
      porQuantidade();
    else
      porPercentual();
  }
  // The NT group consists of the CST alone, so it gets no value field.
  if (tipo != TGrupoContribuicao::NT) campo(F::fcDecimal2, 5, d.tagValor, 15, valores[4], d.descValor);
  g.GerarGrupo(QStringLiteral("/") + grupo + QLatin1String(sufixo));
  g.GerarGrupo(QStringLiteral("/") + grupo);
}

// One PISST or COFINSST group (or two, when both kinds of base are set).
static void gerarContribuicaoSTEscrita(TGerador& g, const TContribuicaoEscrita& d, const char* id, const char* ids[6],
                                       const TMoeda (&valores)[5]) {
  using F = TpcnFormatoCampo;
  bool algum = false;
  // No situation code governs this group; the amounts alone decide whether it exists. If none is
  // positive, nothing is written.
  for (const TMoeda& v : valores) algum = algum || v.DezMilesimos > 0;
  if (!algum) return;
  const QString grupo = QString::fromLatin1(d.grupo) + QStringLiteral("ST");
  const bool percentual = valores[0].DezMilesimos + valores[1].DezMilesimos > 0;
  const bool quantidade = valores[2].DezMilesimos + valores[3].DezMilesimos > 0;
  // The IDs come from the parameter, since the substitution groups have their own, while the tag
  // names still come from d. Role 0 is not used because no CST is written here.
  auto campo = [&](TpcnFormatoCampo tipo, int papel, const char* tag, int max, const TMoeda& v,
                   const char* descricao) {
    g.GerarCampo(tipo, QString::fromLatin1(ids[papel]), QString::fromLatin1(tag), 1, max, 1, v,
                 QString::fromUtf8(descricao));
  };
  if (percentual && quantidade)
    g.RegistrarAlerta(QString::fromLatin1(id), grupo, QStringLiteral("Grupo PIS outras operações"),
                      QString::fromUtf8(d.mensagemMistura));
  // These are two independent tests, not a choice. With both pairs set, two groups of the same
  // name are written, percentage first, and each carries the same value from valores[4].
  if (percentual) {
    g.GerarGrupo(grupo, QString::fromLatin1(id));
    campo(F::fcDecimal2, 1, "vBC", 15, valores[0], "Valor da BC do ICMS");
    campo(F::fcDecimal2, 2, d.tagTaxa, 5, valores[1], d.descTaxa);
    campo(F::fcDecimal2, 5, d.tagValor, 15, valores[4], d.descValor);
    g.GerarGrupo(QStringLiteral("/") + grupo);
  }
  if (quantidade) {
    g.GerarGrupo(grupo, QString::fromLatin1(id));
    campo(F::fcDecimal4, 3, "qBCProd", 16, valores[2], "BC da CIDE");
    campo(F::fcDecimal4, 4, "vAliqProd", 15, valores[3], "Valor da alíquota (em reais)");
    campo(F::fcDecimal2, 5, d.tagValor, 15, valores[4], d.descValor);
    g.GerarGrupo(QStringLiteral("/") + grupo);
  }
}

void TNFeW::GerarDetImpostoPIS(int i) {
  const TPIS& p = NFe.Det.Items(i).Imposto.PIS;
  // The five amounts share one type, so swapping two of them would still compile and put them
  // under the wrong tags. The cast relies on the enumeration order that grupoContribuicao expects.
  gerarContribuicaoEscrita(Gerador, kPisEscrita, int(p.CST), CSTPISToStr(p.CST),
                           {p.vBC, p.pPIS, p.qBCProd, p.vAliqProd, p.vPIS});
}

void TNFeW::GerarDetImpostoPISST(int i) {
  const TPISST& p = NFe.Det.Items(i).Imposto.PISST;
  // The first slot only keeps the role numbers aligned; the substitution writer uses roles 1 to 5.
  const char* ids[6] = {"", "R02", "R03", "R04", "R05", "R06"};
  gerarContribuicaoSTEscrita(Gerador, kPisEscrita, "R01", ids, {p.vBc, p.pPis, p.qBCProd, p.vAliqProd, p.vPIS});
}

void TNFeW::GerarDetImpostoCOFINS(int i) {
  const TCOFINS& c = NFe.Det.Items(i).Imposto.COFINS;
  gerarContribuicaoEscrita(Gerador, kCofinsEscrita, int(c.CST), CSTCOFINSToStr(c.CST),
                           {c.vBC, c.pCOFINS, c.qBCProd, c.vAliqProd, c.vCOFINS});
}

void TNFeW::GerarDetImpostoCOFINSST(int i) {
  const TCOFINSST& c = NFe.Det.Items(i).Imposto.COFINSST;
  const char* ids[6] = {"", "T02", "T03", "T04", "T05", "T06"};
  gerarContribuicaoSTEscrita(Gerador, kCofinsEscrita, "T01", ids, {c.vBC, c.pCOFINS, c.qBCProd, c.vAliqProd, c.vCOFINS});
}

void TNFeW::GerarDetImpostoISSQN(int i) {
  using F = TpcnFormatoCampo;
  const TISSQN& s = NFe.Det.Items(i).Imposto.ISSQN;
  // The record is skipped only if all five are blank; a municipality code on its own is enough to
  // write the group. This applies to services as well, so one with nothing but cSitTrib filled
  // gets no ISSQN group.
  if (!positivoImposto(s.vBC) && !positivoImposto(s.vAliq) && !positivoImposto(s.vISSQN) && s.cMunFG < 1 &&
      s.cListServ < 1)
    return;
  Gerador.GerarGrupo(QStringLiteral("ISSQN"), QStringLiteral("U01"));
  Campo(F::fcDecimal2, "U02", "vBC", 1, 15, 1, s.vBC, "Valor da BC do ICMS");
  Campo(F::fcDecimal2, "U03", "vAliq", 1, 5, 1, s.vAliq, "Alíuota");
  Campo(F::fcDecimal2, "U04", "vISSQN", 1, 15, 1, s.vISSQN, "Valor do Imposto sobre Serviço de Qualquer Natureza");
  Campo(F::fcInteiro, "U05", "cMunFG", 7, 7, 1, s.cMunFG, "Código do Município FG");
  // The field has already been written when the code is checked, so an invalid one stays in the
  // XML and is merely reported.
  if (!ValidarCodigoMunicipio(s.cMunFG)) Alerta("U05", "cMunFG", "Código do Município FG", "Conteúdo inválido");
  Campo(F::fcInteiro, "U06", "cListServ", 3, 4, 1, s.cListServ, "Lista Prestação de Serviços");
  // The check depends on an option, and a zero code is not looked up at all.
  if (Opcoes.ValidarListaServicos && s.cListServ != 0 && !ValidarItemListaServico(s.cListServ))
    Alerta("U06", "cListServ", "Lista Prestação de Serviços", "Conteúdo inválido");
  // Below 2.0 the code still steers GerarDetImposto, but it has no field in the output.
  if (Versao() >= 2.0)
    Campo(F::fcTexto, "U07", "cSitTrib", 1, 1, 1, ISSQNcSitTribToStr(s.cSitTrib), "Código de Tributação do ISSQN");
  Gerador.GerarGrupo(QStringLiteral("/ISSQN"));
}
