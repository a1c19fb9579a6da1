/*
 * Lays out and paints list reports from a database query, portrait or landscape. Callers describe
 * the report on a hidden form, TGenerico01, whose labels and cells hold the titles, columns, sums
 * and memo fields. PrepararPaginas reads that form, walks the query and stores the finished texts,
 * row heights and page split in a Desenho. pintarDesenho then draws a page from that Desenho
 * alone, so painting can come later, when the form or the query has moved on. Preparation has to
 * run first, and painting advances by the heights it measured, so the two must be changed
 * together.
 */
#include "reports/generico01.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPaintDevice>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "platform/banco.h"
#include "printing/regras/layout_relatorio.h"
#include "printing/regras/texto_celula.h"
#include "reports/regras/colunas_lista.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/regras/calculo_expressao.h"

// A QPointer turns null by itself when the form is destroyed, which is how CriarGenerico01 knows
// that it has to build another.
QPointer<TGenerico01> Generico01;

// The same form is handed out again while it lives, so it still carries the settings of its last
// report until Limpar is called.
TGenerico01& CriarGenerico01() {
  if (!Generico01) Generico01 = new TGenerico01;
  return *Generico01;
}

// Fills pages greedily with row indices and does not split a row. With a body of 100 and heights
// 40, 50 and 30, the pages are {0, 1} and {2}, since 90 + 30 passes 100. No rows at all still
// gives one empty page, so a report has a sheet for its heading.
std::vector<std::vector<int>> DistribuirLinhas(double alturaCorpo, const std::vector<double>& alturas) {
  std::vector<std::vector<int>> folhas(1);
  double usado = 0;
  for (int i = 0; i < int(alturas.size()); ++i) {
    const double h = alturas[size_t(i)];
    // The test on usado lets a row taller than the whole body stay on the page it starts; without
    // it such a row would leave an empty page before it.
    if (usado > 0 && usado + h > alturaCorpo) {
      folhas.emplace_back();
      usado = 0;
    }
    folhas.back().push_back(i);
    usado += h;
  }
  return folhas;
}

namespace {
// Server column types as the client library numbers them.
enum : int { kDecimal = 0, kFloat = 4, kDouble = 5, kTimestamp = 7, kDate = 10, kDateTime = 12, kNewDate = 14,
             kNewDecimal = 246 };

// Text that does not look like markup is returned untouched, which spares building a document for
// it and keeps its spacing as it is.
QString textoPlano(const QString& texto) {
  if (!Qt::mightBeRichText(texto)) return texto;
  QTextDocument documento;
  documento.setHtml(texto);
  return documento.toPlainText();
}

}  // namespace

// Formats by the server's column type. Null gives an empty text, an invalid date gives an empty
// text too, and a field without column information falls to the plain string. The date format
// applies to date types only; numbers of the four decimal types get two decimals.
QString TextoCampoRelatorio(const TCampo& f, const QString& formatoData) {
  if (f.IsNull()) return {};
  switch (f.Info() ? f.Info()->Tipo : -1) {
    case kDate:
    case kNewDate: {
      const QDate d = f.AsDate();
      return d.isValid() ? d.toString(formatoData.isEmpty() ? QStringLiteral("dd/MM/yyyy") : formatoData) : QString();
    }
    case kDateTime:
    case kTimestamp: {
      const QDateTime d = f.AsDateTime();
      return d.isValid() ? d.toString(formatoData.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss") : formatoData)
                         : QString();
    }
    case kDecimal:
    case kFloat:
    case kDouble:
    case kNewDecimal: {
      // Built once and kept, as this runs for each cell of a list. It gives a decimal comma:
      // 1234.5 becomes 1.234,50.
      static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
      return brasil.toString(f.AsFloat(), 'f', 2);
    }
    default:
      return f.AsString();
  }
}

// A field name the query does not have prints as nothing instead of failing.
QString TextoCampoRelatorio(const TConsulta& dados, const QString& campo) {
  const auto f = dados.FindField(campo);
  return f ? TextoCampoRelatorio(*f) : QString();
}

// Finds the position of a field by name, ignoring case, so that the row loop can read by index and
// not search by name in each row. Returns -1 when the query lacks the field, and the column then
// prints blank.
int ColunaCampoRelatorio(const TConsulta& dados, const QString& campo) {
  for (int i = 0; i < dados.FieldCount(); ++i)
    if (dados.FieldInfo(i).Nome.compare(campo, Qt::CaseInsensitive) == 0) return i;
  return -1;
}


// The size is set in pixels of the 96-per-inch layout, so it does not follow the device's
// resolution; the painter's scale does that. 12 points become 16 pixels, and 7 points become 9.33,
// rounded to 9. The floor of 1 is needed because Qt refuses a pixel size of zero.
QFont FonteLista(const QString& familia, double pontos, bool negrito) {
  QFont f = FonteRelatorio(familia, pontos, negrito);
  f.setPixelSize(std::max(1, int(std::lround(pontos * 96.0 / 72.0))));
  f.setBold(negrito);
  return f;
}

// A label's caption counts when it is neither blank nor the label's own name.
bool RotuloUsado(const QLabel* l) {
  const QString t = l->text();
  return t != l->objectName() && !t.trimmed().isEmpty();
}

// A cell still holding its own object name as its field counts as unused, the same convention
// RotuloUsado applies to captions.
bool CampoUsado(const TCelulaLista* c) { return !c->DataField.isEmpty() && c->DataField != c->objectName(); }

// The value a formula or field reads on the row the data stands on.
double ValorCelulaLista(const TConsulta& dados, const TCelulaLista* c) {
  // A formula wins over a field when both are set. Its names are looked up in the current row, and
  // a name the query lacks is passed on as "no value", not as zero.
  if (!c->DataFormula.isEmpty())
    return RegrasColunasLista::AvaliarFormula(c->DataFormula, [&dados](const QString& nome) -> std::optional<double> {
      const auto f = dados.FindField(nome);
      if (!f) return std::nullopt;
      return f->AsFloat();
    });
  const auto f = dados.FindField(c->DataField);
  // A missing or null field counts as 0, so it leaves a sum unchanged.
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

namespace {
// The layout is in report pixels (96 per inch).
constexpr double kMm = 96.0 / 25.4;
// Width of the slot between two columns; the vertical rule is drawn in its middle, 2.5 pixels in.
constexpr double kSeparador = 5;
// Height of the caption strip, which is counted inside AlturaCabecalho and takes its lowest part.
constexpr double kFaixaTitulos = 22;
// Height kept for the footer line; the page split subtracts it and pintarDesenho writes in it, so
// both must use this value.
constexpr double kRodapePagina = 12;
const QColor kAmarelo(255, 255, 223);

// The row shading of each list, white first after start-up and carried on
// from report to report.
bool g_amareloRetrato = false, g_amareloPaisagem = false;

// The cell's own mask comes first. Without one, the fifth sum has a different default from the
// other four.
QString mascaraSoma(const TCelulaLista* s, int n) {
  if (!s->DisplayMask.isEmpty()) return s->DisplayMask;
  return n == 5 ? QStringLiteral(",0.00") : QStringLiteral("#,##0.00");
}

}  // namespace

TRelatorioLista::TRelatorioLista(QWidget* parent) : TRelatorio(parent) {
  // Lets the owner of the pages move the query to a row. Zero or a negative number means the first
  // row, and a closed or absent query is left alone.
  PosicionarDados = [this](int registro) {
    if (!Dados || !Dados->Active()) return;
    if (registro > 0)
      Dados->SetRecNo(registro);
    else
      Dados->First();
  };
}

// Copies the picture and texts out of the labels, so that painting later does not depend on what
// the form holds by then. Emissao is the moment of this call, not of painting.
void TCabecalhoLista::Tomar(double escala, int tamanhoFonte, const QLabel* imagem, const QLabel* principal,
                            const QLabel* secundario, const QLabel* terciario) {
  Escala = escala;
  TamanhoFonte = tamanhoFonte;
  Logo = imagem->pixmap();
  Titulos[0] = principal->text();
  Titulos[1] = secundario->text();
  Titulos[2] = terciario->text();
  Emissao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

// Has to run after Tomar: without the main form, or when its clock text is empty, DataHora falls
// back to the Emissao that Tomar filled. An empty version falls back to the one built into the
// program.
void TCabecalhoLista::TomarSistema() {
  if (FormProceda) {
    Versao = FormProceda->VersaoModulo.Text;
    DataHora = FormProceda->DataHoraDisplay.Text;
    Operador = FormProceda->ApelidoUsuario.Text;
  }
  if (Versao.isEmpty()) Versao = QStringLiteral(VARNEL_VERSION);
  if (DataHora.isEmpty()) DataHora = Emissao;
}

// Draws in report pixels across the width w, with pagina counted from zero. The date and time are
// read at each call, so they show when the page was painted and not d.DataHora.
void PintarCabecalhoQuick(QPainter& pintor, const TCabecalhoLista& d, double w, int pagina) {
  if (!d.Logo.isNull()) {
    // Fits the logo in the box without distortion: a picture of 174 by 49 is halved to 87 by 24.5.
    // A smaller one is enlarged the same way.
    const QSizeF t = QSizeF(d.Logo.size()).scaled(QSizeF(87, 49), Qt::KeepAspectRatio);
    pintor.drawPixmap(QRectF(QPointF(4, 4), t), d.Logo, QRectF(d.Logo.rect()));
  }
  // A title too wide for its place is written smaller, and cut visibly only
  // below the legible size.
  const auto titulo = [&pintor](const QFont& f, const QRectF& area, const QString& texto) {
    TextoNaCelula(pintor, area, texto, f, Qt::AlignHCenter | Qt::AlignVCenter, TConteudoCelula::Texto, false);
  };
  // The 198 is 99 on the left for the logo and 99 on the right for the page block, which starts at
  // w - 99. The titles are thus centred between them.
  const double largura = std::max(1.0, w - 198);
  titulo(FonteLista(QStringLiteral("Arial"), 12, true), QRectF(99, 3, largura, 22), d.Titulos[0]);
  titulo(FonteLista(QStringLiteral("Arial"), 10, true), QRectF(99, 27, largura, 20), d.Titulos[1]);
  pintor.drawLine(QPointF(0, 56), QPointF(w - 15, 56));
  titulo(FonteLista(QStringLiteral("Arial"), 7), QRectF(0, 58, w - 15, 16), d.Titulos[2]);
  const QFont pequena = FonteLista(QStringLiteral("MS Serif"), 7);
  const QDateTime agora = QDateTime::currentDateTime();
  const QString rotulos[] = {QStringLiteral("Página:"), QStringLiteral("Data:"), QStringLiteral("Hora:"),
                             QStringLiteral("Versão:")};
  const QString valores[] = {QString::number(pagina + 1), agora.toString(QStringLiteral("dd/MM/yyyy")),
                             agora.toString(QStringLiteral("hh:mm:ss")), d.Versao};
  // The four lines step by 12 from y = 4 and end at 52, just above the rule at 56.
  for (int i = 0; i < 4; ++i) {
    TextoNaCelula(pintor, QRectF(w - 99, 4 + 12 * i, 42, 12), rotulos[i], pequena, Qt::AlignLeft | Qt::AlignVCenter,
                  TConteudoCelula::Texto, false);
    TextoNaCelula(pintor, QRectF(w - 57, 4 + 12 * i, 57, 12), valores[i], pequena, Qt::AlignLeft | Qt::AlignVCenter,
                  TConteudoCelula::Automatico, false);
  }
}

// Coordinates are report pixels and pagina counts from zero. A negative linhaTerciario means that
// there is no third title, so neither its rule nor its text is drawn.
void PintarCabecalhoLista(QPainter& pintor, const TCabecalhoLista& d, double largura, int pagina, int paginas,
                          bool paisagem, const QRectF& caixaLogo, double linhaTerciario) {
  if (!d.Logo.isNull()) {
    const QSizeF tamanho = QSizeF(d.Logo.size()).scaled(caixaLogo.size(), Qt::KeepAspectRatio);
    // Half of the room left over on each side centres the logo: in a box 100 wide, a logo 60 wide
    // starts 20 in.
    pintor.drawPixmap(QRectF(QPointF(caixaLogo.x() + (caixaLogo.width() - tamanho.width()) / 2,
                                     caixaLogo.y() + (caixaLogo.height() - tamanho.height()) / 2),
                             tamanho),
                      d.Logo, QRectF(d.Logo.rect()));
  }
  const double blocoX = paisagem ? 966 : 640;
  // Keeps the titles from running into the block on the right. In portrait both limits are 532
  // (640 - 2 - 106); in landscape 848 is below 858 and decides.
  const double larguraTitulos = std::min(paisagem ? 848.0 : 532.0, blocoX - 2 - 106);
  // A title too wide for its place is written smaller, and cut visibly only
  // below the legible size.
  auto titulo = [&](const QFont& f, double topo, double altura, const QString& texto) {
    TextoNaCelula(pintor, QRectF(106, topo, larguraTitulos, altura), texto, f, Qt::AlignCenter, TConteudoCelula::Texto,
                  false);
  };
  titulo(FonteLista(QStringLiteral("Arial"), 12, true), 3, 24, d.Titulos[0]);
  titulo(FonteLista(QStringLiteral("Arial"), 10, true), 30, 20, d.Titulos[1]);
  const QFont pequena = FonteLista(QStringLiteral("MS Serif"), 7);
  const double larguraBloco = largura - blocoX;
  const QString valores[] = {QStringLiteral("%1/%2").arg(pagina + 1).arg(paginas), d.DataHora, d.Operador, d.Versao};
  const QString rotulos[] = {QStringLiteral("Página:"), QStringLiteral("Data:"), QStringLiteral("Oper:"),
                             QStringLiteral("Versão:")};
  const double rotuloLargura = 38;
  for (int i = 0; i < 4; ++i) {
    const QRectF r(blocoX, 4 + 12 * i, rotuloLargura, 12);
    // The value gets what the block has left after its label, and at least 10 so that a narrow
    // page does not give a negative width.
    const QRectF v(blocoX + rotuloLargura, 4 + 12 * i, std::max(10.0, larguraBloco - rotuloLargura), 12);
    TextoNaCelula(pintor, r, rotulos[i], pequena, Qt::AlignLeft | Qt::AlignVCenter, TConteudoCelula::Texto, false);
    TextoNaCelula(pintor, v, valores[i], pequena, (i == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                  TConteudoCelula::Automatico, false);
  }
  if (linhaTerciario >= 0) {
    pintor.drawLine(QPointF(0, linhaTerciario), QPointF(largura, linhaTerciario));
    const QFont terciario = FonteLista(paisagem ? QStringLiteral("MS Serif") : QStringLiteral("Arial Narrow"), 7);
    TextoNaCelula(pintor, QRectF(0, linhaTerciario, largura, 17), d.Titulos[2], terciario, Qt::AlignCenter,
                  TConteudoCelula::Texto, false);
  }
}

// A finished snapshot of one report. The report and the functions from FolhaAdiada share it, and
// painting takes it as const, so what is needed on paper must be stored here during preparation.
struct TRelatorioLista::Desenho : TCabecalhoLista {
  bool Paisagem = false;
  double Esquerda = 0, Topo = 0, Largura = 0, AlturaFolha = 0;
  // 98 with a third title and 80 without; pintarDesenho tells the two cases apart by testing for
  // more than 80.
  double AlturaCabecalho = 98;
  struct Coluna {
    QString Titulo;
    double X, Largura;
    Qt::Alignment Alinhamento;
    int TamanhoFonte = 0;  // the column's own data font (0: the list's)
    bool Cresce = false;   // wrapped whole, the row as tall as it needs
  };
  std::vector<Coluna> Colunas;
  // One fewer than the columns, since no slot comes before the first.
  std::vector<double> Separadores;  // left edge of each separator's slot
  // The height of a plain row. A row's own Altura may be larger, for a picture or wrapped text,
  // while its one-line texts stay placed by this value.
  double AlturaLinha = 16;
  // Each row: its band's height, shading, and what prints under it.
  struct Linha {
    double Altura = 16;
    bool Amarela = false;
    QString Abaixo;         // the caller's text under the row (plain)
    double AlturaAbaixo = 0;
    QString Memo;           // the memo band (plain or rich)
    bool MemoRico = false;
    double AlturaMemo = 0;
  };
  std::vector<Linha> Linhas;
  // A flat table: row r, column c is at r * columns + c. With three columns, row 2 and column 1 is
  // entry 7. Empty texts are stored too, or later entries would shift to other columns.
  std::vector<QString> Textos;  // one per column, row after row
  // For each text, its width when it is written straight on one line at its
  // column's font (it fits as it stands); -1 when it goes through the
  // fitting routine (or its column grows with it).
  std::vector<double> Retos;
  // The picture of each row: after the last column, or at the right edge.
  bool ComFoto = false;
  double FotoX = 0, FotoLargura = 0, FotoAltura = 0;
  // One entry per row, empty when the row has no picture, so that the row index finds it. The
  // bytes are decoded only when the page is painted.
  std::vector<QByteArray> Fotos;
  // The row indices of each page, as DistribuirLinhas made them.
  std::vector<std::vector<int>> Folhas;
  // The totals line of the callers' sums (only when the report had its data).
  bool ComDados = false;
  struct Total {
    // A copy of the caller's sum, so that clearing Somas for another report does not touch pages
    // already prepared.
    TGenerico01::Soma Soma;
    QString Valor;
  };
  std::vector<Total> Totais;
  // The totals band: its labels and sums where they print.
  bool ComTotalizador = false;
  struct Celula {
    QString Texto;
    double X, Largura;
    Qt::Alignment Alinhamento;
  };
  std::vector<Celula> Totalizador;
  QString Rodape;  // the text after the totals
  double AlturaRodape = 0;
};

namespace {
// A text without line breaks or tabs (written as it stands on one line).
bool umaLinha(const QString& texto) {
  // Control characters below 0x20 include tabs and line breaks, which a straight drawText at a
  // point would not lay out.
  for (const QChar ch : texto)
    if (ch.unicode() < 0x20 || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator) return false;
  return true;
}

// Measures what pintarTexto will draw. Font, zero margin, width and wrapping must stay the same in
// both, or the text would overrun the height reserved for it or leave a gap.
double alturaTexto(const QFont& fonte, double largura, const QString& texto, bool rico) {
  if (texto.isEmpty()) return 0;
  if (rico) {
    QTextDocument doc;
    doc.setDefaultFont(fonte);
    doc.setDocumentMargin(0);
    doc.setHtml(texto);
    doc.setTextWidth(largura);
    return doc.size().height();
  }
  // The very tall rectangle leaves the height open, so only the width makes the text wrap.
  return QFontMetricsF(fonte).boundingRect(QRectF(0, 0, largura, 1e7), Qt::TextWordWrap, texto).height();
}

void pintarTexto(QPainter& pintor, const QFont& fonte, const QRectF& area, const QString& texto, bool rico) {
  if (texto.isEmpty()) return;
  if (!rico) {
    pintor.setFont(fonte);
    pintor.drawText(area, Qt::TextWordWrap, texto);
    return;
  }
  QTextDocument doc;
  doc.setDefaultFont(fonte);
  doc.setDocumentMargin(0);
  doc.setHtml(texto);
  doc.setTextWidth(area.width());
  // A text document draws from its own origin, so the painter is moved to the area's corner and
  // then put back for the caller.
  pintor.save();
  pintor.translate(area.topLeft());
  doc.drawContents(&pintor, QRectF(0, 0, area.width(), area.height()));
  pintor.restore();
}
}  // namespace

// Builds the whole report once and returns the number of pages, at least one. The order matters:
// columns come before rows because wrapping needs their widths, rows before the page split because
// it needs their heights, and medirRetos before the check of what fits. The query's position is
// put back after each walk.
int TRelatorioLista::PrepararPaginas(QPainter& pintor) {
  // Device pixels per report pixel: a 600 dpi printer gives 6.25. Dividing the device size by it
  // brings the sheet into layout units.
  const double escala = std::max(0.01, pintor.device()->logicalDpiX() / 96.0);
  m_folhas.clear();
  // Lets go of the old drawing only; a function obtained earlier from FolhaAdiada keeps its own
  // share and can still paint it.
  m_desenho.reset();
  TGenerico01& modelo = *m_modelo;
  const bool paisagem = modelo.Paisagem();
  auto d = std::make_shared<Desenho>();
  d->Tomar(escala, modelo.TamanhoFonte, modelo.Imagem, modelo.TituloPrincipal, modelo.TituloSecundario,
           modelo.TituloTerciario);
  d->Paisagem = paisagem;
  d->Esquerda = 8 * kMm;
  d->Topo = 5 * kMm;
  d->AlturaFolha = pintor.device()->height() / escala;
  // The usable width is the sheet less 8 mm on the left and 3 mm on the right, or 4 mm in
  // landscape.
  d->Largura = pintor.device()->width() / escala - d->Esquerda - (paisagem ? 4 : 3) * kMm;
  d->AlturaCabecalho = modelo.TituloTerciario->text().isEmpty() ? 80 : 98;
  d->TomarSistema();
  d->ComDados = Dados != nullptr;

  // Columns: packed from the left, one separator between two used ones,
  // shrunk together when they don't fit the page.
  modelo.Empacotar();
  const auto colunas = modelo.Colunas();
  double total = 0;
  for (const auto& c : colunas) total += c.Largura;
  // The slots between columns keep their full width and are taken off before the columns are
  // shrunk.
  const double separadores = colunas.empty() ? 0 : kSeparador * double(colunas.size() - 1);
  // The picture field named in DbFoto's tool tip comes first. Only without one, and only in
  // portrait, does DbImagem's field serve.
  const QString campoFoto = !modelo.DbFoto->toolTip().isEmpty() ? modelo.DbFoto->toolTip()
                            : (!paisagem && CampoUsado(modelo.DbImagem)) ? modelo.DbImagem->DataField
                                                                       : QString();
  const bool fotoNaBorda = modelo.DbFoto->toolTip().isEmpty() && !campoFoto.isEmpty();
  d->ComFoto = !campoFoto.isEmpty();
  const double larguraFoto = fotoNaBorda ? std::max(1, modelo.DbImagem->width()) : modelo.LarguraFoto;
  // A picture after the last column takes room from the columns. One at the right edge takes none.
  const double extraFoto = d->ComFoto && !fotoNaBorda ? larguraFoto : 0;
  const double livre = d->Largura - separadores - extraFoto;
  // Columns are shrunk and not stretched. With 700 free and 1000 asked for, the factor is 0.7 and
  // a column of 200 becomes 140. The floor of 0.05 keeps widths positive when almost nothing is
  // free.
  const double fator = total > 0 && total > livre ? std::max(0.05, livre / total) : 1.0;
  double x = 0;
  for (size_t i = 0; i < colunas.size(); ++i) {
    if (i > 0) {
      d->Separadores.push_back(x);
      x += kSeparador;
    }
    d->Colunas.push_back({colunas[i].Titulo, x, colunas[i].Largura * fator, colunas[i].Alinhamento,
                          colunas[i].TamanhoFonte, colunas[i].Cresce});
    x += colunas[i].Largura * fator;
  }
  // A picture beside the columns shrinks by their factor, as it was counted in the same free
  // width; one at the edge keeps its size.
  d->FotoLargura = larguraFoto * (fotoNaBorda ? 1.0 : fator);
  d->FotoX = fotoNaBorda ? d->Largura - d->FotoLargura : x;

  const QFont fonte = FonteLista(QStringLiteral("Arial"), modelo.TamanhoFonte);
  const QFontMetricsF medida(fonte);
  // The band's height is a minimum: a larger font raises the row to its own height plus 2.
  d->AlturaLinha = std::max<double>(modelo.BandaDados->height(), std::ceil(medida.height()) + 2);
  if (d->ComFoto)
    d->FotoAltura = fotoNaBorda ? modelo.BandaDados->height() : std::max(d->AlturaLinha, double(modelo.AlturaFoto));
  // A column printing in a larger font of its own makes every row taller.
  for (const auto& c : d->Colunas)
    if (c.TamanhoFonte > 0)
      d->AlturaLinha = std::max(d->AlturaLinha,
                                std::ceil(QFontMetricsF(FonteLista(QStringLiteral("Arial"), c.TamanhoFonte)).height()) + 2);
  // The picture sets a minimum height for each row, even those without one.
  const double alturaComFoto = d->ComFoto ? std::max(d->AlturaLinha, d->FotoAltura) : d->AlturaLinha;
  // The columns whose text grows with its content, and their fonts.
  std::vector<std::pair<size_t, QFont>> crescem;
  for (size_t k = 0; k < d->Colunas.size(); ++k)
    if (d->Colunas[k].Cresce)
      crescem.emplace_back(k, FonteLista(QStringLiteral("Arial"), d->Colunas[k].TamanhoFonte > 0
                                                                      ? d->Colunas[k].TamanhoFonte
                                                                      : modelo.TamanhoFonte));

  // The memo band under each row.
  const TCelulaLista* memo = nullptr;
  bool memoRico = false;
  // Only one memo prints. MbRich wins and is taken as markup; MbDetalhada is taken as markup only
  // when its tool tip is "help", else it is reduced to plain text.
  if (CampoUsado(modelo.MbRich)) {
    memo = modelo.MbRich;
    memoRico = true;
  } else if (CampoUsado(modelo.MbDetalhada)) {
    memo = modelo.MbDetalhada;
    memoRico = modelo.MbDetalhada->toolTip() == QLatin1String("help");
  }
  const QString campoTexto = modelo.DbTexto->toolTip();
  const QFont fonteMemo = FonteLista(QStringLiteral("Arial"), modelo.TamanhoFonte);

  // Sums of the totals band, added up row by row.
  struct SomaBanda {
    const TCelulaLista* Celula;
    int Numero;
    double Total = 0;
  };
  std::vector<SomaBanda> somas;
  // A sum takes part when it has a field or a formula of its own. Its number is kept because the
  // default mask depends on it.
  for (int n = 1; n <= 5; ++n)
    if (const TCelulaLista* s = modelo.SomaN(n); CampoUsado(s) || !s->DataFormula.isEmpty()) somas.push_back({s, n});
  const bool soma1 = std::any_of(somas.begin(), somas.end(), [](const SomaBanda& s) { return s.Numero == 1; });
  // Using the first sum is enough to print the band even while it is hidden; otherwise the caller
  // has to show it.
  d->ComTotalizador = soma1 || !modelo.Totalizador->isHidden();

  // A reference, so the alternation outlives this call: after a shaded list of three rows that
  // began white, the next one begins yellow. Each orientation has its own flag.
  bool& amarelo = paisagem ? g_amareloPaisagem : g_amareloRetrato;
  const bool sombrear = ImprimeAmarelo;
  // The decimals for ruled columns come from the main form in landscape only, held between 0 and
  // 10; text that is not a number reads as 0.
  const int decimais = paisagem && FormProceda ? std::clamp(FormProceda->Decimais.Text.toInt(), 0, 10) : 2;
  const auto modeloRegras = paisagem ? RegrasColunasLista::Modelo::Paisagem : RegrasColunasLista::Modelo::Retrato;

  std::vector<double> alturas;
  if (Dados && Dados->Active()) {
    // What each column prints, found once.
    struct Fonte {
      int Indice = -1;  // the field (text column or field column)
      RegrasColunasLista::RegraColuna Regra;
      QString FormatoData;
      const TCelulaLista* Celula = nullptr;
      bool Formula = false;
    };
    std::vector<Fonte> fontes;
    for (size_t k = 0; k < colunas.size(); ++k) {
      const auto& c = colunas[k];
      const TCelulaLista* celula = modelo.Db(c.Numero);
      Fonte f;
      f.Celula = celula;
      f.FormatoData = c.FormatoData;
      // The tool tip's field comes first, then a formula when no field is set, then the designed
      // field. The tool tip "xx" marks a column with no data: its index stays -1, so its cells are
      // blank and only the caption prints.
      if (!celula->toolTip().isEmpty()) {
        if (c.Campo != QLatin1String("xx")) {
          f.Indice = ColunaCampoRelatorio(*Dados, c.Campo);
          f.Regra = RegrasColunasLista::RegraDaColuna(modeloRegras, c.Numero, celula->HelpKeyword,
                                                       Dados->Origin(c.Campo));
        }
      } else if (!celula->DataFormula.isEmpty() && !CampoUsado(celula)) {
        f.Formula = true;
      } else {
        f.Indice = ColunaCampoRelatorio(*Dados, celula->DataField);
      }
      // The rule's centring replaces the alignment the caller chose for the column.
      if (f.Regra.Centraliza) d->Colunas[k].Alinhamento = Qt::AlignHCenter;
      fontes.push_back(f);
    }
    // The row the query stands on is noted before the walk and restored after it, since the caller
    // may be showing the same query.
    const int atual = Dados->RecNo();
    d->Textos.reserve(size_t(Dados->RecordCount()) * fontes.size());
    d->Linhas.reserve(size_t(Dados->RecordCount()));
    for (Dados->First(); !Dados->Eof(); Dados->Next()) {
      Desenho::Linha linha;
      linha.Altura = alturaComFoto;
      for (const Fonte& f : fontes) {
        QString texto;
        if (f.Formula) {
          texto = FormatarComMascara(ValorCelulaLista(*Dados, f.Celula), f.Celula->DisplayMask);
        } else if (f.Indice >= 0) {
          const TCampo campo = Dados->Fields(f.Indice);
          // A rule other than plain text comes first and works on the already formatted text and
          // the date. A display mask counts only for a numeric field set through DataField, not
          // through the tool tip.
          if (f.Regra.Qual != RegrasColunasLista::Regra::Texto) {
            texto = RegrasColunasLista::AplicarRegra(f.Regra.Qual, TextoCampoRelatorio(campo),
                                                     campo.IsNull() ? QDate() : campo.AsDate(), decimais);
          } else if (f.Celula->toolTip().isEmpty() && !f.Celula->DisplayMask.isEmpty() && campo.Info() &&
                     campo.Info()->Numerico) {
            texto = campo.IsNull() ? QString() : FormatarComMascara(campo.AsFloat(), f.Celula->DisplayMask);
          } else {
            texto = TextoCampoRelatorio(campo, f.FormatoData);
          }
        }
        // Stored even when blank, because the flat table depends on exactly one entry per column.
        d->Textos.push_back(texto);
      }
      // A growing column's text wrapped in its column: the row as tall as it.
      for (const auto& [k, f] : crescem) {
        // This row's texts were just added at the end, so its first one is at size - columns. With
        // three columns after row 2, the size is 9 and column 1 is at 9 - 3 + 1 = 7.
        const QString& texto = d->Textos[d->Textos.size() - fontes.size() + k];
        if (texto.isEmpty()) continue;
        const QFontMetricsF m(f);
        // The 4 is the inset of 2 on each side used by celulaLinha; a different width here would
        // give a different number of lines from the painted text.
        const double largura = std::max(1.0, d->Colunas[k].Largura - 4);
        if (m.horizontalAdvance(texto) <= largura) continue;
        const qsizetype linhas = QuebrarTextoCelula(texto, f, largura).size();
        // The first line takes the font's height and each further one its line spacing, plus 2 of
        // margin. Three lines with a height of 14 and a spacing of 15 need 14 + 30 + 2 = 46. The
        // tallest growing column decides.
        linha.Altura = std::max(linha.Altura, std::ceil(m.height() + double(linhas - 1) * m.lineSpacing()) + 2);
      }
      if (d->ComFoto) {
        const auto f = Dados->FindField(campoFoto);
        d->Fotos.push_back(f && !f->IsNull() ? f->AsBytes() : QByteArray());
      }
      if (!campoTexto.isEmpty()) {
        linha.Abaixo = textoPlano(TextoCampoRelatorio(*Dados, campoTexto)).trimmed();
        // The 4 leaves a small gap before the next row. A text that is blank once trimmed takes no
        // height.
        if (!linha.Abaixo.isEmpty()) linha.AlturaAbaixo = alturaTexto(fonte, d->Largura, linha.Abaixo, false) + 4;
      }
      if (memo) {
        linha.Memo = TextoCampoRelatorio(*Dados, memo->DataField);
        linha.MemoRico = memoRico;
        if (!memoRico) linha.Memo = textoPlano(linha.Memo);
        // The band is the memo's height and one more (none for an empty memo).
        if (!textoPlano(linha.Memo).trimmed().isEmpty())
          linha.AlturaMemo = alturaTexto(fonteMemo, d->Largura, linha.Memo, memoRico) + (paisagem ? 0 : 1) + 1;
      }
      if (sombrear) {
        linha.Amarela = amarelo;
        amarelo = !amarelo;
      }
      // Sums without a source, or with the report's own query, are added up here while it stands
      // on each row; those over another query wait until this walk ends.
      for (SomaBanda& s : somas)
        if (!s.Celula->DataSource || s.Celula->DataSource == Dados) s.Total += ValorCelulaLista(*Dados, s.Celula);
      // Must stay the sum of the steps by which pintarDesenho moves down for a row, or the pages
      // would fill at other points than planned.
      alturas.push_back(linha.Altura + linha.AlturaAbaixo + linha.AlturaMemo);
      d->Linhas.push_back(std::move(linha));
    }
    Dados->SetRecNo(atual);
  }
  // Which texts are written straight at their baseline, measured once for
  // the whole list (the same values repeat from row to row).
  medirRetos(*d, fonte);
  // The pages are painted when first shown or printed: the amounts, dates
  // and numbers a column cannot hold even narrowed across are told now (a
  // text written straight prints whole).
  if (const size_t porLinha = d->Colunas.size(); porLinha > 0) {
    const TEscritaCelulas conferir(pintor, &NaoImpressos, false);
    for (size_t i = 0; i < d->Textos.size() && i / porLinha < d->Linhas.size(); ++i)
      if (d->Retos[i] < 0)
        conferir(celulaLinha(*d, i % porLinha, i / porLinha, 0), d->Textos[i], fonte,
                 d->Colunas[i % porLinha].Alinhamento | Qt::AlignVCenter, TConteudoCelula::Automatico, false);
  }

  // The totals: the callers' line, then the band.
  if (Dados)
    for (const auto& s : modelo.Somas)
      d->Totais.push_back(
          {s, s.Campo.isEmpty() ? QString()
                                : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Soma(s.Campo, s.Casas), 'f', s.Casas)});
  // A sum over rows of its own.
  for (SomaBanda& s : somas)
    if (TConsulta* fonte = s.Celula->DataSource; fonte && fonte != Dados && fonte->Active()) {
      // Each sum walks its own query from start to end, so two sums over one query read it twice.
      // The position is restored after each.
      const int atual = fonte->RecNo();
      for (fonte->First(); !fonte->Eof(); fonte->Next()) s.Total += ValorCelulaLista(*fonte, s.Celula);
      fonte->SetRecNo(atual);
    }
  if (d->ComTotalizador) {
    for (int n = 1; n <= 4; ++n)
      if (const QLabel* l = modelo.SomaLabel(n); RotuloUsado(l))
        d->Totalizador.push_back({l->text(), double(l->x()), std::max(double(l->width()), d->Largura - l->x()),
                                  Qt::AlignLeft});
    // Rounding to six decimals removes the dust of adding doubles before the mask is applied: 0.1
    // + 0.2 is held as slightly more than 0.3 and becomes 0.3 again.
    for (const SomaBanda& s : somas)
      d->Totalizador.push_back({FormatarComMascara(std::round(s.Total * 1e6) / 1e6, mascaraSoma(s.Celula, s.Numero)),
                                double(s.Celula->x()), double(s.Celula->width()), Qt::AlignRight});
  }
  // The sums that cannot print whole in their place are told with the rows'.
  {
    const TEscritaCelulas conferir(pintor, &NaoImpressos, false);
    const QFont negrito = FonteLista(QStringLiteral("Arial"), d->TamanhoFonte, true);
    // The same line height that pintarDesenho gives the totals, so that a sum is tested in the
    // place where it will be drawn.
    const double linha = std::ceil(QFontMetricsF(fonte).height()) + 2;
    for (size_t n = 0; n < d->Totais.size(); ++n)
      if (!d->Totais[n].Soma.Campo.isEmpty())
        conferir(lugarTotal(*d, n, 0, linha, true), d->Totais[n].Valor, negrito, Qt::AlignRight | Qt::AlignVCenter,
                 TConteudoCelula::Inteiro, false);
    // Right alignment is what tells a sum from a label in this list; labels are not tested.
    for (size_t n = 0; n < d->Totalizador.size(); ++n)
      if (d->Totalizador[n].Alinhamento & Qt::AlignRight)
        conferir(lugarTotalizador(*d, n, 0), d->Totalizador[n].Texto, negrito, Qt::AlignRight | Qt::AlignVCenter,
                 TConteudoCelula::Inteiro, false);
  }
  // The text after the totals, then the caller's closing lines (signatures).
  QStringList finais = paisagem ? QStringList() : modelo.QrMemo1;
  // The empty entry puts a blank line before the caller's text, also when no closing lines come
  // before it.
  if (!modelo.Rodape.isEmpty()) finais << QString() << modelo.Rodape;
  if (!finais.isEmpty()) {
    d->Rodape = finais.join(QLatin1Char('\n'));
    d->AlturaRodape = alturaTexto(FonteLista(QStringLiteral("Arial"), 9), d->Largura, d->Rodape, false) + 4;
  }

  // The height left for rows. On a sheet of 297 mm, about 1122.5 pixels, less 18.9 on top, 26.5 at
  // the bottom, 12 of footer and a heading of 98, it is about 967, or 60 rows of 16.
  const double corpo = d->AlturaFolha - d->Topo - 7 * kMm - kRodapePagina - d->AlturaCabecalho;
  m_folhas = DistribuirLinhas(corpo, alturas);
  // What follows the last row goes on a page of its own when it doesn't fit.
  const double linhaTotal = std::ceil(medida.height()) + 8;
  double fim = (d->Totais.empty() || !d->ComDados ? 0 : linhaTotal) + (d->ComTotalizador ? 23 : 0) + d->AlturaRodape;
  if (fim > 0) {
    double usado = 0;
    for (int i : m_folhas.back()) usado += alturas[size_t(i)];
    // What closes the report is kept together. If rows use 950 of 967 and the band needs 23, it
    // moves to a new page without rows. A last page that has no rows already is used as it is.
    if (!m_folhas.back().empty() && usado + fim > corpo) m_folhas.emplace_back();
  }
  d->Folhas = m_folhas;
  m_desenho = std::move(d);
  return int(m_folhas.size());
}

// A size of 0 means that the column has none of its own and takes the list's font.
QFont TRelatorioLista::fonteColuna(const Desenho& d, size_t coluna, const QFont& fonte) {
  const int pontos = d.Colunas[coluna].TamanhoFonte;
  return pontos > 0 ? FonteLista(QStringLiteral("Arial"), pontos) : fonte;
}

// Decides for each text whether it can be drawn in one straight call, which is faster than fitting
// it. Needs the columns, texts and rows filled in; it writes only Retos, with the width found or
// -1.
void TRelatorioLista::medirRetos(Desenho& d, const QFont& fonte) {
  const size_t porLinha = d.Colunas.size();
  d.Retos.assign(d.Textos.size(), -1);
  if (porLinha == 0) return;
  std::vector<QFontMetricsF> medidas;
  for (size_t c = 0; c < porLinha; ++c) medidas.emplace_back(fonteColuna(d, c, fonte));
  // A one-line text that fits its column (amounts, dates and numbers with a
  // margin: the device's own measure may be a little wider). A column's
  // texts are measured once each while its values repeat; a column of
  // values that do not (codes, descriptions) stops keeping them after its
  // first rows, each text then measured as it comes.
  struct MedidasDaColuna {
    QHash<QString, double> Vistos;
    int Procuras = 0, Achados = 0;
    bool Guardar = true;
  };
  constexpr int kAmostraRetos = 64;
  std::vector<MedidasDaColuna> colunas(porLinha);
  for (size_t i = 0; i < d.Textos.size() && i / porLinha < d.Linhas.size(); ++i) {
    const size_t c = i % porLinha;
    const QString& texto = d.Textos[i];
    // Blank cells are not drawn, and growing columns are measured by pintarDesenho, so both keep
    // -1.
    if (texto.isEmpty() || d.Colunas[c].Cresce) continue;
    MedidasDaColuna& coluna = colunas[c];
    if (coluna.Guardar) {
      ++coluna.Procuras;
      if (const auto visto = coluna.Vistos.constFind(texto); visto != coluna.Vistos.constEnd()) {
        ++coluna.Achados;
        d.Retos[i] = *visto;
        continue;
      }
    }
    double largura = umaLinha(texto) ? medidas[c].horizontalAdvance(texto) : -1;
    const bool inteiro = ConteudoDoTexto(texto) == TConteudoCelula::Inteiro;
    // Numbers and the like must leave 3 percent free: in a cell 100 wide one of 97 passes and one
    // of 98 goes to fitting, while other text may fill all 100.
    if (largura > celulaLinha(d, c, i / porLinha, 0).width() * (inteiro ? 0.97 : 1.0)) largura = -1;
    d.Retos[i] = largura;
    if (!coluna.Guardar) continue;
    coluna.Vistos.insert(texto, largura);
    // Tested once, at the 64th search. Seven repeats give 56, below 64, and the column stops
    // keeping widths; eight give 64 and it goes on.
    if (coluna.Procuras == kAmostraRetos && coluna.Achados * 8 < kAmostraRetos) {
      coluna.Guardar = false;
      // Assigning an empty table frees the stored texts, which clearing a flag alone would not.
      coluna.Vistos = {};
    }
  }
}

// The place of a one-line text, inset by 2 on each side. The height comes from the plain row, so
// in a row made taller by a picture the text stays at the top: with a plain row of 16 it is 14
// high, starting 1 below the row's top.
QRectF TRelatorioLista::celulaLinha(const Desenho& d, size_t coluna, size_t linha, double y) {
  const Desenho::Coluna& c = d.Colunas[coluna];
  return QRectF(c.X + 2, y + 1, std::max(1.0, c.Largura - 4),
                std::min(d.Linhas[linha].Altura, std::max(14.0, d.AlturaLinha - 2)));
}

// Column numbers here count from 1 among the columns that print, not by their number on the form.
// A number outside that range, such as 0, makes the position given in the sum itself apply.
QRectF TRelatorioLista::lugarTotal(const Desenho& d, size_t n, double y, double linha, bool soma) {
  const TGenerico01::Soma& s = d.Totais[n].Soma;
  const int coluna = soma ? s.ColunaSoma : s.ColunaRotulo;
  const Desenho::Coluna* c =
      coluna >= 1 && coluna <= int(d.Colunas.size()) ? &d.Colunas[size_t(coluna - 1)] : nullptr;
  if (!soma) {
    // The label may run to the right edge, so a long one is not limited to the width of its
    // column.
    const double esquerda = c ? c->X + 2 : s.EsquerdaRotulo;
    return QRectF(esquerda, y, std::max(1.0, d.Largura - esquerda), linha);
  }
  // The shift moves the amount only; the label ignores it.
  return (c ? QRectF(c->X + 2, y, c->Largura - 4, linha) : QRectF(s.EsquerdaSoma, y, s.Largura, linha))
      .translated(s.Deslocamento, 0);
}

// Sums get the same inset of 2 as celulaLinha, which is what puts their right edge under the
// values of a column of equal place and width. Labels keep their full width.
QRectF TRelatorioLista::lugarTotalizador(const Desenho& d, size_t n, double y) {
  const Desenho::Celula& c = d.Totalizador[n];
  return c.Alinhamento & Qt::AlignRight ? QRectF(c.X + 2, y + 4, std::max(1.0, c.Largura - 4), 15)
                                        : QRectF(c.X, y + 4, c.Largura, 15);
}

// The returned function holds its own share of the drawing and no pointer to the report, so it
// stays usable after another preparation or after the report is gone. Before any preparation the
// result is empty and must be tested.
std::function<void(QPainter&)> TRelatorioLista::FolhaAdiada(int pagina) {
  if (!m_desenho) return {};
  return [d = m_desenho, pagina](QPainter& pintor) { pintarDesenho(*d, pintor, pagina); };
}

void TRelatorioLista::PintarFolha(QPainter& pintor, int pagina) {
  if (m_desenho) pintarDesenho(*m_desenho, pintor, pagina);
}

// Draws one page, counted from zero, moving y down as it goes: heading, captions, rows, and on the
// last page the totals and closing text. It reads no query and no form. A page out of range draws
// nothing.
void TRelatorioLista::pintarDesenho(const Desenho& d, QPainter& pintor, int pagina) {
  if (d.Folhas.empty() || pagina < 0 || pagina >= int(d.Folhas.size())) return;
  pintor.save();
  pintor.scale(d.Escala, d.Escala);
  // Comes after the scale, so the margins are in report pixels; in the other order they would be
  // taken as device pixels.
  pintor.translate(d.Esquerda, d.Topo);
  const double largura = d.Largura;
  const QFont fonte = FonteLista(QStringLiteral("Arial"), d.TamanhoFonte);
  const QFont negrito = FonteLista(QStringLiteral("Arial"), d.TamanhoFonte, true);
  const QFontMetricsF medida(fonte);
  QPen fina(Qt::black);
  fina.setWidthF(0.75);
  QPen pontilhada = fina;
  pontilhada.setStyle(Qt::DotLine);
  pintor.setPen(fina);

  // Heading: the logo, the two titles, the page/date/operator/version block
  // and the third title under its line; then the caption strip.
  PintarCabecalhoLista(pintor, d, largura, pagina, int(d.Folhas.size()), d.Paisagem, QRectF(4, 4, 100, 51),
                       d.AlturaCabecalho > 80 ? d.AlturaCabecalho - kFaixaTitulos - 17 : -1);
  // Top of the caption strip: 76 with a third title, 58 without.
  double y = d.AlturaCabecalho - kFaixaTitulos;
  pintor.drawLine(QPointF(0, y), QPointF(largura, y));
  pintor.drawLine(QPointF(0, y + kFaixaTitulos), QPointF(largura, y + kFaixaTitulos));
  // A caption wider than its column takes a second line, then shrinks,
  // and is cut visibly only below the legible size.
  for (const auto& c : d.Colunas)
    TextoNaCelula(pintor, QRectF(c.X + 1, y + 1, std::max(1.0, c.Largura - 2), kFaixaTitulos - 2), c.Titulo, fonte,
                  Qt::AlignCenter, TConteudoCelula::Texto);
  for (double s : d.Separadores)
    pintor.drawLine(QPointF(s + kSeparador / 2, y), QPointF(s + kSeparador / 2, y + kFaixaTitulos));
  y += kFaixaTitulos;

  // Rows, each with what prints under it. The separators rule each run of
  // rows with nothing under them in one line per separator.
  const size_t porLinha = d.Colunas.size();
  // Each column's data font (its own, or the list's) and its measures.
  std::vector<QFont> fontesColunas;
  std::vector<QFontMetricsF> medidasColunas;
  for (size_t c = 0; c < porLinha; ++c) {
    fontesColunas.push_back(fonteColuna(d, c, fonte));
    medidasColunas.emplace_back(fontesColunas.back());
  }
  // The texts fitted in their cells on this page (the same values repeating
  // from row to row), with the cell height they were fitted to.
  std::vector<QHash<QString, std::pair<double, TTextoCelula>>> ajustados(porLinha);
  const auto& folha = d.Folhas[size_t(pagina)];
  double inicioTrecho = y;
  // Draws the separators from the start of the run down to the current y, and nothing when the run
  // has no height. It reads y by reference, so it must be called before y moves past the text
  // under a row.
  const auto regrarTrecho = [&] {
    if (y > inicioTrecho)
      for (double s : d.Separadores)
        pintor.drawLine(QPointF(s + kSeparador / 2, inicioTrecho), QPointF(s + kSeparador / 2, y));
  };
  pintor.setFont(fonte);
  for (int indice : folha) {
    if (size_t(indice) >= d.Linhas.size()) break;
    const Desenho::Linha& l = d.Linhas[size_t(indice)];
    // Painted before the texts, which would be covered otherwise. Only the row itself is shaded,
    // not what prints under it.
    if (l.Amarela) pintor.fillRect(QRectF(0, y, largura, l.Altura), kAmarelo);
    for (size_t c = 0; c < porLinha; ++c) {
      const size_t i = size_t(indice) * porLinha + c;
      const QString& valor = d.Textos[i];
      if (valor.isEmpty()) continue;
      const auto& col = d.Colunas[c];
      const QRectF celula = celulaLinha(d, c, size_t(indice), y);
      const QFont& fonteDaColuna = fontesColunas[c];
      const QFontMetricsF& m = medidasColunas[c];
      double reto = d.Retos[i];
      if (col.Cresce) {
        // Growing columns have no stored width, so the choice between one line and wrapping is
        // made here, by the same comparison that set the row's height.
        const double medida = m.horizontalAdvance(valor);
        if (medida > celula.width()) {
          // Whole, wrapped in its column from the row's top (the row is as
          // tall as it needs).
          TextoNaCelula(pintor, QRectF(celula.left(), y + 1, celula.width(), l.Altura - 1), valor, fonteDaColuna,
                        col.Alinhamento | Qt::AlignTop, TConteudoCelula::Texto);
          continue;
        }
        reto = umaLinha(valor) && (ConteudoDoTexto(valor) != TConteudoCelula::Inteiro || medida <= celula.width() * 0.97)
                   ? medida
                   : -1;
      }
      if (reto >= 0) {
        // Written straight at its baseline (no line layout).
        if (col.TamanhoFonte > 0) pintor.setFont(fonteDaColuna);
        // The room left beside the text. With a cell of 100 and a text of 60 it is 40: all of it
        // goes on the left for right alignment, 20 for centred, none for left.
        const double folga = celula.width() - reto;
        const double x = celula.left() + ((col.Alinhamento & Qt::AlignRight)     ? folga
                                          : (col.Alinhamento & Qt::AlignHCenter) ? folga / 2
                                                                                 : 0);
        // Drawing at a point places the baseline, not the top, so the ascent is added to the
        // centred top. In a cell of 14 with ascent 10 and descent 2, the baseline is 1 + 10 = 11
        // down.
        pintor.drawText(QPointF(x, celula.top() + (celula.height() - m.ascent() - m.descent()) / 2 + m.ascent()), valor);
        if (col.TamanhoFonte > 0) pintor.setFont(fonte);
        continue;
      }
      // Amounts, dates and numbers are never cut: they shrink or are
      // narrowed across to their column; a free text shrinks and is then
      // cut visibly.
      auto ajustado = ajustados[c].constFind(valor);
      // A fit is reused only for the same cell height, as the text may have been shrunk to it; the
      // width is the same down a column.
      if (ajustado == ajustados[c].constEnd() || ajustado->first != celula.height()) {
        const TTextoCelula t = AjustarTextoCelula(valor, fonteDaColuna, celula.size(), TConteudoCelula::Automatico,
                                                  false, pintor.device());
        ajustado = ajustados[c].insert(valor, {celula.height(), t});
      }
      PintarTextoCelula(pintor, celula, ajustado->second, col.Alinhamento | Qt::AlignVCenter);
    }
    if (d.ComFoto) {
      const QByteArray& bytes = d.Fotos[size_t(indice)];
      const QImage foto = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
      // Empty bytes and bytes that are not a readable picture both give a null image, and the
      // space stays blank.
      if (!foto.isNull()) {
        const QSizeF caixa(d.FotoLargura - 4, d.FotoAltura - 2);
        const QSizeF tamanho = QSizeF(foto.size()).scaled(caixa, Qt::KeepAspectRatio);
        pintor.drawImage(QRectF(QPointF(d.FotoX + 2, y + 1), tamanho), foto);
      }
    }
    y += l.Altura;
    // A row with nothing under it goes on to the next without drawing the separators, which
    // lengthens the current run.
    if (l.Abaixo.isEmpty() && l.AlturaMemo <= 0) continue;
    // Closes the run at the row's lower edge, so that the separators do not cross the full-width
    // text that follows.
    regrarTrecho();
    if (!l.Abaixo.isEmpty()) {
      pintarTexto(pintor, fonte, QRectF(0, y, largura, l.AlturaAbaixo), l.Abaixo, false);
      y += l.AlturaAbaixo;
    }
    if (l.AlturaMemo > 0) {
      // The dotted pen serves only the two rules around the memo; the solid one returns before the
      // text and after the second rule, as separators and later lines need it.
      pintor.setPen(pontilhada);
      pintor.drawLine(QPointF(0, y), QPointF(largura, y));
      pintor.setPen(fina);
      pintarTexto(pintor, fonte, QRectF(0, y + (d.Paisagem ? 0 : 1), largura, l.AlturaMemo), l.Memo, l.MemoRico);
      y += l.AlturaMemo;
      pintor.setPen(pontilhada);
      pintor.drawLine(QPointF(0, y), QPointF(largura, y));
      pintor.setPen(fina);
    }
    // The next run starts below the text. The font is set again because plain text under a row, or
    // the memo, may have changed it.
    inicioTrecho = y;
    pintor.setFont(fonte);
  }
  // The last run has no text after it to close it, so it is drawn here.
  regrarTrecho();

  // Only the last page carries the totals and closing text; PrepararPaginas has already added a
  // page if they needed one.
  if (pagina + 1 == int(d.Folhas.size())) {
    const double linha = std::ceil(medida.height()) + 2;
    if (d.ComDados && !d.Totais.empty()) {
      y += 2;
      pintor.drawLine(QPointF(0, y), QPointF(largura, y));
      y += 2;
      // The caller's sums share one line, each placed by its own columns, so y moves on once after
      // all of them.
      for (size_t n = 0; n < d.Totais.size(); ++n) {
        const auto& t = d.Totais[n];
        TextoNaCelula(pintor, lugarTotal(d, n, y, linha, false), t.Soma.Rotulo, negrito,
                      Qt::AlignLeft | Qt::AlignVCenter, TConteudoCelula::Texto, false);
        if (!t.Soma.Campo.isEmpty())
          TextoNaCelula(pintor, lugarTotal(d, n, y, linha, true), t.Valor, negrito, Qt::AlignRight | Qt::AlignVCenter,
                        TConteudoCelula::Inteiro, false);
      }
      y += linha + 4;
    }
    if (d.ComTotalizador) {
      // Sums line up with the values of the column they sit under.
      for (size_t n = 0; n < d.Totalizador.size(); ++n) {
        const auto& c = d.Totalizador[n];
        TextoNaCelula(pintor, lugarTotalizador(d, n, y), c.Texto, negrito, c.Alinhamento | Qt::AlignVCenter,
                      c.Alinhamento & Qt::AlignRight ? TConteudoCelula::Inteiro : TConteudoCelula::Automatico, false);
      }
      // The same height that PrepararPaginas counts for the band when it checks the room left.
      y += 23;
    }
    if (!d.Rodape.isEmpty())
      pintarTexto(pintor, FonteLista(QStringLiteral("Arial"), 9), QRectF(0, y + 2, largura, d.AlturaRodape), d.Rodape,
                  false);
  }
  // The page footer.
  pintor.setFont(FonteLista(QStringLiteral("Arial"), 7));
  // Placed from the foot of the sheet and not from y, so it stays in one position on short pages
  // too.
  pintor.drawText(QRectF(0, d.AlturaFolha - d.Topo - 7 * kMm - kRodapePagina, largura, kRodapePagina),
                  Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Varnel"));
  pintor.restore();
}

// Walks all rows of an open query and puts its position back; a closed query gives 0. Null values
// and an unknown field add nothing.
double SomaCampoRelatorio(TConsulta& dados, const QString& campo, int casas) {
  if (!dados.Active()) return 0;
  const int atual = dados.RecNo();
  double total = 0;
  for (dados.First(); !dados.Eof(); dados.Next())
    if (const auto f = dados.FindField(campo); f && !f->IsNull()) total += f->AsFloat();
  dados.SetRecNo(atual);
  // To the decimals the listing shows (whole centavos unless told).
  const double escala = std::pow(10.0, std::clamp(casas, 0, 10));
  return std::round(total * escala) / escala;
}

double TRelatorioLista::Soma(const QString& campo, int casas) const {
  return Dados ? SomaCampoRelatorio(*Dados, campo, casas) : 0;
}

namespace {
// The parent owns the label and deletes it. The object name is more than a tag: RotuloUsado
// compares the text with it to tell whether the label is in use.
QLabel* rotulo(QWidget* pai, const QString& nome) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  return l;
}
TCelulaLista* celula(QWidget* pai, const QString& nome) {
  auto* l = new TCelulaLista(pai);
  l->setObjectName(nome);
  return l;
}
// 752 is the usable width of a portrait page: 210 mm less the margins of 8 and 3 mm, in pixels of
// 96 per inch.
QWidget* banda(QWidget* pai, const QString& nome, int altura) {
  auto* b = new QWidget(pai);
  b->setObjectName(nome);
  b->resize(752, altura);
  return b;
}
}  // namespace

// Members are built in the order the class declares them, so Totalizador must be declared before
// the labels and sums that take it as parent. Limpar comes at the end because it touches nearly
// all of them.
TGenerico01::TGenerico01(QWidget* parent)
    : QWidget(parent),
      Imagem(rotulo(this, QStringLiteral("Imagem"))),
      TituloPrincipal(rotulo(this, QStringLiteral("TituloPrincipal"))),
      TituloSecundario(rotulo(this, QStringLiteral("TituloSecundario"))),
      TituloTerciario(rotulo(this, QStringLiteral("TituloTerciario"))),
      PrGenerico01(new TRelatorioLista(this)),
      DbTexto(rotulo(this, QStringLiteral("DbTexto"))),
      DbFoto(rotulo(this, QStringLiteral("DbFoto"))),
      BandaDados(banda(this, QStringLiteral("BandaDados"), 16)),
      MbDetalhada(celula(this, QStringLiteral("MbDetalhada"))),
      MbRich(celula(this, QStringLiteral("MbRich"))),
      DbImagem(celula(this, QStringLiteral("DbImagem"))),
      Totalizador(banda(this, QStringLiteral("Totalizador"), 23)),
      SomaLabel1(rotulo(Totalizador, QStringLiteral("SomaLabel1"))),
      SomaLabel2(rotulo(Totalizador, QStringLiteral("SomaLabel2"))),
      SomaLabel3(rotulo(Totalizador, QStringLiteral("SomaLabel3"))),
      SomaLabel4(rotulo(Totalizador, QStringLiteral("SomaLabel4"))),
      Soma1(celula(Totalizador, QStringLiteral("Soma1"))),
      Soma2(celula(Totalizador, QStringLiteral("Soma2"))),
      Soma3(celula(Totalizador, QStringLiteral("Soma3"))),
      Soma4(celula(Totalizador, QStringLiteral("Soma4"))),
      Soma5(celula(Totalizador, QStringLiteral("Soma5"))) {
  setObjectName(QStringLiteral("Generico01"));
  PrGenerico01->setObjectName(QStringLiteral("PrGenerico01"));
  // The link back to this form, from which PrepararPaginas reads the layout; it must be set before
  // pages are prepared.
  PrGenerico01->m_modelo = this;
  // The page: A4 when the network asks for it, else the same size as a paper of its own.
  const bool a4 = FormProceda && FormProceda->OpcaoAtiva(QStringLiteral("usarpapela4"));
  PrGenerico01->TamanhoPapel =
      a4 ? QPageSize(QPageSize::A4) : QPageSize(QSizeF(210, 297), QPageSize::Millimeter, QStringLiteral("Generico"));
  Limpar();
  hide();
}

// A number out of range is brought to the nearest end, so 0 gives the first label and 9 the
// fourth; the result is not null.
QLabel* TGenerico01::SomaLabel(int n) {
  QLabel* r[] = {SomaLabel1, SomaLabel2, SomaLabel3, SomaLabel4};
  return r[std::clamp(n, 1, 4) - 1];
}

TCelulaLista* TGenerico01::SomaN(int n) {
  TCelulaLista* r[] = {Soma1, Soma2, Soma3, Soma4, Soma5};
  return r[std::clamp(n, 1, 5) - 1];
}

// Limpar does not undo this, so a form turned to landscape stays so for its later reports.
void TGenerico01::TornarPaisagem() {
  m_paisagem = true;
  PrGenerico01->TamanhoPapel = QPageSize(QPageSize::A4);
  PrGenerico01->Orientacao = QPageLayout::Landscape;
}

// Creates the missing columns up to n, so asking for column 5 on an empty form makes 1 to 5, named
// Lb01 and Db01 onwards. n must be at least 1, as n - 1 is used as the index. Pointers handed out
// earlier stay valid when the list grows.
QLabel* TGenerico01::Lb(int n) {
  while (int(m_colunas.size()) < n) {
    const QString numero = QStringLiteral("%1").arg(m_colunas.size() + 1, 2, 10, QLatin1Char('0'));
    m_colunas.emplace_back(rotulo(this, QStringLiteral("Lb") + numero), celula(this, QStringLiteral("Db") + numero));
  }
  return m_colunas[size_t(n - 1)].first;
}

TCelulaLista* TGenerico01::Db(int n) {
  // Called for its effect: it makes sure that the pair exists before it is read.
  Lb(n);
  return m_colunas[size_t(n - 1)].second;
}

// A column without a field or formula is skipped and takes no room. A tool tip makes it visible,
// with the one exception below; without one, a number that the rules class as a text column stays
// hidden even if a field is set.
bool TGenerico01::ColunaVisivel(int n) const {
  if (n < 1 || n > int(m_colunas.size())) return false;
  const TCelulaLista* c = m_colunas[size_t(n - 1)].second;
  if (!c->toolTip().isEmpty()) {
    // The landscape list's first column prints a field, never a ruled box.
    return !(m_paisagem && n == 1 && c->toolTip() == QLatin1String("xx"));
  }
  if (RegrasColunasLista::ColunaDeTexto(m_paisagem ? RegrasColunasLista::Modelo::Paisagem
                                                   : RegrasColunasLista::Modelo::Retrato,
                                        n))
    return false;
  return CampoUsado(c) || !c->DataFormula.isEmpty();
}

// Needs the column number to start at 1. Fixing the width also sets the widget's maximum width,
// and that is where Empacotar and Colunas read it from.
void TGenerico01::DefinirColuna(int n, const QString& titulo, int largura, const QString& campo,
                                Qt::Alignment alinhamento, const QString& formatoData) {
  Lb(n)->setText(titulo);
  Lb(n)->setFixedWidth(largura);
  Db(n)->setFixedWidth(largura);
  Db(n)->setToolTip(campo);
  Db(n)->setAlignment(alinhamento);
  Db(n)->setProperty("FormatoData", formatoData);
  Empacotar();
}

// Moves the visible columns together from the left, at full width; the shrinking to the page is
// done later in PrepararPaginas. Two columns of 100 stand at 0 and 105.
void TGenerico01::Empacotar() {
  int x = 0;
  bool primeira = true;
  for (size_t i = 0; i < m_colunas.size(); ++i) {
    if (!ColunaVisivel(int(i + 1))) continue;
    if (!primeira) x += int(kSeparador);
    primeira = false;
    auto& [titulo, dado] = m_colunas[i];
    // A maximum still at Qt's default means that no width was fixed, so the current width is used.
    const int w = titulo->maximumWidth() >= QWIDGETSIZE_MAX ? titulo->width() : titulo->maximumWidth();
    titulo->move(x, titulo->y());
    dado->move(x, dado->y());
    x += w;
  }
}

// Readies the form for another report. The columns are emptied but not removed, and since nothing
// names a field they stop being visible. Their widths and alignments stay until they are set
// again.
void TGenerico01::Limpar() {
  for (auto& [titulo, dado] : m_colunas) {
    titulo->clear();
    dado->setToolTip(QString());
    dado->setProperty("FormatoData", QString());
    dado->DataField.clear();
    dado->DataFormula.clear();
    dado->DisplayMask.clear();
    dado->HelpKeyword.clear();
    dado->TamanhoFonte = 0;
    dado->Cresce = false;
  }
  Imagem->clear();
  TituloPrincipal->clear();
  TituloSecundario->clear();
  TituloTerciario->clear();
  DbTexto->setToolTip(QString());
  DbFoto->setToolTip(QString());
  for (TCelulaLista* c : {MbDetalhada, MbRich, DbImagem}) {
    c->DataField.clear();
    c->setToolTip(QString());
  }
  DbImagem->setGeometry(0, 0, 41, 15);
  BandaDados->resize(BandaDados->width(), 16);
  Somas.clear();
  // The totals band as designed: labels named as themselves, sums empty.
  Totalizador->hide();
  const int rotulos[] = {8, 176, 338, 508};
  for (int n = 1; n <= 4; ++n) {
    // A caption equal to the object name is the sign for "unused", so this resets the label
    // without leaving it blank.
    SomaLabel(n)->setText(SomaLabel(n)->objectName());
    SomaLabel(n)->setGeometry(rotulos[n - 1], 4, 70, 15);
  }
  // Each pair is a left edge and a width, in report pixels; PrepararPaginas prints the sums at
  // these places unless the caller moves them.
  const int somas[][2] = {{82, 89}, {248, 86}, {414, 90}, {588, 90}, {682, 69}};
  for (int n = 1; n <= 5; ++n) {
    TCelulaLista* s = SomaN(n);
    s->DataField.clear();
    s->DataFormula.clear();
    s->DisplayMask.clear();
    s->setGeometry(somas[n - 1][0], 4, somas[n - 1][1], 15);
  }
  QrMemo1.clear();
  Rodape.clear();
  PrGenerico01->Dados = nullptr;
}

// Lists the visible columns from left to right for PrepararPaginas, so a position in the result
// can differ from the number on the form: with column 2 unused, column 3 comes second.
std::vector<TGenerico01::Coluna> TGenerico01::Colunas() const {
  std::vector<Coluna> colunas;
  for (size_t i = 0; i < m_colunas.size(); ++i) {
    if (!ColunaVisivel(int(i + 1))) continue;
    const auto& [titulo, dado] = m_colunas[i];
    // The width fixed on the data cell decides, then the one fixed on the caption, and 100 when
    // neither was fixed.
    const int largura = dado->maximumWidth() < QWIDGETSIZE_MAX  ? dado->maximumWidth()
                        : titulo->maximumWidth() < QWIDGETSIZE_MAX ? titulo->maximumWidth()
                                                                   : 100;
    // The number on the form goes along, as PrepararPaginas needs it to find the cell and its rule
    // once unused columns have been left out.
    colunas.push_back({titulo->text(), dado->toolTip().isEmpty() ? dado->DataField : dado->toolTip(), double(largura),
                       dado->alignment() & Qt::AlignHorizontal_Mask, dado->property("FormatoData").toString(),
                       int(i + 1), dado->TamanhoFonte, dado->Cresce});
  }
  return colunas;
}
