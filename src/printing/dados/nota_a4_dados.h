// Reads and writes of the A4 simple note: the work table `vendadet` of the
// scratch database (emptied with `detalhe`, filled in one statement and read
// back by lot and record), the returns of consigned lines and the dollar of
// a day. Failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <functional>
#include <vector>

#include "printing/regras/nota_a4.h"

class TConexao;

namespace NotaA4Dados {

// Writes the rows over the emptied work table in one statement, emptying the
// invoice's `detalhe` too when asked; with `semZeradas` the rows left without
// quantity are dropped (then, and inside a transaction already open, the
// write is one transaction).
// A missing table is made by `criar` and the write runs again. The rows as
// the note prints them: by lot, then in the order written.
std::vector<NotaA4Regras::Linha> GravarTrabalho(TConexao& tmp, const std::vector<NotaA4Regras::Linha>& linhas,
                                                bool semZeradas, bool limparDetalhe,
                                                const std::function<void()>& criar);
// What was returned of each line: the quantities of the item rows of
// `tabelaItens` whose `classificacaofiscal` holds the line's record number.
QHash<qint64, double> LerDevolucoes(TConexao& rede, const QString& tabelaItens, const QList<qint64>& recnos);
// `dolar`.`valor` of the day; 1 when there is none.
double LerCambio(TConexao& rede, const QDate& data);

}  // namespace NotaA4Dados
