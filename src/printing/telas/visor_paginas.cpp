/*
 * Draws the stored pages of a report on a grey scrolling surface, one at a time or up to four in a
 * row. The current page, the zoom and the one-or-several flag are the whole state, and paintEvent
 * reads them afresh on each repaint. The setters change that state first, then let ajustarBarras
 * measure with it, then ask for a repaint and emit VisaoMudou. Navegar turns keys into page
 * changes or scrolling.
 */
#include "printing/telas/visor_paginas.h"

#include <QPainter>
#include <QScrollBar>

#include "printing/regras/previa_regras.h"

namespace {
constexpr int kEspacoVisor = 10;
constexpr int kPaginasLadoALado = 4;
}  // namespace

TVisorPaginas::TVisorPaginas(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("rlViewer"));
  viewport()->setAutoFillBackground(true);
  QPalette p = viewport()->palette();
  p.setColor(QPalette::Window, QColor(128, 128, 128));
  viewport()->setPalette(p);
  setFocusPolicy(Qt::NoFocus);
}

// Only the pointer is kept, so the report must outlive its use here; null empties the view. The
// page is reset before ajustarBarras, which measures the current page.
void TVisorPaginas::DefinirPaginas(const TPaginasRelatorio* paginas) {
  m_paginas = paginas;
  m_pagina = paginas ? paginas->PrimeiraPagina : 1;
  ajustarBarras();
  viewport()->update();
  emit VisaoMudou();
}

int TVisorPaginas::UltimaPagina() const { return m_paginas ? std::max(1, m_paginas->UltimaPagina()) : 1; }

void TVisorPaginas::IrPara(int n) {
  const int primeira = m_paginas ? m_paginas->PrimeiraPagina : 1;
  // std::clamp is undefined when its upper bound is below the lower one, so the upper bound is
  // raised to at least the first page.
  n = std::clamp(n, primeira, std::max(primeira, UltimaPagina()));
  if (n == m_pagina) return;
  m_pagina = n;
  viewport()->update();
  emit VisaoMudou();
}

bool TVisorPaginas::DefinirZoom(int zoom) {
  if (zoom < kZoomMinimoPrevia) return false;
  m_varias = false;
  m_zoom = zoom;
  ajustarBarras();
  viewport()->update();
  emit VisaoMudou();
  return true;
}

QSize TVisorPaginas::tamanhoPagina() const {
  const TFolhaRelatorio* f = m_paginas ? m_paginas->Pagina(m_pagina) : nullptr;
  return f ? f->Tamanho() : QSize(794, 1123);
}

void TVisorPaginas::DefinirVarias(bool varias) {
  if (varias) {
    m_zoomUmaPagina = m_zoom;
    // The zoom at which the pages fit the viewer's width and height.
    const QSize t = tamanhoPagina();
    const int n = std::min(kPaginasLadoALado, std::max(1, UltimaPagina()));
    // Gaps are taken off before dividing: one before each page and one after the last, five for
    // four pages. With a viewport 1000 wide and pages 794 wide, (1000 - 50) / 3176 gives 0.299,
    // which the cut to int makes 29 percent.
    const double largura = double(viewport()->width() - kEspacoVisor * (n + 1)) / (t.width() * n);
    const double altura = double(viewport()->height() - 2 * kEspacoVisor) / t.height();
    m_zoom = std::max(kZoomMinimoPrevia, int(std::min(largura, altura) * 100));
  }
  m_varias = varias;
  ajustarBarras();
  viewport()->update();
  emit VisaoMudou();
}

int TVisorPaginas::PaginasVisiveis() const {
  if (!m_varias) return 1;
  // The row shortens near the end: with 10 pages and page 8 current, 10 - 8 + 1 gives 3.
  return std::min(kPaginasLadoALado, UltimaPagina() - m_pagina + 1);
}

void TVisorPaginas::ajustarBarras() {
  const QSize t = tamanhoPagina() * (m_zoom / 100.0);
  const int n = m_varias ? PaginasVisiveis() : 1;
  const int largura = n * t.width() + (n + 1) * kEspacoVisor;
  const int altura = t.height() + 2 * kEspacoVisor;
  // The range is just what does not fit: a row 735 wide in a viewport of 600 gives 0 to 135, and
  // one that fits gives 0 to 0.
  horizontalScrollBar()->setRange(0, std::max(0, largura - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setRange(0, std::max(0, altura - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
}

void TVisorPaginas::RolarPara(int x, int y) {
  horizontalScrollBar()->setValue(x);
  verticalScrollBar()->setValue(y);
}

void TVisorPaginas::Rolar(int dx, int dy) {
  RolarPara(horizontalScrollBar()->value() + dx, verticalScrollBar()->value() + dy);
}

void TVisorPaginas::RolarTopo() { verticalScrollBar()->setValue(0); }
void TVisorPaginas::RolarBase() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

bool TVisorPaginas::Navegar(int tecla, int passo) {
  switch (tecla) {
    case Qt::Key_PageUp:
      IrPara(m_pagina - passo);
      return true;
    case Qt::Key_PageDown:
      IrPara(m_pagina + passo);
      return true;
    case Qt::Key_Home:
      RolarTopo();
      return true;
    case Qt::Key_End:
      RolarBase();
      return true;
    case Qt::Key_Up:
      Rolar(0, -10);
      return true;
    case Qt::Key_Down:
      Rolar(0, 10);
      return true;
    case Qt::Key_Left:
      Rolar(-10, 0);
      return true;
    case Qt::Key_Right:
      Rolar(10, 0);
      return true;
    default:
      return false;
  }
}

void TVisorPaginas::resizeEvent(QResizeEvent* evento) {
  QAbstractScrollArea::resizeEvent(evento);
  ajustarBarras();
}

void TVisorPaginas::paintEvent(QPaintEvent*) {
  if (!m_paginas) return;
  QPainter pintor(viewport());
  const double escala = m_zoom / 100.0;
  const QSize t = tamanhoPagina() * escala;
  const int n = PaginasVisiveis();
  const int larguraTotal = n * t.width() + (n - 1) * kEspacoVisor;
  // A narrow row is centred; a wide one starts one gap from the edge and follows the bar. The two
  // do not mix, since the bar's range is zero while the row and its outer gaps fit.
  int x = std::max(kEspacoVisor, (viewport()->width() - larguraTotal) / 2) - horizontalScrollBar()->value();
  const int y = kEspacoVisor - verticalScrollBar()->value();
  for (int i = 0; i < n; ++i) {
    const TFolhaRelatorio* folha = m_paginas->Pagina(m_pagina + i);
    if (!folha) break;
    const QRect area(x, y, t.width(), t.height());
    pintor.fillRect(area, Qt::white);
    // save and restore keep the clip, shift and scale of one page from adding up on the next.
    pintor.save();
    pintor.setClipRect(area);
    pintor.translate(x, y);
    pintor.scale(escala, escala);
    folha->Pintar(&pintor);
    pintor.restore();
    x += t.width() + kEspacoVisor;
  }
}
