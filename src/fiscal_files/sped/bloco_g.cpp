/*
 * Writes block G by walking the tree under registroG001_ depth first, so that a line's children
 * follow it directly. The layout version selects registers and columns, while the items of G140
 * are checked against the 0200 register of Bloco_0. Block 0 therefore has to be filled before
 * GerarRegistroG001 runs, and GerarRegistroG990 comes after it because it reports the number of
 * lines written.
 */
#include "fiscal_files/sped/bloco_g.h"

#include "fiscal_files/sped/bloco_0.h"

void TBloco_G::LimparRegistros() {
  registroG001_ = TRegistroG001();
  Conteudo().clear();
  ZerarContagens();
}

// COD_VER is zero-based: 3 gives version 4. A null Bloco_0 gives 7.
int TBloco_G::Versao() const { return Bloco_0 ? Bloco_0->Registro0000().COD_VER + 1 : 7; }

void TBloco_G::GerarRegistroG001() {
  static const char* const kTiposMovimento[] = {"SI", "IM", "IA", "CI", "MC", "BA", "AT", "PE", "OT"};
  EscreverRegistro(QStringLiteral("G001"), CampoTexto(QStringLiteral("G001")) + CampoInteiro(registroG001_.IND_MOV));
  if (registroG001_.IND_MOV != 0) return;
  const int versao = Versao();
  // Versions 001 and 002 have no CIAP summary nor movements; 003 carries
  // the CIAP mode, the final balance and the appropriated parcel of each
  // movement, which 004 left out for the parcels of G126.
  const bool temResumo = versao >= 3, forma003 = versao == 3;
  for (const TRegistroG110& r : registroG001_.RegistroG110) {
    if (temResumo)
      EscreverRegistro(QStringLiteral("G110"),
                       CampoTexto(QStringLiteral("G110")) + CampoData(DT_INI) + CampoData(DT_FIN) +
                           (forma003 ? CampoTexto(r.MODO_CIAP) : QString()) + CampoMoeda(r.SALDO_IN_ICMS) +
                           (forma003 ? CampoMoeda(r.SALDO_FN_ICMS) : QString()) + CampoMoeda(r.SOM_PARC) +
                           CampoMoeda(r.VL_TRIB_EXP) + CampoMoeda(r.VL_TOTAL) + CampoDecimal(r.IND_PER_SAI, 4) +
                           CampoMoeda(r.ICMS_APROP) + CampoMoeda(r.SOM_ICMS_OC));
    for (const TRegistroG125& m : r.RegistroG125) {
      // A value outside 0 to 8 falls back to 8, "OT", so 9 and -1 both do. This also keeps the
      // index inside the nine entries of kTiposMovimento.
      const int tipo = m.TIPO_MOV >= 0 && m.TIPO_MOV <= 8 ? m.TIPO_MOV : 8;
      if (temResumo)
        EscreverRegistro(QStringLiteral("G125"),
                         CampoTexto(QStringLiteral("G125")) + CampoTexto(m.COD_IND_BEM) + CampoData(m.DT_MOV) +
                             CampoTexto(QString::fromLatin1(kTiposMovimento[tipo])) + CampoMoeda(m.VL_IMOB_ICMS_OP) +
                             CampoMoeda(m.VL_IMOB_ICMS_ST) + CampoMoeda(m.VL_IMOB_ICMS_FRT) +
                             CampoMoeda(m.VL_IMOB_ICMS_DIF) + CampoInteiro(m.NUM_PARC, 3) +
                             CampoMoeda(m.VL_PARC_PASS) + (forma003 ? CampoMoeda(m.VL_PARC_APROP) : QString()));
      // The parcels go out between the movement and its documents, although the struct declares
      // the documents first.
      if (versao >= 4)
        for (const TRegistroG126& p : m.RegistroG126)
          EscreverRegistro(QStringLiteral("G126"),
                           CampoTexto(QStringLiteral("G126")) + CampoData(p.DT_INI) + CampoData(p.DT_FIN) +
                               CampoInteiro(p.NUM_PARC, 3) + CampoMoeda(p.VL_PARC_PASS) + CampoMoeda(p.VL_TRIB_OC) +
                               CampoMoeda(p.VL_TOTAL) + CampoDecimal(p.IND_PER_SAI, 4) + CampoMoeda(p.VL_PARC_APROP));
      for (const TRegistroG130& d : m.RegistroG130) {
        EscreverRegistro(QStringLiteral("G130"), CampoTexto(QStringLiteral("G130")) + CampoInteiro(d.IND_EMIT) +
                                                     CampoTexto(d.COD_PART) + CampoTexto(d.COD_MOD) +
                                                     CampoTexto(d.SERIE) + CampoTexto(d.NUM_DOC) +
                                                     CampoTexto(d.CHV_NFE_CTE) + CampoData(d.DT_DOC));
        for (const TRegistroG140& i : d.RegistroG140) {
          // The null test comes first so that Bloco_0 is not dereferenced without a block 0; in
          // that case the item counts as not found.
          VerificarFmt(Bloco_0 && Bloco_0->Registro0001().Registro0200.ExisteItem(i.COD_ITEM),
                       QStringLiteral("(G-G140) ITENS: O código do item \"%s\" não existe no registro 0200!"),
                       {i.COD_ITEM});
          EscreverRegistro(QStringLiteral("G140"), CampoTexto(QStringLiteral("G140")) + CampoTexto(i.NUM_ITEM, 3) +
                                                       CampoTexto(i.COD_ITEM));
        }
      }
    }
  }
}
