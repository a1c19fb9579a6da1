/*
 * Shows a copy of an editor's formatted text as A4 pages stacked in a scroll area, and prints it.
 * The preview control owns the copied document and the zoom; a change of either resizes and
 * repaints the inner page widget, which reads both back from the control when it paints. The
 * dialog puts a toolbar over the control and keeps itself in one file-wide pointer from
 * construction until it is closed or destroyed. Until an editor is linked the control shows one
 * blank page.
 */
#include "shared/janelas_previa_rica.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "shared/mensagem.h"

namespace {

// A4 in points.
const QSizeF kPagina(595, 842);
// Measured in points like the page, so the gap grows with the zoom: 20 pixels at 200%.
const int kEntrePaginas = 10;

// The preview built last, not owned here.
TPreviewZizWord* g_aberta = nullptr;

// Draws the document's pages, one under the other, at the preview's zoom.
class Paginas : public QWidget {
public:
  explicit Paginas(const TPreviaTextoRico* previa) : m_previa(previa) {}

protected:
  void paintEvent(QPaintEvent*) override {
    const QTextDocument* doc = m_previa->Documento();
    if (!doc) return;
    QPainter p(this);
    const double z = m_previa->Zoom() / 100.0;
    p.scale(z, z);
    for (int i = 0; i < doc->pageCount(); ++i) {
      const QRectF pagina(0, i * (kPagina.height() + kEntrePaginas), kPagina.width(), kPagina.height());
      p.fillRect(pagina, Qt::white);
      p.setPen(Qt::gray);
      p.drawRect(pagina);
      p.save();
      // Page i starts at i * 842 in the document but at i * 852 on the widget, so its text moves
      // down by the gaps above it: 20 points for i = 2. The clip to the page's rectangle keeps its
      // neighbours' text out, and the restore undoes both for the next page.
      p.translate(0, pagina.top() - i * kPagina.height());
      const_cast<QTextDocument*>(doc)->drawContents(&p, QRectF(0, i * kPagina.height(), kPagina.width(),
                                                               kPagina.height()));
      p.restore();
    }
  }

private:
  const TPreviaTextoRico* m_previa;
};

}  // namespace

TPreviaTextoRico::TPreviaTextoRico(QWidget* pai) : QScrollArea(pai), m_documento(std::make_unique<QTextDocument>()) {
  m_documento->setPageSize(kPagina);
  setWidget(new Paginas(this));
  setBackgroundRole(QPalette::Dark);
  ajustarPaginas();
}

// Defined here because destroying the document needs its full type, which the header only
// declares.
TPreviaTextoRico::~TPreviaTextoRico() = default;

// The copy is a snapshot: later typing in the editor does not show until this is called again. A
// null editor gives a blank page.
void TPreviaTextoRico::Ligar(const QTextEdit* editor) {
  m_documento.reset(editor ? editor->document()->clone() : new QTextDocument);
  m_documento->setPageSize(kPagina);
  ajustarPaginas();
}

void TPreviaTextoRico::SetZoom(int zoom) {
  if (zoom <= 0) return;
  m_zoom = zoom;
  ajustarPaginas();
}

// "150%" gives 150 and "12.5%" gives 12. A text that starts with no number leaves the zoom as it
// was.
void TPreviaTextoRico::SetZoomTexto(const QString& texto) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(-?\\d+)")).match(texto.section('%', 0, 0));
  if (m.hasMatch()) SetZoom(m.captured(1).toInt());
}

int TPreviaTextoRico::PageCount() const { return m_documento->pageCount(); }

void TPreviaTextoRico::Imprimir(QPrinter* impressora) const {
  impressora->setFromTo(1, PageCount());
  m_documento->print(impressora);
}

// Three pages at 200% make the widget 1191 by 5113 pixels. The explicit update is needed because a
// new text with the same page count changes no size and would not repaint.
void TPreviaTextoRico::ajustarPaginas() {
  const double z = m_zoom / 100.0;
  const int n = std::max(1, m_documento->pageCount());
  widget()->resize(int(kPagina.width() * z) + 1, int((n * (kPagina.height() + kEntrePaginas)) * z) + 1);
  widget()->update();
}

TPreviewZizWord::TPreviewZizWord(QWidget* pai) : QDialog(pai) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Visualização de Texto Formatado Varnel"));
  g_aberta = this;

  wpPnlMenu = new QWidget(this);
  auto* menu = new QHBoxLayout(wpPnlMenu);
  QToolButton** ferramentas[] = {&WPToolButton1, &WPToolButton2, &WPToolButton3, &WPToolButton4, &WPToolButton5};
  const char* textos[] = {"Zoom", "Página", "Largura", "Duas", "Várias"};
  for (int i = 0; i < 5; ++i) {
    *ferramentas[i] = new QToolButton(wpPnlMenu);
    (*ferramentas[i])->setObjectName(QStringLiteral("WPToolButton%1").arg(i + 1));
    (*ferramentas[i])->setText(QString::fromUtf8(textos[i]));
    menu->addWidget(*ferramentas[i]);
  }
  SpeedButton1 = new QToolButton(wpPnlMenu);
  SpeedButton1->setText(QStringLiteral("+"));
  SpeedButton2 = new QToolButton(wpPnlMenu);
  SpeedButton2->setText(QStringLiteral("print"));
  menu->addWidget(SpeedButton1);
  menu->addWidget(SpeedButton2);
  menu->addStretch();

  WPPreview1 = new TPreviaTextoRico(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(wpPnlMenu);
  layout->addWidget(WPPreview1);
  resize(760, 600);

  connect(WPToolButton1, &QToolButton::clicked, this, [this] { WPToolButton1Click(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
}

// Covers a preview deleted without being closed; the test leaves a newer preview registered.
TPreviewZizWord::~TPreviewZizWord() {
  if (g_aberta == this) g_aberta = nullptr;
}

TPreviewZizWord* TPreviewZizWord::Aberta() { return g_aberta; }

void TPreviewZizWord::WPToolButton1Click() { WPPreview1->SetZoom(WPPreview1->Zoom() + 40); }

void TPreviewZizWord::SpeedButton1Click() { WPPreview1->SetZoomTexto(QString::number(WPPreview1->width() * 2)); }

void TPreviewZizWord::SpeedButton2Click() {
  // Checked first because printing starts at once, with no dialog to choose a printer.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    MostrarMensagem(QStringLiteral("Nenhuma impressora disponível !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
    return;
  }
  QPrinter impressora(QPrinter::HighResolution);
  WPPreview1->Imprimir(&impressora);
}

// Deletion on close comes later, so the pointer is dropped now and `Aberta` does not hand out a
// window that is closing.
void TPreviewZizWord::FormClose() {
  if (g_aberta == this) g_aberta = nullptr;
}

void TPreviewZizWord::closeEvent(QCloseEvent* evento) {
  FormClose();
  QDialog::closeEvent(evento);
}
