// The designers' rules: paper list, whole-unit zoom, bands in proportion,
// the custom paper's caption and check, and the edge zones.
#include <gtest/gtest.h>

#include "printing/regras/desenho_layout_regras.h"

TEST(DesenhoLayoutRegras, PapelDaListaEDaAltura) {
  const struct {
    int item;
    QSize tamanho;
    double altura;
  } casos[] = {{kPapelA4, {793, 1122}, 1122}, {kPapelCarta, {816, 1056}, 1056}, {kPapelOficio, {816, 1344}, 1344}};
  for (const auto& c : casos) {
    EXPECT_EQ(TamanhoPapelDesenho(c.item), c.tamanho) << c.item;
    EXPECT_EQ(ItemPapelDaAltura(c.altura), c.item) << c.item;
  }
  EXPECT_TRUE(TamanhoPapelDesenho(kPapelPersonalizado).isEmpty());
  // Only the exact heights name a listed paper.
  EXPECT_EQ(ItemPapelDaAltura(1122.5264), kPapelPersonalizado);
  EXPECT_EQ(ItemPapelDaAltura(566.9), kPapelPersonalizado);
  EXPECT_EQ(TextoPapelPersonalizado(1122.5264, 794), QStringLiteral("Custom - 297 x 210"));
  EXPECT_EQ(TextoPapelPersonalizado(566.9325, 567), QStringLiteral("Custom - 150 x 150"));
}

TEST(DesenhoLayoutRegras, ZoomEmUnidadesInteirasEBandasProporcionais) {
  EXPECT_EQ(PercentualZoom(0), 40);
  EXPECT_EQ(PercentualZoom(1), 60);
  EXPECT_EQ(PercentualZoom(2), 100);
  const struct {
    int valor, percentual, mostrado;
  } casos[] = {{707, 40, 283}, {707, 60, 424}, {63, 40, 25}, {1122, 40, 449}, {13, 60, 8}, {455, 100, 455}};
  for (const auto& c : casos) EXPECT_EQ(EscalaZoom(c.valor, c.percentual), c.mostrado) << c.valor << "@" << c.percentual;
  // Back from what is shown: within a unit of the zoom's step.
  EXPECT_EQ(EscalaReal(283, 40), 708);
  EXPECT_EQ(EscalaReal(424, 60), 707);
  // Letter on an A4 layout: header 455 and footer 448 become 428 and 422.
  EXPECT_EQ(AlturaProporcional(455, 1122, 1056), 428);
  EXPECT_EQ(AlturaProporcional(448, 1122, 1056), 422);
  EXPECT_EQ(AlturaProporcional(455, 1122, 1344), 545);
}

TEST(DesenhoLayoutRegras, PapelPersonalizadoDeNoMinimo150mm) {
  const struct {
    const char *altura, *largura;
    PapelRecusado esperado;
  } casos[] = {{"297,00", "210", PapelRecusado::Nenhum}, {"150", "150", PapelRecusado::Nenhum},
               {"149", "210", PapelRecusado::Altura},    {"149,99", "210", PapelRecusado::Altura},
               {"297", "149", PapelRecusado::Largura},   {"297", "", PapelRecusado::Largura},
               {"297", "21,5", PapelRecusado::Largura},  {"", "10", PapelRecusado::Nenhum},
               {" , ", "", PapelRecusado::Nenhum}};
  for (const auto& c : casos)
    EXPECT_EQ(ChecarPapelPersonalizado(QString::fromUtf8(c.altura), QString::fromUtf8(c.largura)), c.esperado)
        << c.altura << " x " << c.largura;
}

TEST(DesenhoLayoutRegras, ZonasDeBorda) {
  // A field 63 wide: its rightmost 3 units resize it.
  EXPECT_FALSE(NaBordaDireita(59, 63));
  EXPECT_TRUE(NaBordaDireita(60, 63));
  EXPECT_TRUE(NaBordaDireita(62, 63));
  // A header 455 high: its lowest 3 units; a footer: its top units.
  EXPECT_FALSE(NaBordaInferior(451, 455));
  EXPECT_TRUE(NaBordaInferior(452, 455));
  EXPECT_TRUE(NaBordaSuperior(2, 2));
  EXPECT_FALSE(NaBordaSuperior(3, 2));
  EXPECT_TRUE(NaBordaSuperior(3, 3));
}
