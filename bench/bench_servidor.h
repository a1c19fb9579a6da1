// The frame of the benchmarks that need the program's hub: an offscreen
// application, scripted message boxes, a private database server of their
// own, a program folder and the hub over it; then the registered benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "medida_bench.h"
#include "platform/banco.h"
#include "platform/estilo.h"
#include "platform/servidor_privado.h"
#include "platform/sonda_banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

// A floor's window, shown, must be on the screen as the screen's windows
// are: one never exposed (sized after a screen's grid not yet laid out,
// which has no size yet) draws nothing, and a floor that draws nothing
// passes any drawing the path does. The run fails on it (`RodarBenchmarks`),
// naming `oQue`.
inline void ExigirPisoNaTela(QWidget& janela, const char* oQue) {
  QCoreApplication::processEvents();
  const QWindow* w = janela.window()->windowHandle();
  if (!janela.isVisible() || !w || !w->isExposed() || janela.width() <= 0 || janela.height() <= 0)
    throw std::runtime_error(QStringLiteral("the floor's %1 is not on the screen (%2x%3, shown %4): its drawing would "
                                            "cost nothing")
                                 .arg(QString::fromLatin1(oQue))
                                 .arg(janela.width())
                                 .arg(janela.height())
                                 .arg(int(janela.isVisible()))
                                 .toStdString());
}

// Whether the benchmark runs on a server of its own, not on the test run's
// server (VARNEL_BENCH_SERVIDOR), which other programs share.
inline bool ServidorProprioBench() { return !(BenchMini() && qEnvironmentVariableIsSet("VARNEL_BENCH_SERVIDOR")); }
// The folder of a benchmark's server: its own (`propria`), or in the test
// run the run's server, which the benchmark neither starts nor stops.
inline QString PastaServidorBench(const QString& propria) {
  return ServidorProprioBench() ? propria : qEnvironmentVariable("VARNEL_BENCH_SERVIDOR");
}
inline void PararServidorBench(ServidorPrivado& servidor) {
  if (ServidorProprioBench()) servidor.Parar();
}

// A database name of the benchmark's own: as given on its own server; in the
// test run, where other programs share the server, made unique and dropped
// at the end.
inline void DescartarBancoBench(const QString& nome) {
  AoTerminarBench().push_back([nome] {
    try {
      TConexao c;
      c.Executar(QStringLiteral("drop database if exists `") + nome + QLatin1Char('`'));
    } catch (const ErroBanco&) {
    }
  });
}
inline QString NomeBancoBench(const QString& nome) {
  if (!BenchMini()) return nome;
  const QString unico = nome.left(8) + QStringLiteral("%1").arg(QRandomGenerator::system()->generate64() & 0xffffffffull, 8,
                                                               16, QLatin1Char('0'));
  DescartarBancoBench(unico);
  return unico;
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

// How many rows the server has read so far for every client (the sum of
// its global "Handler_read%" counters: rows found by key, walked through an
// index or a table). Reading them costs a few rows of their own, the same at
// every call: the difference of two calls around a step, less that of two
// calls with nothing between, is what the step read.
inline qint64 FilasLidas(TConexao& conexao) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("show global status like 'Handler_read%'"));
  q.Open();
  qint64 soma = 0;
  for (q.First(); !q.Eof(); q.Next()) soma += q.Fields(1).AsInteger();
  return soma;
}

// The rows of `tabela` that `onde` picks, in their order (`ordem`), each
// as its columns' values quoted (NULL apart from an empty text) but for
// `fora` (lower-case names: the record number, times, keys the two writes
// give apart): to tell whether a floor wrote the rows a path wrote.
inline QStringList LinhasComoTexto(TConexao& conexao, const QString& tabela, const QString& onde, const QString& ordem,
                                   const QStringList& fora) {
  TConsulta c(&conexao);
  c.SetSQL(
      QStringLiteral("select lower(column_name) from information_schema.columns where table_schema=database() "
                     "and table_name=:t order by ordinal_position"));
  c.ParamByName(QStringLiteral("t")) = tabela;
  c.Open();
  QStringList colunas;
  for (; !c.Eof(); c.Next())
    if (!fora.contains(c.Fields(0).AsString())) colunas << QStringLiteral("quote(`%1`)").arg(c.Fields(0).AsString());
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select concat_ws('|',") + colunas.join(QLatin1Char(',')) + QStringLiteral(") from ") +
           tabela + (onde.isEmpty() ? QString() : QStringLiteral(" where ") + onde) + QStringLiteral(" order by ") +
           ordem);
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  return r;
}

// Whether `escritas` (the floor's rows, as `LinhasComoTexto` gives them)
// are `doCaminho` (the path's); when not, the first that differs is
// printed, both ways, named by `oQue`.
inline bool MesmasLinhas(const QStringList& escritas, const QStringList& doCaminho, const char* oQue) {
  if (escritas == doCaminho) return true;
  for (int i = 0; i < std::max(escritas.size(), doCaminho.size()); ++i)
    if (escritas.value(i) != doCaminho.value(i)) {
      fprintf(stderr, "%s, row %d of %d (ours: %d)\nfloor's: %s\nours:    %s\n", oQue, i + 1, int(escritas.size()),
              int(doCaminho.size()), qPrintable(escritas.value(i)), qPrintable(doCaminho.value(i)));
      break;
    }
  return false;
}

// The statements a step sends, recorded as it runs (each with its
// connection and the database that connection was on) and sent again bare,
// in order, on connections of their own to the same databases: the floor of
// the step's database work. A connection the step points at another
// database between statements (the structure routines do) is replayed on
// each database it was on.
class TComandosDoPasso {
public:
  // Runs `passo`, recording what it sends.
  void Gravar(const std::function<void()>& passo) {
    m_comandos.clear();
    SondaDoBanco().AoEnviar = [this](const TConexao& c, const QByteArray& sql) {
      m_comandos.push_back({{&c, c.Database}, sql});
    };
    passo();
    SondaDoBanco().AoEnviar = nullptr;
  }
  int Quantos() const { return int(m_comandos.size()); }
  // What it recorded, in order: each statement with the database its
  // connection was on.
  std::vector<std::pair<QString, QByteArray>> PorBanco() const {
    std::vector<std::pair<QString, QByteArray>> r;
    for (const auto& [origem, sql] : m_comandos) r.emplace_back(origem.second, sql);
    return r;
  }
  // How many of them write (insert, update, delete, replace): each one a
  // commit that waits for the disk on a durable table.
  int Escritas() const {
    int n = 0;
    for (const auto& c : m_comandos) {
      const QByteArray inicio = c.second.trimmed().left(8).toLower();
      for (const char* verbo : {"insert", "update", "delete", "replace"})
        if (inicio.startsWith(verbo)) ++n;
    }
    return n;
  }
  // Sends them again, every result read whole as the program reads it
  // (`ajustar` may rewrite a statement, a document number, or leave it out
  // by making it empty); the seconds it took. A statement the server refuses
  // counts as sent.
  // The connections of the replay opened, before it is timed or counted.
  void Conectar() {
    for (const auto& [origem, sql] : m_comandos) conexao(origem);
  }
  double Reproduzir(const std::function<QByteArray(const QByteArray&)>& ajustar = {}) {
    Conectar();
    return MedirSegundos([&] {
      for (const auto& [origem, sql] : m_comandos) {
        const QByteArray enviado = ajustar ? ajustar(sql) : sql;
        if (enviado.isEmpty()) continue;
        try {
          conexao(origem).ExecutarLatin1(enviado);
        } catch (const ErroBanco&) {
        }
      }
    });
  }

private:
  using Origem = std::pair<const TConexao*, QString>;
  TConexao& conexao(const Origem& origem) {
    std::unique_ptr<TConexao>& c = m_conexoes[origem];
    if (!c) {
      c = std::make_unique<TConexao>();
      c->CopiarDe(*origem.first);
      c->Database = origem.second;
      // A database the step found emptied and created as it connected is
      // created here too (before the replay is timed).
      c->CriarBanco = true;
      c->Connect();
    }
    return *c;
  }
  std::vector<std::pair<Origem, QByteArray>> m_comandos;
  std::map<Origem, std::unique_ptr<TConexao>> m_conexoes;
};

// How the server's commits meet the disk, for the benchmark's statements and
// its floor's alike: 1 each commit waits for its log on the disk, 2 the log
// is synced in the background (on a shared machine the disk's sync latency
// would swamp what the program itself costs), 0 not even written at once.
// A global setting of the server: only on a server of the benchmark's own,
// never on the test run's.
inline void CommitsDoServidorBench(TConexao& conexao, int modo) {
  if (ServidorProprioBench())
    conexao.Executar(QStringLiteral("set global innodb_flush_log_at_trx_commit=%1").arg(modo));
}

// The server-side records a run asks for by its environment, on the
// server the default connection reaches.
inline void RegistrosDoServidorBench() {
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
  const QString nome = NomeBancoBench(banco);
  {
    TConexao c;
    c.Executar(QStringLiteral("create database ") + nome);
  }
  conexao.Database = nome;
  return true;
}

// Runs the registered benchmarks with the hub over a program folder named
// `subpasta` (its path into `pasta`); `ajustar` sets the hub up first.
inline int RodarBenchmarksComServidor(int argc, char** argv, const QString& subpasta, QString& pasta,
                                      const std::function<void(TFormProceda&)>& ajustar) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstalarEstiloVarnel();
  DefinirRoteiroMensagens([](const MensagemMostrada&) { return QStringLiteral("NAO"); });
  QTemporaryDir base;
  ServidorPrivado servidor(PastaServidorBench(base.filePath(QStringLiteral("servidor"))));
  QString erro;
  if (!servidor.Iniciar(&erro)) {
    fprintf(stderr, "%s\n", qPrintable(erro));
    return 1;
  }
  DefinirServidorLocal(servidor.Endereco());
  RegistrosDoServidorBench();
  // The hub uses this server too: it starts no server of its own in the
  // program folder (which nothing would stop).
  qputenv("VARNEL_DB_SOCKET", servidor.Endereco().Socket.toLocal8Bit());
  // The hub's databases are named after its folder.
  const QString nomePasta = NomeBancoBench(subpasta);
  if (BenchMini()) DescartarBancoBench(nomePasta + QStringLiteral("tmp"));
  pasta = base.filePath(nomePasta);
  QDir().mkpath(pasta);
  TVariaveis variaveis;
  Variaveis = &variaveis;
  int rc = 0;
  {
    auto proceda = std::make_unique<TFormProceda>(pasta);
    proceda->FormCreate();
    proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    ajustar(*proceda);
    proceda->AcertarDataHora();
    rc = RodarBenchmarks(argc, argv);
  }
  PararServidorBench(servidor);
  return rc;
}
