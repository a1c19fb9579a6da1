// Installs the search-and-pick window, the drop-down lookup list, the help
// window and the configuration window behind the hub's routines and the main
// window's entries.
#pragma once

void RegistrarJanelasConsulta();
