// The payment panel's rules as plain functions over values: the table the
// panel pays, the payment-form lists, the first amount, the documents of a
// sale's payment, the tip against the change, the bill and item discounts
// and surcharges and when a discount needs a supervisor, and the line a
// table transfer adds to the sale's observation. No database, no widgets,
// nothing raises.
#pragma once

#include <QString>
#include <QStringList>

namespace RegrasPagamentoMesa {

// --- the panel -----------------------------------------------------------------
// The table typed in the payment panel: "BLC" stays, any other text is its
// integer value in 3 digits ("7" gives "007"; "", "ab" give "000", which
// closes the panel).
QString MesaDoPagamento(const QString& texto);
// The descriptions a payment-form list offers: the first list all of them,
// the others all but "DINHEIRO" (exact text), so cash is only ever form 1.
QStringList FormasDaLista(const QStringList& descricoes, bool primeira);
// Whether a description may be listed at all ("TROCA", "REPIQUE" and the
// "SANGRIA..." forms are not payment forms).
bool FormaListavel(const QString& descricao);
// The first amount the panel proposes: the bill less the tip; in a delivery
// order paid with more (`frete` above 0) the larger of that and the bill,
// less the tip. 2 decimals.
double PrimeiroPagamento(bool delivery, double total, double frete, double repique);
// "Total = 110,00" for the customer's pole display.
QString LinhaTorreTotal(double total);

// --- earlier postings --------------------------------------------------------------
// Whether a document is one of a sale's payment: the sale number, "-F" and
// two digits, exactly ("VN-12-F01" is VN-12's, "VN-120-F01" is not).
bool DocumentoDoPagamento(const QString& numero, const QString& documento);
// A title posted by a payment and settled or reconciled since: reconciled
// ("SIM"), moved by a distribution (entry type other than "NORMAL"), or
// received (type "3" or "4") on another day than its document date (a
// payment's own received titles carry the payment's date on both).
bool TituloQuitadoDepois(const QString& tipo, const QString& conciliado, const QString& tipoLancamento,
                         const QString& dataDocumento, const QString& dataPagamento);

// --- tip (repique) -------------------------------------------------------------------
// The change left after the tip: payments − bill − tip (2 decimals); the tip
// is refused when it is above 0 and larger than payments − bill.
struct TRepique {
  bool Recusado = false;
  double Troco = 0;
};
TRepique Repique(double pagamentos, double total, double repique);
// "Troco R$ 5,00".
QString TextoTroco(double troco);

// --- discounts -----------------------------------------------------------------------
// A discount in percent needs a supervisor when the company sets a maximum
// (above 0), the user lacks the discount right and the percent exceeds it.
bool DescontoPrecisaLiberacao(double maximo, bool temDireito, double percentual);
// A value as a percent of a base (0 when the base is not above 0).
double Percentual(double valor, double base);
// The bill discount of a percent: on the bill before its discount, the
// service row left out (it is never discounted); 2 decimals. (Bill 110,00
// with a service of 10,00 and no discount, 10 %: 10,00.)
double DescontoDaConta(double total, double descontoAtual, double servico, double percentual);
// The items a bill discount is taken from, and its percent shown (panel,
// F2 and period report alike) is of them: the bill before its discount, the
// service row left out (a bill of 121,00 after 10,00 off, holding 11,00 of
// service: 120,00, so 10,00 is 8,33 %).
double ItensDaConta(double total, double descontoTotal, double servico);
// An item's discount percent is accepted while the line stays above the
// discount (20,00 at 100 % is refused).
bool DescontoItemAceito(double totalLinha, double percentual);
// The unit discount of a percent of the price (2 decimals).
double DescontoUnitario(double preco, double percentual);
// A line's surcharge of a percent of its total (2 decimals: 10 % of 45,00 is 4,50).
double AcrescimoDaLinha(double totalLinha, double percentual);

// --- table transfer --------------------------------------------------------------------
// The line a transfer adds to the destination sale's observation (CR LF
// first): "Transferência Mesa 005 Venda:VN-1 Total de R$:1.234,50".
QString LinhaTransferencia(const QString& origem, const QString& venda, double total);

}  // namespace RegrasPagamentoMesa
