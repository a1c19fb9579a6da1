/*
 * Checks the kitchen display's rules as plain functions on literal values, with no database or
 * window: the colour of a row, the note text and the column width.
 */
#include <gtest/gtest.h>

#include "restaurant/regras/cozinha_regras.h"

using namespace RegrasCozinhaDisplay;

TEST(CozinhaRegras, CorDaLinha) {
  // Concluded wins over cancelled, and cancelled over the clock: the cancelled row has run 30 of
  // 20 minutes and is still not late.
  const struct {
    bool Concluido;
    const char* Obs;
    std::optional<int> Atraso, Duracao;
    int Preparo;
    TCorCozinha Cor;
  } casos[] = {
      {false, "", -1, 9, 10, TCorCozinha::NoPrazo},          // 10 % left
      {false, "", 0, 10, 10, TCorCozinha::NoPrazo},          // on the minute
      {false, "", 1, 11, 10, TCorCozinha::Atrasado},
      {false, "", -1, 19, 20, TCorCozinha::QuasePrazo},      // 5 % left
      {false, "Cancelado", -9999, 30, 20, TCorCozinha::Cancelado},
      {true, "Cancelado", 5, 25, 20, TCorCozinha::Concluido},
      {false, "", std::nullopt, std::nullopt, 10, TCorCozinha::NoPrazo},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CorCozinha(c.Concluido, c.Obs, c.Atraso, c.Duracao, c.Preparo), c.Cor)
        << c.Obs << " " << c.Duracao.value_or(-1) << "/" << c.Preparo;
}

TEST(CozinhaRegras, NotasEColunas) {
  EXPECT_EQ(DetalhadaComNotas("PICANHA", {"BEM PASSADO", "S/SAL"}), "PICANHA { BEM PASSADO\r\nS/SAL }");
  EXPECT_EQ(DetalhadaComNotas("PICANHA", {}), "PICANHA {  }");
  EXPECT_EQ(LinhaNotasPreDefinidas({"BEM PASSADO", "S/SAL"}), "BEM PASSADOS/SAL");
  // The width is 21 % of 1366, which is 286.86, cut to 286 and not rounded.
  EXPECT_EQ(LarguraColunaCozinha(1366, 21), 286);
}
