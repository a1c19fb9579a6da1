// The rules of the ledger charts: the condition and title of each kind and
// period, the pie's cut into "Aglutinados", the months in calendar order,
// the balance columns and the variation of the average.
#include <gtest/gtest.h>

#include "reports/regras/graficos_financeiro.h"

using namespace RegrasGraficos;

namespace {

// Checks the ledger-chart rules from the form's input to the figures drawn. The filter tests fill
// an EntradaCpr, build a FiltroCpr and put its bound values back into the text with condicaoLida,
// so that one string shows both structure and values. The other tests work on LinhaGrafico rows,
// whose fields are filled step by step: amounts are summed or set first, then sorting, cutting and
// averaging derive the shares, positions and means from them.
LinhaGrafico centroRegra(const char* rotulo, double saida) {
  LinhaGrafico l;
  l.CustoPrincipal = QString::fromUtf8(rotulo);
  l.Saida = saida;
  return l;
}

// The condition with its values written in, to read it as the server will.
QString condicaoLida(const FiltroCpr& f) {
  QString c = f.Condicao;
  // Names are replaced from last to first because a plain text replace of a name like :p1 would
  // also hit the start of a later :p10. Values go in without escaping, so D'ÁGUA reads as
  // 'D'ÁGUA': good for comparing, not for running as SQL.
  for (auto it = f.Parametros.rbegin(); it != f.Parametros.rend(); ++it)
    c.replace(QLatin1Char(':') + it->first, QLatin1Char('\'') + it->second + QLatin1Char('\''));
  return c;
}

TEST(FiltroCprRegras, CondicaoETituloPorTipoEPeriodo) {
  // The period is typed as day/month/year. The title repeats it as typed, while the bound values
  // must come out as year-month-day, the form in which SQL dates compare correctly.
  const PeriodoCpr marco{QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026")};
  const struct {
    TipoFinanceiro tipo;
    AlvoFinanceiro alvo;
    bool vencimento, pagamento;
    const char* centro;
    const char* condicao;
    const char* titulo;
    const char* campo;
  } casos[] = {
      {TipoFinanceiro::Saidas, AlvoFinanceiro::TodosCentros, true, false, "",
       " where tipo in ('1','3','5','6') and TipoLancamento<>'DISTRIBUIDOR' and "
       "DataVencimento>='2026-03-01' and DataVencimento<='2026-03-31'",
       "(Vencimento>=01/03/2026)(Vencimento<=31/03/2026)(Centro de Resultado)", "datavencimento"},
      // Due and payment periods: both ranges, the payment one named, only
      // titles settled by a positive amount.
      {TipoFinanceiro::Entradas, AlvoFinanceiro::TodosPlanos, true, true, "",
       " where tipo in ('2','4') and TipoLancamento<>'DISTRIBUIDOR' and DataVencimento>='2026-03-01' and "
       "DataVencimento<='2026-03-31' and DataPagamento>='2026-03-01' and DataPagamento<='2026-03-31' and ValorReal>0",
       "(Pagamento>=01/03/2026)(Pagamento<=31/03/2026)(Plano de Contas)", "datapagamento"},
      // One centre with a payment period only: the settled kinds of that
      // centre, its name bound (a quote in it stays a value).
      {TipoFinanceiro::Saidas, AlvoFinanceiro::UmCentro, false, true, "D'ÁGUA",
       " where DataPagamento>='2026-03-01' and DataPagamento<='2026-03-31' and tipo in ('3','6') and "
       "CustoPrincipal='D'ÁGUA' and TipoLancamento<>'DISTRIBUIDOR' and ValorReal>0",
       "(Pagamento>=01/03/2026)(Pagamento<=31/03/2026)(Centro de Resultado=D'ÁGUA)", "datapagamento"},
      {TipoFinanceiro::SaldoLiquido, AlvoFinanceiro::TodosCentros, false, true, "",
       " where DataPagamento>='2026-03-01' and DataPagamento<='2026-03-31' and tipo in ('3','4','6') and "
       "TipoLancamento<>'DISTRIBUIDOR' and ValorReal>0",
       "(Saldo Líquido)", "datapagamento"},
      // A centre's name left in a hidden edit of another kind: ignored, no
      // dangling joiner.
      {TipoFinanceiro::PrevisaoLucro, AlvoFinanceiro::TodosCentros, true, false, "ADMIN",
       " where DataVencimento>='2026-03-01' and DataVencimento<='2026-03-31' and tipo in ('1','2','3',"
       "'4','5','6') and TipoLancamento<>'DISTRIBUIDOR'",
       "(Previsão de Lucro)", "datavencimento"},
  };
  for (const auto& c : casos) {
    EntradaCpr e;
    e.Tipo = c.tipo;
    e.Alvo = c.alvo;
    e.AlvoVisivel = Distribuicao(c.tipo);
    // A period that isn't set stays at its default and must add no date term at all, rather than
    // an open or empty range.
    if (c.vencimento) e.Vencimento = marco;
    if (c.pagamento) e.Pagamento = marco;
    e.Centro = QString::fromUtf8(c.centro);
    const FiltroCpr f = MontarFiltroCpr(e);
    // The order of the terms counts too: the first two cases start with the kinds, the other three
    // with the dates.
    EXPECT_EQ(condicaoLida(f), QString::fromUtf8(c.condicao)) << c.condicao;
    EXPECT_FALSE(f.Condicao.contains(QStringLiteral("2026"))) << "dates bound";
    EXPECT_EQ(f.TituloGrafico, QString::fromUtf8(c.titulo));
    // When both periods are given, the payment column wins over the due one as the chart's date.
    EXPECT_EQ(f.CampoDataGrafico, QString::fromLatin1(c.campo));
    // Two spaces after "and" would betray an empty term joined in between its neighbours.
    EXPECT_FALSE(f.Condicao.contains(QStringLiteral("and  ")));
  }
}

// EmpresasGrafico is Todas when the whole list is ticked, even a list of one, and Varias when some
// company is left out: one of two is already Varias.
TEST(FiltroCprRegras, EmpresasMarcadas) {
  const struct {
    std::vector<EmpresaMarcada> empresas;
    const char* parte;
    const char* titulo;
    const char* empresasGrafico;
  } casos[] = {
      {{{"MATRIZ", true}}, "(Empresa='MATRIZ')", "(Emp:MATRIZ)", "Todas"},
      {{{"MATRIZ", true}, {"FILIAL", false}}, "(Empresa='MATRIZ')", "", "Varias"},
      {{{"MATRIZ", true}, {"FILIAL", true}, {"LOJA", false}}, "(Empresa='MATRIZ' or Empresa='FILIAL')", "(Emp:Varias)",
       "Varias"},
      {{{"MATRIZ", true}, {"FILIAL", true}}, "(Empresa='MATRIZ' or Empresa='FILIAL')", "(Emp:Todas)", "Todas"},
  };
  for (const auto& c : casos) {
    EntradaCpr e;
    e.Tipo = TipoFinanceiro::ComparativoAnual;
    e.AlvoVisivel = false;
    e.Vencimento = {QStringLiteral("01/01/2026"), QStringLiteral("31/12/2026")};
    e.EmpresasVisiveis = true;
    e.Empresas = c.empresas;
    const FiltroCpr f = MontarFiltroCpr(e);
    // The dates come before the company group, so only the end of the condition is compared here.
    EXPECT_TRUE(condicaoLida(f).endsWith(QString::fromUtf8(c.parte))) << condicaoLida(f).toStdString();
    EXPECT_TRUE(f.TituloGrafico.endsWith(QString::fromUtf8(c.titulo))) << f.TituloGrafico.toStdString();
    EXPECT_EQ(f.EmpresasGrafico, QString::fromLatin1(c.empresasGrafico));
  }
}

TEST(PizzaCpr, MantemOsMaioresEAglutinaORestante) {
  const std::vector<LinhaGrafico> centros = {centroRegra("C", 150), centroRegra("A", 500), centroRegra("D", 50),
                                             centroRegra("B", 300)};
  // The centres arrive unsorted and add up to 1000. The two largest, A 500 and B 300, stay; C 150
  // and D 50 merge into 200, which is 20%. Percentual holds 100 minus the share, as in the stock
  // pies.
  const auto r = CortarPizzaCpr(centros, true, false, 2);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].CustoPrincipal, "A");
  EXPECT_DOUBLE_EQ(r[0].Percentual1, 50);
  EXPECT_DOUBLE_EQ(r[0].Percentual, 50);
  EXPECT_EQ(r[1].CustoPrincipal, "B");
  EXPECT_EQ(r[2].CustoPrincipal, "Aglutinados");
  EXPECT_DOUBLE_EQ(r[2].Saida, 200);
  EXPECT_DOUBLE_EQ(r[2].Percentual1, 20);
  // Merged slices worth 0 add no slice; a zero sum gives zero shares.
  const auto zero = CortarPizzaCpr({centroRegra("A", 0), centroRegra("B", 0), centroRegra("C", 0)}, true, true, 2);
  ASSERT_EQ(zero.size(), 2u);
  EXPECT_DOUBLE_EQ(zero[0].Percentual1, 0);
  EXPECT_DOUBLE_EQ(zero[0].Percentual, 100);
  EXPECT_EQ(QtdePedacos(QStringLiteral("0")), 1000);
}

TEST(MesesCpr, OrdemDoCalendarioEMedia) {
  std::vector<LinhaGrafico> meses;
  for (const auto& [mesAno, valor] : std::vector<std::pair<const char*, double>>{
           {"01/2012", 10}, {"2/2012", 20}, {"11/2011", 30}, {"12/2011", 40}}) {
    LinhaGrafico l;
    l.MesAno = QString::fromLatin1(mesAno);
    l.Saida = valor;
    meses.push_back(l);
  }
  // Sorting as text would put 01/2012 before 11/2011, so the year must decide first. Month then
  // receives the position in the list, not the calendar month: 11/2011 gets 1 and 01/2012 gets 3.
  // The label 2/2012 is also padded to 02/2012.
  OrdenarMeses(meses);
  QStringList ordem;
  for (const auto& l : meses) ordem << l.MesAno + QLatin1Char('=') + QString::number(l.Month);
  EXPECT_EQ(ordem.join(QLatin1Char(' ')), "11/2011=1 12/2011=2 01/2012=3 02/2012=4");
  // The mean covers the four months: (10 + 20 + 30 + 40) / 4 = 25.
  EXPECT_DOUBLE_EQ(meses[0].MediaSaida, 25);
}

TEST(SaldoCpr, ColunasPorTipoDeTitulo) {
  LinhaGrafico l;
  SomarSaldo(l, QStringLiteral("1"), 100, 0);   // payable open: forecast
  SomarSaldo(l, QStringLiteral("3"), 90, 80);   // payable paid: settled
  SomarSaldo(l, QStringLiteral("4"), 450, 500);  // received
  SomarSaldo(l, QStringLiteral("6"), 0, 20);    // commission paid
  // The first amount is the forecast and the second the settled one; the kind decides which
  // counts. Despesas takes 100 from the open title and 80, not 90, from the paid one.
  // ReceitaLiquida follows as 500 - 180 - 20 = 300.
  EXPECT_DOUBLE_EQ(l.Despesas, 180);
  EXPECT_DOUBLE_EQ(l.ReceitaBruta, 500);
  EXPECT_DOUBLE_EQ(l.Comissoes, 20);
  EXPECT_DOUBLE_EQ(l.ReceitaLiquida, 300);
  LinhaGrafico anual;
  SomarSaldo(anual, QStringLiteral("2"), 100, 0, true);  // open: never in the annual comparison
  SomarSaldo(anual, QStringLiteral("4"), 0, 70, true);
  // With the annual flag set, the open 100 stays out and just the 70 received is counted.
  EXPECT_DOUBLE_EQ(anual.ReceitaBruta, 70);
}

TEST(VariacaoMedia, MediaInteiraEVariacao) {
  EXPECT_DOUBLE_EQ(MediaInteira(600, 3), 200);
  // The mean loses its fraction: 250 / 3 = 83.33 becomes 83. A count of zero gives 0 instead of a
  // division by zero.
  EXPECT_DOUBLE_EQ(MediaInteira(250, 3), 83);
  EXPECT_DOUBLE_EQ(MediaInteira(250, 2), 125);
  EXPECT_DOUBLE_EQ(MediaInteira(10, 0), 0);
  // The expected 1.5 equals the largest value over the mean, 300 / 200; a mean of zero gives 0.
  EXPECT_DOUBLE_EQ(Variacao({100, 300, 200}, 200), 1.5);
  EXPECT_DOUBLE_EQ(Variacao({5, 3}, 0), 0);
  // The title writes the variation with a decimal comma and the whole mean without decimals.
  EXPECT_EQ(TituloVariacao(QStringLiteral("LUZ"), 200, 1.5), "LUZ - Media Grafico : [200] - Variação Grafico : [1,5]");
  EXPECT_EQ(RotuloMesAno(1, 2011), "Janeiro 2011");
}

}  // namespace
