// The waiters' handheld exchange on a private database server of its own:
// ten registered tablets, no request in the folder. One idle round of the
// tablet exchange (its options, the register, a look for every code of every
// device) against the floor: the same file tests and one bare select of the
// register. Goal: within 1.5x the floor, under 5 ms.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "bench_servidor.h"
#include "restaurant/handheld/troca_handheld.h"
#include "schema/generico_db.h"

namespace {

QString g_pastaHandheld;

void RodadaOciosa(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TTrocaHandheld troca(TTrocaHandheld::TVariante::Tablet);
  QDir().mkpath(troca.Pasta());
  const QStringList codigos = TTrocaHandheld::Codigos(TTrocaHandheld::TVariante::Tablet);
  TConexao bare;
  p.CopiarConexaoRede(bare);
  TParPiso par;
  int achados = 0;
  for (auto _ : state) {
    const double nosso = MedirSegundos([&] { troca.Rodada(); });
    const double piso = MedirSegundos([&] {
      TConsulta q(&bare);
      q.SetSQL(QStringLiteral("select pocket from pocketof where modulo='Melvora' order by recno"));
      q.Open();
      for (; !q.Eof(); q.Next())
        for (const QString& c : codigos)
          achados += QFile::exists(troca.Pasta() + QStringLiteral("/p") + c + q.Fields(0).AsString().trimmed() +
                                   QStringLiteral(".txt"));
    });
    par.Adicionar(nosso, piso);
    state.SetIterationTime(nosso);
  }
  par.Relatar(state);
  state.SetLabel(QStringLiteral("10 aparelhos, %1 pedidos").arg(achados).toStdString());
}
BENCHMARK(RodadaOciosa)->Iterations(VezesBench(200))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchhandheld"), g_pastaHandheld, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    TGenericoDb db;
    db.CriaPocketOf();
    QStringList linhas;
    for (int i = 1; i <= 10; ++i) linhas << QStringLiteral("('TAB%1','Melvora')").arg(i);
    linhas << QStringLiteral("('VENDAS1','Vendas')");
    p.VarnelRede.Executar(QStringLiteral("insert into pocketof (pocket,modulo) values ") + linhas.join(QLatin1Char(',')));
  });
}
