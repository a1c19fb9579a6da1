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
//   is its necessary work written bare: each database's catalogue read
//   once (columns, indexes and the tables' engines, which the tables
//   declared with an engine of their own and the empty grid table's
//   layout need) and compared with the declarations field by field (as
//   the databases the upgrade made from them show them), every table asked
//   in one statement whether it holds rows (and, keyed by its record
//   number, whether it holds a record number 0), the version row (9
//   statements), and the corrections of old rows a
//   forced run sends where their tables hold rows: an update or a delete
//   when its table and the tables it joins hold rows, an insert of what
//   other tables hold when one of them does (on an empty table a
//   correction changes nothing). The corrections are those a forced run
//   recorded before the rounds sends. Its own statements replayed are the
//   second figure. Goals: within 1.5x of that floor and at most
//   kOrcamentoEmDia statements.
//
//   build/bin/bench_atualizacao
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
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

// A correction of old rows a forced run sends (a write of its own on a
// current database: an update, a delete, an insert of what another table
// holds), with the tables it needs rows in to change anything: an update's
// or a delete's own and those it joins, all of them; an insert's sources,
// any of them.
struct TCorrecao {
  QString Banco;
  QByteArray Sql;
  QStringList Tabelas;
  bool BastaUma = false;
};

// The corrections among the statements of a forced run.
std::vector<TCorrecao> correcoesDoCaminho(const TComandosDoPasso& caminho) {
  static const QRegularExpression nome(QStringLiteral("\\b(update|join|from|into)\\s+`?(\\w+)`?"),
                                       QRegularExpression::CaseInsensitiveOption);
  std::vector<TCorrecao> r;
  for (const auto& [banco, sql] : caminho.PorBanco()) {
    const QString texto = QString::fromLatin1(sql).trimmed();
    const QString verbo = texto.section(QLatin1Char(' '), 0, 0).toLower();
    if (verbo != QLatin1String("update") && verbo != QLatin1String("delete") && verbo != QLatin1String("insert"))
      continue;
    TCorrecao c{banco, sql, {}, verbo == QLatin1String("insert")};
    QString alvo;
    bool primeiro = true;
    for (auto m = nome.globalMatch(texto); m.hasNext();) {
      const QRegularExpressionMatch x = m.next();
      const QString palavra = x.captured(1).toLower(), tabela = x.captured(2).toLower();
      const bool propria = palavra == QLatin1String("join") || (primeiro && palavra != QLatin1String("into"));
      primeiro = false;
      if (palavra == QLatin1String("into")) {
        alvo = tabela;
        continue;
      }
      const bool conta = c.BastaUma ? palavra == QLatin1String("from") && tabela != alvo : propria;
      if (conta && !c.Tabelas.contains(tabela)) c.Tabelas << tabela;
    }
    // An insert of values given seeds a table: not a correction.
    if (!c.Tabelas.isEmpty()) r.push_back(c);
  }
  return r;
}

// The forced upgrade's necessary work on current databases, bare: each
// database's catalogue with its engines and its tables' rows, compared with
// its declarations (`LerCatalogoBare`; the tables that differ go to
// `diferencas`), the version row, and the corrections of old rows
// whose tables hold rows, each on a connection to its database (on an
// empty table a correction changes nothing). The corrections sent go to
// `enviadas`.
double pisoEmDia(TConexao& c, const std::map<QString, TDeclaradasBare>& declaradas,
                 const std::vector<TCorrecao>& correcoes, std::map<QString, std::unique_ptr<TConexao>>& porBanco,
                 int& enviadas, int& diferencas) {
  const QStringList nomes = bancos();
  enviadas = diferencas = 0;
  return MedirSegundos([&] {
    std::map<QString, QSet<QString>> comLinhas;
    for (const QString& b : nomes) {
      int d = 0;
      LerCatalogoBare(c, b, declaradas.at(b), d, true, &comLinhas[b]);
      diferencas += d;
    }
    TConsulta versao(&c);
    versao.SetSQL(QStringLiteral("select * from configgrl"));
    versao.Open();
    for (const TCorrecao& k : correcoes) {
      const QSet<QString>& cheias = comLinhas[k.Banco];
      const auto temLinhas = [&cheias](const QString& t) { return cheias.contains(t); };
      if (k.BastaUma ? std::any_of(k.Tabelas.begin(), k.Tabelas.end(), temLinhas)
                     : std::all_of(k.Tabelas.begin(), k.Tabelas.end(), temLinhas)) {
        porBanco[k.Banco]->ExecutarLatin1(k.Sql);
        ++enviadas;
      }
    }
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
  // The declarations, as the databases the upgrade just made from them show
  // them.
  std::map<QString, TDeclaradasBare> declaradas;
  for (const QString& b : bancos()) declaradas[b] = LerDeclaradasBare(bare, b);
  // The corrections the declarations send, from a forced run before the
  // rounds, and a connection to each of their databases.
  TComandosDoPasso primeiro;
  primeiro.Gravar([] { atualizar(); });
  const std::vector<TCorrecao> correcoes = correcoesDoCaminho(primeiro);
  std::map<QString, std::unique_ptr<TConexao>> porBanco;
  for (const TCorrecao& k : correcoes) {
    std::unique_ptr<TConexao>& conexao = porBanco[k.Banco];
    if (conexao) continue;
    conexao = std::make_unique<TConexao>();
    conexao->Database = k.Banco;
    conexao->Connect();
  }
  TParPiso necessario, reproducao;
  double comandos = 0, comandosPiso = 0;
  int corrigidas = 0, diferencas = 0;
  for (auto _ : state) {
    qint64 inicio = ComandosRecebidos(FormProceda->VarnelRede);
    const double piso = pisoEmDia(bare, declaradas, correcoes, porBanco, corrigidas, diferencas);
    if (diferencas) state.SkipWithError("the floor found tables other than declared");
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
  state.counters["correcoes"] = double(correcoes.size());
  state.counters["correcoes_piso"] = corrigidas;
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
  InstalarEstiloVarnel();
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
