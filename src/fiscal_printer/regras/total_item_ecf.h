// An item's total as the fiscal printer works it out, so that what a sale
// stores is what the coupon prints, to the centavo. The printer takes the
// quantity in thousandths and the unit price in centavos (or in tenths of a
// centavo for a three-decimal price), multiplies them as whole numbers and
// rounds or cuts the product to the centavo by the mode it was programmed
// with. A product worked in floating point misses the half centavo:
// 0,85 x 59,90 is 50,915 for the printer (50,92 rounded) but 50,9149... as a
// double (50,91). Nothing here raises.
#pragma once

#include <QString>
#include <QtGlobal>

namespace TotalItemEcf {

// The printer's mode for item totals; `Produto` for a terminal without a
// printer: the whole price as stored (four decimals) times the quantity,
// the product rounded half up to the centavo (1 x 3,335 gives 3,34 where a
// printer, taking 3,33, gives 3,33).
enum class TModo { Arredondar, Truncar, Produto };

// The mode of a terminal's setting `MetodoAproximacao`: "A" rounds, "T"
// cuts; with no setting a terminal with a fiscal printer cuts (the
// printer's factory mode in this program) and one without rounds.
TModo ModoDoTerminal(const QString& metodoAproximacao, bool comImpressora);

// The gross total of an item in centavos: `qtde` taken to thousandths and
// `unitario` cut to its `decimais` (2 or 3), as the drivers hand them over, their
// product rounded (half up) or cut to the centavo. 85 x 5990 -> 5092
// rounded, 5091 cut. `Produto` takes the price to four decimals whatever
// `decimais`.
qint64 Centavos(double qtde, double unitario, TModo modo, int decimais = 2);
// The same as money (50.92).
double Valor(double qtde, double unitario, TModo modo, int decimais = 2);

// The discount per unit a stored line with a discount is sold with, so that
// the printer's line (its gross, less the quantity times this discount) is
// the line's stored `total` to the centavo: 2 x 120,00 stored at 216,00 ->
// 12,00; 3 x 10,05 stored at 27,14 -> 1,003333... (3,01 on the line). Zero
// when the total is not below the gross or the quantity is not above zero.
double DescontoUnitario(double qtde, double unitario, double total, TModo modo, int decimais = 2);

}  // namespace TotalItemEcf
