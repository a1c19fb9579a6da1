// Narrowing the search-and-pick window by one typed character on a customer
// table of 50,000 rows (its statement, the reading of the rows and the
// filling of its grid), next to the floor, the necessary work written bare
// on the same server, in turns with it: the first 50 names that start with
// the letter, in the names' order (1 statement), put into a grid of two
// columns. Per search; goals: within 1.5x, and 1 statement.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <chrono>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "bench_servidor.h"
#include "piso_estoque.h"
#include "platform/servidor_privado.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/pesquisa_f3.h"

namespace {

const int kLinhas = TamanhoBench(50000, 1000);
const int kBuscas = TamanhoBench(2000, 20);

struct Ambiente {
  QTemporaryDir base;
  std::unique_ptr<ServidorPrivado> servidor;
  std::unique_ptr<TVariaveis> variaveis;
  std::unique_ptr<TFormProceda> proceda;
  QString erro;

  bool Preparar() {
    servidor = std::make_unique<ServidorPrivado>(PastaServidorBench(base.path() + QStringLiteral("/db")));
    if (!servidor->Iniciar(&erro)) return false;
    const EnderecoServidor s = servidor->Endereco();
    DefinirServidorLocal(s);
    qputenv("VARNEL_DB_SOCKET", s.Socket.toLocal8Bit());
    qputenv("VARNEL_DB_PORT", QByteArray::number(s.Porta));
    DefinirAcaoEncerrar([](int) {});
    DefinirRoteiroMensagens([](const MensagemMostrada&) { return QStringLiteral("NAO"); });
    const QString nome = NomeBancoBench(QStringLiteral("benchpesquisa"));
    DescartarBancoBench(nome + QStringLiteral("tmp"));
    QDir(base.path()).mkpath(nome);
    variaveis = std::make_unique<TVariaveis>();
    Variaveis = variaveis.get();
    proceda = std::make_unique<TFormProceda>(base.path() + QLatin1Char('/') + nome);
    proceda->FormCreate();
    TConexao& c = proceda->VarnelRede;
    c.Executar(QStringLiteral("create table cliente (recno int auto_increment primary key, fantasia varchar(60), "
                              "razaosocial varchar(60), estado varchar(2), key (fantasia), key (razaosocial)) "
                              "engine=MyISAM"));
    // Names spread over the alphabet, as a register grows.
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int lote = 0; lote < kLinhas / 1000; ++lote) {
      QStringList valores;
      for (int i = 0; i < 1000; ++i) {
        const int n = lote * 1000 + i;
        const QString nome = QString(letras[n % 26]) + QString(letras[(n / 26) % 26]) +
                             QStringLiteral(" CLIENTE %1").arg(n, 6, 10, QLatin1Char('0'));
        valores << QStringLiteral("('%1','%1 LTDA','SP')").arg(nome);
      }
      c.Executar(QStringLiteral("insert into cliente (fantasia,razaosocial,estado) values ") +
                 valores.join(QLatin1Char(',')));
    }
    return true;
  }
  ~Ambiente() {
    proceda.reset();
    Variaveis = nullptr;
    if (servidor) PararServidorBench(*servidor);
  }
};

Ambiente* g_ambiente = nullptr;
const QString kLetras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// The floor: the same letters searched bare, each answer put into a grid.
void pisoLikeLimit50(TConexao& c, QTableWidget& grade, int* linhas) {
  for (int i = 0; i < kBuscas; ++i) {
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select fantasia,razaosocial from cliente where fantasia like '") + kLetras[i % 26] +
             QStringLiteral("%' order by fantasia limit 50"));
    q.Open();
    PreencherGradePiso(grade, q);
    *linhas += grade.rowCount();
  }
}

void JanelaUmaLetra(benchmark::State& state) {
  TConexao bare;
  bare.CopiarDe(g_ambiente->proceda->VarnelRede);
  bare.Connect();
  QTableWidget grade;
  TParComandos par(bare, kBuscas);
  int linhas = 0, linhasPiso = 0;
  for (auto _ : state) {
    TF3AjudaSql::RoteiroExibir = [&](TF3AjudaSql& j) {
      grade.resize(j.Grade->size());
      // Rounds of the window's searches, each next to the floor.
      for (int rodada = 0; rodada < VezesBench(5); ++rodada) {
        linhas = linhasPiso = 0;
        par.Medir(
            [&] {
              for (int i = 0; i < kBuscas; ++i) {
                j.Busca[0]->clear();
                j.TeclaBusca(0, Qt::Key_A + i % 26, QString(kLetras[i % 26]));
                linhas += j.Linhas();
              }
            },
            [&] { pisoLikeLimit50(bare, grade, &linhasPiso); });
      }
      j.EscClick();
    };
    ArgumentosPesquisaF3 a;
    a.Tabela = QStringLiteral("cliente");
    a.Banco = QStringLiteral("VarnelRede");
    a.Coluna1 = QStringLiteral("fantasia");
    a.Coluna2 = QStringLiteral("razaosocial");
    a.Titulo = QStringLiteral("Relação de Clientes");
    a.Parte1 = 50;
    a.Parte2 = 50;
    a.Largura = 500;
    a.ColunaRetorno = QStringLiteral("fantasia");
    QString campo;
    a.CampoDestino = &campo;
    TF3AjudaSql janela;
    janela.VerTabelaNovoSql(a);
    TF3AjudaSql::RoteiroExibir = nullptr;
    state.SetIterationTime(par.Par().Caminho());
  }
  if (linhas != linhasPiso) state.SkipWithError("the floor showed other rows");
  // Per search.
  par.Relatar(state, 1.5, 1);
  state.counters["linhas"] = double(linhas) / kBuscas;
}

BENCHMARK(JanelaUmaLetra)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstalarEstiloVarnel();
  Ambiente ambiente;
  if (!ambiente.Preparar()) {
    fprintf(stderr, "servidor: %s\n", qPrintable(ambiente.erro));
    return 1;
  }
  g_ambiente = &ambiente;
  return RodarBenchmarks(argc, argv);
}
