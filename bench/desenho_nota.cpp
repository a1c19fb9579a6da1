// The product invoice designer under the mouse: 2,000 move events of a drag
// over its field labels, and one zoom from 100 % to 40 % and back. The floor:
// as many plain widget moves over 150 labels in the same run (goal within
// 1.5x; a drag moves only the dragged label; no statement). `entrega_ms` is what the bare
// delivery of as many synthesized events to a plain label costs. Each round
// ends with a pass of the event loop, so that what it measures includes
// everything left for it (places, texts, repaints). Each is
// also given in this thread's processor time (`_cpu_ms`), which the other
// processes of a shared machine do not stretch.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <ctime>

#include "bench_servidor.h"
#include "printing/telas/define_fiscal.h"
#include "schema/generico_db.h"

namespace {

QString g_pastaDesenho;
const int kMovimentosDesenho = TamanhoBench(2000, 20);

void prepararDesenho(TFormProceda& p) {
  TGenericoDb db;
  db.CriaLocConfigNF(&p);
  db.CriaConfigGeral(nullptr);
}

void ArrastoDesenho(benchmark::State& state) {
  auto* d = new TDefineFiscal;
  d->show();
  QCoreApplication::processEvents();
  QLabel* campo = d->Campo(QStringLiteral("Cliente"));
  int campos = 0;
  for (QLabel* l : d->findChildren<QLabel*>())
    if (d->Campo(l->objectName()) == l) ++campos;
  TParPiso par, parCpu;
  for (auto _ : state) {
    // The grab point first, then the label follows the pointer back and forth.
    const auto arrastar = [&] {
      QTest::mousePress(campo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
      QTest::mouseMove(campo, QPoint(20, 6));
      for (int i = 0; i < kMovimentosDesenho; ++i) QTest::mouseMove(campo, QPoint(i % 2 ? 19 : 21, 6));
      QTest::mouseRelease(campo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
      // Whatever the drag left for the event loop (the label's place, the
      // status line, the repaint) is done within the round.
      QCoreApplication::processEvents();
    };
    const double arrasto = MedirSegundos(arrastar);
    const double arrastoCpu = MedirSegundosCpu(arrastar);
    const double zoom = MedirSegundos([&] {
      d->CbZoom->setCurrentIndex(0);
      d->CbZoom->setCurrentIndex(2);
      QCoreApplication::processEvents();
    });
    // The floor: plain moves over as many labels.
    QWidget folha;
    std::vector<QLabel*> rotulos;
    for (int i = 0; i < 150; ++i) rotulos.push_back(new QLabel(QStringLiteral("1548,52"), &folha));
    folha.show();
    ExigirPisoNaTela(folha, "sheet");
    // Every call moves its label to the other side (a move to where a label
    // already is returns at once and is no move at all).
    const auto mover = [&] {
      for (int i = 0; i < kMovimentosDesenho; ++i) {
        QLabel* r = rotulos[size_t(i % 150)];
        r->move(r->x() == 21 ? 19 : 21, i % 150);
      }
      QCoreApplication::processEvents();
    };
    const double piso = MedirSegundos(mover);
    const double pisoCpu = MedirSegundosCpu(mover);
    // For reference: the delivery of as many synthesized events to a plain label.
    const auto entregar = [&] {
      QTest::mousePress(rotulos[0], Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
      for (int i = 0; i < kMovimentosDesenho; ++i) QTest::mouseMove(rotulos[0], QPoint(i % 2 ? 1 : 3, 2));
      QTest::mouseRelease(rotulos[0], Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
      QCoreApplication::processEvents();
    };
    const double entrega = MedirSegundos(entregar);
    const double entregaCpu = MedirSegundosCpu(entregar);
    par.Adicionar(arrasto, piso);
    parCpu.Adicionar(arrastoCpu, pisoCpu);
    state.SetIterationTime(arrasto);
    state.counters["entrega_ms"] = entrega * 1e3;
    state.counters["zoom_ms"] = zoom * 1e3;
    state.counters["entrega_cpu_ms"] = entregaCpu * 1e3;
    state.counters["entrega_x_piso_cpu"] = pisoCpu > 0 ? entregaCpu / pisoCpu : 0;
    state.counters["campos"] = campos;
  }
  // The drag against the plain moves, in wall time and in CPU time ("cpu_").
  par.Relatar(state);
  parCpu.Relatar(state, "cpu_");
  RelatarMetas(state, 1.5, 0, 0, 0);
  delete d;
}

BENCHMARK(ArrastoDesenho)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_desenho_nota"), g_pastaDesenho,
                                    prepararDesenho);
}
