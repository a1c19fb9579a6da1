// Document numbers under load: 10,000 numbers from one counter taken by four
// connections at once, on a private database server of its own, next to its
// floor in turns with it: the necessary work of a number written bare, sent
// as many times by four connections: the counter read and advanced with its
// year in one statement whose answer carries the value (LAST_INSERT_ID), and
// the number looked up in its document table (2 statements). Goals: within
// 1.5x of it, 2 statements a number. Second figure: the statements of one
// number as the program sends them, replayed bare the same way
// ("reproducao_"). Fails when any number is given twice.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSet>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/banco.h"
#include "bench_servidor.h"
#include "platform/servidor_privado.h"
#include "platform/sonda_banco.h"
#include "shared/contador.h"

namespace {

constexpr int kConexoes = 4;
const int kNumeros = TamanhoBench(10000, 100);

void NumerosDeQuatroConexoes(benchmark::State& state) {
  QTemporaryDir pasta;
  ServidorPrivado servidor(PastaServidorBench(pasta.path()));
  QString erro;
  if (!servidor.Iniciar(&erro)) {
    state.SkipWithError(erro.toStdString().c_str());
    return;
  }
  DefinirServidorLocal(servidor.Endereco());
  const QString banco = NomeBancoBench(QStringLiteral("bench_contador"));
  {
    TConexao c;
    c.Executar(QStringLiteral("create database ") + banco);
    c.Executar(QStringLiteral("use ") + banco);
    c.Executar(QStringLiteral("create table contador (recno int auto_increment primary key, "
                              "AnoAtual varchar(2), Venda int) engine=MyISAM"));
    c.Executar(QStringLiteral("insert into contador (anoatual) values ('26')"));
    c.Executar(QStringLiteral("create table venda (recno int auto_increment primary key, "
                              "empresa varchar(15), numero varchar(20), key (numero)) engine=MyISAM"));
  }
  // The second figure: the statements one number sends (recorded once),
  // sent bare as many times by four connections at once.
  QList<QByteArray> umNumero;
  {
    TConexao conexao;
    conexao.Database = banco;
    TNumerador numerador(conexao);
    numerador.Ano = QStringLiteral("26");
    numerador.Proximo(QString(), QStringLiteral("VN"), QStringLiteral("venda"));
    SondaDoBanco().AoEnviar = [&umNumero](const TConexao&, const QByteArray& sql) { umNumero.append(sql); };
    numerador.Proximo(QString(), QStringLiteral("VN"), QStringLiteral("venda"));
    SondaDoBanco().AoEnviar = nullptr;
  }
  TConexao contagem;
  contagem.Database = banco;
  contagem.Connect();
  // The four connections, opened once before anything is timed or counted.
  std::vector<std::unique_ptr<TConexao>> conexoes;
  for (int t = 0; t < kConexoes; ++t) {
    conexoes.push_back(std::make_unique<TConexao>());
    conexoes.back()->Database = banco;
    conexoes.back()->Connect();
  }
  const auto emQuatro = [&](const std::function<void(TConexao&, int)>& trabalho) {
    return MedirSegundos([&] {
      std::vector<std::thread> threads;
      for (int t = 0; t < kConexoes; ++t) threads.emplace_back([&, t] { trabalho(*conexoes[size_t(t)], t); });
      for (auto& th : threads) th.join();
    });
  };
  TParPiso necessario, reproducao;
  int numeros = 0;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    // The necessary work bare: the counter advanced, its value from the
    // statement's answer, the number looked up in the document table.
    qint64 antes = ComandosRecebidos(contagem);
    const double piso = emQuatro([&](TConexao& conexao, int) {
      for (int i = 0; i < kNumeros / kConexoes; ++i) {
        conexao.ExecutarLatin1(
            QByteArrayLiteral("update contador set Venda=last_insert_id(coalesce(Venda,0)+1),anoatual='26'"));
        const QByteArray numero = QStringLiteral("VN-%1/26").arg(conexao.LastInsertId(), 8, 10, QLatin1Char('0')).toLatin1();
        conexao.ExecutarLatin1(QByteArrayLiteral("select Numero from venda where Numero='") + numero +
                               QByteArrayLiteral("' limit 0,1"));
      }
    });
    comandosPiso = double(ComandosRecebidos(contagem) - antes - 1) / kNumeros;
    const double replay = emQuatro([&](TConexao& conexao, int) {
      for (int i = 0; i < kNumeros / kConexoes; ++i)
        for (const QByteArray& sql : umNumero) {
          try {
            conexao.ExecutarLatin1(sql);
          } catch (const ErroBanco&) {
          }
        }
    });
    std::vector<QStringList> recebidos(kConexoes);
    antes = ComandosRecebidos(contagem);
    const double segundos = emQuatro([&](TConexao& conexao, int t) {
      TNumerador numerador(conexao);
      numerador.Ano = QStringLiteral("26");
      for (int i = 0; i < kNumeros / kConexoes; ++i)
        recebidos[size_t(t)] << numerador.Proximo(QString(), QStringLiteral("VN"), QStringLiteral("venda"));
    });
    comandos = double(ComandosRecebidos(contagem) - antes - 1) / kNumeros;
    necessario.Adicionar(segundos, piso);
    reproducao.Adicionar(segundos, replay);
    state.SetIterationTime(segundos);
    QSet<QString> todos;
    for (const auto& r : recebidos)
      for (const auto& n : r) todos.insert(n);
    if (todos.size() != kNumeros) state.SkipWithError("a number was given twice");
    numeros = int(todos.size());
  }
  // Per number.
  necessario.Relatar(state, std::string(), kNumeros);
  reproducao.Relatar(state, "reproducao_", kNumeros);
  state.counters["numeros"] = numeros;
  RelatarMetas(state, 1.5, 2, comandos, comandosPiso);
  PararServidorBench(servidor);
}

BENCHMARK(NumerosDeQuatroConexoes)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return RodarBenchmarks(argc, argv);
}
