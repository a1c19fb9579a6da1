// The fuel sales a nozzle waits on: a sale of the nozzle's plate ("Bico 03")
// with no coupon and no cash row or title whose document begins with the
// sale's number. The register lists them, and a nozzle waiting for payment
// ("A") is set free ("L") only once none is left, whoever paid the last one
// (the register, the pending sales printed before the Z).
//
// Reads over a connection; they throw ErroBanco.
#pragma once

#include <QList>
#include <QString>

#include "platform/banco.h"

namespace VendasBico {

// The recnos of the sales still waiting on the nozzle whose sales carry
// `placa`, in order. `travar` reads them under a shared lock, for a write
// whose outcome depends on them (a payment of another terminal committed
// meanwhile is seen).
QList<qint64> Pendentes(TConexao& rede, const QString& placa, bool travar = false);

// The statement setting the nozzle `:bico` free, run once Pendentes is
// empty; a disabled nozzle stays disabled.
inline const QString SqlLiberar = QStringLiteral("update bomba set status='L' where nome=:bico and status='A'");

}  // namespace VendasBico
