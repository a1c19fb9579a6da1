// The charts' reads over the archived and current documents and their work
// table: per day, per month, entries against exits per company, the share
// pies and the best sellers.
#include "reports/graficos_teste.h"

using namespace RegrasGraficos;

namespace {

using GraficosDados = TesteGraficos;

// The defaults span March 2026, so documents dated in April or in another year stay out unless a
// test passes its own period.
FiltroGrafico filtroDados(TipoEstoque tipo, QDate inicio = QDate(2026, 3, 1), QDate fim = QDate(2026, 3, 31)) {
  EntradaFiltro e;
  e.Tipo = tipo;
  e.Inicio = inicio;
  e.Fim = fim;
  return MontarFiltro(e);
}

// Puts the rows in one line as label=value, in the order the read returned them, so one comparison
// checks names, figures and order together. With valor2 named, a second figure follows a slash:
// 150 and 2 give "05=150/2". No rows give an empty string.
std::string resumoDados(const std::vector<LinhaGrafico>& linhas, const QString& rotulo, const QString& valor,
                    const QString& valor2 = QString()) {
  QStringList r;
  for (const auto& l : linhas) {
    QString t = TextoDaColuna(l, rotulo) + QLatin1Char('=') + QString::number(ValorDaColuna(l, valor));
    if (!valor2.isEmpty()) t += QLatin1Char('/') + QString::number(ValorDaColuna(l, valor2));
    r << t;
  }
  return r.join(QLatin1Char(' ')).toStdString();
}

TEST_F(GraficosDados, MovimentoPorDiaNasTabelasArquivadasEAtuais) {
  EXPECT_TRUE(Dados().Dia(filtroDados(TipoEstoque::Dia)).Linhas.empty());
  Documento("movihst", "dethst", "MATRIZ", "1", "1", "2026-03-05", 100);
  Documento("venda", "vendadet", "MATRIZ", "2", "6", "2026-03-05", 50);
  Documento("os", "osdet", "MATRIZ", "3", "0", "2026-03-12", 30);
  // Not in the period, or not a sale, order or service order.
  Documento("venda", "vendadet", "MATRIZ", "4", "1", "2026-04-05", 70);
  Documento("venda", "vendadet", "MATRIZ", "5", "2", "2026-03-05", 90);
  const ResultadoGrafico r = Dados().Dia(filtroDados(TipoEstoque::Dia));
  // Day 5 joins the archived 100 and the current 50 as two documents, under the day alone as
  // label. Document 5 has the right date, so only its kind keeps its 90 out.
  EXPECT_EQ(resumoDados(r.Linhas, "MesAno", "ReceitaBruta", "Entrada"), "05=150/2 12=30/1");
  // In this chart Month carries the day's number, here 12, not the month 3 of the period.
  EXPECT_EQ(r.Linhas[1].Month, 12);
  // Written and read back as the chart reads it.
  Dados().Gravar(r.Linhas);
  EXPECT_EQ(T("select group_concat(concat(MesAno,':',ReceitaBruta) order by MesAno) from grafico"),
            "05:150.0000,12:30.0000");
}

TEST_F(GraficosDados, MesesComDescontosEProdutosSumidos) {
  Produto("MATRIZ", "P1", "BEBIDAS");
  // The item is worth 100 and the document 90, with 10 of discount as the last argument. The month
  // chart shows the item and the discount apart, while the document total takes the 90.
  Documento("venda", "vendadet", "MATRIZ", "1", "1", "2026-03-05", 90, {{"P1", 100, 1}}, "", "", 10);
  Documento("movihst", "dethst", "MATRIZ", "2", "1", "2026-04-02", 40, {{"P1", 40, 2}});
  // Its product no longer registered: counted as a document of March, no amount.
  Documento("os", "osdet", "MATRIZ", "3", "0", "2026-03-20", 25, {{"SUMIU", 25, 1}});
  const ResultadoGrafico r = Dados().MesAno(filtroDados(TipoEstoque::MesAno, QDate(2026, 1, 1), QDate(2026, 12, 31)));
  EXPECT_EQ(resumoDados(r.Linhas, "CustoPrincipal", "Entrada", "Saldo"), "Descontos=10/1 Março=100/2 Abril=40/1");
  // Sums the documents' own totals, 90 + 40 + 25, so the 25 of the unregistered product counts
  // here although March's slice leaves it out.
  EXPECT_DOUBLE_EQ(r.TotalDocumentos, 155);
  double soma = 0;
  for (const auto& l : r.Linhas) soma += l.Percentual;
  EXPECT_NEAR(soma, 100, 1e-9);
  // The month-linear chart: document totals in the order the months first occur.
  EntradaFiltro e;
  e.Tipo = TipoEstoque::MesLinear;
  e.Inicio = QDate(2026, 1, 1);
  e.Fim = QDate(2026, 12, 31);
  e.DadosVisiveis = true;
  e.DadosMarcados = ItensDados();
  // March is 90 + 25 here, since this chart takes document totals and needs no registered product.
  // April comes first though it is later: its document lies in movihst, the March ones in venda
  // and os.
  EXPECT_EQ(resumoDados(Dados().MesLinear(MontarFiltro(e)).Linhas, "CustoPrincipal", "Entrada", "Saldo"),
            "Abril=40/1 Março=115/2");
}

TEST_F(GraficosDados, ComparativoPorEmpresaSemOrcamentoNemPedidoAFornecedor) {
  // P1 is registered for both companies, so a plain join on the code would find it twice. FILIAL,
  // which has no P1 of its own, must still come out as 7 and not 14.
  for (const char* empresa : {"MATRIZ01", "MATRIZ02"}) Produto(QString::fromLatin1(empresa), "P1", "G");
  Documento("venda", "vendadet", "MATRIZ01", "1", "1", "2026-03-05", 100, {{"P1", 100, 2, "1"}});
  Documento("venda", "vendadet", "MATRIZ02", "2", "2", "2026-03-06", 80, {{"P1", 80, 10, "2"}});
  Documento("movihst", "dethst", "MATRIZ02", "3", "5", "2026-03-07", 20,
            {{"P1", 20, 1, "5"}});
  // A budget and an order to a supplier add nothing.
  Documento("venda", "vendadet", "MATRIZ01", "4", "3", "2026-03-05", 500, {{"P1", 500, 50, "1"}});
  // The item carries kind 2, which counts as an entry in document 2, so the exclusion has to come
  // from the document's kind 9. Otherwise the entries would reach 680.
  Documento("venda", "vendadet", "MATRIZ01", "5", "9", "2026-03-05", 600, {{"P1", 600, 60, "2"}});
  Documento("venda", "vendadet", "FILIAL", "6", "1", "2026-03-05", 7, {{"P1", 7, 1, "1"}});
  const ResultadoGrafico r = Dados().Comparativo(filtroDados(TipoEstoque::Comparativo));
  ASSERT_EQ(r.Linhas.size(), 2u);
  EXPECT_EQ(r.Linhas[0].MesAno, "FILIAL");  // the product by its code alone
  EXPECT_DOUBLE_EQ(r.Linhas[0].Saida, 7);
  // MATRIZ01 and MATRIZ02 share one row under their first seven characters, while FILIAL, with
  // six, stays whole. The exits are then 100 + 20, and the entry is the 80 of document 2.
  EXPECT_EQ(r.Linhas[1].MesAno, "MATRIZ0");
  EXPECT_DOUBLE_EQ(r.Linhas[1].Saida, 120);
  // Holds the summed quantity, 2 + 1, and not an average value, which would be 40. MediaEntrada
  // likewise holds the 10 units.
  EXPECT_DOUBLE_EQ(r.Linhas[1].MediaSaida, 3);
  EXPECT_DOUBLE_EQ(r.Linhas[1].Entrada, 80);
  EXPECT_DOUBLE_EQ(r.Linhas[1].MediaEntrada, 10);
  EXPECT_EQ(r.Linhas[1].Month, 2);
}

TEST_F(GraficosDados, PizzaDeGruposCortadaEmTresPedacos) {
  // Seven groups, a product without group, one missing for the company.
  const std::pair<const char*, double> grupos[] = {{"A", 700}, {"B", 500}, {"C", 300}, {"D", 100},
                                                   {"E", 50},  {"F", 20},  {"G", 10}};
  std::vector<LinhaDoc> linhas;
  for (const auto& [g, v] : grupos) {
    Produto("MATRIZ", QStringLiteral("P") + QLatin1String(g), QString::fromLatin1(g),
            QString::fromLatin1(g) == QLatin1String("A") ? QStringLiteral("S1") : QString());
    linhas.push_back({nullptr, v, 1});
  }
  std::vector<QByteArray> codigos;
  for (const auto& [g, v] : grupos) codigos.push_back(QByteArray("P") + g);
  // The codes were left null until now because the items only borrow the text. The bytes belong to
  // codigos, which has to stay alive and unchanged until Documento has written the items.
  for (size_t i = 0; i < linhas.size(); ++i) linhas[i].codigo = codigos[i].constData();
  Documento("venda", "vendadet", "MATRIZ", "1", "1", "2026-03-05", 1650, linhas, "", "", 15);
  Produto("OUTRA", "PX", "H");
  Documento("oshst", "osdethst", "MATRIZ", "2", "0", "2026-03-06", 5, {{"PX", 5, 1}});
  const ResultadoGrafico r = Dados().Grupo(filtroDados(TipoEstoque::Grupo), 3);
  // The cut of 3 keeps A, B and C and joins the rest: 100 + 50 + 20 + 10 and the 5 of the
  // unregistered PX make 185, counted as 5. The discount is negative and takes no place in the
  // cut.
  EXPECT_EQ(resumoDados(r.Linhas, "CustoPrincipal", "Entrada", "Saldo"),
            "A=700/1 B=500/1 C=300/1 Aglutinados=185/5 Descontos=-15/1");
  EXPECT_DOUBLE_EQ(r.TotalDocumentos, 1655);
  // The item of a product not registered for its company: a slice of its own.
  const ResultadoGrafico todos = Dados().Grupo(filtroDados(TipoEstoque::Grupo), QtdePedacos("0"));
  EXPECT_NE(resumoDados(todos.Linhas, "CustoPrincipal", "Entrada").find("Produto não Encontrado=5"), std::string::npos)
      << resumoDados(todos.Linhas, "CustoPrincipal", "Entrada");
  Dados().Gravar(r.Linhas);
  EXPECT_EQ(T("select group_concat(CustoPrincipal order by Entrada desc) from grafico"), "A,B,C,Aglutinados,Descontos");
  // The subgroups: the product by its code alone, "Em Branco" without one.
  EXPECT_EQ(resumoDados(Dados().SubGrupo(filtroDados(TipoEstoque::Grupo), 1).Linhas, "CustoPrincipal", "Entrada"),
            "Em Branco=985 Descontos=-15 Aglutinados=700");
}

TEST_F(GraficosDados, AtividadeDoCliente) {
  Produto("MATRIZ", "P1", "G");
  S("insert into cliente (fantasia,atividade) values ('BAR DO ZE','BAR'),('PADARIA','')");
  Documento("venda", "vendadet", "MATRIZ", "1", "1", "2026-03-05", 100, {{"P1", 100, 1}}, "BAR DO ZE");
  Documento("venda", "vendadet", "MATRIZ", "2", "1", "2026-03-05", 30, {{"P1", 30, 1}}, "PADARIA");
  Documento("venda", "vendadet", "MATRIZ", "3", "1", "2026-03-05", 20, {{"P1", 20, 1}}, "DESCONHECIDO");
  // The second label is empty: it joins PADARIA, whose activity is blank, with DESCONHECIDO, who
  // is not registered, 30 + 20.
  EXPECT_EQ(resumoDados(Dados().Atividade(filtroDados(TipoEstoque::Atividade), 10).Linhas, "CustoPrincipal", "Entrada"),
            "BAR=100 =50");
}

TEST_F(GraficosDados, MidiaDosClientesSomaCem) {
  S("insert into cliente (fantasia,indicacao) values ('ANA','RADIO'),('BIA',''),('CAIO','Radio')");
  Documento("venda", "vendadet", "MATRIZ", "1", "1", "2026-03-05", 100, {}, "ANA");
  Documento("movihst", "dethst", "MATRIZ", "2", "1", "2026-03-06", 50, {}, "BIA");
  Documento("os", "osdet", "MATRIZ", "3", "0", "2026-03-06", 30, {}, "CAIO");
  Documento("venda", "vendadet", "MATRIZ", "4", "6", "2026-03-07", 20, {}, "NINGUEM");
  const ResultadoGrafico r =
      Dados().Midia(QDate(2026, 3, 1), QDate(2026, 3, 31), {QStringLiteral("Venda"), QStringLiteral("Ordem de Serviço"),
                                                            QStringLiteral("Pedido de Cliente")});
  // RADIO and Radio are one medium, 100 + 30, and BIA's blank one joins the unregistered NINGUEM,
  // 50 + 20. None of these documents has items, so the figures come from the document totals.
  EXPECT_EQ(resumoDados(r.Linhas, "indicacao", "Entrada"), "RADIO=130 SEM INFORMAÇÃO=70");
  double soma = 0;
  for (const auto& l : r.Linhas) soma += l.Percentual;
  EXPECT_NEAR(soma, 100, 1e-9);
  // Only the orders; only treatments, without their tables: nothing.
  EXPECT_EQ(resumoDados(Dados().Midia(QDate(2026, 3, 1), QDate(2026, 3, 31), {QStringLiteral("Pedido de Cliente")}).Linhas,
                        "indicacao", "Entrada"),
            "SEM INFORMAÇÃO=20");
  EXPECT_TRUE(Dados().Midia(QDate(2026, 3, 1), QDate(2026, 3, 31), {QStringLiteral("Tratamento")}).Linhas.empty());
}

TEST_F(GraficosDados, MelhorVendedorDoPeriodoPorProduto) {
  const QString longo = QStringLiteral("Maria da Conceição Albuquerque Silva");
  Documento("venda", "vendadet", "MATRIZ", "1", "1", "2026-03-05", 110, {{"P1", 100, 1}, {"TXSERVICO", 10, 1}}, "",
            longo);
  Documento("movihst", "dethst", "MATRIZ", "2", "1", "2026-03-06", 40, {{"P1", 40, 1}}, "",
            longo.toUpper().left(30) + QStringLiteral(" OUTRA"));
  Documento("venda", "vendadet", "MATRIZ", "3", "6", "2026-03-06", 500, {{"P1", 500, 1, "6"}}, "", QStringLiteral("JOAO"));
  Documento("venda", "vendadet", "MATRIZ", "4", "1", "2026-03-06", 60, {{"P1", 60, 1}}, "", QStringLiteral("JOAO"));
  // Two tables: PEDRO's dishes carry no waiter of their own (they are the
  // table's), and a drink on JOAO's table was brought by PEDRO.
  Documento("venda", "vendadet", "MATRIZ", "5", "1", "2026-03-07", 30, {{"P1", 20, 1, "1", ""}, {"P2", 10, 1, "1", ""}},
            "", QStringLiteral("PEDRO"));
  Documento("venda", "vendadet", "MATRIZ", "6", "1", "2026-03-07", 25, {{"P1", 20, 1, "1", ""}, {"P2", 5, 1, "1", "PEDRO"}},
            "", QStringLiteral("JOAO"));
  ResultadoGrafico r = Dados().MelhorVendedorPeriodo(QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("produto"), {});
  // Sellers are matched in upper case by the first 30 characters, so both spellings of the long
  // name are one. TXSERVICO and order 3 add nothing. JOAO gets 60 + 20 and PEDRO 20 + 10 + 5.
  // JOAO's Saldo is 1 although he sold in two documents.
  EXPECT_EQ(resumoDados(r.Linhas, "CustoPrincipal", "Entrada", "Saldo"),
            "MARIA DA CONCEIÇÃO ALBUQUERQUE=140/2 JOAO=80/1 PEDRO=35/1");
  EXPECT_NEAR(r.Linhas[0].Percentual, 140 * 100.0 / 255, 1e-9);
  // "ambos": the document totals and the item totals.
  r = Dados().MelhorVendedorPeriodo(QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("ambos"), {"MATRIZ"});
  // The first seller has 110 + 40 of documents and 140 of items, JOAO 85 and 80, PEDRO 30 and 35.
  // The TXSERVICO amount comes back in through the document total.
  EXPECT_EQ(resumoDados(r.Linhas, "CustoPrincipal", "Entrada"), "MARIA DA CONCEIÇÃO ALBUQUERQUE=290 JOAO=165 PEDRO=65");
  // Nothing sold: no slice, no division.
  r = Dados().MelhorVendedorPeriodo(QDate(2025, 1, 1), QDate(2025, 1, 31), QStringLiteral("total"), {});
  EXPECT_TRUE(r.Linhas.empty());
}

TEST_F(GraficosDados, MelhorVendedorDaJanelaDeGraficos) {
  Produto("MATRIZ", "P1", "G");
  // Seller i sells 10 * i in i units, so the cut of 10 must join sellers 01 and 02, the smallest,
  // and leave eleven rows.
  for (int i = 1; i <= 12; ++i)
    Documento("venda", "vendadet", "MATRIZ", QString::number(i), "1", "2026-03-05", 10 * i, {{"P1", 10.0 * i, double(i)}},
              "CLIENTE", QStringLiteral("VENDEDOR %1").arg(i, 2, 10, QLatin1Char('0')));
  ResultadoGrafico r = Dados().MelhorVendedor(filtroDados(TipoEstoque::MelhorVendedor), 10, false);
  ASSERT_EQ(r.Linhas.size(), 11u);
  EXPECT_EQ(r.Linhas[0].CustoPrincipal, "VENDEDOR 12");
  EXPECT_EQ(r.Linhas.back().CustoPrincipal, "Aglutinados");
  EXPECT_DOUBLE_EQ(r.Linhas.back().Entrada, 10 + 20);
  EXPECT_DOUBLE_EQ(r.Linhas.back().Saldo, 1 + 2);
  // One customer twice a day for the same seller: the first document, each item as 1.
  S("delete from venda");
  S("delete from vendadet");
  Documento("venda", "vendadet", "MATRIZ", "1", "1", "2026-03-05", 10, {{"P1", 10, 5}, {"P1", 5, 5}}, "ANA", "JOAO");
  Documento("venda", "vendadet", "MATRIZ", "2", "1", "2026-03-05", 99, {{"P1", 99, 9}}, "ANA", "JOAO");
  Documento("venda", "vendadet", "MATRIZ", "3", "1", "2026-03-06", 7, {{"P1", 7, 9}}, "ANA", "JOAO");
  r = Dados().MelhorVendedor(filtroDados(TipoEstoque::MelhorVendedor), 10, true);
  // Document 2 repeats ANA, JOAO and the day, so its 99 is dropped. What stays is 10 + 5 + 7, and
  // Saldo counts three items whatever their quantities 5, 5 and 9.
  EXPECT_EQ(resumoDados(r.Linhas, "CustoPrincipal", "Entrada", "Saldo"), "JOAO=22/3");
  EXPECT_EQ(T("select group_concat(Dados1 order by Dados1) from texto"), "ANAJOAO2026-03-05,ANAJOAO2026-03-06");
  // Every value zero: shares 0.
  S("update vendadet set qtde=0,total=0");
  r = Dados().MelhorVendedor(filtroDados(TipoEstoque::MelhorVendedor), 10, false);
  ASSERT_EQ(r.Linhas.size(), 1u);
  // With a total of 0 the share would be 0 / 0, a NaN that fails this comparison. The seller's row
  // itself is kept.
  EXPECT_EQ(r.Linhas[0].Percentual1, 0);
}

}  // namespace
