// The inventory work table of the fiscal files (SPED block H, Sintegra
// record 74): the products of `estoque` under a filter copied into a
// temporary table of a private connection, recounted up to a date, without
// assets, services and zero balances, with their totals at each price.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

class TConexao;

// The stock recount of the inventory work table `tabela` (on `conexao`, which
// holds it) as of `data`, in the fiscal mode: the schema's routines, handed
// in by the window.
using RecontagemInventarioFiscal = std::function<void(const QString& tabela, const QDate& data, TConexao& conexao)>;

// The columns the caller reads of the work table: all of them with the
// totals at each price, or only each product's code, description, unit,
// balance and cost (`precocusto`, the average cost where it has none).
enum class ColunasInventarioFiscal { ComTotais, SoCusto };

// Builds `tabela` on `privada` (a connection of the caller's run alone: the
// table goes when it disconnects). `filtro` is empty or a condition on
// `estoque` beginning with " where ". Throws ErroBanco.
void MontarInventarioFiscal(TConexao& privada, const QString& tabela, const QString& filtro, const QDate& data,
                            const RecontagemInventarioFiscal& recontagem,
                            ColunasInventarioFiscal colunas = ColunasInventarioFiscal::ComTotais);
