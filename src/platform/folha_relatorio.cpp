/*
 * Gives report pages a fixed geometry of 96 units to the inch and decides, when a page is played,
 * whether its painting has to be recorded at all. Stored pages and measuring pages answer size and
 * resolution through one helper, so a painting meets the same geometry on either; they differ in
 * their fallback for other metrics. A stored page may hold a pending paint function, which
 * `Pintar` either runs directly on the target or turns into a recording that later calls replay.
 */
#include "platform/folha_relatorio.h"

#include "platform/folha_conferencia.h"

#include <QPaintEngine>
#include <QPainter>
#include <climits>
#include <cmath>

namespace {

constexpr int kUnidadesPorPolegadaFolha = 96;

// A page's size and resolution; -1 for what the page's kind answers.
int metricaFolha(QSize tamanho, QPaintDevice::PaintDeviceMetric m) {
  switch (m) {
    case QPaintDevice::PdmWidth:
      return tamanho.width();
    case QPaintDevice::PdmHeight:
      return tamanho.height();
    case QPaintDevice::PdmWidthMM:
      // A width of 794 units is 794 * 25.4 / 96 = 210.08, answered as 210 mm.
      return qRound(tamanho.width() * 25.4 / kUnidadesPorPolegadaFolha);
    case QPaintDevice::PdmHeightMM:
      return qRound(tamanho.height() * 25.4 / kUnidadesPorPolegadaFolha);
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
      return kUnidadesPorPolegadaFolha;
    default:
      return -1;
  }
}

// Takes every paint command and keeps none.
class TMotorConferencia : public QPaintEngine {
public:
  TMotorConferencia() : QPaintEngine(AllFeatures) {}
  // Answering true lets a QPainter become active on the page; with false its begin would fail and
  // nothing could be measured.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawTextItem(const QPointF&, const QTextItem&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawLines(const QLineF*, int) override {}
  void drawRects(const QRectF*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawPoints(const QPointF*, int) override {}
  Type type() const override { return QPaintEngine::User; }
};

}  // namespace

int TFolhaRelatorio::metric(PaintDeviceMetric m) const {
  const int r = metricaFolha(m_tamanho, m);
  return r >= 0 ? r : QPicture::metric(m);
}

TFolhaConferencia::TFolhaConferencia(QSize tamanho)
    : m_tamanho(tamanho), m_motor(std::make_unique<TMotorConferencia>()) {}

TFolhaConferencia::~TFolhaConferencia() = default;

QPaintEngine* TFolhaConferencia::paintEngine() const { return m_motor.get(); }

int TFolhaConferencia::metric(PaintDeviceMetric m) const { return MetricaFolhaConferencia(m_tamanho, m); }

int MetricaFolhaConferencia(QSize tamanho, QPaintDevice::PaintDeviceMetric m) {
  if (const int r = metricaFolha(tamanho, m); r >= 0) return r;
  switch (m) {
    case QPaintDevice::PdmDepth:
      return 32;
    case QPaintDevice::PdmNumColors:
      return INT_MAX;
    case QPaintDevice::PdmDevicePixelRatio:
      return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
      // The ratio 1 above in Qt's fixed-point form, for callers that read fractional ratios.
      return int(QPaintDevice::devicePixelRatioFScale());
    default:
      return 0;
  }
}

void TFolhaRelatorio::Pintar(QPainter* pintor) const {
  auto* folha = const_cast<TFolhaRelatorio*>(this);
  // A file written once or a screen (a PDF or a picture of pixels counting
  // the page's own 96 units an inch) takes a deferred page straight, neither
  // recorded nor read back: a preview turning to a page paints it once, not
  // records it and then plays the record. The page stays deferred for
  // whatever plays it next.
  const QPaintEngine* motor = pintor->paintEngine();
  if (m_pendente && motor && (motor->type() == QPaintEngine::Pdf || motor->type() == QPaintEngine::Raster) &&
      pintor->device()->logicalDpiX() == kUnidadesPorPolegadaFolha &&
      pintor->device()->logicalDpiY() == kUnidadesPorPolegadaFolha) {
    // The page's painting may leave its own font, pen or transform behind; the caller gets the
    // painter back as it was.
    pintor->save();
    m_pendente(*pintor);
    pintor->restore();
    return;
  }
  if (m_pendente) {
    // Taken out before it runs and the member cleared explicitly, since a moved-from std::function
    // has no guaranteed state; later calls then go straight to the replay.
    const std::function<void(QPainter&)> pintar = std::move(folha->m_pendente);
    folha->m_pendente = nullptr;
    // The recorder must end with this block: the picture is complete only once its painter has
    // finished, and the replay follows.
    QPainter gravador(folha);
    pintar(gravador);
  }
  folha->play(pintor);
}

const TFolhaRelatorio* TPaginasRelatorio::Pagina(int n) const {
  // With PrimeiraPagina 5 and three sheets, page 6 is index 1, while 4 and 8 give null.
  const int i = n - PrimeiraPagina;
  return i >= 0 && i < Quantidade() ? Folhas[size_t(i)].get() : nullptr;
}

QSize TamanhoFolha(const QPageSize& papel, QPageLayout::Orientation orientacao) {
  // Letter paper, 8.5 x 11 inches, gives 816 x 1056 units, and 1056 x 816 in landscape.
  const QSizeF pol = papel.size(QPageSize::Inch);
  QSize s(qRound(pol.width() * kUnidadesPorPolegadaFolha), qRound(pol.height() * kUnidadesPorPolegadaFolha));
  if (orientacao == QPageLayout::Landscape) s.transpose();
  return s;
}

