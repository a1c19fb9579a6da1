// The keyboard of the movement form as rules: the decimal key in grids and
// footer edits, what Enter does in the two grids, the Alt shortcuts, and
// which search window F3 and F4 open on each column. No widgets: the form
// reads the focused control into these arguments and runs the answer.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace RegrasTeclasMovimento {

// The key typed after the decimal rules: on the item column titled "Ítem"
// both ',' and '.' become '.'; elsewhere '.' becomes ',' on a floating-point
// grid column or in the footer edits (`campoDecimal`).
QChar TrocaDecimal(QChar tecla, bool colunaItem, bool campoDecimal);

// The button an Alt shortcut presses (only when it is enabled), or empty.
QString BotaoDoAtalho(QChar letra);

enum class AcaoEnter {
  Nenhuma,
  ProximaColuna,   // the selection moves one column to the right
  IrParaItens,     // the item grid gets the focus on its first column
  CancelarLinha,   // the new line is cancelled, the focus leaves for the footer
  NovaLinha,       // a new line is added ("Incluir")
};
// Enter in the document grid on column `coluna` of `colunas`.
AcaoEnter EnterDocumentos(int coluna, int colunas);
// Enter in the item grid: `campo` the column's field, `descricaoVazia` the
// line's description, `temParcelas` the document has ledger rows,
// `vendaPaga` the user holds "VendaMudaVendaPaga".
AcaoEnter EnterItens(const QString& campo, bool descricaoVazia, int coluna, int colunas, bool temParcelas,
                     bool vendaPaga);

// What a function key opens.
enum class TipoBusca {
  Pesquisa,           // the search window over a table
  ContaCliente,       // the customer account window; the chosen customer is written
  ContaPotencial,     // the customer account screen on the prospect table
  Produto,            // the product search (a new line first)
  ItensConsignados,   // the items of the consignment sale being returned
};

struct Busca {
  TipoBusca Tipo = TipoBusca::Pesquisa;
  QString Tabela, Banco = QStringLiteral("VarnelRede"), Coluna1, Coluna2, Coluna3, Titulo, Condicao, Direito;
  QString Retorno;      // column returned (empty: `Coluna1`)
  QString Destino;      // field written
  int Avanco = 1;       // columns the selection moves afterwards (0: none)
  bool LinhaAntes = false;  // a line is added first when the items are empty
};

// Condition that leaves dismissed staff out.
inline const QString CondicaoDemitidos = QStringLiteral(" where Demissao<'1867-10-01' or Demissao is null");

// F3 (or F4 with `f4`) on a column of the document grid, other than the party.
std::optional<Busca> BuscaDocumento(bool f4, const QString& campo, const QString& legenda);
// F3 or F4 on the party column, by the column's label.
std::optional<Busca> BuscaCliente(bool f4, const QString& legenda, const QString& rotuloCliente);
// F3 (or F4) on a column of the item grid. `codigo`/`empresa` of the line,
// `hojeSql` today's quoted date, `multiEmpresa` the company setting "S".
std::optional<Busca> BuscaItem(bool f4, const QString& campo, const QString& legenda, const QString& codigo,
                               const QString& empresa, const QString& hojeSql, bool multiEmpresa);

// A margin over cost in percent, truncated (not rounded) to `decimais`.
double MargemTruncada(double preco, double custo, int decimais);

}  // namespace RegrasTeclasMovimento
