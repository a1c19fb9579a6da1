// One key of the product search "em qualquer parte" on a stock table of
// 30,000 products, next to the bare "select ... like '%x%' limit 50" on the
// same server in the same run (the floor). The window's time includes its
// statement, the reading of the first page of rows and the filling of its
// grid; the rows after it come as the grid is scrolled. The same statement
// alone (ordered by the description, as the window reads) stands beside them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <chrono>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "platform/servidor_privado.h"
#include "pos/telas/lista_produtos_caixa.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

constexpr int kProdutos = 30000;
constexpr int kBuscas = 500;

struct AmbienteBusca {
  QTemporaryDir base;
  std::unique_ptr<ServidorPrivado> servidor;
  std::unique_ptr<TVariaveis> variaveis;
  std::unique_ptr<TFormProceda> proceda;
  QString erro;

  bool Preparar() {
    servidor = std::make_unique<ServidorPrivado>(base.path() + QStringLiteral("/db"));
    if (!servidor->Iniciar(&erro)) return false;
    const EnderecoServidor s = servidor->Endereco();
    DefinirServidorLocal(s);
    qputenv("VARNEL_DB_SOCKET", s.Socket.toLocal8Bit());
    qputenv("VARNEL_DB_PORT", QByteArray::number(s.Porta));
    DefinirAcaoEncerrar([](int) {});
    DefinirRoteiroMensagens([](const MensagemMostrada&) { return QStringLiteral("NAO"); });
    QDir(base.path()).mkpath(QStringLiteral("benchbusca"));
    variaveis = std::make_unique<TVariaveis>();
    Variaveis = variaveis.get();
    Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
    proceda = std::make_unique<TFormProceda>(base.path() + QStringLiteral("/benchbusca"));
    proceda->FormCreate();
    TConexao& c = proceda->VarnelRede;
    c.Executar(QStringLiteral(
        "create table estoque (recno int auto_increment primary key, empresa varchar(40) default '', codigo "
        "varchar(20), codigofornecedor varchar(30), unidade varchar(3), descricao varchar(80), tributaria varchar(3), "
        "cobraricms varchar(1), cobraricmssubstituicao varchar(1), tipoproduto varchar(20), saldo double, "
        "precovenda double, precopromocao double, precorevenda double, ativo varchar(1), subgrupo varchar(40), "
        "estoqueextra1 varchar(40), fornecedor varchar(60), detalhada text, key (descricao), key (codigo))"));
    proceda->VarnelLocal.Executar(QStringLiteral(
        "create table if not exists tributo (codigo varchar(3), icms double, codigofiscal varchar(4))"));
    proceda->VarnelLocal.Executar(QStringLiteral("insert into tributo values ('01',18,'')"));
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int lote = 0; lote < kProdutos / 1000; ++lote) {
      QStringList valores;
      for (int i = 0; i < 1000; ++i) {
        const int n = lote * 1000 + i;
        const QString nome = QString(letras[n % 26]) + QString(letras[(n / 26) % 26]) +
                             QStringLiteral(" PRODUTO %1").arg(n, 6, 10, QLatin1Char('0'));
        valores << QStringLiteral("('%1','%2','UN','01','T','Produto',10,9.9,0,'S')")
                       .arg(QString::number(n), nome);
      }
      c.Executar(QStringLiteral("insert into estoque (codigo,descricao,unidade,tributaria,cobraricms,tipoproduto,"
                                "saldo,precovenda,precopromocao,ativo) values ") +
                 valores.join(QLatin1Char(',')));
    }
    return true;
  }
  ~AmbienteBusca() {
    proceda.reset();
    Variaveis = nullptr;
    if (servidor) servidor->Parar();
  }
};

AmbienteBusca* g_busca = nullptr;
const QString kLetrasBusca = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

void PisoLikeLimit50(benchmark::State& state) {
  TConsulta q(&g_busca->proceda->VarnelRede);
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    int linhas = 0;
    for (int i = 0; i < kBuscas; ++i) {
      q.SetSQL(QStringLiteral("select * from estoque where descricao like '%") + kLetrasBusca[i % 26] +
               QStringLiteral("%' limit 50"));
      q.Open();
      linhas += q.RecordCount();
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    state.SetIterationTime(s);
    state.counters["us_por_busca"] = s * 1e6 / kBuscas;
    state.counters["linhas"] = double(linhas) / kBuscas;
  }
}

void JanelaUmaTecla(benchmark::State& state) {
  TListaProdutosCaixa janela;
  janela.ComoFiltrar->setCurrentIndex(1);  // "em qualquer parte"
  janela.Mostrar(QString(), QStringLiteral("Frente de Caixa"), QString(), QString(), false);
  for (auto _ : state) {
    int linhas = 0;
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kBuscas; ++i) {
      janela.DescricaoProduto->clear();
      QKeyEvent k(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, QString(kLetrasBusca[i % 26]));
      QCoreApplication::sendEvent(janela.DescricaoProduto, &k);
      linhas += janela.DbgProduto->rowCount();
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    state.SetIterationTime(s);
    state.counters["us_por_busca"] = s * 1e6 / kBuscas;
    state.counters["linhas"] = double(linhas) / kBuscas;
  }
}

void ConsultaOrdenada(benchmark::State& state) {
  TConsulta q(&g_busca->proceda->VarnelRede);
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kBuscas; ++i) {
      q.SetSQL(QStringLiteral("select * from estoque where Ativo<>'N' and descricao like '%") + kLetrasBusca[i % 26] +
               QStringLiteral("%' order by descricao limit 0,50"));
      q.Open();
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    state.SetIterationTime(s);
    state.counters["us_por_busca"] = s * 1e6 / kBuscas;
  }
}

BENCHMARK(ConsultaOrdenada)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PisoLikeLimit50)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(JanelaUmaTecla)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  AmbienteBusca ambiente;
  if (!ambiente.Preparar()) {
    fprintf(stderr, "servidor: %s\n", qPrintable(ambiente.erro));
    return 1;
  }
  g_busca = &ambiente;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
