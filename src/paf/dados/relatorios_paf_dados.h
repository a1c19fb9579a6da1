// What the reports of the fiscal menu read: the registered printers, the
// restaurant's moved items and open tables, and the fuellings not yet on a
// coupon. Each answers the report's lines; throws ErroBanco.
#pragma once

#include <QString>
#include <QStringList>

class TConexao;

// The serial numbers of `impfiscal` (of the company when `empresa` is not
// empty), in the table's order.
QStringList SeriesRegistradasPaf(TConexao& conexao, const QString& empresa);
// The table transfer report and the open tables report (restaurant).
QStringList LinhasTransferenciaMesasPaf(TConexao& conexao);
QStringList LinhasMesasAbertasPaf(TConexao& conexao);
// The pending fuellings report (fuel station).
QStringList LinhasAbastecimentosPendentesPaf(TConexao& conexao);
