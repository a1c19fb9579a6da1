// Block H of the SPED Fiscal file: the stock inventory (H005 with its items
// H010 and their taxes H020).
#pragma once

#include <QDate>
#include <QString>

#include "fiscal_files/sped/bloco_sped.h"
#include "nfe/regras/nfe_tipos.h"

class TBloco_0;

struct TRegistroH020 {
  QString CST_ICMS;
  TMoeda BC_ICMS, VL_ICMS;
};
using TRegistroH020List = TListaRegistrosSped<TRegistroH020>;

struct TRegistroH010 {
  QString COD_ITEM, UNID;
  double QTD = 0;
  double VL_UNIT = 0;
  TMoeda VL_ITEM;
  int IND_PROP = 0;
  QString COD_PART, TXT_COMPL, COD_CTA;
  TRegistroH020List RegistroH020;
};
using TRegistroH010List = TListaRegistrosSped<TRegistroH010>;

struct TRegistroH005 {
  QDate DT_INV;
  TMoeda VL_INV;
  int MOT_INV = 0;  // ordinals 0 to 4 are "01" to "05"
  TRegistroH010List RegistroH010;
};
using TRegistroH005List = TListaRegistrosSped<TRegistroH005>;

struct TRegistroH001 : TOpenBlocos {
  TRegistroH005List RegistroH005;
};

class TBloco_H : public TBlocoSped {
public:
  explicit TBloco_H(TBloco_0* bloco0) : Bloco_0(bloco0) { LimparRegistros(); }
  TBloco_0* Bloco_0;

  void LimparRegistros() override;
  TOpenBlocos& Abertura() override { return registroH001_; }
  TRegistroH001& NovoRegistroH001() { return registroH001_; }
  TRegistroH001& RegistroH001() { return registroH001_; }
  TRegistroH005& NovoRegistroH005() { return registroH001_.RegistroH005.Novo(); }
  // ErroSped without an H005.
  TRegistroH010& NovoRegistroH010();

  void GerarRegistroH001();
  void GerarRegistroH990() { EscreverEncerramento(QStringLiteral("H990")); }

private:
  // Whether the inventory takes the form of version 005 from July 2012 on
  // (H005 with its reason, H020 lines).
  bool formaCompleta() const;

  TRegistroH001 registroH001_;
};
