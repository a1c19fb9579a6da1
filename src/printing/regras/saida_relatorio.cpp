/*
 * Turns the stored pages of a report into files or printer text by two routes. PDF and JPEG paint
 * each page straight onto their own device; the text and HTML outputs first replay it onto a
 * recording paint device, whose engine notes where texts, pictures and bars fall, and build from
 * that record. The text file is made from the same draft job that goes to a dot-matrix printer,
 * split again into lines. Page numbers count from the report's own first page, and a requested
 * range is cut to the pages that exist.
 */
#include "printing/regras/saida_relatorio.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextStream>
#include <cmath>

#include "platform/folha_conferencia.h"
#include "shared/rotinas_texto.h"

namespace ComandosEscP {
const QByteArray Reset("\x1b@\x1bx0", 5);
// Each pitch code pairs ESC P or ESC M with a byte that turns condensed print off (0x12) or on
// (0x0f), so one pitch can follow another without inheriting its condensing.
const QByteArray Cpp10("\x1bP\x12", 3);
const QByteArray Cpp12("\x1bM\x12", 3);
const QByteArray Cpp17("\x1bP\x0f", 3);
const QByteArray Cpp20("\x1bM\x0f", 3);
const QByteArray ExpandOn("\x1bW\x01", 3);
// The explicit length keeps the zero byte at the end; built from the bare literal, the array would
// stop before it.
const QByteArray ExpandOff("\x1bW\x00", 3);
const QByteArray BoldOn("\x1bG", 2);
const QByteArray BoldOff("\x1bH", 2);
}  // namespace ComandosEscP

namespace {

constexpr double kUnidadesPorColunaTexto = 9.6;  // 96 units an inch, 10 characters an inch
constexpr double kUnidadesPorLinhaTexto = 16;    // 6 lines an inch

// A paint device that keeps what is drawn on it as texts and pictures.
class TColetorConteudo : public QPaintDevice {
public:
  explicit TColetorConteudo(QSize tamanho) : m_tamanho(tamanho), m_motor(this) {}
  // Qt asks for a non-const engine from a const method, hence the cast.
  QPaintEngine* paintEngine() const override { return const_cast<Motor*>(&m_motor); }
  TConteudoFolha Conteudo;

protected:
  int metric(PaintDeviceMetric m) const override { return MetricaFolhaConferencia(m_tamanho, m); }

private:
  class Motor : public QPaintEngine {
  public:
    // Claiming all features keeps QPainter from emulating any: coordinates arrive untransformed,
    // and each draw method must map them itself.
    explicit Motor(TColetorConteudo* dono) : QPaintEngine(AllFeatures), m_dono(dono) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& estado) override {
      // The transform is valid in the state only when flagged as changed, so the last one is kept
      // for the drawing calls that follow.
      if (estado.state() & DirtyTransform) m_transformacao = estado.transform();
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      TConteudoFolha::Texto t;
      // Qt gives the baseline, while the record holds the top-left corner: a baseline at 40 with
      // an ascent of 12 is noted at 28, before the transform.
      t.Posicao = m_transformacao.map(QPointF(p.x(), p.y() - item.ascent()));
      t.Largura = item.width() * m_transformacao.m11();
      t.Altura = (item.ascent() + item.descent()) * m_transformacao.m22();
      t.Texto = item.text();
      m_dono->Conteudo.Textos.push_back(std::move(t));
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
      // Only the source part that shows is kept, already cut out, so a reader scales the whole
      // figure to its area.
      m_dono->Conteudo.Imagens.push_back({m_transformacao.mapRect(r), pm.toImage().copy(sr.toRect())});
    }
    void drawImage(const QRectF& r, const QImage& im, const QRectF& sr, Qt::ImageConversionFlags) override {
      m_dono->Conteudo.Imagens.push_back({m_transformacao.mapRect(r), im.copy(sr.toRect())});
    }
    void drawRects(const QRectF* r, int n) override {
      // Pen and brush are not looked at: an outlined rectangle is noted just like a filled one.
      for (int i = 0; i < n; ++i) m_dono->Conteudo.Barras.push_back(m_transformacao.mapRect(r[i]));
    }
    void drawRects(const QRect* r, int n) override {
      for (int i = 0; i < n; ++i) m_dono->Conteudo.Barras.push_back(m_transformacao.mapRect(QRectF(r[i])));
    }
    // A filled rectangle may come as a polygon or a path.
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode) override {
      // Only the bounding box is kept, so a slanted or curved shape becomes the upright rectangle
      // around it.
      if (n > 0) m_dono->Conteudo.Barras.push_back(m_transformacao.map(QPolygonF(QList<QPointF>(p, p + n))).boundingRect());
    }
    void drawPath(const QPainterPath& c) override {
      if (!c.isEmpty()) m_dono->Conteudo.Barras.push_back(m_transformacao.map(c).boundingRect());
    }

  private:
    TColetorConteudo* m_dono;
    QTransform m_transformacao;
  };
  QSize m_tamanho;
  Motor m_motor;
};

QString erroArquivoSaida(const QFileDevice& f) { return f.errorString(); }

QString nomeImagemHtml(const QString& arquivo, int n) {
  const QFileInfo fi(arquivo);
  return fi.completeBaseName() + QStringLiteral("_") + QString::number(n);
}

}  // namespace

TConteudoFolha LerConteudo(const TFolhaRelatorio& folha) {
  TColetorConteudo coletor(folha.Tamanho());
  {
    // The painter lives in its own block so that it has ended before the content is taken from the
    // device.
    QPainter pintor(&coletor);
    folha.Pintar(&pintor);
  }
  // A member of a local is not moved out by itself; without the move every text and picture list
  // would be copied.
  return std::move(coletor.Conteudo);
}

QStringList LinhasTexto(const TFolhaRelatorio& folha) {
  const TConteudoFolha conteudo = LerConteudo(folha);
  std::vector<QString> linhas;
  for (const auto& t : conteudo.Textos) {
    const QString texto = RotinasTexto::TirarAcento(t.Texto);
    // A blank text is passed over, or it would wipe out what an earlier one wrote in the same
    // columns.
    if (texto.trimmed().isEmpty()) continue;
    const int linha = std::max(0, int(std::lround(t.Posicao.y() / kUnidadesPorLinhaTexto)));
    const int coluna = std::max(0, int(std::lround(t.Posicao.x() / kUnidadesPorColunaTexto)));
    if (size_t(linha) >= linhas.size()) linhas.resize(size_t(linha) + 1);
    QString& l = linhas[size_t(linha)];
    // Pads the line to the text's end first, so the replacement has characters to cover: "AB"
    // taking three letters at column 5 grows to 8.
    if (l.size() < coluna + texto.size()) l = l.leftJustified(coluna + texto.size(), QLatin1Char(' '));
    l.replace(coluna, texto.size(), texto);
  }
  QStringList saida;
  for (QString& l : linhas) {
    while (l.endsWith(QLatin1Char(' '))) l.chop(1);
    // Empty lines between texts stay, since they hold the vertical spacing.
    saida << l;
  }
  while (!saida.isEmpty() && saida.last().isEmpty()) saida.removeLast();
  return saida;
}

QByteArray TextoRascunho(const TPaginasRelatorio& paginas, int de, int ate, bool comandos) {
  QByteArray saida;
  if (comandos) saida += ComandosEscP::Reset + ComandosEscP::Cpp10;
  for (int n = std::max(de, paginas.PrimeiraPagina); n <= std::min(ate, paginas.UltimaPagina()); ++n) {
    for (const QString& l : LinhasTexto(*paginas.Pagina(n))) saida += l.toLatin1() + "\r\n";
    saida += '\f';
  }
  return saida;
}

QString AjustarLinhaTexto(const QString& linha) {
  QString l = FiltrarCaracteres(linha);
  // Repeats until no match is left, because neighbours can share a blank: in " p p " blanking the
  // first leaves another " p ". A replacement must never contain what it replaces, or the loop
  // would not end.
  auto trocarTodos = [&l](const QString& de, const QString& para) {
    while (l.contains(de)) l = RotinasTexto::TrocarTexto(de, para, l);
  };
  trocarTodos(QStringLiteral("L "), QStringLiteral("  "));
  trocarTodos(QStringLiteral(" p "), QStringLiteral("   "));
  trocarTodos(QStringLiteral(" w "), QStringLiteral("   "));
  while (l.contains(QStringLiteral("    A"))) l = RotinasTexto::TrocarTexto(QStringLiteral("   A"), QStringLiteral("    "), l);
  return l.trimmed().isEmpty() ? QString() : l;
}

QString AjustarLinhaHtml(QString linha, const QStringList& nomesImagens) {
  for (const QString& nome : nomesImagens) {
    // An empty name ends the list; names after it are not tried.
    if (nome.isEmpty()) break;
    const int i = linha.indexOf(nome + QStringLiteral(".bmp"));
    // The 4 is the length of ".bmp". Searching with the extension keeps "rel_1" from matching
    // "rel_12.bmp".
    if (i >= 0) linha.replace(i, nome.size() + 4, nome + QStringLiteral(".jpg"));
  }
  return linha;
}

bool GravarArquivoRelatorio(const QString& arquivo, const QByteArray& dados, QString* erro) {
  QSaveFile f(arquivo);
  // The commit is reached only after a whole write; otherwise the uncommitted file is dropped and
  // an existing target stays as it was.
  if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit()) {
    if (erro) *erro = erroArquivoSaida(f);
    return false;
  }
  return true;
}

namespace {
// A PDF of hundreds of pages builds and frees each page's contents in turn:
// the memory freed by one page stays with the program for the next instead
// of going back to the system (and being faulted in again) at every page.
void guardarMemoriaEntrePaginas() {
#ifdef __GLIBC__
  // The static initialiser runs once, but the settings then hold for the whole process: blocks
  // below 32 MiB come from the heap, and up to 128 MiB free at its top is kept.
  static const bool feito = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    return true;
  }();
  (void)feito;
#endif
}
}  // namespace

bool ExportarPdf(const TPaginasRelatorio& paginas, int de, int ate, const QString& arquivo, QString* erro) {
  guardarMemoriaEntrePaginas();
  QSaveFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) {
    if (erro) *erro = erroArquivoSaida(f);
    return false;
  }
  de = std::max(de, paginas.PrimeiraPagina);
  ate = std::min(ate, paginas.UltimaPagina());
  {
    // The writer counts in report units (96 an inch, as the pages are
    // measured), so a page not recorded yet is painted straight into the
    // file (the PDF's coordinates are exact whatever the count).
    QPdfWriter pdf(&f);
    pdf.setResolution(96);
    // Without margins the painter's origin is the corner of the paper, as on the stored page.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter pintor;
    for (int n = de; n <= ate; ++n) {
      const TFolhaRelatorio* folha = paginas.Pagina(n);
      // The size must be set before the page starts, by begin for the first and newPage for the
      // others. A page 816 units wide comes out 8.5 inches.
      pdf.setPageSize(QPageSize(QSizeF(folha->Tamanho()) / 96.0, QPageSize::Inch));
      if (n == de) {
        if (!pintor.begin(&pdf)) break;
      } else {
        pdf.newPage();
      }
      folha->Pintar(&pintor);
    }
    // Ending the painter, then leaving the block, lets the writer finish the PDF in the file
    // before the commit.
    if (pintor.isActive()) pintor.end();
  }
  if (!f.commit()) {
    if (erro) *erro = erroArquivoSaida(f);
    return false;
  }
  return true;
}

bool ExportarTexto(const TPaginasRelatorio& paginas, int de, int ate, const QString& arquivo, QString* erro) {
  QByteArray saida;
  // Splitting at the line feed leaves the carriage return on each line and puts a page's form feed
  // at the head of the next piece, so both reach AjustarLinhaTexto.
  for (const QByteArray& linha : TextoRascunho(paginas, de, ate, false).split('\n')) {
    const QString l = AjustarLinhaTexto(QString::fromLatin1(linha));
    if (!l.isEmpty()) saida += l.toLatin1() + "\r\n";
  }
  return GravarArquivoRelatorio(arquivo, saida, erro);
}

bool ExportarHtml(const TPaginasRelatorio& paginas, int de, int ate, const QString& arquivo,
                  QStringList* nomesImagens, QString* erro) {
  const QString pasta = QFileInfo(arquivo).absolutePath();
  QString html = QStringLiteral(
      "<html><head><meta charset=\"utf-8\"><style>div.pagina{position:relative;border:1px solid #ccc;"
      "margin:8px auto}div.pagina span,div.pagina img{position:absolute;white-space:pre}</style></head><body>\n");
  // Counts through all pages, so picture names do not repeat from page to page.
  int figura = 0;
  for (int n = std::max(de, paginas.PrimeiraPagina); n <= std::min(ate, paginas.UltimaPagina()); ++n) {
    const TFolhaRelatorio* folha = paginas.Pagina(n);
    const TConteudoFolha conteudo = LerConteudo(*folha);
    // A CSS pixel is 1/96 inch, the same as a report unit, so sizes and positions pass over
    // without scaling.
    html += QStringLiteral("<div class=\"pagina\" style=\"width:%1px;height:%2px\">\n")
                .arg(folha->Tamanho().width())
                .arg(folha->Tamanho().height());
    // Pictures are written before texts, so that texts lie on top where they overlap. Bars are not
    // carried to the web page.
    for (const auto& im : conteudo.Imagens) {
      const QString nome = nomeImagemHtml(arquivo, ++figura);
      const QString bmp = pasta + QLatin1Char('/') + nome + QStringLiteral(".bmp");
      // The picture goes out as a bitmap and is kept as a JPEG.
      if (!im.Figura.save(bmp, "BMP") || !QImage(bmp).save(pasta + QLatin1Char('/') + nome + QStringLiteral(".jpg"), "JPG", 100)) {
        QFile::remove(bmp);
        if (erro) *erro = QStringLiteral("Não foi possível gravar a figura ") + nome;
        return false;
      }
      QFile::remove(bmp);
      if (nomesImagens) *nomesImagens << nome;
      html += QStringLiteral("<img src=\"%1.bmp\" style=\"left:%2px;top:%3px;width:%4px;height:%5px\">\n")
                  .arg(nome)
                  .arg(qRound(im.Area.x()))
                  .arg(qRound(im.Area.y()))
                  .arg(qRound(im.Area.width()))
                  .arg(qRound(im.Area.height()));
    }
    // The font takes 0.85 of the line's height, at least 1 pixel: 20 gives 17. The text is filled
    // in last, so a "%1" inside it is not taken for a placeholder.
    for (const auto& t : conteudo.Textos)
      html += QStringLiteral("<span style=\"left:%1px;top:%2px;font-size:%3px\">%4</span>\n")
                  .arg(qRound(t.Posicao.x()))
                  .arg(qRound(t.Posicao.y()))
                  .arg(std::max(1L, std::lround(t.Altura * 0.85)))
                  .arg(t.Texto.toHtmlEscaped());
    html += QStringLiteral("</div>\n");
  }
  html += QStringLiteral("</body></html>\n");
  return GravarArquivoRelatorio(arquivo, html.toUtf8(), erro);
}

bool ExportarJpeg(const TPaginasRelatorio& paginas, const QString& base, QString* erro) {
  for (int n = paginas.PrimeiraPagina; n <= paginas.UltimaPagina(); ++n) {
    const TFolhaRelatorio* folha = paginas.Pagina(n);
    QImage imagem(folha->Tamanho(), QImage::Format_RGB32);
    // A new image holds undefined pixels, and the page need not paint its whole background.
    imagem.fill(Qt::white);
    {
      QPainter pintor(&imagem);
      folha->Pintar(&pintor);
    }
    // The suffix is the page's number, not its position: two pages starting at 5 give "_5" and
    // "_6".
    const QString nome = paginas.Quantidade() == 1 ? base + QStringLiteral(".jpg")
                                                   : base + QStringLiteral("_%1.jpg").arg(n);
    QSaveFile f(nome);
    // The format is named because an image saved to a device has no file extension to tell it
    // from.
    if (!f.open(QIODevice::WriteOnly) || !imagem.save(&f, "JPG", 100) || !f.commit()) {
      if (erro) *erro = erroArquivoSaida(f);
      return false;
    }
  }
  return true;
}
