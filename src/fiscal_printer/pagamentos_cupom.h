// The payment amounts of the coupon being closed, which the close-coupon
// operations of the fiscal printer drivers print as the coupon's payment
// lines. They are read from the terminal's sale header (`cfbalcao`, local
// database) right before the close.
#pragma once

#include <array>

// Amount n of the coupon is PagamentosCupom[n - 1] (n from 1 to 12). The
// values stay until the next load.
extern std::array<double, 12> PagamentosCupom;

// Loads the twelve amounts: amount 1 is `Pagamento1`; amount n (2 to 12) is
// `Pagamento`n when its payment form `forma`n is filled, else 0. When the
// header cannot be read (or holds no row) every amount is 0 and the result
// is false, so the caller refuses the close instead of printing the payments
// of an earlier coupon; the read failure is shown and logged.
bool CarregarPagamentosCupom();
