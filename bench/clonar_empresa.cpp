// "Clonar Todos os Itens para Empresa" of 10,000 products (2,000 of them with
// 20 size/colour grid cells) into an empty company, next to the floor: one
// bare "insert ... select" of the same product rows and one of their cells,
// on the same server, in turns with it.
#include <QStringList>

#include "bench_servidor.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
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
    if (c.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) continue;
    if (destino && c.compare(QLatin1String("empresa"), Qt::CaseInsensitive) == 0) r << QStringLiteral("'DEST'");
    else if (destino && c.compare(QLatin1String("saldo"), Qt::CaseInsensitive) == 0) r << QStringLiteral("0");
    else r << c;
  }
  return r.join(QLatin1Char(','));
}

// The floor: one bare "insert ... select" of the product rows and one of
// their cells.
void pisoInsertSelect() {
  TConexao& r = FormProceda->VarnelRede;
  r.Executar(QStringLiteral("insert into estoque (") + ColunasClonagem(false) + QStringLiteral(") select ") +
             ColunasClonagem(true) + QStringLiteral(" from estoque where empresa='LOJA'"));
  r.Executar(QStringLiteral("insert into grade (id_estoque,id_GradeDesc1,id_GradeDesc2) select n.recno,"
                            "g.id_GradeDesc1,g.id_GradeDesc2 from grade g join estoque s on s.recno=g.id_estoque "
                            "join estoque n on n.empresa='DEST' and n.codigo=s.codigo"));
}

void ClonarTodosParaEmpresa(benchmark::State& state) {
  TConexao& r = FormProceda->VarnelRede;
  TParPiso par;
  int copiados = 0;
  for (auto _ : state) {
    LimparDestino();
    const double piso = MedirSegundos(pisoInsertSelect);
    LimparDestino();
    par.Adicionar(MedirSegundos([&] {
                    // The list as the register holds it, then the copy.
                    TConsulta q(&r);
                    q.SetSQL(QStringLiteral("select recno,codigo from estoque where empresa='LOJA' order by codigo"));
                    q.Open();
                    std::vector<std::pair<qint64, QString>> lista;
                    for (; !q.Eof(); q.Next()) lista.emplace_back(q.Fields(0).AsInteger(), q.Fields(1).AsString());
                    TClonagemEstoque clonagem(r, RegrasCadastroEstoque::Colunas());
                    copiados = clonagem.CopiarParaEmpresa(lista, QStringLiteral("DEST"));
                  }),
                  piso);
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  state.counters["copiados"] = copiados;
}

BENCHMARK(ClonarTodosParaEmpresa)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchclonar"), pasta, PrepararClonagem);
}
