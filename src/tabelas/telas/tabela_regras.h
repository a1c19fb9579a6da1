// The data module's own rules of the register tables, put into its rule
// slots when it is created: the rules of the fields (run as a field is
// left), the after-save work of the raw-material kits and activities, and
// the calculated columns.
#pragma once

class TTabela;

void RegistrarRegrasProprias(TTabela& tabela);
