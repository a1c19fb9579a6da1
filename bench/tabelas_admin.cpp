// The register-table editor bound to the postal codes (50,000 rows):
// `DefineTabela` (the rows read through the data module's query, the grid,
// the columns sized, the window shown and painted) next to the floor, the
// necessary work written bare in the same run: the bare "select * from cep
// order by cep" of the same rows (1 statement) shown in a grid of the
// window's size, painted once. Goals: within 1.5x, and 1 statement. Also the
// statements the data module sends when it is created (none: its queries
// open when a window binds them).
#include <QApplication>
#include <QTableView>

#include "bench_servidor.h"
#include "piso_estoque.h"
#include "schema/generico_db.h"
#include "tabelas/telas/tabela.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

constexpr int kLinhas = 50000;
const QString kSqlCep = QStringLiteral("select * from cep order by cep");

QSize g_tamanhoCep(1000, 600);

double pisoCep(TConexao& bare, int* linhas) {
  return MedirSegundos([&] {
    TConsulta q(&bare);
    q.SetSQL(kSqlCep);
    q.Open();
    TModeloPiso modelo;
    modelo.Definir(&q);
    QTableView grade;
    grade.resize(g_tamanhoCep);
    grade.setModel(&modelo);
    PintarPiso(grade);
    *linhas = modelo.rowCount();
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
    g_tamanhoCep = t->size();
    t->close();
  });
}

void DefineTabelaCep(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao bare;
  bare.CopiarDe(p.VarnelRede);
  bare.Connect();
  TParComandos par(p.VarnelRede);
  int linhas = 0, linhasPiso = 0;
  // Once first, untimed: the window's size for the floor's grid.
  janelaCep(&linhas);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (auto _ : state) {
    par.Medir([&] { janelaCep(&linhas); }, [&] { pisoCep(bare, &linhasPiso); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.SetIterationTime(par.Par().Caminho());
  }
  if (linhas != linhasPiso) state.SkipWithError("the floor showed other rows");
  par.Relatar(state, 1.5, 1);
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
