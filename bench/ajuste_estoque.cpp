// Posting a stock adjustment worksheet of 5,000 rows (half above, half below
// the system balance; 200 grid products with 10 staged cells each) as one
// write, next to the floor measured in the same run: the same two headers,
// the 5,000 lines and their relative stock updates sent bare in one
// transaction. Goal: within 2x of the floor.
#include <memory>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"
#include "stock/dados/ajuste_dados.h"

namespace {

constexpr int kLinhas = 5000, kProdutosGrade = 200, kCelulas = 10;

QString codigoBench(int i) { return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')); }

// The products, their grid cells, the worksheet and the staged cell rows.
void Preparar(TFormProceda& p) {
  TConexao& rede = p.VarnelRede;
  TConexao& local = p.VarnelLocal;
  for (const char* t : {"estoque", "grade", "grademovimento", "venda", "vendadet", "cliente", "fornec", "vendedor"})
    rede.Executar(QStringLiteral("delete from ") + QLatin1String(t));
  local.Executar(QStringLiteral("delete from ajuste"));
  rede.Executar(QStringLiteral("delete from ") + p.TmpRede.Database + QStringLiteral(".grademovimento01"));
  QStringList produtos, linhas;
  for (int i = 0; i < kLinhas; ++i) {
    const QString c = codigoBench(i);
    produtos << QStringLiteral("('LOJA','%1','PRODUTO %1','UN',10,2,'Produto','S')").arg(c);
    const int diferenca = i % 2 == 0 ? kCelulas : -kCelulas;
    linhas << QStringLiteral("('LOJA','%1','PRODUTO %1','UN',10,%2,%3,%4)")
                  .arg(c)
                  .arg(10 + diferenca)
                  .arg(diferenca)
                  .arg(2 * diferenca);
  }
  rede.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,unidade,saldo,precovenda,tipoproduto,"
                               "ativo) values ") +
                produtos.join(QLatin1Char(',')));
  local.Executar(QStringLiteral("insert into ajuste (empresa,codigo,descricao,unidade,saldoatual,saldodesejado,"
                                "saldodiferenca,valor) values ") +
                 linhas.join(QLatin1Char(',')));
  QStringList staged;
  for (int i = 0; i < kProdutosGrade; ++i) {
    const QString c = codigoBench(i);
    rede.Executar(QStringLiteral("insert into grade (id_estoque) select recno from estoque where codigo='%1' union all "
                                 "select recno from estoque where codigo='%1' union all select recno from estoque "
                                 "where codigo='%1' union all select recno from estoque where codigo='%1' union all "
                                 "select recno from estoque where codigo='%1'")
                      .arg(c));
    rede.Executar(QStringLiteral("insert into grade (id_estoque) select recno from estoque where codigo='%1' union all "
                                 "select recno from estoque where codigo='%1' union all select recno from estoque "
                                 "where codigo='%1' union all select recno from estoque where codigo='%1' union all "
                                 "select recno from estoque where codigo='%1'")
                      .arg(c));
    TConsulta celulas(&rede);
    celulas.SetSQL(QStringLiteral("select g.recno from grade g join estoque e on e.recno=g.id_estoque where e.codigo='%1'")
                       .arg(c));
    celulas.Open();
    for (celulas.First(); !celulas.Eof(); celulas.Next())
      staged << QStringLiteral("('%1',%2,'%3',1,'LOJA','%1','%1','01')")
                    .arg(c, celulas.Fields(0).AsString(), i % 2 == 0 ? QStringLiteral("4") : QStringLiteral("5"));
  }
  rede.Executar(QStringLiteral("insert into ") + p.TmpRede.Database +
                QStringLiteral(".grademovimento01 (id_vendadet,id_grade,tipo,qtde,empresa,codigo,numero,maquina) values ") +
                staged.join(QLatin1Char(',')));
}

double Postar(TFormProceda& p) {
  TParametrosAjuste parametros;
  parametros.Operador = QStringLiteral("ANA");
  parametros.Terminal = QStringLiteral("01");
  parametros.TabelaTerminal = p.TmpRede.Database + QStringLiteral(".grademovimento01");
  parametros.Data = QDate::currentDate();
  TAjusteDados dados(p.VarnelLocal, p.VarnelRede);
  return MedirSegundos([&] {
    const std::vector<TLinhaAjuste> linhas = dados.Linhas();
    EscritaRede escrita;
    PostarAjuste(escrita, linhas, parametros);
    escrita.Confirmar();
    dados.Limpar();
  });
}

// The same headers, lines and stock updates sent bare.
double Piso(TFormProceda& p) {
  TConexao& c = p.VarnelRede;
  return MedirSegundos([&] {
    TTransacao t(c);
    for (const char* tipo : {"4", "5"})
      c.Executar(QStringLiteral("insert into venda (numero,operador,empresa,tipo,cliente,vendedor) values "
                                "('P%1','ANA','LOJA','%1','AJUSTE DE ESTOQUE','VARNEL')")
                     .arg(QLatin1String(tipo)));
    for (int i = 0; i < kLinhas; ++i) {
      const QString codigo = codigoBench(i);
      const bool entrada = i % 2 == 0;
      c.Executar(QStringLiteral("insert into vendadet (tipo,empresa,numero,codigo,descricao,unidade,detalhada,qtde) "
                                "values ('%1','LOJA','P%1','%2','PRODUTO %2','UN','PRODUTO %2',%3)")
                     .arg(entrada ? QStringLiteral("4") : QStringLiteral("5"), codigo)
                     .arg(kCelulas));
      c.Executar(QStringLiteral("update estoque set saldo=saldo%1%2 where empresa='LOJA' and codigo='%3'")
                     .arg(entrada ? QLatin1Char('+') : QLatin1Char('-'))
                     .arg(kCelulas)
                     .arg(codigo));
    }
    t.Confirmar();
  });
}

void PostarPlanilha(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  for (auto _ : state) {
    // Posting and floor in turns, each from the same sheet.
    TParPiso par;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      Preparar(p);
      const double piso = Piso(p);
      Preparar(p);
      par.Adicionar(Postar(p), piso);
    }
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
  }
}

BENCHMARK(PostarPlanilha)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_ajuste_estoque"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.NumeroCaixa.Text = QStringLiteral("01");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaContador();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaEstoque();
    modulo->CriaGrade();
    modulo->CriaGradeMovimento();
    modulo->CriaCliente();
    modulo->CriaFornec();
    modulo->CriaVendedor();
    modulo->CriaLocAjuste();
    p.VarnelRede.Executar(QStringLiteral("create database if not exists ") + p.TmpRede.Database);
    p.VarnelRede.Executar(QStringLiteral("create table if not exists ") + p.TmpRede.Database +
                          QStringLiteral(".grademovimento01 like grademovimento"));
    p.RegistraLog(QStringLiteral("Bench"), QString());
  });
}
