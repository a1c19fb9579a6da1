// The register's discount rules, the measures and unit conversion of the
// item panel, the invoice's tax totals and the product search's statement,
// as tables of cases.
#include <gtest/gtest.h>

#include <numeric>

#include "pos/regras/desconto_caixa.h"

TEST(DescontoCaixa, DescontoDoItemELiberacao) {
  // 10,00 at 15 % is 1,50 per unit.
  EXPECT_DOUBLE_EQ(ValorDoPercentualItem(10, 15), 1.5);
  // A value is measured against the unit price: 10 % of the unit on
  // quantity 3 is 10 %, not 3,3 %.
  EXPECT_DOUBLE_EQ(PercentualDoDescontoItem(1, 10), 10);
  EXPECT_DOUBLE_EQ(PercentualDoDescontoItem(1, 0), 0);
  const struct {
    double percentual, maximo;
    bool pede;
  } casos[] = {{10, 10, false}, {10.01, 10, true}, {100, 10, true}, {99, 0, false}, {0, 10, false}};
  for (const auto& c : casos)
    EXPECT_EQ(DescontoAlemDoMaximo(c.percentual, c.maximo), c.pede) << c.percentual << " " << c.maximo;
}

TEST(DescontoCaixa, DescontoDaVenda) {
  const struct {
    double percentual, concedido, desconto, total, maximo, troca;
    bool pede;
  } casos[] = {
      {5, 0, 0, 200, 10, 0, false},
      {10.01, 0, 0, 200, 10, 0, true},
      // The item discounts already given count with the percentage.
      {6, 5, 0, 200, 10, 0, true},
      // The value typed, against the total to pay.
      {0, 0, 25, 200, 10, 0, true},
      {50, 0, 0, 200, 0, 0, false},
      // Returned goods in the sale: never asked.
      {50, 0, 0, 200, 10, 30, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(DescontoVendaPedeLiberacao(c.percentual, c.concedido, c.desconto, c.total, c.maximo, c.troca), c.pede)
        << c.percentual << " " << c.concedido << " " << c.desconto;
  EXPECT_DOUBLE_EQ(PagamentoAposDesconto(200, 5, 0), 195);
  EXPECT_DOUBLE_EQ(PercentualConcedido(10, 190), 5);
  EXPECT_DOUBLE_EQ(PercentualConcedido(0, 0), 0);
}

TEST(DescontoCaixa, MedidasEConversao) {
  const struct {
    Medidas m;
    double qtde;
    const char* descricao;
  } casos[] = {{{2, 1.5, 1, 1}, 3, "VIDRO [L=2 A=1,5 E=1]"}, {{2, 1.5, 1, 3}, 9, "VIDRO [L=2 A=1,5 E=1 Q=3]"}};
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(c.m.Quantidade(), c.qtde);
    EXPECT_EQ(DescricaoComMedidas("VIDRO", c.m), QString::fromUtf8(c.descricao));
  }
  EXPECT_TRUE(Medidas{}.Unitarias());
  // 12 units of 2,50 in a package; three packages.
  EXPECT_DOUBLE_EQ(PrecoDaEmbalagem(12, 2.5), 30);
  EXPECT_DOUBLE_EQ(TotalDaConversao(12, 3, 2.5, 2), 90);
}

TEST(DescontoCaixa, TotaisDeIcms) {
  const auto linha = [](double aliquota, double total) {
    LinhaIcmsCupom l;
    l.Aliquota = aliquota;
    l.Total = total;
    l.ProdutoAchado = true;
    return l;
  };
  // Two rates: the sum of the rows, the discount lowers only the base.
  TotaisIcmsCupom t = CalcularIcmsCupom({linha(18, 100), linha(12, 50)}, 10);
  EXPECT_DOUBLE_EQ(t.Base, 140);
  EXPECT_DOUBLE_EQ(t.Icms, 18 + 6);
  // One rate: 18 % of the base after the discount.
  t = CalcularIcmsCupom({linha(18, 100), linha(18, 50), linha(0, 30)}, 10);
  EXPECT_DOUBLE_EQ(t.Base, 170);
  EXPECT_DOUBLE_EQ(t.Icms, 18 * 170 / 100.0);
  // A fixed base counts once per row; reductions of the product, then of
  // the tax code; IPI of every row, found or not.
  LinhaIcmsCupom fixa = linha(10, 500);
  fixa.BaseFixa = 40;
  LinhaIcmsCupom produto = linha(10, 100);
  produto.ReducaoProduto = 50;
  LinhaIcmsCupom tributo = linha(10, 100);
  tributo.ReducaoTributo = 20;
  LinhaIcmsCupom sumida;
  sumida.Aliquota = 10;
  sumida.Total = 1000;
  sumida.VlIpi = 7;
  t = CalcularIcmsCupom({fixa, produto, tributo, sumida}, 0);
  EXPECT_DOUBLE_EQ(t.Base, 40 + 50 + 80);
  EXPECT_DOUBLE_EQ(t.Icms, 17);
  EXPECT_DOUBLE_EQ(t.Ipi, 7);
  // A discount beyond the base leaves nothing taxed.
  t = CalcularIcmsCupom({linha(18, 10)}, 20);
  EXPECT_DOUBLE_EQ(t.Base, 0);
  EXPECT_DOUBLE_EQ(t.Icms, 0);
}

TEST(DescontoCaixa, SqlDaBuscaDeProdutos) {
  const MetodoBusca inicio = MetodoDaBusca(QStringLiteral("começando com"), {});
  EXPECT_EQ(CondicoesDaBusca({{"descricao", "abc"}, {"codigo", "12"}, {"SubGrupo", ""}}, inicio),
            "descricao like 'abc%' and codigo like '12%'");
  const struct {
    const char* metodo;
    const char* condicao;
  } casos[] = {{"em qualquer parte", "descricao like '%abc%'"},
               {"exatamente igual", "descricao = 'abc'"},
               {"diferente", "descricao <> 'abc'"},
               // The detailed description keeps the method of the previous key.
               {"descrição detalhada", "descricao like 'abc%'"}};
  for (const auto& c : casos)
    EXPECT_EQ(CondicoesDaBusca({{"descricao", "abc"}}, MetodoDaBusca(QString::fromUtf8(c.metodo), inicio)),
              QString::fromUtf8(c.condicao))
        << c.metodo;
  // A quote and the wildcards typed are taken as written.
  EXPECT_EQ(CondicoesDaBusca({{"descricao", "D'Av_10%"}}, inicio), "descricao like 'D''Av\\_10\\%%'");
  EXPECT_EQ(CondicaoBase("", ""), "where Ativo<>'N'");
  EXPECT_EQ(CondicaoBase("LOJA 1", "tipoproduto<>'Consumo'"),
            "where Empresa='LOJA 1' and Ativo<>'N' and tipoproduto<>'Consumo'");
  EXPECT_EQ(SqlDaBusca("where Ativo<>'N'", "codigo like '1%'", "descricao"),
            "select * from estoque where Ativo<>'N' and codigo like '1%' order by descricao");
  EXPECT_EQ(SqlDaBusca("where Ativo<>'N'", "", "descricao"), "select * from estoque where Ativo<>'N' order by descricao");
}

TEST(DescontoCaixa, PrecosDoTipoDePreco) {
  const struct {
    int tipo;
    QStringList precos;
  } casos[] = {{0, {"precovenda", "precopromocao"}}, {1, {"precovenda"}},         {2, {"precopromocao"}},
               {3, {"precorevenda"}},                 {4, {"precopromocaorevenda"}}, {-1, {}}};
  for (const auto& c : casos) EXPECT_EQ(PrecosDoTipo(c.tipo), c.precos) << c.tipo;
}

TEST(DescontoCaixa, OrdemDaBuscaDeProdutos) {
  // Ordered by the description, a search of the table walks its index;
  // one by the description along a range of it.
  const QString comDescricao = "select * from estoque where Ativo<>'N' and descricao like '%A%' order by descricao";
  const QString porReferencia = "select * from estoque inner join estoquereferencia on "
                                "estoque.recno=estoquereferencia.id_estoque where estoquereferencia.codigobarra "
                                "like '7%' order by descricao";
  const struct {
    QString sql;
    const char* ordem;
    CaminhoBusca caminho;
    QString lido;
  } casos[] = {
      {comDescricao, "descricao", CaminhoBusca::IndiceComFaixa,
       "select * from estoque force index (DescricaoEmp) where descricao>='' and Ativo<>'N' and descricao like "
       "'%A%' order by descricao"},
      {"select * from estoque where Ativo<>'N' order by descricao limit 0,50", "descricao", CaminhoBusca::Indice,
       "select * from estoque force index (DescricaoEmp) where Ativo<>'N' order by descricao limit 0,50"},
      {"select * from estoque where Ativo<>'N' and codigo like '12%' order by descricao", "descricao",
       CaminhoBusca::Livre, "select * from estoque where Ativo<>'N' and codigo like '12%' order by descricao"},
      {"select * from estoque where Ativo<>'N' order by codigo", "codigo", CaminhoBusca::IndiceComFaixa,
       "select * from estoque where Ativo<>'N' order by codigo"},
      {"select * from estoque where Ativo<>'N' order by saldo desc,descricao", "saldo desc,descricao",
       CaminhoBusca::Indice, "select * from estoque where Ativo<>'N' order by saldo desc,descricao"},
      // The reference search joins another table: left as it is.
      {porReferencia, "descricao", CaminhoBusca::IndiceComFaixa, porReferencia}};
  for (const auto& c : casos)
    EXPECT_EQ(SqlPeloIndiceDaOrdem(c.sql, c.ordem, c.caminho), c.lido) << c.sql.toStdString();

  // A title click: the statement by the field, the order with the larger
  // balances first when the company wants them so.
  const QString sql = "select * from estoque where Ativo<>'N' order by saldo desc,descricao limit 0,50";
  const BuscaReordenada r = ReordenarBusca(sql, "saldo desc,descricao", "CODIGO", true);
  EXPECT_EQ(r.Sql, "select * from estoque where Ativo<>'N' order by codigo limit 0,50");
  EXPECT_EQ(r.Ordem, "saldo desc,codigo");
  EXPECT_EQ(ReordenarBusca(r.Sql, "codigo", "Descricao", false).Ordem, "descricao");

  // Column widths: the percentages, narrowed together beyond the grid.
  EXPECT_EQ(LargurasDaListaProdutos(1000, 4), QList<int>({110, 90, 50, 350}));
  EXPECT_EQ(LargurasDaListaProdutos(1000, 8), QList<int>({110, 90, 50, 350, 50, 80, 80, 80}));
  const QList<int> todas = LargurasDaListaProdutos(1000, 13);
  EXPECT_EQ(todas.size(), 13);
  EXPECT_LE(std::accumulate(todas.begin(), todas.end(), 0), 1000);
  EXPECT_GT(todas[3], todas[0] * 3);
}

TEST(DescontoCaixa, TributacaoNaImpressora) {
  const struct {
    const char* tipo;
    const char* tributaria;
    const char* icms;
    const char* st;
    bool achado;
    double aliquota;
    const char* fiscal;
    bool consulta;
    const char* trib;
  } casos[] = {
      {"Produto", "", "T", "", true, 18, "", true, "I 00"},
      {"Produto", "01", "", "T", true, 18, "", true, "F 00"},
      {"Produto", "01", "T", "", false, 0, "", true, "T 00"},
      {"Produto", "01", "T", "", true, 18, "", true, "T 18"},
      {"Produto", "01", "T", "", true, 18, "", false, "T 00"},
      {"Produto", "01", "T", "", true, 0, "NN", true, "N 00"},
      {"Produto", "01", "", "", true, 0, "N", true, "N 00"},
      {"Produto", "01", "", "", true, 0, "F", true, "I 00"},
      {"Serviço", "02", "", "", true, 5, "", true, "S 05"},
      {"Serviço", "02", "", "", true, 0, "", true, "I 00"},
  };
  for (const auto& c : casos) {
    ProdutoTrib p{QString::fromUtf8(c.tipo), c.tributaria, c.icms, c.st, c.achado, c.aliquota, c.fiscal};
    EXPECT_EQ(TribDoProduto(p, c.consulta, c.consulta), QString::fromUtf8(c.trib)) << c.tipo << " " << c.aliquota;
  }
}

TEST(DescontoCaixa, PrecoPelaFormaDePagamento) {
  EXPECT_DOUBLE_EQ(PrecoDaForma(10, 10), 11);
  const struct {
    double p1, p2;
    bool segundo;
    double escolhido;
  } casos[] = {{10, 8, false, 10}, {10, 8, true, 8}, {10, 0, true, 10}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(PrecoEscolhidoNaGrade(c.p1, c.p2, c.segundo), c.escolhido);
}
