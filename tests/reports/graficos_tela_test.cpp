// The charts window offscreen: a kind chosen, Siga, the chart drawn from the
// work table (its series read back), Esc back to the kinds; the media pie's
// message, a wrong date; the best-seller pie with its private table and its
// report page.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGroupBox>
#include <QRadioButton>
#include <QPicture>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QChartView>
#include <QPointer>
#include <QPushButton>

#include "printing/pre_imprime.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/graficos_teste.h"
#include "reports/telas/grafico_desenho.h"
#include "reports/telas/grafico_melhor_vendedor.h"
#include "reports/telas/graficos.h"
#include "support/teclas_teste.h"

using namespace RegrasGraficos;

namespace {

// Drives the charts window and the best-seller pie the way a user does, over documents the tests
// insert, and reads the outcome from the chart's series, the work tables and the printed report.
// The base fixture connects the database and creates its tables; this one adds two companies
// before a window is opened. A test then picks a kind, runs it and compares the string that
// fatiasTela or barrasTela makes of the chart. The windows are reached through global pointers, so
// they are deleted before the database is torn down.
class GraficosTela : public TesteGraficos {
protected:
  void SetUp() override {
    // The base comes first: it makes the connection that the table creation and the insert below
    // run on.
    TesteGraficos::SetUp();
    TGenericoDb().CriaTmpEmpresaV();
    Sql("insert into empresav (descricao) values ('MATRIZ'),('FILIAL')", Proceda->Tmp.Database);
    Proceda->MultiEmpresa.Text = QStringLiteral("S");
  }
  void TearDown() override {
    // Not every test opens both windows, so each pointer is tested before its delete.
    if (Graficos) delete Graficos.data();
    if (GraficoMelhorVendedor) delete GraficoMelhorVendedor.data();
    TesteGraficos::TearDown();
  }
  TGraficos* Abrir() {
    TGraficos* g = AbrirGraficos();
    // March 2026 is the month of the documents the tests insert; a test that wants an empty period
    // overwrites both dates.
    g->InicioEstoque->setText(QStringLiteral("01/03/2026"));
    g->FimEstoque->setText(QStringLiteral("31/03/2026"));
    return g;
  }
  // An ASSERT needs a function returning void, and its failure leaves only this helper, not the
  // calling test. Asking for exactly one match catches a kind that was renamed or listed twice.
  static void Escolher(TGraficos* g, const QString& item) {
    const auto achados = g->CbGrafico->findItems(item, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1);
    g->CbGrafico->setCurrentItem(achados.first());
  }
};

// Writes each slice as name=value, such as "BEBIDAS=100 Aglutinados=50". The name comes from the
// slice's Rotulo property, because the visible label also carries the percentage. A chart without
// a pie gives an empty string.
QString fatiasTela(const QChart* c) {
  QStringList r;
  for (QAbstractSeries* s : c->series())
    if (auto* p = qobject_cast<QPieSeries*>(s))
      for (QPieSlice* f : p->slices()) r << f->property("Rotulo").toString() + QLatin1Char('=') + QString::number(f->value());
  return r.join(QLatin1Char(' '));
}

// Writes each bar as set:category=value, such as "Valor:05=150". Bars and categories are paired by
// index, and a chart without bars gives an empty string.
QString barrasTela(const QChart* c) {
  QStringList r;
  for (QAbstractSeries* s : c->series())
    if (auto* b = qobject_cast<QBarSeries*>(s)) {
      const auto eixos = b->attachedAxes();
      QStringList categorias;
      // The cast keeps only the category axis; an axis of another type attached to the series is
      // passed over.
      for (QAbstractAxis* e : eixos)
        if (auto* x = qobject_cast<QBarCategoryAxis*>(e)) categorias = x->categories();
      for (QBarSet* conjunto : b->barSets())
        for (int i = 0; i < conjunto->count(); ++i)
          r << conjunto->label() + QLatin1Char(':') + categorias.value(i) + QLatin1Char('=') +
                   QString::number(conjunto->at(i));
    }
  return r.join(QLatin1Char(' '));
}

TEST_F(GraficosTela, MovimentoPorDiaDesenhadoEEscVolta) {
  // The first two documents fall on the same day in different companies and must add up to one
  // bar, 100 + 50 = 150 on day 05. The third stands alone on day 12 with 30.
  Documento("venda", "vendadet", "MATRIZ", "1", "1", "2026-03-05", 100);
  Documento("movihst", "dethst", "FILIAL", "2", "1", "2026-03-05", 50);
  Documento("os", "osdet", "MATRIZ", "3", "0", "2026-03-12", 30);
  TGraficos* g = Abrir();
  EXPECT_EQ(g->windowTitle(), "Análise de Resultados por Gráficos");
  EXPECT_EQ(g->CbEmpresaEstoque->count(), 2);
  EXPECT_FALSE(g->PnGrafico->isVisible());
  g->PageGrafico->setCurrentWidget(g->PgEstoque);
  Escolher(g, "Movimento por Dia");
  EXPECT_TRUE(g->GrFoco->isVisible());
  EXPECT_FALSE(g->EstoqueAlvo->isVisible());
  g->Siga->click();
  ASSERT_TRUE(g->PnGrafico->isVisible()) << Roteiro.Textos().toStdString();
  // The chart panel covers the whole window, choices included, which is why leaving it has its own
  // step.
  EXPECT_EQ(g->PnGrafico->geometry(), g->rect());
  EXPECT_EQ(barrasTela(g->Grafico1), "Valor:05=150 Valor:12=30");
  EXPECT_TRUE(g->Grafico1->title().contains("Movimento de Valores por Dia"));
  EXPECT_TRUE(g->Grafico1->title().contains("(De 01/03/2026 até 31/03/2026)"));
  EXPECT_FALSE(g->Siga->isEnabled());
  EXPECT_TRUE(g->Imprimir->isEnabled());
  // "&Preview": the chart and its rows in the report preview.
  RegistrarJanelasImpressao();
  g->Imprimir->click();
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible()) << Roteiro.Textos().toStdString();
  delete PreImprimeNovo.data();
  // With the preview gone, the charts window is made active again so that the key press below
  // reaches it.
  g->activateWindow();
  // Esc leaves the chart.
  TeclaTeste(QApplication::focusWidget() ? QApplication::focusWidget() : g, Qt::Key_Escape);
  EXPECT_FALSE(g->PnGrafico->isVisible());
  EXPECT_TRUE(g->Siga->isEnabled());
  // Quantities, one company ticked.
  g->CkQtde->setChecked(true);
  // Without FILIAL its document of the 5th drops out, so day 05 counts one document instead of
  // two.
  g->CbEmpresaEstoque->item(0)->setCheckState(Qt::Unchecked);  // FILIAL (sorted first)
  g->Siga->click();
  EXPECT_EQ(barrasTela(g->Grafico1), "Qtde:05=1 Qtde:12=1");
  EXPECT_TRUE(g->FiltroMovimento.endsWith("(Empresa='MATRIZ')")) << g->FiltroMovimento.toStdString();
  g->SaidaGrafico1->click();
  // No document in the period: an empty chart.
  g->InicioEstoque->setText(QStringLiteral("01/01/2025"));
  g->FimEstoque->setText(QStringLiteral("31/01/2025"));
  g->Siga->click();
  EXPECT_TRUE(g->PnGrafico->isVisible());
  // An empty period still opens the panel. The chart has no bars and the work table no rows, so
  // nothing of the two earlier runs is left behind.
  EXPECT_EQ(barrasTela(g->Grafico1), "");
  EXPECT_EQ(T("select count(*) from grafico"), "0");
  // Esc from the chart goes back to the choices, Esc there leaves the window.
  TeclaTeste(QApplication::focusWidget() ? QApplication::focusWidget() : g, Qt::Key_Escape);
  EXPECT_FALSE(g->PnGrafico->isVisible());
  EXPECT_TRUE(g->isVisible());
  g->InicioEstoque->setFocus();
  TeclaTeste(g->InicioEstoque, Qt::Key_Escape);
  EXPECT_FALSE(g->isVisible());
}

TEST_F(GraficosTela, PizzaDeGruposMidiaSemDadosEDataErrada) {
  // P1 has a group and P2 has none. With 1 typed as the quantity, BEBIDAS keeps its own slice of
  // 100 and the 50 of P2 comes out under Aglutinados.
  Produto("MATRIZ", "P1", "BEBIDAS");
  Produto("MATRIZ", "P2", "");
  Documento("venda", "vendadet", "MATRIZ", "1", "1", "2026-03-05", 150, {{"P1", 100, 1}, {"P2", 50, 1}});
  TGraficos* g = Abrir();
  g->PageGrafico->setCurrentWidget(g->PgEstoque);
  Escolher(g, "Venda / Pedido / Ordem Serviço / Ordem Produção");
  EXPECT_TRUE(g->EstoqueAlvo->isVisible());
  g->QtdeEstoque->setText(QStringLiteral("1"));
  g->Siga->click();
  EXPECT_EQ(fatiasTela(g->Grafico1), "BEBIDAS=100 Aglutinados=50");
  // The marks: each slice's share.
  const auto* pizza = qobject_cast<QPieSeries*>(g->Grafico1->series().value(0));
  ASSERT_NE(pizza, nullptr);
  // The share is of the amount: 100 of 150 is 66,67%, written with a decimal comma.
  EXPECT_EQ(pizza->slices().value(0)->label(), "BEBIDAS 66,67%");
  EXPECT_TRUE(g->Grafico1->title().contains("Análise de Grupo de Estoque"));
  EXPECT_TRUE(g->Grafico1->title().contains("Total R$ 150,00")) << g->Grafico1->title().toStdString();
  // Printed: the group, its amount, quantity and quantity share, largest
  // share first, the amount and quantity summed.
  const auto lido = ImprimirLido(g->Imprimir);
  // The result is null when the print failed, so it is checked before being read.
  ASSERT_TRUE(lido);
  // The printed percentage differs from the slice's: each group has 1 of the 2 units, hence 50,00
  // on both rows.
  EXPECT_TRUE(lido->Texto(1).contains(QStringLiteral(
      "Vendas/Pedidos/O.S. Qtde % BEBIDAS 100,00 1,00 50,00 Aglutinados 50,00 1,00 50,00 150,00 2,00")))
      << lido->Texto(1).toStdString();
  g->SaidaGrafico1->click();

  // The media pie with no kind ticked: the message, nothing run.
  Escolher(g, "Movimento por Mídia");
  ASSERT_TRUE(g->CbDados->isVisible());
  EXPECT_EQ(g->CbDados->count(), 4);
  // Every item is unticked by hand, so the test does not depend on how the list starts.
  for (int i = 0; i < g->CbDados->count(); ++i) g->CbDados->item(i)->setCheckState(Qt::Unchecked);
  g->Siga->click();
  // The message opens with the user name that the base fixture sets, and its spacing is compared
  // exactly.
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA é definir os dados a processar  !!!")));
  EXPECT_FALSE(g->PnGrafico->isVisible());
  EXPECT_TRUE(g->Siga->isEnabled());

  // A wrong date stops the run at the filter.
  Escolher(g, "Movimento por Dia");
  // February has no 31st day, so the text has the shape of a date but names none.
  g->FimEstoque->setText(QStringLiteral("31/02/2026"));
  g->Siga->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("a data Final está Incorreta, por favor Verifique.")))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(g->PnGrafico->isVisible());
  EXPECT_TRUE(g->Siga->isEnabled());
}

TEST_F(GraficosTela, OpcoesDaPaginaFinanceiro) {
  TGraficos* g = Abrir();
  // Abrir does not change the page, so this is the one the window opens on.
  ASSERT_EQ(g->PageGrafico->currentWidget(), g->Contas);
  const auto escolher = [g](const char* item) {
    g->CbTipo->setCurrentItem(g->CbTipo->findItems(QString::fromUtf8(item), Qt::MatchExactly).value(0));
  };
  // The order of the kinds matters: this one hides the issue period, which the next must bring
  // back.
  escolher("Previsão de Lucro");
  EXPECT_FALSE(g->PeriodoEmissao->isVisible());
  EXPECT_FALSE(g->PeriodoPagamento->isVisible());
  EXPECT_TRUE(g->PeriodoVencimento->isVisible());
  EXPECT_FALSE(g->CustoPrincipal->isVisible());
  escolher("Distribuíção de Saídas");
  EXPECT_TRUE(g->PeriodoEmissao->isVisible());
  EXPECT_TRUE(g->CbCustoSecundario->isVisible());
  EXPECT_EQ(g->Grafico1View->toolTip(), "Click no Pedaço da Pizza para Extratificar");
  EXPECT_TRUE(g->CbEmpresaCpr->isVisible());
  // The secondary cost list, visible for the kind before, has to disappear here.
  escolher("Multiplos Gráficos Lineares");
  EXPECT_TRUE(g->UmCustoPrincipal->isVisible());
  EXPECT_FALSE(g->UmCustoSecundario->isVisible());
  EXPECT_FALSE(g->CbCustoSecundario->isVisible());
  // The tooltip set two kinds earlier must be gone, not merely left unchanged.
  escolher("Saldo Líquido");
  EXPECT_FALSE(g->CbCustoPrincipal->isVisible());
  EXPECT_TRUE(g->Grafico1View->toolTip().isEmpty());
}

TEST_F(GraficosTela, MelhorVendedorComTabelaPropriaEPaginaDoRelatorio) {
  // The document totals 110, but its TXSERVICO line of 10 stays out of the seller's slice, which
  // is 100.
  Documento("venda", "vendadet", "MATRIZ", "1", "1", "2026-03-05", 110, {{"P1", 100, 1}, {"TXSERVICO", 10, 1}}, "",
            "JOAO");
  Documento("venda", "vendadet", "MATRIZ", "2", "1", "2026-03-06", 50, {{"P1", 50, 1}}, "", "ana");
  Documento("os", "osdet", "MATRIZ", "3", "1", "2026-03-06", 30, {{"P1", 30, 1}}, "", "ANA");
  auto* j = new TGraficoMelhorVendedor;
  const QPointer<TGraficoMelhorVendedor> guarda(j);
  j->Gerar(QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"), QStringLiteral("produto"));
  ASSERT_TRUE(j->isVisible());
  EXPECT_EQ(j->windowTitle(), " Melhor Vendedor");
  // The names ana and ANA count as one seller across the sale and the service order: 50 + 30 = 80,
  // under the first spelling.
  EXPECT_EQ(fatiasTela(j->Grafico1), "ana=80 JOAO=100");
  EXPECT_TRUE(j->Grafico1->title().contains("Melhor Vendedor no produto"));
  EXPECT_TRUE(j->Grafico1->title().contains("Período de 01/03/2026 até 31/03/2026"));
  // The name is copied now because it is needed after the window has been destroyed.
  const QString tabela = j->NomeTabela;
  ASSERT_FALSE(tabela.isEmpty());
  EXPECT_EQ(T("select group_concat(concat(custoprincipal,':',entrada) order by recno) from " + tabela),
            "ana:80.0000,JOAO:100.0000");

  // The report page: the chart and the rows with their totals.
  TGraficoMelhorVendedorImpressao impressao(*j);
  TRelatorioGrafico& r = *impressao.RLReport1;
  // The last cell is the seller's share: 80 of 180 is 44,44.
  EXPECT_EQ(r.TextosDaLinha(r.Linhas[0]), QStringList({"ana", "80,00", "44,44"}));
  EXPECT_EQ(r.TextosDoTotal(), QStringList({"Total", "180,00", "100,00"}));
  ASSERT_EQ(r.Paginas().Folhas.size(), 1u);
  // The page holds the chart on top and the rows under it.
  QPicture pagina;
  {
    // A QPicture records the drawing commands, so its bounding rectangle measures what the page
    // really drew, without a printer.
    QPainter p(&pagina);
    r.Paginas().Folhas[0]->Pintar(&p);
  }
  EXPECT_GT(pagina.boundingRect().height(), 382 + 19 + 2 * 21);
  EXPECT_GE(pagina.boundingRect().width(), 700);

  // "&Preview": the print of the pie in the report preview.
  RegistrarJanelasImpressao();
  j->Imprimir->click();
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible()) << Roteiro.Textos().toStdString();
  delete PreImprimeNovo.data();

  // Esc closes it from wherever the focus is, and its table goes with it.
  j->Imprimir->setFocus();
  TeclaTeste(j->Imprimir, Qt::Key_Escape);
  // Deferred deletions wait for an event loop, which the test does not run; sending them here
  // destroys the window before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guarda.isNull());
  EXPECT_EQ(T("select count(*) from information_schema.tables where table_schema=database() and table_name='" + tabela +
              "'"),
            "0");
}

}  // namespace
