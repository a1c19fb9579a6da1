// Statements of many rows split under the server's packet: a table of item
// sizes and limits, and the size taken from the server's setting.
#include "shared/regras/lotes_sql.h"

#include <gtest/gtest.h>

namespace {

using Lotes = std::vector<std::pair<size_t, size_t>>;

TEST(LotesSql, RunsDentroDoTamanho) {
  const struct {
    std::vector<qsizetype> tamanhos;
    qsizetype maximo;
    Lotes esperado;
  } casos[] = {
      {{}, 10, {}},
      {{4, 4, 4, 4, 4}, 10, {{0, 2}, {2, 4}, {4, 5}}},
      {{5, 5, 5}, 10, {{0, 2}, {2, 3}}},          // exactly the limit fits
      {{3, 30, 3}, 10, {{0, 1}, {1, 2}, {2, 3}}},  // an item over the limit alone
      {{30}, 10, {{0, 1}}},
      {{1, 1, 1, 1}, 1000, {{0, 4}}},  // everything in one statement
  };
  for (const auto& c : casos) {
    const Lotes lotes = LotesSql(c.tamanhos.size(), c.maximo, [&](size_t i) { return c.tamanhos[i]; });
    EXPECT_EQ(lotes, c.esperado) << c.tamanhos.size() << " itens, máximo " << c.maximo;
    // Every item once, in order.
    size_t proximo = 0;
    for (const auto& [inicio, fim] : lotes) {
      EXPECT_EQ(inicio, proximo);
      EXPECT_LT(inicio, fim);
      proximo = fim;
    }
    EXPECT_EQ(proximo, c.tamanhos.size());
  }
}

TEST(LotesSql, TamanhoPeloPacoteDoServidor) {
  const struct {
    qint64 pacote;
    qsizetype tamanho;
  } casos[] = {
      {0, 256 * 1024},                 // not read
      {-1, 256 * 1024},
      {1024 * 1024, 512 * 1024},       // the oldest servers' default
      {16 * 1024 * 1024, 4 * 1024 * 1024},
      {1024LL * 1024 * 1024, 4 * 1024 * 1024},
  };
  for (const auto& c : casos) EXPECT_EQ(TamanhoLoteSql(c.pacote), c.tamanho) << c.pacote;
}

}  // namespace
