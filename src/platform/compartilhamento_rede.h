// Connecting a network share with the user's own network login ("net use").
// Shares are mounted by the system here, not by the program: the stand-in
// runs nothing and answers false; the caller logs that it was skipped.
#pragma once

#include <QString>

bool ConectarCompartilhamentoRede(const QString& endereco, const QString& usuario, const QString& senha);
