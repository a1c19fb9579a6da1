// The charts window walked by keys from the main menu ("Relatórios",
// "Gráficos") to a drawn pie of the month's sales by group, and back. Run at
// the screen it is given (the offscreen screens of 1024x768 and 1366x768);
// with VARNEL_CAPTURA set the drawn pie is kept as a picture.
#include <QChart>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>

#include "reports/graficos_teste.h"
#include "reports/telas/grafico_melhor_vendedor.h"
#include "reports/telas/graficos.h"
#include "support/primeiro_dia.h"

namespace {

using GraficosPeloMenu = LojaDoPrimeiroDia;

TEST_F(GraficosPeloMenu, DoMenuAPizzaDeGrupos) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  // The month's sales (a sale is made at the register; here its rows).
  const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
  const QString empresa = V("select descricao from empresa limit 1");
  Sql("insert into estoque (empresa,codigo,grupo,unidade) values ('" + empresa + "','P1','BEBIDAS','UN'),('" + empresa +
          "','P2','MERCEARIA','UN'),('" + empresa + "','P3','LIMPEZA','UN')",
      Nome());
  Sql("insert into venda (empresa,numero,tipo,data,total) values ('" + empresa + "','1','1','" + hoje + "',180)", Nome());
  Sql("insert into vendadet (empresa,numero,codigo,tipo,total,qtde) values ('" + empresa + "','1','P1','1',100,2),('" +
          empresa + "','1','P2','1',60,1),('" + empresa + "','1','P3','1',20,1)",
      Nome());

  AbrirPeloMenu(menu, "Relatórios", "BtMenuGrafico");
  TGraficos* g = Graficos;
  ASSERT_NE(g, nullptr) << Roteiro.Textos().toStdString();
  ConferirNaTela(g);
  EXPECT_EQ(g->windowTitle(), "Análise de Resultados por Gráficos");
  ASSERT_EQ(Focado(), g->CbTipo) << NomeFocado().toStdString();
  // To the "Estoque" page, its kinds, the group pie.
  Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
  ASSERT_EQ(g->PageGrafico->currentWidget(), g->PgEstoque);
  TeclaAte(g->CbGrafico);
  DescerAte("Venda / Pedido / Ordem Serviço / Ordem Produção");
  EXPECT_TRUE(g->EstoqueAlvo->isVisible());
  FotografarJanela(g, "graficos-escolha" + SufixoTela() + ".png");
  // Enter moves on: the period of this month, as the window opened.
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), g->InicioEstoque) << NomeFocado().toStdString();
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), g->QtdeEstoque) << NomeFocado().toStdString();
  Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
  Digitar("2");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  ASSERT_TRUE(g->PnGrafico->isVisible()) << Roteiro.Textos().toStdString();
  QStringList fatias;
  for (QAbstractSeries* s : g->Grafico1->series())
    if (auto* p = qobject_cast<QPieSeries*>(s))
      for (QPieSlice* f : p->slices()) fatias << f->property("Rotulo").toString() + "=" + QString::number(f->value());
  EXPECT_EQ(fatias.join(' '), "BEBIDAS=100 MERCEARIA=60 Aglutinados=20");
  EXPECT_TRUE(g->Grafico1->title().contains("Total R$ 180,00")) << g->Grafico1->title().toStdString();
  EXPECT_TRUE(g->rect().contains(g->PnGrafico->geometry()));
  FotografarJanela(g, "graficos-estoque" + SufixoTela() + ".png");
  // Esc leaves the chart, back on the kinds.
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(g->PnGrafico->isVisible());
  EXPECT_EQ(Focado(), g->CbGrafico);
  // The menu's entry again brings the open window forward.
  const QPointer<TGraficos> aberta(g);
  AbrirPeloMenu(menu, "Relatórios", "BtMenuGrafico");
  EXPECT_EQ(Graficos, aberta);
  // Esc on the kinds leaves the window.
  g->CbGrafico->setFocus();
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(aberta.isNull() || !aberta->isVisible());
}

}  // namespace

namespace {

// The restaurant reports' entry: start, end and mode open the best-seller pie.
class GraficoMelhorVendedorEntrada : public TesteGraficos {};

TEST_F(GraficoMelhorVendedorEntrada, GerarPelaEntradaDoModulo) {
  Documento("venda", "vendadet", "MATRIZ", "1", "1", "2026-03-05", 110, {{"P1", 100, 1}}, "", "JOAO");
  Documento("movihst", "dethst", "MATRIZ", "2", "1", "2026-03-06", 40, {{"P1", 40, 1}}, "", "BIA");
  ASSERT_TRUE(Modulos().Chamar("TGraficoMelhorVendedor.Gerar", {"01/03/2026", "31/03/2026", "total"}));
  const QPointer<TGraficoMelhorVendedor> j = GraficoMelhorVendedor;
  ASSERT_TRUE(j && j->isVisible());
  QStringList fatias;
  for (QAbstractSeries* s : j->Grafico1->series())
    if (auto* p = qobject_cast<QPieSeries*>(s))
      for (QPieSlice* f : p->slices()) fatias << f->property("Rotulo").toString() + "=" + QString::number(f->value());
  EXPECT_EQ(fatias.join(' '), "BIA=40 JOAO=110");
  EXPECT_TRUE(j->Grafico1->title().contains("Melhor Vendedor no total"));
  j->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(j.isNull());
}

}  // namespace
