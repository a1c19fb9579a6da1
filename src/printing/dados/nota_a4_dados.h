// Reads and writes of the A4 simple note: the work table `vendadet` of the
// scratch database (emptied with `detalhe` and filled in one statement, its
// rows put in the order the table gives them back), the returns of consigned
// lines and the dollar of a day. Failures throw ErroBanco.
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
// invoice's `detalhe` too when asked; with `semZeradas` the rows without
// quantity are left out. Inside a transaction already open the write is that
// transaction's. A missing table is made by `criar` and the write runs
// again. The rows as the note prints them, as the table keeps them: by lot,
// then in the order written (read back only when a lot is not plain ASCII).
std::vector<NotaA4Regras::Linha> GravarTrabalho(TConexao& tmp, const std::vector<NotaA4Regras::Linha>& linhas,
                                                bool semZeradas, bool limparDetalhe,
                                                const std::function<void()>& criar);
// What was returned of each line: the quantities of the item rows of
// `tabelaItens` whose `classificacaofiscal` holds the line's record number.
QHash<qint64, double> LerDevolucoes(TConexao& rede, const QString& tabelaItens, const QList<qint64>& recnos);
// `dolar`.`valor` of the day; 1 when there is none.
double LerCambio(TConexao& rede, const QDate& data);

}  // namespace NotaA4Dados
