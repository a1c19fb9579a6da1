// A field's text placed in its cell: the one routine every printed form
// measures and places its texts with. In this order, a text
//   1. prints on one line at its font when it fits;
//   2. wraps at its font where the cell has room for more lines;
//   3. shrinks (half a point at a time, one line or wrapped) down to the
//      legible minimum;
//   4. a free text is then cut at a character, the cut shown by "…"; an
//      amount, date, document number, key or barcode text is never cut: at
//      the minimum size it is condensed across (its letters narrowed, never
//      below a legible share of their width) to the cell's width; one that
//      does not fit even so prints whole, condensed, and is told as not
//      fitting (`Cabe` false), so the form widens the column or says it
//      cannot print it.
// Measures are in the painter's units on its device (QFontMetricsF with the
// device), so they hold on a stored page, a PDF and the printer alike. Nothing
// here clips: what is printed is what a reader of the page finds.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPaintDevice;
class QPainter;

// The smallest size a printed text shrinks to (points); a font designed
// smaller keeps its size.
constexpr double kPontosMinimosLegiveis = 6;
// The narrowest an amount or number is condensed to (share of its width).
constexpr double kCondensacaoMinimaLegivel = 0.6;

enum class TConteudoCelula {
  Texto,       // free text: may wrap and be cut visibly
  Inteiro,     // amounts, dates, numbers, keys, barcodes: one line, never cut
  Automatico,  // Inteiro for one word holding a digit ("1.234,56", "VN-00001234/26"), else Texto
};

// Inteiro for one word holding a digit; Texto otherwise.
TConteudoCelula ConteudoDoTexto(const QString& texto);

struct TTextoCelula {
  QFont Fonte;         // the size it fits at
  QStringList Linhas;  // top to bottom
  double AlturaLinha = 0, Altura = 0, Largura = 0;  // line step, the block's height and widest line (as printed)
  double Ascendente = 0;  // from a line's top to its baseline
  double Condensacao = 1;  // below 1: the letters narrowed across to this share of their width
  bool Cortado = false;  // a free text cut (its last line ends in "…")
  bool Cabe = true;      // false: a text that must not be cut does not fit even at the minimum size
};

// Fits `texto` in a cell of `celula` (width, height) at `fonte` or smaller;
// `quebrar` false keeps it on one line. `dispositivo` is the device the text
// will be painted on (null: the screen's resolution).
TTextoCelula AjustarTextoCelula(const QString& texto, const QFont& fonte, const QSizeF& celula,
                                TConteudoCelula conteudo = TConteudoCelula::Automatico, bool quebrar = true,
                                const QPaintDevice* dispositivo = nullptr);

// The lines of a text wrapped at `largura` for the font (at spaces; a word
// wider than the line at a character). Hard line breaks are kept.
QStringList QuebrarTextoCelula(const QString& texto, const QFont& fonte, double largura,
                               const QPaintDevice* dispositivo = nullptr);

// Paints a fitted text in its cell: lines from the top (centred with
// Qt::AlignVCenter, at the bottom with Qt::AlignBottom), each aligned left,
// right or centred. Nothing is clipped.
void PintarTextoCelula(QPainter& pintor, const QRectF& celula, const TTextoCelula& texto, Qt::Alignment alinhamento);

// Where a fitted text prints in its cell (aligned as `PintarTextoCelula`
// paints it): the block of its lines, as wide as its widest line.
QRectF AreaTextoCelula(const QRectF& celula, const TTextoCelula& texto, Qt::Alignment alinhamento);

// Fits and paints in one step; what was painted.
TTextoCelula TextoNaCelula(QPainter& pintor, const QRectF& celula, const QString& texto, const QFont& fonte,
                           Qt::Alignment alinhamento, TConteudoCelula conteudo = TConteudoCelula::Automatico,
                           bool quebrar = true);

// The width a one-line text needs at a font on the painter's device (to
// widen a column for its longest value).
double LarguraTextoCelula(const QString& texto, const QFont& fonte, const QPaintDevice* dispositivo = nullptr);

// Notes `texto` in `naoCouberam` once.
void AnotarNaoCoube(QStringList& naoCouberam, const QString& texto);

// A page's texts written cell by cell through `TextoNaCelula`, the values
// that must print whole and do not fit noted once each in `naoCouberam` (the
// print entry tells the user). A checking writer (`pinta` false) paints no
// text: it only measures, on the painter's device, the texts that must
// print whole, so a report whose pages are painted later (when first shown
// or printed) runs its page painting through one at lay-out and tells the
// user before anything prints, as a form painted at once does.
class TEscritaCelulas {
public:
  explicit TEscritaCelulas(QPainter& pintor, QStringList* naoCouberam = nullptr, bool pinta = true)
      : m_pintor(pintor), m_naoCouberam(naoCouberam), m_pinta(pinta) {}
  bool Pinta() const { return m_pinta; }
  QPainter& Pintor() const { return m_pintor; }
  // What was painted (checking: what would be, measured only where it may
  // not fit; a free text is not measured).
  TTextoCelula operator()(const QRectF& celula, const QString& texto, const QFont& fonte, Qt::Alignment alinhamento,
                          TConteudoCelula conteudo = TConteudoCelula::Automatico, bool quebrar = true) const;

private:
  QPainter& m_pintor;
  QStringList* m_naoCouberam;
  bool m_pinta;
};
