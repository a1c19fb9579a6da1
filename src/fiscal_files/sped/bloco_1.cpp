/*
 * Turns record trees held in memory into the text lines of two SPED Fiscal blocks. Callers fill
 * the tree under TRegistro1001, where the NovoRegistro methods attach children to the last parent
 * added. GerarRegistro1001 then writes each parent line just before its children, since position
 * is what ties them together, and GerarRegistro1990 closes the block. Block 9 depends on order:
 * 9900 settles the count that 9990 prints, and QTD_LIN must be set from outside before 9999 is
 * written.
 */
#include "fiscal_files/sped/bloco_1.h"

#include "fiscal_files/sped/erro_sped.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// Two-digit code of an ordinal, from `primeiro` on.
QString DoisDigitosSped(int valor) { return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')); }

// Ordinals 0 to 8 give 00 to 08; outside that range the field is left empty.
QString CodSitTextoBloco1(int ordinal) { return ordinal >= 0 && ordinal <= 8 ? DoisDigitosSped(ordinal) : QString(); }

// The code is one above the ordinal: 0 gives 01, 7 gives 08, and 8 gives an empty string.
QString CodConsTextoBloco1(int ordinal) {
  return ordinal >= 0 && ordinal <= 7 ? DoisDigitosSped(ordinal + 1) : QString();
}

// Never returns an empty string, unlike its neighbours: only 2 and 3 keep their number, and 0, 1
// and out-of-range values all give 1.
QString TpLigacaoTextoBloco1(int ordinal) {
  return ordinal == 2 || ordinal == 3 ? QString::number(ordinal) : QStringLiteral("1");
}

// The ordinal is already the code here: 1 gives 01 and 14 gives 14, while the field's default of 0
// gives an empty string.
QString GrupoTensaoTextoBloco1(int ordinal) {
  return ordinal >= 1 && ordinal <= 14 ? DoisDigitosSped(ordinal) : QString();
}

QString CodDispTextoBloco1(int ordinal) { return ordinal >= 0 && ordinal <= 5 ? DoisDigitosSped(ordinal) : QString(); }

}  // namespace

// The codes have gaps, so they are looked up by position: 3 gives 04, 4 gives 06, 17 gives 20 and
// 18 gives 91. Outside 0 to 21 the result is empty.
QString TpChcTexto(int ordinal) {
  static const char* const kCodigos[] = {"01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "12",
                                         "13", "14", "16", "17", "18", "19", "20", "91", "92", "93", "99"};
  // The 22 repeats the length of kCodigos. A code added at the end stays unreachable until it is
  // raised, and a code removed without lowering it lets the index run past the array.
  return ordinal >= 0 && ordinal < 22 ? QString::fromLatin1(kCodigos[ordinal]) : QString();
}

// Only stores the pointer. LimparRegistros runs here because the other methods dereference
// registro1001_ without a null test.
TBloco_1::TBloco_1(TBloco_0* bloco0) : Bloco_0(bloco0) { LimparRegistros(); }

TBloco_1::~TBloco_1() = default;

// Replacing the root frees the old tree, so references taken earlier from Registro1001 or a
// NovoRegistro method dangle after this call.
void TBloco_1::LimparRegistros() {
  registro1001_ = std::make_unique<TRegistro1001>();
  Conteudo().clear();
  ZerarContagens();
}

// Attaches to the 1300 added last, so a day's 1310 records must be created before the next 1300.
TRegistro1310& TBloco_1::NovoRegistro1310() {
  if (registro1001_->Registro1300.Vazia())
    throw ErroSped(QStringLiteral("O registro 1310 deve ser filho do registro 1300, e não existe nenhum 1300 pai!"));
  return registro1001_->Registro1300.Ultimo().Registro1310.Novo();
}

TRegistro1320& TBloco_1::NovoRegistro1320() {
  // The first test guards the second: Ultimo is not called on an empty 1300 list. Only the last
  // 1300 counts, so if the first has a 1310 and the second has none, this throws.
  if (registro1001_->Registro1300.Vazia() || registro1001_->Registro1300.Ultimo().Registro1310.Vazia())
    throw ErroSped(QStringLiteral("O registro 1320 deve ser filho do registro 1310, e não existe nenhum 1310 pai!"));
  return registro1001_->Registro1300.Ultimo().Registro1310.Ultimo().Registro1320.Novo();
}

TRegistro1360& TBloco_1::NovoRegistro1360() {
  if (registro1001_->Registro1350.Vazia())
    throw ErroSped(QStringLiteral("O registro 1360 deve ser filho do registro 1350, e não existe nenhum 1350 pai!"));
  return registro1001_->Registro1350.Ultimo().Registro1360.Novo();
}

TRegistro1370& TBloco_1::NovoRegistro1370() {
  if (registro1001_->Registro1350.Vazia())
    throw ErroSped(QStringLiteral("O registro 1370 deve ser filho do registro 1350, e não existe nenhum 1350 pai!"));
  return registro1001_->Registro1350.Ultimo().Registro1370.Novo();
}

// The order of the terms is the column order in both 1300 and 1310, whose records derive from
// TVolumesCombustivel, so a change here alters both lines.
QString TBloco_1::Volumes(const TVolumesCombustivel& v) const {
  return CampoDecimal(v.ESTQ_ABERT, 3) + CampoDecimal(v.VOL_ENTR, 3) + CampoDecimal(v.VOL_DISP, 3) +
         CampoDecimal(v.VOL_SAIDAS, 3) + CampoDecimal(v.ESTQ_ESCR, 3) + CampoDecimal(v.VAL_AJ_PERDA, 3) +
         CampoDecimal(v.VAL_AJ_GANHO, 3) + CampoDecimal(v.FECH_FISICO, 3);
}

// The records are not emptied afterwards, so a second call without LimparRegistros would write
// them again.
void TBloco_1::GerarRegistro1001() {
  TRegistro1001& r = *registro1001_;
  EscreverRegistro(QStringLiteral("1001"), CampoTexto(QStringLiteral("1001")) + CampoInteiro(r.IND_MOV));
  // The opening line goes out even without movement, so this test comes after it; records already
  // in the tree then stay unwritten.
  if (r.IND_MOV != 0) return;
  for (const TRegistro1010& a : r.Registro1010)
    EscreverRegistro(QStringLiteral("1010"),
                     CampoTexto(QStringLiteral("1010")) + CampoTexto(a.IND_EXP) + CampoTexto(a.IND_CCRF) +
                         CampoTexto(a.IND_COMB) + CampoTexto(a.IND_USINA) + CampoTexto(a.IND_VA) + CampoTexto(a.IND_EE) +
                         CampoTexto(a.IND_CART) + CampoTexto(a.IND_FORM) + CampoTexto(a.IND_AER));
  GerarRegistro1100();
  for (const TRegistro1200& a : r.Registro1200) {
    EscreverRegistro(QStringLiteral("1200"),
                     CampoTexto(QStringLiteral("1200")) + CampoTexto(a.COD_AJ_APUR) + CampoMoeda(a.SLD_CRED) +
                         CampoMoeda(a.CRED_APR) + CampoMoeda(a.CRED_RECEB) + CampoMoeda(a.CRED_UTIL) +
                         CampoMoeda(a.SLD_CRED_FIM));
    for (const TRegistro1210& b : a.Registro1210)
      EscreverRegistro(QStringLiteral("1210"), CampoTexto(QStringLiteral("1210")) + CampoTexto(b.TIPO_UTIL) +
                                                   CampoTexto(b.NR_DOC) + CampoMoeda(b.VL_CRED_UTIL));
  }
  GerarRegistro1300();
  GerarRegistro1350();
  for (const TRegistro1390& a : r.Registro1390)
    EscreverRegistro(QStringLiteral("1390"), CampoTexto(QStringLiteral("1390")) + CampoTexto(a.COD_PROD));
  for (const TRegistro1400& a : r.Registro1400)
    EscreverRegistro(QStringLiteral("1400"), CampoTexto(QStringLiteral("1400")) + CampoTexto(a.COD_ITEM_IPM) +
                                                 CampoTexto(a.MUN) + CampoMoeda(a.VALOR));
  GerarRegistro1500();
  for (const TRegistro1600& a : r.Registro1600)
    EscreverRegistro(QStringLiteral("1600"), CampoTexto(QStringLiteral("1600")) + CampoTexto(a.COD_PART) +
                                                 CampoMoeda(a.TOT_CREDITO) + CampoMoeda(a.TOT_DEBITO));
  GerarRegistro1700();
  GerarRegistro1800();
}

// Depth first: one 1100 with two 1105, each with one 1110, gives 1100, 1105, 1110, 1105, 1110.
void TBloco_1::GerarRegistro1100() {
  for (const TRegistro1100& a : registro1001_->Registro1100) {
    EscreverRegistro(QStringLiteral("1100"),
                     CampoTexto(QStringLiteral("1100")) + CampoInteiro(a.IND_DOC) + CampoTexto(a.NRO_DE) +
                         CampoData(a.DT_DE) + CampoInteiro(a.NAT_EXP) + CampoTexto(a.NRO_RE) + CampoData(a.DT_RE) +
                         CampoTexto(a.CHC_EMB) + CampoData(a.DT_CHC) + CampoData(a.DT_AVB) +
                         CampoTexto(TpChcTexto(a.TP_CHC)) + CampoTexto(a.PAIS));
    for (const TRegistro1105& b : a.Registro1105) {
      EscreverRegistro(QStringLiteral("1105"), CampoTexto(QStringLiteral("1105")) + CampoTexto(b.COD_MOD) +
                                                   CampoTexto(b.SERIE) + CampoTexto(b.NUM_DOC) + CampoTexto(b.CHV_NFE) +
                                                   CampoData(b.DT_DOC) + CampoTexto(b.COD_ITEM));
      for (const TRegistro1110& c : b.Registro1110)
        EscreverRegistro(QStringLiteral("1110"),
                         CampoTexto(QStringLiteral("1110")) + CampoTexto(c.COD_PART) + CampoTexto(c.COD_MOD) +
                             CampoTexto(c.SER) + CampoTexto(c.NUM_DOC) + CampoData(c.DT_DOC) + CampoTexto(c.CHV_NFE) +
                             CampoTexto(c.NR_MEMO) + CampoDecimal(c.QTD, 3) + CampoTexto(c.UNID));
    }
  }
}

void TBloco_1::GerarRegistro1300() {
  for (const TRegistro1300& a : registro1001_->Registro1300) {
    EscreverRegistro(QStringLiteral("1300"), CampoTexto(QStringLiteral("1300")) + CampoTexto(a.COD_ITEM) +
                                                 CampoData(a.DT_FECH) + Volumes(a));
    for (const TRegistro1310& b : a.Registro1310) {
      EscreverRegistro(QStringLiteral("1310"), CampoTexto(QStringLiteral("1310")) + CampoTexto(b.NUM_TANQUE) + Volumes(b));
      // In 1320 the closing value precedes the opening one, the reverse of the order in Volumes.
      for (const TRegistro1320& c : b.Registro1320)
        EscreverRegistro(QStringLiteral("1320"),
                         CampoTexto(QStringLiteral("1320")) + CampoTexto(c.NUM_BICO) + CampoTexto(c.NR_INTERV) +
                             CampoTexto(c.MOT_INTERV) + CampoTexto(c.NOM_INTERV) + CampoTexto(c.CNPJ_INTERV) +
                             CampoTexto(c.CPF_INTERV) + CampoDecimal(c.VAL_FECHA, 3) + CampoDecimal(c.VAL_ABERT, 3) +
                             CampoDecimal(c.VOL_AFERI, 3) + CampoDecimal(c.VOL_VENDAS, 3));
    }
  }
}

void TBloco_1::GerarRegistro1350() {
  for (const TRegistro1350& a : registro1001_->Registro1350) {
    EscreverRegistro(QStringLiteral("1350"), CampoTexto(QStringLiteral("1350")) + CampoTexto(a.SERIE) +
                                                 CampoTexto(a.FABRICANTE) + CampoTexto(a.MODELO) +
                                                 CampoInteiro(a.TIPO_MEDICAO));
    // All 1360 lines precede the 1370 ones, whatever order they were added in.
    for (const TRegistro1360& b : a.Registro1360)
      EscreverRegistro(QStringLiteral("1360"),
                       CampoTexto(QStringLiteral("1360")) + CampoTexto(b.NUM_LACRE) + CampoData(b.DT_APLICACAO));
    for (const TRegistro1370& b : a.Registro1370)
      EscreverRegistro(QStringLiteral("1370"), CampoTexto(QStringLiteral("1370")) + CampoTexto(b.NUM_BICO) +
                                                   CampoTexto(b.COD_ITEM) + CampoTexto(b.NUM_TANQUE));
  }
}

// Ordinals become codes only here. A record left at its defaults gives COD_SIT 00, COD_CONS 01,
// TP_LIGACAO 1 and an empty COD_GRUPO_TENSAO.
void TBloco_1::GerarRegistro1500() {
  for (const TRegistro1500& a : registro1001_->Registro1500) {
    EscreverRegistro(
        QStringLiteral("1500"),
        CampoTexto(QStringLiteral("1500")) + CampoTexto(a.IND_OPER) + CampoTexto(a.IND_EMIT) + CampoTexto(a.COD_PART) +
            CampoTexto(a.COD_MOD) + CampoTexto(CodSitTextoBloco1(a.COD_SIT)) + CampoTexto(a.SER) + CampoTexto(a.SUB) +
            CampoTexto(CodConsTextoBloco1(a.COD_CONS)) + CampoTexto(a.NUM_DOC) + CampoData(a.DT_DOC) +
            CampoData(a.DT_E_S) + CampoMoeda(a.VL_DOC) + CampoMoeda(a.VL_DESC) + CampoMoeda(a.VL_FORN) +
            CampoMoeda(a.VL_SERV_NT) + CampoMoeda(a.VL_TERC) + CampoMoeda(a.VL_DA) + CampoMoeda(a.VL_BC_ICMS) +
            CampoMoeda(a.VL_ICMS) + CampoMoeda(a.VL_BC_ICMS_ST) + CampoMoeda(a.VL_ICMS_ST) + CampoTexto(a.COD_INF) +
            CampoMoeda(a.VL_PIS) + CampoMoeda(a.VL_COFINS) + CampoTexto(TpLigacaoTextoBloco1(a.TP_LIGACAO)) +
            CampoTexto(GrupoTensaoTextoBloco1(a.COD_GRUPO_TENSAO)));
    for (const TRegistro1510& b : a.Registro1510)
      EscreverRegistro(
          QStringLiteral("1510"),
          CampoTexto(QStringLiteral("1510")) + CampoTexto(b.NUM_ITEM) + CampoTexto(b.COD_ITEM) +
              CampoTexto(b.COD_CLASS) + CampoDecimal(b.QTD, 3) + CampoTexto(b.UNID) + CampoMoeda(b.VL_ITEM) +
              CampoMoeda(b.VL_DESC) + CampoTexto(b.CST_ICMS, 3) + CampoTexto(b.CFOP, 4) + CampoMoeda(b.VL_BC_ICMS) +
              CampoMoeda(b.ALIQ_ICMS) + CampoMoeda(b.VL_ICMS) + CampoMoeda(b.VL_BC_ICMS_ST) + CampoMoeda(b.ALIQ_ST) +
              CampoMoeda(b.VL_ICMS_ST) + CampoInteiro(b.IND_REC) + CampoTexto(b.COD_PART) + CampoMoeda(b.VL_PIS) +
              CampoMoeda(b.VL_COFINS) + CampoTexto(b.COD_CTA));
  }
}

void TBloco_1::GerarRegistro1700() {
  for (const TRegistro1700& a : registro1001_->Registro1700) {
    // The test ignores surrounding blanks, while the message and the line take the value as
    // stored.
    VerificarFmt(TextoNumerico(a.NUM_DOC_INI.trimmed()),
                 QStringLiteral("(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Documento Inicial"),
                 {a.NUM_DOC_INI});
    VerificarFmt(TextoNumerico(a.NUM_DOC_FIN.trimmed()),
                 QStringLiteral("(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Documento Final"),
                 {a.NUM_DOC_FIN});
    VerificarFmt(TextoNumerico(a.NUM_AUT.trimmed()),
                 QStringLiteral("(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Número Autorização"),
                 {a.NUM_AUT});
    EscreverRegistro(QStringLiteral("1700"),
                     CampoTexto(QStringLiteral("1700")) + CampoTexto(CodDispTextoBloco1(a.COD_DISP), 2) +
                         CampoTexto(a.COD_MOD, 2) + CampoTexto(a.SER, 4) + CampoTexto(a.SUB, 3) +
                         CampoTexto(a.NUM_DOC_INI, 12) + CampoTexto(a.NUM_DOC_FIN, 12) + CampoTexto(a.NUM_AUT, 60));
    // Cancelled ranges must follow their own 1700 before the next one is written.
    for (const TRegistro1710& b : a.Registro1710) {
      VerificarFmt(TextoNumerico(b.NUM_DOC_INI.trimmed()),
                   QStringLiteral("(1-1710) Documento Fiscal Cancelado: Numeração incorreta \"%s\" para Documento Inicial"),
                   {b.NUM_DOC_INI});
      VerificarFmt(TextoNumerico(b.NUM_DOC_FIN.trimmed()),
                   QStringLiteral("(1-1710) Documento Fiscal Cancelado: Numeração incorreta \"%s\" para Documento Final"),
                   {b.NUM_DOC_FIN});
      EscreverRegistro(QStringLiteral("1710"), CampoTexto(QStringLiteral("1710")) + CampoTexto(b.NUM_DOC_INI, 12) +
                                                   CampoTexto(b.NUM_DOC_FIN, 12));
    }
  }
}

// IND_RAT is a TMoeda like the rest and is formatted with the same arguments as the amounts.
void TBloco_1::GerarRegistro1800() {
  for (const TRegistro1800& a : registro1001_->Registro1800)
    EscreverRegistro(QStringLiteral("1800"),
                     CampoTexto(QStringLiteral("1800")) + CampoMoeda(a.VL_CARGA, 0, 2, true) +
                         CampoMoeda(a.VL_PASS, 0, 2, true) + CampoMoeda(a.VL_FAT, 0, 2, true) +
                         CampoMoeda(a.IND_RAT, 0, 2, true) + CampoMoeda(a.VL_ICMS_ANT, 0, 2, true) +
                         CampoMoeda(a.VL_BC_ICMS, 0, 2, true) + CampoMoeda(a.VL_ICMS_APUR, 0, 2, true) +
                         CampoMoeda(a.VL_BC_ICMS_APUR, 0, 2, true) + CampoMoeda(a.VL_DIF, 0, 2, true));
}

void TBloco_1::GerarRegistro1990() { EscreverEncerramento(QStringLiteral("1990")); }

// QTD_LIN goes back to 0 too, so the file total has to be set again after each call.
void TBloco_9::LimparRegistros() {
  registro9001_ = TOpenBlocos();
  registro9001_.IND_MOV = 0;
  registro9900_ = TRegistro9900List();
  QTD_LIN = 0;
  Conteudo().clear();
  ZerarContagens();
}

void TBloco_9::GerarRegistro9001() {
  EscreverRegistro(QStringLiteral("9001"), CampoTexto(QStringLiteral("9001")) + CampoInteiro(registro9001_.IND_MOV));
}

// Counts only the lines for which AdicionarLinha returned 0 or more, then corrects the block's
// count itself.
void TBloco_9::GerarRegistro9900() {
  int escritas = 0;
  for (const TRegistro9900& e : registro9900_)
    if (AdicionarLinha(CampoTexto(QStringLiteral("9900")) + CampoTexto(e.REG_BLC) + CampoInteiro(e.QTD_REG_BLC), true) >= 0)
      ++escritas;
  // The 2 covers the 9990 and 9999 lines, which come later but belong in the number 9990 prints.
  // With QtdLinhas() at 1 here and 30 lines accepted, the count becomes 1 + 30 + 2 = 33. A second
  // call would add the 2 again.
  SetQtdLinhas(QtdLinhas() + escritas + 2);
}

// Must follow GerarRegistro9900; earlier, the count would lack the 9900 lines and the 2 added
// there.
void TBloco_9::GerarRegistro9990() {
  AdicionarLinha(CampoTexto(QStringLiteral("9990")) + CampoInteiro(QtdLinhas()), true);
}

// Prints QTD_LIN as it stands. No method of this class computes it, so unless it was set after
// LimparRegistros the line says 0.
void TBloco_9::GerarRegistro9999() {
  AdicionarLinha(CampoTexto(QStringLiteral("9999")) + CampoInteiro(QTD_LIN), true);
}
