/*
 * Checks that numeric keys lose blanks and leading zeros, becoming empty for zeros alone or text
 * with letters, and that amounts in whole cents and bank names are converted correctly.
 */
#include <gtest/gtest.h>

#include "finance/regras/baixa_retorno.h"

namespace {

TEST(RegrasRetorno, ChaveSemZerosAEsquerda) {
  const struct {
    const char* texto;
    const char* chave;
  } casos[] = {{"000000000120", "120"}, {"  0012 ", "12"}, {"12", "12"}, {"000", ""}, {"12A", ""}, {"", ""}};
  for (const auto& c : casos) EXPECT_EQ(RegrasRetorno::ChaveNumerica(c.texto), c.chave) << c.texto;
}

TEST(RegrasRetorno, ValoresEmCentavosInteiros) {
  EXPECT_EQ(RegrasRetorno::TextoCentavos(123456789), "1.234.567,89");
  EXPECT_EQ(RegrasRetorno::TextoCentavos(5), "0,05");
  RegrasRetorno::Banco b;
  // The bank is returned through b, so its value is checked after the lookup has succeeded.
  ASSERT_TRUE(RegrasRetorno::BancoPorNome(QStringLiteral("Itaú"), b));
  EXPECT_EQ(b, RegrasRetorno::Banco::Itau);
  EXPECT_FALSE(RegrasRetorno::BancoPorNome(QStringLiteral("Caixa"), b));
}

}  // namespace
