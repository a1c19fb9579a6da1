/*
 * Builds the lines of block E from a tree of registers held in registroE001_. The caller fills the
 * tree through the Novo methods, which work on the last parent added, or directly through
 * RegistroE001(), so a parent has to exist before its children. GerarRegistroE001 then walks the
 * tree depth first and hands each line to EscreverRegistro, which also counts it; the closing
 * register reports that count and so has to come last. The layout version, read from Bloco_0
 * during generation, decides which registers and columns appear.
 */
#include "fiscal_files/sped/bloco_e.h"

#include "fiscal_files/sped/bloco_0.h"
#include "fiscal_files/sped/erro_sped.h"

namespace {

// Ordinals outside 0 to 4, such as -1 or 5, also come out as "9", so the process line of an
// adjustment has an origin whatever the value.
QString OrigemProcessoInteiroBlocoE(TOrigemProcesso o) {
  const int n = int(o);
  return n >= 0 && n <= 3 ? QString::number(n) : QStringLiteral("9");
}

// Only ordinal 4 gives "9" here; 5, or a value outside the enum, gives an empty string, so an
// obligation without a process can leave the column blank.
QString OrigemProcessoTextoBlocoE(TOrigemProcesso o) {
  const int n = int(o);
  return n >= 0 && n <= 3 ? QString::number(n) : n == 4 ? QStringLiteral("9") : QString();
}

}  // namespace

// The tree, the written lines and the counters are reset together, because the closing register's
// total is taken from the counters and has to match the lines. The constructor calls this too, and
// there the call resolves to this class's own version.
void TBloco_E::LimparRegistros() {
  registroE001_ = TRegistroE001();
  Conteudo().clear();
  ZerarContagens();
}

// COD_VER counts from 0, so a value of 2 gives version 3. Without a Bloco_0 the block takes the
// form of version 7.
int TBloco_E::versao() const { return Bloco_0 ? Bloco_0->Registro0000().COD_VER + 1 : 7; }

// Nothing is appended: an E100 holds exactly one E110 by value, so a second call returns the same
// register with whatever was already set in it.
TRegistroE110& TBloco_E::NovoRegistroE110() {
  if (registroE001_.RegistroE100.Vazia())
    throw ErroSped(QStringLiteral("O registro E110 deve ser filho do registro E100, e não existe nenhum E100 pai!"));
  return registroE001_.RegistroE100.Ultimo().RegistroE110;
}

TRegistroE116& TBloco_E::NovoRegistroE116() {
  if (registroE001_.RegistroE100.Vazia())
    throw ErroSped(QStringLiteral("O registro E116 deve ser filho do registro E110, e não existe nenhum E110 pai!"));
  // The check for an E100 is enough, because its E110 is a member and exists as soon as the E100
  // does.
  return registroE001_.RegistroE100.Ultimo().RegistroE110.RegistroE116.Novo();
}

TRegistroE210& TBloco_E::NovoRegistroE210() {
  if (registroE001_.RegistroE200.Vazia())
    throw ErroSped(QStringLiteral("O registro E210 deve ser filho do registro E200, e não existe nenhum E200 pai!"));
  return registroE001_.RegistroE200.Ultimo().RegistroE210.Novo();
}

TRegistroE250& TBloco_E::NovoRegistroE250() {
  if (registroE001_.RegistroE200.Vazia())
    throw ErroSped(QStringLiteral("O registro E250 deve ser filho do registro E200, e não existe nenhum E200 pai!"));
  // Only the last E200 is considered. If it has no E210 yet, the call throws even when an earlier
  // E200 has one, so an E250 cannot land under another state's apuration.
  TRegistroE200& e200 = registroE001_.RegistroE200.Ultimo();
  if (e200.RegistroE210.Vazia())
    throw ErroSped(QStringLiteral("O registro E250 deve ser filho do registro E210, e não existe nenhum E210 pai!"));
  return e200.RegistroE210.Ultimo().RegistroE250.Novo();
}

// Serves both E111 and E220, which are the same type; the three codes name the lines. An
// adjustment is followed at once by its own processes and then its documents, since these lines
// carry no reference to their parent and belong to it by position.
void TBloco_E::gerarAjustes(const QString& codigo, const QString& filhoProcesso, const QString& filhoDocumento,
                            const TRegistroE111List& lista, bool documentoComChave) {
  const int v = versao();
  for (const TRegistroE111& a : lista) {
    EscreverRegistro(codigo, CampoTexto(codigo) + CampoTexto(a.COD_AJ_APUR) + CampoTexto(a.DESCR_COMPL_AJ) +
                                 CampoMoeda(a.VL_AJ_APUR));
    for (const TRegistroE112& b : a.RegistroE112)
      EscreverRegistro(filhoProcesso, CampoTexto(filhoProcesso) + CampoTexto(b.NUM_DA) + CampoTexto(b.NUM_PROC) +
                                          CampoTexto(OrigemProcessoInteiroBlocoE(b.IND_PROC)) + CampoTexto(b.PROC) +
                                          CampoTexto(b.TXT_COMPL));
    for (const TRegistroE113& b : a.RegistroE113) {
      // E113 has no line before version 003; E240 always has one.
      if (filhoDocumento == QLatin1String("E113") && v < 3) continue;
      // Where the key does not apply, the empty QString appended below adds no delimiter either,
      // so the column is absent rather than blank and COD_ITEM follows DT_DOC directly.
      const bool chave = documentoComChave && v <= 3;
      EscreverRegistro(filhoDocumento, CampoTexto(filhoDocumento) + CampoTexto(b.COD_PART) + CampoTexto(b.COD_MOD) +
                                           CampoTexto(b.SER) + CampoTexto(b.SUB) + CampoTexto(b.NUM_DOC) +
                                           CampoData(b.DT_DOC) + (chave ? CampoTexto(b.CHV_NFE) : QString()) +
                                           CampoTexto(b.COD_ITEM) + CampoMoeda(b.VL_AJ_ITEM));
    }
  }
}

void TBloco_E::gerarObrigacoes(const QString& codigo, const TRegistroE116List& lista) {
  const int v = versao();
  // The test holds for E250 as well as E116: versions 1 and 2 write neither, however many the list
  // has.
  if (v < 3) return;
  for (const TRegistroE116& o : lista)
    EscreverRegistro(codigo, CampoTexto(codigo) + CampoTexto(o.COD_OR) + CampoMoeda(o.VL_OR) + CampoData(o.DT_VCTO) +
                                 CampoTexto(o.COD_REC) + CampoTexto(o.NUM_PROC) +
                                 CampoTexto(OrigemProcessoTextoBlocoE(o.IND_PROC)) + CampoTexto(o.PROC) +
                                 CampoTexto(o.TXT_COMPL) + (v >= 4 ? CampoTexto(o.MES_REF) : QString()));
}

void TBloco_E::GerarRegistroE001() {
  const TRegistroE001& r = registroE001_;
  EscreverRegistro(QStringLiteral("E001"), CampoTexto(QStringLiteral("E001")) + CampoInteiro(r.IND_MOV));
  // With an IND_MOV other than 0 the block stops at its opening line, even if the tree holds
  // registers.
  if (r.IND_MOV != 0) return;
  for (const TRegistroE100& e100 : r.RegistroE100) {
    EscreverRegistro(QStringLiteral("E100"),
                     CampoTexto(QStringLiteral("E100")) + CampoData(e100.DT_INI) + CampoData(e100.DT_FIN));
    // The E110 line is written for each E100, including one for which NovoRegistroE110 was never
    // called.
    const TRegistroE110& a = e100.RegistroE110;
    QString linha = CampoTexto(QStringLiteral("E110"));
    // The order inside the braces is the column order of the line, so moving a value here moves it
    // in the file.
    for (const TMoeda& m : {a.VL_TOT_DEBITOS, a.VL_AJ_DEBITOS, a.VL_TOT_AJ_DEBITOS, a.VL_ESTORNOS_CRED,
                            a.VL_TOT_CREDITOS, a.VL_AJ_CREDITOS, a.VL_TOT_AJ_CREDITOS, a.VL_ESTORNOS_DEB,
                            a.VL_SLD_CREDOR_ANT, a.VL_SLD_APURADO, a.VL_TOT_DED, a.VL_ICMS_RECOLHER,
                            a.VL_SLD_CREDOR_TRANSPORTAR, a.DEB_ESP})
      linha += CampoMoeda(m);
    EscreverRegistro(QStringLiteral("E110"), linha);
    gerarAjustes(QStringLiteral("E111"), QStringLiteral("E112"), QStringLiteral("E113"), a.RegistroE111, true);
    for (const TRegistroE115& b : a.RegistroE115)
      EscreverRegistro(QStringLiteral("E115"), CampoTexto(QStringLiteral("E115")) + CampoTexto(b.COD_INF_ADIC) +
                                                   CampoMoeda(b.VL_INF_ADIC) + CampoTexto(b.DESCR_COMPL_AJ));
    // Version 002 has no E116 line at all.
    if (versao() != 2) gerarObrigacoes(QStringLiteral("E116"), a.RegistroE116);
  }
  for (const TRegistroE200& e200 : r.RegistroE200) {
    EscreverRegistro(QStringLiteral("E200"), CampoTexto(QStringLiteral("E200")) + CampoTexto(e200.UF) +
                                                 CampoData(e200.DT_INI) + CampoData(e200.DT_FIN));
    for (const TRegistroE210& a : e200.RegistroE210) {
      QString linha = CampoTexto(QStringLiteral("E210")) + CampoInteiro(a.IND_MOV_ST);
      for (const TMoeda& m : {a.VL_SLD_CRED_ANT_ST, a.VL_DEVOL_ST, a.VL_RESSARC_ST, a.VL_OUT_CRED_ST,
                              a.VL_AJ_CREDITOS_ST, a.VL_RETENCAO_ST, a.VL_OUT_DEB_ST, a.VL_AJ_DEBITOS_ST,
                              a.VL_SLD_DEV_ANT_ST, a.VL_DEDUCOES_ST, a.VL_ICMS_RECOL_ST,
                              a.VL_SLD_CRED_ST_TRANSPORTAR, a.DEB_ESP_ST})
        linha += CampoMoeda(m);
      EscreverRegistro(QStringLiteral("E210"), linha);
      gerarAjustes(QStringLiteral("E220"), QStringLiteral("E230"), QStringLiteral("E240"), a.RegistroE220, true);
      gerarObrigacoes(QStringLiteral("E250"), a.RegistroE250);
    }
  }
  for (const TRegistroE500& e500 : r.RegistroE500) {
    EscreverRegistro(QStringLiteral("E500"), CampoTexto(QStringLiteral("E500")) + CampoInteiro(e500.IND_APUR) +
                                                 CampoData(e500.DT_INI) + CampoData(e500.DT_FIN));
    for (const TRegistroE510& a : e500.RegistroE510)
      EscreverRegistro(QStringLiteral("E510"), CampoTexto(QStringLiteral("E510")) + CampoTexto(a.CFOP, 4) +
                                                   CampoTexto(a.CST_IPI) + CampoMoeda(a.VL_CONT_IPI) +
                                                   CampoMoeda(a.VL_BC_IPI) + CampoMoeda(a.VL_IPI));
    for (const TRegistroE520& a : e500.RegistroE520) {
      QString linha = CampoTexto(QStringLiteral("E520"));
      for (const TMoeda& m : {a.VL_SD_ANT_IPI, a.VL_DEB_IPI, a.VL_CRED_IPI, a.VL_OD_IPI, a.VL_OC_IPI, a.VL_SC_IPI,
                              a.VL_SD_IPI})
        linha += CampoMoeda(m);
      EscreverRegistro(QStringLiteral("E520"), linha);
      // IND_DOC passes through from 0 to 2 and becomes 9 otherwise, so both 3 and -1 are written
      // as 9.
      for (const TRegistroE530& b : a.RegistroE530)
        EscreverRegistro(QStringLiteral("E530"),
                         CampoTexto(QStringLiteral("E530")) + CampoInteiro(b.IND_AJ) + CampoMoeda(b.VL_AJ) +
                             CampoTexto(b.COD_AJ) + CampoInteiro(b.IND_DOC >= 0 && b.IND_DOC <= 2 ? b.IND_DOC : 9) +
                             CampoTexto(b.NUM_DOC) + CampoTexto(b.DESCR_AJ));
    }
  }
}
