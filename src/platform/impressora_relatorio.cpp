/*
 * Turns a report widget into stored pages and plays them on the drawn printer. `Prepare` asks the
 * virtual `PrepararPaginas` for the page count, then stores each page either painted at once or as
 * a deferred painting. `Print` and the preview read them through `Paginas`, which prepares only
 * when `m_preparado` is false.
 */
#include "platform/impressora_relatorio.h"

#include <QFile>
#include <QPainter>
#include <stdexcept>

#include "platform/impressora_desenho.h"

TRelatorio::TRelatorio(QWidget* parent) : QWidget(parent) {}

std::function<void(TRelatorio&)>& TRelatorio::Visualizador() {
  static std::function<void(TRelatorio&)> f;
  return f;
}

void TRelatorio::PintarPagina(QPainter& pintor) {
  const QRect area = pintor.viewport();
  // The width plus left margin fills the viewport: 700 + 100 on a 1600 wide viewport scales by 2.
  // The minimum of 1 avoids a division by zero.
  const int largura = std::max(1, width() + MargemEsquerda);
  const double escala = double(area.width()) / largura;
  pintor.save();
  pintor.scale(escala, escala);
  render(&pintor, QPoint(MargemEsquerda, 0), QRegion(), QWidget::DrawChildren);
  pintor.restore();
}

int TRelatorio::PrepararPaginas(QPainter&) { return 1; }

void TRelatorio::PintarFolha(QPainter& pintor, int) { PintarPagina(pintor); }

std::function<void(QPainter&)> TRelatorio::FolhaAdiada(int) { return {}; }

void TRelatorio::Prepare() {
  m_paginas = {};
  NaoImpressos.clear();
  const QSize tamanho = TamanhoFolha(TamanhoPapel, Orientacao);
  // The layout pass measures on a page of the report's size; each page is
  // then recorded once.
  int paginas = 0;
  {
    TFolhaRelatorio medida(tamanho);
    QPainter pintor(&medida);
    paginas = PrepararPaginas(pintor);
  }
  for (int i = 0; i < paginas; ++i) {
    auto folha = std::make_shared<TFolhaRelatorio>(tamanho);
    // An empty function means the page must be painted now, while the report still holds its
    // layout.
    if (std::function<void(QPainter&)> adiada = FolhaAdiada(i)) {
      folha->Adiar(std::move(adiada));
    } else {
      QPainter pintor(folha.get());
      PintarFolha(pintor, i);
    }
    m_paginas.Folhas.push_back(std::move(folha));
  }
  m_preparado = true;
}

const TPaginasRelatorio& TRelatorio::Paginas() {
  if (!m_preparado) Prepare();
  return m_paginas;
}

bool TRelatorio::Print() {
  // Set before the job starts, since `ImprimirPaginas` calls `BeginDoc` at once.
  ImpressoraDesenho().DefinirOrientacao(Orientacao);
  const TPaginasRelatorio& p = Paginas();
  const bool ok = ImprimirPaginas(p, PaginaInicial > 0 ? PaginaInicial : p.PrimeiraPagina,
                                  PaginaFinal > 0 ? PaginaFinal : p.UltimaPagina());
  // The next print lays the report out again, with the data it has then.
  m_preparado = false;
  return ok;
}

void TRelatorio::Preview() {
  if (Visualizador()) Visualizador()(*this);
}

bool ImprimirPaginas(const TPaginasRelatorio& paginas, int de, int ate, QString* erro) {
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  // With pages 1 to 5, a request for 0 to 9 prints 1 to 5.
  de = std::max(de, paginas.PrimeiraPagina);
  ate = std::min(ate, paginas.UltimaPagina());
  if (!impressora.BeginDoc()) {
    if (erro) *erro = impressora.UltimoErro();
    return false;
  }
  QPainter& pintor = impressora.Canvas();
  for (int n = de; n <= ate; ++n) {
    // `BeginDoc` already provides the first page. When a new page fails, the loop stops but
    // `EndDoc` still closes the job.
    if (n > de && !impressora.NewPage()) break;
    // Keeps one page's painter changes from reaching the next.
    pintor.save();
    paginas.Pagina(n)->Pintar(&pintor);
    pintor.restore();
  }
  const bool ok = impressora.EndDoc();
  if (!ok && erro) *erro = impressora.UltimoErro();
  return ok;
}

bool TModeloRelatorio::LoadFromFile(const QString& arquivo, bool erroSeFaltar) {
  // Name and content are reset before opening, so a failed load leaves no content from an earlier
  // template.
  Arquivo = arquivo;
  Conteudo.clear();
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) {
    if (erroSeFaltar) throw std::runtime_error(("Arquivo não encontrado: " + arquivo).toStdString());
    return false;
  }
  Conteudo = f.readAll();
  return true;
}
