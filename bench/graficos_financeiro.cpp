// The ledger charts over a year of titles: 60,000 in `recpag` and 60,000 in
// `hstconta`, 12 main centres and 60 account plans, every kind. "Distribuíção
// de Saídas" by main centre and "Saldo Líquido" are computed and written to
// the work table as the window does; the floor is one grouped select per
// ledger table over the same rows (the year's titles of the chart's kinds,
// distributed payments aside) and the rows written to the work table in one
// transaction, in the same run by turns. Each prints the statements it
// sent beside its floor's; goals: within 1.5x the floor and 7 statements
// (one more than the floor: which tables exist), under 3 s each.
#include <map>

#include "piso_grafico.h"
#include "reports/dados/graficos_dados.h"
#include "reports/dados/graficos_financeiro_dados.h"
#include "schema/generico_db.h"

namespace {

const int kTitulosPorTabela = TamanhoBench(60000, 400);

void PrepararLedger(TFormProceda& p) {
  static TGenericoDb* db = new TGenericoDb;  // kept to the end of the process
  for (TGenericoDb::Declaracao d : {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta, &TGenericoDb::CriaTmpGrafico})
    (db->*d)(nullptr);
  for (const char* tabela : {"recpag", "hstconta"})
    for (int lote = 0; lote * 1000 < kTitulosPorTabela; ++lote) {
      QStringList linhas;
      for (int n = lote * 1000; n < std::min(kTitulosPorTabela, (lote + 1) * 1000); ++n) {
        const int tipo = n % 6 + 1;
        const bool pago = tipo == 3 || tipo == 4 || tipo == 6;
        const QString data = QDate(2025, 1, 1).addDays(n % 365).toString(QStringLiteral("yyyy-MM-dd"));
        linhas << QStringLiteral("('LOJA','%1','CENTRO %2','PLANO %3','titulo %4','%5','%5',%6,%7,%8,'')")
                      .arg(tipo)
                      .arg(n % 12)
                      .arg(n % 60)
                      .arg(n)
                      .arg(data)
                      .arg(100 + n % 50)
                      .arg(pago ? QLatin1Char('\'') + data + QLatin1Char('\'') : QStringLiteral("null"))
                      .arg(pago ? 100 + n % 50 : 0);
      }
      p.VarnelRede.Executar(QStringLiteral("insert into ") + QLatin1String(tabela) +
                            QStringLiteral(" (empresa,tipo,custoprincipal,custosecundario,historico,datadocumento,"
                                           "datavencimento,valorprevisto,datapagamento,valorreal,tipolancamento) values ") +
                            linhas.join(QLatin1Char(',')));
    }
  p.VarnelRede.Executar(QStringLiteral("analyze table recpag,hstconta"));
}

RegrasGraficos::FiltroCpr filtroBench(RegrasGraficos::TipoFinanceiro tipo) {
  RegrasGraficos::EntradaCpr e;
  e.Tipo = tipo;
  e.AlvoVisivel = RegrasGraficos::Distribuicao(tipo);
  e.Vencimento = {QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025")};
  return RegrasGraficos::MontarFiltroCpr(e);
}

// The bare work: each ledger table's rows of the year and of the chart's
// kinds (distributed payments aside) grouped once, read to the client, and
// the rows drawn written to the scratch table.
void PisoLedger(const QString& grupo, const QString& tipos) {
  std::map<QString, double> somas;
  for (const char* tabela : {"recpag", "hstconta"}) {
    std::vector<std::pair<QString, double>> lidas;
    LerPisoGrafico(FormProceda->VarnelRede,
                   QStringLiteral("select concat_ws('/',") + grupo +
                       QStringLiteral(") r,sum(valorprevisto),sum(valorreal) from ") + QLatin1String(tabela) +
                       QStringLiteral(" where datavencimento>='2025-01-01' and datavencimento<='2025-12-31' and tipo in (") + tipos +
                       QStringLiteral(") and TipoLancamento<>'DISTRIBUIDOR' group by ") + grupo,
                   lidas);
    for (const auto& [r, v] : lidas) somas[r] += v;
  }
  GravarPisoGrafico(FormProceda->Tmp, {somas.begin(), somas.end()});
}

// Goals: within 1.5x the floor, and one statement more than it (which ledger
// tables exist): 7.
void DistribuicaoDeSaidas(benchmark::State& state) {
  TParGrafico par;
  for (auto _ : state) {
    par.Medir(
        [] {
          TGraficosFinanceiroDados d(FormProceda->VarnelRede, FormProceda->Tmp);
          const auto linhas = d.PorCentro(filtroBench(RegrasGraficos::TipoFinanceiro::Saidas), true);
          TGraficosDados(FormProceda->VarnelRede, FormProceda->Tmp)
              .Gravar(RegrasGraficos::CortarPizzaCpr(linhas, true, false, 10));
        },
        [] { PisoLedger(QStringLiteral("custoprincipal,tipo"), QStringLiteral("'1','3','5','6'")); });
  }
  par.Relatar(state, 1.5, 7);
}

void SaldoLiquido(benchmark::State& state) {
  TParGrafico par;
  for (auto _ : state) {
    par.Medir(
        [] {
          TGraficosFinanceiroDados d(FormProceda->VarnelRede, FormProceda->Tmp);
          TGraficosDados(FormProceda->VarnelRede, FormProceda->Tmp)
              .Gravar(d.SaldoLiquido(filtroBench(RegrasGraficos::TipoFinanceiro::SaldoLiquido)));
        },
        [] {
          PisoLedger(QStringLiteral("tipo,year(datavencimento),month(datavencimento)"),
                     QStringLiteral("'1','2','3','4','5','6'"));
        });
  }
  par.Relatar(state, 1.5, 7);
}

BENCHMARK(DistribuicaoDeSaidas)->Iterations(VezesBench(3))->Unit(benchmark::kMillisecond);
BENCHMARK(SaldoLiquido)->Iterations(VezesBench(3))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchgraffin"), pasta, PrepararLedger);
}
