// The entries of the fuel station module the shell sets at start-up.
#pragma once

#include "parties/modulo_parties.h"  // DefinirEntrada

// "TLumeCaixa.FormaAtende" (the module name): the fuel sale screen;
// "TTabelasLume.Editartanque": the tank register.
void RegistrarModuloFuel(const DefinirEntrada& definir);
