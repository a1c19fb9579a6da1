// The generation of a dentist's free slots over a quarter (two shifts a day,
// 08:00-12:00 and 13:00-17:00 every 15 minutes, 3 chairs, Monday to
// Saturday: about 8,000 rows) as one write, next to the floor measured in
// the same run: the same deletes, counts and inserts, recorded as the
// generation sent them, replayed bare in one transaction. Goal: within 2x
// of the floor, under 30 s.
#include <memory>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "verticals/dados/dentista_dados.h"

namespace {

const int kDias = TamanhoBench(91, 7);
const QDate kInicio(2027, 1, 4);  // a Monday

void limparAgenda(TConexao& c) {
  for (const QString& t : AgendaDentista::TabelasAgenda()) c.Executar(QStringLiteral("delete from ") + t);
}

void GerarTrimestre(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  AgendaDentista::TSemana semana{};
  for (int d = 0; d < 6; ++d) {
    semana[size_t(d)][0] = {480, 720, 15, 3};
    semana[size_t(d)][1] = {780, 1020, 15, 3};
  }
  for (auto _ : state) {
    // The floor: the statements the generation sent, replayed bare after it
    // from the same empty agenda, round by round.
    TParPiso par;
    TResultadoGeracao r;
    int quantos = 0;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      limparAgenda(p.VarnelRede);
      TDentistasDados dados(p.VarnelRede);
      TComandosDoPasso comandos;
      double geracao = 0;
      comandos.Gravar([&] {
        geracao = MedirSegundos([&] {
          r = dados.Gerar(QStringLiteral("DR BENCH"), semana, kInicio, kInicio.addDays(kDias - 1),
                          QStringLiteral("ANA"), QDateTime::currentDateTime());
        });
      });
      limparAgenda(p.VarnelRede);
      par.Adicionar(geracao, comandos.Reproduzir());
      quantos = comandos.Quantos();
    }
    state.SetIterationTime(par.Caminho());
    state.counters["linhas"] = r.Criadas;
    state.counters["comandos"] = quantos;
    par.Relatar(state);
  }
}

BENCHMARK(GerarTrimestre)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_agenda_dentista"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaDentista();
    for (auto cria : {&TGenericoDb::CriaSegunda, &TGenericoDb::CriaTerca, &TGenericoDb::CriaQuarta,
                      &TGenericoDb::CriaQuinta, &TGenericoDb::CriaSexta, &TGenericoDb::CriaSabado,
                      &TGenericoDb::CriaDomingo})
      ((*modulo).*cria)(nullptr);
    p.VarnelRede.Executar(QStringLiteral("insert into dentista (nome) values ('DR BENCH')"));
    p.RegistraLog(QStringLiteral("Bench"), QString());
  });
}
