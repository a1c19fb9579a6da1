// The phone book's search over 50,000 customers: each typed letter of
// "SILVA" reopens the list of names beginning so, through the book's own
// read, next to the same indexed select run bare: the floor. Reports both
// medians and their ratio; the goal is within 3x of the floor.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_servidor.h"
#include "crm/dados/agenda_telefones_dados.h"
#include "medida_bench.h"
#include "platform/banco.h"
#include "platform/servidor_privado.h"

namespace {

const int kClientes = TamanhoBench(50000, 500);

void Preparar(TConexao& c) {
  c.Executar(QStringLiteral("create table cliente (recno int auto_increment primary key, fantasia varchar(60), "
                            "nome varchar(60), fonecomercial varchar(40), foneresidencial varchar(40), "
                            "endereco varchar(60), bairro varchar(30), cidade varchar(30), uf varchar(2), "
                            "cep varchar(12), email varchar(100), apelido varchar(20), indicacao varchar(60), "
                            "key (fantasia))"));
  // Names spread over the alphabet; one in 26 begins with "S".
  c.Executar(QStringLiteral("insert into cliente (fantasia,nome,fonecomercial,endereco,cidade) select "
                            "concat(char(65 + seq mod 26),if(seq mod 26=18,'ILVA ',' '),seq),'NOME','2133334444',"
                            "'RUA A','RIO' from seq_1_to_%1")
                 .arg(kClientes));
}

void PesquisaPorPrefixo(benchmark::State& state) {
  QTemporaryDir pasta;
  ServidorPrivado servidor(PastaServidorBench(pasta.path()));
  TConexao conexao;
  if (!ServidorComBanco(state, servidor, conexao, QStringLiteral("bench_agenda"))) return;
  Preparar(conexao);
  TAgendaTelefonesDados dados(conexao);
  TParPiso par;
  for (auto _ : state) {
    for (const char* texto : {"S", "SI", "SIL", "SILV", "SILVA"}) {
      const QString t = QString::fromLatin1(texto);
      par.Medir(
          [&] {
            const auto l = dados.Listar(QStringLiteral("cliente"), QStringLiteral("fantasia like concat(?,'%')"), {t},
                                        QStringLiteral("fantasia"), 0);
            benchmark::DoNotOptimize(l.size());
          },
          [&] {
            TConsulta q(&conexao);
            q.SetSQL(QStringLiteral("select * from cliente where fantasia like '") + t +
                     QStringLiteral("%' order by fantasia"));
            q.Open();
            int n = 0;
            for (q.First(); !q.Eof(); q.Next()) n += q.Fields(1).AsString().size();
            benchmark::DoNotOptimize(n);
          });
    }
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  PararServidorBench(servidor);
}

BENCHMARK(PesquisaPorPrefixo)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return RodarBenchmarks(argc, argv);
}
