// The pre-bill's rules over values: the table typed in the dialog, the
// discount worked out on the bill, the exit stamp and the minutes at the
// table, the sale's items gathered into the bill's lines, and the bill
// itself: the 48-column text and the five raw printer layouts, line by line.
// No database, no widgets, nothing raises: the dialog and the print read
// the values and call these.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace RegrasPreConta {

// --- the dialog ---------------------------------------------------------------
// The table as the dialog shows it: "12" gives "012", "abc" and "" "000".
QString MesaDigitada(const QString& texto);
// The discount of a percentage of the bill, 2 decimals (10 on 100,00 gives
// 10,00). The bill is the items not removed, without the service row and
// before any discount.
double DescontoDoPercentual(double base, double percentual);
// The percentage a discount value is of the bill, 2 decimals (15 on 100,00
// gives 15,00); 0 for a bill of 0 or less.
double PercentualDoValor(double base, double valor);
// What a discount value typed in the dialog meets on a bill.
enum class TValorDesconto { Aceito, Negativo, AcimaDoTotal, PedeLiberacao };
// Negative and above the bill are refused; above the bill's `maximo` %
// (when the maximum is above 0) needs a release; anything else is taken.
TValorDesconto VerificaValorDesconto(double valor, double base, double maximo);

// --- the stamps of the sale -------------------------------------------------------
// "dd/mm/yyyy hh:mm:ss" as the stamps carry it.
QString DataHoraCarimbo(const QDateTime& momento);
// The notes with the exit stamp "Saida:[<moment>]": appended, or put in
// place of an earlier exit stamp ("Entrada:[..]Saida:[..]" keeps its
// opening stamp and gets the new exit).
QString ComCarimboSaida(const QString& observacao, const QDateTime& momento);
// The whole minutes from the opening stamp (characters 10 to 28 of the
// notes, "Entrada:[12/03/2025 19:00:00]") to `agora`, counted on the
// calendar (31/01 23:55 to 01/02 00:05 is 10); none when the stamp is no
// date and time.
std::optional<qint64> MinutosNaMesa(const QString& observacao, const QDateTime& agora);

// --- the bill's lines ---------------------------------------------------------------
// One item of the table's sale as the bill reads it. `SubGrupo` is the
// product's subgroup (used for a pizza's "Master" line).
struct TItemConta {
  QString Codigo, Descricao, MesaOrigem, Lote, Tipo, SubGrupo;
  double Preco = 0, Total = 0, Qtde = 0;
};
// One line of the bill: `Removido` for an item taken out (shown
// cancelled), `MesaOrigem` for one moved from another table.
struct TLinhaConta {
  QString Descricao, Codigo, Lote, Tipo, MesaOrigem;
  double Qtde = 0, Preco = 0, Total = 0;
  bool Removido() const { return Tipo == QLatin1String("R"); }
};
// The items gathered into lines, in the sale's order. Ordinary edition:
// removed items left out, a "Master" item its own line described by its
// subgroup (its description when there is none), any other item added to
// the first line of its code. Fiscal edition (`paf`): removed items and
// items moved from another table each their own line; the others as in
// the ordinary edition when `agrupar`, each its own line otherwise. A line
// keeps the unit price of its first item; nothing is ever added to a
// removed or a moved item's line.
std::vector<TLinhaConta> LinhasDaConta(const std::vector<TItemConta>& itens, bool paf, bool agrupar);
// The service charge's line is described "TAXA DE SERVIÇOS" and is neither
// removed nor moved from another table; a pizza flavour's line carries a
// non-zero number in `Lote`.
bool LinhaDeServico(const TLinhaConta& l);
bool LinhaDeSabor(const TLinhaConta& l);

// --- the bill -------------------------------------------------------------------------
// Everything a pre-bill prints. Texts as stored: the bill takes the accents
// off what it prints.
struct TPreConta {
  QString Empresa, Endereco1, Endereco2;
  QString Mesa, MesaDestino, Numero, Operador, Garcom, Cliente, CodigoCliente;
  // The moment printed: "dd/mm/yyyy" and "hh:mm".
  QString Data, Hora;
  // The client's name, code and signature lines.
  bool LinhasCliente = false;
  std::vector<TLinhaConta> Linhas;
  double Desconto = 0, Total = 0, Pessoas = 0, Minutos = 0;
  // The company's number of decimals for the totals.
  int Decimais = 2;
  bool ServicoOpcional = false, Permanencia = false, MaiorValorPizza = false;
  QString Fiscal01, Fiscal02, Fiscal03;
  // Blank lines before and after a raw pre-bill (below 0: none).
  int LinhasTopo = 0, LinhasRodape = 0;
};
// The service charge (the total of its line) and the sub-total (the item
// lines and the moved lines; removed, flavour and service lines not).
double ServicoDaConta(const TPreConta& c);
double SubTotalDaConta(const TPreConta& c);

// The 48-column text of the pre-bill (shown, printed as a management report
// or drawn on paper).
QStringList TextoPreConta(const TPreConta& c);

// The raw printer layouts, by the layout name.
enum class TLayout { Nenhum, Generica, Termica, Generica4200, Lx300, Procomp };
// "Genérica" exactly; any part of the four Bematech thermal names
// ("MP20MI"); "4200 Genérica"; "LX 300" in any case; "Procomp" or
// "Procomp DOS". Anything else: none.
TLayout LayoutDoNome(const QString& nome);
// The thermal model of the list that holds the name ("MP20MI" gives
// "Bematech - MP20MI").
QString ModeloTermico(const QString& nome);
// The blank lines a raw job starts with: `quantidade` + 1 lines of one
// blank (none below 0).
QStringList LinhasEmBranco(int quantidade);
// The lines a layout prints after the job's opening blank lines, control
// bytes included (SI 15, SO 14, DC2 18, DC4 20, ESC 27), its closing blank
// lines included. The thermal layout's lines open with its own blank lines.
QStringList LinhasLayout(TLayout layout, const TPreConta& c);

}  // namespace RegrasPreConta
