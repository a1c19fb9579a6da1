// Block G of the SPED Fiscal file: the control of ICMS credits on fixed
// assets (CIAP). The period's summary (G110), each asset's movements (G125)
// with their other-credit parcels (G126) and documents (G130) and the items
// of each document (G140). The generation adds nothing here.
#pragma once

#include <QDate>
#include <QString>

#include "fiscal_files/sped/bloco_sped.h"
#include "nfe/regras/nfe_tipos.h"

class TBloco_0;

struct TRegistroG140 {
  QString NUM_ITEM, COD_ITEM;
};

struct TRegistroG130 {
  int IND_EMIT = 0;
  QString COD_PART, COD_MOD, SERIE, NUM_DOC, CHV_NFE_CTE;
  QDate DT_DOC;
  TListaRegistrosSped<TRegistroG140> RegistroG140;
};

struct TRegistroG126 {
  QDate DT_INI, DT_FIN;
  int NUM_PARC = 0;
  TMoeda VL_PARC_PASS, VL_TRIB_OC, VL_TOTAL;
  double IND_PER_SAI = 0;
  TMoeda VL_PARC_APROP;
};

// TIPO_MOV: 0 "SI", 1 "IM", 2 "IA", 3 "CI", 4 "MC", 5 "BA", 6 "AT", 7 "PE",
// 8 "OT".
struct TRegistroG125 {
  QString COD_IND_BEM;
  QDate DT_MOV;
  int TIPO_MOV = 0;
  TMoeda VL_IMOB_ICMS_OP, VL_IMOB_ICMS_ST, VL_IMOB_ICMS_FRT, VL_IMOB_ICMS_DIF;
  int NUM_PARC = 0;
  TMoeda VL_PARC_PASS, VL_PARC_APROP;
  TListaRegistrosSped<TRegistroG130> RegistroG130;
  TListaRegistrosSped<TRegistroG126> RegistroG126;
};

struct TRegistroG110 {
  QString MODO_CIAP;
  TMoeda SALDO_IN_ICMS, SALDO_FN_ICMS, SOM_PARC, VL_TRIB_EXP, VL_TOTAL;
  double IND_PER_SAI = 0;
  TMoeda ICMS_APROP, SOM_ICMS_OC;
  TListaRegistrosSped<TRegistroG125> RegistroG125;
};

struct TRegistroG001 : TOpenBlocos {
  TListaRegistrosSped<TRegistroG110> RegistroG110;
};

class TBloco_G : public TBlocoSped {
public:
  explicit TBloco_G(TBloco_0* bloco0) : Bloco_0(bloco0) { LimparRegistros(); }
  TBloco_0* Bloco_0;

  TRegistroG001& RegistroG001() { return registroG001_; }
  TOpenBlocos& Abertura() override { return registroG001_; }
  void LimparRegistros() override;

  // G001 and, with movement, everything below it in the form of the file's
  // layout version.
  void GerarRegistroG001();
  void GerarRegistroG990() { EscreverEncerramento(QStringLiteral("G990")); }

private:
  // The layout version (1 for "001" ... 7 for "007").
  int Versao() const;

  TRegistroG001 registroG001_;
};
