// One key of the product search "em qualquer parte" on a stock table of
// 30,000 products, next to the bare "select ... like '%x%' limit 50" on the
// same server, in turns with it (the floor; "ms" and "piso_ms" per search). The window's time includes its
// statement, the reading of the first page of rows and the filling of its
// grid; the rows after it come as the grid is scrolled. The window's
// statement alone stands beside them twice: as written (the server sorts
// every match) and as the window gives it to the server (along the
// description index, the condition tested on its entries).
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "bench_servidor.h"
#include "platform/banco.h"
#include "pos/regras/desconto_caixa.h"
#include "pos/telas/lista_produtos_caixa.h"
#include "schema/generico_db.h"

namespace {

const int kProdutos = TamanhoBench(30000, 1000);
const int kBuscas = TamanhoBench(500, 5);
const QString kLetrasBusca = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// The register's stock of kProdutos products of every company, in the
// table as the program declares it (its indexes too), and its one tax code.
void PrepararEstoque(TFormProceda& p) {
  Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
  p.EmpresaPadrao.Text.clear();
  static TGenericoDb* db = new TGenericoDb;  // kept to the end of the process
  db->CriaEstoque();
  p.VarnelLocal.Executar(
      QStringLiteral("create table if not exists tributo (codigo varchar(3), icms double, codigofiscal varchar(4))"));
  p.VarnelLocal.Executar(QStringLiteral("insert into tributo values ('01',18,'')"));
  for (int lote = 0; lote < kProdutos / 1000; ++lote) {
    QStringList valores;
    for (int i = 0; i < 1000; ++i) {
      const int n = lote * 1000 + i;
      const QString nome = QString(kLetrasBusca[n % 26]) + QString(kLetrasBusca[(n / 26) % 26]) +
                           QStringLiteral(" PRODUTO %1").arg(n, 6, 10, QLatin1Char('0'));
      valores << QStringLiteral("('%1','%2','UN','01','T','Produto',10,9.9,0,'S')").arg(QString::number(n), nome);
    }
    p.VarnelRede.Executar(QStringLiteral("insert into estoque (codigo,descricao,unidade,tributaria,cobraricms,"
                                         "tipoproduto,saldo,precovenda,precopromocao,ativo) values ") +
                          valores.join(QLatin1Char(',')));
  }
}

int ConsultarEstoque(TConsulta& q, int i, const QString& antes, const QString& depois) {
  q.SetSQL(antes + kLetrasBusca[i % 26] + depois);
  q.Open();
  return q.RecordCount();
}

// Rounds of the searches, each next to the floor run right before it: the
// same letters searched with the bare "like '%x%' limit 50" (`buscar(i)`
// runs the i-th search and answers the rows it shows). Per search.
void MedirBuscas(benchmark::State& state, const std::function<int(int)>& buscar) {
  TConsulta piso(&FormProceda->VarnelRede);
  TParPiso par;
  int linhas = 0;
  for (auto _ : state) {
    for (int rodada = 0; rodada < VezesBench(5); ++rodada) {
      linhas = 0;
      par.Medir(
          [&] {
            for (int i = 0; i < kBuscas; ++i) linhas += buscar(i);
          },
          [&] {
            for (int i = 0; i < kBuscas; ++i)
              ConsultarEstoque(piso, i, QStringLiteral("select * from estoque where descricao like '%"),
                               QStringLiteral("%' limit 50"));
          });
    }
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state, std::string(), kBuscas);
  state.counters["linhas"] = double(linhas) / kBuscas;
}

void JanelaUmaTecla(benchmark::State& state) {
  TListaProdutosCaixa janela;
  janela.ComoFiltrar->setCurrentIndex(1);  // "em qualquer parte"
  janela.Mostrar(QString(), QStringLiteral("Frente de Caixa"), QString(), QString(), false);
  MedirBuscas(state, [&](int i) {
    janela.DescricaoProduto->clear();
    QKeyEvent k(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, QString(kLetrasBusca[i % 26]));
    QCoreApplication::sendEvent(janela.DescricaoProduto, &k);
    return janela.DbgProduto->rowCount();
  });
}

void ConsultaOrdenada(benchmark::State& state) {
  TConsulta q(&FormProceda->VarnelRede);
  MedirBuscas(state, [&](int i) {
    return ConsultarEstoque(q, i, QStringLiteral("select * from estoque where Ativo<>'N' and descricao like '%"),
                            QStringLiteral("%' order by descricao limit 0,50"));
  });
}

// The same statement as the window gives it to the server: along a range
// of the description index, the condition tested on the index.
void ConsultaPeloIndice(benchmark::State& state) {
  TConsulta q(&FormProceda->VarnelRede);
  const QString antes =
      SqlPeloIndiceDaOrdem(QStringLiteral("select * from estoque where Ativo<>'N' and descricao like '%"),
                           QStringLiteral("descricao"), CaminhoBusca::IndiceComFaixa);
  MedirBuscas(state, [&](int i) {
    return ConsultarEstoque(q, i, antes, QStringLiteral("%' order by descricao limit 0,50"));
  });
}

BENCHMARK(ConsultaOrdenada)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ConsultaPeloIndice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(JanelaUmaTecla)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchbusca"), pasta, PrepararEstoque);
}
