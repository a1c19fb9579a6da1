// Block D of the SPED Fiscal file: documents of transport and communication
// services. Transport bills with their complements (D100), consolidated
// passenger tickets (D300), tickets of a fiscal printer (D350), passenger
// documents by agency (D400), communication bills (D500), their
// consolidation (D600) and bills in single copy (D695). The generation adds
// nothing here; the model serves whoever fills the block.
#pragma once

#include <QDate>
#include <QString>
#include <memory>

#include "fiscal_files/sped/bloco_sped.h"
#include "nfe/regras/nfe_tipos.h"

class TBloco_0;

// Child records are declared before the parents that hold them in lists, so the structs run from
// the leaves up to TRegistroD001. A new child type has to go above its parent.
struct TRegistroD120 {
  QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, UF_ID;
};

struct TRegistroD110 {
  QString COD_ITEM;
  // Declared after COD_ITEM but written before it: on the D110 line the item number comes first.
  // Field order in these structs does not decide the order in the file.
  int NUM_ITEM = 0;
  TMoeda VL_SERV, VL_OUT;
  TListaRegistrosSped<TRegistroD120> RegistroD120;
};

// IND_FRT and IND_FRT_RED: 0 "0", 1 "1", 2 "2", 3 "9", 4 empty.
struct TRegistroD130 {
  QString COD_PART_CONSG, COD_PART_RED;
  // The default 0 is itself a code and is written as "0". To leave the field empty the value has
  // to be set to 4.
  int IND_FRT_RED = 0;
  QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID;
  TMoeda VL_LIQ_FRT, VL_SEC_CAT, VL_DESP, VL_PEDG, VL_OUT, VL_FRT;
  QString UF_ID;
};

struct TRegistroD140 {
  QString COD_PART_CONSG, COD_MUN_ORIG, COD_MUN_DEST, IND_VEIC;
  // Both are written as numbers, with no table in between, so what is stored is what goes to
  // CampoInteiro.
  int VEIC_ID = 0, IND_NAV = 0;
  QString VIAGEM;
  TMoeda VL_FRT_LIQ, VL_DESP_PORT, VL_DESP_CAR_DESC, VL_OUT, VL_FRT_BRT, VL_FRT_MM;
};

struct TRegistroD150 {
  QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, VIAGEM;
  int IND_TFA = 0;  // 0 to 2, any other 9
  TMoeda VL_PESO_TX, VL_TX_TERR, VL_TX_RED, VL_OUT, VL_TX_ADV;
};

struct TRegistroD161 {
  int IND_CARGA = 0;  // 0 to 5, any other 9
  QString CNPJ_CPF_COL, IE_COL, COD_MUN_COL, CNPJ_CPF_ENTG, IE_ENTG, COD_MUN_ENTG;
};

struct TRegistroD162 {
  QString COD_MOD, SER, NUM_DOC;
  QDate DT_DOC;
  TMoeda VL_DOC, VL_MERC;
  int QTD_VOL = 0;
  TMoeda PESO_BRT, PESO_LIQ;
};

struct TRegistroD160 {
  // The origin town is COD_MUN_ORI here, while the other registers of the block spell it
  // COD_MUN_ORIG.
  QString DESPACHO, CNPJ_CPF_REM, IE_REM, COD_MUN_ORI, CNPJ_CPF_DEST, IE_DEST, COD_MUN_DEST;
  TListaRegistrosSped<TRegistroD161> RegistroD161;
  TListaRegistrosSped<TRegistroD162> RegistroD162;
};

struct TRegistroD170 {
  QString COD_PART_CONSG, COD_PART_RED, COD_MUN_ORIG, COD_MUN_DEST, OTM;
  int IND_NAT_FRT = 0;
  TMoeda VL_LIQ_FRT, VL_GRIS, VL_PDG, VL_OUT, VL_FRT;
  QString VEIC_ID, UF_ID;
};

struct TRegistroD180 {
  QString NUM_SEQ;
  int IND_EMIT = 0;
  QString CNPJ_CPF_EMIT, UF_EMIT, IE_EMIT, COD_MUN_ORIG, CNPJ_CPF_TOM, UF_TOM, IE_TOM, COD_MUN_DEST, COD_MOD, SER,
      SUB, NUM_DOC;
  QDate DT_DOC;
  TMoeda VL_DOC;
};

struct TRegistroD190 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
  QString COD_OBS;
};

struct TRegistroD197 {
  QString COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
  TMoeda VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};

struct TRegistroD195 {
  QString COD_OBS, TXT_COMPL;
  TListaRegistrosSped<TRegistroD197> RegistroD197;
};

// COD_SIT: ordinals 0 to 8 written "00" to "08".
struct TRegistroD100 {
  int IND_OPER = 0, IND_EMIT = 0;
  QString COD_PART, COD_MOD;
  // Left at 0, the document goes out with status "00". Values 2 to 5 also mark the D100 amounts as
  // cancelled, and 5 empties the access key, so set this field together with CHV_CTE.
  int COD_SIT = 0;
  QString SER, SUB, NUM_DOC, CHV_CTE;
  QDate DT_DOC, DT_A_P;
  QString TP_CT_E, CHV_CTE_REF;
  TMoeda VL_DOC, VL_DESC;
  int IND_FRT = 0;
  TMoeda VL_SERV, VL_BC_ICMS, VL_ICMS, VL_NT;
  QString COD_INF, COD_CTA;
  // The generator writes these nine lists in the order they are declared, each one completely
  // before the next. Within a list the records keep their own order.
  TListaRegistrosSped<TRegistroD110> RegistroD110;
  TListaRegistrosSped<TRegistroD130> RegistroD130;
  TListaRegistrosSped<TRegistroD140> RegistroD140;
  TListaRegistrosSped<TRegistroD150> RegistroD150;
  TListaRegistrosSped<TRegistroD160> RegistroD160;
  TListaRegistrosSped<TRegistroD170> RegistroD170;
  TListaRegistrosSped<TRegistroD180> RegistroD180;
  TListaRegistrosSped<TRegistroD190> RegistroD190;
  TListaRegistrosSped<TRegistroD195> RegistroD195;
};

struct TRegistroD301 {
  QString NUM_DOC_CANC;
};

// Also the type of D420 through the alias further down, so a field added here becomes available to
// both registers.
struct TRegistroD310 {
  QString COD_MUN_ORIG;
  TMoeda VL_SERV, VL_BC_ICMS, VL_ICMS;
};

struct TRegistroD300 {
  QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS;
  QDate DT_DOC;
  TMoeda VL_OPR, VL_DESC, VL_SERV, VL_SEG, VL_OUT_DESP, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
  QString COD_OBS, COD_CTA;
  // Written before the D310 list, so the cancelled documents directly follow their D300 line.
  TListaRegistrosSped<TRegistroD301> RegistroD301;
  TListaRegistrosSped<TRegistroD310> RegistroD310;
};

struct TRegistroD360 {
  TMoeda VL_PIS, VL_COFINS;
};

struct TRegistroD370 {
  QString COD_MUN_ORIG;
  TMoeda VL_SERV;
  // Kept as TMoeda but rounded to the nearest integer when the D370 line is built: 12.4 is written
  // from 12 and 12.5 from 13. A fraction is lost without an error.
  TMoeda QTD_BILH;  // a count of tickets: a whole number
  TMoeda VL_BC_ICMS, VL_ICMS;
};

struct TRegistroD365 {
  QString COD_TOT_PAR;
  TMoeda VLR_ACUM_TOT;
  QString NR_TOT, DESCR_NR_TOT;
  TListaRegistrosSped<TRegistroD370> RegistroD370;
};

struct TRegistroD390 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN, VL_BC_ICMS, VL_ICMS;
  QString COD_OBS;
};

struct TRegistroD355 {
  QDate DT_DOC;
  int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
  TMoeda GT_FIN, VL_BRT;
  TListaRegistrosSped<TRegistroD360> RegistroD360;
  TListaRegistrosSped<TRegistroD365> RegistroD365;
  TListaRegistrosSped<TRegistroD390> RegistroD390;
};

struct TRegistroD350 {
  QString COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
  TListaRegistrosSped<TRegistroD355> RegistroD355;
};

struct TRegistroD411 {
  QString NUM_DOC_CANC;
};

struct TRegistroD410 {
  QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
  QDate DT_DOC;
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_DESC, VL_SERV, VL_BC_ICMS, VL_ICMS;
  TListaRegistrosSped<TRegistroD411> RegistroD411;
};

using TRegistroD420 = TRegistroD310;

struct TRegistroD400 {
  QString COD_PART, COD_MOD;
  // Written through the same table as in D100, so a value outside 0 to 8 leaves the field empty.
  // Here it changes neither the amounts nor any other field.
  int COD_SIT = 0;
  QString SER, SUB, NUM_DOC;
  QDate DT_DOC;
  TMoeda VL_DOC, VL_DESC, VL_SERV, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
  QString COD_CTA;
  TListaRegistrosSped<TRegistroD410> RegistroD410;
  TListaRegistrosSped<TRegistroD420> RegistroD420;
};

// IND_REC: 0 to 5 as the digit, 6 as 9, any other 0.
struct TRegistroD510 {
  // An unset record is written with "0", the same digit that values out of range give, so the two
  // cannot be told apart in the file.
  int IND_REC = 0;
};

// IND_SERV: 0 to 4 as the digit, any other 9.
struct TRegistroD530 {
  int IND_SERV = 0;
};

struct TRegistroD590 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF, VL_RED_BC;
  QString COD_OBS;
};

// TP_ASSINANTE: ordinals 0 to 4 written 1 to 5, any other 6.
struct TRegistroD500 {
  int IND_OPER = 0, IND_EMIT = 0;
  QString COD_PART, COD_MOD;
  int COD_SIT = 0;
  QString SER, SUB, NUM_DOC;
  QDate DT_DOC, DT_A_P;
  TMoeda VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
  QString COD_INF;
  TMoeda VL_PIS, VL_COFINS;
  QString COD_CTA;
  // The default 0 is written as "1", not as an empty field. No value of this member leaves the
  // field empty.
  int TP_ASSINANTE = 0;
  TListaRegistrosSped<TRegistroD510> RegistroD510;
  TListaRegistrosSped<TRegistroD530> RegistroD530;
  TListaRegistrosSped<TRegistroD590> RegistroD590;
};

struct TRegistroD610 {};
struct TRegistroD690 {};

struct TRegistroD600 {
  TListaRegistrosSped<TRegistroD610> RegistroD610;
  TListaRegistrosSped<TRegistroD690> RegistroD690;
};

struct TRegistroD697 {
  QString UF;
  TMoeda VL_BC_ICMS, VL_ICMS;
};

// Inherits the D590 fields so that LinhaD590 can write both registers. Anything added to
// TRegistroD590 therefore becomes part of D696 as well.
struct TRegistroD696 : TRegistroD590 {
  TListaRegistrosSped<TRegistroD697> RegistroD697;
};

struct TRegistroD695 {
  QString COD_MOD, SER;
  // Both ends of the range are ints written with a second argument of 9, unlike the document
  // ranges of D300 and D410, which are text.
  int NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
  QDate DT_DOC_INI, DT_DOC_FIN;
  QString NOM_MEST, CHV_COD_DIG;
  TListaRegistrosSped<TRegistroD696> RegistroD696;
};

// Root of the record tree. IND_MOV comes from the base: 0 means the lists below are written, any
// other value means that only the D001 line is.
struct TRegistroD001 : TOpenBlocos {
  TListaRegistrosSped<TRegistroD100> RegistroD100;
  TListaRegistrosSped<TRegistroD300> RegistroD300;
  TListaRegistrosSped<TRegistroD350> RegistroD350;
  TListaRegistrosSped<TRegistroD400> RegistroD400;
  TListaRegistrosSped<TRegistroD500> RegistroD500;
  // Whether this list is empty matters before anything is written: a single record under profile A
  // makes GerarRegistroD001 throw when there is movement.
  TListaRegistrosSped<TRegistroD600> RegistroD600;
  TListaRegistrosSped<TRegistroD695> RegistroD695;
};

// Expected use is to fill the tree through RegistroD001(), call GerarRegistroD001 and then
// GerarRegistroD990, and call LimparRegistros before filling the block again.
class TBloco_D : public TBlocoSped {
public:
  explicit TBloco_D(TBloco_0* bloco0);
  ~TBloco_D() override;

  // Gives direct access to the live record. The reference holds until the next LimparRegistros,
  // which replaces the object.
  TRegistroD001& RegistroD001() { return *registroD001_; }
  // Returns the same object as RegistroD001(), seen as its base type, so an IND_MOV set through
  // one is read through the other.
  TOpenBlocos& Abertura() override { return *registroD001_; }
  int QTD_LIN_D() const { return QtdLinhas(); }

  // D001 and, with movement, every register below it. ErroSped for a D600
  // under profile A, before any of its lines.
  void GerarRegistroD001();
  // Belongs after GerarRegistroD001, as D990 is the closing register of the block.
  void GerarRegistroD990() { EscreverEncerramento(QStringLiteral("D990")); }
  void LimparRegistros() override;

  // Not owned. It may be null, in which case the profile check for D600 is skipped; otherwise it
  // has to stay alive until generation ends.
  TBloco_0* Bloco_0;

private:
  void GerarRegistroD100(const TRegistroD100& r);
  void GerarRegistroD300(const TRegistroD300& r);
  void GerarRegistroD350(const TRegistroD350& r);
  void GerarRegistroD400(const TRegistroD400& r);
  void GerarRegistroD500(const TRegistroD500& r);
  void GerarRegistroD695(const TRegistroD695& r);
  QString LinhaD590(const char* codigo, const TRegistroD590& r) const;
  QString LinhaD310(const char* codigo, const TRegistroD310& r) const;

  // Never null once the constructor has run, because LimparRegistros assigns a new record and
  // nothing resets it to null.
  std::unique_ptr<TRegistroD001> registroD001_;
};
