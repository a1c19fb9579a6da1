// The product calls the register makes for every item, on a shop of 50,000
// products (5,000 with a grid of 20 cells), 200,000 cell movements and a
// price table, next to the bare one-row product read on the same server in
// turns with it (the floor). Each benchmark reports its time per call and the
// statements it sends per call (the server's own count of questions on the
// network and local connections).
#include "bench_servidor.h"

#include "schema/carga_configuracao.h"
#include "shared/localizar.h"
#include "stock/produto_venda.h"

namespace {

const int kProdutos = TamanhoBench(50000, 1000);
const int kComGrade = TamanhoBench(5000, 50);
constexpr int kCelulas = 20;
const int kChamadas = TamanhoBench(200, 2);
const int kMovimentos = TamanhoBench(200000, 2000);

TFormProceda* g_p = nullptr;

qint64 perguntas(TConexao& c) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("show session status like 'Questions'"));
  q.Open();
  return q.Eof() ? 0 : q.Fields(1).AsInteger();
}

QString codigo(int n) { return QStringLiteral("%1").arg(n % kProdutos, 6, 10, QLatin1Char('0')); }

// The floor of a call: the bare one-row product read.
void piso(TConsulta& q, int i) {
  q.SetSQL(QStringLiteral("select recno,descricao,precovenda from estoque where codigo=:c and empresa=:e"));
  q.ParamByName(QStringLiteral("c")) = codigo(i * 7);
  q.ParamByName(QStringLiteral("e")) = QStringLiteral("LOJA");
  q.Open();
  benchmark::DoNotOptimize(q.RecordCount());
}

// Rounds of `kChamadas` calls (`chamada(i)`), each next to as many floor
// reads run right before it; per call: the medians, their ratio, the
// rounds' range and the statements a call sends.
void Medir(benchmark::State& state, const std::function<void(int)>& chamada) {
  TConsulta q(&g_p->VarnelRede);
  TParPiso par;
  qint64 total = 0, chamadas = 0;
  int i = 0;
  for (auto _ : state) {
    const int inicio = i;
    const double chao = MedirSegundos([&] {
      for (int k = 0; k < kChamadas; ++k) piso(q, inicio + k);
    });
    const qint64 rede0 = perguntas(g_p->VarnelRede), local0 = perguntas(g_p->VarnelLocal);
    const double nosso = MedirSegundos([&] {
      for (int k = 0; k < kChamadas; ++k) chamada(i++);
    });
    // Each status read counts itself once.
    total += perguntas(g_p->VarnelRede) - rede0 - 1 + perguntas(g_p->VarnelLocal) - local0 - 1;
    chamadas += kChamadas;
    par.Adicionar(nosso, chao);
    state.SetIterationTime(nosso);
  }
  par.Relatar(state, std::string(), kChamadas);
  state.counters["statements"] = benchmark::Counter(double(total) / double(std::max<qint64>(chamadas, 1)));
}

void ProdutoPorCodigo(benchmark::State& state) {
  Medir(state, [](int i) {
    QString r;
    LocalizarCampos(QStringLiteral("estoque"), g_p->VarnelRede, QStringLiteral("empresa;codigo"),
                    QStringLiteral("LOJA;") + codigo(i * 7), QStringLiteral("recno,descricao,precovenda"), QString(), r);
  });
}

void ProdutoPorCodigoFabrica(benchmark::State& state) {
  Medir(state, [](int i) {
    QString r;
    LocalizarCampos(QStringLiteral("estoque"), g_p->VarnelRede, QStringLiteral("empresa;codigofornecedor"),
                    QStringLiteral("LOJA;F") + codigo(i * 7), QStringLiteral("recno,descricao,precovenda"), QString(),
                    r);
  });
}

void GradeCaixaSemCelula(benchmark::State& state) {
  Medir(state, [](int i) {
    benchmark::DoNotOptimize(LancaGradeCaixa(QStringLiteral("789") + codigo(i * 7), QStringLiteral("LOJA"),
                                             QStringLiteral("1"), QStringLiteral("caixa")));
  });
}

void EscolherPrecoTipo(benchmark::State& state) {
  Medir(state, [](int i) { g_p->EscolherPreco(QString::number(i % kProdutos + 1), QString::number(i % 4 + 1)); });
}

void PrecoClienteComTabela(benchmark::State& state) {
  Medir(state, [](int i) {
    benchmark::DoNotOptimize(PrecoVendaCliente(QStringLiteral("CLIENTE TABELA"), codigo(i * 7), QStringLiteral("LOJA"), 10));
  });
}

void PrecoClienteSemTabela(benchmark::State& state) {
  Medir(state, [](int i) {
    benchmark::DoNotOptimize(PrecoVendaCliente(QStringLiteral("CLIENTE BALCAO"), codigo(i * 7), QStringLiteral("LOJA"), 10));
  });
}

void SaldoCelula(benchmark::State& state) {
  Medir(state, [](int i) { benchmark::DoNotOptimize(SaldoCelulaGrade(QString::number(i % (kComGrade * kCelulas) + 1))); });
}

void Preparar(TFormProceda& p) {
  g_p = &p;
  p.NumeroCaixa.Text = QStringLiteral("01");
  EstoqueNegativo = true;
  TConexao& c = p.VarnelRede;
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
      v << QStringLiteral("('LOJA','%1',%2,'%3',2)").arg(n).arg(n % (kComGrade * kCelulas) + 1).arg(n % 3 ? "2" : "1");
    }
    c.Executar(QStringLiteral("insert into grademovimento (Empresa,id_vendadet,id_grade,tipo,qtde) values ") +
               v.join(QLatin1Char(',')));
  }
  c.Executar(QStringLiteral("insert into cliente (fantasia,tabelapreco) values ('CLIENTE TABELA','1'),"
                            "('CLIENTE BALCAO','')"));
  QStringList precos;
  for (int i = 0; i < kProdutos; i += 2) precos << QStringLiteral("(1,'%1',9.5)").arg(codigo(i));
  c.Executar(QStringLiteral("insert into estoquepreco (TabelaCodigo,Codigo,Preco) values ") + precos.join(QLatin1Char(',')));
  p.VarnelLocal.Executar(QStringLiteral("create table if not exists itbalcao (recno int auto_increment primary key, "
                                        "codigo varchar(11))"));
}

}  // namespace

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
