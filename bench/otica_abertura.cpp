// Opening the optical register (`TCadOtica.Editar`) on 20,000 customers,
// next to the floor measured in the same run: one bare select of the
// columns its list shows, read whole. Goal: within 1.5x of the floor.
#include <memory>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "verticals/telas/cad_otica.h"

namespace {

const int kClientes = TamanhoBench(20000, 200);

// Five rounds of each, taken in turns so that the machine's load falls on
// both alike: the medians, their ratio and the rounds' range.
void AbrirOtica(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  for (auto _ : state) {
    TParPiso par;
    int linhas = 0;
    for (int vez = 0; vez < 5; ++vez) {
      auto* janela = new TCadOtica;
      QCoreApplication::processEvents();
      const double piso = MedirSegundos([&] {
        TConsulta q(&p.VarnelRede);
        q.SetSQL(QStringLiteral("select recno,fantasia,empresa,fonecomercial,foneresidencial,fax from cliente"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) (void)q.Fields(1).AsString();
      });
      par.Adicionar(MedirSegundos([&] {
                      janela->Editar();
                      QCoreApplication::processEvents();
                    }),
                    piso);
      linhas = janela->Clientes->rowCount();
      delete janela;
    }
    state.SetIterationTime(par.Caminho());
    state.counters["clientes"] = linhas;
    par.Relatar(state);
  }
}

BENCHMARK(AbrirOtica)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_otica_abertura"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaCliente();
    modulo->CriaOtica();
    modulo->CriaDentista();
    p.VarnelRede.Executar(QStringLiteral("delete from cliente"));
    p.VarnelRede.Executar(QStringLiteral("insert into cliente (fantasia,nome,fonecomercial,cidade) select "
                                         "concat('CLIENTE ',seq),concat('RAZAO ',seq),'(11) 5555-0000','SAO PAULO' "
                                         "from seq_1_to_") +
                          QString::number(kClientes));
    p.RegistraLog(QStringLiteral("Bench"), QString());
  });
}
