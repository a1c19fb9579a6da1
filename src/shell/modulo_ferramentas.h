// The entries of the shell's own tools the main menu opens: the companies
// of the group, the activity-log viewer, the SQL console, the price check
// and the nozzle calibration.
#pragma once

#include "parties/modulo_parties.h"

void RegistrarFerramentasShell(const DefinirEntrada& definir);
