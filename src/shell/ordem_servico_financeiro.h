// The service order the ledger asks for a title's amount (finance does not
// write movement documents itself): the module entry
// "TEstoqueSaida.GravaOrdemServicoFinanceiro".
#pragma once

#include <QStringList>

// Arguments: company, party, the title's document, amount, service code and
// operator. Writes the order's header and its one service line in one write
// (no stock movement) and leaves the order's number in the hub's
// `Documento`; false (told) when it could not be written.
bool EntradaGravaOrdemServicoFinanceiro(const QStringList& argumentos);
