// The version upgrade of a single machine over the whole table registry, on
// a database server of its own.
//
// - AtualizacaoBancoNovo: a new version on empty databases (every table
//   created and seeded). Its floor is the structure's CREATEs bare (every
//   CREATE TABLE the upgrade sent, on one connection, each database created
//   before its first table) and the version rows written (2 statements);
//   the upgrade's own statements replayed on emptied databases are the
//   second figure ("reproducao_"). Goals: within 1.5x of that floor; the
//   floor's statements and kOrcamentoNovoPorTabela a table (a table's seed
//   rows in one statement after the check that it is empty, the catalogue
//   answers after a change of its structure).
// - AtualizacaoForcadaBancoEmDia: a forced upgrade on databases already at
//   the current structure, which must change no table (no ALTER). Its floor
//   is its necessary reads written bare: each database's catalogue read
//   once (columns, indexes and the tables' engines, which the tables
//   declared with an engine of their own and the empty grid table's
//   layout need), every table asked in one statement whether it holds rows
//   (and, keyed by its record number, whether it holds a record number 0),
//   and the version row: 9 statements. The corrections of
//   old rows every forced run sends are left out of the floor (a floor made
//   of the path's own statements would pass whatever they cost), so the
//   ratio is harsher than the truth. Its own statements replayed are the
//   second figure. Goals: within 1.5x of that floor and at most
//   kOrcamentoEmDia statements.
//
//   build/bin/bench_atualizacao
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "bench_servidor.h"
#include "criacoes_bench.h"
#include "schema/generico_db.h"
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
// The new version's statements beyond its floor's, a table.
constexpr double kOrcamentoNovoPorTabela = 1.5;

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

QStringList bancos() {
  TFormProceda& p = *FormProceda;
  QStringList r;
  for (TConexao* c : {&p.VarnelRede, &p.VarnelLocal, &p.Tmp})
    if (!r.contains(c->Database)) r << c->Database;
  return r;
}

void apagarBancos() {
  TConexao c;
  for (const QString& b : bancos()) c.Executar(QStringLiteral("drop database if exists `") + b + QLatin1Char('`'));
  for (TConexao* x : conexoes()) x->Disconnect();
  TFormProceda& p = *FormProceda;
  for (TConexao* x : {&p.VarnelRede, &p.VarnelLocal, &p.Tmp}) x->Connect();
}

bool atualizar() {
  return g_ambiente->modulo->AtualizaVersao(QStringLiteral("VarnelPAF"), QStringLiteral("4.60.000-1"),
                                            QStringLiteral("configgrl"), QStringLiteral("VersaoVarnelFi"),
                                            QStringLiteral("configversao"), QStringLiteral("VersaoVarnelFi"), 400);
}

// The statements the server received from `antes` on (the count's own read
// left out).
double comandosDesde(qint64 antes) { return double(ComandosRecebidos(FormProceda->VarnelRede) - antes - 1); }

void AtualizacaoBancoNovo(benchmark::State& state) {
  TParPiso necessario, reproducao;
  double comandos = 0, comandosPiso = 0, tabelas = 0;
  for (auto _ : state) {
    apagarBancos();
    g_ambiente->modulo->PrimeiroParametro.clear();
    TComandosDoPasso gravados;
    double caminho = 0;
    bool ok = false;
    qint64 antes = ComandosRecebidos(FormProceda->VarnelRede);
    std::vector<TCriacao> criacoes;
    gravados.Gravar([&] {
      criacoes = GravarCriacoes([&] { caminho = MedirSegundos([&] { ok = atualizar(); }); });
    });
    comandos = comandosDesde(antes);
    if (!ok) state.SkipWithError("upgrade refused");
    tabelas = double(criacoes.size());
    // The floor on emptied databases: the creates and the version rows.
    apagarBancos();
    TConexao bare;
    bare.Connect();
    antes = ComandosRecebidos(FormProceda->VarnelRede);
    const double piso = MedirSegundos([&] {
      EnviarCriacoes(bare, criacoes);
      bare.Executar(QStringLiteral("insert into configgrl (VersaoVarnelFi) values ('4.60.000-001')"));
      bare.Executar(QStringLiteral("insert into configversao (VersaoVarnelFi) values ('4.60.000-001')"));
    });
    comandosPiso = comandosDesde(antes);
    apagarBancos();
    necessario.Adicionar(caminho, piso);
    reproducao.Adicionar(caminho, gravados.Reproduzir());
    state.SetIterationTime(caminho);
  }
  necessario.Relatar(state);
  reproducao.Relatar(state, "reproducao_");
  state.counters["tabelas"] = tabelas;
  RelatarMetas(state, 1.5, comandosPiso + kOrcamentoNovoPorTabela * tabelas, comandos, comandosPiso);
}

// The forced upgrade's necessary reads on current databases, bare: each
// database's catalogue with its engines and its tables' rows
// (`LerCatalogoBare`) and the version row.
double pisoEmDia(TConexao& c) {
  const QStringList nomes = bancos();
  return MedirSegundos([&] {
    for (const QString& b : nomes) LerCatalogoBare(c, b, true);
    TConsulta versao(&c);
    versao.SetSQL(QStringLiteral("select * from configgrl"));
    versao.Open();
  });
}

void AtualizacaoForcadaBancoEmDia(benchmark::State& state) {
  apagarBancos();
  g_ambiente->modulo->PrimeiroParametro.clear();
  atualizar();
  g_ambiente->modulo->PrimeiroParametro = QStringLiteral("S");
  const int antes = alteracoes();
  TConexao bare;
  bare.Database = FormProceda->VarnelLocal.Database;
  bare.Connect();
  TParPiso necessario, reproducao;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    qint64 inicio = ComandosRecebidos(FormProceda->VarnelRede);
    const double piso = pisoEmDia(bare);
    comandosPiso = comandosDesde(inicio);
    TComandosDoPasso gravados;
    double caminho = 0;
    bool ok = false;
    inicio = ComandosRecebidos(FormProceda->VarnelRede);
    gravados.Gravar([&] { caminho = MedirSegundos([&] { ok = atualizar(); }); });
    comandos = comandosDesde(inicio);
    if (!ok) state.SkipWithError("upgrade refused");
    necessario.Adicionar(caminho, piso);
    reproducao.Adicionar(caminho, gravados.Reproduzir());
    state.SetIterationTime(caminho);
  }
  state.counters["alteracoes"] = alteracoes() - antes;
  necessario.Relatar(state);
  reproducao.Relatar(state, "reproducao_");
  RelatarMetas(state, 1.5, kOrcamentoEmDia, comandos, comandosPiso);
}

BENCHMARK(AtualizacaoBancoNovo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(3));
BENCHMARK(AtualizacaoForcadaBancoEmDia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(5));

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program's first argument is its own (a forced upgrade): the
  // benchmark's options are not the program's.
  int argcPrograma = 1;
  QApplication app(argcPrograma, argv);
  Ambiente ambiente;
  g_ambiente = &ambiente;
  ServidorPrivado servidor(PastaServidorBench(ambiente.base.filePath(QStringLiteral("servidor"))));
  if (!IniciarServidorDoBench(servidor)) return 1;
  ambiente.pasta = ambiente.base.path() + QLatin1Char('/') + NomeBancoBench(QStringLiteral("benchversao"));
  QDir().mkpath(ambiente.pasta);
  Variaveis = &ambiente.variaveis;
  ambiente.proceda = std::make_unique<TFormProceda>(ambiente.pasta);
  ambiente.proceda->FormCreate();
  ambiente.proceda->TipoMicro.Text = QStringLiteral("UNICO");
  ambiente.modulo = std::make_unique<TGenericoDb>();

  const int rc = RodarBenchmarks(argc, argv);
  const QStringList nomes = bancos();
  {
    TConexao c;
    for (const QString& b : nomes) c.Executar(QStringLiteral("drop database if exists `") + b + QLatin1Char('`'));
  }
  ambiente.modulo.reset();
  ambiente.proceda.reset();
  PararServidorBench(servidor);
  return rc;
}
