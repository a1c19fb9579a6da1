// Rules of the item lines of a service order or quote: what a typed price,
// quantity, discount or surcharge makes of the line's amounts, the quantity
// checked against the balance, the price of the customer's price tier, the
// line's ICMS rate, the commission, the quantity worked out from the service
// hours and the share of a whole-order discount. Plain functions over values;
// the service-order data module reads the rows, calls these and shows the
// answers. Nothing here raises: a refusal is a value.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace RegrasOs {

// --- line amounts ---------------------------------------------------------------
// P price, Q quantity, d and a the discount and surcharge percentages,
// VlDesconto the discount per unit, Total the line total.
struct ValoresLinha {
  double Preco = 0, Qtde = 0, Desconto = 0, Acrescimo = 0, VlDesconto = 0, Total = 0;
};
// A typed discount or surcharge percentage is taken from 0 to 99 (99,5 is not).
bool PercentualAceito(double percentual);
// Discount typed: applied to price plus surcharge. P 10, Q 2, D 10: VlDesconto
// 1,00 and Total 18,00.
ValoresLinha ComDesconto(const ValoresLinha& l, double desconto);
// Surcharge typed: the discount then applies to price plus the new surcharge.
ValoresLinha ComAcrescimo(const ValoresLinha& l, double acrescimo);
// Discount per unit typed: taken from 0 to the price; its percentage is of the
// price plus the surcharge (cut), so a line without either has no base for it.
enum class DescontoEmValor { Aceito, Recusado, SemBase };
struct ResultadoVlDesconto {
  DescontoEmValor Resultado = DescontoEmValor::Recusado;
  ValoresLinha Linha;  // the new amounts when accepted
};
ResultadoVlDesconto ComVlDesconto(const ValoresLinha& l, double vlDesconto);
// Price typed: the total from it, the discount per unit kept.
ValoresLinha ComPreco(const ValoresLinha& l, double preco);
// Quantity taken: the discount per unit on the price and the total.
ValoresLinha ComQtde(const ValoresLinha& l, double qtde);
// R2(Q × (P − P × d / 100 + P × a / 100)): both percentages of the price alone.
double TotalDaLinha(double preco, double qtde, double desconto, double acrescimo);

// --- quantity ------------------------------------------------------------------
struct AvisoOs {
  QString Texto;
  bool Vermelho = false;  // else yellow
};
struct EntradaQtde {
  double Nova = 0, Atual = 0;  // typed and the line's quantity now
  bool Achou = false;          // the line's product exists
  QString TipoProduto;
  double Saldo = 0, Minimo = 0;
  bool EstoqueNegativo = false, Orcamento = false;
};
struct DecisaoQtde {
  bool Grava = false;
  double Qtde = 0;  // rounded to three decimals
  QList<AvisoOs> Avisos;
};
// Only a "Produto" is held to its balance, and only outside a quote: a zero
// balance refuses a raise, a balance below the raise refuses it; with
// negative stock allowed it is a warning.
DecisaoQtde DecidirQtde(const EntradaQtde& e);

// --- price tier ------------------------------------------------------------------
struct PrecosNivel {
  double Venda = 0, Promocao = 0, Revenda = 0, PromocaoRevenda = 0;
};
// The customer's tier: empty, "0", "1" or not a whole number the sale price,
// "2" promotion, "3" resale, "4" promotion resale, any other number 0.
double PrecoDoNivel(const QString& nivel, const PrecosNivel& p);
// Resale, promotion or promotion-resale price above zero (the chooser opens).
bool TemOutrosPrecos(const PrecosNivel& p);

// --- ICMS -----------------------------------------------------------------------
struct EntradaIcmsOs {
  QString Usuario;
  std::optional<double> IcmsTributo;  // the rate of the product's tax code, when found
  double IcmsLinha = 0;
  QString EstadoCliente, EstadoEmpresa;
  std::optional<double> IcmsVendaEstado;  // of the customer's state, when registered
};
struct ResultadoIcmsOs {
  double Icms = 0;
  QStringList Avisos;  // yellow, in order
  bool FocarCliente = false;
};
// The tax code's rate; else, inside the company's state (or when the
// company has none), the state's sale rate.
ResultadoIcmsOs IcmsDaLinha(const EntradaIcmsOs& e);

// --- commission -----------------------------------------------------------------
struct ComissaoLinha {
  std::optional<double> Comissao, VlComissao;  // unset: left as is
};
// The seller of a line chosen: the product's percentage, else its fixed
// amount (with the percentage it is of the total, when there is a total),
// else the seller's percentage.
ComissaoLinha ComissaoDoVendedor(double comissaoProduto, double comissaoValorProduto, double total, bool comVendedor,
                                 double percentualVendedor);
// The percentage an amount is of the total; none for a zero total.
std::optional<double> ComissaoDoValor(double valor, double total);
// total × percentage / 100, not rounded.
double ValorDaComissao(double total, double comissao);

// --- service hours, dates -----------------------------------------------------
// R3 of the hours from start to end, when both are set and the start is
// earlier: 08:00 to 10:30 gives 2,5.
std::optional<double> QtdeDasHoras(const QDateTime& inicio, const QDateTime& termino);
// "dd/mm/yyyy" and "dd/mm/yyyy hh:mm" as typed; none when not a date.
std::optional<QDate> DataDigitada(const QString& texto);
std::optional<QDateTime> DataHoraDigitada(const QString& texto);

// --- whole-order discount -------------------------------------------------------
// The discount's share (%) of the gross, the lines' totals plus their
// discounts; none when there is no gross.
std::optional<double> PercentualDoDescontoTotal(double desconto, double somaVlDesconto, double somaTotal);

}  // namespace RegrasOs
