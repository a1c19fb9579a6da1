// The movement form's mailing labels: the label rows of 2,000 listed
// documents of 500 customers (customers read in one statement, rows written
// into the scratch table), next to the floor: the one read of the same
// customers alone, on the same server in the same run.
#include <QStringList>
#include <optional>

#include "bench_servidor.h"
#include "platform/banco.h"
#include "printing/dados/fatura_movimento_dados.h"
#include "printing/dados/mala_direta_dados.h"
#include "schema/generico_db.h"

namespace {

constexpr int kDocumentosMala = 2000;
constexpr int kClientesMala = 500;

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

void PisoLeituraClientes(benchmark::State& state) {
  const QStringList clientes = ClientesDosDocumentos();
  for (auto _ : state) {
    state.SetIterationTime(MedirSegundos([&] {
      state.counters["clientes"] = LerClientesEtiqueta(FormProceda->VarnelRede, clientes).size();
    }));
  }
}

void EtiquetasDosDocumentos(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const QStringList clientes = ClientesDosDocumentos();
  for (auto _ : state) {
    state.SetIterationTime(MedirSegundos([&] {
      const auto achados = LerClientesEtiqueta(p.VarnelRede, clientes);
      std::vector<std::optional<QString>> etiquetas;
      for (const QString& c : clientes) {
        const auto it = achados.constFind(c);
        etiquetas.push_back(it == achados.cend()
                                ? std::nullopt
                                : std::optional<QString>(RegrasFaturaMovimento::TextoEtiquetaCliente(*it)));
      }
      TMalaDiretaDados dados(p.Tmp, p.VarnelLocal);
      std::vector<std::array<QString, RegrasMalaDireta::kMaximoColunas>> linhas;
      for (const auto& l : RegrasFaturaMovimento::LinhasEtiquetasMovimento(etiquetas, dados.LerConfig().Colunas))
        linhas.push_back(l);
      dados.Gravar(linhas);
    }));
  }
  state.counters["linhas"] = p.ValorSql(QStringLiteral("select count(*) from etiqueta"), &p.Tmp).toDouble();
}

BENCHMARK(PisoLeituraClientes)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EtiquetasDosDocumentos)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchmala"), pasta, PrepararMala);
}
