// The label counts of the register's batch from purchases: 2,000 purchase
// documents of 20 lines over 10,000 products, every product counted, next
// to the floor: one bare grouped read of the same lines
// ("select codigo,empresa,sum(qtde) ... group by"), on the same server in
// the same run, right before each counting.
#include <QStringList>
#include <cstdlib>
#include <vector>

#include "bench_servidor.h"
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

// The counting, each time next to the floor measured right before it (the
// grouped sum of the sold quantities, bare), with the machine's load.
void ContagemDasCompras(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TParPiso par;
  for (auto _ : state) {
    p.VarnelRede.Executar(QStringLiteral("update estoque set codbarra=0"));
    const double piso = MedirSegundos([&] {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select codigo,empresa,sum(qtde) from vendadet group by codigo,empresa"));
      q.Open();
    });
    const double t = MedirSegundos([&] {
      TEtiquetasDados dados(p.VarnelLocal, p.Tmp, p.VarnelRede);
      dados.ContarDocumentos(QString(), RegrasEtiquetas::CondicaoDocumentos(true, false, QString(), QString()));
    });
    par.Adicionar(t, piso);
    state.SetIterationTime(t);
  }
  state.counters["etiquetas"] = p.ValorSql(QStringLiteral("select sum(codbarra) from estoque")).toDouble();
  par.Relatar(state);
  if (double carga[1]; getloadavg(carga, 1) == 1) state.counters["carga_1min"] = carga[0];
}

BENCHMARK(ContagemDasCompras)->Iterations(VezesBench(15))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchetiquetas"), pasta, PrepararEtiquetas);
}
