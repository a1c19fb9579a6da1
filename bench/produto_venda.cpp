// The product calls the register makes for every item, on a shop of 50,000
// products (5,000 with a grid of 20 cells), 200,000 cell movements and a
// price table, each next to its floor, the necessary work written bare on
// the same server in turns with it: the one bound select that answers it
// (the product by its code or factory code, the cell by its bar code, the
// product's four prices, the customer's table price with the product's
// promotion, the cell's movements summed). Per call; goals: within 1.5x, and
// 1 statement a call (the server's own count of the network and local
// connections' statements).
#include "bench_servidor.h"
#include "piso_estoque.h"

#include "schema/carga_configuracao.h"
#include "shared/localizar.h"
#include "stock/produto_venda.h"

namespace {

// Preparar inserts products in whole batches of 1,000, so both sizes are multiples of 1,000. A
// size such as 1,500 would load only 1,000 products, while `codigo` would still hand out codes up
// to 001499.
const int kProdutos = TamanhoBench(50000, 1000);
const int kComGrade = TamanhoBench(5000, 50);
constexpr int kCelulas = 20;
// Calls in one round. Every time taken in `Medir` is divided by it, so the reported figures are
// per call whatever the size.
const int kChamadas = TamanhoBench(200, 2);
// Loaded in batches of 2,000, so it must stay a multiple of that. Both sizes give two movements
// for each cell number up to `kComGrade * kCelulas` (200,000 over 100,000, or 2,000 over 1,000).
const int kMovimentos = TamanhoBench(200000, 2000);

// Borrowed, not owned. It is null until Preparar sets it, and the benchmark bodies use it without
// a check, so Preparar has to run first. Being global, it lets their lambdas go without captures.
TFormProceda* g_p = nullptr;

// Six digits with leading zeros, wrapped to the loaded range: with 50,000 products, 50,007 gives
// 000007. Codes start at 000000 but `recno` starts at 1, so the product with code n has recno n +
// 1.
QString codigo(int n) { return QStringLiteral("%1").arg(n % kProdutos, 6, 10, QLatin1Char('0')); }

// One bound select, read whole.
void selecaoPiso(TConexao& c, const QString& sql, const std::map<QString, QVariant>& valores) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  // Going through to the last row puts the fetching into the floor's time. DoNotOptimize keeps the
  // compiler from dropping a value nobody uses.
  for (; !q.Eof(); q.Next()) benchmark::DoNotOptimize(q.Fields(0).AsString());
}

// Rounds of `kChamadas` calls (`chamada(i)`), each next to as many floor
// calls (`piso(conexao, i)`) run right before it; per call: the medians,
// their ratio, the rounds' range and the statements a call sends. The floor
// sends its selects on the path's own connection: one session, served by
// one server thread, so where the system runs that thread weighs on both
// alike (a session of its own made the ratio of the same code swing from
// 0.4x to 2.5x between runs).
void Medir(benchmark::State& state, const std::function<void(int)>& chamada,
           const std::function<void(TConexao&, int)>& piso) {
  TConexao& bare = g_p->VarnelRede;
  TParComandos par(g_p->VarnelRede, kChamadas);
  // Runs on across the rounds, so each one asks for other products: calls 0 to 199 first, then 200
  // to 399.
  int i = 0;
  for (auto _ : state) {
    // Path and floor both count from this start, so call k of one asks for the same thing as call
    // k of the other. `i` moves on only after both have run.
    const int inicio = i;
    par.Medir(
        [&] {
          for (int k = 0; k < kChamadas; ++k) chamada(inicio + k);
        },
        [&] {
          for (int k = 0; k < kChamadas; ++k) piso(bare, inicio + k);
        });
    i += kChamadas;
    // The time is set by hand because the loop also contains the floor's calls, which must not
    // count as the path's time.
    state.SetIterationTime(par.Par().Caminho() / kChamadas);
  }
  par.Relatar(state, 1.5, 1);
}

// Fields and values are two lists split by semicolons and matched by position: call 3 looks up
// LOJA;000021. The step of 7 spreads the calls over the table instead of reading neighbouring
// rows.
void ProdutoPorCodigo(benchmark::State& state) {
  Medir(
      state,
      [](int i) {
        QString r;
        LocalizarCampos(QStringLiteral("estoque"), g_p->VarnelRede, QStringLiteral("empresa;codigo"),
                        QStringLiteral("LOJA;") + codigo(i * 7), QStringLiteral("recno,descricao,precovenda"),
                        QString(), r);
      },
      [](TConexao& c, int i) {
        selecaoPiso(c, QStringLiteral("select recno,descricao,precovenda from estoque where codigo=:c and empresa=:e"),
                    {{QStringLiteral("c"), codigo(i * 7)}, {QStringLiteral("e"), QStringLiteral("LOJA")}});
      });
}

// The same lookup through the other key. The F prefix matches how Preparar builds
// `CodigoFornecedor` from the product's own code, so each call finds one row.
void ProdutoPorCodigoFabrica(benchmark::State& state) {
  Medir(
      state,
      [](int i) {
        QString r;
        LocalizarCampos(QStringLiteral("estoque"), g_p->VarnelRede, QStringLiteral("empresa;codigofornecedor"),
                        QStringLiteral("LOJA;F") + codigo(i * 7), QStringLiteral("recno,descricao,precovenda"),
                        QString(), r);
      },
      [](TConexao& c, int i) {
        selecaoPiso(c,
                    QStringLiteral("select recno,descricao,precovenda from estoque where codigofornecedor=:c and "
                                   "empresa=:e"),
                    {{QStringLiteral("c"), QStringLiteral("F") + codigo(i * 7)}, {QStringLiteral("e"), QStringLiteral("LOJA")}});
      });
}

// A miss on purpose: loaded cell codes begin with C, so one such as 789000007 matches no cell.
// This times what a bar code costs when it belongs to no cell, and the floor's select returns no
// row either.
void GradeCaixaSemCelula(benchmark::State& state) {
  Medir(
      state,
      [](int i) {
        benchmark::DoNotOptimize(LancaGradeCaixa(QStringLiteral("789") + codigo(i * 7), QStringLiteral("LOJA"),
                                                 QStringLiteral("1"), QStringLiteral("caixa")));
      },
      [](TConexao& c, int i) {
        selecaoPiso(c,
                    QStringLiteral("select g.recno,e.codigo from grade g join estoque e on e.recno=g.id_estoque where "
                                   "g.codigofornecedor=:c and e.empresa=:e limit 1"),
                    {{QStringLiteral("c"), QStringLiteral("789") + codigo(i * 7)}, {QStringLiteral("e"), QStringLiteral("LOJA")}});
      });
}

// Goes by `recno`, hence the + 1, and cycles through the price types 1 to 4: call 5 asks for recno
// 6 with type 2. The floor reads all four prices whatever the type, so its select is the same for
// each call.
void EscolherPrecoTipo(benchmark::State& state) {
  Medir(
      state, [](int i) { g_p->EscolherPreco(QString::number(i % kProdutos + 1), QString::number(i % 4 + 1)); },
      [](TConexao& c, int i) {
        selecaoPiso(c,
                    QStringLiteral("select PrecoVenda,PrecoPromocao,PrecoRevenda,PrecoPromocaoRevenda from estoque "
                                   "where recno=:r"),
                    {{QStringLiteral("r"), i % kProdutos + 1}});
      });
}

// The floor of a customer's price: the product's promotion and the price
// of the customer's table, joined in one select.
void pisoPrecoCliente(TConexao& c, const QString& cliente, int i) {
  // The table price is a subselect rather than a join in the main query, so a product without one
  // still returns its row, with null in that column. The trim test does the same for a customer
  // whose table is blank.
  selecaoPiso(c,
              QStringLiteral("select e.PromocaoInicio,e.PromocaoFim,e.PrecoPromocao,(select ep.preco from cliente cl "
                             "join estoquepreco ep on ep.TabelaCodigo=cl.tabelapreco and ep.codigo=e.codigo where "
                             "cl.fantasia=:f and trim(cl.tabelapreco)<>'' limit 1) from estoque e where e.codigo=:c and "
                             "e.empresa=:e limit 1"),
              {{QStringLiteral("f"), cliente}, {QStringLiteral("c"), codigo(i * 7)}, {QStringLiteral("e"), QStringLiteral("LOJA")}});
}

// Only even codes have a row in the price table, and the step of 7 keeps the parity of i, so the
// calls alternate: call 1 (000007) finds no table price, call 2 (000014) finds 9.5. The 10 passed
// in is the sale price every product is loaded with.
void PrecoClienteComTabela(benchmark::State& state) {
  Medir(
      state,
      [](int i) {
        benchmark::DoNotOptimize(
            PrecoVendaCliente(QStringLiteral("CLIENTE TABELA"), codigo(i * 7), QStringLiteral("LOJA"), 10));
      },
      [](TConexao& c, int i) { pisoPrecoCliente(c, QStringLiteral("CLIENTE TABELA"), i); });
}

// The same calls for the customer loaded with an empty `tabelapreco`, so the floor's subselect is
// always null here.
void PrecoClienteSemTabela(benchmark::State& state) {
  Medir(
      state,
      [](int i) {
        benchmark::DoNotOptimize(
            PrecoVendaCliente(QStringLiteral("CLIENTE BALCAO"), codigo(i * 7), QStringLiteral("LOJA"), 10));
      },
      [](TConexao& c, int i) { pisoPrecoCliente(c, QStringLiteral("CLIENTE BALCAO"), i); });
}

// Cell numbers start at 1 like `recno`. The floor gets the type 1 and type 2 quantities as two
// sums in one pass over the cell's movements.
void SaldoCelula(benchmark::State& state) {
  Medir(
      state, [](int i) { benchmark::DoNotOptimize(SaldoCelulaGrade(QString::number(i % (kComGrade * kCelulas) + 1))); },
      [](TConexao& c, int i) {
        selecaoPiso(c,
                    QStringLiteral("select sum(if(tipo='1',qtde,0)),sum(if(tipo='2',qtde,0)) from grademovimento "
                                   "where id_grade=:g"),
                    {{QStringLiteral("g"), i % (kComGrade * kCelulas) + 1}});
      });
}

// Builds the whole data set by plain SQL. The tables are created without "if not exists", so the
// database must not hold them yet, and products go in first and in code order because other rows
// and calls rely on their `recno`.
void Preparar(TFormProceda& p) {
  g_p = &p;
  p.NumeroCaixa.Text = QStringLiteral("01");
  EstoqueNegativo = true;
  TConexao& c = p.VarnelRede;
  // The keys are part of the measurement: the floor's selects pick their rows by these columns,
  // and without the keys they would scan whole tables.
  const char* tabelas[] = {
      "create table estoque (recno int auto_increment primary key, Empresa varchar(15), Codigo varchar(11), "
      "CodigoFornecedor varchar(22), Descricao varchar(80), Unidade varchar(3), PrecoVenda double(16,4), "
      "PrecoCompra double(16,4), PrecoCusto double(16,4), PrecoRevenda double(16,4), PrecoPromocao double(16,4), "
      "PrecoPromocaoRevenda double(16,4), PromocaoInicio datetime, PromocaoFim datetime, "
      "key codigoEmp (codigo,Empresa), key DescricaoEmp (Descricao,Empresa), "
      "key CodigoFornecedorEmp (CodigoFornecedor,Empresa)) engine=MyISAM",
      "create table grade (Recno int auto_increment primary key, id_estoque int, id_GradeDesc1 int, "
      "id_GradeDesc2 int, CodigoFornecedor varchar(22), key id_estoque (id_estoque), "
      "key CodigoFornecedor (CodigoFornecedor)) engine=MyISAM",
      "create table grademovimento (recno int auto_increment primary key, Empresa varchar(15), Numero varchar(20), "
      "Maquina varchar(2), Codigo varchar(11), id_vendadet varchar(20), id_grade int, tipo varchar(1), "
      "qtde double(10,4), key id_venid_gra (id_vendadet,id_grade), key id_grade (id_grade)) engine=MyISAM",
      "create table cliente (recno int auto_increment primary key, fantasia varchar(60), tabelapreco varchar(10), "
      "key clientefantasia (fantasia)) engine=MyISAM",
      "create table estoquepreco (Recno int auto_increment primary key, TabelaCodigo int, Codigo varchar(11), "
      "descricao varchar(15), Preco double(16,4), key TabelaCodigo (TabelaCodigo,codigo)) engine=MyISAM",
  };
  for (const char* t : tabelas) c.Executar(QString::fromLatin1(t));
  for (int lote = 0; lote < kProdutos / 1000; ++lote) {
    QStringList v;
    for (int i = 0; i < 1000; ++i) {
      const QString cod = codigo(lote * 1000 + i);
      // One `arg` fills every %1, so the code, factory code and description always agree: 000007,
      // F000007, PRODUTO 000007.
      v << QStringLiteral("('LOJA','%1','F%1','PRODUTO %1','UND',10,5,6,9,8,7,'2026-01-01','2026-02-01')").arg(cod);
    }
    c.Executar(QStringLiteral("insert into estoque (Empresa,Codigo,CodigoFornecedor,Descricao,Unidade,PrecoVenda,"
                              "PrecoCompra,PrecoCusto,PrecoRevenda,PrecoPromocao,PrecoPromocaoRevenda,"
                              "PromocaoInicio,PromocaoFim) values ") +
               v.join(QLatin1Char(',')));
  }
  for (int lote = 0; lote < kComGrade / 250; ++lote) {
    QStringList v;
    for (int i = 0; i < 250; ++i) {
      const int produto = lote * 250 + i + 1;
      // `produto` is a `recno`, not a code. Product 3 and k = 4 give (3,5,null,'C3-5'), which
      // belongs to code 000002.
      for (int k = 0; k < kCelulas; ++k)
        v << QStringLiteral("(%1,%2,null,'C%1-%2')").arg(produto).arg(k + 1);
    }
    c.Executar(QStringLiteral("insert into grade (id_estoque,id_GradeDesc1,id_GradeDesc2,CodigoFornecedor) values ") +
               v.join(QLatin1Char(',')));
  }
  for (int lote = 0; lote < kMovimentos / 2000; ++lote) {
    QStringList v;
    for (int i = 0; i < 2000; ++i) {
      const int n = lote * 2000 + i;
      // One movement in three is of type 1, the others of type 2, each for 2 units. At full size
      // cell 1 gets n = 0 (type 1) and n = 100,000 (type 2), so its sums are 2 and 2.
      v << QStringLiteral("('LOJA','%1',%2,'%3',2)").arg(n).arg(n % (kComGrade * kCelulas) + 1).arg(n % 3 ? "2" : "1");
    }
    c.Executar(QStringLiteral("insert into grademovimento (Empresa,id_vendadet,id_grade,tipo,qtde) values ") +
               v.join(QLatin1Char(',')));
  }
  c.Executar(QStringLiteral("insert into cliente (fantasia,tabelapreco) values ('CLIENTE TABELA','1'),"
                            "('CLIENTE BALCAO','')"));
  QStringList precos;
  // The step of 2 leaves every odd code without a table price, so both outcomes get timed.
  for (int i = 0; i < kProdutos; i += 2) precos << QStringLiteral("(1,'%1',9.5)").arg(codigo(i));
  c.Executar(QStringLiteral("insert into estoquepreco (TabelaCodigo,Codigo,Preco) values ") + precos.join(QLatin1Char(',')));
  // The one table made on the local connection instead of the network one. It gets no rows here.
  p.VarnelLocal.Executar(QStringLiteral("create table if not exists itbalcao (recno int auto_increment primary key, "
                                        "codigo varchar(11))"));
}

}  // namespace

// The iteration count is fixed because one iteration is already a full round of `kChamadas` calls
// for path and floor. Left alone, the library would pick the count itself from the time reported.
BENCHMARK(ProdutoPorCodigo)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ProdutoPorCodigoFabrica)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(GradeCaixaSemCelula)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(EscolherPrecoTipo)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(PrecoClienteComTabela)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(PrecoClienteSemTabela)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SaldoCelula)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchvenda"), pasta, Preparar);
}
