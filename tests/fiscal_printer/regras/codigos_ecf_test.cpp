// The tax and payment codes a shop types, read as the printer knows them.
#include <gtest/gtest.h>

#include "fiscal_printer/regras/codigos_ecf.h"

namespace {

// Checks how a typed rate becomes the printer's code, which ICMS percentage a code stands for, and
// whether a rate or payment form exists in the printer's tables. Whole percentages gain two
// decimals, so T18 becomes 1800 and S05 becomes S0500, while an index such as 01 passes unchanged.
// Text that is no code gives an empty string.
TEST(CodigosEcf, AliquotaComoAImpressoraRecebe) {
  const struct {
    const char* digitado;
    const char* impressora;
  } casos[] = {
      {"T18", "1800"}, {"t18", "1800"}, {"T18,00", "1800"}, {"18%", "1800"}, {"18,5", "1850"}, {"1800", "1800"},
      {"T1700", "1700"}, {"T07", "0700"}, {"F", "FF"},     {"FF", "FF"},     {"I", "II"},     {"n", "NN"},
      {"F1", "FF"},      {"S05", "S0500"}, {"01", "01"},   {"", ""},         {"X1", ""},      {"T", ""},
      {"T0", ""},        {"ICMS", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(CodigosEcf::AliquotaBematech(c.digitado), c.impressora) << c.digitado;
}

// F is a known rate of zero, while an index, a service rate or an unknown code gives nullopt, so
// callers can tell 0 % from no answer.
TEST(CodigosEcf, IcmsDoCodigo) {
  EXPECT_EQ(CodigosEcf::IcmsDoCodigo("T18"), 18.0);
  EXPECT_EQ(CodigosEcf::IcmsDoCodigo("1250"), 12.5);
  EXPECT_EQ(CodigosEcf::IcmsDoCodigo("F"), 0.0);
  EXPECT_EQ(CodigosEcf::IcmsDoCodigo("01"), std::nullopt);
  EXPECT_EQ(CodigosEcf::IcmsDoCodigo("S05"), std::nullopt);
  EXPECT_EQ(CodigosEcf::IcmsDoCodigo("X"), std::nullopt);
}

TEST(CodigosEcf, TabelasDaImpressora) {
  const QStringList taxas{"1700", "1200", "0500", "1800"};
  EXPECT_TRUE(CodigosEcf::AliquotaProgramada("1800", taxas));
  EXPECT_FALSE(CodigosEcf::AliquotaProgramada("2500", taxas));
  // The S is left out of the lookup: 0500 in the table is enough.
  EXPECT_TRUE(CodigosEcf::AliquotaProgramada("S0500", taxas));
  // Fixed codes and indexes pass even with an empty table.
  EXPECT_TRUE(CodigosEcf::AliquotaProgramada("FF", {}));
  EXPECT_TRUE(CodigosEcf::AliquotaProgramada("02", {}));
  const QStringList formas{"Dinheiro", "Cheque", "Cartao"};
  EXPECT_EQ(CodigosEcf::FormaDaImpressora("CARTAO", formas), "Cartao");
  // Case and outer spaces are ignored, and the printer's own spelling is returned.
  EXPECT_EQ(CodigosEcf::FormaDaImpressora(" dinheiro ", formas), "Dinheiro");
  EXPECT_EQ(CodigosEcf::FormaDaImpressora("VISA", formas), "");
  EXPECT_EQ(CodigosEcf::FormaDaImpressora("", formas), "");
}

}  // namespace
