/*
 * Writes block C of a SPED Fiscal file in batches. Callers fill the lists under TRegistroC001, and
 * GerarRegistroC001 sends them out in register order, each parent line followed by its children.
 * Each list is emptied once written, so documents can be loaded, written and dropped batch by
 * batch while the line count carries on; GerarRegistroC990 closes the block after the last one.
 * Some checks look at block 0 for the profile and the registered items. Parents must still be in
 * memory when a child is added, so a document cannot be split between batches.
 */
#include "fiscal_files/sped/bloco_c.h"

#include "fiscal_files/sped/bloco_0.h"
#include "fiscal_files/sped/erro_sped.h"
#include "fiscal_files/sped/validacoes_sped.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// Indexed by pfPerfilA and pfPerfilB in VerificarPerfilC, so the order must match those values.
const QString kPerfisBlocoC[] = {QStringLiteral("PerfilA"), QStringLiteral("PerfilB")};

// Gives the digit for 0 to ultimo and 9 for the rest. With ultimo 2, 2 gives 2 and 3 gives 9; the
// same 3 is kept where ultimo is 3 or more.
QString OrdinalBlocoC(int ordinal, int ultimo) {
  return ordinal >= 0 && ordinal <= ultimo ? QString::number(ordinal) : QStringLiteral("9");
}

// 0 to 3 give 00 to 03, but 4 jumps to 99, so it needs its own test. Other values leave the field
// empty.
QString IndTitTextoBlocoC(int ordinal) {
  if (ordinal == 4) return QStringLiteral("99");
  return ordinal >= 0 && ordinal <= 3 ? QStringLiteral("0%1").arg(ordinal) : QString();
}

// Tests a range, so it relies on the order of the enumerators: each value from sdCancelado to
// sdDoctoNumInutilizada counts as cancelled, and a new one placed between them would too.
bool CanceladoBlocoC(int codSit) { return codSit >= sdCancelado && codSit <= sdDoctoNumInutilizada; }

}  // namespace

// The code for tpSemPagamento depends on the start of the period: 9 up to 30 June 2012 and 2 from
// 1 July 2012 on. A value with no case of its own gives an empty field, which LinhaC100 uses for
// cancelled documents.
QString IndPgtoTextoSped(int ordinal, const QDate& inicio) {
  switch (ordinal) {
    case tpVista: return QStringLiteral("0");
    case tpPrazo: return QStringLiteral("1");
    case tpSemPagamento: return inicio < QDate(2012, 7, 1) ? QStringLiteral("9") : QStringLiteral("2");
    default: return QString();
  }
}

// Each table is indexed by the same ordinal, and the start of the period picks the table. Ordinal
// 0 is written as 0 for a period starting in December 2011 and as 2 for one starting on 1 January
// 2012; ordinal 3 gives 9 in both.
QString IndFrtTextoSped(int ordinal, const QDate& inicio) {
  static const char* const kAntes2012[] = {"0", "1", "2", "9"};
  static const char* const kDesde2012[] = {"2", "0", "1", "9"};
  // The bound must match the four entries of both tables, and it has to come before the lookup,
  // since an index of -1 or 4 would read outside them.
  if (ordinal < 0 || ordinal > 3) return QString();
  return QString::fromLatin1(inicio < QDate(2012, 1, 1) ? kAntes2012[ordinal] : kDesde2012[ordinal]);
}

// bloco0 may be null: Perfil then gives -1 and the item check of C425 fails. LimparRegistros
// creates the root that the NovoRegistro methods use without a null test.
TBloco_C::TBloco_C(TBloco_0* bloco0) : Bloco_0(bloco0) { LimparRegistros(); }

TBloco_C::~TBloco_C() = default;

// Needed between two files, not between two batches: it zeroes the line count, so the next
// GerarRegistroC001 writes the opening line again. References into the old tree dangle afterwards.
void TBloco_C::LimparRegistros() {
  registroC001_ = std::make_unique<TRegistroC001>();
  registroC990_ = TRegistroC990();
  Conteudo().clear();
  ZerarContagens();
}

// Attaches to the last C170 of the last C100. After GerarRegistroC100 has emptied the list there
// is no parent left and this throws, so children have to be added before their document is
// written.
TRegistroC171& TBloco_C::NovoRegistroC171() {
  TRegistroC100List& docs = registroC001_->RegistroC100;
  // The first test protects the second, because Ultimo needs a list with at least one element. A
  // last document without items throws even if an earlier one has some.
  if (docs.Vazia() || docs.Ultimo().RegistroC170.Vazia())
    throw ErroSped(QStringLiteral("O registro C171 deve ser filho do registro C170, e não existe nenhum C170 pai!"));
  return docs.Ultimo().RegistroC170.Ultimo().RegistroC171.Novo();
}

// Entry point for one batch. The lists go out in ascending register order, and each called method
// empties its own list at the end, so records already written are not repeated by the next call.
void TBloco_C::GerarRegistroC001() {
  if (!registroC001_) return;
  // The opening line goes out with the first batch only.
  if (QtdLinhas() == 0)
    EscreverRegistro(QStringLiteral("C001"), CampoTexto(QStringLiteral("C001")) + CampoInteiro(registroC001_->IND_MOV));
  // With another value only the opening line is written, and the lists are left as they are,
  // neither written nor emptied.
  if (registroC001_->IND_MOV != 0) return;
  GerarRegistroC100();
  GerarRegistroC300();
  GerarRegistroC350();
  GerarRegistroC400();
  GerarRegistroC495();
  GerarRegistroC500();
  GerarRegistroC600();
  GerarRegistroC700();
  GerarRegistroC800();
  GerarRegistroC860();
}

TRegistroC370& TBloco_C::NovoRegistroC370() {
  if (registroC001_->RegistroC350.Vazia())
    throw ErroSped(QStringLiteral("O registro C370 deve ser filho do registro C350, e não existe nenhum C350 pai!"));
  return registroC001_->RegistroC350.Ultimo().RegistroC370.Novo();
}

TRegistroC390& TBloco_C::NovoRegistroC390() {
  if (registroC001_->RegistroC350.Vazia())
    throw ErroSped(QStringLiteral("O registro C390 deve ser filho do registro C350, e não existe nenhum C350 pai!"));
  return registroC001_->RegistroC350.Ultimo().RegistroC390.Novo();
}

TRegistroC405& TBloco_C::NovoRegistroC405() {
  if (registroC001_->RegistroC400.Vazia())
    throw ErroSped(QStringLiteral("O registro C405 deve ser filho do registro C400, e não existe nenhum C400 pai!"));
  return registroC001_->RegistroC400.Ultimo().RegistroC405.Novo();
}

// Two levels up must exist: the last C400 and, in it, a C405. Moving on to a new C400 makes the
// C405 of the former one unreachable from here.
TRegistroC420& TBloco_C::NovoRegistroC420() {
  if (registroC001_->RegistroC400.Vazia() || registroC001_->RegistroC400.Ultimo().RegistroC405.Vazia())
    throw ErroSped(QStringLiteral("O registro C420 deve ser filho do registro C405, e não existe nenhum C405 pai!"));
  return registroC001_->RegistroC400.Ultimo().RegistroC405.Ultimo().RegistroC420.Novo();
}

TRegistroC490& TBloco_C::NovoRegistroC490() {
  if (registroC001_->RegistroC400.Vazia() || registroC001_->RegistroC400.Ultimo().RegistroC405.Vazia())
    throw ErroSped(QStringLiteral("O registro C490 deve ser filho do registro C405, e não existe nenhum C405 pai!"));
  return registroC001_->RegistroC400.Ultimo().RegistroC405.Ultimo().RegistroC490.Novo();
}

void TBloco_C::GerarRegistroC400() {
  TRegistroC400List& ecfs = registroC001_->RegistroC400;
  for (const TRegistroC400& e : ecfs) {
    EscreverRegistro(QStringLiteral("C400"), CampoTexto(QStringLiteral("C400")) + CampoTexto(e.COD_MOD) +
                                                 CampoTexto(e.ECF_MOD) + CampoTexto(e.ECF_FAB) + CampoTexto(e.ECF_CX));
    for (const TRegistroC405& z : e.RegistroC405) GerarRegistroC405(z);
  }
  // Done after the loop, because e refers to elements of this list while it runs.
  ecfs = TRegistroC400List();
}

// Writes one C405 and its whole subtree: C410, then each C420 with its C425 items, then each C460
// with its C470 items, and the C490 totals last.
void TBloco_C::GerarRegistroC405(const TRegistroC405& z) {
  EscreverRegistro(QStringLiteral("C405"), CampoTexto(QStringLiteral("C405")) + CampoData(z.DT_DOC) +
                                               CampoInteiro(z.CRO, 3) + CampoInteiro(z.CRZ, 6) +
                                               CampoInteiro(z.NUM_COO_FIN, 6) + CampoMoeda(z.GT_FIN) +
                                               CampoMoeda(z.VL_BRT));
  for (const TRegistroC410& r : z.RegistroC410)
    EscreverRegistro(QStringLiteral("C410"),
                     CampoTexto(QStringLiteral("C410")) + CampoMoeda(r.VL_PIS) + CampoMoeda(r.VL_COFINS));
  for (const TRegistroC420& t : z.RegistroC420) {
    EscreverRegistro(QStringLiteral("C420"), CampoTexto(QStringLiteral("C420")) + CampoTexto(t.COD_TOT_PAR) +
                                                 CampoMoeda(t.VLR_ACUM_TOT) + CampoInteiro(t.NR_TOT, 2, true) +
                                                 CampoTexto(t.DESCR_NR_TOT));
    // Must not appear in profile A. Runs once per C420, even when the list is empty, in which case
    // it passes.
    VerificarPerfilC("C425", t.RegistroC425.Vazia(), pfPerfilA);
    for (const TRegistroC425& r : t.RegistroC425) {
      // Each item must be listed in register 0200 of block 0. Without a block 0 the && makes the
      // condition false, so the check fails for each item, while VerificarPerfilC passes in that
      // same case.
      VerificarFmt(Bloco_0 && Bloco_0->Registro0001().Registro0200.ExisteItem(r.COD_ITEM),
                   QStringLiteral("(C-C425) ITENS: O código do item \"%s\" não existe no registro 0200!"), {r.COD_ITEM});
      EscreverRegistro(QStringLiteral("C425"), CampoTexto(QStringLiteral("C425")) + CampoTexto(r.COD_ITEM) +
                                                   CampoDecimal(r.QTD, 3) + CampoTexto(r.UNID) +
                                                   CampoMoeda(r.VL_ITEM) + CampoMoeda(r.VL_PIS) +
                                                   CampoMoeda(r.VL_COFINS));
    }
  }
  VerificarPerfilC("C460", z.RegistroC460.Vazia(), pfPerfilB);
  for (const TRegistroC460& c : z.RegistroC460) {
    EscreverRegistro(QStringLiteral("C460"),
                     CampoTexto(QStringLiteral("C460")) + CampoTexto(c.COD_MOD) +
                         CampoTexto(QString::number(c.COD_SIT), 2) + CampoTexto(c.NUM_DOC, 6) + CampoData(c.DT_DOC) +
                         CampoMoeda(c.VL_DOC, 0, 2, true) + CampoMoeda(c.VL_PIS, 0, 2, true) +
                         CampoMoeda(c.VL_COFINS, 0, 2, true) + CampoTexto(c.CPF_CNPJ) + CampoTexto(c.NOM_ADQ));
    VerificarPerfilC("C470", c.RegistroC470.Vazia(), pfPerfilB);
    const TGanchosRegistro& g470 = Ganchos(QStringLiteral("C470"));
    // The hooks run once per C460, before and after its items, even if it has none; OnWrite is
    // handed to EscreverRegistro with each item line.
    EscreverGancho(g470.OnBefore);
    for (const TRegistroC470& r : c.RegistroC470)
      EscreverRegistro(QStringLiteral("C470"),
                       CampoTexto(QStringLiteral("C470")) + CampoTexto(r.COD_ITEM) + CampoDecimal(r.QTD, 3) +
                           CampoDecimal(r.QTD_CANC, 3) + CampoTexto(r.UNID) + CampoMoeda(r.VL_ITEM) +
                           CampoTexto(r.CST_ICMS, 3) + CampoTexto(r.CFOP, 4) + CampoMoeda(r.ALIQ_ICMS, 6, 2) +
                           CampoMoeda(r.VL_PIS) + CampoMoeda(r.VL_COFINS),
                       g470.OnWrite);
    EscreverGancho(g470.OnAfter);
  }
  for (const TRegistroC490& a : z.RegistroC490)
    EscreverRegistro(QStringLiteral("C490"), LinhaAnaliticaC("C490", a.CST_ICMS, a.CFOP, a.ALIQ_ICMS, a.VL_OPR,
                                                             a.VL_BC_ICMS, a.VL_ICMS) +
                                                 CampoTexto(a.COD_OBS));
}

// Hangs directly from the root, not from C400, and is emptied after writing like the other lists.
void TBloco_C::GerarRegistroC495() {
  for (const TRegistroC495& r : registroC001_->RegistroC495) {
    TLinhaCamposSped l(*this);
    l.Texto(QStringLiteral("C495")).Moeda(r.ALIQ_ICMS).Texto(r.COD_ITEM).Decimal(r.QTD, 3).Decimal(r.QTD_CANC, 3);
    l.Texto(r.UNID);
    // The order in the braces is the column order. The amounts are all TMoeda, so a swap would
    // compile and shift values silently.
    for (const TMoeda& m : {r.VL_ITEM, r.VL_DESC, r.VL_CANC, r.VL_ACMO, r.VL_BC_ICMS, r.VL_ICMS, r.VL_ISEN, r.VL_NT,
                            r.VL_ICMS_ST})
      l.Moeda(m);
    EscreverRegistro(QStringLiteral("C495"), l.Linha());
  }
  registroC001_->RegistroC495 = TRegistroC495List();
}

// -1 matches neither profile, so without a block 0 each comparison in VerificarPerfilC differs and
// the check passes.
int TBloco_C::Perfil() const { return Bloco_0 ? Bloco_0->Registro0000().IND_PERFIL : -1; }

// Passes when the list is empty or when the file has another profile than perfil. Example: C300
// with records fails for a file in pfPerfilA and passes in pfPerfilB. entradaESaida changes only
// the wording of the message, not the test.
void TBloco_C::VerificarPerfilC(const char* codigo, bool vazia, int perfil, bool entradaESaida) {
  // %1 takes the register code here and %s is left for VerificarFmt, which gets the profile name;
  // arg does not touch %s.
  const QString formato =
      entradaESaida
          ? QStringLiteral("O Registro%1, não deve ser gerado em movimentações de entrada nem saída, no %s , conforme "
                           "ATO COTEPE 09/08")
          : QStringLiteral("O Registro%1, não deve ser gerado em movimentações de saída, no %s, conforme ATO COTEPE 09/08");
  // kPerfisBlocoC[perfil] is read even when the check passes, so perfil must be a valid index of
  // that array; the -1 from Perfil is only compared, never used as index.
  VerificarFmt(vazia || Perfil() != perfil, formato.arg(QLatin1String(codigo)), {kPerfisBlocoC[perfil]});
}

// Builds the seven columns that the analytic registers share and leaves the rest to the caller,
// who appends to the result. aliq, opr, bc and icms have the same type, so their order at the call
// must be watched: the compiler cannot notice a swap.
QString TBloco_C::LinhaAnaliticaC(const char* codigo, const QString& cst, const QString& cfop, const TMoeda& aliq,
                                  const TMoeda& opr, const TMoeda& bc, const TMoeda& icms) const {
  return CampoTexto(QLatin1String(codigo)) + CampoTexto(cst, 3) + CampoTexto(cfop, 4) + CampoMoeda(aliq, 6, 2) +
         CampoMoeda(opr) + CampoMoeda(bc) + CampoMoeda(icms);
}

// Children of a C300 go out as C310, then C320, each C320 followed by its own C321 items. The
// profile checks are repeated at each level, so a list that should not be there is named by its
// own register code.
void TBloco_C::GerarRegistroC300() {
  auto& lista = registroC001_->RegistroC300;
  VerificarPerfilC("C300", lista.Vazia(), pfPerfilA);
  for (const TRegistroC300& r : lista) {
    EscreverRegistro(QStringLiteral("C300"), CampoTexto(QStringLiteral("C300")) + CampoTexto(r.COD_MOD, 2) +
                                                 CampoTexto(r.SER) + CampoTexto(r.SUB) + CampoTexto(r.NUM_DOC_INI) +
                                                 CampoTexto(r.NUM_DOC_FIN) + CampoData(r.DT_DOC) +
                                                 CampoMoeda(r.VL_DOC) + CampoMoeda(r.VL_PIS) +
                                                 CampoMoeda(r.VL_COFINS) + CampoTexto(r.COD_CTA));
    VerificarPerfilC("C310", r.RegistroC310.Vazia(), pfPerfilA);
    for (const TRegistroC310& c : r.RegistroC310)
      EscreverRegistro(QStringLiteral("C310"), CampoTexto(QStringLiteral("C310")) + CampoTexto(c.NUM_DOC_CANC));
    VerificarPerfilC("C320", r.RegistroC320.Vazia(), pfPerfilA);
    for (const TRegistroC320& a : r.RegistroC320) {
      EscreverRegistro(QStringLiteral("C320"),
                       LinhaAnaliticaC("C320", a.CST_ICMS, a.CFOP, a.ALIQ_ICMS, a.VL_OPR, a.VL_BC_ICMS, a.VL_ICMS) +
                           CampoMoeda(a.VL_RED_BC) + CampoTexto(a.COD_OBS));
      VerificarPerfilC("C321", a.RegistroC321.Vazia(), pfPerfilA);
      for (const TRegistroC321& i : a.RegistroC321)
        EscreverRegistro(QStringLiteral("C321"), CampoTexto(QStringLiteral("C321")) + CampoTexto(i.COD_ITEM) +
                                                     CampoDecimal(i.QTD, 3) + CampoTexto(i.UNID) +
                                                     CampoMoeda(i.VL_ITEM) + CampoMoeda(i.VL_DESC) +
                                                     CampoMoeda(i.VL_BC_ICMS) + CampoMoeda(i.VL_ICMS) +
                                                     CampoMoeda(i.VL_PIS) + CampoMoeda(i.VL_COFINS));
    }
  }
  lista = {};
}

// Unlike C300, this register is refused for profile B. It writes all C370 items of a document
// before its C390 totals.
void TBloco_C::GerarRegistroC350() {
  auto& lista = registroC001_->RegistroC350;
  VerificarPerfilC("C350", lista.Vazia(), pfPerfilB);
  for (const TRegistroC350& r : lista) {
    EscreverRegistro(QStringLiteral("C350"), CampoTexto(QStringLiteral("C350")) + CampoTexto(r.SER) +
                                                 CampoTexto(r.SUB_SER) + CampoTexto(r.NUM_DOC) + CampoData(r.DT_DOC) +
                                                 CampoTexto(r.CNPJ_CPF) + CampoMoeda(r.VL_MERC) +
                                                 CampoMoeda(r.VL_DOC) + CampoMoeda(r.VL_DESC) + CampoMoeda(r.VL_PIS) +
                                                 CampoMoeda(r.VL_COFINS) + CampoTexto(r.COD_CTA));
    VerificarPerfilC("C370", r.RegistroC370.Vazia(), pfPerfilB);
    // The item amounts pass 3 as the last argument of CampoMoeda, where the document amounts above
    // use its defaults.
    for (const TRegistroC370& i : r.RegistroC370)
      EscreverRegistro(QStringLiteral("C370"), CampoTexto(QStringLiteral("C370")) + CampoTexto(i.NUM_ITEM, 3) +
                                                   CampoTexto(i.COD_ITEM) + CampoDecimal(i.QTD, 3) +
                                                   CampoTexto(i.UNID) + CampoMoeda(i.VL_ITEM, 0, 3) +
                                                   CampoMoeda(i.VL_DESC, 0, 3));
    VerificarPerfilC("C390", r.RegistroC390.Vazia(), pfPerfilB);
    for (const TRegistroC390& a : r.RegistroC390)
      EscreverRegistro(QStringLiteral("C390"),
                       LinhaAnaliticaC("C390", a.CST_ICMS, a.CFOP, a.ALIQ_ICMS, a.VL_OPR, a.VL_BC_ICMS, a.VL_ICMS) +
                           CampoMoeda(a.VL_RED_BC) + CampoTexto(a.COD_OBS));
  }
  lista = {};
}

// Checks for models 06, 28 and 29. Both checks run before the line, and their result is not used
// here to skip a record.
void TBloco_C::GerarRegistroC500() {
  // The message below spells out the same list by hand; a new model needs both changed.
  static const QStringList kModelosC500{QStringLiteral("06"), QStringLiteral("28"), QStringLiteral("29")};
  auto& lista = registroC001_->RegistroC500;
  for (const TRegistroC500& r : lista) {
    VerificarFmt(TextoNaLista(r.COD_MOD, kModelosC500, 2),
                 QStringLiteral("Registro C500 : O código do modelo \"%s\" não está na lista de valores válidos \"%s\" !"),
                 {r.COD_MOD, QStringLiteral("[06, 28, 29]")});
    VerificarFmt(VnlSpedUtil::ValidaClasseConsumo(r.COD_MOD, r.COD_CONS),
                 QStringLiteral("Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os "
                                "valores válidos são \"%s\". Se o modelo for 29 (água canalizada), o valor deve constar "
                                "da Tabela 4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de abril de 2008. !"),
                 {QStringLiteral("[01, 02, 03, 04, 05, 06, 07, 08]")});
    QString linha = CampoTexto(QStringLiteral("C500")) + CampoInteiro(r.IND_OPER) + CampoInteiro(r.IND_EMIT) +
                    CampoTexto(r.COD_PART) + CampoTexto(r.COD_MOD, 2) + CampoTexto(QString::number(r.COD_SIT), 2) +
                    CampoTexto(r.SER) + CampoTexto(r.SUB) + CampoTexto(r.COD_CONS) + CampoTexto(r.NUM_DOC, 9) +
                    CampoData(r.DT_DOC) + CampoData(r.DT_E_S);
    for (const TMoeda& m : {r.VL_DOC, r.VL_DESC, r.VL_FORN, r.VL_SERV_NT, r.VL_TERC, r.VL_DA, r.VL_BC_ICMS, r.VL_ICMS,
                            r.VL_BC_ICMS_ST, r.VL_ICMS_ST})
      linha += CampoMoeda(m);
    // Out-of-range codes are replaced, not written: a TP_LIGACAO of 4 becomes 0, and a
    // COD_GRUPO_TENSAO of 15 becomes an empty text field, which keeps the number of columns. Block
    // 1 treats the same connection type differently, giving 1 for anything but 2 and 3.
    linha += CampoTexto(r.COD_INF) + CampoMoeda(r.VL_PIS) + CampoMoeda(r.VL_COFINS) +
             CampoInteiro(r.TP_LIGACAO >= 1 && r.TP_LIGACAO <= 3 ? r.TP_LIGACAO : 0, 0, true) +
             (r.COD_GRUPO_TENSAO >= 1 && r.COD_GRUPO_TENSAO <= 14 ? CampoInteiro(r.COD_GRUPO_TENSAO, 2)
                                                                  : CampoTexto(QString()));
    EscreverRegistro(QStringLiteral("C500"), linha);
    VerificarPerfilC("C510", r.RegistroC510.Vazia(), pfPerfilB, true);
    const TGanchosRegistro& g510 = Ganchos(QStringLiteral("C510"));
    EscreverGancho(g510.OnBefore);
    for (const TRegistroC510& i : r.RegistroC510)
      EscreverRegistro(QStringLiteral("C510"),
                       CampoTexto(QStringLiteral("C510")) + CampoTexto(i.NUM_ITEM, 3) + CampoTexto(i.COD_ITEM) +
                           CampoTexto(i.COD_CLASS, 4) + CampoDecimal(i.QTD, 3) + CampoTexto(i.UNID) +
                           CampoMoeda(i.VL_ITEM) + CampoMoeda(i.VL_DESC) + CampoTexto(i.CST_ICMS, 3) +
                           CampoTexto(i.CFOP, 4) + CampoMoeda(i.VL_BC_ICMS) + CampoMoeda(i.ALIQ_ICMS) +
                           CampoMoeda(i.VL_ICMS) + CampoMoeda(i.VL_BC_ICMS_ST) + CampoMoeda(i.ALIQ_ST) +
                           CampoMoeda(i.VL_ICMS_ST) + CampoInteiro(i.IND_REC) + CampoTexto(i.COD_PART) +
                           CampoMoeda(i.VL_PIS) + CampoMoeda(i.VL_COFINS) + CampoTexto(i.COD_CTA),
                       g510.OnWrite);
    EscreverGancho(g510.OnAfter);
    // After the shared columns the order is VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC; C690 puts
    // VL_RED_BC first, so the two cannot share this part.
    for (const TRegistroC590& a : r.RegistroC590)
      EscreverRegistro(QStringLiteral("C590"),
                       LinhaAnaliticaC("C590", a.CST_ICMS, a.CFOP, a.ALIQ_ICMS, a.VL_OPR, a.VL_BC_ICMS, a.VL_ICMS) +
                           CampoMoeda(a.VL_BC_ICMS_ST) + CampoMoeda(a.VL_ICMS_ST) + CampoMoeda(a.VL_RED_BC) +
                           CampoTexto(a.COD_OBS));
  }
  lista = {};
}

void TBloco_C::GerarRegistroC600() {
  auto& lista = registroC001_->RegistroC600;
  VerificarPerfilC("C600", lista.Vazia(), pfPerfilA, true);
  // Counts of bills and the consumption are whole numbers in the layout.
  const auto inteiro = [this](const TMoeda& m) { return CampoInteiro(qRound64(m.Real())); };
  for (const TRegistroC600& r : lista) {
    // qRound64 rounds to the nearest whole number, so a consumption of 12.6 is written as 13.
    QString linha = CampoTexto(QStringLiteral("C600")) + CampoTexto(r.COD_MOD, 2) + CampoTexto(r.COD_MUN, 7) +
                    CampoTexto(r.SER, 4) + CampoTexto(r.SUB, 3) + CampoTexto(r.COD_CONS, 2) + inteiro(r.QTD_CONS) +
                    inteiro(r.QTD_CANC) + CampoData(r.DT_DOC) + CampoMoeda(r.VL_DOC) + CampoMoeda(r.VL_DESC) +
                    inteiro(r.CONS);
    for (const TMoeda& m : {r.VL_FORN, r.VL_SERV_NT, r.VL_TERC, r.VL_DA, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST,
                            r.VL_ICMS_ST, r.VL_PIS, r.VL_COFINS})
      linha += CampoMoeda(m);
    EscreverRegistro(QStringLiteral("C600"), linha);
    VerificarPerfilC("C601", r.RegistroC601.Vazia(), pfPerfilA, true);
    for (const TRegistroC601& c : r.RegistroC601)
      EscreverRegistro(QStringLiteral("C601"), CampoTexto(QStringLiteral("C601")) + CampoTexto(c.NUM_DOC_CANC));
    VerificarPerfilC("C610", r.RegistroC610.Vazia(), pfPerfilA, true);
    // QTD is a real number turned into TMoeda so that it can go through CampoMoeda, and ALIQ_ICMS
    // passes 3 where amounts keep the defaults.
    for (const TRegistroC610& i : r.RegistroC610)
      EscreverRegistro(QStringLiteral("C610"),
                       CampoTexto(QStringLiteral("C610")) + CampoTexto(i.COD_CLASS, 4) + CampoTexto(i.COD_ITEM) +
                           CampoMoeda(TMoeda::DeReal(i.QTD), 3, 2) + CampoTexto(i.UNID) + CampoMoeda(i.VL_ITEM) +
                           CampoMoeda(i.VL_DESC) + CampoTexto(i.CST_ICMS, 3) + CampoTexto(i.CFOP, 4) +
                           CampoMoeda(i.ALIQ_ICMS, 0, 3) + CampoMoeda(i.VL_BC_ICMS) + CampoMoeda(i.VL_ICMS) +
                           CampoMoeda(i.VL_BC_ICMS_ST) + CampoMoeda(i.VL_ICMS_ST) + CampoMoeda(i.VL_PIS) +
                           CampoMoeda(i.VL_COFINS) + CampoTexto(i.COD_CTA));
    VerificarPerfilC("C690", r.RegistroC690.Vazia(), pfPerfilA, true);
    // VL_RED_BC comes directly after the shared columns here, ahead of the substitution amounts,
    // unlike in C590 and C790.
    for (const TRegistroC690& a : r.RegistroC690)
      EscreverRegistro(QStringLiteral("C690"),
                       LinhaAnaliticaC("C690", a.CST_ICMS, a.CFOP, a.ALIQ_ICMS, a.VL_OPR, a.VL_BC_ICMS, a.VL_ICMS) +
                           CampoMoeda(a.VL_RED_BC) + CampoMoeda(a.VL_BC_ICMS_ST) + CampoMoeda(a.VL_ICMS_ST) +
                           CampoTexto(a.COD_OBS));
  }
  lista = {};
}

// Has no profile check, so the records are written for each profile. Each C790 is followed by its
// own C791 lines before the next C790.
void TBloco_C::GerarRegistroC700() {
  auto& lista = registroC001_->RegistroC700;
  for (const TRegistroC700& r : lista) {
    EscreverRegistro(QStringLiteral("C700"), CampoTexto(QStringLiteral("C700")) + CampoTexto(r.COD_MOD, 2) +
                                                 CampoTexto(r.SER, 4) + CampoInteiro(r.NRO_ORD_INI, 9) +
                                                 CampoInteiro(r.NRO_ORD_FIN, 9) + CampoData(r.DT_DOC_INI) +
                                                 CampoData(r.DT_DOC_FIN) + CampoTexto(r.NOM_MEST) +
                                                 CampoTexto(r.CHV_COD_DIG));
    for (const TRegistroC790& a : r.RegistroC790) {
      EscreverRegistro(QStringLiteral("C790"),
                       LinhaAnaliticaC("C790", a.CST_ICMS, a.CFOP, a.ALIQ_ICMS, a.VL_OPR, a.VL_BC_ICMS, a.VL_ICMS) +
                           CampoMoeda(a.VL_BC_ICMS_ST) + CampoMoeda(a.VL_ICMS_ST) + CampoMoeda(a.VL_RED_BC) +
                           CampoTexto(a.COD_OBS));
      for (const TRegistroC791& u : a.RegistroC791)
        EscreverRegistro(QStringLiteral("C791"), CampoTexto(QStringLiteral("C791")) + CampoTexto(u.UF) +
                                                     CampoMoeda(u.VL_BC_ICMS_ST) + CampoMoeda(u.VL_ICMS_ST));
    }
  }
  lista = {};
}

// COD_SIT is turned to text from its numeric value, with no table in between, so the values of its
// type must equal the codes wanted in the file.
void TBloco_C::GerarRegistroC800() {
  auto& lista = registroC001_->RegistroC800;
  for (const TRegistroC800& r : lista) {
    // The coupon number has six digits in the layout.
    EscreverRegistro(QStringLiteral("C800"),
                     CampoTexto(QStringLiteral("C800")) + CampoTexto(r.COD_MOD, 2) +
                         CampoTexto(QString::number(r.COD_SIT), 2) + CampoTexto(r.NUM_CFE, 6) + CampoData(r.DT_DOC) +
                         CampoMoeda(r.VL_CFE) + CampoMoeda(r.VL_PIS) + CampoMoeda(r.VL_COFINS) +
                         CampoTexto(r.CNPJ_CPF) + CampoTexto(r.NR_SAT, 9) + CampoTexto(r.CHV_CFE) +
                         CampoMoeda(r.VL_DESC) + CampoMoeda(r.VL_MERC) + CampoMoeda(r.VL_OUT_DA) +
                         CampoMoeda(r.VL_ICMS) + CampoMoeda(r.VL_PIS_ST) + CampoMoeda(r.VL_COFINS_ST));
    for (const TRegistroC850& a : r.RegistroC850)
      EscreverRegistro(QStringLiteral("C850"), LinhaAnaliticaC("C850", a.CST_ICMS, a.CFOP, a.ALIQ_ICMS, a.VL_OPR,
                                                               a.VL_BC_ICMS, a.VL_ICMS) +
                                                   CampoTexto(a.COD_OBS));
  }
  lista = {};
}

// Same scheme as C800: the parent line, its C890 totals, and the list emptied once all are
// written.
void TBloco_C::GerarRegistroC860() {
  auto& lista = registroC001_->RegistroC860;
  for (const TRegistroC860& r : lista) {
    EscreverRegistro(QStringLiteral("C860"), CampoTexto(QStringLiteral("C860")) + CampoTexto(r.COD_MOD, 2) +
                                                 CampoTexto(r.NR_SAT) + CampoData(r.DT_DOC) + CampoTexto(r.DOC_INI) +
                                                 CampoTexto(r.DOC_FIM));
    for (const TRegistroC890& a : r.RegistroC890)
      EscreverRegistro(QStringLiteral("C890"), LinhaAnaliticaC("C890", a.CST_ICMS, a.CFOP, a.ALIQ_ICMS, a.VL_OPR,
                                                               a.VL_BC_ICMS, a.VL_ICMS) +
                                                   CampoTexto(a.COD_OBS));
  }
  lista = {};
}

// Comes after the last batch. The count is read after the closing line has been written, so
// QTD_LIN_C holds the final number of the block.
void TBloco_C::GerarRegistroC990() {
  EscreverEncerramento(QStringLiteral("C990"));
  registroC990_.QTD_LIN_C = QtdLinhas();
}

// IND_OPER, IND_EMIT, model, series, number and key are still written for a cancelled document;
// what falls away is the dates, the payment and freight codes and zero amounts.
QString TBloco_C::LinhaC100(const TRegistroC100& d) const {
  const bool cancelado = CanceladoBlocoC(d.COD_SIT);
  // A cancelled document carries no dates, indicators or zero amounts.
  TLinhaCamposSped l(*this);
  l.Texto(QStringLiteral("C100")).Inteiro(d.IND_OPER).Inteiro(d.IND_EMIT).Texto(d.COD_PART).Texto(d.COD_MOD);
  l.Texto(QString::number(d.COD_SIT), 2).Texto(d.SER).Texto(d.NUM_DOC).Texto(d.CHV_NFE);
  l.Data(cancelado ? QDate() : d.DT_DOC).Data(cancelado ? QDate() : d.DT_E_S).Moeda(d.VL_DOC, cancelado);
  // DT_INI, the start of the period, picks the code here and not the date of the document, so all
  // documents of a file follow one table.
  l.Texto(IndPgtoTextoSped(cancelado ? tpNenhum : d.IND_PGTO, DT_INI)).Moeda(d.VL_DESC, cancelado);
  l.Moeda(d.VL_ABAT_NT, cancelado).Moeda(d.VL_MERC, cancelado);
  l.Texto(IndFrtTextoSped(cancelado ? tfNenhum : d.IND_FRT, DT_INI));
  for (const TMoeda& v : {d.VL_FRT, d.VL_SEG, d.VL_OUT_DA, d.VL_BC_ICMS, d.VL_ICMS, d.VL_BC_ICMS_ST, d.VL_ICMS_ST,
                          d.VL_IPI, d.VL_PIS, d.VL_COFINS, d.VL_PIS_ST, d.VL_COFINS_ST})
    l.Moeda(v, cancelado);
  return l.Linha();
}

// The line of each document is followed at once by its children, because position is what ties
// them to it.
void TBloco_C::GerarRegistroC100() {
  TRegistroC100List& docs = registroC001_->RegistroC100;
  for (const TRegistroC100& d : docs) {
    // Only model 55 needs a key. With COD_MOD 55 and a CHV_NFE of blanks the check fails, and the
    // message lists number, series, date, model and key; with COD_MOD 01 an empty key passes.
    VerificarFmt(!(d.COD_MOD == QLatin1String("55") && d.CHV_NFE.trimmed().isEmpty()),
                 QStringLiteral("(C-C100) Nota: %s\r\n         Série: %s\r\n         Emitida no dia: %s\r\n"
                                "         Modelo: %s\r\n         ChaveNF: %s\r\n"),
                 {d.NUM_DOC, d.SER, d.DT_DOC.toString(QStringLiteral("dd/MM/yyyy")), d.COD_MOD, d.CHV_NFE});
    EscreverRegistro(QStringLiteral("C100"), LinhaC100(d));
    GerarFilhosC100(d);
  }
  // Written documents leave memory; the next batch starts an empty list.
  docs = TRegistroC100List();
}

// Writes all that belongs to one document in ascending register order, from C105 to C197. Deeper
// levels go out directly after their own parent, through GerarFilhosC110 and GerarFilhosC170 or an
// inner loop.
void TBloco_C::GerarFilhosC100(const TRegistroC100& d) {
  // The four %s are the register code, the direction, and the two profiles. Both profiles are
  // named because these checks look only at IND_OPER and not at Perfil.
  const QString mensagemPerfil =
      QStringLiteral("O Registro%s, não deve ser gerado em movimentações de %s, no %s e no %s, conforme ATO COTEPE 09/08");
  for (const TRegistroC105& r : d.RegistroC105) {
    VerificarFmt(VnlSpedUtil::ValidaUF(r.UF), QStringLiteral("(C-C105) UF DESTINO: A UF \"%s\" informada é inválida!"),
                 {r.UF});
    EscreverRegistro(QStringLiteral("C105"),
                     CampoTexto(QStringLiteral("C105")) + CampoTexto(OrdinalBlocoC(r.OPER, 1)) + CampoTexto(r.UF));
  }
  for (const TRegistroC110& r : d.RegistroC110) {
    EscreverRegistro(QStringLiteral("C110"),
                     CampoTexto(QStringLiteral("C110")) + CampoTexto(r.COD_INF) + CampoTexto(r.TXT_COMPL));
    // Runs before the next C110 is written, so C111 to C116 stay with the C110 they belong to.
    GerarFilhosC110(r);
  }
  // Fails only when C120 records exist and IND_OPER is 1, the value worded as saída. This is the
  // reverse of the entrada check below, which fails for 0.
  VerificarFmt(d.RegistroC120.Vazia() || d.IND_OPER != 1, mensagemPerfil,
               {QStringLiteral("C120"), QStringLiteral("saída"), kPerfisBlocoC[0], kPerfisBlocoC[1]});
  const TGanchosRegistro& g120 = Ganchos(QStringLiteral("C120"));
  EscreverGancho(g120.OnBefore);
  for (const TRegistroC120& r : d.RegistroC120)
    EscreverRegistro(QStringLiteral("C120"),
                     CampoTexto(QStringLiteral("C120")) + CampoInteiro(r.COD_DOC_IMP) + CampoTexto(r.NUM_DOC__IMP) +
                         CampoMoeda(r.PIS_IMP) + CampoMoeda(r.COFINS_IMP) + CampoTexto(r.NUM_ACDRAW),
                     g120.OnWrite);
  EscreverGancho(g120.OnAfter);
  // Shared by C130, C160 and C165, which differ only in the code shown. It captures d and the
  // message by reference, so it must not outlive this call.
  const auto entrada = [&](const char* codigo, bool vazia) {
    VerificarFmt(vazia || d.IND_OPER != 0, mensagemPerfil,
                 {QString::fromLatin1(codigo), QStringLiteral("entrada"), kPerfisBlocoC[0], kPerfisBlocoC[1]});
  };
  entrada("C130", d.RegistroC130.Vazia());
  for (const TRegistroC130& r : d.RegistroC130)
    EscreverRegistro(QStringLiteral("C130"), CampoTexto(QStringLiteral("C130")) + CampoMoeda(r.VL_SERV_NT, 2, 0) +
                                                 CampoMoeda(r.VL_BC_ISSQN, 2, 0) + CampoMoeda(r.VL_ISSQN, 2, 0) +
                                                 CampoMoeda(r.VL_BC_IRRF, 2, 0) + CampoMoeda(r.VL_IRRF, 2, 0) +
                                                 CampoMoeda(r.VL_BC_PREV, 2, 0) + CampoMoeda(r.VL_PREV, 2, 0));
  // IND_TIT needs the special mapping in which 4 gives 99. The C141 instalments follow their own
  // C140.
  for (const TRegistroC140& r : d.RegistroC140) {
    EscreverRegistro(QStringLiteral("C140"), CampoTexto(QStringLiteral("C140")) + CampoInteiro(r.IND_EMIT) +
                                                 CampoTexto(IndTitTextoBlocoC(r.IND_TIT)) + CampoTexto(r.DESC_TIT) +
                                                 CampoTexto(r.NUM_TIT) + CampoInteiro(r.QTD_PARC, 2) +
                                                 CampoMoeda(r.VL_TIT));
    for (const TRegistroC141& p : r.RegistroC141)
      EscreverRegistro(QStringLiteral("C141"), CampoTexto(QStringLiteral("C141")) + CampoTexto(p.NUM_PARC) +
                                                   CampoData(p.DT_VCTO) + CampoMoeda(p.VL_PARC));
  }
  entrada("C160", d.RegistroC160.Vazia());
  for (const TRegistroC160& r : d.RegistroC160)
    EscreverRegistro(QStringLiteral("C160"), CampoTexto(QStringLiteral("C160")) + CampoTexto(r.COD_PART) +
                                                 CampoTexto(r.VEIC_ID) + CampoInteiro(r.QTD_VOL) +
                                                 CampoMoeda(r.PESO_BRT) + CampoMoeda(r.PESO_LIQ) + CampoTexto(r.UF_ID));
  entrada("C165", d.RegistroC165.Vazia());
  for (const TRegistroC165& r : d.RegistroC165)
    EscreverRegistro(QStringLiteral("C165"),
                     CampoTexto(QStringLiteral("C165")) + CampoTexto(r.COD_PART) + CampoTexto(r.VEIC_ID) +
                         CampoTexto(r.COD_AUT) + CampoTexto(r.NR_PASSE) + CampoTexto(r.HORA) + CampoTexto(r.TEMPER) +
                         CampoInteiro(r.QTD_VOL) + CampoMoeda(r.PESO_BRT) + CampoMoeda(r.PESO_LIQ) +
                         CampoTexto(r.NOM_MOT) + CampoTexto(r.CPF) + CampoTexto(r.UF_ID));
  const TGanchosRegistro& g170 = Ganchos(QStringLiteral("C170"));
  EscreverGancho(g170.OnBefore);
  for (const TRegistroC170& r : d.RegistroC170) {
    EscreverRegistro(QStringLiteral("C170"), LinhaC170(r), g170.OnWrite);
    // The children of an item come before the next C170 line; OnAfter runs once all items and
    // their children are out.
    GerarFilhosC170(r);
  }
  EscreverGancho(g170.OnAfter);
  for (const TRegistroC190& r : d.RegistroC190) {
    // Takes its own builder instead of LinhaAnaliticaC, and the rate is added through Campo
    // because it needs the extra CampoMoeda arguments 6 and 2.
    TLinhaCamposSped l(*this);
    l.Texto(QStringLiteral("C190")).Texto(r.CST_ICMS, 3).Texto(r.CFOP, 4).Campo(CampoMoeda(r.ALIQ_ICMS, 6, 2));
    for (const TMoeda& v : {r.VL_OPR, r.VL_BC_ICMS, r.VL_ICMS, r.VL_BC_ICMS_ST, r.VL_ICMS_ST, r.VL_RED_BC, r.VL_IPI})
      l.Moeda(v);
    EscreverRegistro(QStringLiteral("C190"), l.Texto(r.COD_OBS).Linha());
  }
  for (const TRegistroC195& r : d.RegistroC195) {
    EscreverRegistro(QStringLiteral("C195"),
                     CampoTexto(QStringLiteral("C195")) + CampoTexto(r.COD_OBS) + CampoTexto(r.TXT_COMPL));
    for (const TRegistroC197& a : r.RegistroC197)
      EscreverRegistro(QStringLiteral("C197"), CampoTexto(QStringLiteral("C197")) + CampoTexto(a.COD_AJ) +
                                                   CampoTexto(a.DESCR_COMPL_AJ) + CampoTexto(a.COD_ITEM) +
                                                   CampoMoeda(a.VL_BC_ICMS) + CampoMoeda(a.ALIQ_ICMS, 6, 2) +
                                                   CampoMoeda(a.VL_ICMS) + CampoMoeda(a.VL_OUTROS));
  }
}

// Only C111 has hooks here, and they run for each C110 even when it has no C111. The six lists,
// C111 to C116, are written in ascending order, independent of each other.
void TBloco_C::GerarFilhosC110(const TRegistroC110& reg) {
  const TGanchosRegistro& g111 = Ganchos(QStringLiteral("C111"));
  EscreverGancho(g111.OnBefore);
  // IND_PROC keeps 0, 1 and 2; a value of 3 is written as 9.
  for (const TRegistroC111& r : reg.RegistroC111)
    EscreverRegistro(QStringLiteral("C111"),
                     CampoTexto(QStringLiteral("C111")) + CampoTexto(r.NUM_PROC) + CampoTexto(OrdinalBlocoC(r.IND_PROC, 2)),
                     g111.OnWrite);
  EscreverGancho(g111.OnAfter);
  for (const TRegistroC112& r : reg.RegistroC112)
    EscreverRegistro(QStringLiteral("C112"), CampoTexto(QStringLiteral("C112")) + CampoInteiro(r.COD_DA) +
                                                 CampoTexto(r.UF) + CampoTexto(r.NUM_DA) + CampoTexto(r.COD_AUT) +
                                                 CampoMoeda(r.VL_DA) + CampoData(r.DT_VCTO) + CampoData(r.DT_PGTO));
  for (const TRegistroC113& r : reg.RegistroC113)
    EscreverRegistro(QStringLiteral("C113"), CampoTexto(QStringLiteral("C113")) + CampoInteiro(r.IND_OPER) +
                                                 CampoInteiro(r.IND_EMIT) + CampoTexto(r.COD_PART) +
                                                 CampoTexto(r.COD_MOD) + CampoTexto(r.SER) + CampoTexto(r.SUB) +
                                                 CampoTexto(r.NUM_DOC) + CampoData(r.DT_DOC));
  for (const TRegistroC114& r : reg.RegistroC114)
    EscreverRegistro(QStringLiteral("C114"), CampoTexto(QStringLiteral("C114")) + CampoTexto(r.COD_MOD) +
                                                 CampoTexto(r.ECF_FAB) + CampoTexto(r.ECF_CX) + CampoTexto(r.NUM_DOC) +
                                                 CampoData(r.DT_DOC));
  // IND_CARGA keeps 0 to 5 and turns the rest into 9.
  for (const TRegistroC115& r : reg.RegistroC115)
    EscreverRegistro(QStringLiteral("C115"),
                     CampoTexto(QStringLiteral("C115")) + CampoTexto(OrdinalBlocoC(r.IND_CARGA, 5)) +
                         CampoTexto(r.CNPJ_COL) + CampoTexto(r.IE_COL) + CampoTexto(r.CPF_COL) +
                         CampoTexto(r.COD_MUN_COL) + CampoTexto(r.CNPJ_ENTG) + CampoTexto(r.IE_ENTG) +
                         CampoTexto(r.CPF_ENTG) + CampoTexto(r.COD_MUN_ENTG));
  for (const TRegistroC116& r : reg.RegistroC116)
    EscreverRegistro(QStringLiteral("C116"), CampoTexto(QStringLiteral("C116")) + CampoTexto(r.COD_MOD) +
                                                 CampoTexto(r.NR_SAT) + CampoTexto(r.CHV_CFE) + CampoTexto(r.NUM_CFE) +
                                                 CampoData(r.DT_DOC));
}

// Builds one item line without touching the block's output, so GerarFilhosC100 can hand it to
// EscreverRegistro along with the OnWrite hook. The order of the chained calls is the column
// order.
QString TBloco_C::LinhaC170(const TRegistroC170& r) const {
  TLinhaCamposSped l(*this);
  // QTD gets a precision of 5, where the item quantities of C425 and C470 get 3.
  l.Texto(QStringLiteral("C170")).Texto(r.NUM_ITEM).Texto(r.COD_ITEM).Texto(r.DESCR_COMPL).Decimal(r.QTD, 5);
  l.Texto(r.UNID).Moeda(r.VL_ITEM).Moeda(r.VL_DESC).Inteiro(r.IND_MOV).Texto(r.CST_ICMS, 3).Texto(r.CFOP, 4);
  l.Texto(r.COD_NAT).Moeda(r.VL_BC_ICMS).Moeda(r.ALIQ_ICMS).Moeda(r.VL_ICMS).Moeda(r.VL_BC_ICMS_ST);
  l.Moeda(r.ALIQ_ST).Moeda(r.VL_ICMS_ST).Inteiro(r.IND_APUR).Texto(r.CST_IPI).Texto(r.COD_ENQ);
  l.Moeda(r.VL_BC_IPI).Moeda(r.ALIQ_IPI).Moeda(r.VL_IPI).Texto(r.CST_PIS).Moeda(r.VL_BC_PIS);
  // PIS can be given by percentage or by quantity: both sets of columns are written, ALIQ_PIS_PERC
  // as an amount and ALIQ_PIS_R with precision 4. COFINS repeats the pattern in the next calls.
  l.Moeda(r.ALIQ_PIS_PERC).Decimal(r.QUANT_BC_PIS, 3).Decimal(r.ALIQ_PIS_R, 4).Moeda(r.VL_PIS).Texto(r.CST_COFINS);
  l.Moeda(r.VL_BC_COFINS).Moeda(r.ALIQ_COFINS_PERC).Decimal(r.QUANT_BC_COFINS, 3).Decimal(r.ALIQ_COFINS_R, 4);
  l.Moeda(r.VL_COFINS).Texto(r.COD_CTA);
  return l.Linha();
}

// Called straight after the C170 line, since the children name no item and are tied to it by
// position alone. An empty list adds no line.
void TBloco_C::GerarFilhosC170(const TRegistroC170& item) {
  for (const TRegistroC171& r : item.RegistroC171)
    EscreverRegistro(QStringLiteral("C171"),
                     CampoTexto(QStringLiteral("C171")) + CampoTexto(r.NUM_TANQUE, 3) + CampoDecimal(r.QTDE, 3));
  for (const TRegistroC172& r : item.RegistroC172)
    EscreverRegistro(QStringLiteral("C172"), CampoTexto(QStringLiteral("C172")) + CampoMoeda(r.VL_BC_ISSQN) +
                                                 CampoMoeda(r.ALIQ_ISSQN) + CampoMoeda(r.VL_ISSQN));
  for (const TRegistroC173& r : item.RegistroC173)
    EscreverRegistro(QStringLiteral("C173"), CampoTexto(QStringLiteral("C173")) + CampoTexto(r.LOTE_MED) +
                                                 CampoDecimal(r.QTD_ITEM, 3) + CampoData(r.DT_FAB) +
                                                 CampoData(r.DT_VAL) + CampoInteiro(r.IND_MED) +
                                                 CampoInteiro(r.TP_PROD) + CampoMoeda(r.VL_TAB_MAX));
  for (const TRegistroC174& r : item.RegistroC174)
    EscreverRegistro(QStringLiteral("C174"), CampoTexto(QStringLiteral("C174")) + CampoInteiro(r.IND_ARM) +
                                                 CampoTexto(r.NUM_ARM) + CampoTexto(r.DESCR_COMPL));
  // IND_VEIC_OPER keeps 0 to 3; other values are written as 9.
  for (const TRegistroC175& r : item.RegistroC175)
    EscreverRegistro(QStringLiteral("C175"), CampoTexto(QStringLiteral("C175")) +
                                                 CampoTexto(OrdinalBlocoC(r.IND_VEIC_OPER, 3)) + CampoTexto(r.CNPJ) +
                                                 CampoTexto(r.UF) + CampoTexto(r.CHASSI_VEIC));
  for (const TRegistroC176& r : item.RegistroC176)
    EscreverRegistro(QStringLiteral("C176"),
                     CampoTexto(QStringLiteral("C176")) + CampoTexto(r.COD_MOD_ULT_E) + CampoTexto(r.NUM_DOC_ULT_E) +
                         CampoTexto(r.SER_ULT_E) + CampoData(r.DT_ULT_E) + CampoTexto(r.COD_PART_ULT_E) +
                         CampoDecimal(r.QUANT_ULT_E, 3) + CampoDecimal(r.VL_UNIT_ULT_E, 3) +
                         CampoDecimal(r.VL_UNIT_BC_ST, 3));
  // The cast drops the fraction, so 10.9 would be written as 10; the counts of C600 are rounded
  // instead.
  for (const TRegistroC177& r : item.RegistroC177)
    EscreverRegistro(QStringLiteral("C177"), CampoTexto(QStringLiteral("C177")) + CampoTexto(r.COD_SELO_IPI) +
                                                 CampoInteiro(qint64(r.QT_SELO_IPI.Real())));
  for (const TRegistroC178& r : item.RegistroC178)
    EscreverRegistro(QStringLiteral("C178"), CampoTexto(QStringLiteral("C178")) + CampoTexto(r.CL_ENQ) +
                                                 CampoMoeda(r.VL_UNID) + CampoDecimal(r.QUANT_PAD, 3));
  for (const TRegistroC179& r : item.RegistroC179)
    EscreverRegistro(QStringLiteral("C179"), CampoTexto(QStringLiteral("C179")) + CampoMoeda(r.BC_ST_ORIG_DEST) +
                                                 CampoMoeda(r.ICMS_ST_REP) + CampoMoeda(r.ICMS_ST_COMPL) +
                                                 CampoMoeda(r.BC_RET) + CampoMoeda(r.ICMS_RET));
}
