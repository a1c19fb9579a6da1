#include "fiscal_printer/regras/total_item_ecf.h"

#include <cmath>

namespace TotalItemEcf {

TModo ModoDoTerminal(const QString& metodoAproximacao, bool comImpressora) {
  const QString m = metodoAproximacao.trimmed().toUpper();
  if (m == QLatin1String("A")) return TModo::Arredondar;
  if (m == QLatin1String("T")) return TModo::Truncar;
  return comImpressora ? TModo::Truncar : TModo::Arredondar;
}

qint64 Centavos(double qtde, double unitario, TModo modo, int decimais) {
  const bool produto4 = modo == TModo::Produto;
  const qint64 escala = produto4 ? 10000 : decimais == 3 ? 1000 : 100;
  const qint64 q = std::llround(qtde * 1000.0);
  // The drivers hand the printer the price cut to its decimals; without a
  // printer the price is the one stored.
  const qint64 u = produto4 ? std::llround(unitario * double(escala))
                            : qint64(std::floor(unitario * double(escala) + 1e-6));
  // The product is in thousandths of a quantity times the price's unit:
  // one centavo is `divisor` of it.
  const qint64 divisor = 1000 * escala / 100;
  const qint64 produto = q * u;
  const qint64 sinal = produto < 0 ? -1 : 1;
  const qint64 absoluto = produto * sinal;
  const qint64 centavos =
      modo == TModo::Truncar ? absoluto / divisor : (absoluto + divisor / 2) / divisor;
  return centavos * sinal;
}

double Valor(double qtde, double unitario, TModo modo, int decimais) {
  return double(Centavos(qtde, unitario, modo, decimais)) / 100.0;
}

double DescontoUnitario(double qtde, double unitario, double total, TModo modo, int decimais) {
  if (!(qtde > 0)) return 0;
  const qint64 desconto = Centavos(qtde, unitario, modo, decimais) - std::llround(total * 100.0);
  return desconto > 0 ? double(desconto) / 100.0 / qtde : 0;
}

}  // namespace TotalItemEcf
