#include "nfe/modulo_nfe.h"

void RegistrarModuloNfe(const DefinirEntradaNfe& definir) {
  // No NF-e window exists yet: the issuing screen registers its entries here.
  (void)definir;
}
