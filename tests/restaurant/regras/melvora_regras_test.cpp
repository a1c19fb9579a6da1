// The restaurant's rules over values: table states, item totals and the pole
// line, pizza slices, shares, values and labels, the pre-bill request line
// (read back by the independent reader) and the fast-food percentage.
#include <gtest/gtest.h>

#include "restaurant/regras/melvora_regras.h"
#include "support/preconta_terminal.h"

using namespace RegrasMelvora;

TEST(RegrasMelvora, EstadosDaMesaEPlaca) {
  const struct {
    const char *situacao, *status;
  } casos[] = {{"F", "Ativa"}, {"L", "Livre"}, {"C", "Conta"}, {"D", "Inativo"}, {"A", ""}, {"", ""}};
  for (const auto& c : casos) EXPECT_EQ(StatusMesa(c.situacao), QString::fromUtf8(c.status)) << c.situacao;
  EXPECT_EQ(MesaTresDigitos("5"), "005");
  EXPECT_EQ(MesaTresDigitos("BLC"), "BLC");
  EXPECT_EQ(MesaDaPlaca(PlacaMesa("005")), "005");
  EXPECT_TRUE(ItemSemDevolucao("REPIQUE", "GORJETA"));
  EXPECT_TRUE(ItemSemDevolucao("TXSERVICO", "TAXA DE SERVIÇOS"));
  EXPECT_FALSE(ItemSemDevolucao("COUVERT", "COUVERT"));
}

TEST(RegrasMelvora, ItemTotalTorreEIcms) {
  EXPECT_DOUBLE_EQ(QuantidadeGuardada(1.23456), 1.235);
  EXPECT_DOUBLE_EQ(TotalItem(1.235, 10, 0, 0), 12.35);
  EXPECT_DOUBLE_EQ(TotalItem(2, 3.5, 0.5, 1), 7);
  // As the fiscal printer takes it, by its mode: 0,85 x 59,90 is 50,915.
  EXPECT_DOUBLE_EQ(TotalItem(0.85, 59.90, 0, 0, TotalItemEcf::TModo::Arredondar), 50.92);
  EXPECT_DOUBLE_EQ(TotalItem(0.85, 59.90, 0, 0, TotalItemEcf::TModo::Truncar), 50.91);
  EXPECT_EQ(LinhaTorreItem("AGUA MINERAL", 3.5, 2, 7), "AGUA MINERAL        R$ 3,50x2=7,00");
  EXPECT_EQ(LinhaTorreItem("REFRIGERANTE LATA 350ML", 5, 1.235, 6.18), "REFRIGERANTE LATA   R$ 5,00x1,235=6,18");
  EXPECT_DOUBLE_EQ(AliquotaIcms(18, 50), 9);
  EXPECT_DOUBLE_EQ(AliquotaIcms(18, 0), 18);
  EXPECT_DOUBLE_EQ(TaxaServicoTerminal(42.5), 4.25);
}

// The item total by the terminal: with a fiscal printer as the printer takes
// it (the price cut to the centavo, the product rounded or cut by its
// setting, the factory cut without one); without a printer the stored price
// times the quantity, rounded to the centavo.
TEST(RegrasMelvora, TotalDoItemComESemImpressora) {
  const struct {
    const char* metodo;
    bool impressora;
    double qtde, preco;
    double total;
  } casos[] = {
      {"", false, 1, 3.335, 3.34},     {"T", false, 1, 3.335, 3.34},   {"", false, 0.85, 59.90, 50.92},
      {"", false, 2, 1.2345, 2.47},    {"", false, 3, 0.333, 1.00},    {"", false, 0.5, 0.01, 0.01},
      {"", true, 1, 3.335, 3.33},      {"A", true, 1, 3.335, 3.33},    {"", true, 0.85, 59.90, 50.91},
      {"A", true, 0.85, 59.90, 50.92}, {"T", true, 0.85, 59.90, 50.91}, {"", false, 0, 3.335, 0},
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(TotalItem(c.qtde, c.preco, 0, 0, ModoTotalItem(c.metodo, c.impressora)), c.total)
        << c.metodo << (c.impressora ? " com" : " sem") << " impressora: " << c.qtde << " x " << c.preco;
}

TEST(RegrasMelvora, FatiasValorEPartesDaPizza) {
  // 8 slices: 4 stored, typing 5 on a row preset to 4 gives 4 back.
  EXPECT_EQ(FatiasRecusadas(8, 4, 5, 4), std::optional<int>(4));
  EXPECT_EQ(FatiasRecusadas(8, 4, 4, 4), std::nullopt);
  EXPECT_EQ(FatiasRecusadas(8, 0, 8, 0), std::nullopt);
  // A smaller number on a row is always taken.
  EXPECT_EQ(FatiasRecusadas(8, 8, 2, 4), std::nullopt);

  // 40,00 and 45,00 in either order: 45,00 with the option; the last without.
  EXPECT_DOUBLE_EQ(ValorPizza(true, ValorPizza(true, 0, 40), 45), 45);
  EXPECT_DOUBLE_EQ(ValorPizza(true, ValorPizza(true, 0, 45), 40), 45);
  EXPECT_DOUBLE_EQ(ValorPizza(false, 45, 40), 40);
  EXPECT_DOUBLE_EQ(ValorSabor(true, 8, 0, 0, 45, 40), 45);
  EXPECT_DOUBLE_EQ(ValorSabor(false, 8, 0, 0, 45, 40), 40);
  EXPECT_DOUBLE_EQ(ValorSabor(false, 2, 2, 30, 45, 40), 15);

  EXPECT_EQ(PartesPizza({1, 1, 1}, 3), (std::vector<double>{0.33, 0.33, 0.34}));
  EXPECT_EQ(PartesPizza({3, 5}, 8), (std::vector<double>{0.38, 0.63}));
  EXPECT_EQ(PartesPizza({4, 4}, 8), (std::vector<double>{0.5, 0.5}));
}

TEST(RegrasMelvora, RotulosDaFracao) {
  const struct {
    double quantidade;
    const char* rotulo;
  } casos[] = {{0.5, "1/2"},   {0.33, "1/3"},  {0.34, "1/3"},   {0.35, "1/3"},  {0.25, "1/4"}, {0.2, "1/5"},
               {0.17, "1/6"},  {0.14, "1/7"},  {0.125, "1/8"},  {0.13, "1/8"},  {0.11, "1/9"}, {0.1, "1/10"},
               {0.085, "1/12"}, {0.08, "1/12"}, {0.09, "1/11"},  {0.4, "0,4"},   {1, "1"}};
  for (const auto& c : casos)
    EXPECT_EQ(QuantidadeFracionada(c.quantidade), QString::fromLatin1(c.rotulo)) << c.quantidade;
}

TEST(RegrasMelvora, LinhaDePreContaDoTerminal) {
  const QString linha = LinhaPreContaTerminal("5", "JOAO", "2", "CAIXA01", "Genérica");
  ASSERT_EQ(linha.size(), 200);
  EXPECT_EQ(linha, "005JOAO" + QString(40, ' ') + "002CAIXA01" + QString(93, ' ') + "Genérica" + QString(42, ' '));
  const LinhaPreContaLida lida = LerLinhaPreConta(linha.toLatin1() + "\r\n");
  ASSERT_TRUE(lida.Valida) << lida.Erro.toStdString();
  EXPECT_EQ(lida.Mesa, 5);
  EXPECT_EQ(lida.Garcom, "JOAO");
  EXPECT_EQ(lida.Pessoas, 2);
  EXPECT_EQ(lida.Impressora, "CAIXA01");
  EXPECT_EQ(lida.Papel, "Genérica");
  // Never cut: a longer waiter name makes the line longer.
  EXPECT_EQ(LinhaPreContaTerminal("5", QString(50, 'A'), "2", "", "").size(), 206);
  EXPECT_EQ(ArquivoPreContaTerminal("192.168.0.12"), "preconta192168012.txt");
}

TEST(RegrasMelvora, PercentualDoDescontoFastFood) {
  EXPECT_EQ(PercentualDesconto(5, 50), std::optional<double>(10));
  EXPECT_EQ(PercentualDesconto(5, 0), std::nullopt);
}
