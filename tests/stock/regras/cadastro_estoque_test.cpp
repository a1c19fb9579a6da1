// The register's opening statement and caption, and the colours of a product
// grid cell.
#include <gtest/gtest.h>

#include "stock/regras/cadastro_estoque.h"

using namespace RegrasCadastroEstoque;

// Checks how the stock register chooses its opening SQL and caption from the record count, and how
// a grid cell gets its colours, all on plain values. Up to 100 records the default statement runs
// as it is; from 101 on it is reordered to show the latest updated ones. A specific statement is
// never rewritten, but the count of 100 still decides its caption: 5 records give the number
// shown, 500 give "Registro Específico".
TEST(CadastroEstoque, Abertura) {
  const QString padrao = SqlPadrao();
  const QString especifico = QStringLiteral("select * from estoque where Codigo='1'");
  EXPECT_EQ(Colunas().size(), 103);
  EXPECT_TRUE(padrao.endsWith(" from estoque order by codigo,empresa limit 0,100"));

  const TAbertura ate100 = Abertura(100, padrao);
  EXPECT_EQ(ate100.Sql, padrao);
  EXPECT_EQ(TituloAbertura(ate100, 100, 100), kTitulo + "100 Registro(s)");

  const TAbertura de101 = Abertura(101, padrao);
  EXPECT_TRUE(de101.Sql.endsWith(" from estoque order by atualizado desc limit 0,100"));
  EXPECT_EQ(TituloAbertura(de101, 101, 100), kTitulo + "101 Registro(s) Mostrado últimos 100 - Use Filtro");

  EXPECT_EQ(Abertura(5, especifico).Sql, especifico);
  EXPECT_EQ(TituloAbertura(Abertura(5, especifico), 5, 1), kTitulo + "1 Registro(s)");
  EXPECT_EQ(Abertura(500, especifico).Sql, especifico);
  EXPECT_EQ(TituloAbertura(Abertura(500, especifico), 500, 1), kTitulo + "Registro Específico");
}

// The cases fix an order of precedence. Row striping is the base, the product type's colour
// replaces it, an inactive product overrides its type, and a focused selection beats them all,
// even a negative balance.
TEST(CadastroEstoque, CoresDaCelula) {
  const struct {
    const char* nome;
    TCelula celula;
    TCor cor;
  } casos[] = {
      {"ímpar", {1, false, false, "Produto", "S", 0, 5, false}, {0xFFFFFF, 0x000000}},
      {"par azul claro", {2, false, false, "Produto", "S", 0, 5, false}, {0xDFEFFF, 0x000000}},
      {"somente leitura", {1, true, false, "Produto", "S", 0, 5, false}, {0xC0C0C0, 0x000000}},
      {"saldo prata", {1, false, true, "Produto", "S", 0, 5, false}, {0xC0C0C0, 0x000000}},
      {"serviço", {2, false, false, "Serviço", "S", 0, -3, false}, {0x8A8AFF, 0xFFFFFF}},
      {"serviço negativo: saldo vermelho", {2, false, true, "Serviço", "S", 0, -3, false}, {0xFF0000, 0xFFFFFF}},
      {"locação", {1, false, false, "Locação", "S", 0, 0, false}, {0xFFA87D, 0x000000}},
      {"matéria prima", {1, false, false, "Matéria Prima", "S", 0, 0, false}, {0x95FF95, 0x000000}},
      {"patrimônio", {1, false, false, "Patrimônio", "S", 0, 0, false}, {0x800080, 0xFFFFFF}},
      {"consumo", {1, false, false, "Consumo", "S", 0, 0, false}, {0x00FFFF, 0x000000}},
      {"inativo vence o tipo", {1, false, false, "Serviço", "N", 0, 0, false}, {0xFFFF80, 0x000000}},
      {"abaixo do mínimo", {1, false, true, "Produto", "S", 10, 2, false}, {0xFFFFFF, 0xFF0000}},
      {"selecionada com foco", {1, false, true, "Serviço", "S", 0, -1, true}, {0xFFFF00, 0x000000}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const TCor cor = CorCelula(c.celula);
    EXPECT_EQ(cor.Fundo, c.cor.Fundo);
    EXPECT_EQ(cor.Texto, c.cor.Texto);
  }
}
