// "Clonar Todos os Itens para Empresa" of 10,000 products (2,000 of them with
// 20 size/colour grid cells) into an empty company, next to the floor, the
// necessary work written bare on the same server, in turns with it: in one
// transaction the products the destination lacks read in one select, written
// back as listed values (an "insert ... select" of many rows leaves gaps in
// the record numbers, which the fiscal check takes for deleted rows) in
// statements the replication queue keeps whole, and their cells copied by one
// "insert ... select". The list the register holds is read before either,
// untimed. Goals: within 1.5x, and the floor's statements plus the read of
// the codes the destination holds and a second statement of the cells' copy
// (the path names the copied products by their numbers, in statements the
// replication queue keeps whole: 10,000 numbers take two).
#include <QStringList>

#include "bench_servidor.h"
#include "piso_estoque.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/integridade_fiscal.h"
#include "shared/regras/lotes_sql.h"
#include "stock/dados/clonagem_dados.h"
#include "stock/regras/cadastro_estoque.h"

namespace {

const int kProdutosClonar = TamanhoBench(10000, 1000);
const int kComGrade = TamanhoBench(2000, 20);
constexpr int kCelulas = 20;

void PrepararClonagem(TFormProceda& p) {
  TGenericoDb db;
  db.CriaEstoque();
  db.CriaGrade();
  for (int lote = 0; lote < kProdutosClonar / 1000; ++lote) {
    QStringList valores;
    for (int i = 0; i < 1000; ++i) {
      const int n = lote * 1000 + i;
      valores << QStringLiteral("('LOJA','%1','PRODUTO %1','UN','Produto','S','N',10,5,7)")
                     .arg(n, 6, 10, QLatin1Char('0'));
    }
    p.VarnelRede.Executar(QStringLiteral("insert into estoque (Empresa,Codigo,Descricao,Unidade,TipoProduto,Ativo,"
                                         "Pesavel,PrecoVenda,PrecoCusto,Saldo) values ") +
                          valores.join(QLatin1Char(',')));
  }
  QStringList celulas;
  for (int c = 1; c <= kCelulas; ++c) celulas << QStringLiteral("select %1 c").arg(c);
  p.VarnelRede.Executar(QStringLiteral("insert into grade (id_estoque,id_GradeDesc1,id_GradeDesc2) select e.recno,"
                                       "c.c,1 from estoque e join (") +
                        celulas.join(QStringLiteral(" union all ")) +
                        QStringLiteral(") c where e.recno<=%1").arg(kComGrade));
}

void LimparDestino() {
  TConexao& r = FormProceda->VarnelRede;
  r.Executar(QStringLiteral("delete g from grade g join estoque e on e.recno=g.id_estoque where e.empresa='DEST'"));
  r.Executar(QStringLiteral("delete from estoque where empresa='DEST'"));
}

QString ColunasClonagem(bool destino) {
  QStringList r;
  for (const QString& c : RegrasCadastroEstoque::Colunas()) {
    if (c.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0 || ColunaDoCarimbo(QStringLiteral("estoque"), c))
      continue;
    if (destino && c.compare(QLatin1String("empresa"), Qt::CaseInsensitive) == 0) r << QStringLiteral("'DEST'");
    else if (destino && c.compare(QLatin1String("saldo"), Qt::CaseInsensitive) == 0) r << QStringLiteral("0");
    else r << c;
  }
  return r.join(QLatin1Char(','));
}

// The floor: the copy's necessary work bare, in one transaction.
void pisoClonagem(TConexao& r) {
  TTransacao t(r);
  TConsulta q(&r);
  q.SetSQL(QStringLiteral("select ") + ColunasClonagem(true) +
           QStringLiteral(" from estoque s where empresa='LOJA' and not exists (select 1 from estoque d where "
                          "d.empresa='DEST' and d.codigo=s.codigo) order by recno"));
  q.Open();
  QStringList linhas;
  for (; !q.Eof(); q.Next()) {
    QStringList valores;
    for (int i = 0; i < q.FieldCount(); ++i) {
      const TCampo c = q.Fields(i);
      valores << (c.IsNull() ? QStringLiteral("NULL") : TextoSql(QString::fromLatin1(c.AsBytes())));
    }
    linhas << QLatin1Char('(') + valores.join(QLatin1Char(',')) + QLatin1Char(')');
  }
  const QString cabeca = QStringLiteral("insert into estoque (") + ColunasClonagem(false) + QStringLiteral(") values ");
  for (const auto& [de, ate] : LotesSql(size_t(linhas.size()), kTamanhoLoteReplicado - cabeca.size(),
                                        [&](size_t i) { return linhas[qsizetype(i)].size() + 1; }))
    r.Executar(cabeca + linhas.mid(qsizetype(de), qsizetype(ate - de)).join(QLatin1Char(',')));
  r.Executar(QStringLiteral("insert into grade (id_estoque,id_GradeDesc1,id_GradeDesc2) select n.recno,"
                            "g.id_GradeDesc1,g.id_GradeDesc2 from grade g join estoque s on s.recno=g.id_estoque "
                            "join estoque n on n.empresa='DEST' and n.codigo=s.codigo where s.empresa='LOJA' order by "
                            "g.recno"));
  t.Confirmar();
}

// What the destination holds, for the check that both wrote the same rows.
QStringList copiaDestino() {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("select ") + ColunasClonagem(false) +
           QStringLiteral(",(select count(*) from grade g where g.id_estoque=e.recno) from estoque e where "
                          "empresa='DEST' order by codigo"));
  q.Open();
  QStringList r;
  for (; !q.Eof(); q.Next()) {
    QString linha;
    for (int i = 0; i < q.FieldCount(); ++i) linha += q.Fields(i).AsString() + QLatin1Char('|');
    r << linha;
  }
  return r;
}

void ClonarTodosParaEmpresa(benchmark::State& state) {
  TConexao& r = FormProceda->VarnelRede;
  TConexao bare;
  bare.CopiarDe(r);
  bare.Connect();
  TParComandos par(r);
  int copiados = 0;
  QStringList doPiso, doCaminho;
  for (auto _ : state) {
    // The list as the register holds it.
    TConsulta q(&r);
    q.SetSQL(QStringLiteral("select recno,codigo from estoque where empresa='LOJA' order by codigo"));
    q.Open();
    std::vector<std::pair<qint64, QString>> lista;
    for (; !q.Eof(); q.Next()) lista.emplace_back(q.Fields(0).AsInteger(), q.Fields(1).AsString());
    LimparDestino();
    double piso = 0, caminho = 0;
    const double comandosPiso = ComandosDaEtapa(r, [&] { pisoClonagem(bare); }, &piso);
    if (doPiso.isEmpty()) doPiso = copiaDestino();
    LimparDestino();
    const double comandos = ComandosDaEtapa(r, [&] {
      TClonagemEstoque clonagem(r, RegrasCadastroEstoque::Colunas());
      copiados = clonagem.CopiarParaEmpresa(lista, QStringLiteral("DEST"));
    }, &caminho);
    if (doCaminho.isEmpty()) doCaminho = copiaDestino();
    par.Adicionar(caminho, piso, comandos, comandosPiso);
    state.SetIterationTime(par.Par().Caminho());
  }
  if (doPiso != doCaminho) state.SkipWithError("the floor copied other rows");
  par.Relatar(state, 1.5, par.ComandosPiso() + 2);
  state.counters["copiados"] = copiados;
}

BENCHMARK(ClonarTodosParaEmpresa)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchclonar"), pasta, PrepararClonagem);
}
