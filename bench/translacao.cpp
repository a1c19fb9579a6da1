// The ledger's kind normalisation (nine steps, run at every close of the
// ledger window) over 200,000 `recpag` rows already normalised, next to its
// floor in turns with it: the statements it sent, replayed bare. Beside it
// one bare indexed count of the kinds it reads ("contagem_"). Goal: within
// 2x of the floor.
#include <benchmark/benchmark.h>

#include "bench_servidor.h"

#include "schema/generico_db.h"

namespace {

const int kTitulos = TamanhoBench(200000, 2000);

void PrepararTitulos(TFormProceda& p) {
  TGenericoDb* db = new TGenericoDb(&p);
  db->CriaRecPag();
  // Numeric kinds only, paid ones with their payment: nothing to change.
  p.VarnelRede.Executar(QStringLiteral(
                            "insert into recpag (Empresa,Tipo,Cliente,Documento,DataDocumento,DaTaVencimento,"
                            "ValorPrevisto,DataPagamento,ValorReal) select 'LOJA', elt(1 + seq mod 7,'1','2','3','4',"
                            "'5','6','8'), concat('CLIENTE ',seq mod 900), concat('DC-',seq), '2024-01-01', "
                            "'2024-02-01', 10, if(seq mod 7 in (2,3,5), '2024-02-01', null), "
                            "if(seq mod 7 in (2,3,5), 10, 0) from seq_1_to_%1")
                            .arg(kTitulos));
}

void Translacao(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TParPiso par, contagem;
  int comandos = 0;
  for (auto _ : state) {
    // The floor: the statements the normalisation sent, replayed bare.
    TComandosDoPasso gravados;
    double migracao = 0;
    gravados.Gravar([&] { migracao = MedirSegundos([] { GenericoDb->Translacao(); }); });
    par.Adicionar(migracao, gravados.Reproduzir());
    comandos = gravados.Quantos();
    // For reference: one bare indexed count of the kinds it reads.
    contagem.Adicionar(migracao, MedirSegundos([&p] {
                         TConsulta q(&p.VarnelRede);
                         q.SetSQL(QStringLiteral("select count(*) from recpag where tipo in ('1','2','3','4','5','6',"
                                                 "'8','A','B','C','D','K','X','Y','Z')"));
                         q.Open();
                       }));
    state.SetIterationTime(migracao);
  }
  par.Relatar(state);
  contagem.Relatar(state, "contagem_");
  state.counters["comandos"] = comandos;
}

BENCHMARK(Translacao)->Iterations(VezesBench(7))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchtranslacao"), pasta, PrepararTitulos);
}
