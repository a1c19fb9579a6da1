/*
 * Writes block H, the inventory, from the tree under registroH001_. Items attach to the last H005
 * added, and formaCompleta decides once per run whether the lines take the longer form, so all
 * inventories in a file share it. DT_INI and the version in Bloco_0 must be set before generation.
 */
#include "fiscal_files/sped/bloco_h.h"

#include "fiscal_files/sped/bloco_0.h"
#include "fiscal_files/sped/erro_sped.h"

void TBloco_H::LimparRegistros() {
  registroH001_ = TRegistroH001();
  Conteudo().clear();
  ZerarContagens();
}

TRegistroH010& TBloco_H::NovoRegistroH010() {
  if (registroH001_.RegistroH005.Vazia())
    throw ErroSped(QStringLiteral("O registro H010 deve ser filho do registro H005, e não existe nenhum H005 pai!"));
  return registroH001_.RegistroH005.Ultimo().RegistroH010.Novo();
}

bool TBloco_H::formaCompleta() const {
  const int versao = Bloco_0 ? Bloco_0->Registro0000().COD_VER + 1 : 7;
  // Both conditions are needed: version 6 with a DT_INI of 30 June 2012 still gives the short
  // form.
  return versao >= 5 && DT_INI.isValid() && DT_INI >= QDate(2012, 7, 1);
}

void TBloco_H::GerarRegistroH001() {
  EscreverRegistro(QStringLiteral("H001"), CampoTexto(QStringLiteral("H001")) + CampoInteiro(registroH001_.IND_MOV));
  if (registroH001_.IND_MOV != 0) return;
  const bool completa = formaCompleta();
  for (const TRegistroH005& h005 : registroH001_.RegistroH005) {
    // Ordinal 2 becomes 3 and is padded to "03"; a value outside 0 to 4, such as 5, becomes "01".
    const int motivo = h005.MOT_INV >= 0 && h005.MOT_INV <= 4 ? h005.MOT_INV + 1 : 1;
    EscreverRegistro(QStringLiteral("H005"),
                     CampoTexto(QStringLiteral("H005")) + CampoData(h005.DT_INV) + CampoMoeda(h005.VL_INV) +
                         (completa ? CampoTexto(QStringLiteral("%1").arg(motivo, 2, 10, QLatin1Char('0'))) : QString()));
    for (const TRegistroH010& a : h005.RegistroH010) {
      // Quantity and unit value keep the layout's 3 and 6 decimals.
      EscreverRegistro(QStringLiteral("H010"),
                       CampoTexto(QStringLiteral("H010")) + CampoTexto(a.COD_ITEM) + CampoTexto(a.UNID) +
                           CampoDecimal(a.QTD, 3) + CampoDecimal(a.VL_UNIT, 6) + CampoMoeda(a.VL_ITEM) +
                           CampoInteiro(a.IND_PROP) + CampoTexto(a.COD_PART) + CampoTexto(a.TXT_COMPL) +
                           CampoTexto(a.COD_CTA));
      // In the short form any H020 in the tree are left out without an error.
      if (!completa) continue;
      for (const TRegistroH020& b : a.RegistroH020)
        EscreverRegistro(QStringLiteral("H020"), CampoTexto(QStringLiteral("H020")) + CampoTexto(b.CST_ICMS) +
                                                     CampoMoeda(b.BC_ICMS) + CampoMoeda(b.VL_ICMS));
    }
  }
}
