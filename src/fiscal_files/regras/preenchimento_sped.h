// Rules of filling the SPED file from the movement tables, as plain
// functions over values: the taxes of an item line or of an analytic group,
// the operation value of each analytic group, and the codes the registers
// take from the stored texts. The readers of the tables call them.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

#include "nfe/regras/nfe_tipos.h"

// An amount as the registers hold it: rounded to 0.0001, ties to even.
TMoeda ValorSped(double valor);

// What the tax formulas read of an item line (or of the sums of a group of
// lines with one situation).
struct LinhaImpostoSped {
  double Total = 0;        // total of the line
  double Ipi = 0;          // vlipi
  double Icms = 0;         // percent
  double ReducaoBase = 0;  // percent of the ICMS base removed
  double IcmsSt = 0;       // ST percent
  double Mva = 0;          // added-value margin as a multiplier (0.40 is 40 %)
  double ReducaoSt = 0;    // percent of the ST base removed
};

struct ImpostosSped {
  TMoeda VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
};

// The ICMS and ICMS-ST of a line. With an import value on the document the
// line's share of it enters the base, grossed up by the rate; without one
// the base is the total less its reduction. With `icmsRetido` the ST value
// is net of the line's own ICMS.
ImpostosSped ImpostosItemSped(const LinhaImpostoSped& linha, double importacaoDocumento, double totalDocumento,
                              bool icmsRetido);

// An analytic group's own operation value: its lines, IPI, freight and ST.
struct GrupoOperacaoSped {
  double Total = 0;
  double Ipi = 0;
  double Frete = 0;
  double IcmsSt = 0;
};

// VL_OPR of each group: its own value plus its share of the surcharge (by
// its lines' total), in centavos; the last group takes what is left of the
// document's value, so the groups always add up to VL_DOC.
std::vector<TMoeda> ValoresOperacaoSped(TMoeda valorDocumento, double acrescimo,
                                        const std::vector<GrupoOperacaoSped>& grupos);

// TIPO_ITEM of 0200 (a TTipoItem ordinal) from the product's kind.
int TipoItemSped(const QString& tipoProduto);
// Whether a document of this `tipo` has a customer (else a supplier).
bool TipoComClienteSped(const QString& tipo);
// The type filter of the invoice documents: a cancelled invoice (type "C")
// keeps its place in the numbering of the sales and service orders it was
// issued for, so it is read whenever they are (as a cancelled document).
QString TiposDocumentosSped(const QString& tipos);
// IND_PGTO ordinal from the document's titles: two or more, or one of
// `tipo` "2", on credit (1); otherwise cash (0).
int IndPgtoDosTitulosSped(int quantidadeTitulos, const QString& tipoPrimeiro);
// CFOP of a line: the digits of its nature as a number, or of the
// document's when the line has none.
QString CfopSped(const QString& naturezaLinha, const QString& naturezaDocumento);
// DESCR_COMPL of an item: "NF" + the invoice number in nine digits (the
// coupon's when the invoice number is 0) + " -> ITEM " + the product code.
QString DescricaoItemSped(const QString& nf, const QString& cupom, const QString& codigo);

class TBloco_0;

// A party as its 0150 takes it, the texts already read from its row.
struct ParticipanteSped {
  QString Nome;
  QString CodigoPais;  // of the party's country; empty gives "1058"
  QString Cnpj, Cpf, InscricaoEstadual;
  int CodigoMunicipio = 0;
  QString Endereco, Numero, Complemento, Bairro;
};

// A product as its 0200 takes it.
struct ItemSped {
  QString Codigo, Descricao, CodigoBarras;
  QString Unidade;        // the unit text
  QString CodigoUnidade;  // the unit's record number as text (empty when the unit is unknown)
  double Icms = 0;
  QString Ncm{}, ExIpi{}, TipoProduto{}, CodigoAnp{};
};

// The participants, items, units and natures already in block 0 during one
// generation: each is added once, participants numbered by their position.
class TCadastrosSped {
public:
  explicit TCadastrosSped(TBloco_0& bloco0) : bloco0_(&bloco0) {}

  // COD_PART of a party's name: its position ("1" for the first), "-1"
  // when it has no 0150.
  QString CodPart(const QString& nome) const;
  // A 0150 for a party not yet in the file; a criticism line when both its
  // CPF and CNPJ are filled. Gives its COD_PART.
  QString AdicionarParticipante(const ParticipanteSped& p, QStringList& criticas);
  // A 0200 (and 0206 for a fuel) for an item not yet in the file, and a
  // 0190 for its unit when the unit is new.
  void AdicionarItem(const ItemSped& item);
  // A 0400 for a nature (CFOP) not yet in the file.
  void AdicionarNatureza(const QString& cfop, const QString& descricao);
  bool TemItem(const QString& codigo) const { return itens_.contains(codigo); }

private:
  TBloco_0* bloco0_;
  // Each party's position in the file's order (its COD_PART less one); the
  // codes, units and natures written so far: a month names thousands of
  // items, so they are looked up by hash, not by scanning a list.
  QHash<QString, int> participantes_;
  QSet<QString> itens_, unidades_, naturezas_;
};

// The apuration totals block E reads, gathered from the analytic lines of
// block C, in centavos.
struct AcumuladoresSped {
  qint64 IcmsEntradas = 0;    // CFOP 1xxx, 2xxx, 3xxx
  qint64 IcmsSaidas = 0;      // CFOP 5xxx, 6xxx, 7xxx
  qint64 StDevolvido = 0;     // ST of returns (natures 1410 ... 2662)
  qint64 StRessarcido = 0;    // ST of reimbursements (1603, 2603)
  qint64 IcmsNotasConsumidor = 0;  // C390
  qint64 IcmsCupons = 0;           // C490

  // One C190: its ICMS by the first digit of its CFOP, its ST by the
  // document's nature text.
  void SomarAnalitico(const QString& cfop, const QString& naturezaDocumento, const TMoeda& icms, const TMoeda& icmsSt);
};

struct TRegistroE110;
struct TRegistroE210;
enum class TOrigemProcesso : int;

// E110 of the period from its debits and credits: a balance of 0 or more is
// due (cut, not rounded, to 2 decimals), a negative one is carried as credit.
// Gives the obligation of the period (ICMS to pay plus special debits).
TMoeda ApurarIcmsSped(TRegistroE110& e110, TMoeda debitos, TMoeda creditos);
// E210 of one state from the period's returned and reimbursed ST and the
// state's ST in and out.
void ApurarIcmsStSped(TRegistroE210& e210, TMoeda devolvido, TMoeda ressarcido, TMoeda entradas, TMoeda saidas);
// IND_PROC of a stored obligation by the digit its text begins with
// ("1- Justiça Federal" is 1, "9- Outros" is 9); anything else is 0.
TOrigemProcesso OrigemProcessoSped(const QString& texto);
// A value in centavos as an amount.
inline TMoeda CentavosSped(qint64 centavos) { return TMoeda::DeDezMilesimos(centavos * 100); }
