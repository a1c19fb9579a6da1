/*
 * Builds the sheet of each label type as a list of positioned elements (texts, memos, barcodes,
 * prices) and formats the text an element prints. FolhaDoTipo picks the builder for a type. The
 * builder fills a fresh TFolhaEtiqueta and returns it by value, so the sheets share no mutable
 * state. An element names the slot column it shows in Campo, and TextoElemento later turns that
 * column's value into text. The "JetForm" sheets that hide or move elements do so by name after
 * adding them, so names and order of steps matter as much as the coordinates.
 */
#include "stock/regras/etiquetas_layout.h"

#include <cmath>

#include <QLocale>
#include "shared/rotinas_numero.h"

namespace {

using RegrasEtiquetas::TElementoEtiqueta;
using RegrasEtiquetas::TFolhaEtiqueta;
using TipoElementoEtiqueta = RegrasEtiquetas::TTipoElementoEtiqueta;

// TextoElemento does not interpret the digits of this pattern. It tests only whether the mask
// starts with "R$", so another pattern with that prefix would print exactly the same.
const QString kMascaraReaisEtiqueta = QStringLiteral("R$#,##0.00");

// The helpers below all go through here, so a field not set in this function keeps the default of
// TElementoEtiqueta. The size of 7 points applies to callers that pass none, barcodes included.
TElementoEtiqueta elementoEtiqueta(TipoElementoEtiqueta tipo, const QString& nome, int left, int top, int width,
                                   int height, const QString& campo, double pontos = 7) {
  TElementoEtiqueta e;
  e.Tipo = tipo;
  e.Nome = nome;
  e.Left = left;
  e.Top = top;
  e.Width = width;
  e.Height = height;
  e.Campo = campo;
  e.Pontos = pontos;
  return e;
}

TElementoEtiqueta textoEtiqueta(const QString& nome, int left, int top, int width, int height, const QString& campo,
                                double pontos = 7) {
  return elementoEtiqueta(TipoElementoEtiqueta::Texto, nome, left, top, width, height, campo, pontos);
}

TElementoEtiqueta barrasEtiqueta(const QString& nome, int left, int top, int width, int height, const QString& campo) {
  return elementoEtiqueta(TipoElementoEtiqueta::Barras, nome, left, top, width, height, campo);
}

// A price is a text element with a mask and right alignment. The mask is what makes TextoElemento
// treat the value as a number; without one the column's text would print as it comes.
TElementoEtiqueta precoEtiqueta(const QString& nome, int left, int top, int width, int height, const QString& campo,
                                const QString& mascara = kMascaraReaisEtiqueta, double pontos = 7) {
  TElementoEtiqueta e = textoEtiqueta(nome, left, top, width, height, campo, pontos);
  e.Mascara = mascara;
  e.Direita = true;
  return e;
}

// Column letters count from zero: 0 gives "A" and 3 gives "D". The numbered slot columns count
// from one, so the builders pair letter i with number i + 1.
QString letraEtiqueta(int k) { return QString(QChar(u'A' + k)); }

// Page margins "left, top, right, bottom" in millimetres.
void margensEtiqueta(TFolhaEtiqueta& f, double esquerda, double topo, double direita, double inferior) {
  f.MargemEsquerda = RegrasEtiquetas::MmParaUnidades(esquerda);
  f.MargemTopo = RegrasEtiquetas::MmParaUnidades(topo);
  f.MargemDireita = RegrasEtiquetas::MmParaUnidades(direita);
  f.MargemInferior = RegrasEtiquetas::MmParaUnidades(inferior);
}

// Only turns elements off, never on, so several calls can overlap in any order. A name the sheet
// does not have is skipped silently, which means that renaming an element in a builder also
// requires renaming it in the lists passed here.
void ocultarEtiqueta(TFolhaEtiqueta& f, const QStringList& nomes) {
  for (const QString& n : nomes)
    if (TElementoEtiqueta* e = f.Elemento(n)) e->Visivel = false;
}

// The columns of the four-across "JetForm" sheets.
constexpr int kLeftJetEtiqueta[4] = {5, 171, 328, 490};
// Paired by index with the left edges above. The columns are not evenly spaced: the first ends at
// 5 + 139 = 144 and the second starts at 171, while the third ends at 477 and the fourth starts at
// 490. A width can therefore grow only by its own gap.
constexpr int kLarguraJetEtiqueta[4] = {139, 140, 149, 149};

// Both ends are included, so 0 to 7 gives "ValorA" to "ValorH", the two prices of each of the four
// columns.
QStringList precosJetEtiqueta(int de, int ate) {
  QStringList r;
  for (int i = de; i <= ate; ++i) r << QStringLiteral("Valor") + QChar(u'A' + i);
  return r;
}

}  // namespace

namespace RegrasEtiquetas {

// Returns the first element whose name matches, ignoring case, so two names that differ only in
// case would hide one another. The pointer leads into Elementos itself: changes through it reach
// the sheet, and it should be taken after the last element is added, since growing the list may
// move its elements.
TElementoEtiqueta* TFolhaEtiqueta::Elemento(const QString& nome) {
  for (TElementoEtiqueta& e : Elementos)
    if (e.Nome.compare(nome, Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

// Converts at 96 units per inch, rounded to the nearest unit: 5 mm is 18.9 and becomes 19, 1 mm is
// 3.78 and becomes 4.
int MmParaUnidades(double mm) { return int(std::lround(mm * 96.0 / 25.4)); }

namespace {
// The page and band of the configurable sheets, from the label settings.
TFolhaEtiqueta folhaConfiguradaEtiqueta(const QString& nome, const TConfigEtiqueta& c, const TOpcoesEtiqueta& o) {
  TFolhaEtiqueta f;
  f.Nome = nome;
  f.TextoEntreLinhas = o.Linha ? QString(190, QLatin1Char('-')) : QStringLiteral("  ");
  // Without a height above zero the sheet keeps the page height TFolhaEtiqueta starts with, rather
  // than becoming a page of no height.
  if (c.AlturaPapelBarra > 0) f.AlturaPaginaMm = c.AlturaPapelBarra;
  margensEtiqueta(f, c.LeftBarra, c.TopoBarra, 5, 1);
  f.AlturaRodape = c.AlturaRodape;
  f.AlturaEntreLinhas = c.DistanciaLinhas;
  f.AlturaBanda = c.AlturaEtiqueta;
  return f;
}
}  // namespace

// Lays out seven columns whatever the settings say and hides those beyond QtdeColunas, so the
// sheet has the same elements at any column count. Column 1 stays visible even when the count is
// 0.
TFolhaEtiqueta FolhaGenerica(const TConfigEtiqueta& c, const TOpcoesEtiqueta& o) {
  TFolhaEtiqueta f = folhaConfiguradaEtiqueta(QStringLiteral("TImpCodigoBarra"), c, o);
  constexpr int alturaCodigo = 13;
  // The code and the barcode are placed upwards from the bottom of the band, with 3 units left
  // free. With a band of 80 and a barcode height of 30, the code starts at 80 - 13 - 3 = 64 and
  // the barcode at 34, ending where the code begins. A taller label thus adds its room above the
  // barcode.
  const int topoCodigo = f.AlturaBanda - alturaCodigo - 3;
  const int topoBarra = f.AlturaBanda - alturaCodigo - c.AlturaBarra - 3;
  int left = 2;
  for (int k = 1; k <= 7; ++k) {
    const QString n = QString::number(k);
    const bool visivel = k == 1 || c.QtdeColunas >= k;
    // Each left edge builds on the previous one, so hidden columns must still be stepped through.
    // With a barcode width of 150 and a distance of 10 the columns start at 2, 162 and 322.
    if (k > 1) left = c.DistanciaBarras + left + c.ComprimentoBarra;
    TElementoEtiqueta barra = barrasEtiqueta(QStringLiteral("Barra") + n, left, topoBarra, c.ComprimentoBarra,
                                             c.AlturaBarra, (o.CodigoFabrica ? QStringLiteral("Fab") : QStringLiteral("Cod")) + n);
    // Only this sheet passes the I25 choice on to its barcodes; the other builders leave the
    // element's default.
    barra.I25 = o.I25;
    barra.Visivel = visivel;
    // The code shares its line with the price, so it gets half the barcode's width, or all of it
    // when no price prints. For a width of 150 the code takes 75, and the price gets 150 - 75 - 5
    // = 70. For a width of 80 only 35 would remain, so the minimum of 41 applies and the price box
    // ends 6 units past the barcode.
    const int larguraCodigo = o.SemPreco ? c.ComprimentoBarra : c.ComprimentoBarra * 50 / 100;
    TElementoEtiqueta codigo =
        textoEtiqueta(QStringLiteral("Cod") + n, left, topoCodigo, larguraCodigo, alturaCodigo, QStringLiteral("Cod") + n, o.Fonte);
    codigo.Visivel = visivel;
    // The price takes the rest of the barcode's width (an amount is never cut).
    const int larguraPreco = std::max(41, c.ComprimentoBarra - larguraCodigo - 5);
    TElementoEtiqueta preco = precoEtiqueta(QStringLiteral("Preco") + n, left + larguraCodigo + 5, topoCodigo, larguraPreco, 12,
                                            QStringLiteral("Preco") + n, kMascaraReaisEtiqueta, k < 7 ? o.FontePreco : 7);
    preco.Visivel = visivel && !o.SemPreco;
    // The empty slots of the last row print no zero price.
    if (k >= 2) preco.OcultoSemDescricao = QStringLiteral("Descricao") + n;
    // The element keeps the name "Fab" even when it shows the Local column, which applies to
    // columns 1 to 6. Its visibility depends on CodigoFabrica in both cases.
    TElementoEtiqueta fab = textoEtiqueta(QStringLiteral("Fab") + n, left + 2, topoCodigo - alturaCodigo, c.ComprimentoBarra,
                                          alturaCodigo, (o.Local && k <= 6 ? QStringLiteral("Local") : QStringLiteral("Fab")) + n, o.Fonte);
    fab.Visivel = visivel && o.CodigoFabrica;
    TElementoEtiqueta descricao = elementoEtiqueta(TipoElementoEtiqueta::Memo, QStringLiteral("Descricao") + n, left, 4,
                                                   c.ComprimentoBarra, 17, QStringLiteral("Descricao") + n, o.Fonte);
    descricao.Visivel = visivel && c.ImprimeNomeBarra;
    // The price moves from the code's line to the right edge of the barcode, at 4 + 20 = 24 from
    // the top. It then takes its room from DistanciaBarras, so a distance smaller than the price
    // box lets it reach into the next column.
    if (c.ImprimePrecoDireitaBarra) {
      preco.Left = left + c.ComprimentoBarra;
      preco.Top = descricao.Top + 20;
    }
    // The list receives copies, so any change to the local elements has to come before this loop.
    // The push order here is also the order of the elements in the sheet.
    for (TElementoEtiqueta* e : {&barra, &codigo, &preco, &fab, &descricao}) f.Elementos.push_back(*e);
  }
  return f;
}

// Heights add up from the top of the band, unlike FolhaGenerica, which measures from the bottom.
// As there, unused columns are built but hidden, here up to six.
TFolhaEtiqueta FolhaVariosPrecos(const TConfigEtiqueta& c, const TOpcoesEtiqueta& o) {
  TFolhaEtiqueta f = folhaConfiguradaEtiqueta(QStringLiteral("TImpCodigoBarra3"), c, o);
  // The panels stacked from the top: descriptions (their place kept when
  // hidden), barcodes, codes, then the price rows in use.
  constexpr int alturaDescricao = 23, alturaCodigo = 14, alturaPreco = 20;
  const int topoBarra = alturaDescricao, topoCodigo = topoBarra + c.AlturaBarra;
  // Only rows with a Parcelas count above 0 take up height, so the used ones close up without
  // gaps. With counts 1, 0, 3, 0 and a barcode height of 30, the codes start at 53 and the first
  // price row at 67; the third follows at 87. Unused rows stay at 0, which does no harm because
  // their elements are hidden below.
  std::array<int, 4> topoPreco{};
  int proximo = topoCodigo + alturaCodigo;
  for (int r = 0; r < 4; ++r)
    if (o.Parcelas[size_t(r)] > 0) {
      topoPreco[size_t(r)] = proximo;
      proximo += alturaPreco;
    }
  int left = 2;
  for (int s = 1; s <= 6; ++s) {
    const QString n = QString::number(s);
    const bool visivel = s == 1 || c.QtdeColunas >= s;
    if (s > 1) left = c.DistanciaBarras + left + c.ComprimentoBarra;
    TElementoEtiqueta descricao = elementoEtiqueta(TipoElementoEtiqueta::Memo, QStringLiteral("Descricao") + n, left, 0,
                                                   c.ComprimentoBarra, alturaDescricao, QStringLiteral("Descricao") + n, o.Fonte);
    descricao.Visivel = visivel && c.ImprimeNomeBarra;
    TElementoEtiqueta barra = barrasEtiqueta(QStringLiteral("Barra") + n, left, topoBarra, c.ComprimentoBarra, c.AlturaBarra,
                                             (o.CodigoFabrica ? QStringLiteral("Fab") : QStringLiteral("Cod")) + n);
    barra.Visivel = visivel;
    TElementoEtiqueta codigo = textoEtiqueta(QStringLiteral("Cod") + n, left, topoCodigo, c.ComprimentoBarra, alturaCodigo,
                                             QStringLiteral("Cod") + n);
    codigo.Visivel = visivel;
    for (TElementoEtiqueta* e : {&descricao, &barra, &codigo}) f.Elementos.push_back(*e);
    // Every slot's captions and prices under its own barcode.
    const int meia = c.ComprimentoBarra / 2;
    for (int r = 1; r <= 4; ++r) {
      const bool linha = o.Parcelas[size_t(r - 1)] > 0;
      TElementoEtiqueta legenda = textoEtiqueta(QStringLiteral("Dc%1%2").arg(r).arg(QChar(u'a' + s - 1)), left,
                                                topoPreco[size_t(r - 1)], meia, 16, QString());
      // The caption has no Campo, which is how TextoElemento knows to print this fixed text
      // instead of a column's value.
      legenda.Texto = o.Legendas[size_t(r - 1)];
      legenda.Visivel = visivel && linha;
      // Element and column names put slot and row in opposite order. Row 2 of slot 3 is the
      // element "Preco2c", where the letter is the slot, but it reads the column "Preco3a", where
      // the letter is the row. Row 1 reads the plain "Preco3", and rows 2 to 4 take the suffixes a
      // to c.
      const QString campo = QStringLiteral("Preco") + n + (r == 1 ? QString() : QString(QChar(u'a' + r - 2)));
      TElementoEtiqueta preco = precoEtiqueta(QStringLiteral("Preco%1%2").arg(r).arg(QChar(u'a' + s - 1)), left + meia,
                                              topoPreco[size_t(r - 1)], meia, 13, campo,
                                              r == 1 ? kMascaraReaisEtiqueta : QStringLiteral("numero"), 9);
      preco.Visivel = visivel && linha;
      if (r == 1 && s >= 2) preco.OcultoSemDescricao = QStringLiteral("Descricao") + n;
      f.Elementos.push_back(legenda);
      f.Elementos.push_back(preco);
    }
  }
  return f;
}

// Four fixed columns, each with an upper and a lower barcode of the same product. Of the size
// settings only the left and top margins and the footer height apply; the positions inside the
// band are constants.
TFolhaEtiqueta FolhaJetLinhas(const QString& tipo, const TConfigEtiqueta& c, const TOpcoesEtiqueta& o) {
  TFolhaEtiqueta f;
  f.Nome = QStringLiteral("TImpCodigoBarra1");
  margensEtiqueta(f, c.LeftBarra, c.TopoBarra, 5, 1);
  f.AlturaBanda = 290;
  f.AlturaRodape = c.AlturaRodape;
  for (int i = 0; i < 4; ++i) {
    const int l = kLeftJetEtiqueta[i], w = kLarguraJetEtiqueta[i];
    const QString x = letraEtiqueta(i), k = QString::number(i + 1);
    const QString cod = QStringLiteral("Cod") + k, desc = QStringLiteral("Descricao") + k, preco = QStringLiteral("Preco") + k;
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("Fantasia") + x, l, 20, w, 11, QStringLiteral("FantasiaA")));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("Extra1") + x, l, 38, w, 11, QStringLiteral("extra1") + x));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("Cod1") + x, l, 60, w, 13, cod));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("Extra2") + x, l, 76, w, 11, QStringLiteral("extra2") + x));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("DescricaoSup") + x, l, 130, w, 11, desc));
    // Upper prices take the even letter positions and lower ones the odd: column 0 has "ValorA"
    // and "ValorB", column 3 has "ValorG" and "ValorH". The adjustments after the loop rely on
    // this numbering.
    f.Elementos.push_back(precoEtiqueta(QStringLiteral("Valor") + QChar(u'A' + 2 * i), l, 142, w, 13, preco));
    f.Elementos.push_back(barrasEtiqueta(QStringLiteral("BarraSup") + x, l, 156, w, 27, cod));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("CodMeio") + x, l, 184, w, 13, cod));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("DescricaoInf") + x, l, 212, w, 11, desc));
    f.Elementos.push_back(precoEtiqueta(QStringLiteral("Valor") + QChar(u'A' + 2 * i + 1), l, 225, w, 13, preco));
    f.Elementos.push_back(barrasEtiqueta(QStringLiteral("BarraInf") + x, l, 239, w, 18, cod));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("CodInf") + x, l, 259, w, 13, cod));
  }
  if (tipo == kJet2Linhas && o.MostrarExtra)
    ocultarEtiqueta(f, {QStringLiteral("FantasiaA"), QStringLiteral("Extra1A"), QStringLiteral("Cod1A"), QStringLiteral("Extra2A"),
                        QStringLiteral("FantasiaB"), QStringLiteral("Extra1B"), QStringLiteral("Cod1B"), QStringLiteral("Extra2B")});
  if (tipo == kJet3Linhas && !o.Teste)
    for (int i = 0; i < 4; ++i) {
      // The loop above created these names for all four columns, so the lookups here cannot come
      // back null. Only the upper prices follow the chosen size; the lower ones keep 7 points.
      TElementoEtiqueta* preco = f.Elemento(QStringLiteral("Valor") + QChar(u'A' + 2 * i));
      preco->Pontos = o.FontePreco;
      if (o.FontePreco > 7) {
        // A larger upper price grows upwards from the barcode, pushing the
        // description above it.
        preco->Height = o.FontePreco + preco->Height - 3;
        // The height must be set before the top, and the top before the description, as each is
        // computed from the one before. At 10 points the height is 10 + 13 - 3 = 20, the top 156 -
        // 20 - 4 = 132 and the description moves to 132 - 11 = 121.
        preco->Top = f.Elemento(QStringLiteral("BarraSup") + letraEtiqueta(i))->Top - preco->Height - 4;
        TElementoEtiqueta* desc = f.Elemento(QStringLiteral("DescricaoSup") + letraEtiqueta(i));
        desc->Top = preco->Top - desc->Height;
      }
    }
  if (o.SemPreco) ocultarEtiqueta(f, precosJetEtiqueta(0, 7));
  return f;
}

// Works like FolhaJetLinhas on a lower band, with the same four columns and the same lettering of
// upper and lower prices, but its upper and lower prices can be switched off separately.
TFolhaEtiqueta FolhaJet3LinhasII(const TConfigEtiqueta& c, const TOpcoesEtiqueta& o) {
  TFolhaEtiqueta f;
  f.Nome = QStringLiteral("TImpCodigoBarra4");
  margensEtiqueta(f, c.LeftBarra, c.TopoBarra, 5, 1);
  f.AlturaBanda = 204;
  f.AlturaRodape = c.AlturaRodape;
  for (int i = 0; i < 4; ++i) {
    const int l = kLeftJetEtiqueta[i], w = kLarguraJetEtiqueta[i];
    const QString x = letraEtiqueta(i), k = QString::number(i + 1);
    const QString cod = QStringLiteral("Cod") + k, desc = QStringLiteral("Descricao") + k, preco = QStringLiteral("Preco") + k;
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("Fab") + x, l, 22, w, 11, QStringLiteral("Fab") + k));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("DescricaoSup") + x, l, 34, w, 11, desc));
    f.Elementos.push_back(precoEtiqueta(QStringLiteral("Valor") + QChar(u'A' + 2 * i), l, 46, w, 13, preco));
    f.Elementos.push_back(barrasEtiqueta(QStringLiteral("BarraSup") + x, l, 60, w, 27, cod));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("CodSup") + x, l, 88, w, 13, cod));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("DescricaoInf") + x, l, 140, w, 11, desc));
    f.Elementos.push_back(precoEtiqueta(QStringLiteral("Valor") + QChar(u'A' + 2 * i + 1), l, 153, w, 13, preco));
    f.Elementos.push_back(barrasEtiqueta(QStringLiteral("BarraInf") + x, l, 167, w, 18, cod));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("CodInf") + x, l, 187, w, 13, cod));
  }
  if (o.SemPreco) ocultarEtiqueta(f, precosJetEtiqueta(0, 7));
  // The letters A, C, E and G are the upper prices, B, D, F and H the lower ones. These steps only
  // hide, so SemPreco wins even when both positions are wanted.
  if (!o.PrecoAcima) ocultarEtiqueta(f, {QStringLiteral("ValorA"), QStringLiteral("ValorC"), QStringLiteral("ValorE"), QStringLiteral("ValorG")});
  if (!o.PrecoAbaixo) ocultarEtiqueta(f, {QStringLiteral("ValorB"), QStringLiteral("ValorD"), QStringLiteral("ValorF"), QStringLiteral("ValorH")});
  return f;
}

namespace {

// The grid sheets: the product's texts of columns A and B from the top.
void cabecalhoGradeEtiqueta(TFolhaEtiqueta& f, int l, int w, const QString& x) {
  // The company name is read from "FantasiaA" in every column because a label row carries a single
  // one. The other texts read a column ending in the letter of their own grid column.
  f.Elementos.push_back(textoEtiqueta(QStringLiteral("Fantasia") + x, l, 24, w, 11, QStringLiteral("FantasiaA")));
  f.Elementos.push_back(textoEtiqueta(QStringLiteral("Grupo") + x, l, 37, w, 11, QStringLiteral("grupo") + x));
  f.Elementos.push_back(textoEtiqueta(QStringLiteral("Extra1") + x, l, 52, w, 11, QStringLiteral("extra1") + x));
  f.Elementos.push_back(textoEtiqueta(QStringLiteral("Extra2") + x, l, 66, w, 11, QStringLiteral("extra2") + x));
  f.Elementos.push_back(textoEtiqueta(QStringLiteral("Extra3") + x, l, 79, w, 11, QStringLiteral("extra3") + x));
  f.Elementos.push_back(textoEtiqueta(QStringLiteral("GradeDesc1") + x, l, 92, w, 11, QStringLiteral("gradeDesc1") + x));
  f.Elementos.push_back(textoEtiqueta(QStringLiteral("GradeDesc2") + x, l, 105, w, 11, QStringLiteral("gradeDesc2") + x));
}

// Columns C and D of the grid sheets: rows hold two slots, so they print
// their company name and a zero price.
void colunasVaziasGradeEtiqueta(TFolhaEtiqueta& f, int topoPreco) {
  // The price box starts 65 units into the column and is 73 wide, so it ends at 138, just inside
  // the column's 139.
  for (int i = 2; i < 4; ++i) {
    const int l = i == 2 ? 415 : 577;
    const QString x = letraEtiqueta(i);
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("Fantasia") + x, l, 24, 139, 11, QStringLiteral("FantasiaA")));
    f.Elementos.push_back(precoEtiqueta(QStringLiteral("Valor") + x, l + 65, topoPreco, 73, 13,
                                        QStringLiteral("Preco") + QString::number(i + 1)));
  }
}

}  // namespace

// Takes no TOpcoesEtiqueta, so the price and font options have no effect on the grid sheets.
// Columns A and B carry complete labels; C and D are added at the end with the same price top of
// 233.
TFolhaEtiqueta FolhaJet3LinhasGrade(const TConfigEtiqueta& c) {
  TFolhaEtiqueta f;
  f.Nome = QStringLiteral("TImpCodigoBarra5");
  margensEtiqueta(f, c.LeftBarra, c.TopoBarra, 1, 0);
  f.LarguraBanda = 786;
  f.AlturaBanda = 246;
  const int lefts[2] = {5, 191}, larguras[2] = {139, 140}, precos[2] = {73, 75};
  for (int i = 0; i < 2; ++i) {
    const int l = lefts[i], w = larguras[i];
    const QString x = letraEtiqueta(i), k = QString::number(i + 1);
    const QString cod = QStringLiteral("Cod") + k, desc = QStringLiteral("Descricao") + k;
    cabecalhoGradeEtiqueta(f, l, w, x);
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("CodSup") + x, l, 119, w, 13, cod));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("DescricaoSup") + x, l, 141, w, 11, desc));
    f.Elementos.push_back(barrasEtiqueta(QStringLiteral("BarraSup") + x, l, 153, w, 27, cod));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("CodMeio") + x, l, 181, w, 13, cod));
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("DescricaoInf") + x, l, 200, w, 11, desc));
    f.Elementos.push_back(barrasEtiqueta(QStringLiteral("BarraInf") + x, l, 213, w, 18, cod));
    // Narrowed to 63 so that the price fits on the same line: in column A the code ends at 68 and
    // the price starts at 70.
    f.Elementos.push_back(textoEtiqueta(QStringLiteral("CodInf") + x, l, 233, 63, 13, cod));
    f.Elementos.push_back(precoEtiqueta(QStringLiteral("Valor") + x, l + 65, 233, precos[i], 13, QStringLiteral("Preco") + k));
  }
  colunasVaziasGradeEtiqueta(f, 233);
  return f;
}

// Each label repeats description, barcode and code three times, with the price once beside the
// last code.
TFolhaEtiqueta FolhaJet3BarrasGrade(const TConfigEtiqueta& c) {
  TFolhaEtiqueta f;
  f.Nome = QStringLiteral("TImpCodigoBarra6");
  margensEtiqueta(f, c.LeftBarra, c.TopoBarra, 1, 0);
  f.LarguraBanda = 786;
  f.AlturaBanda = 261;
  const int lefts[2] = {5, 184};
  for (int i = 0; i < 2; ++i) {
    const int l = lefts[i], w = 137;
    const QString x = letraEtiqueta(i), k = QString::number(i + 1);
    const QString cod = QStringLiteral("Cod") + k, desc = QStringLiteral("Descricao") + k;
    cabecalhoGradeEtiqueta(f, l, w, x);
    // The third barcode and code sit one unit lower in column B than in column A. The price reuses
    // the top of the third code, so the two stay on one line.
    const int descricoes[3] = {124, 171, 218}, barras[3] = {137, 184, i == 0 ? 230 : 231},
              codigos[3] = {151, 198, i == 0 ? 245 : 246};
    for (int p = 0; p < 3; ++p) {
      const QString parte = QString::number(p + 1) + x;
      f.Elementos.push_back(textoEtiqueta(QStringLiteral("Descricao") + parte, l, descricoes[p], w, 11, desc));
      f.Elementos.push_back(barrasEtiqueta(QStringLiteral("Barra") + parte, l, barras[p], w, 13, cod));
      // The third code gives up width to the price: in column B it ends at 184 + 63 = 247 and the
      // price starts at 249.
      f.Elementos.push_back(textoEtiqueta(QStringLiteral("Cod") + parte, l, codigos[p], p == 2 ? 63 : w, 13, cod));
    }
    f.Elementos.push_back(precoEtiqueta(QStringLiteral("Valor") + x, i == 0 ? 69 : 249, codigos[2], 72, 13,
                                        QStringLiteral("Preco") + k));
  }
  colunasVaziasGradeEtiqueta(f, 245);
  return f;
}

TFolhaEtiqueta FolhaJet2Colunas(const TConfigEtiqueta& c, const TOpcoesEtiqueta& o) {
  TFolhaEtiqueta f;
  f.Nome = QStringLiteral("TImpCodigoBarra2");
  margensEtiqueta(f, c.LeftBarra, c.TopoBarra, 5, 1);
  f.AlturaBanda = 284;
  f.AlturaRodape = c.AlturaRodape;
  // The top also serves as the name's suffix ("BarraEsq44"), so moving a barcode renames its
  // element.
  for (int top : {1, 44, 90}) {
    f.Elementos.push_back(barrasEtiqueta(QStringLiteral("BarraEsq%1").arg(top), 7, top, 149, 25, QStringLiteral("Cod2")));
    f.Elementos.push_back(barrasEtiqueta(QStringLiteral("BarraDir%1").arg(top), 173, top, 149, 25, QStringLiteral("Cod1")));
  }
  struct TTexto {
    const char* nome;
    int left, top, width;
    const char* campo;
    int linha25;
    const char* sufixo;
    bool preco;
  };
  // The codes' boxes reach left to the price beside them (designed 41 to 43
  // wide, they could not hold an eleven-digit code, which is never cut).
  static const TTexto textos[] = {
      {"Fantasia2", 95, 187, 61, "FantasiaA", 0, " 2", false},   {"Extra1", 114, 177, 42, "extra1A", 0, "", false},
      {"Coda1", 80, 167, 76, "Cod1", 0, "", false},             {"ExtraA1", 105, 157, 51, "extra2A", 0, "", false},
      {"Descricao1", 87, 147, 69, "Descricao1", 1, "", false},   {"Descricao1L2", 73, 137, 83, "Descricao1", 2, "", false},
      {"CodB1", 80, 115, 76, "Cod1", 0, "", false},             {"PrecoB1", 23, 114, 54, "Preco1", 0, "", true},
      {"CodD1", 80, 69, 76, "Cod1", 0, "", false},              {"PrecoD1", 23, 69, 54, "Preco1", 0, "", true},
      {"CodC1", 80, 26, 76, "Cod1", 0, "", false},              {"PrecoC1", 23, 26, 54, "Preco1", 0, "", true},
      {"Fantasia1", 261, 187, 61, "FantasiaA", 0, " 1", false},  {"Extra2", 280, 177, 42, "extra1B", 0, "", false},
      {"CodA2", 246, 167, 75, "Cod2", 0, "", false},             {"ExtraA2", 271, 157, 51, "extra2B", 0, "", false},
      {"Descricao2", 253, 147, 69, "Descricao2", 1, "", false},  {"Descricao2L2", 239, 137, 83, "Descricao2", 2, "", false},
      {"CodB2", 246, 26, 76, "Cod2", 0, "", false},              {"PrecoB2", 189, 26, 54, "Preco2", 0, "", true},
      {"CodC2", 246, 69, 76, "Cod2", 0, "", false},              {"PrecoC2", 189, 69, 54, "Preco2", 0, "", true},
      {"CodD2", 246, 115, 76, "Cod2", 0, "", false},             {"PrecoD2", 189, 115, 54, "Preco2", 0, "", true},
  };
  // The texts are right-aligned, and their boxes end at about 156 in the left half and 322 in the
  // right. A wider box therefore needs a smaller left by the same amount. The price boxes end 3
  // units before the codes beside them, at 77 and 243.
  for (const TTexto& t : textos) {
    TElementoEtiqueta e = textoEtiqueta(QString::fromLatin1(t.nome), t.left, t.top, t.width, 16, QString::fromLatin1(t.campo));
    e.Girado = true;
    e.Direita = true;
    // 1 and 2 select a line of the split description and 0 leaves the text whole. Both parts read
    // the same column, and TextoElemento makes the split.
    e.Linha25 = t.linha25;
    e.Sufixo = QString::fromLatin1(t.sufixo);
    if (t.preco) {
      // Without the "R$" prefix the amount prints bare, such as 1.234,50.
      e.Mascara = QStringLiteral("#,##0.00");
      e.Visivel = !o.SemPreco;
    }
    f.Elementos.push_back(e);
  }
  return f;
}

// The type is compared exactly, including case and accents. An empty type counts as "Genérica".
// For an unknown one the result is a default sheet and ok becomes false, so a caller has to pass
// ok to tell it from a real layout; a null ok is accepted.
TFolhaEtiqueta FolhaDoTipo(const QString& tipo, const TConfigEtiqueta& c, const TOpcoesEtiqueta& o, bool* ok) {
  if (ok) *ok = true;
  if (tipo.isEmpty() || tipo == kGenerica) return FolhaGenerica(c, o);
  if (tipo == kVariosPrecos) return FolhaVariosPrecos(c, o);
  if (tipo == kJet2Linhas || tipo == kJet3Linhas) return FolhaJetLinhas(tipo, c, o);
  if (tipo == kJet3LinhasII) return FolhaJet3LinhasII(c, o);
  if (tipo == kJet3LinhasGrade) return FolhaJet3LinhasGrade(c);
  if (tipo == kJet3BarrasGrade) return FolhaJet3BarrasGrade(c);
  if (tipo == kJet2Colunas) return FolhaJet2Colunas(c, o);
  if (ok) *ok = false;
  return {};
}

// The steps run in a fixed order: split the description, apply the mask, append the suffix. A
// fixed text returns before all of them and gets no suffix.
QString TextoElemento(const TElementoEtiqueta& e, const QString& valor) {
  if (e.Campo.isEmpty()) return e.Texto;
  QString t = valor;
  if (e.Linha25 > 0) {
    const auto linhas = LinhasDescricao(t);
    t = e.Linha25 == 1 ? linhas.first : linhas.second;
  }
  if (!e.Mascara.isEmpty()) {
    // An empty price prints nothing; "#,##0.00" in Brazilian separators.
    bool ok = false;
    // A decimal comma is turned into a point before parsing, so "12,5" reads as 12.5 and prints as
    // "R$12,50" under the "R$" mask. Text that still is no number prints unchanged: "1.234,50"
    // becomes "1.234.50", fails to parse and comes out as it was given.
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (ok && e.Mascara == QLatin1String("numero")) t = RotinasNumero::TextoGeral(v);
    else if (ok) t = (e.Mascara.startsWith(QLatin1String("R$")) ? QStringLiteral("R$") : QString()) +
                     QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
  }
  // The suffix is added even when the value is empty, so an element that has one still prints it.
  return t + e.Sufixo;
}

}  // namespace RegrasEtiquetas
