/*
 * Sets the values of a tax group and the flags of its fields, in place, from a chosen type or from
 * a tax code. AplicarTipo follows g.Tipo and computes no amount, while AplicarCodigo chooses the
 * type itself and works out g.Valor. A small lookup also names the detail table of a line.
 */
#include "stock/regras/tributo_piscofins.h"

#include "shared/rotinas_numero.h"

namespace RegrasPisCofins {

bool AplicarTipo(Tributo t, Grupo& g, Campos& c, double total) {
  const bool proprio = t == Tributo::Pis || t == Tributo::Cofins;
  const QString& tipo = g.Tipo;
  if (tipo == QStringLiteral("Percentual")) {
    c.Base = c.Aliquota = true;
    c.PorUnidade = false;
    // Other taxes get only their flags changed; false tells the caller that the group's values
    // were not touched.
    if (!proprio) return false;
    c.Valor = true;
    // Unset and zero both count as missing, so a base already filled in is kept.
    if (g.Base.value_or(0) == 0) g.Base = total;
    g.PorUnidade.reset();
    return true;
  }
  if (tipo == QStringLiteral("Em Valor")) {
    c.Base = c.Aliquota = false;
    c.PorUnidade = true;
    if (!proprio) return false;
    c.Valor = true;
    g.Base.reset();
    g.Aliquota.reset();
    if (t == Tributo::Pis) c.Caixa = false;
    return true;
  }
  if (tipo == QStringLiteral("Isento") && proprio) {
    c.Base = c.Aliquota = c.PorUnidade = c.Valor = false;
    g.Base.reset();
    g.Aliquota.reset();
    g.PorUnidade.reset();
    g.Valor.reset();
    if (t == Tributo::Pis) c.Caixa = false;
    return true;
  }
  // Blank (or a type the group does not have).
  c.Base = c.Aliquota = c.PorUnidade = false;
  if (proprio) c.Valor = true;
  return false;
}

void AplicarCodigo(Tributo t, const CodigoTributo& codigo, Grupo& g, Campos& c, double qtde, double total) {
  // The table keeps its exempt mark in one character ("S"); the word itself
  // counts too.
  const QString isento = codigo.Isento.trimmed().toUpper();
  if (t == Tributo::Pis && (isento == QStringLiteral("ISENTO") || isento == QStringLiteral("S"))) {
    g.Tipo = QStringLiteral("Isento");
    g.PorUnidade.reset();
    g.Base.reset();
    g.Valor.reset();
    c.Base = c.Aliquota = c.Caixa = false;
    c.PorUnidade = true;
    return;
  }
  // Tested before the rate, so a code with both is charged per unit: 0.50 on quantity 3 gives
  // 1.50.
  if (codigo.Valor > 0) {
    g.Tipo = QStringLiteral("Em Valor");
    g.PorUnidade = codigo.Valor;
    g.Base = 0;
    if (t == Tributo::Cofins) g.Aliquota = 0;
    c.Base = c.Aliquota = c.Caixa = false;
    c.PorUnidade = true;
    g.Valor = RotinasNumero::Arredonda2(codigo.Valor * qtde);
    return;
  }
  if (codigo.Aliquota > 0) {
    g.Tipo = QStringLiteral("Percentual");
    g.Aliquota = codigo.Aliquota;
    g.Base = total;
    g.PorUnidade = 0;
    c.Base = c.Aliquota = c.Valor = true;
    c.Caixa = c.PorUnidade = false;
    // A rate of 2 on a total of 150 gives 3.00.
    g.Valor = RotinasNumero::Arredonda2(codigo.Aliquota * total / 100);
    return;
  }
  g.Tipo.clear();
  c.Aliquota = c.PorUnidade = c.Caixa = true;
  g.Valor = 0;
  g.Aliquota = 0;
}

}  // namespace RegrasPisCofins

namespace RegrasPisCofins {
QString TabelaDaLinha(const QString& tipo) {
  // These are the two codes whose header TiposMovimento places in "os".
  if (tipo == QStringLiteral("0") || tipo == QStringLiteral("3")) return QStringLiteral("osdet");
  if (tipo == QStringLiteral("lumenegrocompra")) return QStringLiteral("movdet");
  return QStringLiteral("vendadet");
}
}  // namespace RegrasPisCofins
