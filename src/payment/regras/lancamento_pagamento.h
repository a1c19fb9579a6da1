// Posting the payment split: which side the dialog works on, the ledger title
// and the cash row each planned instalment becomes, the customer-account
// merge, the comparison of the rows with the document total and the weekend
// rule for due dates. Pure rules over values; the posting itself writes what
// they give in one transaction (payment/dados/lancamento_dados.h).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "finance/regras/titulo.h"
#include "payment/regras/linha_caixa.h"
#include "payment/regras/planos_pagamento.h"

// The dialog works on receivables unless the document is a purchase-like one
// (or has no party) and the post button does not say "Receber / ".
bool ModoRecebimento(bool atividadeOrganizador, const QString& parte, const QString& tipoDocumento,
                     const QString& legendaBotao);

// What the posting takes from the dialog for every title.
struct TContextoLancamento {
  bool Receber = true;
  bool AbaCartao = false;
  QString NumeroDocumento;  // the document's number (its "OR" prefix makes a quote's titles)
  QString Empresa;          // the titles' company, already resolved
  QDate DataEmissao;
  QString Operador;
  QString Maquina;  // argument 16 of the dialog, into `maquina`
  QDateTime Agora;  // the server date and time
  double DescontoDocumento = 0;
  QString Vendedor;
  QString NumeroCaixa, EmpresaCaixa;  // the cash rows' register and company
};

// One title to write, with the cash row that goes before it (receivables of
// kind "2" or "4") and the card fee of its row.
struct TLancamentoTitulo {
  TTitulo Titulo;
  QString Maquina;
  qint64 RecnoExistente = 0;  // the customer's open account title to update
  std::optional<TLinhaCaixa> Caixa;
  double TaxaCartao = 0;
};

// The ledger title code of a row.
QString TipoTituloParcela(bool receber, const QString& numeroDocumento, double valorReal);

// The title of one scratch row; `taxaRede` is the percent fee of the row's
// payment method (0 when not found); it applies on receivables outside the
// card tab.
TLancamentoTitulo TituloDaParcela(const TParcela& linha, const TContextoLancamento& c, double taxaRede);

// The customer's open account title with this document's charge merged in:
// kind "2", planned and original value the open balance plus the charge; the
// cash row carries the charge of this document alone.
TLancamentoTitulo TituloContaCliente(const TParcela& linha, const TContextoLancamento& c, qint64 recnoAberto,
                                     double saldoAberto);

// The rows' sum may not be below the document total; both compared at
// centavos.
bool SomaAbaixoDoTotal(double soma, double total);

// The weekend questions for a due date (empty when it is a weekday): the text
// after the nickname and the days a "SIM" adds.
struct TPerguntaFimDeSemana {
  QString Texto;
  int Dias = 0;
};
std::optional<TPerguntaFimDeSemana> PerguntaFimDeSemana(const QDate& vencimento);
