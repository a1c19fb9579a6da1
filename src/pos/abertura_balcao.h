// Opening and reset steps the register and the counter station share: the
// sale header back to an empty sale, the ICMS rate of the default
// customer's state, and a company left in the settings of a
// single-company installation erased.
#pragma once

#include <QString>

class TFormProceda;
class TRegistroEditavel;

// The header row (`cfbalcao`, open) back to an empty sale and saved; a
// failed save is logged.
void LimparCabecalhoVenda(TFormProceda& p, TRegistroEditavel& cf);
// `estado.icmsvenda` of the customer whose `Fantasia` is `cliente`, when it
// has a state, a company tax number and a state registration; 0 otherwise.
double IcmsDoClientePadrao(TFormProceda& p, const QString& cliente);
// Single-company mode with a default company: the message and the company
// erased from the terminal settings.
void ApagarEmpresaSemTabela(TFormProceda& p);
