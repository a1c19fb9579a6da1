// The version upgrade of a single machine over the whole table registry:
// a new version on empty databases (every table created and seeded), and a
// forced upgrade on databases already at the current structure, which must
// change no table (no ALTER); each next to the statements it sent replayed
// bare in turns with it (on emptied databases for the new version). The
// forced upgrade's floor is its necessary work written bare: the catalogue
// of each of its databases read once (columns and indexes) and the version
// rows; its goals are within 1.5x of that floor and at most
// kOrcamentoEmDia statements.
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
#include "servidor_dado_bench.h"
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

// The forced upgrade on a current database: at most this many statements.
constexpr int kOrcamentoEmDia = 120;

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

// The forced upgrade's necessary work on current databases, bare: each
// database's columns and indexes read from the catalogue, and the version
// rows; the statements it sent into `quantos`.
double pisoEmDia(int& quantos) {
  TFormProceda& p = *FormProceda;
  QStringList bancos;
  for (TConexao* c : {&p.VarnelRede, &p.VarnelLocal, &p.Tmp})
    if (!bancos.contains(c->Database)) bancos << c->Database;
  TConexao c;
  c.Database = p.VarnelLocal.Database;
  c.Connect();
  return MedirSegundos([&] {
    quantos = 0;
    auto ler = [&](const QString& sql) {
      TConsulta q(&c);
      q.SetSQL(sql);
      q.Open();
      for (; !q.Eof(); q.Next()) {
      }
      ++quantos;
    };
    for (const QString& b : bancos) {
      ler(QStringLiteral("select table_name, column_name, data_type, character_maximum_length, extra from "
                         "information_schema.columns where table_schema=") +
          TextoSql(b) + QStringLiteral(" order by table_name, ordinal_position"));
      ler(QStringLiteral("select table_name, index_name, column_name from information_schema.statistics where "
                         "table_schema=") +
          TextoSql(b) + QStringLiteral(" order by table_name, index_name, seq_in_index"));
    }
    ler(QStringLiteral("select * from configgrl"));
  });
}

void BM_AtualizacaoForcadaBancoEmDia(benchmark::State& state) {
  apagarBancos();
  g_ambiente->modulo->PrimeiroParametro.clear();
  atualizar(QStringLiteral("4.60.000-1"));
  g_ambiente->modulo->PrimeiroParametro = QStringLiteral("S");
  const int antes = alteracoes();
  TParPiso par, necessario;
  int comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    const double caminho = medirComPiso(state, par, false, comandos);
    state.SetIterationTime(caminho);
    necessario.Adicionar(caminho, pisoEmDia(comandosPiso));
  }
  state.counters["alteracoes"] = alteracoes() - antes;
  necessario.Relatar(state);
  par.Relatar(state, "replay_");
  state.counters["comandos"] = comandos;
  state.counters["piso_comandos"] = comandosPiso;
  state.counters["orcamento_comandos"] = kOrcamentoEmDia;
}

BENCHMARK(BM_AtualizacaoBancoNovo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(3));
BENCHMARK(BM_AtualizacaoForcadaBancoEmDia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(5));

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Every question is answered "NAO" (so no stock recount after the walks).
  if (!ServidorDadoBench()) return 1;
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
