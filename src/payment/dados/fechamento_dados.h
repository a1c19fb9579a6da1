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

// Updates the given columns of a row of a closing table by its `recno`,
// only while it is not supervised; false when the row is supervised (or
// gone). Throws ErroBanco.
bool GravarFechamento(const QString& tabela, qint64 recno, const QVariantMap& valores);
// A line of a closing (`apuradodet` or `apuradomaedet`), unless its
// header (`cabecalho`, by the line's company, date and, for an operator's
// line, register and operator) is supervised.
bool GravarLinhaFechamento(const QString& tabela, qint64 recno, const QVariantMap& valores);

// The operator's closing of her drawer: each line's amount difference
// recomputed, the balance difference and `Fechamento` set, as one write;
// false when the closing was supervised meanwhile. Throws ErroBanco.
bool FecharCaixaOperadora(qint64 recnoApurado, double saldoOperadora, const QDateTime& agora);

// Builds the consolidation of the dates from `inicio` to `fim` from the
// operator closings, as one write: each company's day (unless supervised)
// and the day's "TOTAL" over every company (unless supervised) are rebuilt,
// so a second run gives the same rows. Throws ErroBanco.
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
