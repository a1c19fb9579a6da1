/*
 * Turns the records of block 0, held in memory, into the lines of the file. Callers first fill the
 * tree under registro0000_ and registro0001_; the Gerar methods then check each record and write
 * it through the base class, which also supplies the period dates and the hooks. GerarRegistro0001
 * drives the registers between the opening and the closing, and a child line directly follows its
 * parent, because its position is what ties the two together. LimparRegistros brings the block
 * back to its empty state before another generation.
 */
#include "fiscal_files/sped/bloco_0.h"

#include "fiscal_files/sped/erro_sped.h"
#include "fiscal_files/sped/validacoes_sped.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// Ordinals 0 to 10 are padded to two digits (7 gives "07"), while 11 jumps to "99", so the ordinal
// can't be printed as it is. An ordinal out of range gives an empty text instead of an error.
QString TipoItemTextoSped(int ordinal) {
  if (ordinal >= 0 && ordinal <= 10) return QStringLiteral("%1").arg(ordinal, 2, 10, QLatin1Char('0'));
  return ordinal == 11 ? QStringLiteral("99") : QString();
}

// Counts from the letter A, so 2 gives "C"; without the range test an ordinal of 3 would give "D",
// which is no profile.
QString IndPerfilTextoSped(int ordinal) {
  if (ordinal < 0 || ordinal > 2) return QString();
  return QString(QChar(QLatin1Char('A').unicode() + ordinal));
}

// A postal code is a number of eight digits in the file: the hyphen of
// "01001-000" is left out rather than cutting the last digit.
QString CepSped(const QString& cep) { return SomenteNumeros(cep); }

// Registers whose form the layout gained with the version of July 2010.
bool DesdeJulho2010Sped(const QDate& inicio) { return inicio.isValid() && inicio >= QDate(2010, 7, 1); }

}  // namespace

// The written number is the ordinal plus one in three digits: vlVersao105 is ordinal 5 and gives
// "006".
QString CodVerTexto(int ordinal) {
  if (ordinal < 0 || ordinal > 6) return QString();
  return QStringLiteral("%1").arg(ordinal + 1, 3, 10, QLatin1Char('0'));
}

// Only the start of the period decides. An invalid date has year 0 and takes the default branch,
// as does any year before 2008.
int CodVerDoPeriodo(const QDate& inicio) {
  // The layout in force: "001" 2008, "002" 2009, "003" 2010, "004" 2011,
  // "005" and, from 30/06/2012, "006"; "007" any other year.
  switch (inicio.year()) {
    case 2008: return vlVersao100;
    case 2009: return vlVersao101;
    case 2010: return vlVersao102;
    case 2011: return vlVersao103;
    // The day of the change belongs to the newer layout: a start on 01/06/2012 gives "005", one on
    // 30/06/2012 gives "006".
    case 2012: return inicio < QDate(2012, 6, 30) ? vlVersao104 : vlVersao105;
    default: return vlVersao106;
  }
}

// Scans from the first record, so the cost grows with the list; TCadastrosSped keeps a hash set of
// the codes for the lookups made while items are added.
bool TRegistro0200List::ExisteItem(const QString& codItem) const {
  for (const TRegistro0200& r : *this)
    if (r.COD_ITEM == codItem) return true;
  return false;
}

// Allocates both root records at once, because the accessors dereference them without a test.
TBloco_0::TBloco_0() { LimparRegistros(); }

TBloco_0::~TBloco_0() = default;

// Replaces both root records, so references taken earlier from Registro0000() or from a
// NovoRegistro method are dangling afterwards and must be fetched again.
void TBloco_0::LimparRegistros() {
  registro0000_ = std::make_unique<TRegistro0000>();
  registro0001_ = std::make_unique<TRegistro0001>();
  // The text and the line counts go together with the records; otherwise the next generation would
  // add to the previous one.
  Conteudo().clear();
  ZerarContagens();
}

// The parent is whichever 0200 was added last, so a fuel's 0206 has to be created before the next
// product is.
TRegistro0206& TBloco_0::NovoRegistro0206() {
  if (registro0001_->Registro0200.Vazia())
    throw ErroSped(QStringLiteral("O registro 0206 deve ser filho do registro 0200, e não existe nenhum 0200 pai!"));
  return registro0001_->Registro0200.Ultimo().Registro0206.Novo();
}

// The CNPJ and the CPF both go to their validators even when empty, unlike in 0150. The state
// registration is checked together with the UF, since its format depends on the state.
void TBloco_0::GerarRegistro0000() {
  const TRegistro0000& r = *registro0000_;
  VerificarFmt(VnlSpedUtil::ValidaCNPJ(r.CNPJ), QStringLiteral("(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!"),
               {r.CNPJ});
  VerificarFmt(VnlSpedUtil::ValidaCPF(r.CPF), QStringLiteral("(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!"),
               {r.CPF});
  VerificarFmt(VnlSpedUtil::ValidaUF(r.UF), QStringLiteral("(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!"),
               {r.UF});
  VerificarFmt(VnlSpedUtil::ValidaDocumento(r.IE, r.UF),
               QStringLiteral("(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!"), {r.IE});
  VerificarFmt(VnlSpedUtil::ValidaCodigoMunicipio(r.COD_MUN),
               QStringLiteral("(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!"),
               {QString::number(r.COD_MUN)});
  // The reader knows a field only by its position, so the order of these terms is part of the
  // layout, and an empty field still has to be given.
  EscreverRegistro(QStringLiteral("0000"),
                   CampoTexto(QStringLiteral("0000")) + CampoTexto(CodVerTexto(r.COD_VER)) +
                       CampoInteiro(r.COD_FIN, 1) + CampoData(r.DT_INI) + CampoData(r.DT_FIN) + CampoTexto(r.NOME) +
                       CampoTexto(r.CNPJ) + CampoTexto(r.CPF) + CampoTexto(r.UF) + CampoTexto(r.IE) +
                       CampoInteiro(r.COD_MUN, 7) + CampoTexto(r.IM) + CampoTexto(r.SUFRAMA) +
                       CampoTexto(IndPerfilTextoSped(r.IND_PERFIL)) + CampoInteiro(r.IND_ATIV, 1));
}

void TBloco_0::GerarRegistro0001() {
  EscreverRegistro(QStringLiteral("0001"), CampoTexto(QStringLiteral("0001")) + CampoInteiro(registro0001_->IND_MOV));
  // An indicator other than 0 declares a block without data: filled records stay in memory and
  // none of them is written.
  if (registro0001_->IND_MOV != 0) return;
  // The calls follow the ascending register numbers the layout asks for, not the order of the
  // members in TRegistro0001.
  GerarRegistro0005();
  GerarRegistro0015();
  GerarRegistro0100();
  GerarRegistro0150();
  GerarRegistro0190();
  GerarRegistro0200();
  GerarRegistro0300();
  GerarRegistro0400();
  GerarRegistro0450();
  GerarRegistro0460();
  GerarRegistro0500();
  GerarRegistro0600();
}

// The postal code is checked against the UF of the 0000 record, so that record must be filled
// first. The check sees the code as typed; only the written field is reduced to digits.
void TBloco_0::GerarRegistro0005() {
  const TRegistro0005& r = registro0001_->Registro0005;
  const QString uf = registro0000_->UF;
  VerificarFmt(VnlSpedUtil::ValidaCEP(r.CEP, uf),
               QStringLiteral("(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é inválido para a "
                              "unidade de federação \"%s\"!"),
               {r.FANTASIA, r.CEP, uf});
  EscreverRegistro(QStringLiteral("0005"), CampoTexto(QStringLiteral("0005")) + CampoTexto(r.FANTASIA) +
                                               CampoTexto(CepSped(r.CEP), 8) + CampoTexto(r.END) + CampoTexto(r.NUM) +
                                               CampoTexto(r.COMPL) + CampoTexto(r.BAIRRO) + CampoTexto(r.FONE) +
                                               CampoTexto(r.FAX) + CampoTexto(r.EMAIL));
}

// One line for each substitute registration, checked against the record's own UF and not the
// taxpayer's; an empty list writes nothing.
void TBloco_0::GerarRegistro0015() {
  for (const TRegistro0015& r : registro0001_->Registro0015) {
    VerificarFmt(VnlSpedUtil::ValidaUF(r.UF),
                 QStringLiteral("(0-0015) CONTRIBUINTE SUBSTITUTO: A UF \"%s\" digitada é inválido!"), {r.UF});
    VerificarFmt(VnlSpedUtil::ValidaDocumento(r.IE_ST, r.UF),
                 QStringLiteral("(0-0015) CONTRIBUINTE SUBSTITUTO: A Inscrição Estadual \"%s\" digitada é inválida!"),
                 {r.IE_ST});
    EscreverRegistro(QStringLiteral("0015"), CampoTexto(QStringLiteral("0015")) + CampoTexto(r.UF) + CampoTexto(r.IE_ST));
  }
}

// The accountant is a single record and not a list, so its line is written even if nobody filled
// it; the check of the name is what reports that case.
void TBloco_0::GerarRegistro0100() {
  const TRegistro0100& r = registro0001_->Registro0100;
  VerificarFmt(VnlSpedUtil::ValidaCPF(r.CPF), QStringLiteral("(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!"),
               {r.NOME, r.CPF});
  VerificarFmt(VnlSpedUtil::ValidaCNPJ(r.CNPJ),
               QStringLiteral("(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!"), {r.NOME, r.CNPJ});
  VerificarFmt(VnlSpedUtil::ValidaCodigoMunicipio(r.COD_MUN),
               QStringLiteral("(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!"),
               {r.NOME, QString::number(r.COD_MUN)});
  Verificar(!r.NOME.isEmpty(), QStringLiteral("(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!"));
  EscreverRegistro(QStringLiteral("0100"),
                   CampoTexto(QStringLiteral("0100")) + CampoTexto(r.NOME) + CampoTexto(r.CPF) + CampoTexto(r.CRC) +
                       CampoTexto(r.CNPJ) + CampoTexto(CepSped(r.CEP), 8) + CampoTexto(r.END) + CampoTexto(r.NUM) +
                       CampoTexto(r.COMPL) + CampoTexto(r.BAIRRO) + CampoTexto(r.FONE) + CampoTexto(r.FAX) +
                       CampoTexto(r.EMAIL) + CampoInteiro(r.COD_MUN, 7));
}

void TBloco_0::GerarRegistro0150() {
  for (const TRegistro0150& r : registro0001_->Registro0150) {
    // A party may have only one of the two documents, or neither if it is foreign, so each is
    // checked only when filled.
    if (!r.CNPJ.isEmpty())
      VerificarFmt(VnlSpedUtil::ValidaCNPJ(r.CNPJ), QStringLiteral("(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!"),
                   {r.COD_PART, r.NOME, r.CNPJ});
    if (!r.CPF.isEmpty())
      VerificarFmt(VnlSpedUtil::ValidaCPF(r.CPF), QStringLiteral("(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!"),
                   {r.COD_PART, r.NOME, r.CPF});
    // The two documents are joined because normally just one is filled, and the message then shows
    // whichever it is.
    VerificarFmt(!r.NOME.isEmpty(), QStringLiteral("(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!"),
                 {r.CNPJ + r.CPF});
    VerificarFmt(!r.END.isEmpty(),
                 QStringLiteral("(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é obrigatório!"),
                 {r.COD_PART, r.NOME, r.CNPJ + r.CPF});
    // Brazil's code is accepted with or without its leading zero. For another country the
    // municipality is written as an empty field, not left out, so that the fields after it keep
    // their positions.
    const bool brasil = r.COD_PAIS == QLatin1String("01058") || r.COD_PAIS == QLatin1String("1058");
    EscreverRegistro(QStringLiteral("0150"),
                     CampoTexto(QStringLiteral("0150")) + CampoTexto(r.COD_PART) + CampoTexto(r.NOME) +
                         CampoTexto(r.COD_PAIS) + CampoTexto(r.CNPJ) + CampoTexto(r.CPF) + CampoTexto(r.IE) +
                         (brasil ? CampoInteiro(r.COD_MUN, 7) : CampoTexto(QString())) + CampoTexto(r.SUFRAMA) +
                         CampoTexto(r.END) + CampoTexto(r.NUM) + CampoTexto(r.COMPL) + CampoTexto(r.BAIRRO));
    // The changes of a party come right after its own 0150, before the next party.
    for (const TRegistro0175& f : r.Registro0175) {
      // Both ends count: in a period from 01/03/2012 to 31/03/2012 a change on 31/03 passes and
      // one on 01/04 does not. The limits are the block's DT_INI and DT_FIN, not the fields of the
      // 0000 record.
      VerificarFmt(f.DT_ALT >= DT_INI && f.DT_ALT <= DT_FIN,
                   QStringLiteral("(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da alteração deve "
                                  "estar no intervalo de: %s a %s!"),
                   {DT_INI.toString(QStringLiteral("dd/MM/yyyy")), DT_FIN.toString(QStringLiteral("dd/MM/yyyy"))});
      EscreverRegistro(QStringLiteral("0175"), CampoTexto(QStringLiteral("0175")) + CampoData(f.DT_ALT) +
                                                   CampoTexto(f.NR_CAMPO, 2) + CampoTexto(f.CONT_ANT));
    }
  }
}

void TBloco_0::GerarRegistro0190() {
  for (const TRegistro0190& r : registro0001_->Registro0190)
    EscreverRegistro(QStringLiteral("0190"), CampoTexto(QStringLiteral("0190")) + CampoTexto(r.UNID) + CampoTexto(r.DESCR));
}

// Writes each product followed by its 0205, 0206 and 0220 children. The 0200 hooks surround the
// whole list, but the 0206 ones run once for each product, even one without a fuel record.
void TBloco_0::GerarRegistro0200() {
  const TGanchosRegistro& g0200 = Ganchos(QStringLiteral("0200"));
  const TGanchosRegistro& g0206 = Ganchos(QStringLiteral("0206"));
  EscreverGancho(g0200.OnBefore);
  // The loop takes the records by non-const reference because the genre code is padded in the
  // record itself, so the stored value changes with the generation.
  for (TRegistro0200& r : registro0001_->Registro0200) {
    if (!r.COD_ZIZ.isEmpty()) {
      r.COD_ZIZ = VnlSpedUtil::ZerosEsquerda(r.COD_ZIZ, 2);
      VerificarFmt(VnlSpedUtil::ValidaCodigoGenero(r.COD_ZIZ),
                   QStringLiteral("(0-0200) O código do gênero \"%s\" digitado é inválido! Produto %s %s"),
                   {r.COD_ZIZ, r.COD_BARRA, r.DESCR_ITEM});
    }
    TLinhaCamposSped l(*this);
    l.Texto(QStringLiteral("0200")).Texto(r.COD_ITEM).Texto(r.DESCR_ITEM).Texto(r.COD_BARRA).Texto(r.COD_ANT_ITEM);
    l.Texto(r.UNID_INV).Texto(TipoItemTextoSped(r.TIPO_ITEM)).Texto(r.COD_NCM).Texto(r.EX_IPI);
    // The width of 2 is asked for only when there is a genre code; an empty one passes 0.
    l.Texto(r.COD_ZIZ, r.COD_ZIZ.isEmpty() ? 0 : 2).Texto(r.COD_LST).Moeda(r.ALIQ_ICMS);
    EscreverRegistro(QStringLiteral("0200"), l.Linha(), g0200.OnWrite);
    for (const TRegistro0205& a : r.Registro0205)
      EscreverRegistro(QStringLiteral("0205"), CampoTexto(QStringLiteral("0205")) + CampoTexto(a.DESCR_ANT_ITEM) +
                                                   CampoData(a.DT_INI) + CampoData(a.DT_FIM) +
                                                   CampoTexto(a.COD_ANT_ITEM));
    EscreverGancho(g0206.OnBefore);
    for (const TRegistro0206& c : r.Registro0206)
      EscreverRegistro(QStringLiteral("0206"), CampoTexto(QStringLiteral("0206")) + CampoTexto(c.COD_COMB),
                       g0206.OnWrite);
    EscreverGancho(g0206.OnAfter);
    // The conversion factor is written with six decimals.
    for (const TRegistro0220& u : r.Registro0220)
      EscreverRegistro(QStringLiteral("0220"), CampoTexto(QStringLiteral("0220")) + CampoTexto(u.UNID_CONV) +
                                                   CampoDecimal(u.FAT_CONV, 6, false));
  }
  EscreverGancho(g0200.OnAfter);
}

// The start date decides for the whole list: a period from 30/06/2010 writes no asset and one from
// 01/07/2010 writes them all. An invalid start date also writes none.
void TBloco_0::GerarRegistro0300() {
  if (!DesdeJulho2010Sped(DT_INI)) return;
  for (const TRegistro0300& r : registro0001_->Registro0300) {
    EscreverRegistro(QStringLiteral("0300"), CampoTexto(QStringLiteral("0300")) + CampoTexto(r.COD_IND_BEM) +
                                                 CampoInteiro(r.IDENT_MERC, 1) + CampoTexto(r.DESCR_ITEM) +
                                                 CampoTexto(r.COD_PRNC) + CampoTexto(r.COD_CTA) +
                                                 CampoDecimal(r.NR_PARC, 0));
    const TRegistro0305& f = r.Registro0305;
    // The flag alone is not enough: a 0305 without its cost centre or its function is left out
    // without a message.
    if (r.TemRegistro0305 && !f.COD_CCUS.isEmpty() && !f.FUNC.isEmpty())
      EscreverRegistro(QStringLiteral("0305"), CampoTexto(QStringLiteral("0305")) + CampoTexto(f.COD_CCUS) +
                                                   CampoTexto(f.FUNC) + CampoDecimal(f.VIDA_UTIL, 0));
  }
}

// Natures go out in the order they were added, with no check for duplicates here; TCadastrosSped
// is what adds each one once.
void TBloco_0::GerarRegistro0400() {
  for (const TRegistro0400& r : registro0001_->Registro0400)
    EscreverRegistro(QStringLiteral("0400"),
                     CampoTexto(QStringLiteral("0400")) + CampoTexto(r.COD_NAT) + CampoTexto(r.DESCR_NAT));
}

void TBloco_0::GerarRegistro0450() {
  for (const TRegistro0450& r : registro0001_->Registro0450)
    EscreverRegistro(QStringLiteral("0450"), CampoTexto(QStringLiteral("0450")) + CampoTexto(r.COD_INF) + CampoTexto(r.TXT));
}

void TBloco_0::GerarRegistro0460() {
  for (const TRegistro0460& r : registro0001_->Registro0460)
    EscreverRegistro(QStringLiteral("0460"), CampoTexto(QStringLiteral("0460")) + CampoTexto(r.COD_OBS) + CampoTexto(r.TXT));
}

void TBloco_0::GerarRegistro0500() {
  // Returns before the hooks are fetched, so for an earlier period OnBefore and OnAfter do not run
  // either.
  if (!DesdeJulho2010Sped(DT_INI)) return;
  const TGanchosRegistro& g = Ganchos(QStringLiteral("0500"));
  EscreverGancho(g.OnBefore);
  for (const TRegistro0500& r : registro0001_->Registro0500) {
    VerificarFmt(!r.COD_NAT_CC.isEmpty() && QStringLiteral("01,02,03,04,05,09,10,99").contains(r.COD_NAT_CC),
                 QStringLiteral("(0-0500) O código da natureza da conta/grupo de contas \"%s\" digitado é inválido!"),
                 {r.COD_NAT_CC});
    // The comparison is exact: a lower-case "s" or an empty indicator fails the check.
    VerificarFmt(r.IND_CTA == QLatin1String("S") || r.IND_CTA == QLatin1String("A"),
                 QStringLiteral("(0-0500) O indicador \"%s\" do tipo de conta, deve ser informado  S ou A!"),
                 {r.IND_CTA});
    EscreverRegistro(QStringLiteral("0500"),
                     CampoTexto(QStringLiteral("0500")) + CampoData(r.DT_ALT) + CampoTexto(r.COD_NAT_CC, 2) +
                         CampoTexto(r.IND_CTA, 1) + CampoTexto(r.NIVEL) + CampoTexto(r.COD_CTA) +
                         CampoTexto(r.NOME_CTA),
                     g.OnWrite);
  }
  EscreverGancho(g.OnAfter);
}

// Has no date condition, unlike 0300 and 0500, and the outer hooks run even when the list is
// empty.
void TBloco_0::GerarRegistro0600() {
  const TGanchosRegistro& g = Ganchos(QStringLiteral("0600"));
  EscreverGancho(g.OnBefore);
  for (const TRegistro0600& r : registro0001_->Registro0600)
    EscreverRegistro(QStringLiteral("0600"),
                     CampoTexto(QStringLiteral("0600")) + CampoData(r.DT_ALT) + CampoTexto(r.COD_CCUS) +
                         CampoTexto(r.CCUS),
                     g.OnWrite);
  EscreverGancho(g.OnAfter);
}

// The closing register carries the number of lines of the block, so it has to be generated after
// all the others.
void TBloco_0::GerarRegistro0990() { EscreverEncerramento(QStringLiteral("0990")); }
