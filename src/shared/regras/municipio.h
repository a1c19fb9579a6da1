// The IBGE numbering of the states: a municipality's seven-digit code begins
// with its state's two digits.
#pragma once

#include <QString>

// The two-digit IBGE code of a state's letters ("BA" -> "29"), "99" for
// "EX" (abroad); empty for letters that name no state. Compared exactly.
QString CodigoEstadoIbge(const QString& uf);
