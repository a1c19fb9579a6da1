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
// The serial number read from a thermal printer (Epson, Elgin FIT/K,
// Urano FIT): its first 30 characters, trimmed, become `NumeroSerieEcf` and
// the `IdentificacaoFiscal` of the terminal's configuration row. False, and
// nothing written, for an empty serial number.
bool GravarSerieTermica(const QString& serie);
// `NumeroSerieEcf` written as the `IdentificacaoFiscal` of the terminal's
// configuration row (a failure is logged). The identity is written the same
// way by RegistrarImpressoraEcf: the day's stock snapshot, stamped with the
// identification it replaces, is stamped again with it.
void GravarIdentificacaoFiscal();
