// The register's rules as tables of cases: screen groups, item order, the
// price tier allowed, the screen layout by width, and the field rules of the
// working tables.
#include <gtest/gtest.h>

#include <vector>

#include "pos/regras/caixa_regras.h"

TEST(CaixaRegras, GrupoDaTela) {
  const struct {
    const char* sistema;
    GrupoTela grupo;
  } casos[] = {{"Frente de Caixa", GrupoTela::Caixa}, {"Ótica", GrupoTela::Caixa},
               {"Mirel", GrupoTela::Caixa},           {"Balcão", GrupoTela::Balcao},
               {"Mirel Balcão", GrupoTela::Balcao},   {"Ótica Balcão", GrupoTela::Balcao},
               {"Expedição", GrupoTela::Expedicao},   {"Estoque", GrupoTela::Nenhum},
               {"", GrupoTela::Nenhum}};
  for (const auto& c : casos) EXPECT_EQ(GrupoDaTela(QString::fromUtf8(c.sistema)), c.grupo) << c.sistema;
}

TEST(CaixaRegras, OrdemDosItens) {
  const struct {
    const char *ordem, *clausula;
  } casos[] = {{"CRONOLÓGICA", "recno"},      {"", "recno"},
               {"CÓDIGO INTERNO", "codigo"},  {"DESCRIÇÃO", "descricao"},
               {"CÓDIGO DE FÁBRICA", "codigofornecedor"},
               // An order the register does not know lists in entry order.
               {"ALFABÉTICA", "recno"}};
  for (const auto& c : casos)
    EXPECT_EQ(ClausulaOrdemItens(QString::fromUtf8(c.ordem)), QString::fromUtf8(c.clausula)) << c.ordem;
}

TEST(CaixaRegras, TipoDePrecoPermitido) {
  const struct {
    const char* aplicar;
    int indice;
    bool habilitado;
  } casos[] = {{"", 0, true},    {"1", 0, true},   {"3", 2, false}, {"5", 4, false},
               {"4", 3, false},  {"25", 1, false},  // the later test ("2") wins
               {"9", -1, true}};
  for (const auto& c : casos) {
    const EscolhaTipoPreco e = TipoPrecoDoCaixa(QString::fromUtf8(c.aplicar));
    EXPECT_EQ(e.Indice, c.indice) << c.aplicar;
    EXPECT_EQ(e.Habilitado, c.habilitado) << c.aplicar;
  }
}

TEST(CaixaRegras, LayoutPelaLarguraDaTela) {
  const struct {
    int largura;
    bool ajustar;
    int produtos, imTotal, grade, total, percentual, reducao, fonte;
  } casos[] = {{1280, true, 60, 60, 75, 75, 100, 0, 0}, {1025, true, 60, 60, 75, 75, 100, 0, 0},
               {1024, true, 20, 20, 27, 24, 93, 25, 9},  {800, true, 20, 20, 20, 20, 100, 0, 0},
               // any other width keeps the design positions
               {1000, false, 0, 0, 0, 0, 100, 0, 0},     {640, false, 0, 0, 0, 0, 100, 0, 0}};
  for (const auto& c : casos) {
    const LayoutTelaCaixa l = LayoutPelaLargura(c.largura);
    EXPECT_EQ(l.Ajustar, c.ajustar) << c.largura;
    EXPECT_EQ((std::vector<int>{l.Produtos, l.ImTotal, l.Grade, l.Total, l.PercentualProdutos, l.ReducaoGrade,
                                l.FonteGrade}),
              (std::vector<int>{c.produtos, c.imTotal, c.grade, c.total, c.percentual, c.reducao, c.fonte}))
        << c.largura;
  }
}

TEST(CaixaRegras, RegrasDeCampo) {
  EXPECT_TRUE(ValorNegativo("-1"));
  EXPECT_TRUE(ValorNegativo("-0,01"));
  EXPECT_FALSE(ValorNegativo("0"));
  EXPECT_FALSE(ValorNegativo("1.234,50"));
  EXPECT_FALSE(ValorNegativo(""));

  const struct {
    bool restricao;
    const char* tier;
    bool recusado;
  } descontos[] = {{true, "R", true}, {true, "P", true}, {true, "", false}, {false, "R", false}};
  for (const auto& c : descontos)
    EXPECT_EQ(DescontoRecusadoPeloPreco(c.restricao, QString::fromUtf8(c.tier)), c.recusado) << c.tier;

  EXPECT_DOUBLE_EQ(PercentualAcrescimo(1.5, 10).Valor, 15.0);
  EXPECT_FALSE(PercentualAcrescimo(1.5, 0).Ok);

  // Units: the product's own unit or a unit based on it is accepted.
  EXPECT_FALSE(UnidadeEmConflito("CX", "UN", "UN"));
  EXPECT_FALSE(UnidadeEmConflito("UN", "UN", "UN"));
  EXPECT_TRUE(UnidadeEmConflito("FD", "KG", "UN"));
  EXPECT_DOUBLE_EQ(PrecoPelaUnidade(2.5, 12), 30.0);

  EXPECT_TRUE(DataVaziaMascara("  /  /  "));
  EXPECT_FALSE(DataVaziaMascara("01/02/26"));

  const QDate hoje(2026, 12, 12);
  const struct {
    const char* forma;
    int maxDias, dias;
    bool alem;
  } prazos[] = {{"CHEQUE", 30, 31, true},  {"CHEQUE", 30, 30, false}, {"CHEQUE", 0, 400, false},
                {"DINHEIRO", 1, 90, false}};
  for (const auto& c : prazos)
    EXPECT_EQ(VencimentoAlemDoLimite(QString::fromUtf8(c.forma), c.maxDias, hoje.addDays(c.dias), hoje), c.alem)
        << c.forma << " " << c.dias;
}

TEST(CaixaRegras, TotalDaLinhaDeMovimento) {
  // 3 x 3,333 with 0,005 of unit discount.
  EXPECT_DOUBLE_EQ(TotalLinhaMovimento(3, 3.333, 0.005, 0, false, false), 9.98);
  EXPECT_DOUBLE_EQ(TotalLinhaMovimento(3, 3.333, 0.005, 0, true, false), 9.97);
  EXPECT_DOUBLE_EQ(TotalLinhaMovimento(3, 3.333, 0, 0, false, true), 9.99);
  EXPECT_DOUBLE_EQ(TotalLinhaMovimento(2, 1.25, 0.125, 0.5, false, false), 3.25);
}
