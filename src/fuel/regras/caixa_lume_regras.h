// Rules of the fuel sale screen as plain functions over values: the
// concentrator's port and poll interval, the nozzle list pictures, the
// price and total of a launched item, the item line totals of the scratch
// sale, the numbering of a sale header and its plate, and the texts the
// screen shows. No database, no widgets; nothing here raises.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

// --- concentrator and nozzles ---------------------------------------------------
// Characters 4 and 5 of the port text, trimmed, as a number: "COM1" 1,
// "COM12" 12, "COM" 0 (0 also for anything that is not a number).
int PortaConcentrador(const QString& porta);
// The poll interval of `lumebombatimer` (seconds): 3 gives 3000 ms; 0, empty
// or not a number 5000 ms.
int IntervaloCapturaMs(const QString& segundos);
// The list picture of a nozzle's status: "A" (waiting for payment) 2, "D"
// (disabled) 1, anything else (free) 0.
int FiguraDoBico(const QString& status);
// What a sale of a nozzle holds in `venda.placa`: "Bico 01".
QString PlacaDoBico(const QString& bico);
// The nozzle of a sale's plate: its digits (at most 25) as a number padded
// to two digits ("Bico 1" gives "01"; no digit gives "00").
QString BicoDaPlaca(const QString& placa);
// The nozzle a sale was written for: what follows "Bico " in its plate
// (else BicoDaPlaca).
QString BicoDaVenda(const QString& placa);

// --- launching an item ------------------------------------------------------------
enum class TipoItemLume { Bomba, Manual, Produto };
// "bomba", "manual", anything else a product.
TipoItemLume TipoDoItemLume(const QString& tipo);
// The fiscal printer models whose item price holds three decimals at most
// ("Bematech - MP4000 TH FI", "Daruma FS600", "Daruma FS700").
bool ImpressoraPrecoTresDecimais(const QString& modelo);
struct TItemLumeCalculado {
  double Qtde = 0, Preco = 0, Total = 0;
};
// Quantity, unit price and total of a launched item: a concentrator
// fuelling is sold at the nozzle's price (cut to three decimals on the
// models above), a typed fuelling has its quantity rounded to three
// decimals first; the total is rounded to two decimals when
// `metodoAproximacao` is "A", otherwise cut. 10,1234 L at 5,4999 on a
// "Daruma FS600": 5,499 and 55,67 ("A") or 55,66.
TItemLumeCalculado CalcularItemLume(TipoItemLume tipo, double qtde, double valor, double precoBico,
                                    const QString& modeloImpressora, const QString& metodoAproximacao);
// A typed fuelling: the quantity typed, or (0 typed) the value over the
// nozzle's price; 50 at 4,00 gives 12,5.
double QuantidadeManualLume(double qtde, double valor, double precoBico);

// --- the scratch item line --------------------------------------------------------
// A typed quantity, price or total read as a whole number is above 99999
// (what a fiscal printer takes); "99999" passes, "1,5" reads as 0.
bool ExcedeItensImpressora(const QString& texto);
// Quantity times net unit price, rounded to the money decimals.
double TotalDaLinha(double qtde, double preco, double vlDesconto, double vlAcrescimo, int decimais);
// A total typed on a line priced `preco` (> 0): the quantity it buys, with
// three decimals; 50 at 4,00 gives 12,5 and at 3,00 16,667.
double QuantidadePeloTotal(double total, double preco);
// The line total on saving: the price taken to two decimals, then cut to
// two decimals with a fiscal printer and `metodoAproximacao` "T", else
// rounded to the money decimals; 1,5 x 1,333 gives 1,99 cut and 2,00
// rounded.
double TotalAoGravarLinha(double qtde, double preco, double vlDesconto, double vlAcrescimo, bool impressoraFiscal,
                          const QString& metodoAproximacao, int decimais);
// The total of a sale line saved with `metodoAproximacao` "T" (always cut).
double TotalCortadoLinha(double qtde, double preco, double vlDesconto, double vlAcrescimo);
// A price typed more than `descontoMaximo` per cent below the list price
// (a limit of 0, or a list price of 0, allows anything).
bool DescontoAcimaDoMaximo(double precoLista, double precoDigitado, double descontoMaximo);

// --- the sale header ------------------------------------------------------------------
// The counter kind of a header's type: "7" "DV", "E" "EX", "1" "VN", "0"
// "OS", "3" "DAV"; `TabelaContador` "Venda" or "Os"; `MostraUltima` for
// VN, OS and DAV. nullopt for any other type.
struct NumeracaoVenda {
  QString Tipo, TabelaContador;
  bool MostraUltima = false;
};
std::optional<NumeracaoVenda> NumeracaoDoTipoVenda(const QString& tipo);
// The plate a header saved with an empty one gets: its number; in Minas
// Gerais a number holding "OR" gets "OR-" and the number without its
// "OR-0". A type "3" header, or one with a plate, keeps it.
QString PlacaDoCabecalho(const QString& placa, const QString& numero, const QString& tipo,
                         const QString& estadoEmpresa);

// --- what the screen shows ----------------------------------------------------------
// " Sex, 06/03/2026": a blank, the weekday's first three letters, a comma.
QString TextoDataLume(const QDate& data);
// The next payment field left after one: the sale total (rounded to the
// money decimals) less the discounts and the payments before it, never
// below 0 (below 0,001 is 0).
double ProximoPagamentoLume(double total, double desconto, double descontoExtra, double pagamentosAnteriores);
// The cash a payment panel shows when the cashier comes back into it: what
// the other forms leave of the amount due (total less discount and goods
// returned), unless the cash already typed covers it (cash above it is
// change). Never below 0. Due 100 and 70 on the other forms: 30; cash 30
// already typed stays 30; cash 150 alone stays 150.
double DinheiroAoEntrarLume(double dinheiro, double total, double desconto, double devolucao, double outrasFormas);
// Whether a whole-sale discount rewrites the cash payment: not in a counter
// sale's scratch header ("Balcão").
bool PagamentoSegueDescontoLume(const QString& tipoVenda);
