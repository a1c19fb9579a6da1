// The cash movement browser over 100,000 cash rows: opening (the 50 newest),
// an operator filter and "Cancelar" (every row), each until its first page is
// shown, next to the floor measured in the same run: each step's necessary
// statements written bare and their rows read whole. Opening: the page of the
// 50 newest rows in the screen's order (newest date first, ties by record
// number: the date index runs the other way from the ties, so the server
// sorts the rows) and the payment forms of the form's list (2 statements);
// the filter and "Cancelar":
// the count the title and the scroll show and the first page by the date
// index (2 statements each). Goals: within 1.5x of it, its statements per
// step; and memory that does not grow with the table (the grid reads pages).
#include <QFile>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <memory>

#include "bench_servidor.h"
#include "payment/regras/fechamento_caixa.h"
#include "payment/telas/apuracao_caixa.h"
#include "schema/generico_db.h"

namespace {

const int kLinhas = TamanhoBench(100000, 1000);
const int kVezes = VezesBench(3);

void PovoarCaixa() {
  TConexao& c = FormProceda->VarnelRede;
  const char* operadores[] = {"MARIA", "MARCOS", "ANA", "BETO", "CARLA"};
  for (int inicio = 0; inicio < kLinhas; inicio += 2000) {
    QStringList valores;
    for (int i = inicio; i < inicio + 2000; ++i)
      valores << QStringLiteral("('LOJA','%1','DINHEIRO','JOAO',%2,'%3','01','%4')")
                     .arg(i)
                     .arg(i % 300 + 1)
                     .arg(QLatin1String(operadores[i % 5]))
                     .arg(QDate(2020, 1, 1).addDays(i / 40).toString(Qt::ISODate));
    c.Executar(QStringLiteral("insert into caixa (Empresa,Documento,FormaPagamento,Vendedor,Valor,Operador,"
                              "NumeroCaixa,DataEmissao) values ") +
               valores.join(QLatin1Char(',')));
  }
}

// Resident memory of the process, in kB.
qint64 MemoriaResidente() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linha : f.readAll().split('\n'))
    if (linha.startsWith("VmRSS:")) return linha.mid(6).trimmed().split(' ').value(0).toLongLong();
  return 0;
}

// Reads every field of every row of a statement, as the program reads a page.
void LerBare(const QString& sql) {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(sql);
  q.Open();
  for (q.First(); !q.Eof(); q.Next())
    for (int c = 0; c < q.FieldCount(); ++c) (void)q.Fields(c).AsString();
}

// The necessary statements of each step bare.
const QString kNaoCv = QStringLiteral("Documento not like 'CV(%'");
void PisoAbrir() {
  LerBare(QStringLiteral("select * from caixa where ") + kNaoCv +
          QStringLiteral(" order by DataEmissao desc,recno limit 0,50"));
  LerBare(QStringLiteral("select * from formapag order by Descricao"));
}
void PisoLista(const QString& condicao) {
  const QString onde = condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao;
  LerBare(QStringLiteral("select count(*) from caixa") + onde);
  LerBare(QStringLiteral("select * from caixa") + onde + QStringLiteral(" order by DataEmissao,recno limit 0,100"));
}

void NavegadorDeCaixa(benchmark::State& state) {
  TGenericoDb().CriaCaixa();
  // The payment forms of the form's list, on the network database.
  TGenericoDb().CriaLocFormaPag();
  PovoarCaixa();
  TApuracaoCaixa tela;
  tela.MostrarModal = [] {};
  tela.resize(1024, 768);
  // The first shown page: the rows a screen of the grid paints.
  const auto primeiraPagina = [&tela] {
    for (int i = 0; i < std::min(40, tela.Quantidade()); ++i) (void)tela.Texto(i, QStringLiteral("documento"));
  };
  // Each step in turns with its floor, kVezes rounds; the statements each
  // sends (the last round's).
  TConexao& rede = FormProceda->VarnelRede;
  struct Medida {
    TParPiso Par;
    double Comandos = 0, ComandosPiso = 0;
  };
  const auto medir = [&](const std::function<void()>& nosso, const std::function<void()>& piso) {
    Medida m;
    for (int i = 0; i < kVezes; ++i) {
      qint64 antes = ComandosRecebidos(rede);
      const double p = MedirSegundos(piso);
      m.ComandosPiso = double(ComandosRecebidos(rede) - antes - 1);
      antes = ComandosRecebidos(rede);
      const double n = MedirSegundos([&] {
        nosso();
        primeiraPagina();
      });
      m.Comandos = double(ComandosRecebidos(rede) - antes - 1);
      m.Par.Adicionar(n, p);
    }
    return m;
  };
  const QString filtroOperador = RegrasMovimentoCaixa::CondicaoFiltro({{}, {}, {}, {}, QStringLiteral("MAR"), {}});
  for (auto _ : state) {
    const qint64 memoriaAntes = MemoriaResidente();
    const Medida abrir = medir([&] { tela.EditarCaixa(QStringLiteral("Caixa")); }, PisoAbrir);
    tela.FtOperador->setText(QStringLiteral("MAR"));
    const Medida filtro = medir([&] { tela.SigaFiltroClick(); }, [&] { PisoLista(filtroOperador); });
    const int linhasFiltro = tela.Quantidade();
    const Medida cancelar = medir([&] { tela.CancelaFiltroClick(); }, [&] { PisoLista(QString()); });
    const int linhasTodas = tela.Quantidade();
    // Scrolling to the end reads the last pages only.
    for (int i = linhasTodas - 500; i < linhasTodas; ++i) (void)tela.Texto(i, QStringLiteral("documento"));
    const qint64 memoriaDepois = MemoriaResidente();
    state.SetIterationTime(abrir.Par.Caminho() + filtro.Par.Caminho() + cancelar.Par.Caminho());
    for (const auto& [prefixo, m] : {std::pair<const char*, const Medida*>{"abrir_", &abrir},
                                     {"filtro_", &filtro}, {"cancelar_", &cancelar}}) {
      m->Par.Relatar(state, prefixo);
      RelatarMetas(state, 1.5, m->ComandosPiso, m->Comandos, m->ComandosPiso, prefixo);
    }
    state.counters["linhas_filtro"] = linhasFiltro;
    state.counters["linhas_todas"] = linhasTodas;
    state.counters["kb_memoria_a_mais"] = double(memoriaDepois - memoriaAntes);
  }
}

BENCHMARK(NavegadorDeCaixa)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_movimento_caixa"), pasta, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.NumeroCaixa.Text = QStringLiteral("01");
  });
}
