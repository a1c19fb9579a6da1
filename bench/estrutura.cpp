// The start-up structure check over a registry of 500 table declarations of
// 10 to 110 columns: creating every table on an empty database, and checking
// every table when all are up to date; each next to its floor, the
// statements the check sent replayed bare in turns with it (on an emptied
// database for the creation).
//
// Run against a private server:
//   build/bin/varnel-dbserver start /tmp/benchdb --fast
//   VARNEL_DB_SOCKET=/tmp/benchdb/mysqld.sock build/bin/bench_estrutura
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "bench_servidor.h"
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
  int comandos = 0;  // the statements of the last check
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

// The check's run recorded, then its statements replayed bare (the floor):
// the creation each time on an emptied database.
double medirComPiso(TParPiso& par, bool esvaziar) {
  if (esvaziar) recriarBanco();
  TComandosDoPasso comandos;
  double caminho = 0;
  comandos.Gravar([&] { caminho = MedirSegundos([&] { g_ambiente->modulo->CriaTodosArquivos(); }); });
  if (esvaziar) recriarBanco();
  par.Adicionar(caminho, comandos.Reproduzir());
  g_ambiente->comandos = comandos.Quantos();
  return caminho;
}

void BM_CriarTodasNoBancoVazio(benchmark::State& state) {
  TParPiso par;
  g_ambiente->falhas = 0;
  for (auto _ : state) state.SetIterationTime(medirComPiso(par, true));
  par.Relatar(state);
  state.counters["tabelas"] = kTabelas;
  state.counters["comandos"] = g_ambiente->comandos;
  state.counters["falhas"] = g_ambiente->falhas;
}

void BM_VerificarTodasEmDia(benchmark::State& state) {
  recriarBanco();
  g_ambiente->modulo->CriaTodosArquivos();
  const int antes = alteracoes();
  g_ambiente->falhas = 0;
  TParPiso par;
  for (auto _ : state) state.SetIterationTime(medirComPiso(par, false));
  par.Relatar(state);
  state.counters["comandos"] = g_ambiente->comandos;
  state.counters["alteracoes"] = alteracoes() - antes;
  state.counters["falhas"] = g_ambiente->falhas;
}

BENCHMARK(BM_CriarTodasNoBancoVazio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(3));
BENCHMARK(BM_VerificarTodasEmDia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(7));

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
  if (qEnvironmentVariableIsEmpty("VARNEL_DB_SOCKET")) {
    fprintf(stderr, "VARNEL_DB_SOCKET must name the socket of a running server\n");
    return 1;
  }
  DefinirRoteiroMensagens([](const MensagemMostrada& m) {
    fprintf(stderr, "%s: %s\n", qPrintable(m.Titulo), qPrintable(m.Texto));
    return QStringLiteral("NAO");
  });
  Ambiente ambiente;
  g_ambiente = &ambiente;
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
  return rc;
}
