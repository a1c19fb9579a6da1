// Document numbers under load: 10,000 numbers from one counter taken by four
// connections at once, on a private database server of its own, next to its
// floor in turns with it: the statements of one number sent bare as many
// times by four connections. Reports the time per number and fails when
// any number is given twice.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSet>
#include <QTemporaryDir>
#include <chrono>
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
  // The floor: the statements one number sends (recorded once), sent bare
  // as many times by four connections at once.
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
  const auto emQuatro = [&](const std::function<void(TConexao&, int)>& trabalho) {
    return MedirSegundos([&] {
      std::vector<std::thread> threads;
      for (int t = 0; t < kConexoes; ++t)
        threads.emplace_back([&, t] {
          TConexao conexao;
          conexao.Database = banco;
          conexao.Connect();
          trabalho(conexao, t);
        });
      for (auto& th : threads) th.join();
    });
  };
  TParPiso par;
  int numeros = 0;
  for (auto _ : state) {
    const double piso = emQuatro([&](TConexao& conexao, int) {
      for (int i = 0; i < kNumeros / kConexoes; ++i)
        for (const QByteArray& sql : umNumero) {
          try {
            conexao.ExecutarLatin1(sql);
          } catch (const ErroBanco&) {
          }
        }
    });
    std::vector<QStringList> recebidos(kConexoes);
    const double segundos = emQuatro([&](TConexao& conexao, int t) {
      TNumerador numerador(conexao);
      numerador.Ano = QStringLiteral("26");
      for (int i = 0; i < kNumeros / kConexoes; ++i)
        recebidos[size_t(t)] << numerador.Proximo(QString(), QStringLiteral("VN"), QStringLiteral("venda"));
    });
    par.Adicionar(segundos, piso);
    state.SetIterationTime(segundos);
    QSet<QString> todos;
    for (const auto& r : recebidos)
      for (const auto& n : r) todos.insert(n);
    if (todos.size() != kNumeros) state.SkipWithError("a number was given twice");
    numeros = int(todos.size());
  }
  // Per number.
  par.Relatar(state, std::string(), kNumeros);
  state.counters["numeros"] = numeros;
  state.counters["comandos_por_numero"] = double(umNumero.size());
  PararServidorBench(servidor);
}

BENCHMARK(NumerosDeQuatroConexoes)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return RodarBenchmarks(argc, argv);
}
