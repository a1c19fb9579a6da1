// The Estoque charts over a shop-year: 60,000 documents and 240,000 lines,
// half archived (movihst/dethst) and half current (venda/vendadet), 2,000
// products in 40 groups. "Movimento no Ano por Mês" and the group pie are
// computed and written to the work table as the window does; the floor is
// one grouped select per source the chart reads over the same rows
// (headers, lines and products joined) and the rows written to the work
// table in one transaction, in the same run by turns. Each prints the
// statements it sent beside its floor's; goals: within 1.5x, and one
// statement more than the floor (which tables exist).
#include <map>

#include "piso_grafico.h"
#include "reports/dados/graficos_dados.h"
#include "schema/generico_db.h"

namespace {

const int kDocumentosGrafico = TamanhoBench(60000, 400);
constexpr int kLinhasPorDocumento = 4;
constexpr int kProdutosGrafico = 2000;

void PrepararGraficos(TFormProceda& p) {
  static TGenericoDb* db = new TGenericoDb;  // kept to the end of the process
  for (TGenericoDb::Declaracao d :
       {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet,
        &TGenericoDb::CriaMoviHst, &TGenericoDb::CriaDetHst, &TGenericoDb::CriaOsHst, &TGenericoDb::CriaOsDetHst,
        &TGenericoDb::CriaEstoque, &TGenericoDb::CriaProducao, &TGenericoDb::CriaProdutos, &TGenericoDb::CriaProdHst,
        &TGenericoDb::CriaProdtHst, &TGenericoDb::CriaTmpGrafico})
    (db->*d)(nullptr);
  QStringList produtos;
  for (int i = 0; i < kProdutosGrafico; ++i)
    produtos << QStringLiteral("('LOJA','%1','Grupo %2','UN')").arg(i, 6, 10, QLatin1Char('0')).arg(i % 40);
  p.VarnelRede.Executar(QStringLiteral("insert into estoque (Empresa,Codigo,Grupo,Unidade) values ") +
                        produtos.join(QLatin1Char(',')));
  for (int lote = 0; lote * 500 < kDocumentosGrafico; ++lote) {
    QStringList cab[2], itens[2];
    for (int n = lote * 500; n < std::min(kDocumentosGrafico, (lote + 1) * 500); ++n) {
      const int t = n % 2;  // archived or current
      const QDate data = QDate(2025, 1, 1).addDays(n % 365);
      cab[t] << QStringLiteral("('LOJA','%1','%2','%3',100,%4,'CLIENTE %5','VENDEDOR %6')")
                    .arg(n)
                    .arg(n % 3 == 0 ? QLatin1Char('0') : QLatin1Char('1'))
                    .arg(data.toString(QStringLiteral("yyyy-MM-dd")))
                    .arg(n % 10 == 0 ? 5 : 0)
                    .arg(n % 500)
                    .arg(n % 12);
      for (int l = 0; l < kLinhasPorDocumento; ++l)
        itens[t] << QStringLiteral("('LOJA','%1','%2','1',25,1)").arg(n).arg((n * 7 + l) % kProdutosGrafico, 6, 10,
                                                                             QLatin1Char('0'));
    }
    const char* cabecalhos[] = {"venda", "movihst"};
    const char* linhas[] = {"vendadet", "dethst"};
    for (int t = 0; t < 2; ++t) {
      if (cab[t].isEmpty()) continue;
      p.VarnelRede.Executar(QStringLiteral("insert into ") + QLatin1String(cabecalhos[t]) +
                            QStringLiteral(" (Empresa,Numero,Tipo,Data,Total,DescontoTotal,Cliente,Vendedor) values ") +
                            cab[t].join(QLatin1Char(',')));
      p.VarnelRede.Executar(QStringLiteral("insert into ") + QLatin1String(linhas[t]) +
                            QStringLiteral(" (Empresa,Numero,Codigo,Tipo,Total,Qtde) values ") +
                            itens[t].join(QLatin1Char(',')));
    }
  }
  // The statistics a shop's tables have (just loaded, the server would
  // plan the joins over tables it still takes for empty).
  p.VarnelRede.Executar(QStringLiteral("analyze table venda,vendadet,movihst,dethst,estoque"));
}

RegrasGraficos::FiltroGrafico filtroBench(RegrasGraficos::TipoEstoque tipo) {
  RegrasGraficos::EntradaFiltro e;
  e.Tipo = tipo;
  e.Inicio = QDate(2025, 1, 1);
  e.Fim = QDate(2025, 12, 31);
  return RegrasGraficos::MontarFiltro(e);
}

// The bare work: the same rows grouped once per source the chart reads
// (headers, items and products joined), read to the client, and the rows
// drawn written to the scratch table.
void PisoGrafico(const QString& rotulo, const std::vector<FonteGrafico>& fontes) {
  std::map<QString, double> somas;
  for (const FonteGrafico& f : fontes) {
    std::vector<std::pair<QString, double>> lidas;
    LerPisoGrafico(FormProceda->VarnelRede,
                   QStringLiteral("select ") + rotulo + QStringLiteral(" r,sum(i.Total),sum(i.Qtde) from ") +
                       f.Cabecalho + QStringLiteral(" h join ") + f.Itens +
                       QStringLiteral(" i on i.Empresa=h.Empresa and i.Numero=h.Numero join estoque e on "
                                      "e.Codigo=i.Codigo and e.Empresa=i.Empresa where h.tipo in ('1','0','6') and "
                                      "h.Data>='2025-01-01' and h.Data<='2025-12-31' group by r"),
                   lidas);
    for (const auto& [r, v] : lidas) somas[r] += v;
  }
  GravarPisoGrafico(FormProceda->Tmp, {somas.begin(), somas.end()});
}

// Goals: within 1.5x the floor, and at most one statement more than it (the
// one that asks which source tables exist).
void MovimentoNoAnoPorMes(benchmark::State& state) {
  TParGrafico par;
  for (auto _ : state) {
    par.Medir(
        [] {
          TGraficosDados d(FormProceda->VarnelRede, FormProceda->Tmp);
          d.Gravar(d.MesAno(filtroBench(RegrasGraficos::TipoEstoque::MesAno)).Linhas);
        },
        [] { PisoGrafico(QStringLiteral("month(h.Data)"), TGraficosDados::Fontes()); });
  }
  par.Relatar(state, 1.5, double(TGraficosDados::Fontes().size()) + 5);
}

void PizzaDeGrupos(benchmark::State& state) {
  TParGrafico par;
  for (auto _ : state) {
    par.Medir(
        [] {
          TGraficosDados d(FormProceda->VarnelRede, FormProceda->Tmp);
          d.Gravar(d.Grupo(filtroBench(RegrasGraficos::TipoEstoque::Grupo), 10).Linhas);
        },
        [] { PisoGrafico(QStringLiteral("e.Grupo"), TGraficosDados::Fontes(true)); });
  }
  par.Relatar(state, 1.5, double(TGraficosDados::Fontes(true).size()) + 5);
}

BENCHMARK(MovimentoNoAnoPorMes)->Iterations(VezesBench(3))->Unit(benchmark::kMillisecond);
BENCHMARK(PizzaDeGrupos)->Iterations(VezesBench(3))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchgraficos"), pasta, PrepararGraficos);
}
