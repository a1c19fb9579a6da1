// Document numbers under load: 10,000 numbers from one counter taken by four
// connections at once, on a private database server of its own. Reports the
// time per number and fails when any number is given twice.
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
  for (auto _ : state) {
    std::vector<QStringList> recebidos(kConexoes);
    const auto inicio = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < kConexoes; ++t)
      threads.emplace_back([&, t] {
        TConexao conexao;
        conexao.Database = banco;
        TNumerador numerador(conexao);
        numerador.Ano = QStringLiteral("26");
        for (int i = 0; i < kNumeros / kConexoes; ++i)
          recebidos[size_t(t)] << numerador.Proximo(QString(), QStringLiteral("VN"), QStringLiteral("venda"));
      });
    for (auto& th : threads) th.join();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    state.SetIterationTime(segundos);
    QSet<QString> todos;
    for (const auto& r : recebidos)
      for (const auto& n : r) todos.insert(n);
    if (todos.size() != kNumeros) state.SkipWithError("a number was given twice");
    state.counters["us_por_numero"] = segundos * 1e6 / kNumeros;
    state.counters["numeros"] = double(todos.size());
  }
  PararServidorBench(servidor);
}

BENCHMARK(NumerosDeQuatroConexoes)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return RodarBenchmarks(argc, argv);
}
