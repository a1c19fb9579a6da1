// The TR100's order record read into its parts.
#include <gtest/gtest.h>

#include "restaurant/regras/microterminal_regras.h"

namespace {

TEST(RegistroTr100, PartesDoRegistro) {
  struct Caso {
    const char *registro, *mesa, *produto, *qtde;
  } casos[] = {
      {"5;123:2", "005", "123", "2"},
      {" 12 ; 77 :1.5.0          ", "012", "77", "1,5.0"},
      {"123:2", "000", "123", "2"},
      {"5;123", "005", "", ""},
      {"x;1:123456789012345678", "000", "1", "123456789012345"},
  };
  for (const Caso& c : casos) {
    const TPedidoTr100 p = LerPedidoTr100(QString::fromLatin1(c.registro).leftJustified(250, ' '));
    EXPECT_EQ(p.Mesa, c.mesa) << c.registro;
    EXPECT_EQ(p.Produto, c.produto) << c.registro;
    EXPECT_EQ(p.Quantidade, c.qtde) << c.registro;
  }
}

}  // namespace
