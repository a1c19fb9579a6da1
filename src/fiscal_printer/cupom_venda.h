// One fiscal coupon's life for every sale screen that prints one (the
// register, the restaurant's hall, counter, delivery and fast food, the
// fuel register, the workshop's order) and for the layer's own coupons of
// the fiscal day (pending pre-sales and fuel sales, the fuel remainder):
// the payment's forms checked against the printer's before the coupon
// opens, and a coupon the printer holds open settled when a screen opens
// and before any new coupon, from the printer's own state and the
// terminal's pending mark (fiscal_printer/dados/fechamento_pendente.h): a
// coupon paid whole is ended and its sale recorded once, one not paid is
// cancelled and its sale put back as it was. The rule is
// fiscal_printer/regras/vida_cupom.h; this unit asks the printer and does
// on it what the rule decides. The screen records or puts back its own sale
// and tells the user the one message `TextoDoAcerto` gives. Nothing here
// shows a window but that message.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "fiscal_printer/dados/fechamento_pendente.h"
#include "fiscal_printer/regras/vida_cupom.h"

class TConexao;
class QWidget;

namespace CupomVenda {

// What the settling leaves the screen to do with its sale.
enum class TResultado {
  Nada,      // nothing was open or pending
  Esperar,   // the printer does not answer (or another screen's payment waits): nothing changed
  Gravar,    // the coupon closed: the sale of the mark is recorded (the mark stands at "S")
  // The coupon did not close (or was cancelled) and none is open now: the
  // sale goes back; the mark, at "P" or "C", stays for the screen to drop
  // once it has put the sale back (FechamentoPendente::Limpar).
  Desfazer,
};

struct TAcerto {
  TResultado Resultado = TResultado::Nada;
  // The mark as it was read (its sale and kept values); empty without one.
  FechamentoPendente::TMarca Marca;
  // What the printer was told: a paid closing ended, an open coupon cancelled.
  bool Terminado = false, Cancelado = false;
  // The coupon concerned, as the printer numbers it.
  int Coo = 0;
  // The mark waiting is another screen's (that screen settles it when it opens).
  bool DeOutraTela = false;
};

// Reads the printer and the terminal's mark and settles them for the screen
// `origem` (the mark's "Origem"; empty: the register's): a marked coupon
// paid whole is ended, an open coupon not paid is cancelled (unless
// `cupomDaTela`: the screen's own sale in hand is on it), the mark set
// closed ("S") for a coupon that closed and "C" before a coupon is
// cancelled. A run stopped anywhere, settled again, ends the same: the
// screen puts its sale back or records it and only then drops the mark.
// Throws ErroBanco (the mark is the local database's).
TAcerto Acertar(TConexao& local, const QString& origem, bool cupomDaTela = false);

// The coupon open on the printer cancelled, the terminal's pending mark
// turned to "C" first: a stop after the printer's cancellation is never
// read as a coupon that closed. True when the printer cancelled it. The
// caller puts its sale back, then drops the mark. Throws ErroBanco.
bool CancelarCupomMarcado(TConexao& local);

// The one message telling the user what the settling did ("o cupom fiscal
// 000012 ficou aberto na impressora e foi cancelado; a venda VN-... voltou
// para a tela !!!"); empty when nothing was done. `sale` names the sale
// when the mark has none.
QString TextoDoAcerto(const TAcerto& a, const QString& venda = QString());

// Before a coupon of a routine that keeps no pending payment of its own (a
// pump calibration, a workshop order, the fiscal day's own coupons): a
// coupon left open with no payment waiting on it is cancelled and the user
// told; false, after its message, when a payment
// of a sale screen waits on the printer (that screen settles it when it
// opens) or the printer does not answer.
bool LiberarImpressora(TConexao& local);

// The sale `numero` of a screen whose coupon the printer refused part-way
// through its payment (`emCurso`: the sale the screen kept as such) still
// has it open in its closing, under the terminal's pending mark: the next
// payment is paid on that coupon, not on a new one. False otherwise.
bool PagarNoMesmoCupom(TConexao& local, const QString& emCurso, const QString& numero);

// The cashier's question after a payment the printer refused part-way,
// with what the printer already took; "SIM" cancels the coupon, "NÃO"
// keeps it to pay the rest in another form.
QString PerguntaDoCupomEmCurso(const QString& recebido);

// The first of `formas` (a payment's forms, as the printer names them) the
// printer lacks, told with the forms it has; empty when it has every one or
// its model cannot tell.
QString RecusaDasFormas(const QStringList& formas);

// The screen `modulo` ("Lume Negro", "Melvora", "Oficina") printing its
// coupon while the object lives (TGrImpFiscal::TelaDoCupom), the previous
// one back afterwards. Given the bill being closed, that is the coupon's
// `TotalVenda` meanwhile: the drivers send cash with change after the other
// forms by it.
class TTelaDoCupom {
public:
  explicit TTelaDoCupom(const QString& modulo);
  TTelaDoCupom(const QString& modulo, double total);
  ~TTelaDoCupom();
  TTelaDoCupom(const TTelaDoCupom&) = delete;
  TTelaDoCupom& operator=(const TTelaDoCupom&) = delete;

private:
  QString m_antes;
  std::optional<double> m_totalAntes;
};

// A payment's rows as the form (its description) and the amount.
using TPagamentos = QList<QPair<QString, double>>;

// The coupon of a stored document (a service order, its lines in
// `tabelaItens`) printed from the payment its payment dialog is about to
// write, before anything is written: only a coupon that closed lets the
// payment be written, and the document takes the coupon's number in that
// write. A coupon the printer refuses part-way through its payment stays
// open in its closing for the rest in another form, or is cancelled, as the
// cashier answers. The terminal's pending mark (screen `origem`) keeps the
// coupon and its payments from before it opens until the payment is
// written, so a coupon a stop closed before the write is paid once, with
// its own number, at the next opening of the payment (`Retomar`). One
// object per document, kept while the screen shows it.
class TCupomAntesDaGravacao {
public:
  TCupomAntesDaGravacao(TConexao& local, const QString& origem, const QString& tabelaItens,
                        const QString& tabelaCabecalho, const QString& empresa, const QString& numero);

  // The screen's own pending mark's document, as the screen opens (its
  // company `empresa` when the mark does not name one); null without a mark
  // of `origem`. Throws ErroBanco.
  static std::unique_ptr<TCupomAntesDaGravacao> DaMarca(TConexao& local, const QString& origem,
                                                        const QString& tabelaItens, const QString& tabelaCabecalho,
                                                        const QString& empresa);

  const QString& Numero() const { return m_numero; }
  const QString& Empresa() const { return m_empresa; }
  // The document `numero` has its payment written (asked of the screen's
  // own tables; unset: never).
  std::function<bool(const QString& numero)> Gravado;
  // At the opening of the payment: the screen's pending mark a stop left
  // settled. A coupon that did not close is cancelled (told) and nothing
  // owed; one that closed for a document whose payment was written leaves
  // no mark; one that closed for this document is its coupon, its payment
  // to be written with the same payments and no second coupon (told). False,
  // after its message, when the payment cannot open now: the printer does
  // not answer, or another document owes its closed coupon's payment.
  bool Retomar();
  // The coupon for `pagamentos`: a coupon left open settled first, then the
  // document's lines and these payments; a closing refused part-way goes on
  // on the same coupon. True when the coupon closed with these payments
  // (also when it already had and only the write is tried again); false,
  // after the messages, with nothing to write.
  bool Imprimir(const TPagamentos& pagamentos, QWidget* foco);
  // The payment was written: the mark goes.
  void Gravou();
  // The payment was left unwritten: a coupon of the document still open is
  // cancelled and the cashier told; one that closed is told as owing its
  // payment. True when either was told.
  bool Abandonar();
  // The closed coupon's number; empty while none closed.
  const QString& Cupom() const { return m_cupom; }

private:
  TConexao& m_local;
  QString m_origem, m_itens, m_cabecalho, m_empresa, m_numero;
  // A coupon of the document was opened and has not closed; the number it
  // takes (the printer's counter before it, plus one).
  bool m_aberto = false;
  QString m_coo;
  QString m_cupom;
  TPagamentos m_pagos;
  bool cancelar(const QString& porque);
  // The mark for this document's coupon with `pagamentos`, in `estado`;
  // false, after the message, when it could not be written.
  bool marcar(const QString& estado, const TPagamentos& pagamentos);
  // This document's mark dropped (another's is left).
  void limparMarca();
};

// The payment rows as the query the printer layer reads a document's
// payment rows by (formapagamento, valororiginal, valorprevisto).
QString ConsultaDosPagamentos(const TPagamentos& pagamentos);

}  // namespace CupomVenda
