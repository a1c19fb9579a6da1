// Money routines the sale, payment and receipt screens share: a customer's
// loyalty bonus and paying with it, the ledger titles of a card payment, and
// the refusal to sell on a terminal without a cash-register number. The
// price choice, the card's gross value, the dollar amount and the quantity
// for a wanted amount are routines of the hub (proceda_precos.cpp).
#pragma once

#include <QDate>
#include <QString>

// The company settings these routines read; the configuration loader fills
// them after each login.
struct TConfigDinheiro {
  // The names of the price kinds 1 to 4 (sale, promotional, resale,
  // promotional resale); empty: the currency symbol and the kind's word.
  QString NomesPreco[4];
  // The payment form that stands for payment with the loyalty bonus.
  QString FormaPagamentoFidelidade;
  // The cost centres of the card titles.
  QString CartaoPrincipal, CartaoSecundario;
};
TConfigDinheiro& ConfigDinheiro();
// The name of price kind 1 to 4 as the price list shows it.
QString NomePreco(int tipo);

// A table name a caller hands over: letters, digits and "_" only, so it can
// go into a statement as it is.

// The customer's open loyalty bonus: the sum of granted minus spent over his
// rows not yet spent; 0 when there are none or they cannot be read.
double SaldoFidelidade(const QString& cliente);

// Whether the customer's open bonus covers `valor` paid in `forma` (true for
// any other payment form); when it does not, the refusal is told, as
// `UtilizarFidelidade` tells it. Nothing is written: the register asks before
// its coupon closes, so that a refusal leaves the sale on the screen with
// nothing printed or recorded, and spends the bonus once the sale is stored.
bool FidelidadeCobre(const QString& forma, const QString& cliente, double valor);

// Pays `valor` of the document with the customer's bonus when `forma` is the
// loyalty payment form: the oldest bonus is spent first, the document's
// `valorfidelidade` grows by the amount. Everything runs in one transaction
// with the open rows locked, so two terminals never spend the same bonus and
// nothing is left half spent. True to go on (also for any other payment
// form, without a statement); false, after saying why, when the amount is
// above the open bonus or the spending failed.
bool UtilizarFidelidade(const QString& forma, const QString& cliente, const QString& documento, const QString& empresa,
                        const QString& tabela, double valor);

// The ledger titles of a card payment, written together or not at all: the
// full value received (only with the option "vidaclientebaixacartaovalorcheio"
// and no title of the document yet), the administration fee paid and, unless
// `semComplemento`, the fee received back as complement of the net value.
// False (and logged) when they could not be written.
bool LancarTaxaCartao(const QString& documento, const QString& empresa, const QString& cliente, const QString& forma,
                      const QDate& vencimento, const QString& conta, double taxa, double valorCheio,
                      bool semComplemento);

// The same titles as part of a larger business write (throws ErroBanco).
class EscritaRede;
void LancarTaxaCartao(EscritaRede& escrita, const QString& documento, const QString& empresa, const QString& cliente,
                      const QString& forma, const QDate& vencimento, const QString& conta, double taxa,
                      double valorCheio, bool semComplemento);

// The gross value of a card title whose net value is `liquido` under a fee
// of `taxa` percent (`liquido` itself when there is no fee or when the fee
// is 100 % or more).
double ValorBrutoCartao(double liquido, double taxa);

// The smallest quantity in steps of 0,001 whose value at `preco` reaches
// `valor`; when that value does not show as `valor` at two decimals, the
// largest whose value stays within it. 0 for a price of 0 or less.
double QuantidadeParaValor(double valor, double preco);

// Returns only when the terminal has a cash-register number; otherwise says
// where to set it and ends the calling operation silently (EAbort).
void ExigirNumeroCaixa();
