// Opening the optical register (`TCadOtica.Editar`) on 20,000 customers,
// next to the floor measured in the same run: the necessary work written
// bare: the columns its list shows read whole in one select, the first
// customer's row and prescriptions read, and the same drawing (a bare grid
// of those rows shown maximized over a model of them). Goals: within 1.5x of
// the floor, and its 3 statements.
#include <QAbstractTableModel>
#include <QTableView>
#include <memory>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "verticals/telas/cad_otica.h"

namespace {

const int kClientes = TamanhoBench(20000, 200);

// The floor's grid model: the rows read, shown as they are.
class TModeloBare : public QAbstractTableModel {
public:
  explicit TModeloBare(TConsulta& q) : m_q(q) {}
  int rowCount(const QModelIndex& = {}) const override { return m_q.RecordCount(); }
  int columnCount(const QModelIndex& = {}) const override { return m_q.FieldCount(); }
  QVariant data(const QModelIndex& i, int papel) const override {
    if (papel != Qt::DisplayRole) return {};
    m_q.SetRecNo(i.row() + 1);
    return m_q.Fields(i.column()).AsString();
  }

private:
  TConsulta& m_q;
};

double comandosDesde(qint64 antes) { return double(ComandosRecebidos(FormProceda->VarnelRede) - antes - 1); }

// Five rounds of each, taken in turns so that the machine's load falls on
// both alike: the medians, their ratio and the rounds' range.
void AbrirOtica(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    TParPiso par;
    int linhas = 0;
    for (int vez = 0; vez < 5; ++vez) {
      auto* janela = new TCadOtica;
      QCoreApplication::processEvents();
      qint64 antes = ComandosRecebidos(p.VarnelRede);
      const double piso = MedirSegundos([&] {
        TConsulta q(&p.VarnelRede);
        q.SetSQL(QStringLiteral("select recno,fantasia,empresa,fonecomercial,foneresidencial,fax from cliente"));
        q.Open();
        const QString primeiro = q.Fields(0).AsString();
        TConsulta cliente(&p.VarnelRede);
        cliente.SetSQL(QStringLiteral("select * from cliente where recno=") + primeiro);
        cliente.Open();
        TConsulta receitas(&p.VarnelRede);
        receitas.SetSQL(QStringLiteral("select o.*,d.nome as nomemedico from otica o left join dentista d on "
                                       "d.recno=o.medico where o.cliente=") +
                        primeiro + QStringLiteral(" order by o.recno"));
        receitas.Open();
        TModeloBare modelo(q);
        QTableView grade;
        grade.setModel(&modelo);
        grade.showMaximized();
        QCoreApplication::processEvents();
      });
      comandosPiso = comandosDesde(antes);
      antes = ComandosRecebidos(p.VarnelRede);
      par.Adicionar(MedirSegundos([&] {
                      janela->Editar();
                      QCoreApplication::processEvents();
                    }),
                    piso);
      comandos = comandosDesde(antes);
      linhas = janela->Clientes->rowCount();
      delete janela;
    }
    state.SetIterationTime(par.Caminho());
    state.counters["clientes"] = linhas;
    par.Relatar(state);
  }
  RelatarMetas(state, 1.5, comandosPiso, comandos, comandosPiso);
}

BENCHMARK(AbrirOtica)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_otica_abertura"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaCliente();
    modulo->CriaOtica();
    modulo->CriaDentista();
    p.VarnelRede.Executar(QStringLiteral("delete from cliente"));
    p.VarnelRede.Executar(QStringLiteral("insert into cliente (fantasia,nome,fonecomercial,cidade) select "
                                         "concat('CLIENTE ',seq),concat('RAZAO ',seq),'(11) 5555-0000','SAO PAULO' "
                                         "from seq_1_to_") +
                          QString::number(kClientes));
    p.RegistraLog(QStringLiteral("Bench"), QString());
  });
}
