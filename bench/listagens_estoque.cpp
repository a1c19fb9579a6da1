// The stock listings by group (types 11 and 33) and the tax listing (type
// 29) over 10,000 products in 300 groups: filling the work tables and laying
// the report out, next to reading the bare product query in turns with it
// (the floor). Run with QT_QPA_PLATFORM=offscreen.
#include "bench_servidor.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "schema/generico_db.h"
#include "stock/telas/estoque_impressao.h"

#include <QListWidget>

namespace {

const int kProdutosListagem = TamanhoBench(10000, 1000);
const QString kSqlListagem = QStringLiteral("select * from estoque order by Codigo");

void PrepararListagens(TFormProceda& p) {
  p.MultiEmpresa.Text = QStringLiteral("N");
  static TGenericoDb* db = new TGenericoDb;  // kept to the end of the process
  db->CriaEstoque();
  db->CriaTributo();
  db->CriaTmpMoviment();
  db->CriaTmpMoviTot();
  db->CriaTmpVendaDet();
  db->CriaTmpEmpresaV();
  p.VarnelRede.Executar(QStringLiteral("insert into tributo (codigo,descricao,icms,CodigoFiscal) values ('T18','T',18,'F')"));
  for (int lote = 0; lote < kProdutosListagem / 1000; ++lote) {
    QStringList v;
    for (int i = 0; i < 1000; ++i) {
      const int n = lote * 1000 + i;
      v << QStringLiteral("('LOJA','%1','PRODUTO %1','UN','Grupo %2','Sub %3','T18',%4,10,5,4,1)")
               .arg(n, 6, 10, QLatin1Char('0')).arg(n % 300).arg(n % 150).arg(n % 7);
    }
    p.VarnelRede.Executar(QStringLiteral("insert into estoque (Empresa,Codigo,Descricao,Unidade,Grupo,SubGrupo,Tributaria,"
                                         "Saldo,PrecoVenda,PrecoCusto,CustoMedio,Peso) values ") + v.join(QLatin1Char(',')));
  }
}

// The floor: the bare product query read whole.
void pisoConsultaProdutos() {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(kSqlListagem);
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("Saldo")).AsFloat());
}

void Listagem(benchmark::State& state) {
  const int tipo = int(state.range(0));
  TRelatorio* mostrado = nullptr;
  RelatorioMostrado() = [&mostrado](TRelatorio& r) { mostrado = &r; };
  TParPiso par;
  for (auto _ : state) {
    mostrado = nullptr;
    TEstoqueImpressao janela;
    janela.Preparar(kSqlListagem, QString(), QStringLiteral("Codigo"));
    janela.CbTipoListagem->setCurrentRow(tipo - 1);
    par.Medir(
        [&] {
          try {
            janela.BtSigaClick();
          } catch (const EAbort&) {
          }
          // The report the listing handed to the preview, laid out.
          if (mostrado) benchmark::DoNotOptimize(mostrado->Paginas().Quantidade());
        },
        pisoConsultaProdutos);
    delete PreImprimeNovo.data();
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  RelatorioMostrado() = nullptr;
}

BENCHMARK(Listagem)->Arg(11)->Arg(33)->Arg(29)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchlistagens"), pasta, PrepararListagens);
}
