// The configuration loaders of the schema data module
// (TGenericoDb::SetConfiguracaoGlobal, which runs SetConfiguracaoLocal): they
// fill the typed settings of shared/dados/configuracao.h from the terminal's
// configuration row (`configgrl`, local database) and the company
// configuration (`configgeral` and the module tables, network database) after
// each login and whenever the configuration window closes. Modules read the
// settings through `Configuracao()` (or the older global names, references
// into it) and never keep copies; every load rewrites them.
#pragma once

#include "shared/dados/configuracao.h"
#include "shared/proceda.h"  // DescontoPercentualUsuario

#include <QString>
#include <functional>

// --- devices the loader starts ---------------------------------------------
// Frees and creates the fiscal printer layer and initialises the printer of
// `ImpressoraFiscal` (set by that layer when it is linked in).
extern std::function<void()> RecriarImpressoraFiscal;
