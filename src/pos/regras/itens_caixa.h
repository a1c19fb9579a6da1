// Rules of the item entry at the register, as plain functions over values:
// the grammar of the entry field (quantity multiplier, priced scale labels,
// zero-padded codes, serial ranges), the tax and commission values copied
// into an item, the line total of the posting and of a change in the item
// grid, the item line above the grid, the pole display line, the stock
// message and the random picture draw. No database, no widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// --- the entry field ---------------------------------------------------------
// What a key typed in the entry field becomes: discarded, or kept (upper
// case); Enter and Esc are handled by the register itself.
enum class TeclaEntrada { Descartar, Manter };
// `leitorSerial` false: no serial reader configured (a line feed stops the
// handling, it is discarded here).
TeclaEntrada FiltrarTeclaEntrada(QChar& tecla, bool leitorSerial);

// A text holding "*" is a quantity multiplier: characters 2 to 11 read as a
// number (thousands points removed, 0 when not a number).
struct Multiplicador {
  enum Resultado { Valido, Zero, Negativo } Estado = Zero;
  double Valor = 0;
};
Multiplicador LerMultiplicador(const QString& texto);

// The code begins with a non-empty prefix of the two scale brands. The
// label form honours `pesagemAutomatica` (a code of the scale timer turns
// the Filizola prefix off); the balance skip does not.
bool ComecaComPrefixoBalanca(const QString& codigo, const QString& filizola, const QString& toledo);
bool EhEtiquetaBalanca(const QString& codigo, const QString& filizola, const QString& toledo,
                       const QString& pesagemAutomatica);
// The amount of a priced label: characters 8 to 10 as reais, 11 and 12 as
// centavos; nullopt when they are not digits.
std::optional<double> ValorEtiquetaBalanca(const QString& codigo);

// The product codes tried for a typed code: itself, then padded on the left
// with one to four zeros.
QStringList CodigosComZeros(const QString& codigo);

// A serial range "1001-1003": the text before the first "-" and up to 20
// characters after it.
struct FaixaSerial {
  QString Primeiro, Ultimo;
};
std::optional<FaixaSerial> LerFaixaSerial(const QString& codigo);

// --- values copied into the item ---------------------------------------------
struct IcmsItem {
  double Icms = 0, ReducaoBase = 0;
};
// `temTributo`: the product's tax code has a `tributo` row (its rate and
// base reduction follow).
IcmsItem IcmsDoItem(const QString& cobrarIcms, double icmsProduto, double reducaoProduto, bool temTributo,
                    double icmsTributo, double reducaoTributo, double icmsCliente);

// Commission of a seller and product: the percentage, or a value per unit
// (then the percentage is 0). A negative product percentage without a value
// per unit means no commission.
struct Comissao {
  double Percentual = 0, ValorUnitario = 0;
};
Comissao ComissaoDoItem(double percentualVendedor, double comissaoProduto, double comissaoValorProduto);

// --- line totals ------------------------------------------------------------------
// How a terminal rounds item totals: "T" cuts, "A" rounds (as the fiscal
// printer is programmed to), otherwise the PAF edition cuts the result and
// any other terminal rounds it to the money decimals.
enum class ModoTotal { Truncar, Paf, Arredondar };
ModoTotal ModoTotalDoCaixa(const QString& metodoAproximacao, bool paf);
// The total of a posted item: q quantity, p price, d and a unit discount and
// surcharge; `decimais` the money decimals.
double TotalItemCaixa(double q, double p, double d, double a, ModoTotal modo, int decimais);
// The total after a quantity typed in the item grid (the rounding form
// takes the quantity to two decimals first; never the PAF form).
double TotalAposQuantidade(double q, double p, double d, double a, bool truncar, int decimais);
// The total after a price typed in the item grid.
double TotalAposPreco(double q, double v, double d, double a, bool truncar, int decimais);
// The total of a new item from quantity and price: cut or rounded to two decimals.
double TotalDeEntrada(double q, double p, bool truncar);

// --- what the register shows -----------------------------------------------------
// A number as plain text: decimal comma, no thousands points, no trailing zeros.
QString TextoQuantidade(double valor);
// Money with thousands points and `decimais` decimals ("1.234,50").
QString TextoDinheiro(double valor, int decimais = 2);
// The line of the current item: the " [Troca] " prefix for an exchange row,
// the description, " x ", the quantity and " = " with the total; a row of
// total 0 or less shows the product being entered (`descricaoProduto`)
// with " = 0,00", and an empty sale an empty line.
QString LinhaDoItem(const QString& detalhada, const QString& descricao, double qtde, double total,
                    bool vendaVazia, const QString& descricaoProduto, int decimais);
// The line under the entry field after an item: two blanks, description,
// " x ", the quantity, " = " and the catalogue price times the quantity.
QString LinhaDoProduto(const QString& descricao, double qtde, double precoCatalogo, int decimais);
// The customer pole display: 18 characters of description filled to 20,
// "R$ ", price, "x", quantity, "=", total.
QString LinhaTorre(const QString& descricao, double preco, double qtde, double total);
// ", Solicitado [ q ] Disponível [ d ] !!!"
QString MensagemSaldoInsuficiente(double solicitado, double disponivel);
// The remaining credit after an item: unchanged while it is exactly 0.
double LimiteAposItem(double limite, double variacao);
// A line's share of the sums under the register's grid: a sold line (its
// print mark is not "E" and its kind not "D", both present; the texts
// compared without trailing blanks or case) adds its total, and its
// discount times its quantity when the discount is above 0; a line taken
// back ("D") that was not removed ("E") adds its total to the goods taken
// back. An absent value adds nothing, as the database's sums skip a null.
struct TSomasCaixa {
  double Vendido = 0, Desconto = 0, Devolvido = 0;
};
TSomasCaixa ParteDaLinhaCaixa(const std::optional<QString>& imprimiu, const std::optional<QString>& tipo,
                              std::optional<double> total, std::optional<double> desconto,
                              std::optional<double> qtde);

// --- the random picture ------------------------------------------------------------
// With a draw b in 0..n-1: the logo stays when b is a multiple of 11 other
// than 0 and 1; otherwise a group picture is shown.
bool SorteioMostraGrupo(int sorteio);
