// Pizza by slices in the hall: the rows preset to the slices left, a number
// of slices above them set back, a flavour of another subgroup refused, a
// code found with zeros in front, the pizza's value at its dearest flavour
// and the question once every slice is taken.
#include "melvora_teste.h"

namespace {

class MelvoraPizza : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    Produto("00501", "CALABRESA", 40, "subgrupo='PIZZA'");
    Produto("502", "MARGUERITA", 45, "subgrupo='PIZZA'");
    Produto("601", "COCA COLA", 6, "subgrupo='BEBIDA'");
    Salao.Fatias = 8;
    Salao.SubGrupo = "PIZZA";
    Melvora->Pizza.Abrir("select * from pizza order by recno");
  }
  TRegistroEditavel& P() { return Melvora->Pizza; }
};

TEST_F(MelvoraPizza, FatiasSaboresEValor) {
  Salao.Opcoes_.MaiorValorPizza = true;
  ASSERT_TRUE(P().Inserir());
  EXPECT_EQ(P().Numero("fatias"), 8);
  // "501" is found as "00501".
  P().DefinirTexto("codigo", "501");
  EXPECT_EQ(P().Texto("codigo"), "00501");
  EXPECT_EQ(P().Texto("descricao"), "CALABRESA");
  P().DefinirTexto("fatias", "4");
  ASSERT_TRUE(P().Gravar());
  EXPECT_EQ(Salao.ValorPizza, 40);

  ASSERT_TRUE(P().Inserir());
  EXPECT_EQ(P().Numero("fatias"), 4);
  P().DefinirTexto("fatias", "5");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Quantidade de Fatias está superior ao Total de Fatias Definida !!!"));
  EXPECT_EQ(P().Numero("fatias"), 4);
  // Another subgroup is refused; an unknown code is emptied.
  P().DefinirTexto("codigo", "601");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Sub-Grupo deste Produto diferente do Produto Principal impossível usar !!!"));
  EXPECT_EQ(P().Texto("codigo"), "");
  P().DefinirTexto("codigo", "999");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, código de Produto não existe !!!"));
  P().DefinirTexto("codigo", "502");
  ASSERT_TRUE(P().Gravar());
  EXPECT_EQ(Salao.ValorPizza, 45);

  // Every slice taken: a new row asks to post the pizza.
  Roteiro.Responder("SIM");
  EXPECT_FALSE(P().Inserir());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, gostaria de efetivar agora ?"));
  EXPECT_TRUE(Salao.Chamadas.contains("PizzaSigaClick"));
}

TEST_F(MelvoraPizza, SemOpcaoValeOUltimoSaborEBrancoRecusado) {
  ASSERT_TRUE(P().Inserir());
  P().DefinirTexto("codigo", "502");
  P().DefinirTexto("fatias", "4");
  ASSERT_TRUE(P().Gravar());
  ASSERT_TRUE(P().Inserir());
  P().DefinirTexto("codigo", "501");
  EXPECT_EQ(Salao.ValorPizza, 40);
  P().DefinirTexto("codigo", "");
  EXPECT_FALSE(P().Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, código de Produto não pode ficar em Branco !!!"));
}

}  // namespace
