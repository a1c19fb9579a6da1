// The price and margin formulas of the product record. "Rounded" is the hub's
// rounding to the company's number of decimals; the resale price from its
// margin and the lowest price from the cost are left unrounded. A base of 0
// never reaches a division: callers test the base first, and these return 0.
#pragma once

// The sale price from the margin M (per cent) over `base` (the cost when
// above 0, else the purchase price); with `lucroIpi` the margin also carries
// M x IPI / 100.
double PrecoVendaPelaMargem(double base, double margem, double ipi, bool lucroIpi, int decimais);
// The margin of a price over a base, rounded: (preco x 100 - base x 100) / base.
double MargemDoPreco(double preco, double base, int decimais);
// The resale price from its margin over the cost, not rounded.
double PrecoRevendaPelaMargem(double custo, double margem);
// The lowest price a tier may have: the cost plus the company's percentage.
double PrecoMinimoDoCusto(double custo, double percentual);
// The base of the margins: the cost when above 0, else the purchase price.
inline double BaseDaMargem(double custo, double compra) { return custo > 0 ? custo : compra; }
