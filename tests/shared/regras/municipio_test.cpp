// The IBGE state codes a municipality code begins with.
#include <gtest/gtest.h>

#include "shared/regras/municipio.h"

// A known state abbreviation gives its two-digit code as text and EX gives 99; lower case,
// unknown, empty or three-letter input gives an empty text, so nothing is trimmed or folded.
TEST(EstadoIbge, CodigosPublicadosEExterior) {
  const struct {
    const char* uf;
    const char* codigo;
  } casos[] = {{"RO", "11"}, {"TO", "17"}, {"MA", "21"}, {"BA", "29"}, {"MG", "31"}, {"SP", "35"},
               {"PR", "41"}, {"RS", "43"}, {"MS", "50"}, {"DF", "53"}, {"EX", "99"},
               {"ba", ""},   {"XX", ""},   {"", ""},     {"BAH", ""}};
  for (const auto& c : casos) EXPECT_EQ(CodigoEstadoIbge(QString::fromLatin1(c.uf)), QString::fromLatin1(c.codigo)) << c.uf;
}
