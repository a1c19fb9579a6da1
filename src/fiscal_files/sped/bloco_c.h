// Block C of the SPED Fiscal file: documents of goods. Here the opening and
// closing registers and the invoice family (C100, models 01, 1B, 04 and 55)
// with its children C105 to C197.
//
// The block may be written in batches: each GerarRegistroC001 writes what
// was added since the previous call and empties the document list, while the
// line count and the per-register counters keep growing until C990.
#pragma once

#include <QDate>
#include <QString>
#include <memory>

#include "fiscal_files/sped/bloco_sped.h"

class TBloco_0;

struct TRegistroC105 {
  int OPER = 0;
  QString UF;
};

struct TRegistroC111 {
  QString NUM_PROC;
  int IND_PROC = 0;
};

struct TRegistroC112 {
  int COD_DA = 0;
  QString UF, NUM_DA, COD_AUT;
  TMoeda VL_DA;
  QDate DT_VCTO, DT_PGTO;
};

struct TRegistroC113 {
  int IND_OPER = 0, IND_EMIT = 0;
  QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
  QDate DT_DOC;
};

struct TRegistroC114 {
  QString COD_MOD, ECF_FAB, ECF_CX, NUM_DOC;
  QDate DT_DOC;
};

struct TRegistroC115 {
  int IND_CARGA = 0;
  QString CNPJ_COL, IE_COL, CPF_COL, COD_MUN_COL, CNPJ_ENTG, IE_ENTG, CPF_ENTG, COD_MUN_ENTG;
};

struct TRegistroC116 {
  QString COD_MOD, NR_SAT, CHV_CFE, NUM_CFE;
  QDate DT_DOC;
};

struct TRegistroC110 {
  QString COD_INF, TXT_COMPL;
  TListaRegistrosSped<TRegistroC111> RegistroC111;
  TListaRegistrosSped<TRegistroC112> RegistroC112;
  TListaRegistrosSped<TRegistroC113> RegistroC113;
  TListaRegistrosSped<TRegistroC114> RegistroC114;
  TListaRegistrosSped<TRegistroC115> RegistroC115;
  TListaRegistrosSped<TRegistroC116> RegistroC116;
};

struct TRegistroC120 {
  int COD_DOC_IMP = 0;
  QString NUM_DOC__IMP;
  TMoeda PIS_IMP, COFINS_IMP;
  QString NUM_ACDRAW;
};

struct TRegistroC130 {
  TMoeda VL_SERV_NT, VL_BC_ISSQN, VL_ISSQN, VL_BC_IRRF, VL_IRRF, VL_BC_PREV, VL_PREV;
};

struct TRegistroC141 {
  QString NUM_PARC;
  QDate DT_VCTO;
  TMoeda VL_PARC;
};

struct TRegistroC140 {
  int IND_EMIT = 0, IND_TIT = 0;
  QString DESC_TIT, NUM_TIT;
  int QTD_PARC = 0;
  TMoeda VL_TIT;
  TListaRegistrosSped<TRegistroC141> RegistroC141;
};

struct TRegistroC160 {
  QString COD_PART, VEIC_ID;
  int QTD_VOL = 0;
  TMoeda PESO_BRT, PESO_LIQ;
  QString UF_ID;
};

struct TRegistroC165 {
  QString COD_PART, VEIC_ID, COD_AUT, NR_PASSE, HORA, TEMPER;
  int QTD_VOL = 0;
  TMoeda PESO_BRT, PESO_LIQ;
  QString NOM_MOT, CPF, UF_ID;
};

struct TRegistroC171 {
  QString NUM_TANQUE;
  double QTDE = 0;
};

struct TRegistroC172 {
  TMoeda VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN;
};

struct TRegistroC173 {
  QString LOTE_MED;
  double QTD_ITEM = 0;
  QDate DT_FAB, DT_VAL;
  int IND_MED = 0, TP_PROD = 0;
  TMoeda VL_TAB_MAX;
};

struct TRegistroC174 {
  int IND_ARM = 0;
  QString NUM_ARM, DESCR_COMPL;
};

struct TRegistroC175 {
  int IND_VEIC_OPER = 0;
  QString CNPJ, UF, CHASSI_VEIC;
};

struct TRegistroC176 {
  QString COD_MOD_ULT_E, NUM_DOC_ULT_E, SER_ULT_E;
  QDate DT_ULT_E;
  QString COD_PART_ULT_E;
  double QUANT_ULT_E = 0, VL_UNIT_ULT_E = 0, VL_UNIT_BC_ST = 0;
};

struct TRegistroC177 {
  QString COD_SELO_IPI;
  TMoeda QT_SELO_IPI;  // a count of seals: written as a whole number
};

struct TRegistroC178 {
  QString CL_ENQ;
  TMoeda VL_UNID;
  double QUANT_PAD = 0;
};

struct TRegistroC179 {
  TMoeda BC_ST_ORIG_DEST, ICMS_ST_REP, ICMS_ST_COMPL, BC_RET, ICMS_RET;
};

struct TRegistroC170 {
  QString NUM_ITEM, COD_ITEM, DESCR_COMPL;
  double QTD = 0;
  QString UNID;
  TMoeda VL_ITEM, VL_DESC;
  int IND_MOV = 0;  // 0 the item moved physically, 1 it did not
  QString CST_ICMS, CFOP, COD_NAT;
  TMoeda VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
  int IND_APUR = 0;  // 0 monthly, 1 ten-day period
  QString CST_IPI, COD_ENQ;
  TMoeda VL_BC_IPI, ALIQ_IPI, VL_IPI;
  QString CST_PIS;
  TMoeda VL_BC_PIS, ALIQ_PIS_PERC;
  double QUANT_BC_PIS = 0, ALIQ_PIS_R = 0;
  TMoeda VL_PIS;
  QString CST_COFINS;
  TMoeda VL_BC_COFINS, ALIQ_COFINS_PERC;
  double QUANT_BC_COFINS = 0, ALIQ_COFINS_R = 0;
  TMoeda VL_COFINS;
  QString COD_CTA;
  TListaRegistrosSped<TRegistroC171> RegistroC171;
  TListaRegistrosSped<TRegistroC172> RegistroC172;
  TListaRegistrosSped<TRegistroC173> RegistroC173;
  TListaRegistrosSped<TRegistroC174> RegistroC174;
  TListaRegistrosSped<TRegistroC175> RegistroC175;
  TListaRegistrosSped<TRegistroC176> RegistroC176;
  TListaRegistrosSped<TRegistroC177> RegistroC177;
  TListaRegistrosSped<TRegistroC178> RegistroC178;
  TListaRegistrosSped<TRegistroC179> RegistroC179;
};

struct TRegistroC190 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC, VL_IPI;
  QString COD_OBS;
};

struct TRegistroC197 {
  QString COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
  TMoeda VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};

struct TRegistroC195 {
  QString COD_OBS, TXT_COMPL;
  TListaRegistrosSped<TRegistroC197> RegistroC197;
};

// Situation of a document (COD_SIT): ordinals 0 to 8, written "00" to "08".
enum TSituacaoDocumentoSped { sdRegular = 0, sdExtempRegular = 1, sdCancelado = 2, sdCanceladoExtemp = 3,
                              sdDoctoDenegado = 4, sdDoctoNumInutilizada = 5 };
// IND_PGTO: 0 cash, 1 on credit, 2 without payment or other, 3 not informed.
enum TIndicadorPagamentoSped { tpVista = 0, tpPrazo = 1, tpSemPagamento = 2, tpNenhum = 3 };
// IND_FRT: 0 by third parties, 1 by the issuer, 2 by the recipient, 3 no
// freight charged, 4 not informed.
enum TIndicadorFreteSped { tfPorContaTerceiros = 0, tfPorContaEmitente = 1, tfPorContaDestinatario = 2,
                           tfSemCobrancaFrete = 3, tfNenhum = 4 };

struct TRegistroC100 {
  int IND_OPER = 0;  // 0 entry, 1 exit
  int IND_EMIT = 0;  // 0 own issue, 1 third party
  QString COD_PART, COD_MOD;
  int COD_SIT = sdRegular;
  QString SER, NUM_DOC, CHV_NFE;
  QDate DT_DOC, DT_E_S;
  TMoeda VL_DOC;
  int IND_PGTO = tpVista;
  TMoeda VL_DESC, VL_ABAT_NT, VL_MERC;
  int IND_FRT = tfPorContaTerceiros;
  TMoeda VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI, VL_PIS, VL_COFINS,
      VL_PIS_ST, VL_COFINS_ST;
  TListaRegistrosSped<TRegistroC105> RegistroC105;
  TListaRegistrosSped<TRegistroC110> RegistroC110;
  TListaRegistrosSped<TRegistroC120> RegistroC120;
  TListaRegistrosSped<TRegistroC130> RegistroC130;
  TListaRegistrosSped<TRegistroC140> RegistroC140;
  TListaRegistrosSped<TRegistroC160> RegistroC160;
  TListaRegistrosSped<TRegistroC165> RegistroC165;
  TListaRegistrosSped<TRegistroC170> RegistroC170;
  TListaRegistrosSped<TRegistroC190> RegistroC190;
  TListaRegistrosSped<TRegistroC195> RegistroC195;
};
using TRegistroC100List = TListaRegistrosSped<TRegistroC100>;

// Consumer notes (model 02) summarised by day, for profile B: the range of
// notes (C300), the cancelled ones (C310), the analytic lines (C320) with
// their items (C321).
struct TRegistroC310 {
  QString NUM_DOC_CANC;
};

struct TRegistroC321 {
  QString COD_ITEM;
  double QTD = 0;
  QString UNID;
  TMoeda VL_ITEM, VL_DESC, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
};

struct TRegistroC320 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
  QString COD_OBS;
  TListaRegistrosSped<TRegistroC321> RegistroC321;
};

struct TRegistroC300 {
  QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
  QDate DT_DOC;
  TMoeda VL_DOC, VL_PIS, VL_COFINS;
  QString COD_CTA;
  TListaRegistrosSped<TRegistroC310> RegistroC310;
  TListaRegistrosSped<TRegistroC320> RegistroC320;
};

// A single consumer note (model 02), for profile A, with its items (C370)
// and analytic lines (C390).
struct TRegistroC370 {
  QString NUM_ITEM, COD_ITEM;
  double QTD = 0;
  QString UNID;
  TMoeda VL_ITEM, VL_DESC;
};

struct TRegistroC390 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
  QString COD_OBS;
};

struct TRegistroC350 {
  QString SER, SUB_SER, NUM_DOC;
  QDate DT_DOC;
  QString CNPJ_CPF;
  TMoeda VL_MERC, VL_DOC, VL_DESC, VL_PIS, VL_COFINS;
  QString COD_CTA;
  TListaRegistrosSped<TRegistroC370> RegistroC370;
  TListaRegistrosSped<TRegistroC390> RegistroC390;
};

// The PIS and COFINS of a reduction Z.
struct TRegistroC410 {
  TMoeda VL_PIS, VL_COFINS;
};

// The items of a partial totalizer.
struct TRegistroC425 {
  QString COD_ITEM;
  double QTD = 0;
  QString UNID;
  TMoeda VL_ITEM, VL_PIS, VL_COFINS;
};

// A partial totalizer of a reduction Z.
struct TRegistroC420 {
  QString COD_TOT_PAR;
  TMoeda VLR_ACUM_TOT;
  int NR_TOT = 0;  // empty when 0
  QString DESCR_NR_TOT;
  TListaRegistrosSped<TRegistroC425> RegistroC425;
};

// A coupon of the day (C460) with its items (C470).
struct TRegistroC470 {
  QString COD_ITEM;
  double QTD = 0, QTD_CANC = 0;
  QString UNID;
  TMoeda VL_ITEM;
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_PIS, VL_COFINS;
};

struct TRegistroC460 {
  QString COD_MOD;
  int COD_SIT = sdRegular;
  QString NUM_DOC;
  QDate DT_DOC;
  TMoeda VL_DOC, VL_PIS, VL_COFINS;  // empty when 0
  QString CPF_CNPJ, NOM_ADQ;
  TListaRegistrosSped<TRegistroC470> RegistroC470;
};

// The day's sales of a printer by situation, CFOP and rate.
struct TRegistroC490 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
  QString COD_OBS;
};

// A reduction Z.
struct TRegistroC405 {
  QDate DT_DOC;
  int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
  TMoeda GT_FIN, VL_BRT;
  TListaRegistrosSped<TRegistroC410> RegistroC410;
  TListaRegistrosSped<TRegistroC420> RegistroC420;
  TListaRegistrosSped<TRegistroC460> RegistroC460;
  TListaRegistrosSped<TRegistroC490> RegistroC490;
};

// A fiscal printer.
struct TRegistroC400 {
  QString COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
  TListaRegistrosSped<TRegistroC405> RegistroC405;
};
using TRegistroC400List = TListaRegistrosSped<TRegistroC400>;

// The month's coupon sales of an item at a rate.
struct TRegistroC495 {
  TMoeda ALIQ_ICMS;
  QString COD_ITEM;
  double QTD = 0, QTD_CANC = 0;
  QString UNID;
  TMoeda VL_ITEM, VL_DESC, VL_CANC, VL_ACMO, VL_BC_ICMS, VL_ICMS, VL_ISEN, VL_NT, VL_ICMS_ST;
};
using TRegistroC495List = TListaRegistrosSped<TRegistroC495>;

// Bills of electricity (06), piped gas (28) and water (29): C500 with its
// items (C510) and analytic lines (C590).
// TP_LIGACAO: 0 not informed (empty), 1 single-phase, 2 two-phase, 3
// three-phase. COD_GRUPO_TENSAO: 0 empty, 1 to 14 written "01" to "14".
struct TRegistroC510 {
  QString NUM_ITEM, COD_ITEM, COD_CLASS;
  double QTD = 0;
  QString UNID;
  TMoeda VL_ITEM, VL_DESC;
  QString CST_ICMS, CFOP;
  TMoeda VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
  int IND_REC = 0;  // 0 own, 1 third parties
  QString COD_PART;
  TMoeda VL_PIS, VL_COFINS;
  QString COD_CTA;
};

struct TRegistroC590 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
  QString COD_OBS;
};

struct TRegistroC500 {
  int IND_OPER = 0, IND_EMIT = 0;
  QString COD_PART, COD_MOD;
  int COD_SIT = sdRegular;
  QString SER, SUB, COD_CONS, NUM_DOC;
  QDate DT_DOC, DT_E_S;
  TMoeda VL_DOC, VL_DESC, VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST;
  QString COD_INF;
  TMoeda VL_PIS, VL_COFINS;
  int TP_LIGACAO = 0;
  int COD_GRUPO_TENSAO = 0;
  TListaRegistrosSped<TRegistroC510> RegistroC510;
  TListaRegistrosSped<TRegistroC590> RegistroC590;
};

// The day's utility bills consolidated (C600): cancelled numbers (C601),
// items (C610) and analytic lines (C690).
struct TRegistroC601 {
  QString NUM_DOC_CANC;
};

struct TRegistroC610 {
  QString COD_CLASS, COD_ITEM;
  double QTD = 0;
  QString UNID;
  TMoeda VL_ITEM, VL_DESC;
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS, VL_COFINS;
  QString COD_CTA;
};

struct TRegistroC690 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC, VL_BC_ICMS_ST, VL_ICMS_ST;
  QString COD_OBS;
};

struct TRegistroC600 {
  QString COD_MOD, COD_MUN, SER, SUB, COD_CONS;
  TMoeda QTD_CONS, QTD_CANC;  // counts of bills
  QDate DT_DOC;
  TMoeda VL_DOC, VL_DESC;
  TMoeda CONS;  // consumption in kWh or m³: a whole number
  TMoeda VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS, VL_COFINS;
  TListaRegistrosSped<TRegistroC601> RegistroC601;
  TListaRegistrosSped<TRegistroC610> RegistroC610;
  TListaRegistrosSped<TRegistroC690> RegistroC690;
};

// Bills issued in a single copy by electronic processing (C700), their
// analytic lines (C790) and the ICMS-ST by state (C791).
struct TRegistroC791 {
  QString UF;
  TMoeda VL_BC_ICMS_ST, VL_ICMS_ST;
};

struct TRegistroC790 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
  QString COD_OBS;
  TListaRegistrosSped<TRegistroC791> RegistroC791;
};

struct TRegistroC700 {
  QString COD_MOD, SER;
  int NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
  QDate DT_DOC_INI, DT_DOC_FIN;
  QString NOM_MEST, CHV_COD_DIG;
  TListaRegistrosSped<TRegistroC790> RegistroC790;
};

// Electronic consumer coupons (CF-e SAT): one coupon (C800) with its
// analytic lines (C850), or the coupons of a SAT unit on a day (C860, C890).
struct TRegistroC850 {
  QString CST_ICMS, CFOP;
  TMoeda ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
  QString COD_OBS;
};

struct TRegistroC800 {
  QString COD_MOD;
  int COD_SIT = sdRegular;
  QString NUM_CFE;
  QDate DT_DOC;
  TMoeda VL_CFE, VL_PIS, VL_COFINS;
  QString CNPJ_CPF, NR_SAT, CHV_CFE;
  TMoeda VL_DESC, VL_MERC, VL_OUT_DA, VL_ICMS, VL_PIS_ST, VL_COFINS_ST;
  TListaRegistrosSped<TRegistroC850> RegistroC850;
};

using TRegistroC890 = TRegistroC850;

struct TRegistroC860 {
  QString COD_MOD, NR_SAT;
  QDate DT_DOC;
  QString DOC_INI, DOC_FIM;
  TListaRegistrosSped<TRegistroC890> RegistroC890;
};

struct TRegistroC001 : TOpenBlocos {
  TRegistroC100List RegistroC100;
  TListaRegistrosSped<TRegistroC300> RegistroC300;
  TListaRegistrosSped<TRegistroC350> RegistroC350;
  TRegistroC400List RegistroC400;
  TRegistroC495List RegistroC495;
  TListaRegistrosSped<TRegistroC500> RegistroC500;
  TListaRegistrosSped<TRegistroC600> RegistroC600;
  TListaRegistrosSped<TRegistroC700> RegistroC700;
  TListaRegistrosSped<TRegistroC800> RegistroC800;
  TListaRegistrosSped<TRegistroC860> RegistroC860;
};

struct TRegistroC990 {
  int QTD_LIN_C = 0;
};

// Codes of the indicators, by the period's first day.
QString IndPgtoTextoSped(int ordinal, const QDate& inicio);
QString IndFrtTextoSped(int ordinal, const QDate& inicio);

class TBloco_C : public TBlocoSped {
public:
  explicit TBloco_C(TBloco_0* bloco0);
  ~TBloco_C() override;

  TRegistroC001& RegistroC001() { return *registroC001_; }
  TRegistroC990& RegistroC990() { return registroC990_; }
  TOpenBlocos& Abertura() override { return *registroC001_; }
  int QTD_LIN_C() const { return QtdLinhas(); }

  // A C171 under the last item of the last document; ErroSped without one.
  TRegistroC171& NovoRegistroC171();
  TRegistroC350& NovoRegistroC350() { return registroC001_->RegistroC350.Novo(); }
  // Under the last C350; ErroSped without one.
  TRegistroC370& NovoRegistroC370();
  TRegistroC390& NovoRegistroC390();
  TRegistroC400& NovoRegistroC400() { return registroC001_->RegistroC400.Novo(); }
  TRegistroC495& NovoRegistroC495() { return registroC001_->RegistroC495.Novo(); }
  // Under the last C400 (C405) and its last C405 (C420, C490); ErroSped
  // without them.
  TRegistroC405& NovoRegistroC405();
  TRegistroC420& NovoRegistroC420();
  TRegistroC490& NovoRegistroC490();

  // The opening line once, then what the lists hold, which are emptied.
  void GerarRegistroC001();
  // The closing line, counting itself.
  void GerarRegistroC990();
  void LimparRegistros() override;

  TBloco_0* Bloco_0;

private:
  void GerarRegistroC100();
  void GerarRegistroC300();
  void GerarRegistroC350();
  void GerarRegistroC400();
  void GerarRegistroC405(const TRegistroC405& z);
  void GerarRegistroC495();
  void GerarRegistroC500();
  void GerarRegistroC600();
  void GerarRegistroC700();
  void GerarRegistroC800();
  void GerarRegistroC860();
  // The profile of register 0000 (A 0, B 1, C 2); -1 without block 0.
  int Perfil() const;
  // The message of a list a profile should not carry, once, when the list
  // holds registers and the profile is `perfil`.
  void VerificarPerfilC(const char* codigo, bool vazia, int perfil, bool entradaESaida = false);
  QString LinhaAnaliticaC(const char* codigo, const QString& cst, const QString& cfop, const TMoeda& aliq,
                          const TMoeda& opr, const TMoeda& bc, const TMoeda& icms) const;
  void GerarFilhosC100(const TRegistroC100& doc);
  void GerarFilhosC110(const TRegistroC110& reg);
  void GerarFilhosC170(const TRegistroC170& item);
  QString LinhaC100(const TRegistroC100& doc) const;
  QString LinhaC170(const TRegistroC170& item) const;

  std::unique_ptr<TRegistroC001> registroC001_;
  TRegistroC990 registroC990_;
};
