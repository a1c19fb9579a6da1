// The pages of the configuration window: what each node of the navigation
// tree lets the administrator edit, bound to its table and columns.
#pragma once

// Registers the builder of every page of the catalogue (once).
void RegistrarPaginasCatalogo();
