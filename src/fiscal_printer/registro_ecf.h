// The registration of the installed printer that every brand driver makes
// once it has read the serial number into `NumeroSerieEcf`: the terminal's
// configuration row gets the printer's identity, and the printer register
// `impfiscal` one row (fabrication number, reduction counter and grand total
// as given) when no row has that serial number yet. Values are bound; a
// failure is logged and the caller goes on.
#pragma once

#include <QString>

void RegistrarImpressoraEcf(const QString& numeroFabricacao, const QString& contadorReducoes,
                            const QString& grandeTotal);
