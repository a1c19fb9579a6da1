// Archiving a year of paid titles (1,000,000 `recpag` rows) to history and
// back, and a year of sales (50,000 `venda` with 300,000 `vendadet`), slice
// by slice, next to the floor measured in the same run: the same copy and
// removal under the same condition, run bare in one transaction. Goal:
// within 2x of the floor; the million titles each way under 5 minutes.
#include <memory>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "tabelas/dados/arquivamento.h"
#include "tabelas/regras/arquivamento.h"

namespace {

const int kTitulos = TamanhoBench(1000000, 3000);
const int kVendas = TamanhoBench(50000, 500);
const QDate kInicio(2024, 1, 1), kFim(2024, 12, 31);

QStringList colunas(TConexao& c, const QString& tabela) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0"));
  q.Open();
  QStringList l;
  for (const QString& n : q.FieldNames()) l << n.toLower();
  return l;
}

// The bare floor: the same copy and removal of the whole period in one
// transaction (undone afterwards, outside the time, so the program finds
// the rows).
double piso(TConexao& c, const QString& origem, const QString& destino, const QString& condicao) {
  const QStringList alvo = colunas(c, destino);
  const QString lista = ColunasDeCopia(alvo, colunas(c, origem), true);
  c.Executar(QStringLiteral("start transaction"));
  const double s = MedirSegundos([&] {
    c.Executar(QStringLiteral("insert into ") + destino + QStringLiteral(" (") + alvo.join(QLatin1Char(',')) +
               QStringLiteral(") select ") + lista + QStringLiteral(" from ") + origem + QStringLiteral(" where ") +
               condicao);
    c.Executar(QStringLiteral("delete from ") + origem + QStringLiteral(" where ") + condicao);
  });
  c.Executar(QStringLiteral("rollback"));
  return s;
}

void medir(benchmark::State& state, PaginaArquivo pagina, const QStringList& marcados, bool trazer,
           const std::vector<std::pair<QString, QString>>& pares) {
  TFormProceda& p = *FormProceda;
  const auto plano = [&](const QDate& de, const QDate& ate) {
    return PlanoArquivamento(pagina, trazer, marcados, de, ate, QString());
  };
  for (auto _ : state) {
    double chao = 0;
    const QString condicao = plano(kInicio, kFim).Condicao;
    for (const auto& [origem, destino] : pares) chao += piso(p.VarnelRede, origem, destino, condicao);
    TResultadoArquivo r;
    const double segundos = MedirSegundos([&] { r = ArquivarPorFatias(kInicio, kFim, plano, nullptr); });
    if (!r.Erro.isEmpty()) state.SkipWithError(r.Erro.toStdString().c_str());
    state.SetIterationTime(segundos);
    state.counters["linhas"] = double(r.Linhas);
    state.counters["fatias"] = r.Fatias;
    state.counters["ms_arquivo"] = segundos * 1e3;
    state.counters["ms_piso"] = chao * 1e3;
    state.counters["x_piso"] = chao > 0 ? segundos / chao : 0;
  }
}

void TitulosParaHistorico(benchmark::State& state) {
  medir(state, PaginaArquivo::Financeiro, {QStringLiteral("Contas Pagas")}, false, {{"recpag", "hstconta"}});
}
void TitulosDeVolta(benchmark::State& state) {
  medir(state, PaginaArquivo::Financeiro, {QStringLiteral("Contas Pagas")}, true, {{"hstconta", "recpag"}});
}
void VendasParaHistorico(benchmark::State& state) {
  medir(state, PaginaArquivo::Estoque, {QStringLiteral("Venda")}, false, {{"venda", "movihst"}, {"vendadet", "dethst"}});
}
void VendasDeVolta(benchmark::State& state) {
  medir(state, PaginaArquivo::Estoque, {QStringLiteral("Venda")}, true, {{"movihst", "venda"}, {"dethst", "vendadet"}});
}

BENCHMARK(TitulosParaHistorico)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TitulosDeVolta)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VendasParaHistorico)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VendasDeVolta)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_arquivamento"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta, &TGenericoDb::CriaVenda,
                      &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaMoviHst, &TGenericoDb::CriaDetHst})
      ((*modulo).*cria)(nullptr);
    // Paid titles spread over the year; sales of six lines each.
    p.VarnelRede.Executar(QStringLiteral("insert into recpag (documento,tipo,datapagamento,valorreal,empresa) select "
                                         "concat('T',seq),3,date_add('2024-01-01',interval seq mod 366 day),seq/100,"
                                         "'LOJA' from seq_1_to_%1")
                              .arg(kTitulos));
    p.VarnelRede.Executar(QStringLiteral("insert into venda (numero,tipo,data,empresa) select concat('VN-',seq),1,"
                                         "date_add('2024-01-01',interval seq mod 366 day),'LOJA' from seq_1_to_%1")
                              .arg(kVendas));
    p.VarnelRede.Executar(QStringLiteral("insert into vendadet (numero,tipo,data,codigo,qtde,empresa) select "
                                         "concat('VN-',v.seq),1,date_add('2024-01-01',interval v.seq mod 366 day),"
                                         "concat('P',i.seq),1,'LOJA' from seq_1_to_%1 v,seq_1_to_6 i")
                              .arg(kVendas));
    p.RegistraLog(QStringLiteral("Bench"), QString());
  });
}
