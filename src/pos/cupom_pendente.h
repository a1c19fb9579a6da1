// What the fiscal printer says of a coupon a payment is waiting on: the
// printer's own counters settle a pending closing (fiscal_printer/dados/
// fechamento_pendente.h), and the coupon open on the printer gives the
// number a closing is recorded under.
#pragma once

#include <QString>

#include "fiscal_printer/dados/fechamento_pendente.h"

// The pending coupon numbered `coo` closed when no coupon is open and the
// printer's counter stands at that number or past it (a linked receipt may
// have followed); nothing is known when the printer does not answer.
FechamentoPendente::TCupom CupomPendenteFechou(const QString& coo);

// The number of the coupon open on the printer: the one the layer read when
// it opened it, or the printer's counter while a coupon is open; empty when
// no coupon can be named.
QString CooDoCupomAberto(const QString& lidoNaAbertura);
