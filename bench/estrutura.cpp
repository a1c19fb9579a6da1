// The start-up structure check over a registry of 500 table declarations of
// 10 to 110 columns, on a database server of its own:
// - CriarTodasNoBancoVazio: every table created on an empty database. Its
//   floor is the structure's CREATEs bare (every CREATE TABLE the check
//   sent, on one connection); the check's statements replayed on an emptied
//   database are the second figure ("reproducao_"). Goals: within 1.5x; the
//   floor's statements and one more (the event table's catalogue answer).
// - VerificarTodasEmDia: every table checked when all are up to date,
//   which must change none. Its floor is the database's catalogue read bare
//   (columns and indexes) and compared with the declarations field by
//   field (as the database the check made from them shows them), and one
//   look at every table keyed by its record number for a record number 0,
//   which the check repairs: 3 statements; its replay the second figure.
//   Goals: within 1.5x; the floor's 3 statements (a check's, the median of
//   its runs).
//
//   build/bin/bench_estrutura
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "bench_servidor.h"
#include "criacoes_bench.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

const int kTabelas = TamanhoBench(500, 5);

struct Ambiente {
  QTemporaryDir base;
  QString pasta;
  TVariaveis variaveis;
  std::unique_ptr<TFormProceda> proceda;
  std::unique_ptr<TGenericoDb> modulo;
  int falhas = 0;
};

Ambiente* g_ambiente = nullptr;

// A declaration of realistic width: the record number, then a mix of short
// and long texts, flags, numbers, dates and blobs.
void declarar(int indice) {
  TFormProceda& p = *FormProceda;
  QRandomGenerator gerador(quint32(indice * 7919 + 17));
  const int colunas = 10 + int(gerador.bounded(101));
  p.DefineCampo(QStringLiteral("Recno"), QStringLiteral("Int"));
  for (int c = 1; c < colunas; ++c) {
    const QString nome = QStringLiteral("campo%1").arg(c);
    switch (gerador.bounded(10)) {
      case 0: case 1: case 2:
        p.DefineCampo(nome, QStringLiteral("varchar"), QString::number(10 + gerador.bounded(50)));
        break;
      case 3:
        p.DefineCampo(nome, QStringLiteral("varchar"), QString::number(60 + gerador.bounded(190)));
        break;
      case 4:
        p.DefineCampo(nome, QStringLiteral("char"), QStringLiteral("1"));
        break;
      case 5:
        p.DefineCampo(nome, QStringLiteral("double"), QStringLiteral("16,4"));
        break;
      case 6:
        p.DefineCampo(nome, QStringLiteral("int"));
        break;
      case 7:
        p.DefineCampo(nome, QStringLiteral("date"));
        break;
      case 8:
        p.DefineCampo(nome, QStringLiteral("datetime"));
        break;
      default:
        p.DefineCampo(nome, gerador.bounded(2) ? QStringLiteral("blob") : QStringLiteral("text"));
    }
  }
  const QString tabela = QStringLiteral("tabela%1").arg(indice, 3, 10, QLatin1Char('0'));
  if (!p.AtualizaEstrutura(QStringLiteral("Rede"), tabela)) ++g_ambiente->falhas;
  p.CriarIndice(QStringLiteral("Rede"), tabela, QStringLiteral("icampo1"), QStringLiteral("campo1"));
}

int contagem(TConexao& c, const char* comando) {
  if (!c.Connected()) return 0;
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("show session status like '%1'").arg(QLatin1String(comando)));
  q.Open();
  return int(q.Fields(1).AsInteger());
}

int alteracoes() {
  return contagem(FormProceda->ZComparador, "Com_alter_table") + contagem(FormProceda->zCriar, "Com_alter_table");
}

void recriarBanco() {
  TConexao c;
  c.Executar(QStringLiteral("drop database if exists `") + FormProceda->VarnelRede.Database + QLatin1Char('`'));
  FormProceda->VarnelRede.Disconnect();
  FormProceda->ZComparador.Disconnect();
  FormProceda->zCriar.Disconnect();
  FormProceda->VarnelRede.Connect();
}

double comandosDesde(qint64 antes) { return double(ComandosRecebidos(FormProceda->VarnelRede) - antes - 1); }

// The check's run, its statements counted and recorded for the replay, and
// its CREATE TABLEs; the seconds it took.
double verificar(TComandosDoPasso& gravados, std::vector<TCriacao>* criacoes, double& comandos) {
  double caminho = 0;
  const qint64 antes = ComandosRecebidos(FormProceda->VarnelRede);
  gravados.Gravar([&] {
    std::vector<TCriacao> feitas =
        GravarCriacoes([&] { caminho = MedirSegundos([&] { g_ambiente->modulo->CriaTodosArquivos(); }); });
    if (criacoes) *criacoes = std::move(feitas);
  });
  comandos = comandosDesde(antes);
  return caminho;
}

void CriarTodasNoBancoVazio(benchmark::State& state) {
  TParPiso necessario, reproducao;
  g_ambiente->falhas = 0;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    recriarBanco();
    TComandosDoPasso gravados;
    std::vector<TCriacao> criacoes;
    const double caminho = verificar(gravados, &criacoes, comandos);
    recriarBanco();
    TConexao bare;
    bare.Connect();
    const qint64 antes = ComandosRecebidos(FormProceda->VarnelRede);
    const double piso = MedirSegundos([&] { EnviarCriacoes(bare, criacoes); });
    comandosPiso = comandosDesde(antes);
    recriarBanco();
    necessario.Adicionar(caminho, piso);
    reproducao.Adicionar(caminho, gravados.Reproduzir());
    state.SetIterationTime(caminho);
  }
  necessario.Relatar(state);
  reproducao.Relatar(state, "reproducao_");
  state.counters["tabelas"] = kTabelas;
  state.counters["falhas"] = g_ambiente->falhas;
  RelatarMetas(state, 1.5, comandosPiso + 1, comandos, comandosPiso);
}

void VerificarTodasEmDia(benchmark::State& state) {
  recriarBanco();
  g_ambiente->modulo->CriaTodosArquivos();
  const int antes = alteracoes();
  g_ambiente->falhas = 0;
  TConexao bare;
  bare.Connect();
  const QString banco = FormProceda->VarnelRede.Database;
  // The declarations, as the database the check just made from them shows
  // them.
  const TDeclaradasBare declaradas = LerDeclaradasBare(bare, banco);
  TParPiso necessario, reproducao;
  double comandos = 0, comandosPiso = 0;
  std::vector<double> comandosDasVezes;
  for (auto _ : state) {
    const qint64 inicio = ComandosRecebidos(FormProceda->VarnelRede);
    int diferencas = 0;
    const double piso = MedirSegundos([&] { LerCatalogoBare(bare, banco, declaradas, diferencas); });
    if (diferencas) state.SkipWithError("the floor found tables other than declared");
    comandosPiso = comandosDesde(inicio);
    TComandosDoPasso gravados;
    const double caminho = verificar(gravados, nullptr, comandos);
    comandosDasVezes.push_back(comandos);
    necessario.Adicionar(caminho, piso);
    reproducao.Adicionar(caminho, gravados.Reproduzir());
    state.SetIterationTime(caminho);
  }
  necessario.Relatar(state);
  reproducao.Relatar(state, "reproducao_");
  state.counters["alteracoes"] = alteracoes() - antes;
  state.counters["falhas"] = g_ambiente->falhas;
  // A check's statements, the median of its runs: the hub reads the
  // server's clock again when its last reading is a second old, which
  // falls into one run in a few.
  RelatarMetas(state, 1.5, 3, Mediana(comandosDasVezes), comandosPiso);
}

BENCHMARK(CriarTodasNoBancoVazio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(3));
BENCHMARK(VerificarTodasEmDia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(7));

class TModuloSintetico : public TGenericoDb {
public:
  TModuloSintetico() {
    // Only the synthetic declarations and the event table: the program's own
    // tables are not what is measured here.
    RegistroTabelas().Limpar();
    RegistroTabelas().Registrar(QStringLiteral("lg"), [this](QObject* c) { CriaLog(c); });
    for (int i = 0; i < kTabelas - 1; ++i)
      RegistroTabelas().Registrar(QStringLiteral("tabela%1").arg(i), [i](QObject*) { declarar(i); });
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstalarEstiloVarnel();
  Ambiente ambiente;
  g_ambiente = &ambiente;
  ServidorPrivado servidor(PastaServidorBench(ambiente.base.filePath(QStringLiteral("servidor"))));
  if (!IniciarServidorDoBench(servidor)) return 1;
  ambiente.pasta = ambiente.base.path() + QLatin1Char('/') + NomeBancoBench(QStringLiteral("benchestrutura"));
  QDir().mkpath(ambiente.pasta);
  Variaveis = &ambiente.variaveis;
  ambiente.proceda = std::make_unique<TFormProceda>(ambiente.pasta);
  ambiente.proceda->FormCreate();
  // The synthetic declarations plus the module's own (the event table): 500.
  ambiente.modulo = std::make_unique<TModuloSintetico>();

  const int rc = RodarBenchmarks(argc, argv);
  recriarBanco();
  TConexao c;
  c.Executar(QStringLiteral("drop database if exists `") + FormProceda->VarnelRede.Database + QLatin1Char('`'));
  ambiente.modulo.reset();
  ambiente.proceda.reset();
  PararServidorBench(servidor);
  return rc;
}
