// The rename cascade of a customer over 200,000 `venda` and 200,000 `recpag`
// rows (half of them naming the customer), next to its necessary floor
// written bare, in turns, with the statements of both. Floor: the updates
// of the tables there are (the titles of the kinds that follow the name,
// the sales but those that keep it, the branches' head office), in one
// transaction: 5 statements. Goals: within 1.5x, 7 statements: which of the
// cascade's tables there are (one read of the catalogue) and which of its
// guards hold rows (one read of them), for the program does not know the
// database's modules.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>

#include "parties/dados/cliente_dados.h"
#include "platform/banco.h"
#include "platform/servidor_privado.h"
#include "bench_servidor.h"
#include "par_comandos.h"

namespace {

const int kLinhas = TamanhoBench(200000, 2000);

void Preparar(TConexao& c) {
  c.Executar(QStringLiteral("create table cliente (recno int auto_increment primary key, fantasia varchar(60), "
                            "matriz varchar(60), key (fantasia), key (matriz))"));
  c.Executar(QStringLiteral("insert into cliente (fantasia) values ('A')"));
  for (const char* t : {"venda", "recpag"}) {
    c.Executar(QStringLiteral("create table %1 (recno int auto_increment primary key, cliente varchar(60), "
                              "tipo varchar(1), key (cliente))")
                   .arg(QLatin1String(t)));
    // Half of the rows name the customer, over every kind.
    c.Executar(QStringLiteral("insert into %1 (cliente,tipo) select if(seq mod 2=0,'A','OUTRO'), "
                              "char(48 + seq mod 10) from seq_1_to_%2")
                   .arg(QLatin1String(t))
                   .arg(kLinhas));
  }
}

void CascataDeNome(benchmark::State& state) {
  QTemporaryDir pasta;
  ServidorPrivado servidor(PastaServidorBench(pasta.path()));
  TConexao conexao;
  if (!ServidorComBanco(state, servidor, conexao, QStringLiteral("bench_cascata"))) return;
  Preparar(conexao);
  TParComandos par(conexao);
  for (auto _ : state) {
    TClientesDados dados(conexao);
    // The floor: the same updates, bare, in one transaction (naming the
    // customer back as it was).
    par.MedirCaminhoPrimeiro([&] { dados.RenomearEmCascata(QStringLiteral("A"), QStringLiteral("B"), false); }, [&] {
      TTransacao t(conexao);
      conexao.Executar(QStringLiteral("update recpag set cliente='A' where cliente='B' and Tipo in ('2','4','8')"));
      conexao.Executar(QStringLiteral(
          "update venda set cliente='A' where cliente='B' and Tipo<>'2' and Tipo<>'9' and Tipo<>'4' and Tipo<>'8'"));
      conexao.Executar(QStringLiteral("update cliente set matriz='A' where matriz='B'"));
      t.Confirmar();
    });
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state, 1.5, 7);
  PararServidorBench(servidor);
}

BENCHMARK(CascataDeNome)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return RodarBenchmarks(argc, argv);
}
