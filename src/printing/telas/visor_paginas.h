// The page viewer of the report previews: one stored page, or several side
// by side, at a zoom in percent (100: one report unit a screen pixel).
// Pages are played from the store; nothing is laid out again.
#pragma once

#include <QAbstractScrollArea>

#include "platform/folha_relatorio.h"

class TVisorPaginas : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit TVisorPaginas(QWidget* parent = nullptr);

  void DefinirPaginas(const TPaginasRelatorio* paginas);
  const TPaginasRelatorio* Paginas() const { return m_paginas; }
  int PaginaAtual() const { return m_pagina; }
  int UltimaPagina() const;
  // Shows page n (clamped to the report).
  void IrPara(int n);
  int Zoom() const { return m_zoom; }
  // Refused (false, zoom kept) below the smallest zoom.
  bool DefinirZoom(int zoom);
  // Several pages side by side at the zoom that fits them; false: one page.
  void DefinirVarias(bool varias);
  bool Varias() const { return m_varias; }
  // How many pages are shown at once.
  int PaginasVisiveis() const;
  void RolarPara(int x, int y);
  void Rolar(int dx, int dy);
  void RolarTopo();
  void RolarBase();
  // The page keys: Page Up and Page Down by `passo` pages, Home and End to the
  // top and bottom of the page, the arrows scroll by 10. False for any other key.
  bool Navegar(int tecla, int passo);

signals:
  // Page, zoom or the several-pages view changed.
  void VisaoMudou();

protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

private:
  void ajustarBarras();
  QSize tamanhoPagina() const;
  const TPaginasRelatorio* m_paginas = nullptr;
  int m_pagina = 1;
  int m_zoom = 90;
  int m_zoomUmaPagina = 90;
  bool m_varias = false;
};
