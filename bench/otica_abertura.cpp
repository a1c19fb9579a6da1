// Opening the optical register (`TCadOtica.Editar`) on 20,000 customers,
// next to the floor measured in the same run: one bare select of the
// columns its list shows, read whole. Goal: within 1.5x of the floor.
#include <memory>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "verticals/telas/cad_otica.h"

namespace {

const int kClientes = TamanhoBench(20000, 200);

// The least of a few runs of each, taken in turns: the machine's load
// falls on both alike.
void AbrirOtica(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  for (auto _ : state) {
    double abertura = 1e9, piso = 1e9;
    int linhas = 0;
    for (int vez = 0; vez < 5; ++vez) {
      auto* janela = new TCadOtica;
      QCoreApplication::processEvents();
      abertura = std::min(abertura, MedirSegundos([&] {
                            janela->Editar();
                            QCoreApplication::processEvents();
                          }));
      linhas = janela->Clientes->rowCount();
      delete janela;
      piso = std::min(piso, MedirSegundos([&] {
                        TConsulta q(&p.VarnelRede);
                        q.SetSQL(QStringLiteral("select recno,fantasia,empresa,fonecomercial,foneresidencial,fax from cliente"));
                        q.Open();
                        for (q.First(); !q.Eof(); q.Next()) (void)q.Fields(1).AsString();
                      }));
    }
    state.SetIterationTime(abertura);
    state.counters["clientes"] = linhas;
    state.counters["ms_abertura"] = abertura * 1e3;
    state.counters["ms_piso"] = piso * 1e3;
    state.counters["x_piso"] = piso > 0 ? abertura / piso : 0;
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
