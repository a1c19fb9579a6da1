// The phone book's search over 50,000 customers: each typed letter of
// "SILVA" reopens the list of names beginning so through the book's own
// read, next to its necessary floor written bare in turns: the same indexed
// select of the rows whole, each row filled into the same list the book
// keeps (its columns by lower-case name): 1 statement a letter. Goals:
// within 1.5x, 1 statement a letter.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_servidor.h"
#include "crm/dados/agenda_telefones_dados.h"
#include "medida_bench.h"
#include "par_comandos.h"
#include "platform/banco.h"
#include "platform/servidor_privado.h"

namespace {

const int kClientes = TamanhoBench(50000, 500);

void Preparar(TConexao& c) {
  c.Executar(QStringLiteral("create table cliente (recno int auto_increment primary key, fantasia varchar(60), "
                            "nome varchar(60), fonecomercial varchar(40), foneresidencial varchar(40), "
                            "endereco varchar(60), bairro varchar(30), cidade varchar(30), uf varchar(2), "
                            "cep varchar(12), email varchar(100), apelido varchar(20), indicacao varchar(60), "
                            "nascimento date, key (fantasia))"));
  // Names spread over the alphabet; one in 26 begins with "S".
  c.Executar(QStringLiteral("insert into cliente (fantasia,nome,fonecomercial,endereco,cidade,nascimento) select "
                            "concat(char(65 + seq mod 26),if(seq mod 26=18,'ILVA ',' '),seq),'NOME','2133334444',"
                            "'RUA A','RIO','1980-01-01' + interval seq mod 9000 day from seq_1_to_%1")
                 .arg(kClientes));
}

// The list's necessary work, bare: the rows whole into the book's list.
std::vector<TLinhaCadastro> PisoLista(TConexao& c, const QString& prefixo) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select * from cliente where fantasia like '") + prefixo + QStringLiteral("%' order by fantasia"));
  q.Open();
  QStringList nomes = q.FieldNames();
  for (QString& n : nomes) n = n.toLower();
  std::vector<TLinhaCadastro> linhas(size_t(q.RecordCount()));
  size_t i = 0;
  for (q.First(); !q.Eof(); q.Next(), ++i) {
    linhas[i].Recno = q.Fields(0).AsInteger();
    for (int col = 0; col < nomes.size(); ++col) linhas[i].Campos.insert(nomes[col], q.Fields(col).AsString());
  }
  return linhas;
}

void PesquisaPorPrefixo(benchmark::State& state) {
  QTemporaryDir pasta;
  ServidorPrivado servidor(PastaServidorBench(pasta.path()));
  TConexao conexao;
  if (!ServidorComBanco(state, servidor, conexao, QStringLiteral("bench_agenda"))) return;
  Preparar(conexao);
  TAgendaTelefonesDados dados(conexao);
  TParComandos par(conexao);
  size_t linhas = 0;
  for (auto _ : state) {
    for (const char* texto : {"S", "SI", "SIL", "SILV", "SILVA"}) {
      const QString t = QString::fromLatin1(texto);
      par.Medir(
          [&] {
            const auto l = dados.Listar(QStringLiteral("cliente"), QStringLiteral("fantasia like concat(?,'%')"), {t},
                                        QStringLiteral("fantasia"), 0);
            benchmark::DoNotOptimize(l.size());
          },
          [&] { linhas = PisoLista(conexao, t).size(); });
    }
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state, 1.5, 1);
  state.counters["linhas_silva"] = double(linhas);
  PararServidorBench(servidor);
}

BENCHMARK(PesquisaPorPrefixo)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return RodarBenchmarks(argc, argv);
}
