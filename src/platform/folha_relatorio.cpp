#include "platform/folha_relatorio.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace {
constexpr int kUnidadesPorPolegadaFolha = 96;
}

int TFolhaRelatorio::metric(PaintDeviceMetric m) const {
  switch (m) {
    case PdmWidth:
      return m_tamanho.width();
    case PdmHeight:
      return m_tamanho.height();
    case PdmWidthMM:
      return qRound(m_tamanho.width() * 25.4 / kUnidadesPorPolegadaFolha);
    case PdmHeightMM:
      return qRound(m_tamanho.height() * 25.4 / kUnidadesPorPolegadaFolha);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return kUnidadesPorPolegadaFolha;
    default:
      return QPicture::metric(m);
  }
}

void TFolhaRelatorio::Pintar(QPainter* pintor) const {
  auto* folha = const_cast<TFolhaRelatorio*>(this);
  // A file written once (a PDF counting the page's own 96 units an inch)
  // takes a deferred page straight, neither recorded nor read back; the
  // page stays deferred for whatever plays it next.
  if (m_pendente && pintor->paintEngine() && pintor->paintEngine()->type() == QPaintEngine::Pdf &&
      pintor->device()->logicalDpiX() == kUnidadesPorPolegadaFolha &&
      pintor->device()->logicalDpiY() == kUnidadesPorPolegadaFolha) {
    pintor->save();
    m_pendente(*pintor);
    pintor->restore();
    return;
  }
  if (m_pendente) {
    const std::function<void(QPainter&)> pintar = std::move(folha->m_pendente);
    folha->m_pendente = nullptr;
    QPainter gravador(folha);
    pintar(gravador);
  }
  folha->play(pintor);
}

const TFolhaRelatorio* TPaginasRelatorio::Pagina(int n) const {
  const int i = n - PrimeiraPagina;
  return i >= 0 && i < Quantidade() ? Folhas[size_t(i)].get() : nullptr;
}

QSize TamanhoFolha(const QPageSize& papel, QPageLayout::Orientation orientacao) {
  const QSizeF pol = papel.size(QPageSize::Inch);
  QSize s(qRound(pol.width() * kUnidadesPorPolegadaFolha), qRound(pol.height() * kUnidadesPorPolegadaFolha));
  if (orientacao == QPageLayout::Landscape) s.transpose();
  return s;
}

