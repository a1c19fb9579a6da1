// The transfer suggestion of one product: capped at the origin's balance,
// marked "N" below the origin's minimum, dropped when nothing is short.
#include <gtest/gtest.h>

#include "exchange/regras/transferencia_regras.h"

namespace {

TEST(TransferenciaRegras, SugestaoDeUmProduto) {
  const struct {
    double saldoOrigem, minimoOrigem;
    const char* ativo;
    std::optional<TDestinoTransfere> destino;
    bool lista;
    double sugestao;
    const char* transfere;
  } casos[] = {
      // The destination's shortfall 6, capped at the origin's 3.
      {3, 0, "S", TDestinoTransfere{4, 10}, true, 3, "S"},
      // The origin would fall below its own minimum: listed, not to go.
      {3, 5, "S", TDestinoTransfere{4, 10}, true, 3, "N"},
      {20, 2, "S", TDestinoTransfere{4, 10}, true, 6, "S"},
      // Inactive at the origin: starts as "N".
      {20, 2, "N", TDestinoTransfere{4, 10}, true, 6, "N"},
      // No balance at the destination counts as none.
      {20, 0, "S", TDestinoTransfere{std::nullopt, 10}, true, 10, "S"},
      // Not dropped below: no stock at the origin, no product or minimum at
      // the destination, nothing short.
      {0, 0, "S", TDestinoTransfere{4, 10}, false, 0, ""},
      {5, 0, "S", std::nullopt, false, 0, ""},
      {5, 0, "S", TDestinoTransfere{4, std::nullopt}, false, 0, ""},
      {5, 0, "S", TDestinoTransfere{10, 10}, false, 0, ""},
  };
  for (const auto& c : casos) {
    TLinhaTransfere base;
    base.Codigo = "P1";
    base.SaldoOrigem = c.saldoOrigem;
    base.MinimoOrigem = c.minimoOrigem;
    base.Transfere = c.ativo;
    const auto l = LinhaSugerida(base, c.destino);
    ASSERT_EQ(l.has_value(), c.lista) << c.saldoOrigem << " " << c.minimoOrigem;
    if (!l) continue;
    EXPECT_DOUBLE_EQ(l->Sugestao, c.sugestao);
    EXPECT_EQ(l->Transfere, c.transfere);
    EXPECT_DOUBLE_EQ(l->DisponivelOrigem, c.saldoOrigem - c.minimoOrigem);
  }
}

TEST(TransferenciaRegras, PesoETotais) {
  std::vector<TLinhaTransfere> linhas(3);
  linhas[0].Transfere = "S";
  linhas[0].Sugestao = 3;
  linhas[0].Peso = 1.5;
  linhas[0].PrecoCusto = 2.335;
  linhas[1].Transfere = "N";
  linhas[1].Sugestao = 10;
  linhas[1].Peso = 100;
  linhas[2].Transfere = "S";
  linhas[2].Sugestao = 0;
  linhas[2].Peso = 7;
  EXPECT_DOUBLE_EQ(PesoTransferido(linhas), 4.5);
  EXPECT_TRUE(TemAlgoATransferir(linhas));
  EXPECT_DOUBLE_EQ(TotalLinhaTransfere(linhas[0]), 7.01);
  linhas[0].Sugestao = 0;
  EXPECT_FALSE(TemAlgoATransferir(linhas));
}

}  // namespace
