// The restaurant cash report over values: the figures of a day's cash rows,
// sales and lines, and the 48-column text laid out from them.
#include <gtest/gtest.h>

#include "restaurant/regras/relatorio_melvora.h"

using namespace RelatorioMelvora;

namespace {

// Runs hand-made cash rows, sales and item lines through CalcularFiguras and checks the totals,
// the rows that DoTipo picks out by letter, and the text TextoRelatorio makes of them. One TFiltro
// carries the period, the choices of desk, operator and company, and the ticked sections; the
// tests pass the same filter to the calculation and to the text, since a section that is not
// ticked may have no rows. Items reach a sale through its number. Secao() cuts one section out of
// the text so that its lines can be checked by position. The period is the whole of 12/03/2025 up
// to 23:59:00.
const QDateTime kInicio(QDate(2025, 3, 12), QTime(0, 0));
const QDateTime kFim(QDate(2025, 3, 12), QTime(23, 59));

// A cash row of LOJA by operator ANA. For a cancelled item the same fields change meaning:
// documento starts with CV(, forma holds the item's description, valor its quantity and numDoc the
// table.
TCaixaRel Cx(const char* forma, double valor, const char* documento = "VN-00000001/25", const char* vendedor = "",
             const char* caixa = "A1", const char* numDoc = "Mesa 5") {
  TCaixaRel c;
  c.Empresa = "LOJA";
  c.Documento = documento;
  c.NumeroDocumento = numDoc;
  c.Operador = "ANA";
  c.NumeroCaixa = caixa;
  c.FormaPagamento = QString::fromUtf8(forma);
  c.Vendedor = vendedor;
  c.Valor = valor;
  return c;
}

// Type 1 is a table's sale and type 6 a delivery order. The number is the key by which item lines
// find the sale; maquina is what the filter's desk is compared with.
TVendaRel Venda(const char* numero, QDateTime emissao, double total, double pessoas = 2, const char* tipo = "1",
                const char* maquina = "A1") {
  TVendaRel v;
  v.Numero = numero;
  v.Maquina = maquina;
  v.Empresa = "LOJA";
  v.Tipo = tipo;
  v.Placa = "Mesa 005";
  v.Operador = "ANA";
  v.Vendedor = "JOAO";
  v.Cliente = "MARIA";
  v.Emissao = emissao;
  // The number of people travels in Frete, and the people counts of the report are summed from it.
  v.Frete = pessoas;
  v.Total = total;
  return v;
}

// An empty vendedor leaves the line to the waiter of its sale. The waiter comes before the group
// in the structure but after it in the arguments, so take care when adding a field.
TItemRel ItemRel(const char* numero, const char* codigo, const char* tipo, double qtde, double total,
              const char* grupo = "BEBIDAS", const char* vendedor = "") {
  return {"LOJA", numero, codigo, QString::fromUtf8("Refrigerante Lata"), vendedor, grupo, QString::fromUtf8(tipo),
          qtde, total};
}

// Desk, operator and company stay unset, which leaves the figures unrestricted by them; tests that
// need one set it afterwards.
TFiltro Filtro(QStringList secoes) {
  TFiltro f;
  f.Inicio = kInicio;
  f.Fim = kFim;
  f.Secoes = secoes;
  return f;
}

// The day of the report's example: drawer rows, two payments, a tip and a
// cancelled item.
std::vector<TCaixaRel> Dia() {
  return {Cx(" CAIXA INICIAL", 100), Cx("DINHEIRO", 250),       Cx("CARTAO", 150),
          Cx("REPIQUE", 20, "VN-00000001/25", "JOAO"), Cx("( - ) Sangria", -50), Cx("( - ) Troco", -10),
          Cx("Coca Cola Lata", 1, "CV(000005)", "JOAO", "A1", "005")};
}

// Returns the title and the lines after it, up to a full rule of = or a line of one space. The
// title is compared as a whole line, padding included, and counts as index 0. A missing title
// gives an empty list, so check the size before indexing.
QStringList Secao(const QStringList& texto, const QString& titulo) {
  const int i = texto.indexOf(titulo);
  if (i < 0) return {};
  int j = i + 1;
  while (j < texto.size() && texto[j] != QString(48, QLatin1Char('=')) && texto[j] != QLatin1String(" ")) ++j;
  return texto.mid(i, j - i);
}

const TCabecalho kCab{"Cantina Sao Joao", "12/03/2025 23:59:00", "12/03/2025 00:00", "12/03/2025 23:59", ""};

}  // namespace

TEST(RelatorioMelvora, DiaDeCaixa) {
  TFiltro f = Filtro({kTotalizador, kRepique, kCancelados, kFinanceiroDetalhado});
  const TFiguras fig = CalcularFiguras(f, Dia(), {}, {});
  // 250 + 150: the opening cash, the tip, the withdrawal and the change are kept out of what was
  // received.
  EXPECT_DOUBLE_EQ(fig.Totais.Recebido, 400);
  EXPECT_DOUBLE_EQ(fig.Totais.Repique, 20);
  EXPECT_DOUBLE_EQ(fig.Totais.Retiradas, -50);
  EXPECT_DOUBLE_EQ(fig.Totais.Troco, -10);
  // The cancelled item never reaches the payment forms, only its own row.
  ASSERT_EQ(fig.DoTipo("F").size(), 2u);
  ASSERT_EQ(fig.DoTipo("C").size(), 1u);
  EXPECT_EQ(fig.DoTipo("C")[0].Mesa, "005");

  const QStringList t = TextoRelatorio(kCab, f, fig, {});
  const QStringList tot = Secao(t, "           Totalizadores Financeiros            ");
  ASSERT_FALSE(tot.isEmpty());
  // The forms come out in alphabetical order, although the rows give DINHEIRO first.
  EXPECT_EQ(tot[2], "  CARTAO                                150,00");
  EXPECT_EQ(tot[3], "  DINHEIRO                              250,00");
  EXPECT_EQ(tot[4], QString(48, '-'));
  EXPECT_TRUE(tot.contains("  Recebido ---------                    400,00"));
  // 100 + 250 + 150 + 20 - 50 - 10 = 460. Withdrawals and change already carry their minus sign,
  // so they are added, not subtracted.
  EXPECT_TRUE(tot.contains("  Total em Caixa ---                    460,00"));
  // The money lines under the rule are 46 columns wide, two short of the report's 48.
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(tot[i].size(), 46) << tot[i].toStdString();
  EXPECT_TRUE(Secao(t, "               Repique por Garcom               ")
                  .contains("JOAO                     ----          20,00"));
  const QStringList canc = Secao(t, "               Itens Cancelados                 ");
  // The size is asserted first because the row is then read by its index.
  ASSERT_EQ(canc.size(), 6);
  EXPECT_EQ(canc[4], "Coca Cola Lata    |JOAO    |ANA       | 005|   1");
}

TEST(RelatorioMelvora, CanceladosSomadosPorMesaOperadorGarcomDescricao) {
  // The first two rows differ only in document and quantity, so they add up to one row of 3.
  // Another waiter or another table starts a new row, and the rows are ordered by table before
  // waiter.
  std::vector<TCaixaRel> cx = {Cx("Suco", 1, "CV(1)", "JOAO", "A1", "005"), Cx("Suco", 2, "CV(2)", "JOAO", "A1", "005"),
                               Cx("Suco", 1, "CV(3)", "PEDRO", "A1", "005"), Cx("Suco", 1, "CV(4)", "JOAO", "A1", "006")};
  const auto c = CalcularFiguras(Filtro({kCancelados}), cx, {}, {}).DoTipo("C");
  ASSERT_EQ(c.size(), 3u);
  EXPECT_DOUBLE_EQ(c[0].Qtde, 3);
  EXPECT_EQ(c[1].Vendedor, "PEDRO");
  EXPECT_EQ(c[2].Mesa, "006");
  // Not ticked: no rows.
  EXPECT_TRUE(CalcularFiguras(Filtro({}), cx, {}, {}).DoTipo("C").empty());
}

// The operator "JOAO" and sales by "JOAO" and "joao": both served, their
// people counted, but only the one by "JOAO" totalled (and listed as a
// delivery order); the cancelled items of "joao" stay out, those of another
// company do not. A service line written "txservico" is a waiter's line.
TEST(RelatorioMelvora, OperadorComoDigitadoNosTotaisECancelados) {
  const QDateTime h(QDate(2025, 3, 12), QTime(20, 0));
  TVendaRel mesa = Venda("VN-1", h, 30, 2), minusculo = Venda("VN-2", h, 70, 3), entrega = Venda("PD-3", h, 15, 1, "6"),
            entregaMinusculo = Venda("PD-4", h, 25, 1, "6");
  for (TVendaRel* v : {&mesa, &entrega}) v->Operador = "JOAO";
  for (TVendaRel* v : {&minusculo, &entregaMinusculo}) v->Operador = "joao";
  // The first row matches the operator but belongs to FILIAL, the second has the right company but
  // the operator in small letters. Only the first is expected among the cancelled items.
  TCaixaRel outraEmpresa = Cx("Suco", 2, "CV(1)", "PEDRO", "A1", "005"), doMinusculo = Cx("Suco", 1, "CV(2)", "PEDRO", "A1", "005");
  outraEmpresa.Operador = "JOAO";
  outraEmpresa.Empresa = "FILIAL";
  doMinusculo.Operador = "joao";
  TFiltro f = Filtro({kCancelados, kDeliveryAnalitico});
  f.Operador = "JOAO";
  // Written in small letters on purpose: the company matches LOJA regardless of case, while the
  // operator's case decides what is totalled.
  f.Empresa = "loja";
  // The two lines differ only in the case of the code. Both count as service charge, 3 + 3 = 6,
  // but only the small-letter one reaches the waiter's services, as 3.
  const std::vector<TItemRel> it = {ItemRel("VN-1", "txservico", "Serviço", 1, 3, "", "PEDRO"),
                                    ItemRel("VN-1", "TXSERVICO", "Serviço", 1, 3, "", "PEDRO")};
  const TFiguras fig = CalcularFiguras(f, {outraEmpresa, doMinusculo}, {mesa, minusculo, entrega, entregaMinusculo}, it);
  // All four sales count as served, the two deliveries included, and their people are 2 + 3 + 1 +
  // 1 = 7.
  EXPECT_DOUBLE_EQ(fig.Totais.MesasAtendidas, 4);
  EXPECT_DOUBLE_EQ(fig.Totais.Pessoas, 7);
  // Of the tables' 30 and 70 only the 30 sold by JOAO is totalled, and of the deliveries' 15 and
  // 25 only the 15.
  EXPECT_DOUBLE_EQ(fig.Totais.TotalMesas, 30);
  EXPECT_DOUBLE_EQ(fig.Totais.TotalDelivery, 15);
  ASSERT_EQ(fig.DoTipo("X").size(), 1u);
  EXPECT_EQ(fig.DoTipo("X")[0].Numero, "PD-3");
  const auto c = fig.DoTipo("C");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_DOUBLE_EQ(c[0].Qtde, 2);
  EXPECT_EQ(c[0].Operador, "JOAO");
  const auto t = fig.DoTipo("T");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Vendedor, "PEDRO");
  EXPECT_DOUBLE_EQ(t[0].TotalServicos, 3);
  EXPECT_DOUBLE_EQ(fig.Totais.TaxaServico, 6);
}

TEST(RelatorioMelvora, PagamentosIgnoradosEFormasAparadas) {
  // The zero and the negative payment are skipped. The form with spaces around it is trimmed and
  // joins the other, so one row holds 10 + 15 = 25.
  std::vector<TCaixaRel> cx = {Cx("PIX", 0), Cx("PIX", -5), Cx(" PIX ", 10), Cx("PIX", 15)};
  const auto fig = CalcularFiguras(Filtro({}), cx, {}, {});
  ASSERT_EQ(fig.DoTipo("F").size(), 1u);
  EXPECT_DOUBLE_EQ(fig.DoTipo("F")[0].Valor, 25);
  EXPECT_DOUBLE_EQ(fig.Totais.Recebido, 25);
}

TEST(RelatorioMelvora, TotaisPorHora) {
  const QDateTime h20(QDate(2025, 3, 12), QTime(20, 10));
  // The sales fall at 20:10, 20:20, 20:30 and 21:10. Hour 20 therefore has 3 sales, 2 + 3 + 2 = 7
  // people and 10 + 20 + 30,50 = 60,50; hour 21 has the last one alone.
  std::vector<TVendaRel> v = {Venda("VN-1", h20, 10, 2), Venda("VN-2", h20.addSecs(600), 20, 3),
                              Venda("VN-3", h20.addSecs(1200), 30.5, 2), Venda("VN-4", h20.addSecs(3600), 5, 1)};
  const TFiltro f = Filtro({kPorHora});
  const TFiguras fig = CalcularFiguras(f, {}, v, {});
  EXPECT_DOUBLE_EQ(fig.Totais.MesasAtendidas, 4);
  EXPECT_DOUBLE_EQ(fig.Totais.Pessoas, 8);
  const QStringList s = Secao(TextoRelatorio(kCab, f, fig, {}), "               Total por Hora                   ");
  ASSERT_EQ(s.size(), 7);
  EXPECT_EQ(s[4], "  20  |  00000003  |    000007    |        60,50");
  EXPECT_EQ(s[5], "  21  |  00000001  |    000001    |         5,00");
}

TEST(RelatorioMelvora, CaixaEscolhidoEPeriodoInclusivo) {
  // The desk is the sale's machine, not the year in its number; a sale at
  // the period's first second and one at its last are counted everywhere.
  std::vector<TVendaRel> v = {Venda("VN-00000001/25", kInicio, 10), Venda("VN-00000002/25", kFim, 20),
                              Venda("VN-00000003/25", kFim, 40, 1, "1", "B2"),
                              Venda("VN-00000004/25", kFim.addSecs(1), 80)};
  // Lines follow their sale in or out of the figures. The first two give quantity 1 + 2 = 3 and
  // total 10 + 20 = 30; the 4 was sold at desk B2, the 8 one second after the period, and the last
  // line names a number that no sale here has.
  std::vector<TItemRel> it = {ItemRel("VN-00000001/25", "10", "Produto", 1, 10), ItemRel("VN-00000002/25", "10", "Produto", 2, 20),
                              ItemRel("VN-00000003/25", "10", "Produto", 4, 40), ItemRel("VN-00000004/25", "10", "Produto", 8, 80),
                              ItemRel("VN-00000009/25", "10", "Produto", 1, 1)};
  std::vector<TCaixaRel> cx = {Cx("DINHEIRO", 30), Cx("DINHEIRO", 40, "VN-00000003/25", "", "B2")};
  TFiltro f = Filtro({kPorHora, kProdutosServicos});
  // Small letters still select desk A1, and the choice applies to the cash rows too: the 40 taken
  // at B2 is left out of the received 30.
  f.Caixa = "a1";
  const TFiguras fig = CalcularFiguras(f, cx, v, it);
  EXPECT_DOUBLE_EQ(fig.Totais.Recebido, 30);
  EXPECT_DOUBLE_EQ(fig.Totais.MesasAtendidas, 2);
  EXPECT_DOUBLE_EQ(fig.Totais.TotalMesas, 30);
  EXPECT_DOUBLE_EQ(fig.Totais.Produtos, 30);
  ASSERT_EQ(fig.DoTipo("P").size(), 1u);
  EXPECT_DOUBLE_EQ(fig.DoTipo("P")[0].Qtde, 3);
  ASSERT_EQ(fig.DoTipo("G").size(), 1u);
  EXPECT_DOUBLE_EQ(fig.DoTipo("G")[0].Total, 30);
  // One row for hour 0 and one for hour 23, the two ends of the period.
  ASSERT_EQ(fig.DoTipo("H").size(), 2u);
}

TEST(RelatorioMelvora, ItensGruposEGarcons) {
  const QDateTime h(QDate(2025, 3, 12), QTime(13, 0));
  std::vector<TVendaRel> v = {Venda("VN-1", h, 0), Venda("VN-2", h, 0, 1, "6")};
  // The codes TXSERVICO and REPIQUE are special: they enter some totals but get no row among the
  // products, services or groups. The line with code 20 is of type Serviço and counts as dishes
  // and drinks.
  std::vector<TItemRel> it = {ItemRel("VN-1", "10", "Produto", 2, 10), ItemRel("VN-1", "20", "Serviço", 1, 30, "PRATOS", "PEDRO"),
                              ItemRel("VN-1", "TXSERVICO", "Serviço", 1, 4), ItemRel("VN-1", "REPIQUE", "Produto", 1, 5),
                              ItemRel("VN-2", "10", "Produto", 1, 5, "BEBIDAS", "PEDRO")};
  const TFiguras fig = CalcularFiguras(Filtro({kProdutosServicos}), {}, v, it);
  // 10 + 5 + 5: the REPIQUE line is of type Produto and is included in this total.
  EXPECT_DOUBLE_EQ(fig.Totais.Produtos, 20);
  EXPECT_DOUBLE_EQ(fig.Totais.PratosDrinks, 30);
  EXPECT_DOUBLE_EQ(fig.Totais.TaxaServico, 4);
  ASSERT_EQ(fig.DoTipo("G").size(), 1u);
  EXPECT_DOUBLE_EQ(fig.DoTipo("G")[0].Qtde, 3);
  // The two lines of code 10, 10 + 5, taken from the table and the delivery alike. The REPIQUE
  // line, though its group is also BEBIDAS, is not added.
  EXPECT_DOUBLE_EQ(fig.DoTipo("G")[0].Total, 15);
  ASSERT_EQ(fig.DoTipo("M").size(), 1u);
  const auto ts = fig.DoTipo("T");
  ASSERT_EQ(ts.size(), 2u);
  EXPECT_EQ(ts[0].Vendedor, "JOAO");  // the sale's waiter for lines without one
  // 10 for code 10 plus 5 for REPIQUE, so a waiter's products do include the line that the group
  // leaves out.
  EXPECT_DOUBLE_EQ(ts[0].TotalProdutos, 15);
  EXPECT_EQ(ts[1].Vendedor, "PEDRO");
  EXPECT_DOUBLE_EQ(ts[1].TotalServicos, 30);
  // The 30 of the service line plus the 5 of his product in the delivery order.
  EXPECT_DOUBLE_EQ(ts[1].Total, 35);
  EXPECT_EQ(fig.DoTipo("P").size(), 1u);
  EXPECT_EQ(fig.DoTipo("S").size(), 1u);
}

TEST(RelatorioMelvora, DescontoEDelivery) {
  const QDateTime h(QDate(2025, 3, 12), QTime(19, 30));
  TVendaRel d = Venda("PD-7", h, 50, 1, "6");
  d.FormaDelivery = "DINHEIRO";
  d.Fones = "1133334444 1155556666";
  TVendaRel m = Venda("VN-8", h, 90);
  m.DescontoTotal = 10;
  // 10,00 off items of 120,00, the bill 121,00 with its service of 11,00:
  // 8,33 % of the items, as the payment panel shows it.
  TVendaRel s = Venda("VN-9", h, 121);
  s.Placa = "Mesa 007";
  s.DescontoTotal = 10;
  const TFiltro f = Filtro({kDescontoMesa, kDeliverySintetico, kDeliveryAnalitico});
  // The delivery order is passed twice: it is listed once, by its number, but the delivery total
  // adds both, 50 + 50 = 100.
  const TFiguras fig = CalcularFiguras(f, {}, {d, d, m, s},
                                       {ItemRel("VN-9", "10", "Produto", 1, 120), ItemRel("VN-9", "TXSERVICO", "Serviço", 1, 11)});
  ASSERT_EQ(fig.DoTipo("X").size(), 1u);
  EXPECT_DOUBLE_EQ(fig.Totais.TotalDelivery, 100);
  const auto k = fig.DoTipo("K");
  ASSERT_EQ(k.size(), 2u);
  // The table's text keeps two trailing spaces, and the comparison needs them.
  EXPECT_EQ(k[0].Mesa, "005  ");
  // The total shown is the one before the discount, 90 + 10 = 100. This sale has no item lines,
  // and its discount still comes out as 10 %.
  EXPECT_DOUBLE_EQ(k[0].Total, 100);
  EXPECT_DOUBLE_EQ(k[0].Desconto, 10);
  EXPECT_NEAR(k[1].Desconto, 8.33, 0.005);
  const QStringList t = TextoRelatorio(kCab, f, fig, {});
  const QStringList descontos = Secao(t, "              Mesas c/ Descontos                ");
  EXPECT_TRUE(descontos.contains(" 005  |         100,00|       10,00|      10,00")) << descontos.join("\n").toStdString();
  // 121 + 10 = 131 before the discount, yet the percentage is 10 / 120: the service of 11 is in
  // the total but not in the base.
  EXPECT_TRUE(descontos.contains(" 007  |         131,00|       10,00|       8,33")) << descontos.join("\n").toStdString();
  const QStringList a = Secao(t, "        Pedidos de Delivery Analitico           ");
  EXPECT_TRUE(a.contains(" Tel... :                    1133334444 1155556666"));
  EXPECT_TRUE(a.contains(" Forma Pag :                              DINHEIRO"));
  EXPECT_TRUE(Secao(t, "        Pedidos de Delivery Sintetico           ").contains("12/03/2025|  PD-7  |            50,00"));
}

TEST(RelatorioMelvora, TextoSemSecoesEFormasLongas) {
  const QStringList vazio = TextoRelatorio(kCab, Filtro({}), TFiguras{}, {});
  // Five heading lines, two that end with the closing line at index 6, and ten after it. With no
  // section ticked nothing stands between heading and end.
  EXPECT_EQ(vazio.size(), 5 + 2 + 9 + 1);
  EXPECT_EQ(vazio[0], "");
  EXPECT_EQ(vazio[2], "Fechamento de Caixa - 12/03/2025 23:59:00");
  EXPECT_EQ(vazio[3], "Periodo (12/03/2025 00:00) a (12/03/2025 23:59)");
  EXPECT_EQ(vazio[4], "Operador [  ]");
  EXPECT_EQ(vazio[6], " ** Fim do Relatorio **");

  // A form of 40 characters is cut visibly; "Dinheiro" counts as cash and is listed.
  std::vector<TCaixaRel> cx = {Cx("CARTAO DE CREDITO VISA PARCELADO LOJA 12", 1234.5), Cx("Dinheiro", 30)};
  const TFiltro f = Filtro({kTotalizador, kFinanceiroDetalhado});
  const QStringList t = TextoRelatorio(kCab, f, CalcularFiguras(f, cx, {}, {}), {});
  // The name keeps 32 characters and a >, which holds the line at 46 columns with the value in its
  // place.
  EXPECT_TRUE(t.contains("  CARTAO DE CREDITO VISA PARCELADO>   1.234,50"));
  const QStringList det = Secao(t, "             Financeiro Detalhado               ");
  // The cash line is recognised whatever the case of the form, while the list of forms below
  // prints it as it was typed.
  EXPECT_EQ(det[2], "  Dinheiro ---------                     30,00");
  EXPECT_TRUE(det.contains("  Dinheiro                               30,00"));
  // 1.234,50 + 30,00. Nothing is deducted in this data, so gross and net are equal.
  EXPECT_TRUE(det.contains("  Faturamento Bruto -----             1.264,50"));
  EXPECT_TRUE(det.contains("  Faturamento Liquido ---             1.264,50"));
  for (const QString& l : t) {
    // Lines with a comma are taken as money lines; those starting with Total are laid out
    // differently and are passed over.
    if (l.contains(QLatin1String(",")) && !l.startsWith(QLatin1String(" Total"))) {
      EXPECT_EQ(l.size(), 46) << l.toStdString();
    }
  }
}

TEST(RelatorioMelvora, ContasSemPagamentoEProdutosPorGrupo) {
  const QDateTime h(QDate(2025, 3, 12), QTime(13, 0));
  std::vector<TItemRel> it = {ItemRel("VN-1", "1234567890", "Produto", 2, 10), ItemRel("VN-1", "7", "Produto", 1, 3, "DOCES")};
  const TFiltro f = Filtro({kSemPagamento, kProdutosGrupo, kPorGrupo});
  const TFiguras fig = CalcularFiguras(f, {}, {Venda("VN-1", h, 13)}, it);
  // The unpaid bills go straight to the text as its last argument; CalcularFiguras takes no part
  // in them.
  const QStringList t = TextoRelatorio(kCab, f, fig, {{"005", "12/03/2025", "VN-00000009/25", 42}});
  const QStringList sp = Secao(t, "             Conta sem Pagamento                ");
  EXPECT_EQ(sp[4], " 005|  12/03/2025|   VN-00000009/25|       42,00");
  EXPECT_EQ(sp[6], " Total :                                     42,00");
  const QStringList pg = Secao(t, "              Produtos por Grupo                ");
  // A code of ten digits is printed whole and pushes its row past 48 columns, while the short code
  // below is right-aligned in six.
  EXPECT_EQ(pg[4], "1234567890|Refrigerante Lata |    2,00|        10,00");
  // Each group closes with its own total before the next group's lines begin; the general total is
  // 10 + 3 = 13.
  EXPECT_EQ(pg[5], " Total BEBIDAS 10,00  Qtde = 2                    ");
  EXPECT_EQ(pg[7], "     7|Refrigerante Lata |    1,00|         3,00");
  EXPECT_EQ(pg.last(), QString(48, '-'));
  EXPECT_TRUE(pg.contains(" Total Geral :                               13,00"));
  const QStringList g = Secao(t, "               Vendas por Grupo                 ");
  // The last column is the group's share of all groups: 10 / 13 is 76,92 %.
  EXPECT_EQ(g[4], "BEBIDAS          |    2,00|        10,00|  76,92");
}
