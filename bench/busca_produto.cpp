// One key of the product search "em qualquer parte" on a stock table of
// 30,000 products: the window's statement, the reading of the first page of
// rows and the filling of its grid (the rows after it come as the grid is
// scrolled), next to the floor, the necessary work written bare on the same
// server, in turns with it: the first 50 active products whose description
// holds the letter, in the description's order, read along the description
// index with the condition tested on its entries (1 statement), and their 13 shown columns put into a grid of the
// window's size. Per search; goals: within 1.5x, and 1 statement. Beside
// it, for reference, the window's statement as written, where the server
// sorts every match ("ordenada_", against the bare statement alone).
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "bench_servidor.h"
#include "piso_estoque.h"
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

// The columns the window shows.
const QString kColunasMostradas = QStringLiteral(
    "codigo,codigofornecedor,unidade,descricao,tributaria,saldo,precovenda,precopromocao,precorevenda,"
    "precopromocaorevenda,fornecedor,indic_arredondamento,indic_producao");

// The floor's statement for the i-th search.
QString SqlPiso(int i) {
  return QStringLiteral("select ") + kColunasMostradas +
         QStringLiteral(" from estoque force index (DescricaoEmp) where descricao>='' and descricao like '%") +
         kLetrasBusca[i % 26] +
         QStringLiteral("%' and Ativo<>'N' order by descricao limit 50");
}

void JanelaUmaTecla(benchmark::State& state) {
  TListaProdutosCaixa janela;
  janela.ComoFiltrar->setCurrentIndex(1);  // "em qualquer parte"
  janela.Mostrar(QString(), QStringLiteral("Frente de Caixa"), QString(), QString(), false);
  // The floor on the window's own connection: one session and one server
  // thread for both.
  TConexao& bare = FormProceda->VarnelRede;
  QTableWidget grade;
  grade.resize(janela.DbgProduto->size());
  grade.show();
  ExigirPisoNaTela(grade, "grid");
  TParComandos par(FormProceda->VarnelRede, kBuscas);
  TParPiso ordenada;
  int linhas = 0, linhasPiso = 0;
  for (auto _ : state) {
    for (int rodada = 0; rodada < VezesBench(5); ++rodada) {
      linhas = linhasPiso = 0;
      par.Medir(
          [&] {
            for (int i = 0; i < kBuscas; ++i) {
              janela.DescricaoProduto->clear();
              QKeyEvent k(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, QString(kLetrasBusca[i % 26]));
              QCoreApplication::sendEvent(janela.DescricaoProduto, &k);
              linhas += janela.DbgProduto->rowCount();
            }
          },
          [&] {
            for (int i = 0; i < kBuscas; ++i) {
              TConsulta q(&bare);
              q.SetSQL(SqlPiso(i));
              q.Open();
              PreencherGradePiso(grade, q);
              linhasPiso += grade.rowCount();
            }
          });
      // The statement as written, against the bare statement alone.
      ordenada.Medir(
          [&] {
            for (int i = 0; i < kBuscas; ++i) {
              TConsulta q(&bare);
              q.SetSQL(QStringLiteral("select * from estoque where Ativo<>'N' and descricao like '%") +
                       kLetrasBusca[i % 26] + QStringLiteral("%' order by descricao limit 0,50"));
              q.Open();
            }
          },
          [&] {
            for (int i = 0; i < kBuscas; ++i) {
              TConsulta q(&bare);
              q.SetSQL(SqlPiso(i));
              q.Open();
            }
          });
    }
    state.SetIterationTime(par.Par().Caminho());
  }
  if (linhas != linhasPiso) state.SkipWithError("the floor showed other rows");
  par.Relatar(state, 1.5, 1);
  ordenada.Relatar(state, "ordenada_", kBuscas);
  state.counters["linhas"] = double(linhas) / kBuscas;
}

BENCHMARK(JanelaUmaTecla)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchbusca"), pasta, PrepararEstoque);
}
