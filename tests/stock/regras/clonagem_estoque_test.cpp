// The codes of a series of clones and the products of a list copied into a
// company.
#include <gtest/gtest.h>

#include "stock/regras/clonagem_estoque.h"

namespace RC = RegrasClonagemEstoque;

TEST(ClonagemEstoque, CodigosDaSerie) {
  const struct {
    const char* digitado;
    qint64 quantidade;
    QStringList codigos;
  } casos[] = {
      {"0007", 3, {"0007", "0008", "0009"}},
      {"0007", 1, {"0007"}},
      {"ABC", 1, {"ABC"}},
      {"ABC", 2, {"000", "001"}},
      {" 98 ", 3, {"98", "99", "100"}},
      {"0007", 0, {}},
  };
  for (const auto& c : casos) EXPECT_EQ(RC::CodigosClone(c.digitado, c.quantidade), c.codigos) << c.digitado;
}

TEST(ClonagemEstoque, ProdutosQueFaltamNaEmpresa) {
  // In list order; a code already there, or listed twice, is copied once
  // at most.
  const std::vector<std::pair<qint64, QString>> lista = {{5, "0002"}, {3, "0001"}, {9, "0003"}, {7, "0001"}};
  EXPECT_EQ(RC::ProdutosParaCopiar(lista, {"0003"}), (std::vector<qint64>{5, 3}));
  EXPECT_EQ(RC::ProdutosParaCopiar(lista, {}), (std::vector<qint64>{5, 3, 9}));
}
