// Block E of the SPED Fiscal file: the ICMS apuration of the company's own
// operations (E100 and below), the ICMS-ST apuration by state (E200 and
// below) and the IPI apuration (E500 and below). Registers whose line form
// the chosen layout version lacks are neither written nor counted.
#pragma once

#include <QDate>
#include <QString>

#include "fiscal_files/sped/bloco_sped.h"
#include "nfe/regras/nfe_tipos.h"

class TBloco_0;

// The origin of a process (IND_PROC): ordinals 0 to 3 are "0" to "3", 4 is
// "9"; ordinal 5 is "9" as an integer field and empty as a text field.
enum class TOrigemProcesso : int { Sefaz, JusticaFederal, JusticaEstadual, Secex, Outros, Nenhum };

struct TRegistroE112 {
  QString NUM_DA, NUM_PROC;
  TOrigemProcesso IND_PROC = TOrigemProcesso::Sefaz;
  QString PROC, TXT_COMPL;
};
using TRegistroE112List = TListaRegistrosSped<TRegistroE112>;

struct TRegistroE113 {
  QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
  QDate DT_DOC;
  QString CHV_NFE, COD_ITEM;
  TMoeda VL_AJ_ITEM;
};
using TRegistroE113List = TListaRegistrosSped<TRegistroE113>;

struct TRegistroE111 {
  QString COD_AJ_APUR, DESCR_COMPL_AJ;
  TMoeda VL_AJ_APUR;
  TRegistroE112List RegistroE112;
  TRegistroE113List RegistroE113;
};
using TRegistroE111List = TListaRegistrosSped<TRegistroE111>;

struct TRegistroE115 {
  QString COD_INF_ADIC;
  TMoeda VL_INF_ADIC;
  QString DESCR_COMPL_AJ;
};
using TRegistroE115List = TListaRegistrosSped<TRegistroE115>;

// An obligation to pay (E116 under E110, E250 under E210).
struct TRegistroE116 {
  QString COD_OR;
  TMoeda VL_OR;
  QDate DT_VCTO;
  QString COD_REC, NUM_PROC;
  TOrigemProcesso IND_PROC = TOrigemProcesso::Sefaz;
  QString PROC, TXT_COMPL, MES_REF;
};
using TRegistroE116List = TListaRegistrosSped<TRegistroE116>;
using TRegistroE250 = TRegistroE116;
using TRegistroE250List = TRegistroE116List;

struct TRegistroE110 {
  TMoeda VL_TOT_DEBITOS, VL_AJ_DEBITOS, VL_TOT_AJ_DEBITOS, VL_ESTORNOS_CRED, VL_TOT_CREDITOS, VL_AJ_CREDITOS,
      VL_TOT_AJ_CREDITOS, VL_ESTORNOS_DEB, VL_SLD_CREDOR_ANT, VL_SLD_APURADO, VL_TOT_DED, VL_ICMS_RECOLHER,
      VL_SLD_CREDOR_TRANSPORTAR, DEB_ESP;
  TRegistroE111List RegistroE111;
  TRegistroE115List RegistroE115;
  TRegistroE116List RegistroE116;
};

struct TRegistroE100 {
  QDate DT_INI, DT_FIN;
  TRegistroE110 RegistroE110;
};
using TRegistroE100List = TListaRegistrosSped<TRegistroE100>;

using TRegistroE220 = TRegistroE111;  // E230 as E112, E240 as E113
using TRegistroE220List = TRegistroE111List;

struct TRegistroE210 {
  int IND_MOV_ST = 0;
  TMoeda VL_SLD_CRED_ANT_ST, VL_DEVOL_ST, VL_RESSARC_ST, VL_OUT_CRED_ST, VL_AJ_CREDITOS_ST, VL_RETENCAO_ST,
      VL_OUT_DEB_ST, VL_AJ_DEBITOS_ST, VL_SLD_DEV_ANT_ST, VL_DEDUCOES_ST, VL_ICMS_RECOL_ST, VL_SLD_CRED_ST_TRANSPORTAR,
      DEB_ESP_ST;
  TRegistroE220List RegistroE220;
  TRegistroE250List RegistroE250;
};
using TRegistroE210List = TListaRegistrosSped<TRegistroE210>;

struct TRegistroE200 {
  QString UF;
  QDate DT_INI, DT_FIN;
  TRegistroE210List RegistroE210;
};
using TRegistroE200List = TListaRegistrosSped<TRegistroE200>;

struct TRegistroE530 {
  int IND_AJ = 0;
  TMoeda VL_AJ;
  QString COD_AJ;
  int IND_DOC = 0;
  QString NUM_DOC, DESCR_AJ;
};
using TRegistroE530List = TListaRegistrosSped<TRegistroE530>;

struct TRegistroE520 {
  TMoeda VL_SD_ANT_IPI, VL_DEB_IPI, VL_CRED_IPI, VL_OD_IPI, VL_OC_IPI, VL_SC_IPI, VL_SD_IPI;
  TRegistroE530List RegistroE530;
};
using TRegistroE520List = TListaRegistrosSped<TRegistroE520>;

struct TRegistroE510 {
  QString CFOP, CST_IPI;
  TMoeda VL_CONT_IPI, VL_BC_IPI, VL_IPI;
};
using TRegistroE510List = TListaRegistrosSped<TRegistroE510>;

struct TRegistroE500 {
  int IND_APUR = 0;
  QDate DT_INI, DT_FIN;
  TRegistroE510List RegistroE510;
  TRegistroE520List RegistroE520;
};
using TRegistroE500List = TListaRegistrosSped<TRegistroE500>;

struct TRegistroE001 : TOpenBlocos {
  TRegistroE100List RegistroE100;
  TRegistroE200List RegistroE200;
  TRegistroE500List RegistroE500;
};

class TBloco_E : public TBlocoSped {
public:
  explicit TBloco_E(TBloco_0* bloco0) : Bloco_0(bloco0) { LimparRegistros(); }
  TBloco_0* Bloco_0;

  void LimparRegistros() override;
  TOpenBlocos& Abertura() override { return registroE001_; }
  TRegistroE001& RegistroE001() { return registroE001_; }

  TRegistroE100& NovoRegistroE100() { return registroE001_.RegistroE100.Novo(); }
  // The E110 of the last E100; ErroSped without an E100.
  TRegistroE110& NovoRegistroE110();
  TRegistroE116& NovoRegistroE116();
  TRegistroE200& NovoRegistroE200() { return registroE001_.RegistroE200.Novo(); }
  TRegistroE210& NovoRegistroE210();
  TRegistroE250& NovoRegistroE250();

  void GerarRegistroE001();
  void GerarRegistroE990() { EscreverEncerramento(QStringLiteral("E990")); }
  // Whether the file's layout version writes the obligations E116 (from
  // "003" on).
  bool LeiauteComE116() const { return versao() >= 3; }

private:
  // The layout version as its number (1 for "001" ... 7 for "007").
  int versao() const;
  void gerarAjustes(const QString& codigo, const QString& filhoProcesso, const QString& filhoDocumento,
                    const TRegistroE111List& lista, bool documentoComChave);
  void gerarObrigacoes(const QString& codigo, const TRegistroE116List& lista);

  TRegistroE001 registroE001_;
};
