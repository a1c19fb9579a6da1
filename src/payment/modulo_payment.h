// The entries of the payment and cash-drawer module the shell sets at start-up.
#pragma once

#include "parties/modulo_parties.h"

void RegistrarModuloPayment(const DefinirEntrada& definir);
