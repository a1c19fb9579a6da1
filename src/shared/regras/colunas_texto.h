// A field's text in its columns on a raw (text-mode) printer: roll receipts,
// dot-matrix notes and slips, listings and labels sent as bytes. One column
// is one character is one byte of the printer's single-byte code page, so
// every routine here first makes the text printable (`Imprimivel`) and then
// counts, cuts and fills by character: a cut never splits an accented letter
// from its accent, and a filled column is exactly as wide on the paper as in
// the layout.
//
// The rule for every field, as on the drawn forms:
//   - a free text wraps where the layout has room for lines (`Quebrar`,
//     `LinhasColunas`); otherwise it is cut at a character with the cut
//     shown: its last column holds `kMarcaCorte`;
//   - an amount, date, document number, key or barcode (one word holding a
//     digit, or a column declared `Inteiro`) is never cut: it prints whole
//     and its column widens on that line (the note's line fitting then
//     breaks a line wider than the paper), or the caller tells the user.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ColunasTexto {

// The last column of a free text cut to its width. A plain ASCII sign, kept
// by the accent stripping the layouts apply and printed alike by every code
// page of the shops' printers.
inline constexpr QChar kMarcaCorte = QLatin1Char('>');

enum class Conteudo {
  Texto,       // free text: wraps or is cut visibly
  Inteiro,     // amounts, dates, numbers, keys, barcodes: never cut
  Automatico,  // Inteiro for one word holding a digit ("1.234,56", "VN-00001234/26"), else Texto
};

// True for one word holding a digit: a value that must print whole.
bool ValorInteiro(const QString& texto);

// The text as the printer receives it, one character a column: composed
// (a letter and its combining accent become one character), typographic
// quotes and dashes made plain, a letter outside the code page reduced to
// its base letter, any other character outside it "?". Control characters
// (SI, DC2, ESC sequences) are kept.
QString Imprimivel(const QString& texto);

// Printed columns of a text (control characters take none).
int Largura(const QString& texto);

// The text within `largura` columns: whole when it fits; a free text longer
// than that is cut at a character, its last column `kMarcaCorte`; a value
// (`Inteiro`, or `Automatico` and one word holding a digit) is never cut
// and comes back whole, longer than `largura`.
QString Cortar(const QString& texto, int largura, Conteudo conteudo = Conteudo::Automatico);

// The column filled with blanks to `largura` after (Esquerda), before
// (Direita) or around (Centro: the odd blank after) the text fitted by
// `Cortar`. A value wider than the column is returned whole.
QString Esquerda(const QString& texto, int largura, Conteudo conteudo = Conteudo::Automatico);
QString Direita(const QString& texto, int largura, Conteudo conteudo = Conteudo::Inteiro);
QString Centro(const QString& texto, int largura, Conteudo conteudo = Conteudo::Automatico);

// The text on lines of at most `largura` columns: broken at its last blank
// within the width, a word wider than the line at a character (nothing is
// lost). Hard line breaks are kept; an empty text gives one empty line.
QStringList Quebrar(const QString& texto, int largura);

// One cell of a text row: its width and how its text fits.
struct Coluna {
  QString Texto;
  int Largura = 0;
  Qt::AlignmentFlag Alinhamento = Qt::AlignLeft;  // AlignLeft, AlignRight or AlignHCenter
  Conteudo Tipo = Conteudo::Automatico;
  bool Quebra = true;  // false: a free text stays on the row's first line, cut visibly
};

// A row of columns joined by `separador`, as many lines as its tallest
// cell: a free text wraps in its own column (the other columns blank under
// it); a value wider than its column widens it on all the row's lines.
QStringList LinhasColunas(const std::vector<Coluna>& colunas, const QString& separador = QString());

// A text in a layout's fixed slices: its first `primeira` characters, then
// `seguintes` characters a line until the rest is blank (nothing lost; the
// layouts that continue a text where the printer's own layout does).
QStringList Fatiar(const QString& texto, int primeira, int seguintes);

// A value after its caption on lines of at most `largura` columns (wrapped
// by `Quebrar`), the lines after the first under the value (blanks as wide
// as the caption), `depois` after the last line.
QStringList Rotulado(const QString& rotulo, const QString& texto, int largura, const QString& depois = QString());

// Lines centred on `largura` (blanks before each, none after): a text wider
// than that wraps at its blanks, every line centred.
QStringList Centradas(const QString& texto, int largura);

// --- a whole job fitted to its paper ------------------------------------------
// The paper's width of a text job: its widest rule (a line of only '-' or
// '*' after its blanks, at least 10 long), control characters not counted;
// the 79-column rules stop one short of their 80-column paper. 0 without a
// rule.
int LarguraPapel(const QStringList& linhas);
// Fits a text job to its paper (`largura`; 0: `LarguraPapel`): a line wider
// than the paper is broken at its last blank or column bar within the width
// (in its second half; else at the width), the rest following on lines of
// its own under the same margin, a lone value against the paper's right
// edge, so nothing runs off the paper and no value is lost or cut. Lines
// within the width are kept as they are; a line holding several ("\r\n")
// is fitted line by line; the control characters that open a line stay on
// its first part.
QStringList CaberNaLargura(const QStringList& linhas, int largura = 0);

}  // namespace ColunasTexto
