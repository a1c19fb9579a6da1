// The PIS and COFINS data of an item line as the tax detail dialog edits it:
// the calculation-type rules (which fields are free, which values they
// write) and what a tax-situation code of `tribpiscofins` fills in. Plain
// values; no database, no widgets.
#pragma once

#include <QString>
#include <optional>

namespace RegrasPisCofins {

enum class Tributo { Pis, Cofins, PisSt, CofinsSt };

// One group of the line: its calculation type and its four values (a blank
// value is nullopt, as the column's null).
struct Grupo {
  QString Tipo;
  std::optional<double> Base, Aliquota, PorUnidade, Valor;
  bool operator==(const Grupo&) const = default;
};

// Which of a group's fields the user may type, and whether its type box is free.
struct Campos {
  bool Base = false, Aliquota = false, PorUnidade = false, Valor = true, Caixa = true;
  bool operator==(const Campos&) const = default;
};

// The fields of a type, and the values it writes on the group (the line's
// `total` as base when the base is 0). True when a value was written (the
// line goes into editing).
bool AplicarTipo(Tributo t, Grupo& g, Campos& c, double total);

// A row of `tribpiscofins`, with the values of one tax (PIS or COFINS).
struct CodigoTributo {
  QString Codigo, Descricao, Isento;
  double Valor = 0, Aliquota = 0;
};

// What a code typed for PIS or COFINS fills in (an exempt code only counts
// for PIS): the type, the values and the fields; `qtde` and `total` are the
// line's.
void AplicarCodigo(Tributo t, const CodigoTributo& codigo, Grupo& g, Campos& c, double qtde, double total);

}  // namespace RegrasPisCofins

namespace RegrasPisCofins {
// The line table of a line's kind: "osdet" for "0" and "3" (service orders
// and budgets), "movdet" for a fuel purchase line ("lumenegrocompra"),
// "vendadet" otherwise.
QString TabelaDaLinha(const QString& tipo);
}  // namespace RegrasPisCofins
