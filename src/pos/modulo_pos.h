// The entries of the point-of-sale module the shell sets at start-up.
#pragma once

#include "parties/modulo_parties.h"  // DefinirEntrada

// "TBalcao" (argument: the active module text): opens the register.
void RegistrarModuloPos(const DefinirEntrada& definir);
