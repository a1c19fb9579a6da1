// The product routines the sale screens (register, counter, restaurant, fuel,
// workshop) and the movement documents call while an item is keyed or saved:
// the price a customer pays, the chosen price tier, whole-quantity units,
// PIS/COFINS of the line, the landed cost of a purchase line, the restaurant
// bill total and service charge, the grid cell of a sold item and the
// balance of a grid cell. Plain routines without state, on the hub's network
// connection; values reach SQL bound or escaped.
#pragma once

#include <QDateTime>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "stock/dados/regras_pis_cofins.h"

class TConsulta;

// The balance of a grid cell (`grade.recno`) as whole-number text: entries
// minus exits of its `grademovimento` rows (an empty or fractional sum
// counts as 0).
QString SaldoCelulaGrade(const QString& celula);

// Opens the price choice window for the product record; the chosen price is
// left in the hub's `PrecoEscolhido` ("0": none). `naoLido` is not read; the
// date is the document's, "dd/mm/yyyy".
void EscolherPrecoItem(const QString& recno, const QString& naoLido, const QString& data);

// The landed unit cost of a purchase line from the header, the line, the
// product and (when given) the unit whose `relacao` divides it; `base` is
// the amount the header's charges are spread over, `mva` the line's MVA as
// the caller read it. See CustoDoItem for failures.
double CalculaCustoItem(const TConsulta& cabecalho, const TConsulta& item, const TConsulta& produto,
                        const TConsulta* unidade, double base, double mva);

// The price the customer (trade name) pays: a price above 0 of his price
// table, else the running promotion price (by the hub's date-time), else
// the default price.
double PrecoVendaCliente(const QString& cliente, const QString& codigo, const QString& empresa, double padrao);
// The price of the customer's table as a column of a statement that reads
// the product: a subquery on the product code `colunaCodigo` (a column or a
// parameter) and the parameter `:cliente_tabela` (the customer's trade
// name, trimmed); null when he has no table or the product no price in it.
QString SubconsultaPrecoTabelaCliente(const QString& colunaCodigo);
// PrecoVendaCliente from what the caller read with the product: that
// column's value (none when null) and the product's promotion columns.
double PrecoVendaClienteLido(const std::optional<double>& precoTabela, const QDateTime& inicio, const QDateTime& fim,
                             double promocao, double padrao);

// The PIS and COFINS columns of an item line from the product's two tax
// situations and the line's quantity, price and total, as column and value
// (PIS first, each from its situation column on); a situation without a
// rule writes nothing.
std::vector<std::pair<QString, QVariant>> ColunasPisCofins(const QString& situacaoPis, const QString& situacaoCofins,
                                                           double qtde, double preco, double total,
                                                           TRegrasPisCofinsLidas& regras);

// Fills PIS and COFINS of an item line (`vendadet`, `osdet` for kinds "0" and
// "3", `movdet` for "lumenegrocompra") from the product's tax situations,
// unless the line's `piscst` is filled already. Always false.
bool CalculaPisCofinsItem(qint64 recnoItem, const QString& tipoDocumento);
// The statements CalculaPisCofinsItem runs, for a write that runs them
// itself (none when there is nothing to fill).
QStringList ComandosPisCofinsItem(qint64 recnoItem, const QString& tipoDocumento);
// The product's two tax situations of the kind's side (sale or purchase),
// as a caller that already holds the item's product row read them.
struct TSituacoesPisCofins {
  QString Pis, Cofins;
};
// The same statements for a caller that read the product of the line's
// company and code itself: only the line is read.
QStringList ComandosPisCofinsItem(qint64 recnoItem, const QString& tipoDocumento, const TSituacoesPisCofins& produto);
// The line's own values as the write that has just stored it holds them.
struct TValoresLinhaPisCofins {
  QString PisCst;
  double Qtde = 0, Preco = 0, Total = 0;
};
// The same for a caller that holds both the line (as stored) and its
// product: nothing is read but the situations' rules.
QStringList ComandosPisCofinsItem(qint64 recnoItem, const QString& tipoDocumento, const TValoresLinhaPisCofins& linha,
                                  const TSituacoesPisCofins& produto);

// False (after the message) when the product's unit is sold in whole
// quantities (company setting `UnidadeInteira`) and the quantity has a fraction.
bool VerificaQuantidadeInteira(const QString& empresa, const QString& codigo, const QString& quantidade);

// A restaurant bill's total without removed lines, service and cover charge.
double TotalMesaSemTaxas(const QString& empresa, const QString& numero);

// Replaces the bill's service charge: every earlier charge line is deleted,
// the charge is the value given when above 0 (else 10 % of the bill less its
// discount) and a charge line is written when the table charges it. Returns
// the charge as "8,80".
QString LancaTaxaServicoMesa(const QString& mesa, const QString& numero, const QString& empresa, const QString& valor,
                             const QString& data, const QString& vendedor, const QString& terminal);

// A sold or exchanged grid cell by its barcode: one `grademovimento` row
// (type "1" for origin "caixa", "7" for "troca") keyed by the terminal number
// and the record number the item will take in `itbalcao`; the cell's product
// code goes into the hub's `Produto`. False when the barcode is no cell of
// the company, or (after the message) when selling above the cell balance
// with negative stock not allowed.
bool LancaGradeCaixa(const QString& codigoBarra, const QString& empresa, const QString& quantidade,
                     const QString& origem);
// The same for a cell the caller has read already (`grade.recno` and its
// product's code), the barcode's look-up left out.
bool LancaCelulaGradeCaixa(const QString& celula, const QString& codigo, const QString& empresa,
                           const QString& quantidade, const QString& origem);
// The cell of a barcode as the look-up of LancaGradeCaixa finds it, as one
// search of ProdutosDasBuscas (`ordem` its "ordem_busca"), for the barcode
// parameter `:c` and the company parameter `:grade_empresa`.
QString ParteCelulaGradeCaixa(int ordem);
// One statement for several searches of a product: each search, a
// parenthesised select of three columns, its order ("ordem_busca"), the
// size/colour cell ("celula_grade") and the product's `recno`, finds its rows;
// the product rows found are read once, whole, with `colunasExtras` (", "
// and columns that may name `estoque`) worked out only for them. The rows:
// "ordem_busca", "celula_grade", the product row, the extra columns; a
// search that finds a key with no product gives a row of nulls.
QString ProdutosDasBuscas(const QStringList& buscas, const QString& colunasExtras);
