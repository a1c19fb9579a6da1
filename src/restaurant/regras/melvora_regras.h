// The restaurant's rules as plain functions over values: the table states,
// the item total and the pole display line of an item, the ICMS rate of a
// terminal item, the pizza by slices (slices left, shares of a flavour,
// value of the pizza, fraction labels), the pre-bill request line of a
// terminal and the fast-food discount percentage. No database, no widgets,
// nothing raises: the data module reads the values and calls these.
#pragma once

#include "fiscal_printer/regras/total_item_ecf.h"

#include <QString>
#include <optional>
#include <vector>

namespace RegrasMelvora {

// --- tables and sales --------------------------------------------------------
// The state shown for `mesas.situacao`: "Ativa" for "F", "Livre" for "L",
// "Conta" for "C", "Inativo" for "D"; empty for anything else.
QString StatusMesa(const QString& situacao);
// A table as terminals and files write it: "5" gives "005", "12" "012";
// a text that is no number stays as it is.
QString MesaTresDigitos(const QString& mesa);
// The `placa` of a table's sale: "Mesa 005".
QString PlacaMesa(const QString& mesa);
// The table a cash marker row names: characters 5 to 8 of the sale's
// `placa`, trimmed ("Mesa 005" gives "005", "PD-00000012/25" "0000").
QString MesaDaPlaca(const QString& placa);
// The opening stamp of a terminal sale: "Entrada:[dd/mm/yyyy hh:mm:ss]".
QString CarimboEntrada(const QString& dataHora);
// The tip row and the service charge never go back to stock, never get a
// kitchen cancellation slip and are never copied into a cancellation.
bool ItemSemDevolucao(const QString& codigo, const QString& descricao);

// --- items -------------------------------------------------------------------
// A quantity as it is stored: three decimals (1,23456 gives 1,235).
double QuantidadeGuardada(double qtde);
// How a terminal takes an item's total to the centavo: as its fiscal
// printer does (the setting `MetodoAproximacao`, the printer's factory cut
// without one), or, without a printer, the product of the quantity and the
// stored price rounded (TotalItemEcf::TModo::Produto).
TotalItemEcf::TModo ModoTotalItem(const QString& metodoAproximacao, bool comImpressora);
// The item total: qtde x price taken to the centavo by `modo` (the
// terminal's; 0,85 at 59,90 gives 50,92 rounded, 50,91 cut; 1 at 3,335
// gives 3,34 without a printer) - qtde x discount per unit + surcharge
// (1,235 at 10,00 gives 12,35).
double TotalItem(double qtde, double preco, double vlDesconto, double vlAcrescimo,
                 TotalItemEcf::TModo modo = TotalItemEcf::TModo::Arredondar);
// The ICMS rate of a product's tax code: the rate less its reduction
// percentage of it (18 with 50 gives 9); no reduction above 0 keeps it.
double AliquotaIcms(double icms, double reducao);
// The pole display line of an item: the first 18 characters of the
// description, blanks up to 20, "R$ ", the price with 2 decimals, "x", the
// quantity as stored, "=", the total with 2 decimals
// ("AGUA MINERAL        R$ 3,50x2=7,00").
QString LinhaTorreItem(const QString& descricao, double preco, double qtde, double total);
// A waiter's commission on an item total (7,00 at 10 % gives 0,70).
double ComissaoItem(double total, double percentual);

// --- the terminal pre-bill ------------------------------------------------------
// The service charge of a terminal pre-bill: 10 % of the bill, 2 decimals
// (42,50 gives 4,25).
double TaxaServicoTerminal(double total);
// The pre-bill request line: the table zero-padded to 3, the waiter
// blank-padded to 44, the persons zero-padded to 3, the printer blank-padded
// to 100 and the layout blank-padded to 50 (200 characters; a longer value
// is never cut). The table and persons are read as numbers.
QString LinhaPreContaTerminal(const QString& mesa, const QString& garcom, const QString& pessoas,
                              const QString& impressora, const QString& papel);
// The request file's name for a terminal: "preconta" + the digits of its
// identifier + ".txt" ("192.168.0.12" gives "preconta192168012.txt").
QString ArquivoPreContaTerminal(const QString& terminal);

// --- pizza by slices -----------------------------------------------------------
// The slices a flavour typed as `digitado` may take when `usadas` are stored
// already and the row held `atual`: empty when accepted; otherwise the
// slices left (`total` - `usadas`), which the field is set back to. A
// number that does not grow the row is always accepted.
std::optional<int> FatiasRecusadas(int total, int usadas, int digitado, int atual);
// The pizza's value after a flavour of `preco` was validated: the dearest
// flavour with the highest-price option, else the flavour's price.
double ValorPizza(bool maiorValor, double valorAtual, double preco);
// The value a flavour row shows: with every slice taken (`somaQtde` of the
// stored rows equal to the slices) the pizza's value less what the stored
// rows show; otherwise the pizza's value (highest-price option) or the
// flavour's price.
double ValorSabor(bool maiorValor, int totalFatias, double somaQtde, double somaValor, double valorPizza,
                  double preco);
// The share of each flavour when the pizza is posted: round2(slices /
// total), the last one topped up when they add up to less than 1 (1, 1 and
// 1 of 3 give 0,33, 0,33 and 0,34; 3 and 5 of 8 give 0,38 and 0,63).
std::vector<double> PartesPizza(const std::vector<int>& fatias, int total);
// The label of a flavour's share on kitchen slips: "1/2" for 0,5, "1/3"
// from 0,33 to 0,35, "1/8" for 0,125 and for its two-decimal 0,13, ...,
// otherwise the quantity as plain decimal text ("0,4").
QString QuantidadeFracionada(double quantidade);

// --- counter and fast food ---------------------------------------------------------
// The discount as a percentage of the fast-food total, 2 decimals (5,00 of
// 50,00 gives 10); empty for a total of zero.
std::optional<double> PercentualDesconto(double desconto, double total);

}  // namespace RegrasMelvora
