// The label counts of the register's batch from purchases: 2,000 purchase
// documents of 20 lines over 10,000 products, every product counted, next
// to the floor, its necessary work written bare: one update of the products
// joined to the purchase lines summed per product and company (1
// statement), on the same server in the same run, right before each
// counting. Goals: within 1.5x, and 3 statements (the update, and the
// begin and commit of the write the retry on a conflict runs again whole).
#include <QStringList>
#include <cstdlib>
#include <vector>

#include "bench_servidor.h"
#include "piso_estoque.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "stock/dados/etiquetas_dados.h"
#include "stock/regras/etiquetas.h"

namespace {

const int kProdutosEtiqueta = TamanhoBench(10000, 1000);
const int kDocumentosEtiqueta = TamanhoBench(2000, 20);
const int kLinhasDocumento = TamanhoBench(20, 4);

void PrepararEtiquetas(TFormProceda& p) {
  TGenericoDb db;
  db.CriaEstoque();
  db.CriaVenda();
  db.CriaVendaDet();
  for (int lote = 0; lote < kProdutosEtiqueta / 1000; ++lote) {
    QStringList valores;
    for (int i = 0; i < 1000; ++i)
      valores << QStringLiteral("('LOJA','%1','PRODUTO %1','UN',10)").arg(lote * 1000 + i, 6, 10, QLatin1Char('0'));
    p.VarnelRede.Executar(QStringLiteral("insert into estoque (Empresa,Codigo,Descricao,Unidade,PrecoVenda) values ") +
                          valores.join(QLatin1Char(',')));
  }
  QStringList documentos;
  for (int d = 0; d < kDocumentosEtiqueta; ++d)
    documentos << QStringLiteral("('LOJA','CP-%1','2','2026-03-01')").arg(d, 8, 10, QLatin1Char('0'));
  p.VarnelRede.Executar(QStringLiteral("insert into venda (Empresa,Numero,Tipo,Data) values ") +
                        documentos.join(QLatin1Char(',')));
  for (int d0 = 0; d0 < kDocumentosEtiqueta; d0 += 100) {
    QStringList linhas;
    for (int d = d0; d < d0 + 100; ++d)
      for (int l = 0; l < kLinhasDocumento; ++l)
        linhas << QStringLiteral("('LOJA','CP-%1','%2',%3)")
                      .arg(d, 8, 10, QLatin1Char('0'))
                      .arg((d * 37 + l * 101) % kProdutosEtiqueta, 6, 10, QLatin1Char('0'))
                      .arg(1 + l % 4);
    p.VarnelRede.Executar(QStringLiteral("insert into vendadet (Empresa,Numero,Codigo,Qtde) values ") +
                          linhas.join(QLatin1Char(',')));
  }
}

// The counting, each time next to the floor measured right before it, each
// from every count at zero, with the machine's load.
void ContagemDasCompras(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao bare;
  bare.CopiarDe(p.VarnelRede);
  bare.Connect();
  TParComandos par(p.VarnelRede);
  const auto zerar = [&] { p.VarnelRede.Executar(QStringLiteral("update estoque set codbarra=0")); };
  double etiquetasPiso = 0;
  for (auto _ : state) {
    zerar();
    double piso = 0, caminho = 0;
    const double comandosPiso = ComandosDaEtapa(bare, [&] {
      bare.Executar(QStringLiteral(
          "update estoque e left join (select d.codigo,d.empresa,sum(d.qtde) q from vendadet d join venda v on "
          "v.numero=d.numero and v.empresa=d.empresa where v.Tipo='2' group by d.codigo,d.empresa) s on "
          "s.codigo=e.codigo and s.empresa=e.empresa set e.codbarra=if(s.q is null,0,greatest(1,floor(s.q)))"));
    }, &piso);
    etiquetasPiso = p.ValorSql(QStringLiteral("select sum(codbarra) from estoque")).toDouble();
    zerar();
    const double comandos = ComandosDaEtapa(p.VarnelRede, [&] {
      TEtiquetasDados dados(p.VarnelLocal, p.Tmp, p.VarnelRede);
      dados.ContarDocumentos(QString(), RegrasEtiquetas::CondicaoDocumentos(true, false, QString(), QString()));
    }, &caminho);
    par.Adicionar(caminho, piso, comandos, comandosPiso);
    state.SetIterationTime(caminho);
  }
  const double etiquetas = p.ValorSql(QStringLiteral("select sum(codbarra) from estoque")).toDouble();
  state.counters["etiquetas"] = etiquetas;
  if (etiquetas != etiquetasPiso) state.SkipWithError("the floor counted other labels");
  par.Relatar(state, 1.5, 3);
  if (double carga[1]; getloadavg(carga, 1) == 1) state.counters["carga_1min"] = carga[0];
}

BENCHMARK(ContagemDasCompras)->Iterations(VezesBench(15))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchetiquetas"), pasta, PrepararEtiquetas);
}
