// Reads and writes of the cash closings: the operator closings `apurado`
// with their lines `apuradodet`, the day's consolidation `apuradomae` with
// its lines `apuradomaedet`, and the drawer rows the closing screen lists.
// Every write that depends on a closing's state says so in its statement
// (a supervised closing is never changed).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <vector>

#include "platform/banco.h"

// A row as read: field names in lower case.
using TRegistro = QVariantMap;

// The rows of a statement with bound parameters. Throws ErroBanco.
std::vector<TRegistro> LerRegistros(TConexao& conexao, const QString& sql, const QVariantMap& parametros = {});

// Why a closing's write was refused: the row was supervised (by `Quem`, at
// `Quando`), or its drawer was closed by `Quem` at `Quando` after the
// screen read it; nothing when the row is gone.
struct TRecusaFechamento {
  bool Supervisionado = false;
  QString Quem;
  QDateTime Quando;
};
// The refusal as the screens say it, after the user's name: " este caixa já
// foi fechado pelo supervisor ANA em 01/03/2024 18:00, impossível fazer
// alterações !!!".
QString TextoRecusaFechamento(const TRecusaFechamento& recusa, bool mae);

// Updates the given columns of a row of a closing table by its `recno`,
// only while it is not supervised, the row locked first; false when the row
// is supervised (or gone), `recusa` saying by whom. Values that close the
// drawer (`Fechamento`) are refused too when the drawer was closed since
// the screen read it: `fechamentoLido` is the `Fechamento` the screen
// showed (null: open). Throws ErroBanco.
bool GravarFechamento(const QString& tabela, qint64 recno, const QVariantMap& valores,
                      TRecusaFechamento* recusa = nullptr, const QVariant& fechamentoLido = QVariant());
// A line of a closing (`apuradodet` or `apuradomaedet`), unless its
// header (`cabecalho`, by the line's company, date and, for an operator's
// line, register and operator) is supervised.
bool GravarLinhaFechamento(const QString& tabela, qint64 recno, const QVariantMap& valores);

// The operator's closing of her drawer by `quem`: each line's amount
// difference recomputed, the balance difference, `Fechamento` and who closed
// it set, as one write; false when the closing was supervised or closed
// meanwhile (`recusa` saying by whom). Throws ErroBanco.
bool FecharCaixaOperadora(qint64 recnoApurado, double saldoOperadora, const QDateTime& agora,
                          const QString& quem = QString(), TRecusaFechamento* recusa = nullptr);

// Builds the consolidation of the dates from `inicio` to `fim` from the
// operator closings, as one write: each company's day (unless supervised)
// and the day's "TOTAL" over every company (unless supervised) are rebuilt,
// so a second run gives the same rows. The range's operator closings are
// locked first: two terminals consolidating at once build one after the
// other, both with the same rows. Throws ErroBanco.
void ConsolidarCaixas(const QDate& inicio, const QDate& fim, const QDateTime& agora);

// The first line of a consolidated day still without a counted amount
// ("R$ Operadora" empty); empty when every line was counted. Throws ErroBanco.
QString LinhaMaeSemConferencia(TConexao& conexao, const QString& empresa, const QDate& data);

// The drawer rows of a closing: `codigo` "( + )", "( - )" or "( # )"
// selects the movements by their code, else `forma` the rows of that
// payment form. Without an operator (a consolidated day) the company's rows
// of the date; without a company either ("TOTAL") every row of the date.
struct TGavetaFechamento {
  QString Empresa, Operador, NumeroCaixa;
  QDate Data;
};
std::vector<TRegistro> LerMovimentos(TConexao& conexao, const TGavetaFechamento& g, const QString& codigo,
                                     const QString& forma);
// The drawer's balance per payment form: every movement counted under the
// form in its `Vendedor` (exchange credits, with no form, apart), ordered by
// the amount; rows with `formapagamento` and `valor`.
std::vector<TRegistro> SaldoPorForma(TConexao& conexao, const TGavetaFechamento& g);
