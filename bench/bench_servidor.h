// The frame of the benchmarks that need the program's hub: an offscreen
// application, scripted message boxes, a private database server of their
// own, a program folder and the hub over it; then the registered benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/banco.h"
#include "platform/servidor_privado.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

// Seconds a piece of work takes.
inline double MedirSegundos(const std::function<void()>& f) {
  const auto inicio = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// The middle of some measurements (the upper one of the two middles of an
// even count; 0 for none).
inline double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// How many statements the connection's session has sent so far (the
// server's "Questions"; reading it counts as one).
inline qint64 ConsultasEnviadas(TConexao& conexao) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("show session status like 'Questions'"));
  q.Open();
  return q.Fields(1).AsInteger();
}

// How many statements the server has received from every client so far
// (its global "Questions", the program's local, scratch and network
// connections alike). Between two calls the difference less 1 is what ran
// in between (each call counts itself).
inline qint64 ComandosRecebidos(TConexao& conexao) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("show global status like 'Questions'"));
  q.Open();
  return q.Fields(1).AsInteger();
}

// Starts `servidor` and creates an empty database `banco` on it, pointing
// `conexao` there; false (the benchmark skipped) when the server does not
// start.
inline bool ServidorComBanco(benchmark::State& state, ServidorPrivado& servidor, TConexao& conexao,
                             const QString& banco) {
  QString erro;
  if (!servidor.Iniciar(&erro)) {
    state.SkipWithError(erro.toStdString().c_str());
    return false;
  }
  DefinirServidorLocal(servidor.Endereco());
  {
    TConexao c;
    c.Executar(QStringLiteral("create database ") + banco);
  }
  conexao.Database = banco;
  return true;
}

// Runs the registered benchmarks with the hub over a program folder named
// `subpasta` (its path into `pasta`); `ajustar` sets the hub up first.
inline int RodarBenchmarksComServidor(int argc, char** argv, const QString& subpasta, QString& pasta,
                                      const std::function<void(TFormProceda&)>& ajustar) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DefinirRoteiroMensagens([](const MensagemMostrada&) { return QStringLiteral("NAO"); });
  QTemporaryDir base;
  ServidorPrivado servidor(base.filePath(QStringLiteral("servidor")));
  QString erro;
  if (!servidor.Iniciar(&erro)) {
    fprintf(stderr, "%s\n", qPrintable(erro));
    return 1;
  }
  DefinirServidorLocal(servidor.Endereco());
  // VARNEL_BENCH_LOG_GERAL names a file that receives every statement the
  // server runs (its general log), to see what a step sends.
  if (const QString log = qEnvironmentVariable("VARNEL_BENCH_LOG_GERAL"); !log.isEmpty()) {
    TConexao c;
    c.Executar(QStringLiteral("set global general_log_file=") + TextoSql(log));
    c.Executar(QStringLiteral("set global log_output='FILE'"));
    c.Executar(QStringLiteral("set global general_log=1"));
  }
  // VARNEL_BENCH_LOG_LENTO names a file that receives every statement with
  // its time on the server and its plan (the slow log with no threshold).
  if (const QString log = qEnvironmentVariable("VARNEL_BENCH_LOG_LENTO"); !log.isEmpty()) {
    TConexao c;
    c.Executar(QStringLiteral("set global slow_query_log_file=") + TextoSql(log));
    c.Executar(QStringLiteral("set global long_query_time=0"));
    c.Executar(QStringLiteral("set global log_slow_verbosity='query_plan'"));
    c.Executar(QStringLiteral("set global slow_query_log=1"));
  }
  // VARNEL_BENCH_SEM_SYNC (any value) lets the server's commits return
  // before their logs reach the disk (the logs are synced in the
  // background), to see what the durable writes of a step cost.
  if (qEnvironmentVariableIsSet("VARNEL_BENCH_SEM_SYNC")) {
    TConexao c;
    c.Executar(QStringLiteral("set global innodb_flush_log_at_trx_commit=2"));
    c.Executar(QStringLiteral("set global aria_group_commit='soft'"));
    c.Executar(QStringLiteral("set global aria_group_commit_interval=10000"));
  }
  // The hub uses this server too: it starts no server of its own in the
  // program folder (which nothing would stop).
  qputenv("VARNEL_DB_SOCKET", servidor.Endereco().Socket.toLocal8Bit());
  pasta = base.filePath(subpasta);
  QDir().mkpath(pasta);
  TVariaveis variaveis;
  Variaveis = &variaveis;
  {
    auto proceda = std::make_unique<TFormProceda>(pasta);
    proceda->FormCreate();
    proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    ajustar(*proceda);
    proceda->AcertarDataHora();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  servidor.Parar();
  return 0;
}
