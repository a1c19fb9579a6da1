#include "platform/impressora_relatorio.h"

#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <stdexcept>

#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"

TRelatorio::TRelatorio(QWidget* parent) : QWidget(parent) {}

void TRelatorio::PintarPagina(QPainter& pintor) {
  const QRect area = pintor.viewport();
  const int largura = std::max(1, width() + MargemEsquerda);
  const double escala = double(area.width()) / largura;
  pintor.save();
  pintor.scale(escala, escala);
  render(&pintor, QPoint(MargemEsquerda, 0), QRegion(), QWidget::DrawChildren);
  pintor.restore();
}

int TRelatorio::PrepararPaginas(QPainter&) { return 1; }

void TRelatorio::PintarFolha(QPainter& pintor, int) { PintarPagina(pintor); }

bool TRelatorio::Print() {
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  impressora.DefinirOrientacao(Orientacao);
  if (!impressora.BeginDoc()) return false;
  QPainter& pintor = impressora.Canvas();
  const int paginas = PrepararPaginas(pintor);
  for (int i = 0; i < paginas; ++i) {
    if (i > 0 && !impressora.NewPage()) break;
    PintarFolha(pintor, i);
  }
  return impressora.EndDoc();
}

void TRelatorio::Preview() {
  QPrinter pagina(QPrinter::ScreenResolution);
  pagina.setPageSize(TamanhoPapel);
  pagina.setPageOrientation(Orientacao);
  QPrintPreviewDialog janela(&pagina);
  janela.setWindowTitle(windowTitle());
  connect(&janela, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
    QPainter pintor(p);
    const int paginas = PrepararPaginas(pintor);
    for (int i = 0; i < paginas; ++i) {
      if (i > 0) p->newPage();
      PintarFolha(pintor, i);
    }
  });
  ExecutarModal(janela);
}

bool TModeloRelatorio::LoadFromFile(const QString& arquivo, bool erroSeFaltar) {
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
