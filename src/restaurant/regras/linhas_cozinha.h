// The kitchen order slip of one item as lines and bytes: the printer layout
// a product's layout name and the workstation's pre-bill paper choose, and
// the slip's lines in that layout (its margins, rules, the table or
// delivery heading, the item's description from its item line on to as many
// continuation lines as it needs, the kitchen note wrapped at its blanks;
// names cut visibly to the room their heading leaves). Texts go without
// accents; a raw job ends every line with
// LF CR. No database, no widgets, nothing raises. The kitchen's other
// slips (groups, cancellations) are written with the same pieces.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace RegrasCozinha {

// The layouts of a kitchen slip. `Termica` is drawn on the printer
// (Courier New), every other one is a raw job.
enum class TLayoutCozinha { Procomp, Pr100, Lx300, Termica, Escape, Simples };

// The layout of a product's slip (`papel`: the product's layout name) on a
// workstation whose pre-bill paper is `precontaPapel`: "Procomp DOS",
// "PR-100", "Lx 300", the four Bematech thermal models (the product's, or
// the workstation's when the product names none), "4200 Genérica" at the
// workstation for any other product name, else the escape layout.
TLayoutCozinha LayoutCozinha(const QString& papel, const QString& precontaPapel);

// What one item's slip shows.
struct TSlipItem {
  // Blank lines above and below (the configured counts; one more is added).
  int LinhasTopo = 1, LinhasRodape = 1;
  bool Delivery = false;
  // The order (delivery) or the sale number, the table in focus and its
  // sector, the sale's and the item's waiters.
  QString Pedido, Mesa, Setor, GarcomVenda, GarcomItem;
  // The fast-food order number ("Senha"), printed when above 0 and the
  // random panel numbers are on.
  int Senha = 0;
  bool SenhaPainel = false;
  QString Data, Hora, Operador;
  QString Quantidade, Descricao, Nota;
};

// The slip's lines in a layout (escape bytes as characters 0x0E, 0x0F, 0x14).
QStringList LinhasSlip(TLayoutCozinha layout, const TSlipItem& item);
// `margem` blank lines and one more (a blank line is " ").
QStringList LinhasMargem(int margem);
// A raw job: every line in Latin-1 followed by LF CR.
QByteArray BytesRaw(const QStringList& linhas);

// --- the kitchen's group slips: the pending items of a sale per printer ---------
// Four layouts; `Procomp` is drawn in the hall's run and raw in a terminal's,
// `Termica` is drawn (hall) or printed as the workstation's thermal buffer
// (terminal), the other two are raw jobs.
enum class TLayoutGrupo { Procomp, Lx300, Termica, Generica };

// The hall's layout: `papel` the product's paper in capitals, else (empty)
// the workstation's pre-bill paper. "PROCOMP", "LX 300", a thermal name (a
// text contained in the thermal list, so "GENÉRICA" is thermal too), else
// the generic layout ("EPSON TM-T81" included).
TLayoutGrupo LayoutGrupoSalao(const QString& papel, const QString& precontaPapel);
// A terminal's layout from the product's paper as stored: "Procomp" or
// "Procomp DOS", "LX 300" in any case, a thermal name, else generic.
TLayoutGrupo LayoutGrupoTerminal(const QString& papel);

// One item line of a group slip: the quantity column as it prints, the
// description and the kitchen note.
struct TItemGrupo {
  QString Quantidade, Descricao, Nota;
};

// What a group slip shows.
struct TSlipGrupo {
  // The configured blank lines (top: at least 1 at the hall, as it holds it).
  int LinhasTopo = 0, LinhasRodape = 0;
  bool Reimpressao = false, Delivery = false;
  // The sale number, the table (empty for fast food), its sector, the slip's
  // waiter, the date, the time and the operator (the logged user).
  QString Pedido, Mesa, Setor, Garcom, Data, Hora, Operador;
  // The fast-food ticket (0 or less: none).
  int Senha = 0;
  // The hall's generic slip ends with the paper cut (GS V 1).
  bool Corte = false;
  std::vector<TItemGrupo> Itens;
};

// The hall's slip and a terminal's slip in a layout (control bytes as
// characters 0x0E, 0x0F, 0x12, 0x14; the cut as one line of 0x1D 0x56 0x01).
QStringList LinhasGrupoSalao(TLayoutGrupo layout, const TSlipGrupo& slip);
QStringList LinhasGrupoTerminal(TLayoutGrupo layout, const TSlipGrupo& slip);
// The quantity column: the hall's ("0,5 " padded to 4; with the pizza
// fractions on, "1/2" for 0,5) and a terminal's (the fraction label, "1"
// for 1); a quantity is never cut.
QString QuantidadeGrupoSalao(double qtde, bool fracaoPizza);
QString QuantidadeGrupoTerminal(double qtde);
// Whether a row's printer shares the slip of `primeira`: equal names for
// the Procomp layout, otherwise equal once digits, "/" and "\\" are removed
// ("COZINHA1" and "COZINHA2").
bool MesmaImpressoraGrupo(bool procomp, const QString& primeira, const QString& outra);

// --- cancellation slips -----------------------------------------------------------------
// The layout of an item's cancellation slip on its kitchen printer by the
// product's paper as stored: "Genérica", "4200 Genérica" or empty: generic;
// "Procomp"; the four Bematech thermal names; none for any other paper.
enum class TLayoutCancelamento { Generica, Procomp, Termica };
std::optional<TLayoutCancelamento> LayoutCancelamento(const QString& papel);
// "Cancelamento Item": the table, the product's description and the
// quantity cancelled ("Qtde:" and the text as typed, "0,5").
QStringList LinhasCancelamentoItem(TLayoutCancelamento layout, int linhasTopo, int linhasRodape,
                                   const QString& mesa, const QString& descricao, const QString& qtde);

// What the manager's "CANCELAMENTO DE ITENS" slip shows.
struct TCancelamentoItens {
  int LinhasTopo = 0, LinhasRodape = 0;
  QString Mesa, Garcom, Data, Hora, Caixa;
  QString Descricao;
  // The quantity asked ("0": the item's whole quantity `QtdeItem` and its
  // `TotalItem`); the item's unit price.
  QString Qtde, QtdeItem;
  double Preco = 0, TotalItem = 0;
};
QStringList LinhasCancelamentoItens(const TCancelamentoItens& c);
// Its item line: description 18, quantity 4, unit price 11, total 12, one
// blank between ("X 2    12,50 25,00" in those widths).
QString LinhaItemCancelado(const TCancelamentoItens& c);

}  // namespace RegrasCozinha
