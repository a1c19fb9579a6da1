// The tablets' two big loads: 30k customers and 20k products read and
// written as their answer files, next to their floor (the same rows read by
// one bare select and written to a file). Goal: each within 2x its floor,
// each under 5 s.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "bench_servidor.h"
#include "exchange/dados/tablet_dados.h"
#include "medida_bench.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/regras/cp1252.h"

namespace {

const int kClientes = TamanhoBench(30000, 300);
const int kProdutos = TamanhoBench(20000, 200);
QString g_pastaTablet;

void tabletEmLotes(int n, const std::function<QString(int)>& linha, const QString& cabeca) {
  QStringList lote;
  for (int i = 0; i < n; ++i) {
    lote << linha(i);
    if (lote.size() == 1000 || i == n - 1) {
      FormProceda->VarnelRede.Executar(cabeca + lote.join(QLatin1Char(',')));
      lote.clear();
    }
  }
}

void tabletGravar(const QString& arquivo, const QStringList& linhas) {
  QFile f(arquivo);
  f.open(QIODevice::WriteOnly);
  f.write(ArquivoCp1252(linhas));
}

// The floor: one bare select, each row's columns joined into a line of the file.
void tabletPiso(const QString& sql, const QString& arquivo) {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(sql);
  q.Open();
  QByteArray b;
  for (; !q.Eof(); q.Next()) {
    for (int i = 0; i < q.FieldCount(); ++i) b += q.Fields(i).AsBytes();
    b += "\r\n";
  }
  QFile f(arquivo);
  f.open(QIODevice::WriteOnly);
  f.write(b);
}

TTabletDados tabletDados() { return TTabletDados(FormProceda->VarnelRede, TContextoTablet{}); }

void CargaDeClientes(benchmark::State& state) {
  FormProceda->VarnelRede.Executar(QStringLiteral("delete from cliente"));
  tabletEmLotes(kClientes, [](int i) {
    return QStringLiteral("('CLIENTE %1 DA SILVA','3333-%2','9999-%2','cliente%1@x.com',%3)").arg(i).arg(i % 10000, 4, 10, QLatin1Char('0')).arg(i % 5000);
  }, QStringLiteral("insert into cliente (fantasia,foneresidencial,fonecomercial,email,limitecredito) values "));
  TParPiso par;
  for (auto _ : state) {
    par.Medir([] { tabletGravar(g_pastaTablet + QStringLiteral("/tbrcc1.txt"), tabletDados().CargaClientes()); },
              [] {
                tabletPiso(QStringLiteral("select fantasia,foneresidencial,fonecomercial,email,limitecredito from "
                                          "cliente order by fantasia"),
                           g_pastaTablet + QStringLiteral("/piso.txt"));
              });
  }
  par.Relatar(state);
}

void CargaDeProdutos(benchmark::State& state) {
  FormProceda->VarnelRede.Executar(QStringLiteral("delete from estoque"));
  tabletEmLotes(kProdutos, [](int i) {
    return QStringLiteral("('P%1','LOJA01','R%1','PRODUTO NUMERO %1 COM DESCRICAO','UN',%2,%3.5,'S')").arg(i).arg(i % 90).arg(1 + i % 900);
  }, QStringLiteral("insert into estoque (codigo,empresa,codigofornecedor,descricao,unidade,saldo,precovenda,ativo) values "));
  TParPiso par;
  for (auto _ : state) {
    par.Medir(
        [] {
          tabletGravar(g_pastaTablet + QStringLiteral("/tbrcp1.txt"),
                       tabletDados().CargaProdutos(QStringLiteral("LOJA01")));
        },
        [] {
          tabletPiso(QStringLiteral("select codigo,codigofornecedor,descricao,unidade,saldo,precovenda from estoque "
                                    "where empresa='LOJA01' and precovenda>0 and ativo='S' order by codigo"),
                     g_pastaTablet + QStringLiteral("/piso.txt"));
        });
  }
  par.Relatar(state);
}

BENCHMARK(CargaDeClientes)->Iterations(VezesBench(5))->Unit(benchmark::kMillisecond);
BENCHMARK(CargaDeProdutos)->Iterations(VezesBench(5))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchtablet"), g_pastaTablet, [](TFormProceda&) {
    TGenericoDb db;
    db.CriaCliente(nullptr);
    db.CriaEstoque(nullptr);
  });
}
