/*
 * Lays out the DANFE of an NF-e on A4 in portrait or landscape, paints its pages with QPainter and
 * sends them to the printer, a preview window or a PDF. Preparar turns the note and the options
 * into ready texts, images and column widths; PrepararPaginas then spreads the items and the
 * leftover additional lines over pages, and PintarFolha paints one of those pages. Layout and
 * painting meet in the altura, topoItens and fundoItens methods, so a band must take up just the
 * height that its altura method states, or what follows it overlaps. Imprimir and SalvarPDF run
 * the whole sequence on a form of their own.
 */
#include "nfe/danfe/danfe_formulario.h"

#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <cmath>

#include "nfe/regras/nfe_modelo.h"
#include "nfe/servicos/nfe_excecao.h"
#include "platform/impressora_desenho.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/texto_celula.h"
#include "printing/telas/pre_imprime_novo.h"

namespace {

// Report pixels: 96 to the inch.
constexpr double kPixelsPorCmDanfe = 96.0 / 2.54;
// caixaDanfe splits these 24 pixels into 9 for the caption and 14 for the value, so a smaller row
// cuts into the value's space.
constexpr int kLinhaDanfe = 24;        // height of a row of captioned boxes
// Together with kCorteDanfe this makes the 62 pixels that the stub takes from the page: from its
// height in portrait, from the first page's width in landscape.
constexpr int kCanhotoDanfe = 50;      // receipt stub (its thickness in landscape)
constexpr int kCorteDanfe = 12;        // cut line
const QColor kCinzaClaroDanfe(225, 225, 225);

// A one-line text in its rectangle, placed by the printed forms' routine:
// smaller down to the legible minimum, then a free text cut visibly; an
// amount, date, number or key never cut.
void textoAjustadoDanfe(QPainter& p, const QRectF& r, int alinhamento, const QString& texto, const QFont& f) {
  TextoNaCelula(p, r, texto, f, Qt::Alignment(alinhamento), TConteudoCelula::Automatico, false);
}

// A Code 128 set C barcode of the digits, centred in the area, the module as
// wide as fits (at most 1.5 pixels, so a printer of 300 dots resolves it).
void barrasDanfe(QPainter& p, const QRectF& area, const QString& digitos) {
  // The list alternates bar and space, starting with a bar, each entry being a width in modules.
  // An empty list draws nothing and also avoids dividing by a total of zero below.
  const std::vector<int> modulos = ModulosCode128C(digitos);
  if (modulos.empty()) return;
  int total = 0;
  for (const int m : modulos) total += m;
  // The 20 pixels keep at least 10 blank at each side, which a reader needs to find the start and
  // end of the code. With 277 modules in an area 300 wide, a module is (300 - 20) / 277 = 1.01
  // pixels; from 436 pixels of width on, the limit of 1.5 applies.
  const double modulo = std::min(1.5, (area.width() - 20) / total);
  double x = area.left() + (area.width() - modulo * total) / 2;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (size_t i = 0; i < modulos.size(); ++i) {
    const double w = modulos[i] * modulo;
    // Even entries are bars and are filled; odd ones are spaces and only move x on. Without a pen,
    // a bar is as wide as its modules say, not widened by an outline.
    if (i % 2 == 0) p.drawRect(QRectF(x, area.top(), w, area.height()));
    x += w;
  }
  p.restore();
}

// A captioned box: the caption small at the top left, the value under it.
struct TEstiloDanfe {
  QFont legenda;
  QFont valor;
};

// The row's own frame, background and alignment are options; the default QColor is invalid, which
// here means no background. The texts are inset by 2 pixels at each side so that they don't touch
// the frame.
void caixaDanfe(QPainter& p, const QRect& r, const QString& legenda, const QString& valor, const TEstiloDanfe& e,
                Qt::Alignment alinhamento = Qt::AlignLeft, bool moldura = true, const QColor& fundo = QColor()) {
  // The fill comes before the frame and the texts, which it would otherwise cover.
  if (fundo.isValid()) p.fillRect(r, fundo);
  if (moldura) p.drawRect(r);
  textoAjustadoDanfe(p, QRectF(r.left() + 2, r.top() + 1, r.width() - 4, 9), Qt::AlignLeft | Qt::AlignTop, legenda,
                     e.legenda);
  textoAjustadoDanfe(p, QRectF(r.left() + 2, r.top() + 9, r.width() - 4, r.height() - 10),
                     int(alinhamento) | Qt::AlignVCenter, valor, e.valor);
}

// Splits a width into parts by weights, the last part taking what rounding
// leaves over.
std::vector<QRect> dividirDanfe(int x, int y, int w, int h, std::initializer_list<double> pesos) {
  // The weights are relative and need not add up to 1: {1, 1, 1} gives thirds just as {0.42, 0.17,
  // 0.41} gives shares. Their sum must be above zero, as each width is divided by it.
  double soma = 0;
  for (const double peso : pesos) soma += peso;
  std::vector<QRect> r;
  int cx = x;
  int i = 0;
  for (const double peso : pesos) {
    // The last part runs to x + w instead of being rounded, so that the row ends flush with the
    // others: 100 pixels by {1, 1, 1} give 33, 33 and 34. Each part starts where the one before
    // ends, so two neighbouring frames share one line.
    const int largura = ++i == int(pesos.size()) ? x + w - cx : int(std::round(w * peso / soma));
    r.emplace_back(cx, y, largura, h);
    cx += largura;
  }
  return r;
}

}  // namespace

// --- the forms ----------------------------------------------------------------------

TfrlDANFeRL::TfrlDANFeRL(const TMedidasDanfe& medidas) : m_medidas(medidas) {
  // The paper and orientation are those of the report base; imprimirFolhasDanfe hands this
  // orientation to the printer. They must agree with m_medidas.Paisagem, from which larguraPagina
  // and alturaPagina choose their sizes.
  TamanhoPapel = QPageSize(QPageSize::A4);
  Orientacao = medidas.Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait;
}

TfrlDANFeRLRetrato::TfrlDANFeRLRetrato() : TfrlDANFeRL(MedidasRetrato()) {}
TfrlDANFeRLPaisagem::TfrlDANFeRLPaisagem() : TfrlDANFeRL(MedidasPaisagem()) {}

std::unique_ptr<TfrlDANFeRL> TfrlDANFeRL::Criar(TpcnTipoImpressao tipo) {
  // Landscape is the one type singled out; any other value gets the portrait form. The caller owns
  // the result.
  if (tipo == TpcnTipoImpressao::tiPaisagem) return std::make_unique<TfrlDANFeRLPaisagem>();
  return std::make_unique<TfrlDANFeRLRetrato>();
}

// Must run before the layout and the painting, which read what is stored here. The order inside
// matters too: the options come first, because the content and the fonts that measure the columns
// depend on them.
void TfrlDANFeRL::Preparar(const TNFe& nfe, const TOpcoesDanfe& opcoes, const QDateTime& agora) {
  m_opcoes = opcoes;
  // The portrait item table has no EAN column. Switching the option off before MontarConteudoDanfe
  // lets the content be built for the table that is really drawn.
  if (!m_medidas.Paisagem) m_opcoes.ExibirEAN = false;
  m_conteudo = MontarConteudoDanfe(nfe, m_opcoes, m_medidas, agora);
  // Both images are emptied first, so that a form prepared again doesn't keep those of the
  // previous note. A path that is empty, missing or unreadable leaves a null image, and the
  // painting methods then leave it out without an error.
  m_logo = QImage();
  m_marcaDagua = QImage();
  if (!opcoes.Logo.isEmpty() && QFile::exists(opcoes.Logo)) m_logo.load(opcoes.Logo);
  if (!opcoes.MarcadAgua.isEmpty() && QFile::exists(opcoes.MarcadAgua)) m_marcaDagua.load(opcoes.MarcadAgua);
  setWindowTitle(m_conteudo.Chave);
  // The code and each fixed column widen for their widest value, so that
  // amounts and codes print whole; the description takes what is left.
  m_largurasItens.assign(14, 0);
  // The same font as in pintarItem; measuring with another one would make the widths below wrong.
  const QFont f = fonte(8);
  for (const TItemDanfe& it : m_conteudo.Itens) {
    // The order is a contract with colunasItens: entry 0 is the code, and entry i + 1 belongs to
    // the fixed column i there. The description and the EAN are left out, as they have no measured
    // minimum. A new column needs its place in both lists, in the titles and in pintarItem.
    const QString valores[] = {it.Codigo, it.Ncm, m_conteudo.CSOSN ? it.Csosn : it.Cst, it.Cfop, it.Unidade,
                               it.Qtde, it.Valor, it.Total, it.ValorDesc, it.BIcms, it.ValorIcms, it.ValorIpi,
                               it.AliqIcms, it.AliqIpi};
    // The 5 pixels added are the 4 that pintarItem insets its cells by and 1 to spare. A widest
    // value of 41.2 pixels is rounded up to 42 and gives a column of at least 47.
    for (size_t i = 0; i < 14; ++i)
      m_largurasItens[i] =
          std::max(m_largurasItens[i], int(std::ceil(LarguraTextoCelula(valores[i], f))) + 5);
  }
}

// The size is in pixels of the page, not points, so the text keeps its proportion to the boxes on
// any device. `mono` wins over the chosen typeface: lines broken for a fixed width stay in Courier
// New even when the form is in Arial.
QFont TfrlDANFeRL::fonte(double pixels, bool negrito, bool mono) const {
  QString familia = QStringLiteral("Times New Roman");
  if (m_opcoes.FonteDANFE == TFonteDANFE::fdArial) familia = QStringLiteral("Arial");
  if (mono || m_opcoes.FonteDANFE == TFonteDANFE::fdCourierNew) familia = QStringLiteral("Courier New");
  QFont f(familia);
  // Sizes are rounded and never go below 5: 6.5 becomes 7, and 7 points passed as 7 * 96 / 72 =
  // 9.33 become 9.
  f.setPixelSize(std::max(5, int(std::round(pixels))));
  f.setBold(negrito);
  return f;
}

// A4 at 96 pixels to the inch: 21 cm give 793.7, so 794, and 29.7 cm give 1122.5, so 1123.
// Landscape swaps the two.
int TfrlDANFeRL::larguraPagina() const { return m_medidas.Paisagem ? 1123 : 794; }
int TfrlDANFeRL::alturaPagina() const { return m_medidas.Paisagem ? 794 : 1123; }
// A margin of 1 cm becomes 38 pixels (37.8 rounded).
int TfrlDANFeRL::margem(double centimetros) const { return int(std::round(centimetros * kPixelsPorCmDanfe)); }

// In landscape the first page keeps a strip for the stub at its side.
int TfrlDANFeRL::esquerda(int pagina) const {
  const int x = margem(m_opcoes.MargemEsquerda);
  // Pages count from 0 here. Only a stub at the left moves the content; with the stub at the right
  // the content starts at the margin, and largura alone makes the room.
  if (m_medidas.Paisagem && pagina == 0 && m_opcoes.PosCanhoto == TPosCanhoto::pcCabecalho)
    return x + kCanhotoDanfe + kCorteDanfe;
  return x;
}

int TfrlDANFeRL::largura(int pagina) const {
  int w = larguraPagina() - margem(m_opcoes.MargemEsquerda) - margem(m_opcoes.MargemDireita);
  // The strip is taken off whichever side the stub is on. With margins of 38 pixels, the first
  // landscape page is 1123 - 76 - 62 = 985 wide and the later ones 1047, so column edges must be
  // worked out for each page's own width.
  if (m_medidas.Paisagem && pagina == 0) w -= kCanhotoDanfe + kCorteDanfe;
  return w;
}

// A section title costs height in portrait and width in landscape, where it is turned and stands
// at the side. One of alturaTitulo and larguraTitulo is therefore always 0, and height sums can
// add the first without asking for the orientation.
int TfrlDANFeRL::alturaTitulo() const { return m_medidas.Paisagem ? 0 : 11; }
int TfrlDANFeRL::larguraTitulo() const { return m_medidas.Paisagem ? 20 : 0; }

// Draws the title and returns what is left of the band for its boxes: 11 pixels less at the top in
// portrait, 20 less at the left in landscape. Callers must place their boxes in the returned
// rectangle. The painter's font is left changed.
QRect TfrlDANFeRL::titulo(QPainter& p, const QRect& banda, const QString& texto, const QString& texto2) const {
  p.setFont(fonte(8, true));
  if (!m_medidas.Paisagem) {
    textoAjustadoDanfe(p, QRect(banda.left(), banda.top(), banda.width(), 11), Qt::AlignLeft | Qt::AlignVCenter, texto +
                                                                                                    (texto2.isEmpty() ? QString() : QLatin1Char(' ') + texto2), p.font());
    return banda.adjusted(0, 11, 0, 0);
  }
  // Turned by 90 degrees, read from the bottom up, centred on the band.
  p.save();
  // The origin goes to the band's lower left corner; after the turn, x runs up the page and y to
  // the right. The title's rectangle is therefore as wide as the band is high.
  p.translate(banda.left(), banda.bottom());
  p.rotate(-90);
  const QRect r(0, 0, banda.height(), larguraTitulo());
  const QString t = texto2.isEmpty() ? texto : texto + QLatin1Char('\n') + texto2;
  // Smaller until it fits the band's height, cut visibly only below the
  // legible size.
  TextoNaCelula(p, QRectF(r).adjusted(1, 0, -1, 0), t, fonte(texto2.isEmpty() ? 8 : 7, true), Qt::AlignCenter,
                TConteudoCelula::Texto);
  p.restore();
  return banda.adjusted(larguraTitulo(), 0, 0, 0);
}

// --- heights ------------------------------------------------------------------------

int TfrlDANFeRL::alturaCanhoto() const {
  // In landscape the stub stands beside the content and takes no height, so the sums in topoItens
  // and fundoItens stay right for both orientations.
  if (m_medidas.Paisagem) return 0;
  return kCanhotoDanfe + kCorteDanfe;
}
// The 132 pixels are the three upper boxes, then come two rows of captioned boxes and a gap of 4:
// 184 in all. The 132 is repeated as `alto` in pintarCabecalho, and the two must change together.
int TfrlDANFeRL::alturaCabecalho() const { return 132 + 2 * kLinhaDanfe + 4; }
int TfrlDANFeRL::alturaDestinatario() const { return alturaTitulo() + 3 * kLinhaDanfe + 3; }
// The duplicates a row of the invoice holds: the layout's count, fewer when
// a group is too narrow for the widest number, due date and value.
int TfrlDANFeRL::duplicatasPorLinha() const {
  // Measured in the font that pintarFatura draws the values with. The 3 pixels added to each width
  // cover the insets of its columns.
  const TFaturaDanfe& f = m_conteudo.Fatura;
  const QFont fVal = fonte(m_medidas.Paisagem ? 8 : 9, true);
  double precisa = 0;
  for (int i = 0; i < 3; ++i) {
    double maior = 0;
    for (const auto& d : f.Duplicatas) maior = std::max(maior, LarguraTextoCelula(d[size_t(i)], fVal) + 3);
    precisa += maior;
  }
  // The invoice is printed on the first page only, and in landscape its turned title takes 20
  // pixels, so this is the width of the grid that pintarFatura divides.
  const int w = largura(0) - larguraTitulo();
  // At least one group stays, however narrow, since the callers divide by this number. If a group
  // needs 190 pixels, 700 pixels can't hold 4 groups (175 each), so the count falls to 3 (233
  // each).
  int n = std::max(1, m_medidas.DuplicatasPorLinha);
  while (n > 1 && double(w) / n < precisa) --n;
  return n;
}

// An invoice that isn't printed takes no height, and the bands below move up.
int TfrlDANFeRL::alturaFatura() const {
  const TFaturaDanfe& f = m_conteudo.Fatura;
  if (!f.Impressa) return 0;
  const int porLinha = duplicatasPorLinha();
  // Rounds up to whole rows: 7 duplicates at 3 to a row need (7 + 2) / 3 = 3 rows, which makes 27
  // + 26 + 17 = 70 pixels in portrait and 27 + 24 + 4 = 55 in landscape. A free text takes one
  // row, and so does an empty list, whose captions are still printed. pintarFatura repeats this
  // sum and must stay equal to it.
  const int linhas = f.Texto.isEmpty() ? std::max(1, (int(f.Duplicatas.size()) + porLinha - 1) / porLinha) : 1;
  if (m_medidas.Paisagem) return 27 + (linhas - 1) * 12 + 1 + 3;
  return 27 + (linhas - 1) * 13 + 17;
}
int TfrlDANFeRL::alturaImposto() const { return alturaTitulo() + 2 * kLinhaDanfe + 3; }
int TfrlDANFeRL::alturaTransporte() const { return alturaTitulo() + 3 * kLinhaDanfe + 3; }
// Zero without a contingency notice. The band is repeated on every page, so the layout counts it
// on each one.
int TfrlDANFeRL::alturaAviso() const {
  if (m_conteudo.Caixa.AvisoContingencia.isEmpty()) return 0;
  return m_conteudo.Caixa.AvisoContingenciaLinha2.isEmpty() ? 24 : 36;
}
int TfrlDANFeRL::alturaCabecalhoItens() const { return 11 + 22; }
int TfrlDANFeRL::alturaISSQN() const { return m_conteudo.ISSQN ? alturaTitulo() + kLinhaDanfe + 3 : 0; }
// From the top: the title, 12 pixels for the captions, 11 for each line of the layout, 4 to spare,
// and 14 for the footer texts under the boxes.
int TfrlDANFeRL::alturaAdicionais() const { return alturaTitulo() + 12 + m_medidas.LinhasAdicionais * 11 + 4 + 14; }
// The height comes from breaking the description into lines at the width of its column, less the 4
// pixels of inset. It depends on m_largurasItens, so it holds only after Preparar. Layout and
// painting both call it, which keeps the page breaks true to what is drawn.
int TfrlDANFeRL::alturaItem(int indice) const {
  // Measured in the narrowest item area (the first page's, beside the
  // landscape stub), so that the description fits on any page.
  const std::vector<int> c = colunasItens(largura(0));
  const int deDescricao = m_medidas.Paisagem && m_opcoes.ExibirEAN ? 2 : 1;
  const int w = c[size_t(deDescricao) + 1] - c[size_t(deDescricao)] - 4;
  const QFont f = fonte(8);
  const QFontMetricsF fm(f);
  const int linhas = int(QuebrarTextoCelula(m_conteudo.Itens[size_t(indice)].Descricao, f, std::max(10, w)).size());
  // Between lines the line spacing counts, and for the last one the height of the font. With both
  // at 10 pixels, three lines give 10 + 20 + 4 = 34; a single line still gets the minimum of 13.
  return std::max(13, int(std::ceil(fm.height() + (linhas - 1) * fm.lineSpacing())) + 4);
}

int TfrlDANFeRL::alturaObservacao(int indice) const {
  // 10 pixels a line as pintarItem draws them, and 3 for the edges: two observations take 23.
  const int linhas = int(m_conteudo.Itens[size_t(indice)].Observacoes.size());
  return linhas == 0 ? 0 : linhas * 10 + 3;
}

// The y at which the first item of a page starts. It adds up the bands that PintarFolha paints
// before the items, so a band added, removed or made conditional there has to be treated alike
// here.
int TfrlDANFeRL::topoItens(int pagina) const {
  int y = margem(m_opcoes.MargemSuperior) + alturaCabecalho() + alturaAviso() + alturaCabecalhoItens();
  if (pagina == 0) {
    if (m_opcoes.PosCanhoto == TPosCanhoto::pcCabecalho) y += alturaCanhoto();
    y += alturaDestinatario() + alturaFatura() + alturaImposto() + alturaTransporte();
  }
  return y;
}

// The y that items must not pass. Only the first page keeps room at the bottom for the ISSQN, the
// additional data and a stub at the foot; later pages run down to the margin.
int TfrlDANFeRL::fundoItens(int pagina) const {
  int y = alturaPagina() - margem(m_opcoes.MargemInferior);
  if (pagina == 0) {
    y -= alturaISSQN() + alturaAdicionais();
    if (m_opcoes.PosCanhoto == TPosCanhoto::pcRodape) y -= alturaCanhoto();
  }
  return y;
}

// --- layout ---------------------------------------------------------------------------

int TfrlDANFeRL::PrepararPaginas(QPainter&) {
  m_paginas.clear();
  m_paginas.push_back({});
  int y = topoItens(0);
  const int itens = int(m_conteudo.Itens.size());
  for (int i = 0; i < itens; ++i) {
    const int h = alturaItem(i) + alturaObservacao(i);
    TPaginaDanfe* atual = &m_paginas.back();
    // ProdutosPorPagina of 0 sets no limit, and the height alone decides. With 10, 23 low items go
    // to three pages of 10, 10 and 3.
    const bool cheia = m_opcoes.ProdutosPorPagina > 0 && atual->Itens >= m_opcoes.ProdutosPorPagina;
    const int pagina = int(m_paginas.size()) - 1;
    // An item and its observations move together and are never split. An item too high for any
    // page still goes onto an empty one: without the test for Itens > 0, it would leave a page
    // with no items before it.
    if (atual->Itens > 0 && (cheia || y + h > fundoItens(pagina))) {
      m_paginas.push_back({});
      atual = &m_paginas.back();
      y = topoItens(int(m_paginas.size()) - 1);
    }
    if (atual->Itens == 0) atual->PrimeiroItem = i;
    ++atual->Itens;
    y += h;
  }
  // The continuation of the additional information after the last item,
  // going on to further pages (header only) while lines remain.
  const int linhas = int(m_conteudo.Continuacao.size());
  int feitas = 0;
  while (feitas < linhas) {
    const int pagina = int(m_paginas.size()) - 1;
    // The 19 pixels cover the title line and the edges of the box. With y at 1000 and the limit at
    // 1085, (85 - 19) / 11 = 6 lines fit.
    const int cabem = (fundoItens(pagina) - y - 19) / 11;
    // Besides a full page, a start with fewer than 3 lines under the items is avoided: of 8 lines,
    // 2 that would fit all go to a new page instead. The test for Itens > 0 limits this to pages
    // with items, so the rule can't push the text on from a page made for it. A short text of 1 or
    // 2 lines stays if it fits whole.
    if (cabem < 1 || (feitas == 0 && cabem < std::min(linhas, 3) && m_paginas.back().Itens > 0)) {
      // A page that carries only the continuation: no items header.
      TPaginaDanfe so;
      so.CabecalhoItens = false;
      m_paginas.push_back(so);
      y = margem(m_opcoes.MargemSuperior) + alturaCabecalho() + alturaAviso();
      continue;
    }
    TPaginaDanfe& pg = m_paginas.back();
    pg.Continuacao = true;
    // The position is stored because the text doesn't always follow a full page of items;
    // PintarFolha draws it here and not at its own running y.
    pg.TopoContinuacao = y;
    pg.PrimeiraLinhaContinuacao = feitas;
    pg.LinhasContinuacao = std::min(cabem, linhas - feitas);
    feitas += pg.LinhasContinuacao;
    // Marks the page as used up: the next round finds (0 - 19) / 11, which is below 1, and adds a
    // page if lines remain.
    y = fundoItens(pagina);
  }
  return int(m_paginas.size());
}

// Paints one page, counted from 0. `y` runs down the page by the height that each band returns, in
// the same order in which topoItens adds them up. The painter's state is saved and restored, so
// nothing set here reaches the caller.
void TfrlDANFeRL::PintarFolha(QPainter& p, int pagina) {
  // Lets a page be painted without a separate layout call. A painter without a device is enough,
  // as PrepararPaginas doesn't use it.
  if (m_paginas.empty()) {
    QPainter medida;
    PrepararPaginas(medida);
  }
  // `at` throws std::out_of_range for a page that the layout didn't make.
  const TPaginaDanfe& pg = m_paginas.at(size_t(pagina));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  const int x = esquerda(pagina);
  const int w = largura(pagina);
  int y = margem(m_opcoes.MargemSuperior);
  // Continuous stationery already carries the form: the cut lines and many frames and captions are
  // left out, while the values keep their places and the bands their heights.
  const bool continuo = m_opcoes.FormularioContinuo;
  // The watermark lies under everything else of the page.
  pintarMarcaDagua(p, pagina);

  if (pagina == 0) {
    if (m_medidas.Paisagem) {
      // The stub strip at the side, turned; the dotted strip beside it.
      const int altura = alturaPagina() - margem(m_opcoes.MargemSuperior) - margem(m_opcoes.MargemInferior);
      const bool aDireita = m_opcoes.PosCanhoto == TPosCanhoto::pcRodape;
      // At the right, the cut strip comes first and the stub after it; at the left, the stub lies
      // on the margin and the cut strip between it and the content.
      const int xs = aDireita ? x + w + kCorteDanfe : margem(m_opcoes.MargemEsquerda);
      const int xc = aDireita ? x + w : xs + kCanhotoDanfe;
      p.save();
      // Moves the origin to the strip's lower left corner and turns it, so that pintarCanhoto can
      // draw the same wide, low stub as in portrait. Its width is then the page's usable height,
      // read from the bottom up.
      p.translate(xs, y + altura);
      p.rotate(-90);
      pintarCanhoto(p, QRect(0, 0, altura, kCanhotoDanfe));
      p.restore();
      if (!continuo) pintarCorte(p, QRect(xc, y, kCorteDanfe, altura), true);
    } else if (m_opcoes.PosCanhoto == TPosCanhoto::pcCabecalho) {
      pintarCanhoto(p, QRect(x, y, w, kCanhotoDanfe));
      if (!continuo) pintarCorte(p, QRect(x, y + kCanhotoDanfe, w, kCorteDanfe), false);
      y += alturaCanhoto();
    }
  }
  y += pintarCabecalho(p, x, y, w, pagina);
  if (pagina == 0) {
    y += pintarDestinatario(p, x, y, w);
    y += pintarFatura(p, x, y, w);
    y += pintarImposto(p, x, y, w);
    y += pintarTransporte(p, x, y, w);
  }
  // The first page keeps its items header even without items; only a page made for the
  // continuation alone goes without it, as the layout gave that space to the text.
  if (pg.Itens > 0 || pg.CabecalhoItens) {
    y += pintarAviso(p, x, y, w);
    y += pintarCabecalhoItens(p, x, y, w, pagina > 0);
  } else {
    y += pintarAviso(p, x, y, w);
  }
  for (int i = pg.PrimeiroItem; i < pg.PrimeiroItem + pg.Itens; ++i) y += pintarItem(p, x, y, w, i);
  if (pg.Continuacao) pintarContinuacao(p, x, pg.TopoContinuacao, w, pg);
  if (pagina == 0) {
    // The bottom bands hang from the limit of the items and not from the running y, so they stay
    // at the foot of the page when there are few items.
    int yr = fundoItens(0);
    yr += pintarISSQN(p, x, yr, w);
    yr += pintarAdicionais(p, x, yr, w);
    // fundoItens has already kept these 62 pixels free below the additional data: 12 for the cut
    // line and then 50 for the stub.
    if (!m_medidas.Paisagem && m_opcoes.PosCanhoto == TPosCanhoto::pcRodape) {
      if (!continuo) pintarCorte(p, QRect(x, yr, w, kCorteDanfe), false);
      pintarCanhoto(p, QRect(x, yr + kCorteDanfe, w, kCanhotoDanfe));
    }
  }
  p.restore();
}

// --- bands --------------------------------------------------------------------------

void TfrlDANFeRL::pintarCanhoto(QPainter& p, const QRect& a) const {
  const bool fixos = !m_opcoes.FormularioContinuo;
  // A fifth of the width for the note's number, at most 140: a stub 718 wide gives 140 and leaves
  // 578 for the receipt, one 600 wide gives 120.
  const int wNota = std::min(140, a.width() / 5);
  const QRect recibo(a.left(), a.top(), a.width() - wNota, a.height());
  const QRect nota(recibo.right() + 1, a.top(), wNota, a.height());
  // The line under the receipt text moves from 15 down to 25 pixels when a summary needs a second
  // line above it. The date and signature boxes below give up that space, as the stub's height is
  // fixed.
  const int divisao = m_conteudo.ResumoCanhoto.isEmpty() ? 15 : 25;
  if (fixos) {
    p.drawRect(recibo);
    p.drawRect(nota);
    p.drawLine(recibo.left(), recibo.top() + divisao, recibo.right(), recibo.top() + divisao);
    p.setFont(fonte(7));
    textoAjustadoDanfe(p, QRectF(recibo.left() + 2, recibo.top() + 1, recibo.width() - 4, 12),
                       Qt::AlignLeft | Qt::AlignVCenter, m_conteudo.TextoRecibo, fonte(7));
    if (!m_conteudo.ResumoCanhoto.isEmpty())
      textoAjustadoDanfe(p, QRectF(recibo.left() + 2, recibo.top() + 13, recibo.width() - 4, 11),
                         Qt::AlignLeft | Qt::AlignVCenter, m_conteudo.ResumoCanhoto, fonte(7, true));
    const int wData = recibo.width() / 4;
    p.drawLine(recibo.left() + wData, recibo.top() + divisao, recibo.left() + wData, recibo.bottom());
    p.setFont(fonte(7));
    textoAjustadoDanfe(p, QRect(recibo.left() + 2, recibo.top() + divisao + 1, wData - 4, 9), Qt::AlignLeft, QStringLiteral("DATA DE RECEBIMENTO"), p.font());
    textoAjustadoDanfe(p, QRect(recibo.left() + wData + 2, recibo.top() + divisao + 1, recibo.width() - wData - 4, 9), Qt::AlignLeft, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), p.font());
    p.setFont(fonte(11, true));
    textoAjustadoDanfe(p, QRect(nota.left(), nota.top() + 2, nota.width(), 14), Qt::AlignHCenter, QStringLiteral("NF-e"), p.font());
  }
  // Number and series are printed on continuous stationery as well, being the data that the form
  // itself can't carry.
  textoAjustadoDanfe(p, QRectF(nota.left() + 2, nota.top() + 17, nota.width() - 4, 14), Qt::AlignHCenter,
                     m_conteudo.Numero, fonte(11, true));
  textoAjustadoDanfe(p, QRectF(nota.left() + 2, nota.top() + 32, nota.width() - 4, 14), Qt::AlignHCenter,
                     m_conteudo.Serie, fonte(11, true));
}

void TfrlDANFeRL::pintarCorte(QPainter& p, const QRect& a, bool vertical) const {
  p.save();
  p.setPen(QPen(Qt::black, 1, Qt::DotLine));
  if (vertical)
    p.drawLine(a.center().x(), a.top(), a.center().x(), a.bottom());
  else
    p.drawLine(a.left(), a.center().y(), a.right(), a.center().y());
  p.restore();
}

// Drawn on every page. The return value is alturaCabecalho even when frames and issuer are left
// out, so the bands below don't move on continuous stationery.
int TfrlDANFeRL::pintarCabecalho(QPainter& p, int x, int y, int w, int pagina) const {
  const TConteudoDanfe& c = m_conteudo;
  const TCaixaChaveDanfe& k = c.Caixa;
  const bool fixos = !m_opcoes.FormularioContinuo;
  const bool paisagem = m_medidas.Paisagem;
  const int valor = paisagem ? 9 : 11;
  const TEstiloDanfe e{fonte(7), fonte(valor, true)};
  const int alto = 132;
  // The issuer, the DANFE box and the key box, in this order. Their edges are used again below to
  // line up the row under them.
  const std::vector<QRect> caixas = dividirDanfe(x, y, w, alto, {0.42, 0.17, 0.41});
  const QRect cxEmit = caixas[0], danfe = caixas[1], chave = caixas[2];

  // Issuer.
  if (fixos) {
    p.drawRect(cxEmit);
    p.setFont(fonte(7));
    textoAjustadoDanfe(p, QRect(cxEmit.left() + 2, cxEmit.top() + 1, cxEmit.width() - 4, 9), Qt::AlignLeft, QStringLiteral("IDENTIFICAÇAO DO EMITENTE"), p.font());
    if (m_opcoes.ExpandirLogoMarca) {
      if (!m_logo.isNull())
        p.drawImage(QRect(cxEmit.left() + 2, cxEmit.top() + 14, paisagem ? std::min(450, cxEmit.width() - 4) : 268, 101),
                    m_logo);
    } else {
      int xt = cxEmit.left() + 3;
      if (!m_logo.isNull()) {
        // Scaled into 90 by 90 with its proportions kept, then centred in a height of 100. A logo
        // of 300 by 150 becomes 90 by 45 and starts 14 + 27 = 41 pixels under the box's top; the
        // texts begin 4 pixels to its right.
        const QSize s = m_logo.size().scaled(QSize(90, 90), Qt::KeepAspectRatio);
        p.drawImage(QRect(cxEmit.left() + 4, cxEmit.top() + 14 + (100 - s.height()) / 2, s.width(), s.height()), m_logo);
        xt = cxEmit.left() + 8 + s.width();
      }
      const int wt = cxEmit.right() - xt - 2;
      // The option is in points and the font takes pixels, hence 96 / 72: 12 points give 16
      // pixels. Landscape ignores the option and uses 13.
      QFont nome = fonte(m_opcoes.TamanhoFonte_RazaoSocial * 96.0 / 72.0, true);
      if (paisagem) nome.setPixelSize(13);
      TextoNaCelula(p, QRectF(xt, cxEmit.top() + 12, wt, 34), c.EmitNome, nome, Qt::AlignCenter,
                    TConteudoCelula::Texto);
      const bool semSite = c.SiteEmail.isEmpty();
      // Without a site or e-mail, the address and telephone move down into the room that those
      // lines would take.
      const int yEnd = paisagem ? (semSite ? 48 : 38) : (semSite ? 58 : 48);
      const int yTel = paisagem ? (semSite ? 82 : 64) : (semSite ? 96 : 82);
      const double pequeno = paisagem ? 11 : 10;
      const QFont fEnd = fonte(pequeno - 1);
      textoAjustadoDanfe(p, QRectF(xt, cxEmit.top() + yEnd, wt, 13), Qt::AlignHCenter, c.EnderecoLinha1, fEnd);
      textoAjustadoDanfe(p, QRectF(xt, cxEmit.top() + yEnd + 13, wt, 13), Qt::AlignHCenter, c.EnderecoLinha2, fEnd);
      const double tel = paisagem ? pequeno - 1 : (m_opcoes.Fax.isEmpty() ? 8 : 7) * 96.0 / 72.0;
      textoAjustadoDanfe(p, QRectF(xt, cxEmit.top() + yTel, wt, 11), Qt::AlignHCenter | Qt::AlignTop, c.Telefone,
                         fonte(tel));
      if (!semSite) {
        const int yMemo = paisagem ? 78 : 92;
        int yl = cxEmit.top() + yMemo + 2;
        // 11 pixels a line with no check on their number: in portrait they start at 94, so three
        // end at 127, within the box of 132.
        for (const QString& l : c.SiteEmail) {
          textoAjustadoDanfe(p, QRectF(xt, yl, wt, 11), Qt::AlignHCenter | Qt::AlignTop, l, fonte(pequeno - 1));
          yl += 11;
        }
      }
    }
  }

  // DANFE box.
  if (fixos) {
    p.drawRect(danfe);
    p.setFont(fonte(19, true));
    textoAjustadoDanfe(p, QRect(danfe.left(), danfe.top() + 2, danfe.width(), 22), Qt::AlignHCenter, QStringLiteral("DANFE"), p.font());
    p.setFont(fonte(8));
    textoAjustadoDanfe(p, QRect(danfe.left(), danfe.top() + 24, danfe.width(), 11), Qt::AlignHCenter, QStringLiteral("DOCUMENTO AUXILIAR DA"), p.font());
    textoAjustadoDanfe(p, QRect(danfe.left(), danfe.top() + 34, danfe.width(), 11), Qt::AlignHCenter, QStringLiteral("NOTA FISCAL ELETRÔNICA"), p.font());
    textoAjustadoDanfe(p, QRect(danfe.left() + 8, danfe.top() + 50, danfe.width() - 40, 11), Qt::AlignLeft, QStringLiteral("0 - ENTRADA"), p.font());
    textoAjustadoDanfe(p, QRect(danfe.left() + 8, danfe.top() + 61, danfe.width() - 40, 11), Qt::AlignLeft, QStringLiteral("1 - SAÍDA"), p.font());
    p.drawRect(QRect(danfe.right() - 28, danfe.top() + 50, 18, 20));
  }
  p.setFont(fonte(13, true));
  textoAjustadoDanfe(p, QRect(danfe.right() - 28, danfe.top() + 50, 18, 20), Qt::AlignCenter, c.EntradaSaida, p.font());
  // The digits of Courier New are wider, so the number is drawn smaller to fit a box that has 17 %
  // of the width.
  QFont numero = fonte(m_opcoes.FonteDANFE == TFonteDANFE::fdCourierNew ? 10 : 13, true);
  textoAjustadoDanfe(p, QRectF(danfe.left() + 2, danfe.top() + 76, danfe.width() - 4, 16), Qt::AlignHCenter,
                     c.Numero, numero);
  textoAjustadoDanfe(p, QRectF(danfe.left() + 2, danfe.top() + 93, danfe.width() - 4, 14), Qt::AlignHCenter,
                     c.Serie, fonte(11, true));
  // The total comes from m_paginas, so the whole layout must be finished before the first page is
  // painted.
  textoAjustadoDanfe(p, QRectF(danfe.left() + 2, danfe.top() + 110, danfe.width() - 4, 14), Qt::AlignHCenter,
                     QStringLiteral("FL. %1/%2").arg(pagina + 1).arg(m_paginas.size()), fonte(10, true));

  // Key box.
  if (fixos) {
    p.drawRect(chave);
    p.drawLine(chave.left(), chave.top() + 50, chave.right(), chave.top() + 50);
    p.drawLine(chave.left(), chave.top() + 78, chave.right(), chave.top() + 78);
    p.setFont(fonte(7));
    textoAjustadoDanfe(p, QRect(chave.left() + 2, chave.top() + 51, chave.width() - 4, 9), Qt::AlignLeft, QStringLiteral("CHAVE DE ACESSO"), p.font());
  }
  if (k.BarrasChave) barrasDanfe(p, QRectF(chave.left() + 2, chave.top() + 6, chave.width() - 4, 40), c.Chave);
  textoAjustadoDanfe(p, QRectF(chave.left() + 2, chave.top() + 60, chave.width() - 4, 16), Qt::AlignHCenter,
                     c.ChaveFormatada, fonte(m_opcoes.FonteDANFE == TFonteDANFE::fdCourierNew ? valor - 2 : valor, true));
  // The lower part of the key box holds one thing at a time: a contingency barcode comes before
  // the portal's lines, which are drawn only when there is none.
  if (!k.BarrasContingencia.isEmpty()) {
    barrasDanfe(p, QRectF(chave.left() + 2, chave.top() + 84, chave.width() - 4, 42), k.BarrasContingencia);
  } else if (!k.LinhasPortal.isEmpty()) {
    int yl = chave.top() + 84;
    for (const QString& l : k.LinhasPortal) {
      textoAjustadoDanfe(p, QRectF(chave.left() + 2, yl, chave.width() - 4, 13), Qt::AlignHCenter, l,
                         fonte(9, l.startsWith(QLatin1String("www"))));
      yl += 14;
    }
  }
  // Printed in red over the place of the key's barcode, after it so that the text lies on top. The
  // pen is restored because the frames that follow are black.
  if (!k.TextoStatus.isEmpty()) {
    p.save();
    p.setPen(Qt::red);
    textoAjustadoDanfe(p, QRectF(chave.left() + 2, chave.top() + 8, chave.width() - 4, 36), Qt::AlignCenter,
                       k.TextoStatus, fonte(19, true));
    p.restore();
  }

  // Second and third rows.
  const int y2 = y + alto;
  // As wide as the two boxes above it together, so that the next one lines up with the key box.
  caixaDanfe(p, QRect(x, y2, cxEmit.width() + danfe.width(), kLinhaDanfe), QStringLiteral("NATUREZA DE OPERAÇÃO"), c.NatOp,
             e);
  // Caption and value are hidden separately by an empty text; the frame is drawn either way.
  caixaDanfe(p, QRect(chave.left(), y2, chave.width(), kLinhaDanfe), k.LegendaVisivel ? k.Legenda : QString(),
             k.ValorVisivel ? k.Valor : QString(), e, Qt::AlignHCenter);
  const std::vector<QRect> r3 = dividirDanfe(x, y2 + kLinhaDanfe, w, kLinhaDanfe, {1, 1, 1});
  caixaDanfe(p, r3[0], QStringLiteral("INSCRIÇÃO ESTADUAL"), c.IE, e);
  caixaDanfe(p, r3[1], QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIB."), c.IEST, e);
  caixaDanfe(p, r3[2], QStringLiteral("CNPJ"), c.CNPJ, e);
  return alturaCabecalho();
}

int TfrlDANFeRL::pintarDestinatario(QPainter& p, int x, int y, int w) const {
  const TConteudoDanfe& c = m_conteudo;
  const TEstiloDanfe e{fonte(7), fonte(m_medidas.Paisagem ? 9 : 11, true)};
  // The band passed to titulo is 3 pixels lower than the section, and those 3 are the gap to the
  // next one. In portrait, 86 - 3 - 11 for the title leaves 72, exactly the three rows. The other
  // sections do the same.
  const QRect a = m_medidas.Paisagem
                      ? titulo(p, QRect(x, y, w, alturaDestinatario() - 3), QStringLiteral("DESTINATÁRIO"),
                               QStringLiteral("/ REMETENTE"))
                      : titulo(p, QRect(x, y, w, alturaDestinatario() - 3), QStringLiteral("DESTINATÁRIO / REMETENTE"));
  const std::vector<QRect> l1 = dividirDanfe(a.left(), a.top(), a.width(), kLinhaDanfe, {0.56, 0.26, 0.18});
  caixaDanfe(p, l1[0], QStringLiteral("NOME / RAZÃO SOCIAL"), c.DestNome, e);
  caixaDanfe(p, l1[1], QStringLiteral("CNPJ / CPF"), c.DestCnpjCpf, e, Qt::AlignHCenter);
  caixaDanfe(p, l1[2], QStringLiteral("DATA DA EMISSÃO"), c.DataEmissao, e, Qt::AlignHCenter);
  const std::vector<QRect> l2 =
      dividirDanfe(a.left(), a.top() + kLinhaDanfe, a.width(), kLinhaDanfe, {0.46, 0.24, 0.12, 0.18});
  caixaDanfe(p, l2[0], QStringLiteral("ENDEREÇO"), c.DestEndereco, e);
  caixaDanfe(p, l2[1], QStringLiteral("BAIRRO / DISTRITO"), c.DestBairro, e);
  caixaDanfe(p, l2[2], QStringLiteral("CEP"), c.DestCep, e, Qt::AlignHCenter);
  caixaDanfe(p, l2[3], QStringLiteral("DATA SAÍDA / ENTRADA"), c.DataSaida, e, Qt::AlignHCenter);
  const std::vector<QRect> l3 =
      dividirDanfe(a.left(), a.top() + 2 * kLinhaDanfe, a.width(), kLinhaDanfe, {0.36, 0.2, 0.06, 0.2, 0.18});
  caixaDanfe(p, l3[0], QStringLiteral("MUNICÍPIO"), c.DestMunicipio, e);
  caixaDanfe(p, l3[1], QStringLiteral("FONE / FAX"), c.DestFone, e, Qt::AlignHCenter);
  caixaDanfe(p, l3[2], QStringLiteral("UF"), c.DestUF, e, Qt::AlignHCenter);
  caixaDanfe(p, l3[3], QStringLiteral("INSCRIÇÃO ESTADUAL"), c.DestIE, e, Qt::AlignHCenter);
  caixaDanfe(p, l3[4], QStringLiteral("HORA DA SAÍDA"), c.HoraSaida, e, Qt::AlignHCenter);
  return alturaDestinatario();
}

// Draws one grid divided into equal groups, each holding number, due date and value under captions
// of its own. The height returned is that of alturaFatura, so that the layout and the painting of
// the first page agree.
int TfrlDANFeRL::pintarFatura(QPainter& p, int x, int y, int w) const {
  const TFaturaDanfe& f = m_conteudo.Fatura;
  if (!f.Impressa) return 0;
  const bool paisagem = m_medidas.Paisagem;
  const int passo = paisagem ? 12 : 13;
  const int porLinha = duplicatasPorLinha();
  const int linhas = f.Texto.isEmpty() ? std::max(1, (int(f.Duplicatas.size()) + porLinha - 1) / porLinha) : 1;
  const int caixa = 27 + (linhas - 1) * passo;
  const QRect a = titulo(p, QRect(x, y, w, alturaFatura() - 3), QStringLiteral("FATURA"));
  const QRect grade(a.left(), a.top(), a.width(), caixa);
  p.drawRect(grade);
  const QFont fLeg = fonte(7), fVal = fonte(paisagem ? 8 : 9, true);
  // A free text takes the place of the whole table: no captions, dividing lines or duplicates are
  // drawn.
  if (!f.Texto.isEmpty()) {
    textoAjustadoDanfe(p, QRectF(grade.left() + 4, grade.top(), grade.width() - 8, grade.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, f.Texto, fonte(paisagem ? 9 : 11, true));
    return alturaFatura();
  }
  const double wGrupo = double(grade.width()) / porLinha;
  // Number, due date and value share a group 4:3:3; a column whose widest
  // value needs more takes it from the others' spare room.
  double parte[3] = {wGrupo * 0.4, wGrupo * 0.3, wGrupo * 0.3}, precisa[3] = {0, 0, 0};
  for (const auto& d : f.Duplicatas)
    for (int i = 0; i < 3; ++i) precisa[i] = std::max(precisa[i], LarguraTextoCelula(d[i], fVal) + 3);
  if (precisa[0] > parte[0] || precisa[1] > parte[1] || precisa[2] > parte[2]) {
    // Each column gets what it needs and a share of the rest by 0.4, 0.3 and 0.3. In a group of
    // 200 that needs 50, 70 and 40, 40 are left, which gives 66, 82 and 52. With nothing left
    // over, each takes a third, and the texts are fitted into it when drawn.
    const double sobra = std::max(0.0, wGrupo - precisa[0] - precisa[1] - precisa[2]);
    for (int i = 0; i < 3; ++i) parte[i] = sobra > 0 ? precisa[i] + sobra * (i == 0 ? 0.4 : 0.3) : wGrupo / 3;
  }
  const double xVenc = parte[0], xValor = parte[0] + parte[1];
  // Each group gets its captions, also those that no duplicate fills.
  for (int g = 0; g < porLinha; ++g) {
    const double gx = grade.left() + g * wGrupo;
    if (g > 0) p.drawLine(QPointF(gx, grade.top()), QPointF(gx, grade.bottom()));
    textoAjustadoDanfe(p, QRectF(gx + 2, grade.top() + 1, parte[0] - 3, 9), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("Nº DUPLICATA"), fLeg);
    textoAjustadoDanfe(p, QRectF(gx + xVenc, grade.top() + 1, parte[1] - 2, 9), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("VENC."), fLeg);
    textoAjustadoDanfe(p, QRectF(gx + xValor, grade.top() + 1, parte[2] - 3, 9), Qt::AlignRight | Qt::AlignTop,
                       QStringLiteral("VALOR"), fLeg);
  }
  for (size_t i = 0; i < f.Duplicatas.size(); ++i) {
    // Duplicates fill a row from left to right before the next begins: with 3 groups, number 4
    // counted from 0 goes to row 1, column 1.
    const int linha = int(i) / porLinha, coluna = int(i) % porLinha;
    const double gx = grade.left() + coluna * wGrupo;
    const double gy = grade.top() + 11 + linha * passo;
    const auto& d = f.Duplicatas[i];
    textoAjustadoDanfe(p, QRectF(gx + 2, gy, parte[0] - 3, passo), Qt::AlignLeft | Qt::AlignVCenter, d[0], fVal);
    textoAjustadoDanfe(p, QRectF(gx + xVenc, gy, parte[1] - 2, passo), Qt::AlignLeft | Qt::AlignVCenter, d[1], fVal);
    textoAjustadoDanfe(p, QRectF(gx + xValor, gy, parte[2] - 3, passo), Qt::AlignRight | Qt::AlignVCenter, d[2],
                       fVal);
  }
  return alturaFatura();
}

// Impostos must hold 11 pairs of caption and value in print order: the first 5 fill the upper row
// and the other 6 the lower one. The grey background marks the last pair.
int TfrlDANFeRL::pintarImposto(QPainter& p, int x, int y, int w) const {
  const TConteudoDanfe& c = m_conteudo;
  const TEstiloDanfe e{fonte(7), fonte(m_medidas.Paisagem ? 9 : 11, true)};
  const QRect a = m_medidas.Paisagem ? titulo(p, QRect(x, y, w, alturaImposto() - 3), QStringLiteral("CÁLCULO"),
                                             QStringLiteral("DO IMPOSTO"))
                                     : titulo(p, QRect(x, y, w, alturaImposto() - 3), QStringLiteral("CÁLCULO DO IMPOSTO"));
  const std::vector<QRect> l1 = dividirDanfe(a.left(), a.top(), a.width(), kLinhaDanfe, {1, 1, 1, 1, 1});
  const std::vector<QRect> l2 = dividirDanfe(a.left(), a.top() + kLinhaDanfe, a.width(), kLinhaDanfe, {1, 1, 1, 1, 1, 1});
  for (size_t i = 0; i < 5; ++i) caixaDanfe(p, l1[i], c.Impostos[i][0], c.Impostos[i][1], e, Qt::AlignRight);
  for (size_t i = 0; i < 6; ++i)
    caixaDanfe(p, l2[i], c.Impostos[i + 5][0], c.Impostos[i + 5][1], e, Qt::AlignRight, true,
               i == 5 ? kCinzaClaroDanfe : QColor());
  return alturaImposto();
}

int TfrlDANFeRL::pintarTransporte(QPainter& p, int x, int y, int w) const {
  const TConteudoDanfe& c = m_conteudo;
  const TEstiloDanfe e{fonte(7), fonte(m_medidas.Paisagem ? 9 : 11, true)};
  const QRect a = m_medidas.Paisagem ? titulo(p, QRect(x, y, w, alturaTransporte() - 3), QStringLiteral("TRANSPORTADOR"),
                                             QStringLiteral("VOL. TRANSP."))
                                     : titulo(p, QRect(x, y, w, alturaTransporte() - 3),
                                              QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
  const std::vector<QRect> l1 = dividirDanfe(a.left(), a.top(), a.width(), kLinhaDanfe, {0.3, 0.15, 0.1, 0.12, 0.05, 0.28});
  caixaDanfe(p, l1[0], QStringLiteral("RAZÃO SOCIAL"), c.TranspNome, e);
  caixaDanfe(p, l1[1], QStringLiteral("FRETE POR CONTA"), c.ModFrete, e);
  caixaDanfe(p, l1[2], QStringLiteral("CÓDIGO ANTT"), QString(), e);
  caixaDanfe(p, l1[3], QStringLiteral("PLACA DO VEÍCULO"), c.Placa, e, Qt::AlignHCenter);
  caixaDanfe(p, l1[4], QStringLiteral("UF"), c.PlacaUF, e, Qt::AlignHCenter);
  caixaDanfe(p, l1[5], QStringLiteral("CNPJ / CPF"), c.TranspCnpjCpf, e, Qt::AlignHCenter);
  const std::vector<QRect> l2 = dividirDanfe(a.left(), a.top() + kLinhaDanfe, a.width(), kLinhaDanfe, {0.45, 0.28, 0.05, 0.22});
  caixaDanfe(p, l2[0], QStringLiteral("ENDEREÇO"), c.TranspEndereco, e);
  caixaDanfe(p, l2[1], QStringLiteral("MUNICÍPIO"), c.TranspMunicipio, e);
  caixaDanfe(p, l2[2], QStringLiteral("UF"), c.TranspUF, e, Qt::AlignHCenter);
  caixaDanfe(p, l2[3], QStringLiteral("INSCRIÇÃO ESTADUAL"), c.TranspIE, e, Qt::AlignHCenter);
  const std::vector<QRect> l3 = dividirDanfe(a.left(), a.top() + 2 * kLinhaDanfe, a.width(), kLinhaDanfe, {1, 1, 1, 1, 1, 1});
  caixaDanfe(p, l3[0], QStringLiteral("QUANTIDADE"), c.VolQtde, e, Qt::AlignRight);
  caixaDanfe(p, l3[1], QStringLiteral("ESPÉCIE"), c.VolEspecie, e);
  caixaDanfe(p, l3[2], QStringLiteral("MARCA"), c.VolMarca, e);
  caixaDanfe(p, l3[3], QStringLiteral("NUMERAÇÃO"), c.VolNumeracao, e);
  caixaDanfe(p, l3[4], QStringLiteral("PESO BRUTO"), c.VolPesoBruto, e, Qt::AlignRight);
  caixaDanfe(p, l3[5], QStringLiteral("PESO LÍQUIDO"), c.VolPesoLiquido, e, Qt::AlignRight);
  return alturaTransporte();
}

int TfrlDANFeRL::pintarAviso(QPainter& p, int x, int y, int w) const {
  // The height already includes 2 pixels of gap above and below, so the grey bar is 20 high for
  // one line and 32 for two.
  const int h = alturaAviso();
  if (h == 0) return 0;
  const TCaixaChaveDanfe& k = m_conteudo.Caixa;
  const QRect r(x, y + 2, w, h - 4);
  p.fillRect(r, QColor(128, 128, 128));
  p.save();
  p.setPen(Qt::white);
  textoAjustadoDanfe(p, QRectF(r.left() + 4, r.top(), r.width() - 8, 20), Qt::AlignCenter, k.AvisoContingencia,
                     fonte(16, true));
  if (!k.AvisoContingenciaLinha2.isEmpty())
    textoAjustadoDanfe(p, QRectF(r.left() + 4, r.top() + 19, r.width() - 8, 12), Qt::AlignCenter,
                       k.AvisoContingenciaLinha2, fonte(10, true));
  p.restore();
  return h;
}

// Returns the column edges as offsets from the table's left, one more than there are columns: 16
// for the 15 columns of the usual table, 17 with the EAN. Header and items both call it, so their
// lines meet. Column i lies between edges i and i + 1.
std::vector<int> TfrlDANFeRL::colunasItens(int w) const {
  // Edges from the left: code, [EAN], description, then the fixed columns.
  static const int fixas[] = {40, 24, 26, 26, 50, 50, 52, 44, 50, 44, 40, 26, 26};
  const double escala = m_medidas.Paisagem ? 1.25 : 1.0;
  // Returns 0 before Preparar has measured the items, so that the preset widths apply.
  auto minimo = [&](size_t i) { return i < m_largurasItens.size() ? m_largurasItens[i] : 0; };
  std::vector<int> c{0, std::max(m_opcoes.LarguraCodProd + 2, minimo(0))};
  if (m_medidas.Paisagem && m_opcoes.ExibirEAN) c.push_back(c.back() + 74);
  std::vector<int> larguras;
  int somaFixas = 0;
  for (size_t i = 0; i < std::size(fixas); ++i) {
    // The preset width, a quarter larger in landscape and cut to whole pixels (26 gives 32), or
    // the measured one if that is greater. The index is i + 1 because entry 0 is the code.
    larguras.push_back(std::max(int(fixas[i] * escala), minimo(i + 1)));
    somaFixas += larguras.back();
  }
  // The description ends where the fixed columns must begin, and has at least 40 pixels. In
  // portrait, a table of 718 with a code column of 56 and the preset widths (498 in all) leaves it
  // 220 - 56 = 164.
  c.push_back(std::max(c.back() + 40, w - somaFixas));
  for (const int f : larguras) c.push_back(c.back() + f);
  c.back() = std::max(c.back(), w);
  return c;
}

int TfrlDANFeRL::pintarCabecalhoItens(QPainter& p, int x, int y, int w, bool continuacao) const {
  p.setFont(fonte(8, true));
  textoAjustadoDanfe(p, QRect(x, y, w, 11), Qt::AlignLeft | Qt::AlignVCenter, continuacao ? QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")
                         : QStringLiteral("DADOS DO PRODUTO / SERVIÇOS"), p.font());
  const QRect r(x, y + 11, w, 22);
  p.fillRect(r, kCinzaClaroDanfe);
  p.drawRect(r);
  const std::vector<int> c = colunasItens(w);
  const int largCod = m_opcoes.LarguraCodProd;
  QStringList titulos;
  // The shorter wording is chosen by the width option of the code column, not by its width after
  // widening for the values; the description's title goes by its real width.
  titulos << (largCod < 114 ? QStringLiteral("CÓDIGO DO PROD. / SERV.") : QStringLiteral("CÓDIGO DO PRODUTO / SERVIÇO"));
  const bool ean = m_medidas.Paisagem && m_opcoes.ExibirEAN;
  if (ean) titulos << QStringLiteral("EAN");
  const int iDesc = ean ? 2 : 1;
  const int largDesc = c[size_t(iDesc) + 1] - c[size_t(iDesc)];
  titulos << (largDesc < 73 ? QStringLiteral("DESCR. PROD. / SERV.") : QStringLiteral("DESCRIÇÃO DO PRODUTO / SERVIÇO"));
  titulos << QStringLiteral("NCM / SH") << (m_conteudo.CSOSN ? QStringLiteral("CSOSN") : QStringLiteral("CST"))
          << QStringLiteral("CFOP") << QStringLiteral("UNID.") << QStringLiteral("QUANTIDADE")
          << QStringLiteral("VALOR\nUNITÁRIO") << QStringLiteral("VALOR TOTAL") << QStringLiteral("VALOR\nDESCONTO")
          << QStringLiteral("BASE\nCÁLC. ICMS") << QStringLiteral("VALOR\nI.C.M.S.") << QStringLiteral("VALOR\nI.P.I.")
          << QStringLiteral("ICMS") << QStringLiteral("IPI");
  for (int i = 0; i < titulos.size(); ++i) {
    const int x0 = x + c[size_t(i)], x1 = x + c[size_t(i) + 1];
    // The titles of the last two columns, the rates, sit in the lower part of the header, under a
    // caption shared by both.
    const bool aliquota = i >= int(titulos.size()) - 2;
    // The line between the two rates starts under "ALÍQUOTAS".
    if (i > 0) p.drawLine(x0, i == int(titulos.size()) - 1 ? r.top() + 10 : r.top(), x0, r.bottom());
    QRect celula(x0 + 1, r.top(), x1 - x0 - 2, r.height());
    if (aliquota) celula.setTop(r.top() + 10);
    QString t = titulos[i];
    // Only the titles of the code and the description hold " / " as a place to break; in a wide
    // enough column they stay on one line.
    const bool duasLinhas = (i == 0 && largCod <= 90) || (i == iDesc && largDesc <= 128);
    if (duasLinhas) t.replace(QStringLiteral(" / "), QStringLiteral(" /\n"));
    // The longer CSOSN gets 6 pixels, in the column that otherwise says CST. The 6.5 of the others
    // is rounded to 7 by `fonte`.
    QFont f = fonte(i == iDesc + 2 && m_conteudo.CSOSN ? 6 : 6.5);
    // Two lines smaller until both fit the column.
    if (t.contains(QLatin1Char('\n')))
      TextoNaCelula(p, celula, t, f, Qt::AlignCenter, TConteudoCelula::Texto);
    else
      textoAjustadoDanfe(p, celula, Qt::AlignCenter, t, f);
  }
  // "ALÍQUOTAS" over the two rate columns.
  const size_t n = c.size();
  // Counted from the end, so that the positions hold with and without the EAN: n - 3 is the left
  // edge of the first rate and n - 1 the right edge of the second.
  const int xa = x + c[n - 3], xb = x + c[n - 1];
  p.drawLine(xa, r.top() + 10, xb, r.top() + 10);
  textoAjustadoDanfe(p, QRect(xa + 1, r.top(), xb - xa - 2, 9), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("ALÍQUOTAS"), fonte(6.5));
  return alturaCabecalhoItens();
}

// Draws the row, then its observations under it, and returns the height of both, the same sum by
// which PrepararPaginas broke the pages.
int TfrlDANFeRL::pintarItem(QPainter& p, int x, int y, int w, int indice) const {
  const TItemDanfe& it = m_conteudo.Itens[size_t(indice)];
  const int h = alturaItem(indice);
  const std::vector<int> c = colunasItens(w);
  const bool ean = m_medidas.Paisagem && m_opcoes.ExibirEAN;
  QStringList valores;
  valores << it.Codigo;
  if (ean) valores << it.Ean;
  // Must follow the order of the titles and of colunasItens; the value at position i is drawn
  // between edges i and i + 1.
  valores << it.Descricao << it.Ncm << (m_conteudo.CSOSN ? it.Csosn : it.Cst) << it.Cfop << it.Unidade << it.Qtde
          << it.Valor << it.Total << it.ValorDesc << it.BIcms << it.ValorIcms << it.ValorIpi << it.AliqIcms << it.AliqIpi;
  const int iDesc = ean ? 2 : 1;
  const QFont f = fonte(8);
  p.drawLine(x, y, x, y + h);
  p.drawLine(x + w, y, x + w, y + h);
  for (int i = 0; i < valores.size(); ++i) {
    const int x0 = x + c[size_t(i)], x1 = x + c[size_t(i) + 1];
    if (i > 0) p.drawLine(x0, y, x0, y + h);
    const QRect celula(x0 + 2, y + 1, x1 - x0 - 4, h - 2);
    // Only the description uses the whole height of the row. The other values stay on its first
    // line, in 11 pixels, however many lines the description takes.
    if (i == iDesc) {
      TextoNaCelula(p, celula, valores[i], f, Qt::AlignLeft | Qt::AlignTop, TConteudoCelula::Texto);
      continue;
    }
    int alinhamento = Qt::AlignRight;
    if (i < iDesc) alinhamento = Qt::AlignLeft;
    // The four columns after the description (NCM, CST or CSOSN, CFOP and unit) are centred, those
    // before it are left-aligned and the amounts stay at the right.
    if (i == iDesc + 1 || i == iDesc + 2 || i == iDesc + 3 || i == iDesc + 4) alinhamento = Qt::AlignHCenter;
    textoAjustadoDanfe(p, QRectF(celula.left(), celula.top(), celula.width(), 11), alinhamento | Qt::AlignVCenter,
                       valores[i], f);
  }
  p.drawLine(x, y + h, x + w, y + h);
  // The observations run from the description's left edge to the end of the table, over the amount
  // columns; for this reason only the outer lines are continued beside them.
  const int ho = alturaObservacao(indice);
  if (ho > 0) {
    p.drawLine(x, y + h, x, y + h + ho);
    p.drawLine(x + w, y + h, x + w, y + h + ho);
    p.setFont(fonte(8, false, true));
    int yl = y + h + 1;
    for (const QString& l : it.Observacoes) {
      textoAjustadoDanfe(p, QRect(x + c[size_t(iDesc)] + 2, yl, w - c[size_t(iDesc)] - 4, 10), Qt::AlignLeft | Qt::AlignVCenter, l.trimmed(), p.font());
      yl += 10;
    }
    p.drawLine(x, y + h + ho, x + w, y + h + ho);
  }
  return h + ho;
}

int TfrlDANFeRL::pintarISSQN(QPainter& p, int x, int y, int w) const {
  const int h = alturaISSQN();
  // Without ISSQN the band takes no height, and alturaISSQN has then kept none free in fundoItens
  // either.
  if (h == 0) return 0;
  const TConteudoDanfe& c = m_conteudo;
  const TEstiloDanfe e{fonte(7), fonte(m_medidas.Paisagem ? 9 : 11, true)};
  const QRect a = m_medidas.Paisagem ? titulo(p, QRect(x, y, w, h - 3), QStringLiteral("ISSQN"))
                                     : titulo(p, QRect(x, y, w, h - 3), QStringLiteral("CÁLCULO DO ISSQN"));
  const std::vector<QRect> l = dividirDanfe(a.left(), a.top(), a.width(), kLinhaDanfe, {1, 1, 1, 1});
  caixaDanfe(p, l[0], QStringLiteral("INSCRIÇÃO MUNICIPAL"), c.InscricaoMunicipal, e);
  caixaDanfe(p, l[1], QStringLiteral("VALOR TOTAL DOS SERVIÇOS"), c.ValorServicos, e, Qt::AlignRight);
  caixaDanfe(p, l[2], QStringLiteral("BASE DE CÁLCULO DO ISSQN"), c.BaseISSQN, e, Qt::AlignRight);
  caixaDanfe(p, l[3], QStringLiteral("VALOR DO ISSQN"), c.ValorISSQN, e, Qt::AlignRight);
  return h;
}

int TfrlDANFeRL::pintarAdicionais(QPainter& p, int x, int y, int w) const {
  const TConteudoDanfe& c = m_conteudo;
  const int h = alturaAdicionais();
  const QRect a = m_medidas.Paisagem ? titulo(p, QRect(x, y, w, h - 14), QStringLiteral("DADOS ADICIONAIS"))
                                     : titulo(p, QRect(x, y, w, h - 14), QStringLiteral("DADOS ADICIONAIS"));
  const std::vector<QRect> caixas = dividirDanfe(a.left(), a.top(), a.width(), a.height(), {0.7, 0.3});
  for (const QRect& r : caixas) p.drawRect(r);
  p.setFont(fonte(7));
  textoAjustadoDanfe(p, QRect(caixas[0].left() + 2, caixas[0].top() + 1, caixas[0].width() - 4, 9), Qt::AlignLeft, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), p.font());
  textoAjustadoDanfe(p, QRect(caixas[1].left() + 2, caixas[1].top() + 1, caixas[1].width() - 4, 9), Qt::AlignLeft, QStringLiteral("RESERVADO AO FISCO"), p.font());
  // Written in grey across the box before the lines, so that the information is printed over it
  // and stays readable.
  if (c.Homologacao) {
    p.save();
    p.setPen(QColor(160, 160, 160));
    textoAjustadoDanfe(p, QRectF(caixas[0].left() + 4, caixas[0].top() + 10, caixas[0].width() - 8, caixas[0].height() - 12),
                       Qt::AlignCenter, QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL"),
                       fonte(19, true));
    p.restore();
  }
  int yl = caixas[0].top() + 12;
  // Draws as many lines as the list holds. The box has room for m_medidas.LinhasAdicionais of
  // them, so the content must not put more here; the rest belongs in Continuacao.
  for (const QString& l : c.Adicionais) {
    textoAjustadoDanfe(p, QRectF(caixas[0].left() + 3, yl, caixas[0].width() - 6, 11), Qt::AlignLeft | Qt::AlignVCenter,
                       l, fonte(9, false, true));
    yl += 11;
  }
  // The footer lies under the boxes, in the 14 pixels left out of the band given to titulo. The
  // user's text takes the left half and the system's the right.
  const QRect pe(x, y + h - 13, w, 12);
  if (!c.RodapeUsuario.isEmpty())
    textoAjustadoDanfe(p, QRectF(pe.left(), pe.top(), pe.width() / 2.0, 12), Qt::AlignLeft | Qt::AlignVCenter,
                       c.RodapeUsuario, fonte(7));
  if (!c.RodapeSistema.isEmpty())
    textoAjustadoDanfe(p, QRectF(pe.left() + pe.width() / 2.0, pe.top(), pe.width() / 2.0, 12),
                       Qt::AlignRight | Qt::AlignVCenter, c.RodapeSistema, fonte(7));
  return h;
}

int TfrlDANFeRL::pintarContinuacao(QPainter& p, int x, int y, int w, const TPaginaDanfe& pg) const {
  if (pg.LinhasContinuacao == 0) return 0;
  // 11 for the title, 11 a line and 6 for the edges: 4 lines give 61, within the 19 + 44 = 63 that
  // PrepararPaginas reckons for them.
  const int h = 11 + pg.LinhasContinuacao * 11 + 6;
  p.setFont(fonte(8, true));
  textoAjustadoDanfe(p, QRect(x, y + 2, w, 9), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"), p.font());
  const QRect r(x, y + 11, w, h - 13);
  p.drawRect(r);
  int yl = r.top() + 2;
  for (int i = pg.PrimeiraLinhaContinuacao; i < pg.PrimeiraLinhaContinuacao + pg.LinhasContinuacao; ++i) {
    textoAjustadoDanfe(p, QRectF(r.left() + 3, yl, r.width() - 6, 11), Qt::AlignLeft | Qt::AlignVCenter,
                       m_conteudo.Continuacao.at(i), fonte(9, false, true));
    yl += 11;
  }
  return h;
}

void TfrlDANFeRL::pintarMarcaDagua(QPainter& p, int pagina) const {
  if (m_marcaDagua.isNull()) return;
  // Fitted into 327 by 234 with its proportions kept, so a small image is also enlarged.
  const QSize s = m_marcaDagua.size().scaled(QSize(327, 234), Qt::KeepAspectRatio);
  const int x = esquerda(pagina) + (largura(pagina) - s.width()) / 2;
  // On later pages the image has a fixed place. On the first it is centred between the top of the
  // items header and the bottom bands, whose position depends on the invoice and on which sections
  // are printed.
  int y = 300;
  if (pagina == 0) {
    const int topo = topoItens(0) - alturaCabecalhoItens();
    const int fundo = fundoItens(0);
    y = topo + (fundo - topo) / 2 - s.height() / 2;
  }
  p.drawImage(QRect(QPoint(x, y), s), m_marcaDagua);
}

// --- output ----------------------------------------------------------------------------

namespace {

// Plays the pages on the drawn printer in one job, `copias` times; false
// with the printer's reason.
bool imprimirFolhasDanfe(TfrlDANFeRL& form, int copias, const QString& titulo, QString& erro) {
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  // The printer object is shared by the program, so its orientation is kept here and put back at
  // the end, also after a failure.
  const QPageLayout::Orientation antes = impressora.Orientacao();
  impressora.DefinirOrientacao(form.Orientacao);
  impressora.DefinirTituloDocumento(titulo);
  const TPaginasRelatorio& paginas = form.Paginas();
  bool ok = impressora.BeginDoc();
  if (ok) {
    QPainter& pintor = impressora.Canvas();
    bool primeira = true;
    for (int copia = 0; copia < copias && ok; ++copia)
      for (int n = paginas.PrimeiraPagina; n <= paginas.UltimaPagina() && ok; ++n) {
        // BeginDoc already gives the first page, so a new one is asked for before every page but
        // that one, copies included. Two copies of two pages print 1, 2, 1, 2 with three calls.
        if (!primeira) ok = impressora.NewPage();
        primeira = false;
        if (!ok) break;
        pintor.save();
        paginas.Pagina(n)->Pintar(&pintor);
        pintor.restore();
      }
    // Called after a failed page too, so that a job once begun is always closed. A failure while
    // closing counts as a failure of the printing.
    const bool fechou = impressora.EndDoc();
    ok = ok && fechou;
  }
  if (!ok) erro = impressora.UltimoErro();
  impressora.DefinirOrientacao(antes);
  return ok;
}

}  // namespace

void TfrlDANFeRL::Imprimir(TpcnTipoImpressao tipo, const TNFe& nfe, const TOpcoesDanfe& opcoes) {
  // Preparar must come before Prepare, because the page layout needs the content. The form lives
  // until the end of this method, which is why the preview has to be waited for here.
  std::unique_ptr<TfrlDANFeRL> form = Criar(tipo);
  form->Preparar(nfe, opcoes);
  form->Prepare();
  if (opcoes.MostrarPreview) {
    if (RelatorioMostrado()) RelatorioMostrado()(*form);
    // The preview is modal: the next note waits until it is closed.
    auto* janela = new TPreImprimeNovo;
    janela->setWindowModality(Qt::ApplicationModal);
    // Tells whether the window was already destroyed inside Mostrar. Waiting for the signal of a
    // window that is gone would never end.
    QPointer<TPreImprimeNovo> guarda(janela);
    PreImprimeNovo = janela;
    janela->Mostrar(form.get(), nullptr, QStringLiteral("N"), form->Paginas());
    if (guarda) {
      QEventLoop laco;
      // The loop ends when the window is destroyed, not when it is hidden. Until then the form
      // that it shows must stay alive.
      QObject::connect(janela, &QObject::destroyed, &laco, &QEventLoop::quit);
      laco.exec();
    }
    return;
  }
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  int anterior = -1;
  const bool tinha = impressora.LerIndice(anterior);
  bool trocou = false;
  // The whole name is compared, ignoring case. If no printer has it, nothing is changed and the
  // note goes to the one currently selected.
  if (!opcoes.Impressora.isEmpty()) {
    const QStringList nomes = impressora.Printers();
    for (int i = 0; i < nomes.size(); ++i)
      if (nomes[i].compare(opcoes.Impressora, Qt::CaseInsensitive) == 0) {
        impressora.DefinirIndice(i);
        trocou = true;
        break;
      }
  }
  QString erro;
  // Zero or negative copies print one; the job's title is the access key.
  const bool ok = imprimirFolhasDanfe(*form, std::max(1, opcoes.NumCopias), form->Conteudo().Chave, erro);
  // The earlier choice is put back before the error is thrown, so a failed print doesn't leave
  // another printer selected for the program. An index of -1 stands for there having been no
  // choice.
  if (trocou) impressora.DefinirIndice(tinha ? anterior : -1);
  if (!ok) throw EVnlNFeException(erro);
}

void TfrlDANFeRL::SalvarPDF(TpcnTipoImpressao tipo, const TNFe& nfe, const TOpcoesDanfe& opcoes,
                            const QString& arquivo) {
  std::unique_ptr<TfrlDANFeRL> form = Criar(tipo);
  // Works on a copy of the options without printer or preview, as the output is the file.
  // NumCopias isn't used either: the PDF holds the pages once.
  TOpcoesDanfe o = opcoes;
  o.Impressora.clear();
  o.MostrarPreview = false;
  form->Preparar(nfe, o);
  form->Prepare();
  // The output must be directed to the file before imprimirFolhasDanfe begins the job.
  ImpressoraDesenho().SaidaPdf(arquivo);
  QString erro;
  if (!imprimirFolhasDanfe(*form, 1, QStringLiteral("DANFE - Nota fiscal nº ") + NumeroNotaDanfe(nfe.Ide.nNF), erro))
    throw EVnlNFeException(erro);
}
