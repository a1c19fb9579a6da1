// The product invoice designer under the mouse: 2,000 move events of a drag
// over its field labels, and one zoom from 100 % to 40 % and back. The floor
// is the drag's necessary work written bare: the same synthesized events
// delivered to a plain label among 150 on a sheet, which keeps the place the
// pointer gives it and takes it at the event loop's next turn, its place
// then written in a status label as the designer writes its field's (goal
// within 1.5x; no statement). The second figure (`movimentos_`) is as many
// plain widget moves over the 150 labels with no event delivered, the floor
// before; `entrega_ms` what the bare delivery of as many synthesized events
// to a plain label costs. Each round ends with a pass of the event loop, so
// that what it measures includes everything left for it (places, texts,
// repaints). Each is also given in this thread's processor time
// (`_cpu_ms`), which the other processes of a shared machine do not
// stretch.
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

// A label the pointer drags, written bare: each move keeps the place the
// pointer gives it, and the event loop's next turn puts it there and writes
// it in the status label.
class TRotuloArrastado : public QLabel {
public:
  TRotuloArrastado(QWidget* pai, QLabel* situacao) : QLabel(QStringLiteral("1548,52"), pai), m_situacao(situacao) {}

protected:
  void mousePressEvent(QMouseEvent* e) override { m_pega = e->position().toPoint(); }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!(e->buttons() & Qt::LeftButton)) return;
    m_destino = parentWidget()->mapFromGlobal(e->globalPosition().toPoint()) - m_pega;
    if (m_pendente) return;
    m_pendente = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          m_pendente = false;
          move(m_destino);
          m_situacao->setText(QStringLiteral("( %1 , %2 )").arg(x()).arg(y()));
        },
        Qt::QueuedConnection);
  }

private:
  QLabel* m_situacao;
  QPoint m_pega, m_destino;
  bool m_pendente = false;
};

// The drag of a label: the grab point first, then the label follows the
// pointer back and forth; whatever the drag left for the event loop (the
// label's place, the status line, the repaint) is done within the round.
void arrastar(QWidget* rotulo) {
  QTest::mousePress(rotulo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
  QTest::mouseMove(rotulo, QPoint(20, 6));
  for (int i = 0; i < kMovimentosDesenho; ++i) QTest::mouseMove(rotulo, QPoint(i % 2 ? 19 : 21, 6));
  QTest::mouseRelease(rotulo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
  QCoreApplication::processEvents();
}

void ArrastoDesenho(benchmark::State& state) {
  auto* d = new TDefineFiscal;
  d->show();
  QCoreApplication::processEvents();
  QLabel* campo = d->Campo(QStringLiteral("Cliente"));
  int campos = 0;
  for (QLabel* l : d->findChildren<QLabel*>())
    if (d->Campo(l->objectName()) == l) ++campos;
  TParPiso par, parCpu, movimentos;
  for (auto _ : state) {
    const double arrasto = MedirSegundos([&] { arrastar(campo); });
    const double arrastoCpu = MedirSegundosCpu([&] { arrastar(campo); });
    const double zoom = MedirSegundos([&] {
      d->CbZoom->setCurrentIndex(0);
      d->CbZoom->setCurrentIndex(2);
      QCoreApplication::processEvents();
    });
    // The floor: the same drag of a bare label among as many.
    QWidget folha;
    // The labels in rows as the fields on a page, the status line below.
    auto* situacao = new QLabel(&folha);
    situacao->setGeometry(10, 290, 120, 16);
    std::vector<QLabel*> rotulos;
    for (int i = 0; i < 150; ++i) {
      rotulos.push_back(i == 75 ? new TRotuloArrastado(&folha, situacao)
                                : new QLabel(QStringLiteral("1548,52"), &folha));
      rotulos.back()->move(10 + i % 10 * 70, 10 + i / 10 * 18);
    }
    folha.show();
    ExigirPisoNaTela(folha, "sheet");
    QLabel* arrastado = rotulos[75];
    const double piso = MedirSegundos([&] { arrastar(arrastado); });
    const double pisoCpu = MedirSegundosCpu([&] { arrastar(arrastado); });
    if (situacao->text().isEmpty()) {
      state.SkipWithError("the floor's label never moved");
      break;
    }
    // The second figure: plain moves over as many labels, on a sheet of
    // their own. Every call moves its label to the other side (a move to
    // where a label already is returns at once and is no move at all).
    QWidget folhaSimples;
    std::vector<QLabel*> simples;
    for (int i = 0; i < 150; ++i) simples.push_back(new QLabel(QStringLiteral("1548,52"), &folhaSimples));
    folhaSimples.show();
    ExigirPisoNaTela(folhaSimples, "sheet of plain moves");
    const auto mover = [&] {
      for (int i = 0; i < kMovimentosDesenho; ++i) {
        QLabel* r = simples[size_t(i % 150)];
        r->move(r->x() == 21 ? 19 : 21, i % 150);
      }
      QCoreApplication::processEvents();
    };
    const double semEventos = MedirSegundos(mover);
    // For reference: the delivery of as many synthesized events to a plain label.
    const auto entregar = [&] {
      QTest::mousePress(simples[0], Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
      for (int i = 0; i < kMovimentosDesenho; ++i) QTest::mouseMove(simples[0], QPoint(i % 2 ? 1 : 3, 2));
      QTest::mouseRelease(simples[0], Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
      QCoreApplication::processEvents();
    };
    const double entrega = MedirSegundos(entregar);
    const double entregaCpu = MedirSegundosCpu(entregar);
    par.Adicionar(arrasto, piso);
    movimentos.Adicionar(arrasto, semEventos);
    parCpu.Adicionar(arrastoCpu, pisoCpu);
    state.SetIterationTime(arrasto);
    state.counters["entrega_ms"] = entrega * 1e3;
    state.counters["zoom_ms"] = zoom * 1e3;
    state.counters["entrega_cpu_ms"] = entregaCpu * 1e3;
    state.counters["entrega_x_piso_cpu"] = pisoCpu > 0 ? entregaCpu / pisoCpu : 0;
    state.counters["campos"] = campos;
  }
  // The drag against its bare floor, in wall time and in CPU time ("cpu_"),
  // and against the plain moves.
  par.Relatar(state);
  parCpu.Relatar(state, "cpu_");
  movimentos.Relatar(state, "movimentos_");
  RelatarMetas(state, 1.5, 0, 0, 0);
  delete d;
}

BENCHMARK(ArrastoDesenho)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_desenho_nota"), g_pastaDesenho,
                                    prepararDesenho);
}
