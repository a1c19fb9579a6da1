// The register-table editor bound to the postal codes (50,000 rows):
// `DefineTabela` (the rows read through the data module's query, the grid,
// the columns sized, the window shown and painted) next to the bare
// "select * from cep order by cep" of the same rows in the same run (the
// floor). Also the statements the data module sends when it is created
// (none: its queries open when a window binds them).
#include <QApplication>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "tabelas/telas/tabela.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

constexpr int kLinhas = 50000;
const QString kSqlCep = QStringLiteral("select * from cep order by cep");

double pisoCep(TFormProceda& p) {
  return MedirSegundos([&] {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(kSqlCep);
    q.Open();
  });
}

double janelaCep(int* linhas) {
  return MedirSegundos([&] {
    auto* t = new TTabelasAdmin;
    t->Geral();
    TConsultaTabela& cep = Tabela->Consulta(QStringLiteral("Cep"));
    cep.Sql = kSqlCep;
    t->DefineTabela(cep, QStringLiteral("CEP"), QString());
    t->repaint();
    QApplication::processEvents();
    *linhas = t->Linhas();
    t->close();
  });
}

void DefineTabelaCep(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TParPiso par;
  int linhas = 0;
  for (auto _ : state) {
    const double piso = pisoCep(p);
    par.Adicionar(janelaCep(&linhas), piso);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  state.counters["linhas"] = linhas;
}

void CriarModuloDeTabelas(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  for (auto _ : state) {
    delete Tabela;
    const qint64 antes = ComandosRecebidos(p.VarnelRede);
    const double s = MedirSegundos([&] { new TTabela(&p); });
    state.SetIterationTime(s);
    state.counters["comandos"] = double(ComandosRecebidos(p.VarnelRede) - antes - 1);
    state.counters["us_criacao"] = s * 1e6;
  }
}

BENCHMARK(DefineTabelaCep)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CriarModuloDeTabelas)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_tabelas_admin"), pasta, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    TGenericoDb().CriaCep();
    p.VarnelRede.Executar(QStringLiteral("delete from cep"));
    for (int lote = 0; lote < kLinhas / 1000; ++lote) {
      QStringList valores;
      for (int i = 0; i < 1000; ++i) {
        const int n = lote * 1000 + i;
        valores << QStringLiteral("('%1-%2','Rua','SP','SAO PAULO','CENTRO','RUA %3')")
                       .arg(10000 + n / 1000, 5, 10, QLatin1Char('0'))
                       .arg(n % 1000, 3, 10, QLatin1Char('0'))
                       .arg(n);
      }
      p.VarnelRede.Executar(QStringLiteral("insert into cep (cep,tipologradouro,uf,cidade,bairro,logradouro) values ") +
                            valores.join(QLatin1Char(',')));
    }
    new TTabela(&p);
  });
}
