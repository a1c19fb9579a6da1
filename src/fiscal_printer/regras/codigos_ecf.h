// The codes a shop types in its tables for the fiscal printer (a tax
// situation's code of its rate, a payment form's form on the printer) read
// as the printer knows them. Nothing here raises: a code that cannot be read
// gives an empty text.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace CodigosEcf {

// A tax code as the Bematech family's printers take it: "1800" for "T18",
// "T18,00", "18%", "18,00" or "1800"; "FF", "II", "NN" for "F", "I", "N";
// "S0500" for "S05" or "S0500"; an index of the printer's table ("01") as
// it stands; empty for a code it cannot read ("X1", "T").
QString AliquotaBematech(const QString& codigoFiscal);

// The ICMS rate a tax code names: 18 for "T18" or "1800", 0 for "F", "I",
// "N"; none for an index ("01"), a service rate or a code it cannot read.
std::optional<double> IcmsDoCodigo(const QString& codigoFiscal);

// The printer's rate table (as the printer answers it, "1700,1800,0500")
// holds the rate `aliquota` (as AliquotaBematech gives it); the exempt,
// substitution and non-taxed totals and an index are always there.
bool AliquotaProgramada(const QString& aliquota, const QStringList& programadas);

// The printer's own name of the payment form `forma` names, in any letter
// case ("CARTAO" gives "Cartao" of {"Dinheiro", "Cartao"}); empty when the
// printer has no such form.
QString FormaDaImpressora(const QString& forma, const QStringList& formas);

}  // namespace CodigosEcf
