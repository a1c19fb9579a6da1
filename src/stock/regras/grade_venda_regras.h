// Rules of the size/colour grids and of the product routines the sale screens
// call for every item, over values: which grid movements are exits, the
// caption of a movement type, the grid window's work table and mode, the
// promotion window, whole-quantity units, the restaurant service charge,
// PIS/COFINS of an item line and the landed cost of a purchase line.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// --- grids ---------------------------------------------------------------

// A grid movement of this type lowers the cell: "0", "1", "5", "8", "A", "P",
// "6", "M", "U". Every other type (an empty one too) adds to it.
bool SaidaDeGrade(const QString& tipo);
// The grid window tests the cell balance for these exits ("M" never).
bool SaidaTestaSaldoGrade(const QString& tipo);
// The caption of a movement type in the grid window's title ("Venda" ...);
// empty for an unknown type.
QString LegendaTipoGrade(const QString& tipo);
// The grid window's work table of a workstation: "gradetmp" followed by the
// four parts of its IPv4 address each padded to three digits, so that no two
// addresses give one name (192.168.1.12 and 192.168.11.2 would both read
// "192168112" as bare digits). Any other text gives its digits.
QString TabelaTrabalhoGrade(const QString& ipLocal);
// The grid window's mode: 0 a new item, 1 an item already written.
// "ajuste": new only for an empty key; others: new for an empty key or one
// that is the terminal number.
int ModoGrade(const QString& origem, const QString& chave, const QString& terminal);
// Origins whose rows wait in the terminal's staging table ("caixa", "ajuste").
bool OrigemDoTerminal(const QString& origem);

// --- sale-side prices and quantities --------------------------------------

// A quantity typed or passed as text: "1,5" (decimal comma, "." grouping) or
// "1.5" (decimal point, no comma); 0 when it is no number.
double QuantidadeDoTexto(const QString& quantidade);

// The promotion applies from its start (inclusive) to its end (exclusive),
// when both are set and its price is above 0.
bool PromocaoVigente(const QDateTime& inicio, const QDateTime& fim, double precoPromocao, const QDateTime& agora);
// False when the unit occurs in the company's whole-unit text and the
// quantity (text, decimal comma or point) has a fraction.
bool QuantidadeInteiraPermitida(const QString& unidade, const QString& unidadesInteiras, const QString& quantidade);
// The service charge of a bill: 10 % of (lines - discount), at two decimals;
// 0 when the discount reaches the lines (never a negative charge).
double TaxaServico(double totalLinhas, double desconto);
// A charge line is written when the table charges ("N" does not), the
// charge is not waived ("S" waives) and the option is not disabled.
bool CobraTaxaServico(const QString& cobrarServicos, const QString& semComissao, bool servicoDesativado);

// --- PIS and COFINS of an item line ---------------------------------------

// A tax situation's rule (a row of `tribpiscofins`) for one tax.
struct TRegraPisCofins {
  bool Isento = false;
  double Valor = 0, Aliquota = 0, ValorSt = 0, AliquotaSt = 0;
};
// The values of one calculation (own or substitution) of a tax on a line.
struct TParteCalculo {
  QString Tipo;  // "Em Valor", "Percentual", "Isento" or empty (nothing to write)
  double ValorAliquota = 0, Base = 0, Percentual = 0, Valor = 0;
};
// What one tax writes on a line; `Limpar` (exempt) empties the columns of the
// own calculation.
struct TCalculoPisCofins {
  TParteCalculo Proprio, St;
  bool Limpar = false;
};
TCalculoPisCofins CalculaPisCofins(const TRegraPisCofins& regra, double qtde, double precoVenda, double total);

// --- landed cost of a purchase line ----------------------------------------

struct TCustoCabecalho {
  double Frete = 0, Importacao = 0, AcrescimoTotal = 0, DescontoTotal = 0;
};
struct TCustoLinha {
  double Qtde = 0, Total = 0, PrecoVenda = 0, Ipi = 0, Mva = 0, Icms = 0, IcmsSubstituicao = 0, VlDesconto = 0,
         VlAcrescimo = 0;
};
struct TCustoProduto {
  double Pis = 0, Cofins = 0;
};
// The landed unit cost. `base` is the amount the header's charges are spread
// over; `mva` the item's MVA as the caller read it (0: no substitution).
// With a unit relation the cost is divided by it and a failed computation
// (a relation, base or quantity of 0) gives 0; without one a failed
// computation throws std::domain_error, so the caller sees it.
double CustoDoItem(const TCustoCabecalho& h, const TCustoLinha& i, const TCustoProduto& p, double base, double mva,
                   std::optional<double> relacao);
