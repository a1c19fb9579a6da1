/*
 * Turns the Block D records held in memory into lines of the SPED file. GerarRegistroD001 writes
 * the opening line, then walks the record lists in register order; D600 is written in place and
 * the other lists go to private methods that write a parent line before its children. A line is a
 * chain of Campo calls beginning with the register code, so the order of the terms is the order of
 * the fields in the file. Writing, hooks, text and counters come from the base class, and
 * LimparRegistros resets them together with the records. The functions in the unnamed namespace
 * turn ordinals into the codes that are written.
 */
#include "fiscal_files/sped/bloco_d.h"

#include "fiscal_files/sped/bloco_0.h"
#include "fiscal_files/sped/erro_sped.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// The leading zero is a literal, not padding, so the result has two characters only for one-digit
// ordinals: 6 gives "06". The upper bound of 8 keeps that true. A negative ordinal or one above 8
// gives an empty field and raises no error.
QString CodSitBlocoD(int ordinal) {
  return ordinal >= 0 && ordinal <= 8 ? QStringLiteral("0%1").arg(ordinal) : QString();
}

// IND_FRT and IND_FRT_RED.
QString IndFrtBlocoD(int ordinal) {
  // The ordinal is the index into this table, so the bound in the return below must follow its
  // size. Ordinal 3 gives "9", not "3", and ordinal 4 gives an empty field, the same result as a
  // value out of range.
  static const char* const kCodigos[] = {"0", "1", "2", "9", ""};
  return ordinal >= 0 && ordinal <= 4 ? QString::fromLatin1(kCodigos[ordinal]) : QString();
}

// Ordinals from 0 to ultimo are written as they are and the rest, negatives included, fall to "9".
// With ultimo 2, as D150 passes, 2 gives "2" and 3 gives "9"; with ultimo 5, as D161 passes, 3
// stays "3".
QString DigitoAteBlocoD(int ordinal, int ultimo) {
  return ordinal >= 0 && ordinal <= ultimo ? QString::number(ordinal) : QStringLiteral("9");
}

// Here the fallback is "0" and not "9": ordinal 6 is the one value that gives "9", so it has to be
// tested before the range. 5 gives "5", 6 gives "9", 7 and -1 give "0".
QString IndRecBlocoD(int ordinal) {
  if (ordinal == 6) return QStringLiteral("9");
  return ordinal >= 0 && ordinal <= 5 ? QString::number(ordinal) : QStringLiteral("0");
}

// The written code is the ordinal plus one, so 0 gives "1" and 4 gives "5". Ordinal 5 gives "6"
// through the fallback, which also takes negatives and larger values.
QString TpAssinanteBlocoD(int ordinal) {
  return QString::number(ordinal >= 0 && ordinal <= 4 ? ordinal + 1 : 6);
}

// Works on the ordinal, not on the written text: 2 to 5, written "02" to "05", count as cancelled,
// while 1 and 6 do not. GerarRegistroD100 is its caller and passes the result on with the amounts.
bool CanceladoBlocoD(int codSit) { return codSit >= 2 && codSit <= 5; }

}  // namespace

// The body calls a virtual method. During construction that resolves to this class's own
// LimparRegistros, which is what is needed, as it creates the D001 record that the accessors
// dereference without a null test.
TBloco_D::TBloco_D(TBloco_0* bloco0) : Bloco_0(bloco0) { LimparRegistros(); }

// Frees the record tree through the unique_ptr. Bloco_0 is a plain pointer and is not deleted
// here, so its owner stays responsible for it.
TBloco_D::~TBloco_D() = default;

// Replaces the whole record tree, the text written so far and the counts in one go, so that lines
// of an earlier generation do not mix with new ones. References taken earlier from RegistroD001()
// or Abertura() dangle after this call and must be fetched again. Bloco_0 keeps its value.
void TBloco_D::LimparRegistros() {
  registroD001_ = std::make_unique<TRegistroD001>();
  Conteudo().clear();
  ZerarContagens();
}

void TBloco_D::GerarRegistroD001() {
  // The profile test comes before the first write, so when it throws this call has added no line,
  // not even D001. It applies only with movement (IND_MOV 0), since otherwise D600 records are not
  // written, and it is skipped when Bloco_0 is null.
  const TRegistroD001& d = *registroD001_;
  // A profile A taxpayer keeps no consolidated communication bills: nothing
  // of the block is written.
  if (d.IND_MOV == 0 && !d.RegistroD600.Vazia() && Bloco_0 && Bloco_0->Registro0000().IND_PERFIL == 0)
    throw ErroSped(ConverteTexto(
        QStringLiteral("O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no PerfilA")));
  EscreverRegistro(QStringLiteral("D001"), CampoTexto(QStringLiteral("D001")) + CampoInteiro(d.IND_MOV));
  // Any IND_MOV other than 0 ends the block content at the D001 line. Records still in the lists
  // are passed over without an error, and the D100 hooks do not run.
  if (d.IND_MOV != 0) return;
  // This reference is used again after the loop, while GerarRegistroD100 asks Ganchos for D100 and
  // D110 in between. It therefore relies on the hook entry staying in place during those lookups.
  const TGanchosRegistro& g100 = Ganchos(QStringLiteral("D100"));
  // Both surrounding hooks run once for the whole D100 list, not once per record, and also when
  // the list is empty. The per-line hook is OnWrite, passed along with each D100 line.
  EscreverGancho(g100.OnBefore);
  for (const TRegistroD100& r : d.RegistroD100) GerarRegistroD100(r);
  EscreverGancho(g100.OnAfter);
  // The calls from here to D695 set the order of the registers in the file. A new register has to
  // be placed by its number among them, not at the end.
  for (const TRegistroD300& r : d.RegistroD300) GerarRegistroD300(r);
  for (const TRegistroD350& r : d.RegistroD350) GerarRegistroD350(r);
  for (const TRegistroD400& r : d.RegistroD400) GerarRegistroD400(r);
  for (const TRegistroD500& r : d.RegistroD500) GerarRegistroD500(r);
  for (const TRegistroD600& r : d.RegistroD600) {
    EscreverRegistro(QStringLiteral("D600"), CampoTexto(QStringLiteral("D600")));
    for (int i = 0; i < r.RegistroD610.Count(); ++i)
      EscreverRegistro(QStringLiteral("D610"), CampoTexto(QStringLiteral("D610")));
    for (int i = 0; i < r.RegistroD690.Count(); ++i)
      EscreverRegistro(QStringLiteral("D690"), CampoTexto(QStringLiteral("D690")));
  }
  for (const TRegistroD695& r : d.RegistroD695) GerarRegistroD695(r);
}

void TBloco_D::GerarRegistroD100(const TRegistroD100& r) {
  const bool cancelado = CanceladoBlocoD(r.COD_SIT);
  // Carries the cancelled state into each amount of the D100 line as the fourth argument of
  // CampoMoeda. The 0 and 2 have to be spelled out to reach it, because C++ lets a call omit only
  // trailing arguments. The lambda serves the D100 line alone; the child registers below call
  // CampoMoeda without the flag.
  const auto m = [&](const TMoeda& v) { return CampoMoeda(v, 0, 2, cancelado); };
  const TGanchosRegistro& g100 = Ganchos(QStringLiteral("D100"));
  // COD_SIT affects three things here: the status code, the access key and the flag on the
  // amounts. With ordinal 5 the line has "05", an empty CHV_CTE and flagged amounts. With ordinal
  // 2 it has "02" and flagged amounts, but the key is still written. With 0 it has "00", the key
  // and unflagged amounts.
  EscreverRegistro(QStringLiteral("D100"),
                   CampoTexto(QStringLiteral("D100")) + CampoInteiro(r.IND_OPER) + CampoInteiro(r.IND_EMIT) +
                       CampoTexto(r.COD_PART) + CampoTexto(r.COD_MOD) + CampoTexto(CodSitBlocoD(r.COD_SIT)) +
                       CampoTexto(r.SER) + CampoTexto(r.SUB) + CampoTexto(r.NUM_DOC) +
                       CampoTexto(r.COD_SIT == 5 ? QString() : r.CHV_CTE) + CampoData(r.DT_DOC) +
                       CampoData(r.DT_A_P) + CampoTexto(r.TP_CT_E) + CampoTexto(r.CHV_CTE_REF) + m(r.VL_DOC) +
                       m(r.VL_DESC) + CampoTexto(IndFrtBlocoD(r.IND_FRT)) + m(r.VL_SERV) + m(r.VL_BC_ICMS) +
                       m(r.VL_ICMS) + m(r.VL_NT) + CampoTexto(r.COD_INF) + CampoTexto(r.COD_CTA),
                   g100.OnWrite);
  const TGanchosRegistro& g110 = Ganchos(QStringLiteral("D110"));
  // These hooks run once per D100 document, around its D110 list, even if that list is empty. A
  // file with three documents therefore runs each of them three times.
  EscreverGancho(g110.OnBefore);
  for (const TRegistroD110& i : r.RegistroD110) {
    EscreverRegistro(QStringLiteral("D110"), CampoTexto(QStringLiteral("D110")) + CampoInteiro(i.NUM_ITEM, 3) +
                                                 CampoTexto(i.COD_ITEM) + CampoMoeda(i.VL_SERV) + CampoMoeda(i.VL_OUT),
                     g110.OnWrite);
    // The D120 lines follow their own D110 before the next item starts. Nothing on the D120 line
    // names its parent, so this position is the only link between them.
    for (const TRegistroD120& c : i.RegistroD120)
      EscreverRegistro(QStringLiteral("D120"), CampoTexto(QStringLiteral("D120")) + CampoTexto(c.COD_MUN_ORIG) +
                                                   CampoTexto(c.COD_MUN_DEST) + CampoTexto(c.VEIC_ID) +
                                                   CampoTexto(c.UF_ID));
  }
  EscreverGancho(g110.OnAfter);
  for (const TRegistroD130& c : r.RegistroD130)
    EscreverRegistro(QStringLiteral("D130"),
                     CampoTexto(QStringLiteral("D130")) + CampoTexto(c.COD_PART_CONSG) + CampoTexto(c.COD_PART_RED) +
                         CampoTexto(IndFrtBlocoD(c.IND_FRT_RED)) + CampoTexto(c.COD_MUN_ORIG) +
                         CampoTexto(c.COD_MUN_DEST) + CampoTexto(c.VEIC_ID) + CampoMoeda(c.VL_LIQ_FRT) +
                         CampoMoeda(c.VL_SEC_CAT) + CampoMoeda(c.VL_DESP) + CampoMoeda(c.VL_PEDG) +
                         CampoMoeda(c.VL_OUT) + CampoMoeda(c.VL_FRT) + CampoTexto(c.UF_ID));
  // VEIC_ID goes through CampoInteiro here, because D140 holds it as an int; the other registers
  // of the block that have the field hold it as text.
  for (const TRegistroD140& c : r.RegistroD140)
    EscreverRegistro(QStringLiteral("D140"),
                     CampoTexto(QStringLiteral("D140")) + CampoTexto(c.COD_PART_CONSG) + CampoTexto(c.COD_MUN_ORIG) +
                         CampoTexto(c.COD_MUN_DEST) + CampoTexto(c.IND_VEIC) + CampoInteiro(c.VEIC_ID) +
                         CampoInteiro(c.IND_NAV) + CampoTexto(c.VIAGEM) + CampoMoeda(c.VL_FRT_LIQ) +
                         CampoMoeda(c.VL_DESP_PORT) + CampoMoeda(c.VL_DESP_CAR_DESC) + CampoMoeda(c.VL_OUT) +
                         CampoMoeda(c.VL_FRT_BRT) + CampoMoeda(c.VL_FRT_MM));
  for (const TRegistroD150& c : r.RegistroD150)
    EscreverRegistro(QStringLiteral("D150"),
                     CampoTexto(QStringLiteral("D150")) + CampoTexto(c.COD_MUN_ORIG) + CampoTexto(c.COD_MUN_DEST) +
                         CampoTexto(c.VEIC_ID) + CampoTexto(c.VIAGEM) + CampoTexto(DigitoAteBlocoD(c.IND_TFA, 2)) +
                         CampoMoeda(c.VL_PESO_TX) + CampoMoeda(c.VL_TX_TERR) + CampoMoeda(c.VL_TX_RED) +
                         CampoMoeda(c.VL_OUT) + CampoMoeda(c.VL_TX_ADV));
  for (const TRegistroD160& c : r.RegistroD160) {
    EscreverRegistro(QStringLiteral("D160"),
                     CampoTexto(QStringLiteral("D160")) + CampoTexto(c.DESPACHO) + CampoTexto(c.CNPJ_CPF_REM) +
                         CampoTexto(c.IE_REM) + CampoTexto(c.COD_MUN_ORI) + CampoTexto(c.CNPJ_CPF_DEST) +
                         CampoTexto(c.IE_DEST) + CampoTexto(c.COD_MUN_DEST));
    // Each D160 is followed by all its D161 lines and then all its D162 lines. Moving either loop
    // outside the D160 loop would attach the lines to the last D160 written.
    for (const TRegistroD161& x : c.RegistroD161)
      EscreverRegistro(QStringLiteral("D161"),
                       CampoTexto(QStringLiteral("D161")) + CampoTexto(DigitoAteBlocoD(x.IND_CARGA, 5)) +
                           CampoTexto(x.CNPJ_CPF_COL) + CampoTexto(x.IE_COL) + CampoTexto(x.COD_MUN_COL) +
                           CampoTexto(x.CNPJ_CPF_ENTG) + CampoTexto(x.IE_ENTG) + CampoTexto(x.COD_MUN_ENTG));
    for (const TRegistroD162& x : c.RegistroD162)
      EscreverRegistro(QStringLiteral("D162"), CampoTexto(QStringLiteral("D162")) + CampoTexto(x.COD_MOD) +
                                                   CampoTexto(x.SER) + CampoTexto(x.NUM_DOC) + CampoData(x.DT_DOC) +
                                                   CampoMoeda(x.VL_DOC) + CampoMoeda(x.VL_MERC) +
                                                   CampoInteiro(x.QTD_VOL) + CampoMoeda(x.PESO_BRT) +
                                                   CampoMoeda(x.PESO_LIQ));
  }
  for (const TRegistroD170& c : r.RegistroD170)
    EscreverRegistro(QStringLiteral("D170"),
                     CampoTexto(QStringLiteral("D170")) + CampoTexto(c.COD_PART_CONSG) + CampoTexto(c.COD_PART_RED) +
                         CampoTexto(c.COD_MUN_ORIG) + CampoTexto(c.COD_MUN_DEST) + CampoTexto(c.OTM) +
                         CampoInteiro(c.IND_NAT_FRT) + CampoMoeda(c.VL_LIQ_FRT) + CampoMoeda(c.VL_GRIS) +
                         CampoMoeda(c.VL_PDG) + CampoMoeda(c.VL_OUT) + CampoMoeda(c.VL_FRT) + CampoTexto(c.VEIC_ID) +
                         CampoTexto(c.UF_ID));
  for (const TRegistroD180& c : r.RegistroD180)
    EscreverRegistro(QStringLiteral("D180"),
                     CampoTexto(QStringLiteral("D180")) + CampoTexto(c.NUM_SEQ) + CampoInteiro(c.IND_EMIT) +
                         CampoTexto(c.CNPJ_CPF_EMIT) + CampoTexto(c.UF_EMIT) + CampoTexto(c.IE_EMIT) +
                         CampoTexto(c.COD_MUN_ORIG) + CampoTexto(c.CNPJ_CPF_TOM) + CampoTexto(c.UF_TOM) +
                         CampoTexto(c.IE_TOM) + CampoTexto(c.COD_MUN_DEST) + CampoTexto(c.COD_MOD) +
                         CampoTexto(c.SER) + CampoTexto(c.SUB) + CampoTexto(c.NUM_DOC) + CampoData(c.DT_DOC) +
                         CampoMoeda(c.VL_DOC));
  for (const TRegistroD190& c : r.RegistroD190)
    EscreverRegistro(QStringLiteral("D190"), CampoTexto(QStringLiteral("D190")) + CampoTexto(c.CST_ICMS) +
                                                 CampoTexto(c.CFOP) + CampoMoeda(c.ALIQ_ICMS) + CampoMoeda(c.VL_OPR) +
                                                 CampoMoeda(c.VL_BC_ICMS) + CampoMoeda(c.VL_ICMS) +
                                                 CampoMoeda(c.VL_RED_BC) + CampoTexto(c.COD_OBS));
  // D197 adjustments are nested under the D195 observation they belong to. Their ALIQ_ICMS is
  // passed with an extra argument of 6, unlike the rate of D190 just above, which takes the
  // default.
  for (const TRegistroD195& c : r.RegistroD195) {
    EscreverRegistro(QStringLiteral("D195"),
                     CampoTexto(QStringLiteral("D195")) + CampoTexto(c.COD_OBS) + CampoTexto(c.TXT_COMPL));
    for (const TRegistroD197& a : c.RegistroD197)
      EscreverRegistro(QStringLiteral("D197"), CampoTexto(QStringLiteral("D197")) + CampoTexto(a.COD_AJ) +
                                                   CampoTexto(a.DESCR_COMPL_AJ) + CampoTexto(a.COD_ITEM) +
                                                   CampoMoeda(a.VL_BC_ICMS) + CampoMoeda(a.ALIQ_ICMS, 6) +
                                                   CampoMoeda(a.VL_ICMS) + CampoMoeda(a.VL_OUTROS));
  }
}

// Builds the line shared by D310 and D420, which have the same fields. The code is a parameter so
// that one layout serves both; a field added here changes both registers.
QString TBloco_D::LinhaD310(const char* codigo, const TRegistroD310& r) const {
  return CampoTexto(QLatin1String(codigo)) + CampoTexto(r.COD_MUN_ORIG) + CampoMoeda(r.VL_SERV) +
         CampoMoeda(r.VL_BC_ICMS) + CampoMoeda(r.VL_ICMS);
}

void TBloco_D::GerarRegistroD300(const TRegistroD300& r) {
  QString linha = CampoTexto(QStringLiteral("D300")) + CampoTexto(r.COD_MOD) + CampoTexto(r.SER) +
                  CampoTexto(r.SUB) + CampoTexto(r.NUM_DOC_INI) + CampoTexto(r.NUM_DOC_FIN) +
                  CampoTexto(r.CST_ICMS) + CampoTexto(r.CFOP) + CampoMoeda(r.ALIQ_ICMS) + CampoData(r.DT_DOC);
  // The braced list fixes the field order of the amounts, so reordering it changes the file
  // without any compile error. The list holds copies, which is harmless as the values are only
  // read.
  for (const TMoeda& v : {r.VL_OPR, r.VL_DESC, r.VL_SERV, r.VL_SEG, r.VL_OUT_DESP, r.VL_BC_ICMS, r.VL_ICMS,
                          r.VL_RED_BC})
    linha += CampoMoeda(v);
  EscreverRegistro(QStringLiteral("D300"), linha + CampoTexto(r.COD_OBS) + CampoTexto(r.COD_CTA));
  for (const TRegistroD301& c : r.RegistroD301)
    EscreverRegistro(QStringLiteral("D301"), CampoTexto(QStringLiteral("D301")) + CampoTexto(c.NUM_DOC_CANC));
  for (const TRegistroD310& c : r.RegistroD310) EscreverRegistro(QStringLiteral("D310"), LinhaD310("D310", c));
}

void TBloco_D::GerarRegistroD350(const TRegistroD350& r) {
  EscreverRegistro(QStringLiteral("D350"), CampoTexto(QStringLiteral("D350")) + CampoTexto(r.COD_MOD) +
                                               CampoTexto(r.ECF_MOD) + CampoTexto(r.ECF_FAB) + CampoTexto(r.ECF_CX));
  // The nesting follows the register tree: a D355 writes its D360 lines, then each D365 with its
  // D370 lines, then its D390 lines, and only then does the next D355 begin.
  for (const TRegistroD355& z : r.RegistroD355) {
    EscreverRegistro(QStringLiteral("D355"), CampoTexto(QStringLiteral("D355")) + CampoData(z.DT_DOC) +
                                                 CampoInteiro(z.CRO, 3) + CampoInteiro(z.CRZ, 6) +
                                                 CampoInteiro(z.NUM_COO_FIN, 6) + CampoMoeda(z.GT_FIN) +
                                                 CampoMoeda(z.VL_BRT));
    for (const TRegistroD360& c : z.RegistroD360)
      EscreverRegistro(QStringLiteral("D360"),
                       CampoTexto(QStringLiteral("D360")) + CampoMoeda(c.VL_PIS) + CampoMoeda(c.VL_COFINS));
    for (const TRegistroD365& t : z.RegistroD365) {
      EscreverRegistro(QStringLiteral("D365"), CampoTexto(QStringLiteral("D365")) + CampoTexto(t.COD_TOT_PAR) +
                                                   CampoMoeda(t.VLR_ACUM_TOT) + CampoTexto(t.NR_TOT) +
                                                   CampoTexto(t.DESCR_NR_TOT));
      // The ticket count is a whole number in the layout.
      for (const TRegistroD370& b : t.RegistroD370)
        EscreverRegistro(QStringLiteral("D370"), CampoTexto(QStringLiteral("D370")) + CampoTexto(b.COD_MUN_ORIG) +
                                                     CampoMoeda(b.VL_SERV) + CampoInteiro(qRound64(b.QTD_BILH.Real())) +
                                                     CampoMoeda(b.VL_BC_ICMS) + CampoMoeda(b.VL_ICMS));
    }
    for (const TRegistroD390& a : z.RegistroD390)
      EscreverRegistro(QStringLiteral("D390"), CampoTexto(QStringLiteral("D390")) + CampoTexto(a.CST_ICMS) +
                                                   CampoTexto(a.CFOP) + CampoMoeda(a.ALIQ_ICMS) +
                                                   CampoMoeda(a.VL_OPR) + CampoMoeda(a.VL_BC_ISSQN) +
                                                   CampoMoeda(a.ALIQ_ISSQN) + CampoMoeda(a.VL_ISSQN) +
                                                   CampoMoeda(a.VL_BC_ICMS) + CampoMoeda(a.VL_ICMS) +
                                                   CampoTexto(a.COD_OBS));
  }
}

void TBloco_D::GerarRegistroD400(const TRegistroD400& r) {
  QString linha = CampoTexto(QStringLiteral("D400")) + CampoTexto(r.COD_PART) + CampoTexto(r.COD_MOD) +
                  CampoTexto(CodSitBlocoD(r.COD_SIT)) + CampoTexto(r.SER) + CampoTexto(r.SUB) +
                  CampoTexto(r.NUM_DOC) + CampoData(r.DT_DOC);
  for (const TMoeda& v : {r.VL_DOC, r.VL_DESC, r.VL_SERV, r.VL_BC_ICMS, r.VL_ICMS, r.VL_PIS, r.VL_COFINS})
    linha += CampoMoeda(v);
  EscreverRegistro(QStringLiteral("D400"), linha + CampoTexto(r.COD_CTA));
  // Each D410 is closed with its cancelled documents (D411) before the next one starts. The D420
  // lines come after all of them, since they belong to the D400 and not to a D410.
  for (const TRegistroD410& c : r.RegistroD410) {
    QString l410 = CampoTexto(QStringLiteral("D410")) + CampoTexto(c.COD_MOD) + CampoTexto(c.SER) +
                   CampoTexto(c.SUB) + CampoTexto(c.NUM_DOC_INI) + CampoTexto(c.NUM_DOC_FIN) + CampoData(c.DT_DOC) +
                   CampoTexto(c.CST_ICMS) + CampoTexto(c.CFOP);
    for (const TMoeda& v : {c.ALIQ_ICMS, c.VL_OPR, c.VL_DESC, c.VL_SERV, c.VL_BC_ICMS, c.VL_ICMS})
      l410 += CampoMoeda(v);
    EscreverRegistro(QStringLiteral("D410"), l410);
    for (const TRegistroD411& x : c.RegistroD411)
      EscreverRegistro(QStringLiteral("D411"), CampoTexto(QStringLiteral("D411")) + CampoTexto(x.NUM_DOC_CANC));
  }
  for (const TRegistroD420& c : r.RegistroD420) EscreverRegistro(QStringLiteral("D420"), LinhaD310("D420", c));
}

// Shared by D590 and D696. A TRegistroD696 is passed by reference to its base, so nothing is
// copied and its D697 list is simply not seen here; the caller writes that list itself.
QString TBloco_D::LinhaD590(const char* codigo, const TRegistroD590& r) const {
  return CampoTexto(QLatin1String(codigo)) + CampoTexto(r.CST_ICMS, 3) + CampoTexto(r.CFOP, 4) +
         CampoMoeda(r.ALIQ_ICMS, 6) + CampoMoeda(r.VL_OPR) + CampoMoeda(r.VL_BC_ICMS) + CampoMoeda(r.VL_ICMS) +
         CampoMoeda(r.VL_BC_ICMS_UF) + CampoMoeda(r.VL_ICMS_UF) + CampoMoeda(r.VL_RED_BC) + CampoTexto(r.COD_OBS);
}

void TBloco_D::GerarRegistroD500(const TRegistroD500& r) {
  QString linha = CampoTexto(QStringLiteral("D500")) + CampoInteiro(r.IND_OPER) + CampoInteiro(r.IND_EMIT) +
                  CampoTexto(r.COD_PART) + CampoTexto(r.COD_MOD) + CampoTexto(CodSitBlocoD(r.COD_SIT)) +
                  CampoTexto(r.SER) + CampoTexto(r.SUB) + CampoTexto(r.NUM_DOC) + CampoData(r.DT_DOC) +
                  CampoData(r.DT_A_P);
  // VL_PIS and VL_COFINS stay out of this loop because COD_INF comes between VL_ICMS and them on
  // the D500 line.
  for (const TMoeda& v : {r.VL_DOC, r.VL_DESC, r.VL_SERV, r.VL_SERV_NT, r.VL_TERC, r.VL_DA, r.VL_BC_ICMS, r.VL_ICMS})
    linha += CampoMoeda(v);
  EscreverRegistro(QStringLiteral("D500"), linha + CampoTexto(r.COD_INF) + CampoMoeda(r.VL_PIS) +
                                               CampoMoeda(r.VL_COFINS) + CampoTexto(r.COD_CTA) +
                                               CampoTexto(TpAssinanteBlocoD(r.TP_ASSINANTE)));
  // As with D110, the hooks surround the item list of one D500 and run even when it has no items.
  // D530 and D590 are written after OnAfter and have no hooks.
  const TGanchosRegistro& g510 = Ganchos(QStringLiteral("D510"));
  EscreverGancho(g510.OnBefore);
  for (const TRegistroD510& i : r.RegistroD510)
    EscreverRegistro(QStringLiteral("D510"), CampoTexto(QStringLiteral("D510")) + CampoTexto(IndRecBlocoD(i.IND_REC)),
                     g510.OnWrite);
  EscreverGancho(g510.OnAfter);
  for (const TRegistroD530& s : r.RegistroD530)
    EscreverRegistro(QStringLiteral("D530"),
                     CampoTexto(QStringLiteral("D530")) + CampoTexto(DigitoAteBlocoD(s.IND_SERV, 4)));
  for (const TRegistroD590& a : r.RegistroD590) EscreverRegistro(QStringLiteral("D590"), LinhaD590("D590", a));
}

void TBloco_D::GerarRegistroD695(const TRegistroD695& r) {
  EscreverRegistro(QStringLiteral("D695"), CampoTexto(QStringLiteral("D695")) + CampoTexto(r.COD_MOD) +
                                               CampoTexto(r.SER) + CampoInteiro(r.NRO_ORD_INI, 9) +
                                               CampoInteiro(r.NRO_ORD_FIN, 9) + CampoData(r.DT_DOC_INI) +
                                               CampoData(r.DT_DOC_FIN) + CampoTexto(r.NOM_MEST) +
                                               CampoTexto(r.CHV_COD_DIG));
  for (const TRegistroD696& a : r.RegistroD696) {
    // The line comes from the D590 layout with the code changed, and the D697 lines by UF follow
    // directly so that they stay under their D696.
    EscreverRegistro(QStringLiteral("D696"), LinhaD590("D696", a));
    for (const TRegistroD697& u : a.RegistroD697)
      EscreverRegistro(QStringLiteral("D697"), CampoTexto(QStringLiteral("D697")) + CampoTexto(u.UF, 2) +
                                                   CampoMoeda(u.VL_BC_ICMS) + CampoMoeda(u.VL_ICMS));
  }
}
