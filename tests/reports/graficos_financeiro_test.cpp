// The ledger charts on a real ledger: the distributions, the balances and
// their drill-down read from `recpag` and `hstconta`; the cost-centre line
// charts' figures and their report read back from its PDF; and the window
// walked by keys through a pie and its two drill levels.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>

#include "platform/impressora_desenho.h"
#include "reports/graficos_teste.h"
#include "reports/dados/graficos_financeiro_dados.h"
#include "reports/telas/grafico04.h"
#include "reports/telas/graficos.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"
#include "support/conferencia_impressa.h"
#include "support/teste.h"

using namespace RegrasGraficos;

namespace {

// Adds the ledger's tables to the base fixture and shortens the set-up of each test: Titulo writes
// one ledger row, Entrada makes the raw filter input for one period, and DadosCpr gives the reads
// over the ledger and the work database. The same titles can then be checked through the reads or
// through the window.
class GraficosFinanceiro : public TesteGraficos {
protected:
  void SetUp() override {
    TesteGraficos::SetUp();
    TGenericoDb db;
    // Pointers to member functions let one loop run every declaration on the same db. A further
    // ledger table needed by a test is added to this list.
    for (TGenericoDb::Declaracao d :
         {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta, &TGenericoDb::CriaPriSec,
          &TGenericoDb::CriaTmpExtrate, &TGenericoDb::CriaTmpVariacaoMedia, &TGenericoDb::CriaTmpEmpresaV})
      (db.*d)(nullptr);
  }
  void TearDown() override {
    // A test may end with the window still open. It has to be deleted before the base fixture
    // takes down what the window uses.
    if (Graficos) delete Graficos.data();
    TesteGraficos::TearDown();
  }
  TGraficosFinanceiroDados DadosCpr() { return TGraficosFinanceiroDados(Proceda->VarnelRede, Proceda->Tmp); }
  // A title: kind, centre, plan, history, due date, forecast, payment date
  // and settled amount ("" for none); `tabela` recpag or hstconta.
  void Titulo(const char* tipo, const char* centro, const char* plano, const char* historico, const char* vencimento,
              double previsto, const char* pagamento = "", double real = 0, const char* empresa = "MATRIZ",
              const char* tabela = "recpag") {
    // The first arg call fills %1 to %7 together. Each later one takes the lowest marker left, so
    // forecast, payment date and settled amount must follow in the order of %8, %9 and %10.
    Sql(QStringLiteral("insert into %1 (empresa,tipo,custoprincipal,custosecundario,historico,datadocumento,"
                       "datavencimento,valorprevisto,datapagamento,valorreal,tipolancamento) values "
                       "('%2','%3','%4','%5','%6','%7','%7',%8,%9,%10,'')")
            .arg(QString::fromLatin1(tabela), QString::fromLatin1(empresa), QString::fromLatin1(tipo),
                 QString::fromUtf8(centro), QString::fromUtf8(plano), QString::fromUtf8(historico),
                 QString::fromLatin1(vencimento))
            .arg(previsto)
            .arg(*pagamento ? QStringLiteral("'%1'").arg(QString::fromLatin1(pagamento)) : QStringLiteral("null"))
            .arg(real),
        Nome());
  }
  // The dates come as text in dd/mm/yyyy and fill either the due or the payment period, never
  // both. The choice changes the figures too: in the chart by centre a due period sums the
  // forecasts, a payment period the settled amounts.
  static EntradaCpr Entrada(TipoFinanceiro tipo, const char* inicio, const char* fim, bool pagamento = false) {
    EntradaCpr e;
    e.Tipo = tipo;
    e.AlvoVisivel = Distribuicao(tipo);
    const PeriodoCpr periodo{QString::fromLatin1(inicio), QString::fromLatin1(fim)};
    if (pagamento)
      e.Pagamento = periodo;
    else
      e.Vencimento = periodo;
    return e;
  }
};

std::string linhasTexto(const std::vector<LinhaGrafico>& linhas, const QString& rotulo, const QString& valor) {
  QStringList r;
  for (const auto& l : linhas) r << TextoDaColuna(l, rotulo) + QLatin1Char('=') + QString::number(ValorDaColuna(l, valor));
  return r.join(QLatin1Char(' ')).toStdString();
}

// The window as the staff see it, kept when VARNEL_CAPTURA names a folder.
void FotografarSeCaptura(QWidget* janela, const QString& nome = QStringLiteral("graficos-financeiro")) {
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (pasta.isEmpty()) return;
  // The screen's size goes into the name, as in graficos-financeiro-1920x1080.png, so captures
  // from screens of different sizes do not overwrite each other. A failed save does not fail the
  // test.
  const QSize tela = janela->screen()->size();
  janela->grab().save(QDir(pasta).filePath(nome + QStringLiteral("-%1x%2.png").arg(tela.width()).arg(tela.height())));
}

// Only pie series are read, so a chart of lines or bars gives an empty string. The name comes from
// the slice's Rotulo property, not from its label.
std::string fatias(const QChart* c) {
  QStringList r;
  for (QAbstractSeries* s : c->series())
    if (auto* p = qobject_cast<QPieSeries*>(s))
      for (QPieSlice* f : p->slices()) r << f->property("Rotulo").toString() + QLatin1Char('=') + QString::number(f->value());
  return r.join(QLatin1Char(' ')).toStdString();
}

TEST_F(GraficosFinanceiro, DistribuicaoPorCentroEPorPlano) {
  Titulo("1", "A", "ALUGUEL", "a1", "2026-03-05", 300);
  // Being settled, this title makes the plan ALUGUEL count by its 200 alone, without the open 300
  // of the same plan. The chart by centre still adds the two forecasts, 300 + 210.
  Titulo("3", "A", "ALUGUEL", "a2", "2026-03-06", 210, "2026-03-06", 200);
  Titulo("3", "B", "LUZ", "b", "2026-03-07", 300, "2026-03-07", 300, "MATRIZ", "hstconta");
  Titulo("1", "C", "AGUA", "c", "2026-03-08", 150);
  Titulo("5", "D", "COMISSAO", "d", "2026-03-09", 50);
  Titulo("2", "E", "VENDAS", "receivable", "2026-03-09", 999);  // not an outflow
  Titulo("1", "F", "X", "april", "2026-04-01", 999);            // outside the period
  TGraficosFinanceiroDados d = DadosCpr();
  const FiltroCpr f = MontarFiltroCpr(Entrada(TipoFinanceiro::Saidas, "01/03/2026", "31/03/2026"));
  // By centre and kind, forecasts with a due period: A 300 + 210.
  auto centros = d.PorCentro(f, true);
  // B, the hstconta title, comes after those of recpag although it is larger than C and D. The
  // rows are put in order of size only by the cut that follows.
  EXPECT_EQ(linhasTexto(centros, "CustoPrincipal", "Saida"), "A=510 C=150 D=50 B=300");
  centros = CortarPizzaCpr(centros, true, false, 2);
  EXPECT_EQ(linhasTexto(centros, "CustoPrincipal", "Saida"), "A=510 B=300 Aglutinados=200");
  // By plan: a plan with a settled title counts by its settled sum.
  EXPECT_EQ(linhasTexto(d.PorPlano(f, true), "CustoSecundario", "Saida"), "AGUA=150 ALUGUEL=200 COMISSAO=50 LUZ=300");
  // A payment period alone: the settled titles only, by their settled sums.
  const FiltroCpr pago = MontarFiltroCpr(Entrada(TipoFinanceiro::Saidas, "01/03/2026", "31/03/2026", true));
  // Open titles have a null payment date and match no payment period, so C and D vanish and A
  // falls from 510 to 200.
  EXPECT_EQ(linhasTexto(d.PorCentro(pago, true), "CustoPrincipal", "Saida"), "A=200 B=300");
}

TEST_F(GraficosFinanceiro, SaldosPorMesEmpresaAnoEPrevisao) {
  Titulo("1", "A", "P", "aberto", "2026-03-10", 100);
  Titulo("3", "A", "P", "pago", "2026-03-15", 90, "2026-03-15", 80);
  Titulo("4", "V", "V", "recebido", "2026-03-20", 450, "2026-03-20", 500);
  Titulo("6", "C", "C", "comissao", "2026-03-21", 0, "2026-03-21", 20);
  TGraficosFinanceiroDados d = DadosCpr();
  const auto marco = d.SaldoLiquido(MontarFiltroCpr(Entrada(TipoFinanceiro::SaldoLiquido, "01/03/2026", "31/03/2026")));
  ASSERT_EQ(marco.size(), 1u);
  EXPECT_EQ(marco[0].MesAno, "03/2026");
  // The open title counts by its forecast of 100 and the paid one by its 80, not its 90. The net
  // value is then 500 - 180 - 20.
  EXPECT_DOUBLE_EQ(marco[0].Despesas, 180);
  EXPECT_DOUBLE_EQ(marco[0].ReceitaLiquida, 300);
  // Fourteen months: the Januaries of two years are two rows, in calendar order.
  Titulo("1", "A", "P", "jan11", "2025-01-10", 10, "", 0, "FILIAL");
  Titulo("1", "A", "P", "jan12", "2026-01-10", 20, "", 0, "LOJA", "hstconta");
  const auto meses = d.SaldoLiquido(MontarFiltroCpr(Entrada(TipoFinanceiro::SaldoLiquido, "01/01/2025", "28/02/2026")));
  // Grouping by the month's number alone would give a single row of 30. The March titles fall
  // after the end of this period.
  EXPECT_EQ(linhasTexto(meses, "MesAno", "Despesas"), "01/2025=10 01/2026=20");
  // "Previsão de Lucro": January holds both years.
  const auto previsao = d.Previsao(MontarFiltroCpr(Entrada(TipoFinanceiro::PrevisaoLucro, "01/01/2025", "31/03/2026")));
  // This chart does group by the month's number alone, 10 + 20 for January, and returns that
  // number in the Empresa column.
  EXPECT_EQ(linhasTexto(previsao, "Empresa", "Despesas"), "01=30 03=180");
  // "Comparativo Anual", two of three companies: settled titles only, one
  // group per company and year.
  Titulo("4", "V", "V", "filial", "2025-05-10", 0, "2025-05-10", 70, "FILIAL");
  EntradaCpr anual = Entrada(TipoFinanceiro::ComparativoAnual, "01/01/2025", "31/12/2026");
  anual.EmpresasVisiveis = true;
  anual.Empresas = {{"FILIAL", true}, {"LOJA", false}, {"MATRIZ", true}};
  const FiltroCpr f = MontarFiltroCpr(anual);
  EXPECT_EQ(f.EmpresasGrafico, "Varias");
  const auto anos = d.Anual(f);
  // The net value of MATRIZ is 500 - 80 - 20 = 400 here against the 300 of March above, since the
  // open 100 no longer counts. For the same reason the open 10 of FILIAL leaves its expenses at 0.
  EXPECT_EQ(linhasTexto(anos, "CustoPrincipal", "ReceitaLiquida"), "FILIAL (2025)=70 MATRIZ (2026)=400");
  EXPECT_EQ(linhasTexto(anos, "CustoPrincipal", "Despesas"), "FILIAL (2025)=0 MATRIZ (2026)=80");
  // A date of no title: nothing.
  EXPECT_TRUE(d.SaldoEmpresas(MontarFiltroCpr(Entrada(TipoFinanceiro::ComparativoEmpresas, "01/01/2020", "31/01/2020")))
                  .empty());
  // The daily totals read the payment date alone.
  EXPECT_EQ(linhasTexto(d.Diario(QDate(2026, 3, 1), QDate(2026, 3, 31)), "MesAno", "Despesas"), "15=80 21=20");
}

TEST_F(GraficosFinanceiro, VariacaoDaMediaEORelatorioDeGraficos) {
  // FRETE belongs to VENDAS, so a request for ADMIN has only LUZ and AGUA to take from these pairs
  // of centre and plan.
  Sql("insert into prisec (principal,secundario) values ('ADMIN','LUZ'),('ADMIN','AGUA'),('VENDAS','FRETE')", Nome());
  Titulo("3", "ADMIN", "LUZ", "jan", "2025-01-10", 0, "2025-01-10", 100);
  Titulo("3", "ADMIN", "LUZ", "fev", "2025-02-10", 0, "2025-02-10", 300);
  Titulo("3", "ADMIN", "LUZ", "mar", "2025-03-10", 0, "2025-03-10", 200);
  Titulo("3", "ADMIN", "AGUA", "a1", "2025-01-11", 0, "2025-01-11", 100);
  Titulo("3", "ADMIN", "AGUA", "a2", "2025-02-11", 0, "2025-02-11", 100);
  Titulo("3", "ADMIN", "AGUA", "a3", "2025-03-11", 0, "2025-03-11", 50);
  TGraficosFinanceiroDados d = DadosCpr();
  const auto linhas = d.CalculaVariacaoMedia(ModoVariacao::Um, QStringLiteral("ADMIN"), QDate(2025, 1, 1), QDate(2025, 12, 31));
  ASSERT_EQ(linhas.size(), 2u);  // FRETE has no payment
  EXPECT_EQ(linhas[0].Secundario, "LUZ");
  EXPECT_EQ(linhas[0].TotaldeMes, 3);
  // The average is 600 over the three months with payments, though the period is twelve months
  // long. The variation of 1.5 is the highest month, 300, over that 200.
  EXPECT_DOUBLE_EQ(linhas[0].TotalMedia, 200);
  EXPECT_DOUBLE_EQ(linhas[0].Variacao, 1.5);
  EXPECT_DOUBLE_EQ(linhas[1].TotalMedia, 83);  // 250 over three months
  ASSERT_EQ(linhas[0].Meses.size(), 3u);
  EXPECT_EQ(linhas[0].Meses[0].Rotulo, "Janeiro 2025");
  // The same figures must also be in the work table. Sorting by variation puts LUZ above AGUA,
  // whose highest month of 100 over 83 is about 1.2.
  EXPECT_EQ(Valor("select concat(secundario,' ',totaldemes,' ',totalmedia,' ',variacao) from variacaomedia order by "
                  "variacao desc limit 1",
                  Proceda->Tmp.Database),
            "LUZ 3.0000 200.0000 1.5000");

  // Seven rows: five charts on the first page, two on the next, each titled.
  std::vector<LinhaVariacao> sete;
  for (int i = 0; i < 7; ++i) {
    LinhaVariacao l = linhas[0];
    l.Secundario = QStringLiteral("PLANO%1").arg(i + 1);
    sete.push_back(l);
  }
  TGrafico04 relatorio;
  relatorio.GeraRelatorio(sete, ModoVariacao::Um, QStringLiteral("ADMIN"), QStringLiteral("2025-01-01"),
                          QStringLiteral("2025-12-31"));
  const QString pdf = Pasta() + QStringLiteral("/variacao.pdf");
  // The printer object keeps its settings between calls. It is reset first so that no earlier
  // output is left, then pointed at the PDF, and reset after printing so that later tests do not
  // print to this file.
  ImpressoraDesenho().Reiniciar();
  ImpressoraDesenho().SaidaPdf(pdf);
  ASSERT_TRUE(relatorio.Print());
  ImpressoraDesenho().Reiniciar();
  const TConferenciaImpressa lido(pdf);
  ASSERT_EQ(lido.Paginas(), 2);
  // Pages are numbered from 1 and the list from 0. The assert of two pages just before keeps the
  // index inside the list.
  QStringList paginas(2);
  for (const auto& p : lido.Palavras) paginas[p.Pagina - 1] += p.Texto + QLatin1Char(' ');
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("Graficos por Centro de Custos"))) << paginas[0].toStdString();
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("ADMIN 2025-01-01 à 2025-12-31")));
  EXPECT_EQ(paginas[0].count(QStringLiteral("Variação Grafico : [1,5]")), 5) << paginas[0].toStdString();
  EXPECT_EQ(paginas[1].count(QStringLiteral("Variação Grafico : [1,5]")), 2);
  EXPECT_TRUE(paginas[1].contains(QStringLiteral("PLANO7 - Media Grafico : [200]")));
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("Janeiro 2025")));
}

// The window by keys: the outflows by centre, a slice opened into its plans,
// a plan into its titles, the title opened; Voltar and Esc.
TEST_F(GraficosFinanceiro, PizzaEExtratificacaoPeloTeclado) {
  Sql("insert into empresav (descricao) values ('MATRIZ')", Proceda->Tmp.Database);
  // With several companies on and MATRIZ as the only row of empresav, the chart's title ends in
  // (Emp:MATRIZ), which is checked below.
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  Titulo("3", "ADMIN", "ALUGUEL", "ALUGUEL MARÇO", "2026-03-05", 1000, "2026-03-05", 1000);
  Titulo("1", "ADMIN", "LUZ", "LUZ MARÇO", "2026-03-10", 200);
  Titulo("1", "VENDAS", "FRETE", "FRETE", "2026-03-12", 300);
  QStringList abertos;
  // The hook records the call instead of opening the ledger's editor. It holds abertos by
  // reference, so it must be cleared before the test returns.
  Vizinhos().ChamarModulo = [&abertos](const QString& entrada, const QStringList& argumentos) {
    abertos << entrada + QLatin1Char(' ') + argumentos.join(QLatin1Char(','));
    return true;
  };
  TGraficos* g = AbrirGraficos();
  Ativar(g);
  ASSERT_EQ(Focado(), g->CbTipo);
  // No period: the message, nothing drawn.
  Tecla(Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA é necessário definir um dos períodos primeiro !!!")))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(g->PnGrafico->isVisible());
  g->CbTipo->setFocus();
  // The counter limits the walk, so an item that is missing ends in a failed check further down
  // and not in an endless loop. The Tab loops are limited for the same reason.
  for (int i = 0; i < 10 && g->CbTipo->currentItem()->text() != QString::fromUtf8("Distribuíção de Saídas"); ++i)
    Tecla(Qt::Key_Down);
  for (int i = 0; i < 20 && Focado() != g->InicioVencimento; ++i) Tecla(Qt::Key_Tab);
  ASSERT_EQ(Focado(), g->InicioVencimento);
  // Home puts the cursor at the first position, so the eight digits fill the date from its start.
  // The slashes are not typed.
  Tecla(Qt::Key_Home);
  Digitar(QStringLiteral("01032026"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));  // Enter moves on
  for (int i = 0; i < 5 && Focado() != g->FimVencimento; ++i) Tecla(Qt::Key_Tab);
  Tecla(Qt::Key_Home);
  Digitar(QStringLiteral("31032026"));
  Tecla(Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);
  ASSERT_TRUE(g->PnGrafico->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(fatias(g->Grafico1), "ADMIN=1200 VENDAS=300");
  EXPECT_TRUE(g->Grafico1->title().contains(QStringLiteral("(Total R$ 1.500,00)"))) << g->Grafico1->title().toStdString();
  EXPECT_EQ(g->TituloGrafico.toStdString(), "(Vencimento>=01/03/2026)(Vencimento<=31/03/2026)(Centro de Resultado)(Emp:MATRIZ)");

  // "&Preview" by its key: the chart and its rows in the report preview.
  RegistrarJanelasImpressao();
  Tecla(Qt::Key_P, QStringLiteral("p"), Qt::AltModifier);
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
  FotografarSeCaptura(PreImprimeNovo, QStringLiteral("grafico-impressao"));
  // The preview had taken over the keyboard. It is deleted, and the window and then its chart are
  // made active again, or the arrow keys below would not reach the pie.
  delete PreImprimeNovo.data();
  Ativar(g);
  TFormProceda::FocaControle(g->Grafico1View);
  // The largest slice picked by the arrows and opened: its plans.
  ASSERT_EQ(Focado(), g->Grafico1View);
  // Right picks the first slice, ADMIN, and Enter opens it as a click would. One level down the
  // pie holds the centre's plans, and their rows are in extrate in the work database.
  Tecla(Qt::Key_Right);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(g->NivelExtratificacao, 1);
  EXPECT_EQ(fatias(g->Grafico1), "ALUGUEL=1000 LUZ=200");
  EXPECT_TRUE(g->Grafico1->title().contains(QStringLiteral("Extratificação de ADMIN R$ 1.200,00")));
  EXPECT_EQ(Valor("select sum(saldo) from extrate", Proceda->Tmp.Database), "1200");
  EXPECT_TRUE(g->Voltar->isVisible());
  // ALUGUEL opened: its title in the pie and in the grid.
  Tecla(Qt::Key_Right);
  // The selection starts afresh on the drilled pie, so one Right was enough to reach ALUGUEL. At
  // this second level the grid appears beside the pie, with a row for the title.
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(g->NivelExtratificacao, 2);
  ASSERT_TRUE(g->PnGrid->isVisible());
  ASSERT_EQ(g->DbgHistorico->rowCount(), 1);
  EXPECT_EQ(g->DbgHistorico->horizontalHeaderItem(2)->text(), "Saída R$");
  EXPECT_EQ(g->DbgHistorico->item(0, 1)->text(), "ALUGUEL MARÇO");
  FotografarSeCaptura(g);
  // Column 0 holds recno, the title's key in recpag. The editor is called with this same value
  // below.
  const QString recno = g->DbgHistorico->item(0, 0)->text();
  EXPECT_EQ(recno, Valor("select recno from recpag where historico='ALUGUEL MARÇO'", Nome()));
  // Enter on the title opens it in the ledger's editor.
  ASSERT_EQ(Focado(), g->DbgHistorico);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(abertos, QStringList{QStringLiteral("TCprContas.EditarDocumento ") + recno});
  // A third click does nothing.
  g->Grafico1ClickSeries(QStringLiteral("ALUGUEL MARÇO"));
  EXPECT_EQ(g->NivelExtratificacao, 2);
  // Voltar: the first chart again; "Aglutinados" is refused.
  Tecla(Qt::Key_V, QStringLiteral("v"), Qt::AltModifier);
  // Voltar goes from level 2 straight to 0, without stopping at the plans, and hides the grid.
  EXPECT_EQ(g->NivelExtratificacao, 0);
  EXPECT_FALSE(g->PnGrid->isVisible());
  EXPECT_EQ(fatias(g->Grafico1), "ADMIN=1200 VENDAS=300");
  g->Grafico1ClickSeries(QStringLiteral("Aglutinados"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA Não é possível extratificar aglutinados !!!")));
  EXPECT_EQ(g->NivelExtratificacao, 0);
  // Esc leaves the chart.
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(g->PnGrafico->isVisible());
  EXPECT_TRUE(g->Siga->isEnabled());
  // A slice clicked on another page opens from the ledger's titles of the
  // finance page's periods: ADMIN's outflows settled in the period.
  g->PageGrafico->setCurrentWidget(g->PgEstoque);
  g->Grafico1ClickSeries(QStringLiteral("ADMIN"));
  // On this page the drill takes settled titles only: LUZ, open with 200, is missing although the
  // drilled pie of the finance page showed it.
  EXPECT_EQ(Valor("select group_concat(concat(custosecundario,'=',round(saldo)) order by custosecundario) from extrate",
                  Proceda->Tmp.Database),
            "ALUGUEL=1000");
  Vizinhos().ChamarModulo = nullptr;
}

// The word `texto` lowest on the page (the summary's sums come last).
const TConferenciaImpressa::Palavra* ultimaPalavra(const TConferenciaImpressa& lido, const QString& texto) {
  // The pointer leads into lido.Palavras and is good only while lido lives. It stays null when the
  // word is not found, so callers test it first.
  const TConferenciaImpressa::Palavra* r = nullptr;
  // With >= the later of two words at the same height wins. Only the height is compared and not
  // the page, so the result means "last" in a report of one page.
  for (const auto& p : lido.Palavras)
    if (p.Texto == texto && (!r || p.Caixa.top() >= r->Caixa.top())) r = &p;
  return r;
}

TEST_F(GraficosFinanceiro, ImpressoesDoSaldoDoAnoEDaExtratificacao) {
  // One company over 2010 to 2012: net 100, 150 and 0.
  Titulo("4", "V", "V", "2010", "2010-05-10", 0, "2010-05-10", 100);
  Titulo("4", "V", "V", "2011", "2011-05-10", 0, "2011-05-10", 150);
  Titulo("4", "V", "V", "2012", "2012-05-10", 0, "2012-05-10", 50);
  Titulo("3", "A", "P", "2012 pago", "2012-06-10", 0, "2012-06-10", 50);
  TGraficos* g = AbrirGraficos();
  Ativar(g);
  // The text has to match the list's item exactly, accents included. Without a match value(0) is a
  // null item and no type is chosen.
  const auto escolher = [g](const char* item) {
    g->CbTipo->setCurrentItem(g->CbTipo->findItems(QString::fromUtf8(item), Qt::MatchExactly).value(0));
  };
  escolher("Comparativo Anual");
  g->InicioVencimento->setText(QStringLiteral("01/01/2010"));
  g->FimVencimento->setText(QStringLiteral("31/12/2012"));
  g->Siga->click();
  ASSERT_TRUE(g->Imprimir->isEnabled()) << Roteiro.Textos().toStdString();
  auto lido = ImprimirLido(g->Imprimir);
  ASSERT_TRUE(lido);
  const QString anual = lido->Texto(1);
  // The figures are receipts, expenses, commissions, net value and the change in percent against
  // the year before. The first year has nothing to compare with and prints 0,00.
  EXPECT_TRUE(anual.contains(QStringLiteral("MATRIZ (2010) 100,00 0,00 0,00 100,00 0,00"))) << anual.toStdString();
  EXPECT_TRUE(anual.contains(QStringLiteral("MATRIZ (2011) 150,00 0,00 0,00 150,00 50,00"))) << anual.toStdString();
  // From 150 to 0 the change is (0 - 150) / 150, so -100,00. The year before it is (150 - 100) /
  // 100, so 50,00.
  EXPECT_TRUE(anual.contains(QStringLiteral("MATRIZ (2012) 50,00 50,00 0,00 0,00 -100,00"))) << anual.toStdString();
  g->SaidaGrafico1->click();

  // "Saldo Líquido": the sixth column blank, the four sums under their columns.
  Titulo("1", "A", "P", "aberto", "2026-03-10", 100);
  Titulo("3", "A", "P", "pago", "2026-03-15", 90, "2026-03-15", 80);
  Titulo("4", "V", "V", "recebido", "2026-03-20", 450, "2026-03-20", 500);
  Titulo("6", "C", "C", "comissao", "2026-03-21", 0, "2026-03-21", 20);
  escolher("Saldo Líquido");
  g->InicioVencimento->setText(QStringLiteral("01/03/2026"));
  g->FimVencimento->setText(QStringLiteral("31/03/2026"));
  g->Siga->click();
  lido = ImprimirLido(g->Imprimir);
  ASSERT_TRUE(lido);
  const QString saldo = lido->Texto(1);
  EXPECT_TRUE(saldo.contains(QStringLiteral("Receita Bruta Despesas Diversas Comissões Pagas Saldo Líquido")))
      << saldo.toStdString();
  // The four figures print twice, as the month's row and as the sums, and are equal because the
  // period holds a single month.
  EXPECT_TRUE(saldo.contains(QStringLiteral("Líquido 500,00 180,00 20,00 300,00 500,00 180,00 20,00 300,00 0,00")))
      << saldo.toStdString();
  // Each sum must end at the same right edge as its heading, within 2 units. The sums equal the
  // figures of the row above, so the lowest match is needed to measure the sum and not the row.
  for (const auto& [titulo, soma] : std::vector<std::pair<const char*, const char*>>{
           {"Bruta", "500,00"}, {"Diversas", "180,00"}, {"Pagas", "20,00"}, {"Líquido", "300,00"}}) {
    const auto* t = ultimaPalavra(*lido, QString::fromUtf8(titulo));
    const auto* s = ultimaPalavra(*lido, QString::fromLatin1(soma));
    ASSERT_TRUE(t && s) << titulo;
    EXPECT_NEAR(t->Caixa.right(), s->Caixa.right(), 2.0) << titulo;
  }
  g->SaidaGrafico1->click();

  // After a drill-down only the drilled pie with its title and slices.
  Titulo("3", "ADMIN", "ALUGUEL", "ALUGUEL MARÇO", "2026-03-05", 1000, "2026-03-05", 1000);
  Titulo("1", "ADMIN", "LUZ", "LUZ MARÇO", "2026-03-10", 200);
  escolher("Distribuíção de Saídas");
  g->Siga->click();
  g->Grafico1ClickSeries(QStringLiteral("ADMIN"));
  lido = ImprimirLido(g->Imprimir);
  ASSERT_TRUE(lido);
  const QString drilado = lido->Texto(1);
  EXPECT_TRUE(drilado.contains(QStringLiteral("Extratificação de ADMIN R$ 1.200,00 - (Emissão:"))) << drilado.toStdString();
  EXPECT_TRUE(drilado.contains(QStringLiteral("Custo Secundário Valor R$ ALUGUEL 1.000,00 LUZ 200,00 1.200,00")))
      << drilado.toStdString();
  EXPECT_FALSE(drilado.contains(QStringLiteral("Mês / Ano")));
  g->Grafico1ClickSeries(QStringLiteral("LUZ"));
  lido = ImprimirLido(g->Imprimir);
  ASSERT_TRUE(lido);
  EXPECT_TRUE(lido->Texto(1).contains(QStringLiteral("Histórico Valor R$ LUZ MARÇO 200,00 200,00")))
      << lido->Texto(1).toStdString();
  EXPECT_TRUE(lido->Texto(1).contains(QStringLiteral("Extratificação de LUZ R$ 200,00")));
}

TEST_F(GraficosFinanceiro, JanelaMesAMesESaldoEMensagens) {
  // The three titles cover a settled one, one in hstconta and an open one that counts by its
  // forecast. December has none.
  Titulo("3", "ADMIN", "LUZ", "nov", "2025-11-10", 0, "2025-11-10", 30);
  Titulo("3", "ADMIN", "LUZ", "jan", "2026-01-10", 0, "2026-01-10", 10, "MATRIZ", "hstconta");
  Titulo("1", "ADMIN", "LUZ", "fev", "2026-02-10", 20);
  TGraficos* g = AbrirGraficos();
  Ativar(g);
  const auto escolher = [g](const char* item) {
    g->CbTipo->setCurrentItem(g->CbTipo->findItems(QString::fromUtf8(item), Qt::MatchExactly).value(0));
  };
  escolher("Distribuíção de Saídas");
  g->InicioVencimento->setText(QStringLiteral("01/11/2025"));
  // A start without its end: the end date's message.
  g->Siga->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("a data do Vencimento Fim"))) << Roteiro.Textos().toStdString();
  g->FimVencimento->setText(QStringLiteral("28/02/2026"));
  // One centre without its name.
  g->UmCustoPrincipal->click();
  g->Siga->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA Defina primeiro qual o centro de resultado a Analisar !!!")));
  EXPECT_FALSE(g->PnGrafico->isVisible());
  // Typing a name picks the one-centre chart: its months in calendar order
  // with the average line.
  g->CbCustoPrincipal->setText(QStringLiteral("ADMIN"));
  EXPECT_TRUE(g->UmCustoPrincipal->isChecked());
  g->Siga->click();
  ASSERT_TRUE(g->PnGrafico->isVisible()) << Roteiro.Textos().toStdString();
  QStringList pontos;
  for (QAbstractSeries* s : g->Grafico1->series())
    if (auto* linha = qobject_cast<QLineSeries*>(s)) {
      QStringList p;
      for (const QPointF& ponto : linha->points()) p << QString::number(ponto.y());
      pontos << linha->name() + QLatin1Char(':') + p.join(QLatin1Char(','));
    }
  // There are three points and not four, since December has no title and is skipped. The average
  // line repeats 60 / 3 at each point.
  EXPECT_EQ(pontos.join(QLatin1Char(' ')), "Saídas:30,10,20 Média:20,20,20");
  // Sorted as text, "01/2026" would come before "11/2025", so the first row shows that the year is
  // compared before the month.
  EXPECT_EQ(g->LinhasDesenhadas.front().MesAno, "11/2025");
  g->SaidaGrafico1->click();
  // "Saldo Líquido": the four bars of the month.
  escolher("Saldo Líquido");
  g->Siga->click();
  ASSERT_TRUE(g->PnGrafico->isVisible());
  QStringList barras;
  // The sum of a set adds its values over the months drawn, so Despesas is 30 + 10 + 20 for the
  // whole period.
  for (QAbstractSeries* s : g->Grafico1->series())
    if (auto* b = qobject_cast<QBarSeries*>(s))
      for (QBarSet* conjunto : b->barSets()) barras << conjunto->label() + QLatin1Char('=') + QString::number(conjunto->sum());
  EXPECT_EQ(barras.join(QLatin1Char(' ')), "Receita Bruta=0 Despesas=60 Comissões Pagas=0 Receita Líquida=-60");
  // The net average is -60 over the three months with titles, so -20,00. Over the four months of
  // the period it would be -15,00.
  EXPECT_TRUE(g->Grafico1->title().contains(QStringLiteral("( Média Bruta R$ 0,00) ( Média Líquida R$ -20,00 )")))
      << g->Grafico1->title().toStdString();
}

}  // namespace
