// The cash movement browser over 100,000 cash rows: opening (the 50 newest),
// an operator filter and "Cancelar" (every row), each until its first page is
// shown, next to the floor measured in the same run: a bare "select ... order
// by DataEmissao desc limit 50" read whole. Goal: within 3x of the floor, and
// memory that does not grow with the table (the grid reads pages).
#include <QFile>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <memory>

#include "bench_servidor.h"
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

void Piso() {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("select * from caixa order by DataEmissao desc limit 50"));
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) (void)q.Fields(0).AsInteger();
}

void NavegadorDeCaixa(benchmark::State& state) {
  TGenericoDb().CriaCaixa();
  PovoarCaixa();
  TApuracaoCaixa tela;
  tela.MostrarModal = [] {};
  tela.resize(1024, 768);
  // The first shown page: the rows a screen of the grid paints.
  const auto primeiraPagina = [&tela] {
    for (int i = 0; i < std::min(40, tela.Quantidade()); ++i) (void)tela.Texto(i, QStringLiteral("documento"));
  };
  // Each step in turns with its floor, kVezes rounds.
  const auto medir = [&](const std::function<void()>& nosso) {
    TParPiso p;
    for (int i = 0; i < kVezes; ++i)
      p.Medir(
          [&] {
            nosso();
            primeiraPagina();
          },
          Piso);
    return p;
  };
  for (auto _ : state) {
    const qint64 memoriaAntes = MemoriaResidente();
    const TParPiso abrir = medir([&] { tela.EditarCaixa(QStringLiteral("Caixa")); });
    tela.FtOperador->setText(QStringLiteral("MAR"));
    const TParPiso filtro = medir([&] { tela.SigaFiltroClick(); });
    const int linhasFiltro = tela.Quantidade();
    const TParPiso cancelar = medir([&] { tela.CancelaFiltroClick(); });
    const int linhasTodas = tela.Quantidade();
    // Scrolling to the end reads the last pages only.
    for (int i = linhasTodas - 500; i < linhasTodas; ++i) (void)tela.Texto(i, QStringLiteral("documento"));
    const qint64 memoriaDepois = MemoriaResidente();
    state.SetIterationTime(abrir.Caminho() + filtro.Caminho() + cancelar.Caminho());
    abrir.Relatar(state, "abrir_");
    filtro.Relatar(state, "filtro_");
    cancelar.Relatar(state, "cancelar_");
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
