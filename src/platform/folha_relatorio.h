// Stored report pages: what a report engine hands to the screen, the PDF
// writer, the drawn printer and the text renderer.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPicture>
#include <functional>
#include <memory>
#include <vector>

// One stored page: the paint commands of the page, recorded once in report
// units (1/96 inch, the page's top-left corner at 0,0). Played on any device
// it keeps its physical size: 96 units are one inch on paper, in a PDF or on a
// 96-dpi screen.
class TFolhaRelatorio : public QPicture {
public:
  explicit TFolhaRelatorio(QSize tamanho = {794, 1123}) : m_tamanho(tamanho) {}
  QSize Tamanho() const { return m_tamanho; }
  // Plays the page on the painter (playing leaves the page as it was). A
  // deferred page is painted straight on a PDF or a 96-dpi picture (the
  // preview's screen); on any other device it is recorded first, once.
  void Pintar(QPainter* pintor) const;
  // The page's paint commands are recorded only when the page is first
  // played: a preview of a thousand pages records the few it shows, a print
  // the range it prints. `pintar` holds everything it paints (it may run
  // after the report that made it is gone).
  void Adiar(std::function<void(QPainter&)> pintar) { m_pendente = std::move(pintar); }

protected:
  int metric(PaintDeviceMetric m) const override;

private:
  QSize m_tamanho;
  std::function<void(QPainter&)> m_pendente;
};

// A prepared report: its pages, the last page known.
struct TPaginasRelatorio {
  std::vector<std::shared_ptr<TFolhaRelatorio>> Folhas;
  int PrimeiraPagina = 1;
  int Quantidade() const { return int(Folhas.size()); }
  int UltimaPagina() const { return PrimeiraPagina + Quantidade() - 1; }
  // Page n (from 1); null outside the report.
  const TFolhaRelatorio* Pagina(int n) const;
};

// The page size in report units for a paper and orientation.
QSize TamanhoFolha(const QPageSize& papel, QPageLayout::Orientation orientacao);

