// The order in which a coupon's payments reach the fiscal printer, so that
// the change it prints is the change the payment panel showed. A printer
// closes its payments the moment they reach the coupon's total and refuses
// any payment after that: cash above the bill with a card beside it (20,00
// in cash and 2,10 by card on 12,10) must go last, or the printer prints a
// change of 7,90 and refuses the card. Nothing here raises.
#pragma once

#include <QList>
#include <QtGlobal>

namespace OrdemPagamentos {

// The positions (0-based) of `valores` above zero in the order they are
// sent for a coupon of `total` (all in centavos). In the given order, unless
// that order reaches the total before its last payment: then the first
// payment larger than the change goes last (the one the change comes out
// of), the others before it in their order. Nothing larger than the change:
// the given order (no order takes such a payment; the printer refuses it).
// {2000, 210} on 1210 -> {1, 0}; {1000, 210} on 1210 -> {0, 1};
// {0, 2000, 0, 210} on 1210 -> {3, 1}; without a total -> the given order.
QList<int> Ordem(const QList<qint64>& valores, qint64 total);

}  // namespace OrdemPagamentos
