// Rules of the documents the register brings in from other stations
// (counter pre-sales, quotes and DAVs, pre-orders, service orders) and of the
// quote it saves itself: how a typed number is read, how a source line maps
// onto an item, the payment memo of a service order's receivables and the
// number the quote shows. Plain functions over values.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace CapturaCaixa {

// The integer value of a text (0 when it is not a number) written with
// leading zeros to `n` digits.
QString Digitos(const QString& texto, int n);
// Every digit of a text, in order.
QString SoDigitos(const QString& texto);

// The suffix a short number takes: the terminal's number, or the last two
// digits of the year when the terminal has none.
QString SufixoDoTerminal(const QString& numeroCaixa, const QDate& hoje);

// The numbers a text typed in the pre-sale field is looked up by, in order:
// a text holding "OR" or "PV" as typed; otherwise "OR-" + 8 digits of the
// part before "/" + the "/" and what follows it (only when a "/" was typed),
// then "PV" + 10 digits of the text's digits.
QStringList CandidatosPreVenda(const QString& texto);
// A DAV number typed short in the PAF edition: "DAV" + 10 digits.
QString NumeroDav(const QString& texto);
// A service-order number: a text holding "OS" as typed; with "/" "OS-" + 8
// digits + the "/" part; otherwise "Os-" + 8 digits + "/" + the suffix.
QString NumeroOrdemServico(const QString& texto, const QString& sufixo);

// The item kind of a counter pre-sale line: "T" (taken back) becomes "D",
// "B" becomes "C", anything else stays.
QString TipoItemDoTransito(const QString& tipoLinha);
// A discount or surcharge cut (not rounded) to two decimals.
double Cortar2(double valor);

// One receivable of a service order in the payment memo: " A Vista => "
// with its real value when one was received, else " A Prazo => " with the
// expected value and its due date; the form dotted to 20 characters and
// the value right-aligned in 15.
QString LinhaMemoRecebivel(const QString& forma, double valorReal, double valorPrevisto, const QDate& vencimento,
                           int decimais);

// The quote number as told to the cashier: in "MINAS GERAIS" "OR-" + the
// number with every "OR-0" taken out, elsewhere the number itself.
QString NumeroOrcamentoMostrado(const QString& numero, const QString& estado);

// The total of a quote line: with truncation, (qtde x price cut to two
// decimals) - qtde x unit discount + qtde x unit surcharge, cut to two
// decimals; otherwise the item's own total.
double TotalLinhaOrcamento(double qtde, double preco, double vlDesconto, double vlAcrescimo, bool truncar,
                           double totalItem);

// The table a claim of a captured document names, by the kind of document.
inline const char* const kTransito = "transito";
inline const char* const kOrcamento = "os";
inline const char* const kPrePedido = "venda";

}  // namespace CapturaCaixa
