// Block 0 of the SPED Fiscal file: the taxpayer, its accountant and the
// reference tables the other blocks point to (participants, units, items,
// natures of operation, accounts).
#pragma once

#include <QDate>
#include <QString>

#include "fiscal_files/sped/bloco_sped.h"

// Layout version of the file: ordinals 0 to 6 are written "001" to "007".
enum TCodVer : int { vlVersao100, vlVersao101, vlVersao102, vlVersao103, vlVersao104, vlVersao105, vlVersao106 };
// Profile of the taxpayer: "A", "B" or "C".
enum TIndPerfil : int { pfPerfilA, pfPerfilB, pfPerfilC };
// Kind of item: ordinals 0 to 10 written "00" to "10", 11 written "99".
enum TTipoItem : int {
  tiMercadoriaRevenda, tiMateriaPrima, tiEmbalagem, tiProdutoProcesso, tiProdutoAcabado, tiSubproduto,
  tiProdutoIntermediario, tiMaterialConsumo, tiAtivoImobilizado, tiServicos, tiOutrosInsumos, tiOutras
};

// The layout version as written ("001" to "007"; empty for any other).
// The layout version in force for a period that starts at `inicio`: 1.00 in
// 2009, 1.01 in 2010, 1.02 in 2011, 1.03 in the first half of 2012, 1.04 in
// the second, 1.05 in 2013 and 1.06 from 2014 on (earlier periods 1.00).
int CodVerDoPeriodo(const QDate& inicio);
QString CodVerTexto(int ordinal);

struct TRegistro0000 {
  int COD_VER = 0;
  int COD_FIN = 0;
  QDate DT_INI;
  QDate DT_FIN;
  QString NOME, CNPJ, CPF, UF, IE;
  int COD_MUN = 0;
  QString IM, SUFRAMA;
  int IND_PERFIL = 0;
  int IND_ATIV = 0;
};

struct TRegistro0005 {
  QString FANTASIA, CEP, END, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
};

struct TRegistro0015 {
  QString UF, IE_ST;
};
using TRegistro0015List = TListaRegistrosSped<TRegistro0015>;

struct TRegistro0100 {
  QString NOME, CPF, CRC, CNPJ, CEP, END, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
  int COD_MUN = 0;
};

struct TRegistro0175 {
  QDate DT_ALT;
  QString NR_CAMPO, CONT_ANT;
};
using TRegistro0175List = TListaRegistrosSped<TRegistro0175>;

struct TRegistro0150 {
  QString COD_PART, NOME, COD_PAIS, CNPJ, CPF, IE;
  int COD_MUN = 0;
  QString SUFRAMA, END, NUM, COMPL, BAIRRO;
  TRegistro0175List Registro0175;
};
using TRegistro0150List = TListaRegistrosSped<TRegistro0150>;

struct TRegistro0190 {
  QString UNID, DESCR;
};
using TRegistro0190List = TListaRegistrosSped<TRegistro0190>;

struct TRegistro0205 {
  QString DESCR_ANT_ITEM;
  QDate DT_INI, DT_FIM;
  QString COD_ANT_ITEM;
};
using TRegistro0205List = TListaRegistrosSped<TRegistro0205>;

struct TRegistro0206 {
  QString COD_COMB;
};
using TRegistro0206List = TListaRegistrosSped<TRegistro0206>;

struct TRegistro0220 {
  QString UNID_CONV;
  double FAT_CONV = 0;
};
using TRegistro0220List = TListaRegistrosSped<TRegistro0220>;

struct TRegistro0200 {
  QString COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
  int TIPO_ITEM = 0;
  QString COD_NCM, EX_IPI, COD_ZIZ, COD_LST;
  TMoeda ALIQ_ICMS;
  TRegistro0205List Registro0205;
  TRegistro0206List Registro0206;
  TRegistro0220List Registro0220;
};

class TRegistro0200List : public TListaRegistrosSped<TRegistro0200> {
public:
  // Some 0200 has this item code (exact comparison).
  bool ExisteItem(const QString& codItem) const;
};

struct TRegistro0305 {
  QString COD_CCUS, FUNC;
  int VIDA_UTIL = 0;
};

struct TRegistro0300 {
  QString COD_IND_BEM;
  int IDENT_MERC = 0;
  QString DESCR_ITEM, COD_PRNC, COD_CTA;
  double NR_PARC = 0;
  bool TemRegistro0305 = false;
  TRegistro0305 Registro0305;
};
using TRegistro0300List = TListaRegistrosSped<TRegistro0300>;

struct TRegistro0400 {
  QString COD_NAT, DESCR_NAT;
};
using TRegistro0400List = TListaRegistrosSped<TRegistro0400>;

struct TRegistro0450 {
  QString COD_INF, TXT;
};
using TRegistro0450List = TListaRegistrosSped<TRegistro0450>;

struct TRegistro0460 {
  QString COD_OBS, TXT;
};
using TRegistro0460List = TListaRegistrosSped<TRegistro0460>;

struct TRegistro0500 {
  QDate DT_ALT;
  QString COD_NAT_CC, IND_CTA, NIVEL, COD_CTA, NOME_CTA;
};
using TRegistro0500List = TListaRegistrosSped<TRegistro0500>;

struct TRegistro0600 {
  QDate DT_ALT;
  QString COD_CCUS, CCUS;
};
using TRegistro0600List = TListaRegistrosSped<TRegistro0600>;

struct TRegistro0001 : TOpenBlocos {
  TRegistro0190List Registro0190;
  TRegistro0200List Registro0200;
  TRegistro0100 Registro0100;
  TRegistro0005 Registro0005;
  TRegistro0150List Registro0150;
  TRegistro0015List Registro0015;
  TRegistro0300List Registro0300;
  TRegistro0600List Registro0600;
  TRegistro0400List Registro0400;
  TRegistro0500List Registro0500;
  TRegistro0460List Registro0460;
  TRegistro0450List Registro0450;
};

class TBloco_0 : public TBlocoSped {
public:
  TBloco_0();
  ~TBloco_0() override;

  TRegistro0000& Registro0000() { return *registro0000_; }
  TRegistro0001& Registro0001() { return *registro0001_; }
  TRegistro0005& Registro0005() { return registro0001_->Registro0005; }
  TRegistro0100& Registro0100() { return registro0001_->Registro0100; }
  TOpenBlocos& Abertura() override { return *registro0001_; }
  int QTD_LIN_0() const { return QtdLinhas(); }

  TRegistro0150& NovoRegistro0150() { return registro0001_->Registro0150.Novo(); }
  TRegistro0190& NovoRegistro0190() { return registro0001_->Registro0190.Novo(); }
  TRegistro0200& NovoRegistro0200() { return registro0001_->Registro0200.Novo(); }
  TRegistro0400& NovoRegistro0400() { return registro0001_->Registro0400.Novo(); }
  // Under the last 0200; ErroSped when there is none.
  TRegistro0206& NovoRegistro0206();

  void GerarRegistro0000();
  void GerarRegistro0001();
  void GerarRegistro0990();
  void LimparRegistros() override;

private:
  void GerarRegistro0005();
  void GerarRegistro0015();
  void GerarRegistro0100();
  void GerarRegistro0150();
  void GerarRegistro0190();
  void GerarRegistro0200();
  void GerarRegistro0300();
  void GerarRegistro0400();
  void GerarRegistro0450();
  void GerarRegistro0460();
  void GerarRegistro0500();
  void GerarRegistro0600();

  std::unique_ptr<TRegistro0000> registro0000_;
  std::unique_ptr<TRegistro0001> registro0001_;
};
