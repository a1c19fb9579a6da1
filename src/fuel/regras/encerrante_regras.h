// A nozzle's closing for one attendant and day: from the real reading the
// attendant took, the opening reading, the fuellings recorded and the day's
// calibrations, the reading the fuellings imply, the litres and money sold
// and the differences.
#pragma once

#include <vector>

// A fuelling of the nozzle, attendant and day.
struct TAbastecimentoEncerrante {
  double InicioLitros = 0, FimLitros = 0, TotalLitros = 0, Total = 0, PrecoLitro = 0;
};

struct TContaEncerrante {
  double InicioLitros = 0, FimLitros = 0, TotalLitros = 0, TotalValor = 0;
  double TotalLitrosReal = 0, TotalValorReal = 0, DiferencaLitros = 0, DiferencaValor = 0;
};

// `abertura`: the real reading of the nozzle's latest closing before the
// day (0: none, then the lowest start reading of the fuellings);
// `afericoes`: the litres of every calibration of the nozzle that day;
// `abastecimentos` in ascending start reading (the last one gives the price).
// Without fuellings the implied reading is the opening plus the
// calibrations, nothing is sold, and the whole movement of the totalizer is
// the difference, valued at `precoSemAbastecimento` (the nozzle's price):
// opening 1000, real 1030, price 5: difference 30 L, 150,00.
TContaEncerrante CalculaEncerrante(double abertura, double afericoes, double fimLitrosReal,
                                   const std::vector<TAbastecimentoEncerrante>& abastecimentos,
                                   double precoSemAbastecimento = 0);
