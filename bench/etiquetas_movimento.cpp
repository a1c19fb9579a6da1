// The movement form's mailing labels: the label rows of 2,000 listed
// documents of 500 customers (customers read in one statement, rows written
// into the scratch table), next to the floor: the one read of the same
// customers alone, on the same server in the same run, right before each
// labelling.
#include <QStringList>

#include "bench_servidor.h"
#include "platform/banco.h"
#include "printing/dados/fatura_movimento_dados.h"
#include "schema/generico_db.h"

namespace {

const int kDocumentosMala = TamanhoBench(2000, 20);
const int kClientesMala = TamanhoBench(500, 5);

QStringList ClientesDosDocumentos() {
  QStringList r;
  for (int d = 0; d < kDocumentosMala; ++d) r << QStringLiteral("CLIENTE %1").arg(d % kClientesMala, 4, 10, QLatin1Char('0'));
  return r;
}

void PrepararMala(TFormProceda& p) {
  TGenericoDb db;
  db.CriaCliente();
  db.CriaLocConfigGrL();
  db.CriaTmpEtiqueta();
  QStringList valores;
  for (int c = 0; c < kClientesMala; ++c)
    valores << QStringLiteral("('CLIENTE %1','NOME %1','Rua','%1','Centro','Salvador','BA','40000-000')")
                   .arg(c, 4, 10, QLatin1Char('0'));
  p.VarnelRede.Executar(QStringLiteral("insert into cliente (fantasia,nome,endereco,numero,bairro,cidade,uf,cep) "
                                       "values ") +
                        valores.join(QLatin1Char(',')));
  p.VarnelLocal.Executar(QStringLiteral("update configgrl set EtqColuna=3"));
}

// The labels, each time next to the floor measured right before them (the
// documents' customers read bare).
void EtiquetasDosDocumentos(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const QStringList clientes = ClientesDosDocumentos();
  TParPiso par;
  for (auto _ : state) {
    par.Medir([&] { GravarEtiquetasMovimento(p.VarnelRede, p.Tmp, p.VarnelLocal, clientes); },
              [&] { LerClientesEtiqueta(p.VarnelRede, clientes); });
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  state.counters["linhas"] = p.ValorSql(QStringLiteral("select count(*) from etiqueta"), &p.Tmp).toDouble();
}

BENCHMARK(EtiquetasDosDocumentos)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchmala"), pasta, PrepararMala);
}
