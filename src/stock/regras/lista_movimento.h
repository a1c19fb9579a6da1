// The document list of the movement form: the kinds a user may see, the kind
// a document number opens on, the filter panel's condition, the list
// statement with its order and limit, its count, and the statement of the
// current document's items. Every typed value reaches the SQL text through
// the escaping routine of the database layer. No database, no widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "stock/regras/direitos_movimento.h"

namespace RegrasListaMovimento {

// --- kinds ----------------------------------------------------------------
// The captions of the kind list, in the list's order, for the rights held
// (second captions in the alternate-vocabulary module).
QStringList TiposVisiveis(const RegrasTipoMovimento::ContextoTipo& contexto);
// The kind shown first: the first of "Venda", "Orçamento", "Orçamento
// Cancelado", "Compra", "Ordem de Serviço", "Adesão" in the list, else its
// first entry (empty for an empty list).
QString TipoInicial(const QStringList& tipos);
// The kind of a document number by its prefix (found anywhere in the text);
// empty for a number without a known prefix.
QString LegendaDoNumero(const QString& numero);

// --- filter -----------------------------------------------------------------
// The filter panel's fields as typed.
struct TFiltroMovimento {
  QString Documento{}, Maquina{}, Recno{}, NotaFiscal{}, Inicio{}, Fim{}, CliFor{}, Funcionario{}, Empresa{}, Placa{},
      CupomFiscal{}, Obs{}, Operador{};
  QString AtividadePotencial{}, CodigoProduto{}, CodigoFabrica{}, DataDevolucaoConsignacao{}, SerialCompra{};
  bool PlacaVisivel = true;
};

// A date field counts as filled when something but blanks and separators
// was typed.
bool DataPreenchida(const QString& texto);

// The first filled date field that is not a date: its field and the name the
// message gives it ("a data Inicial", "a data Final").
struct DataRecusada {
  QString Campo;  // "InicioFiltro", "FtDataDevolucaoConsignacao" or "FimFiltro"
  QString Nome;
};
std::optional<DataRecusada> DataInvalida(const TFiltroMovimento& f);

struct FiltroMontado {
  QString Condicao;  // `FiltroMovimento`: the conditions joined with " and "
  QString Consulta;  // `ConsultaFiltro`: a join clause or a whole statement
  // A product, factory code, serial or consignment-return date was given:
  // the whole statement of `Consulta` lists the documents.
  bool PorItens = false;
  bool Vazio() const { return Condicao.isEmpty() && Consulta.isEmpty(); }
};
// `tabela` the list table, `itens` its item table, `tipo` the kind code;
// `venda` when the kind is "Venda" (serials of sales, else of purchases).
FiltroMontado MontarFiltro(const TFiltroMovimento& f, const QString& tabela, const QString& itens,
                           const QString& tipo, bool venda);

// The choices of the order list ("Campo que deve ser Ordenado") and the
// field each orders by; empty for a label that is not one of them.
const QStringList& RotulosOrdem();
QString CampoDaOrdem(const QString& rotulo);

// --- list statement -----------------------------------------------------------
struct PedidoLista {
  QString Tabela, Tipo;
  FiltroMontado Filtro;
  QString Incluidos;       // `IncluidosSessao`
  QString Ordem;           // field of the order
  QString Sentido;         // "desc" or empty
  bool Limitar = false;    // `Ck10`
  int Limite = 10;
  bool FiltroAtivo = false;  // `FiltroOn` shown
};
QString SqlMovimento(const PedidoLista& p);
// The count of the documents a list statement returns without its limit.
QString SqlContagem(const QString& sqlLista, const QString& tabela);

// --- items ------------------------------------------------------------------
// Kinds whose items are `osdet` rows.
bool ItensDeOs(const QString& legenda);
// The order clause of the items (" order by f"), empty when the list of an
// "Orçamento" is asked with no order.
QString OrdemDetalhe(const QString& ordem, const QString& legenda, bool ordemEscolhida);
// The statement of the current document's items; with no order or no number
// the empty reading of the item table.
QString SqlItens(const QString& tabelaItens, const QString& empresa, const QString& numero, const QString& maquina,
                 const QString& ordem, const QString& legenda);

}  // namespace RegrasListaMovimento
