// The version upgrade of a single machine over the whole table registry:
// a new version on empty databases (every table created and seeded), and a
// forced upgrade on databases already at the current structure, which must
// change no table (no ALTER); each next to its floor, the statements it
// sent replayed bare in turns with it (on emptied databases for the new
// version).
//
// Run against a private server:
//   build/bin/varnel-dbserver start /tmp/benchdb --fast
//   VARNEL_DB_SOCKET=/tmp/benchdb/mysqld.sock build/bin/bench_atualizacao
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

struct Ambiente {
  QTemporaryDir base;
  QString pasta;
  TVariaveis variaveis;
  std::unique_ptr<TFormProceda> proceda;
  std::unique_ptr<TGenericoDb> modulo;
};

Ambiente* g_ambiente = nullptr;

// Every connection the walks write through.
QList<TConexao*> conexoes() {
  TFormProceda& p = *FormProceda;
  return {&p.VarnelRede, &p.VarnelLocal, &p.Tmp, &p.ZComparador, &p.zCriar};
}

int alteracoes() {
  int total = 0;
  for (TConexao* c : conexoes()) {
    if (!c->Connected()) continue;
    TConsulta q(c);
    q.SetSQL(QStringLiteral("show session status like 'Com_alter_table'"));
    q.Open();
    total += int(q.Fields(1).AsInteger());
  }
  return total;
}

void apagarBancos() {
  TFormProceda& p = *FormProceda;
  QSet<QString> bancos;
  for (TConexao* c : {&p.VarnelRede, &p.VarnelLocal, &p.Tmp}) bancos.insert(c->Database);
  TConexao c;
  for (const QString& b : bancos) c.Executar(QStringLiteral("drop database if exists `") + b + QLatin1Char('`'));
  for (TConexao* x : conexoes()) x->Disconnect();
  for (TConexao* x : {&p.VarnelRede, &p.VarnelLocal, &p.Tmp}) x->Connect();
}

bool atualizar(const QString& versao) {
  return g_ambiente->modulo->AtualizaVersao(QStringLiteral("VarnelPAF"), versao, QStringLiteral("configgrl"),
                                            QStringLiteral("VersaoVarnelFi"), QStringLiteral("configversao"),
                                            QStringLiteral("VersaoVarnelFi"), 400);
}

// The upgrade recorded, then its statements replayed bare (the floor); on
// emptied databases each time when `novo`.
double medirComPiso(benchmark::State& state, TParPiso& par, bool novo, int& comandos) {
  if (novo) {
    apagarBancos();
    g_ambiente->modulo->PrimeiroParametro.clear();
  }
  TComandosDoPasso gravados;
  double caminho = 0;
  bool ok = false;
  gravados.Gravar([&] { caminho = MedirSegundos([&] { ok = atualizar(QStringLiteral("4.60.000-1")); }); });
  if (!ok) state.SkipWithError("upgrade refused");
  if (novo) apagarBancos();
  par.Adicionar(caminho, gravados.Reproduzir());
  comandos = gravados.Quantos();
  return caminho;
}

void BM_AtualizacaoBancoNovo(benchmark::State& state) {
  TParPiso par;
  int comandos = 0;
  for (auto _ : state) state.SetIterationTime(medirComPiso(state, par, true, comandos));
  par.Relatar(state);
  state.counters["comandos"] = comandos;
}

void BM_AtualizacaoForcadaBancoEmDia(benchmark::State& state) {
  apagarBancos();
  g_ambiente->modulo->PrimeiroParametro.clear();
  atualizar(QStringLiteral("4.60.000-1"));
  g_ambiente->modulo->PrimeiroParametro = QStringLiteral("S");
  const int antes = alteracoes();
  TParPiso par;
  int comandos = 0;
  for (auto _ : state) state.SetIterationTime(medirComPiso(state, par, false, comandos));
  state.counters["alteracoes"] = alteracoes() - antes;
  par.Relatar(state);
  state.counters["comandos"] = comandos;
}

BENCHMARK(BM_AtualizacaoBancoNovo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(3));
BENCHMARK(BM_AtualizacaoForcadaBancoEmDia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(5));

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (qEnvironmentVariableIsEmpty("VARNEL_DB_SOCKET")) {
    fprintf(stderr, "VARNEL_DB_SOCKET must name the socket of a running server\n");
    return 1;
  }
  // Every question is answered "NAO" (so no stock recount after the walks).
  DefinirRoteiroMensagens([](const MensagemMostrada& m) {
    if (!m.Titulo.startsWith(QStringLiteral("Responda"))) fprintf(stderr, "%s: %s\n", qPrintable(m.Titulo), qPrintable(m.Texto));
    return QStringLiteral("NAO");
  });
  Ambiente ambiente;
  g_ambiente = &ambiente;
  ambiente.pasta = ambiente.base.path() + QLatin1Char('/') + NomeBancoBench(QStringLiteral("benchversao"));
  QDir().mkpath(ambiente.pasta);
  Variaveis = &ambiente.variaveis;
  ambiente.proceda = std::make_unique<TFormProceda>(ambiente.pasta);
  ambiente.proceda->FormCreate();
  ambiente.proceda->TipoMicro.Text = QStringLiteral("UNICO");
  ambiente.modulo = std::make_unique<TGenericoDb>();

  const int rc = RodarBenchmarks(argc, argv);
  apagarBancos();
  TConexao c;
  for (TConexao* x : {&ambiente.proceda->VarnelRede, &ambiente.proceda->VarnelLocal, &ambiente.proceda->Tmp})
    c.Executar(QStringLiteral("drop database if exists `") + x->Database + QLatin1Char('`'));
  ambiente.modulo.reset();
  ambiente.proceda.reset();
  return rc;
}
