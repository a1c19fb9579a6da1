// The inventory of the fiscal files (SPED block H, Sintegra record 74): the
// products of `estoque` under a filter with the balances a fiscal recount up
// to a date gives them, without assets, services and zero balances, read by
// one select. Nothing is copied and nothing is written: the live table is
// only read.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <future>
#include <vector>

class TConexao;

// The balances of the fiscal recount as of `data` of the rows of `estoque`
// under `filtro` (empty or " where ..."), as a select of `scodigo`,
// `sempresa` and `ssaldo` that the inventory joins (the schema's routine,
// handed in by the window; asked on `conexao`). Without one the stored
// balances count.
using SaldosInventarioFiscal = std::function<QString(const QDate& data, const QString& filtro, TConexao& conexao)>;

// The inventory's select: each product of `estoque` under `filtro` (empty or
// a condition on it beginning with " where ") that is neither an asset nor a
// service and whose balance is not zero, with its code, description, unit,
// company, balance (`saldo`, kept to the four decimals of the stock table)
// and cost (`precocusto`, the average cost where it has none), in code
// order; `condicao` (empty or " and ...", on those names) narrows it.
// Throws ErroBanco when the balances cannot be had.
QString SelecaoInventarioFiscal(TConexao& conexao, const QString& filtro, const QDate& data,
                                const SaldosInventarioFiscal& saldos, const QString& condicao = QString());

// One product of the inventory as its select gives it.
struct ItemInventarioFiscal {
  QString Codigo, Descricao, Unidade;
  double Saldo = 0, Custo = 0;
};

// The products the inventory's select `sql` gives, in its order, read on a
// connection of its own to the server of `origem` (ConexaoIrma, named
// `nome`, opened here) and on a thread of its own, so that the server works
// it out while the file's other records are written; the future throws what
// the read threw.
std::future<std::vector<ItemInventarioFiscal>> AdiantarInventarioFiscal(const TConexao& origem, const QString& nome,
                                                                        const QString& sql);
