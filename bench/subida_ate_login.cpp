// The warm start: the program started with its server running over a
// structure that is current, up to its login window shown (the window's own
// reads done; its wait for the user is not timed). Next to its floor, the
// statements a start-up needs written bare: the server's answer and clock,
// the version rows, the month's event, the catalogue's leftover work tables,
// the companies and the login's settings and users (PISO below); the start's
// own statements replayed bare are the second figure (the program's overhead
// over what it sent), and "proprio_ms" the time the start spent outside the
// server.
//
// Run against a private server:
//   build/bin/varnel-dbserver start /tmp/benchdb --fast
//   VARNEL_DB_SOCKET=/tmp/benchdb/mysqld.sock build/bin/bench_subida_ate_login
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench_servidor.h"
#include "servidor_dado_bench.h"
#include "platform/aplicacao.h"
#include "platform/sonda_banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shell/inicio.h"
#include "shell/ligacao_shell.h"
#include "shell/menu_principal.h"
#include "shell/senha_entrada.h"

namespace {

// The goals: the start within 1.5x of its floor, in at most this many
// statements.
constexpr int kOrcamentoComandos = 60;

QString g_pasta;

// One start of the program in its folder up to the login window; the
// statements it sent recorded into `gravados` (their connections opened
// for the replay while the program's are still there). The seconds it took.
double iniciarAteOLogin(benchmark::State& state, TComandosDoPasso* gravados, double* segundosBanco) {
  TInicioPrograma inicio(g_pasta);
  bool login = false;
  TSenhaEntrada::RoteiroExibir = [&](TSenhaEntrada&) { login = true; };
  double segundos = 0;
  auto partir = [&] {
    const double banco = SondaDoBanco().Segundos;
    segundos = MedirSegundos([&] {
      if (inicio.Iniciar() != FimInicio::Pronto) return;
      LigarShell(*MenuPrincipal);
      MenuPrincipal->show();
      QElapsedTimer limite;
      limite.start();
      while (!login && limite.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    });
    if (segundosBanco) *segundosBanco = SondaDoBanco().Segundos - banco;
  };
  if (gravados) {
    gravados->Gravar(partir);
    gravados->Conectar();
  } else {
    partir();
  }
  TSenhaEntrada::RoteiroExibir = nullptr;
  inicio.Encerrar();
  if (!login) state.SkipWithError("the login window never came");
  return segundos;
}

// The start-up's necessary statements written bare, each on the database it
// reads (`rede` the shop's, `local` this machine's, `tmp` its work tables').
struct Piso {
  TConexao rede, local, tmp;
  int Quantos = 0;
  void Conectar() {
    const QString nome = QFileInfo(g_pasta).fileName();
    rede.Database = nome;
    local.Database = nome;
    tmp.Database = nome + QStringLiteral("tmp");
    for (TConexao* c : {&rede, &local, &tmp}) c->Connect();
  }
  double Medir() {
    return MedirSegundos([&] {
      Quantos = 0;
      auto ler = [&](TConexao& c, const QString& sql) {
        TConsulta q(&c);
        q.SetSQL(sql);
        q.Open();
        for (; !q.Eof(); q.Next()) {
        }
        ++Quantos;
      };
      ler(local, QStringLiteral("select version(), localtimestamp"));
      ler(local, QStringLiteral("select * from configgrl"));
      ler(rede, QStringLiteral("select * from configversao"));
      ler(rede, QStringLiteral("select * from configgeral"));
      rede.Executar(QStringLiteral("insert into ") + TFormProceda::TabelaLogDoMes(QDate::currentDate()) +
                    QStringLiteral(" (sistema,data,usuario,operacao,detalhe,empresa) values "
                                   "('VARNEL',now(),'','Iniciando Sistemas','','')"));
      ++Quantos;
      ler(tmp, QStringLiteral("select table_schema, table_name from information_schema.tables where table_schema in (") +
                   TextoSql(tmp.Database) + QLatin1Char(',') + TextoSql(local.Database) +
                   QStringLiteral(") and table_name like 'tmp%'"));
      ler(rede, QStringLiteral("select descricao from empresa limit 0,1"));
      ler(rede, QStringLiteral("select * from usuario"));
    });
  }
};

void BM_InicioAteOLogin(benchmark::State& state) {
  // The first start creates the structure: not timed.
  iniciarAteOLogin(state, nullptr, nullptr);
  Piso piso;
  piso.Conectar();
  TParPiso par, replay;
  int comandos = 0;
  std::vector<double> proprio;
  for (auto _ : state) {
    TComandosDoPasso gravados;
    double banco = 0;
    const double caminho = iniciarAteOLogin(state, &gravados, &banco);
    state.SetIterationTime(caminho);
    par.Adicionar(caminho, piso.Medir());
    replay.Adicionar(caminho, gravados.Reproduzir());
    comandos = gravados.Quantos();
    proprio.push_back(caminho - banco);
  }
  par.Relatar(state);
  replay.Relatar(state, "replay_");
  state.counters["comandos"] = comandos;
  state.counters["piso_comandos"] = piso.Quantos;
  state.counters["orcamento_comandos"] = kOrcamentoComandos;
  state.counters["proprio_ms"] = Mediana(proprio) * 1000;
}

BENCHMARK(BM_InicioAteOLogin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(7));

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Nobody answers: every question is answered "NAO".
  if (!ServidorDadoBench()) return 1;
  // Leaving without a login must not end the benchmark.
  DefinirAcaoEncerrar([](int) {});
  QTemporaryDir base;
  const QString nome = NomeBancoBench(QStringLiteral("benchinicio"));
  g_pasta = base.path() + QLatin1Char('/') + nome;
  QDir().mkpath(g_pasta);
  const int rc = RodarBenchmarks(argc, argv);
  TConexao c;
  for (const QString& b : {nome, nome + QStringLiteral("tmp")})
    c.Executar(QStringLiteral("drop database if exists `") + b + QLatin1Char('`'));
  return rc;
}
