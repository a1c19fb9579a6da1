// Block 1 of the SPED Fiscal file: other information, in this system mainly
// the fuel-station registers (daily stock per product, tank and nozzle, the
// pumps and their seals); and block 9, the line count per register code and
// the file's total.
#pragma once

#include <QDate>
#include <QString>

#include "fiscal_files/sped/bloco_sped.h"

// A forward declaration is enough, since this header only uses a pointer to it.
class TBloco_0;

struct TRegistro1010 {
  QString IND_EXP, IND_CCRF, IND_COMB, IND_USINA, IND_VA, IND_EE, IND_CART, IND_FORM, IND_AER;
};

struct TRegistro1110 {
  QString COD_PART, COD_MOD, SER, NUM_DOC;
  QDate DT_DOC;
  QString CHV_NFE, NR_MEMO;
  double QTD = 0;
  QString UNID;
};

struct TRegistro1105 {
  QString COD_MOD, SERIE, NUM_DOC, CHV_NFE;
  QDate DT_DOC;
  QString COD_ITEM;
  TListaRegistrosSped<TRegistro1110> Registro1110;
};

// Kind of bill of lading: ordinals 0 to 21.
QString TpChcTexto(int ordinal);

struct TRegistro1100 {
  int IND_DOC = 0;
  QString NRO_DE;
  QDate DT_DE;
  int NAT_EXP = 0;
  QString NRO_RE;
  QDate DT_RE;
  QString CHC_EMB;
  QDate DT_CHC, DT_AVB;
  // An ordinal, not the code: the default 0 is written as 01 by TpChcTexto.
  int TP_CHC = 0;
  QString PAIS;
  TListaRegistrosSped<TRegistro1105> Registro1105;
};

struct TRegistro1210 {
  QString TIPO_UTIL, NR_DOC;
  TMoeda VL_CRED_UTIL;
};

struct TRegistro1200 {
  QString COD_AJ_APUR;
  TMoeda SLD_CRED, CRED_APR, CRED_RECEB, CRED_UTIL, SLD_CRED_FIM;
  TListaRegistrosSped<TRegistro1210> Registro1210;
};

// The eight volumes of a day's fuel movement, common to 1300 and 1310.
struct TVolumesCombustivel {
  // Declared in column order; Volumes writes them in this same sequence.
  double ESTQ_ABERT = 0, VOL_ENTR = 0, VOL_DISP = 0, VOL_SAIDAS = 0, ESTQ_ESCR = 0, VAL_AJ_PERDA = 0,
         VAL_AJ_GANHO = 0, FECH_FISICO = 0;
};

struct TRegistro1320 {
  QString NUM_BICO, NR_INTERV, MOT_INTERV, NOM_INTERV, CNPJ_INTERV, CPF_INTERV;
  // VAL_FECHA comes before VAL_ABERT, as in the written line.
  double VAL_FECHA = 0, VAL_ABERT = 0, VOL_AFERI = 0, VOL_VENDAS = 0;
};
using TRegistro1320List = TListaRegistrosSped<TRegistro1320>;

// Inherits the volumes so that TBloco_1::Volumes can take it and TRegistro1300 alike.
struct TRegistro1310 : TVolumesCombustivel {
  QString NUM_TANQUE;
  TRegistro1320List Registro1320;
};
using TRegistro1310List = TListaRegistrosSped<TRegistro1310>;

struct TRegistro1300 : TVolumesCombustivel {
  QString COD_ITEM;
  QDate DT_FECH;
  TRegistro1310List Registro1310;
};
using TRegistro1300List = TListaRegistrosSped<TRegistro1300>;

struct TRegistro1360 {
  QString NUM_LACRE;
  QDate DT_APLICACAO;
};
using TRegistro1360List = TListaRegistrosSped<TRegistro1360>;

struct TRegistro1370 {
  QString NUM_BICO, COD_ITEM, NUM_TANQUE;
};
using TRegistro1370List = TListaRegistrosSped<TRegistro1370>;

// Two independent child lists: neither 1360 nor 1370 is the parent of the other.
struct TRegistro1350 {
  QString SERIE, FABRICANTE, MODELO;
  int TIPO_MEDICAO = 0;
  TRegistro1360List Registro1360;
  TRegistro1370List Registro1370;
};
using TRegistro1350List = TListaRegistrosSped<TRegistro1350>;

struct TRegistro1390 {
  QString COD_PROD;
};

struct TRegistro1400 {
  QString COD_ITEM_IPM, MUN;
  TMoeda VALOR;
};

struct TRegistro1510 {
  QString NUM_ITEM, COD_ITEM, COD_CLASS;
  double QTD = 0;
  QString UNID;
  TMoeda VL_ITEM, VL_DESC;
  QString CST_ICMS, CFOP;
  TMoeda VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
  int IND_REC = 0;
  QString COD_PART;
  TMoeda VL_PIS, VL_COFINS;
  QString COD_CTA;
};

struct TRegistro1500 {
  QString IND_OPER, IND_EMIT, COD_PART, COD_MOD;
  // Ordinal 0 to 8, written as 00 to 08.
  int COD_SIT = 0;
  QString SER, SUB;
  // Ordinal 0 to 7, written one higher as 01 to 08, so an unset field comes out as 01.
  int COD_CONS = 0;
  QString NUM_DOC;
  QDate DT_DOC, DT_E_S;
  TMoeda VL_DOC, VL_DESC, VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST;
  QString COD_INF;
  TMoeda VL_PIS, VL_COFINS;
  // Values other than 2 and 3, the default 0 included, are written as 1.
  int TP_LIGACAO = 0;
  // 1 to 14 are written as two digits; the default 0 leaves the field empty.
  int COD_GRUPO_TENSAO = 0;
  TListaRegistrosSped<TRegistro1510> Registro1510;
};

struct TRegistro1600 {
  QString COD_PART;
  TMoeda TOT_CREDITO, TOT_DEBITO;
};

struct TRegistro1710 {
  QString NUM_DOC_INI, NUM_DOC_FIN;
};

struct TRegistro1700 {
  // Ordinal 0 to 5, written as 00 to 05; other values give an empty field.
  int COD_DISP = 0;
  // Held as text, but NUM_DOC_INI, NUM_DOC_FIN and NUM_AUT are checked to be numeric when 1700 is
  // written.
  QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, NUM_AUT;
  TListaRegistrosSped<TRegistro1710> Registro1710;
};

struct TRegistro1800 {
  TMoeda VL_CARGA, VL_PASS, VL_FAT, IND_RAT, VL_ICMS_ANT, VL_BC_ICMS, VL_ICMS_APUR, VL_BC_ICMS_APUR, VL_DIF;
};

// Root of block 1. IND_MOV comes from TOpenBlocos and decides whether these lists are written at
// all; the order in which they go out is fixed in GerarRegistro1001.
struct TRegistro1001 : TOpenBlocos {
  TListaRegistrosSped<TRegistro1010> Registro1010;
  TListaRegistrosSped<TRegistro1100> Registro1100;
  TListaRegistrosSped<TRegistro1200> Registro1200;
  TRegistro1300List Registro1300;
  TRegistro1350List Registro1350;
  TListaRegistrosSped<TRegistro1390> Registro1390;
  TListaRegistrosSped<TRegistro1400> Registro1400;
  TListaRegistrosSped<TRegistro1500> Registro1500;
  TListaRegistrosSped<TRegistro1600> Registro1600;
  TListaRegistrosSped<TRegistro1700> Registro1700;
  TListaRegistrosSped<TRegistro1800> Registro1800;
};

class TBloco_1 : public TBlocoSped {
public:
  explicit TBloco_1(TBloco_0* bloco0);
  ~TBloco_1() override;

  // The reference lasts until the next LimparRegistros, which replaces the whole tree.
  TRegistro1001& Registro1001() { return *registro1001_; }
  // The same object as Registro1001, seen as its base, so a change to IND_MOV through either is
  // shared.
  TOpenBlocos& Abertura() override { return *registro1001_; }
  int QTD_LIN_1() const { return QtdLinhas(); }

  // Needs no parent test, because the root exists from construction on.
  TRegistro1300& NovoRegistro1300() { return registro1001_->Registro1300.Novo(); }
  TRegistro1350& NovoRegistro1350() { return registro1001_->Registro1350.Novo(); }
  // Children under the last parent; ErroSped when the parent is missing.
  TRegistro1310& NovoRegistro1310();
  // Needs a 1310 under the last 1300; one under an earlier 1300 does not help.
  TRegistro1320& NovoRegistro1320();
  TRegistro1360& NovoRegistro1360();
  TRegistro1370& NovoRegistro1370();

  void GerarRegistro1001();
  void GerarRegistro1990();
  void LimparRegistros() override;

  // Not owned and not deleted here.
  TBloco_0* Bloco_0;

private:
  QString Volumes(const TVolumesCombustivel& v) const;
  void GerarRegistro1100();
  void GerarRegistro1300();
  void GerarRegistro1350();
  void GerarRegistro1500();
  void GerarRegistro1700();
  void GerarRegistro1800();

  // Created by LimparRegistros in the constructor and replaced by it later, so it is not null
  // between calls.
  std::unique_ptr<TRegistro1001> registro1001_;
};

struct TRegistro9900 {
  QString REG_BLC;
  int QTD_REG_BLC = 0;
};
using TRegistro9900List = TListaRegistrosSped<TRegistro9900>;

class TBloco_9 : public TBlocoSped {
public:
  // Sets IND_MOV to 0 and the counts to zero before first use.
  TBloco_9() { LimparRegistros(); }

  TOpenBlocos& Abertura() override { return registro9001_; }
  // Filled from outside: one entry per register code, with its number of lines.
  TRegistro9900List& Registro9900() { return registro9900_; }
  int QTD_LIN_9() const { return QtdLinhas(); }
  // The file's line total (9999).
  int QTD_LIN = 0;

  void GerarRegistro9001();
  void GerarRegistro9900();
  void GerarRegistro9990();
  void GerarRegistro9999();
  void LimparRegistros() override;

private:
  TOpenBlocos registro9001_;
  TRegistro9900List registro9900_;
};
