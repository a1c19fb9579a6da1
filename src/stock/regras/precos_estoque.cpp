/*
 * Computes sale, resale and minimum prices and margins from plain numbers, keeping no state.
 */
#include "stock/regras/precos_estoque.h"

#include "shared/rotinas_numero.h"

double PrecoVendaPelaMargem(double base, double margem, double ipi, bool lucroIpi, int decimais) {
  double v = base + base / 100 * margem;
  // The extra part does not depend on base: with base 100, margem 20 and ipi 10, v goes from 120
  // to 122.
  if (lucroIpi) v += margem * ipi / 100;
  return RotinasNumero::Arredondar(decimais, v);
}

double MargemDoPreco(double preco, double base, int decimais) {
  if (base <= 0) return 0;
  return RotinasNumero::Arredondar(decimais, (preco * 100 - base * 100) / base);
}

double PrecoRevendaPelaMargem(double custo, double margem) { return custo * (margem / 100 + 1); }

double PrecoMinimoDoCusto(double custo, double percentual) { return custo + custo * percentual / 100; }
