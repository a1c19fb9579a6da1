/*
 * Converts between what the designer shows and what the layout stores: papers to sizes, lengths to
 * zoomed lengths, band heights to a new paper's scale. The functions keep no state and work in
 * whole layout units, rounding half away from zero. The paper list and the stored height meet
 * through TipoPapelDoLayout, so both must agree on the three listed heights.
 */
#include "printing/regras/desenho_layout_regras.h"

#include <cmath>

#include "printing/regras/layout_nota_fiscal.h"
#include "shared/rotinas_numero.h"

QSize TamanhoPapelDesenho(int item) {
  switch (item) {
    case kPapelA4:
      return {793, 1122};
    case kPapelCarta:
      return {816, 1056};
    case kPapelOficio:
      return {816, 1344};
    default:
      return {};
  }
}

int ItemPapelDaAltura(double papelAlt) {
  switch (TipoPapelDoLayout(papelAlt)) {
    case TipoPapelNota::A4:
      return kPapelA4;
    case TipoPapelNota::Carta:
      return kPapelCarta;
    case TipoPapelNota::Oficio:
      return kPapelOficio;
    case TipoPapelNota::Personalizado:
      break;
  }
  return kPapelPersonalizado;
}

QString TextoPapelPersonalizado(double papelAlt, double papelLargura) {
  return QStringLiteral("Custom - ") + RotinasNumero::TextoAgrupado(MmDeUnidades(papelAlt), 0, 10) +
         QStringLiteral(" x ") + RotinasNumero::TextoAgrupado(MmDeUnidades(papelLargura), 0, 10);
}

int PercentualZoom(int item) { return item == 0 ? 40 : item == 1 ? 60 : 100; }

// 1122 at 40 % gives 448.8, shown as 449.
int EscalaZoom(int valor, int percentual) { return int(std::lround(double(valor) * percentual / 100.0)); }

int EscalaReal(int valor, int percentual) {
  // Rounding makes the way back inexact: 449 at 40 % gives 1122.5 and so 1123, not 1122. Keep the
  // real length rather than recompute it from the zoomed one.
  return percentual > 0 ? int(std::lround(double(valor) * 100.0 / percentual)) : valor;
}

int AlturaProporcional(int altura, int alturaPapelAntes, int alturaPapelDepois) {
  // Without a former paper height there is no proportion, so the band stays as it is.
  if (alturaPapelAntes <= 0) return altura;
  const double percentual = double(altura) * 100.0 / alturaPapelAntes;
  return int(std::lround(alturaPapelDepois * percentual / 100.0));
}

PapelRecusado ChecarPapelPersonalizado(const QString& alturaMm, const QString& larguraMm) {
  const QString altura = alturaMm.trimmed();
  // A blank height, or a lone comma, ends the check with success, and the width is then not looked
  // at.
  if (altura.isEmpty() || altura == QLatin1String(",")) return PapelRecusado::Nenhum;
  if (RotinasNumero::TextoParaValor(altura) < kMinimoPapelMm) return PapelRecusado::Altura;
  bool inteiro = false;
  // The width takes no decimals: "210,5" fails toInt and is refused like a width under the
  // minimum.
  const int largura = larguraMm.trimmed().toInt(&inteiro);
  if (!inteiro || largura < kMinimoPapelMm) return PapelRecusado::Largura;
  return PapelRecusado::Nenhum;
}

bool NaBordaDireita(int x, int largura) { return x >= largura - kBordaDesenho; }
bool NaBordaInferior(int y, int altura) { return y >= altura - kBordaDesenho; }
bool NaBordaSuperior(int y, int borda) { return y <= borda; }
