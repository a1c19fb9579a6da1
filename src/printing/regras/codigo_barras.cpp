/*
 * Turns text into a string of narrow and wide elements, then paints that string as bars. The two
 * encoders return an empty string for input they cannot represent, and PintarBarras draws nothing
 * for it. Bar or space is never stored: it follows from the index alone, even for bars, so each
 * encoder must keep the alternation intact.
 */
#include "printing/regras/codigo_barras.h"

#include <QPainter>

namespace {

// Code 39: the character set and each character's nine elements (five
// bars, four spaces; three of them wide), "1" wide.
const char kCaracteresCode39[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
const char* const kPadroesCode39[] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010", "010010100",
};

const char* padraoCode39(QChar c) {
  // The range check comes before the narrowing to char, which could otherwise turn U+0141 into
  // "A". "*" is refused because it marks start and stop.
  if (c.unicode() > 127 || c == QLatin1Char('*')) return nullptr;
  for (int i = 0; kCaracteresCode39[i]; ++i)
    if (kCaracteresCode39[i] == char(c.unicode())) return kPadroesCode39[i];
  return nullptr;
}

// Interleaved 2 of 5: each digit's five elements, two of them wide.
const char* const kPadroesI25[] = {"00110", "10001", "01001", "11000", "00101",
                                   "10100", "01100", "00011", "10010", "01010"};

}  // namespace

namespace CodigoBarras {

QString ElementosCode39(const QString& texto) {
  if (texto.isEmpty()) return {};
  const QLatin1String inicioFim("010010100");  // "*"
  QString r = inicioFim;
  for (QChar c : texto) {
    const char* p = padraoCode39(c);
    if (!p) return {};
    // Each pattern begins and ends with a bar, so this narrow space keeps the next character
    // starting on an even index.
    r += QLatin1Char('0');
    r += QLatin1String(p);
  }
  return r + QLatin1Char('0') + inicioFim;
}

QString ElementosI25(const QString& digitos) {
  if (digitos.isEmpty()) return {};
  for (QChar c : digitos)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
  // The leading zero completes the pairs: "123" becomes "0123", encoded as 01 and 23.
  const QString d = digitos.size() % 2 ? QLatin1Char('0') + digitos : digitos;
  QString r = QStringLiteral("0000");
  for (qsizetype i = 0; i + 1 < d.size(); i += 2) {
    const char* barras = kPadroesI25[d.at(i).unicode() - '0'];
    const char* espacos = kPadroesI25[d.at(i + 1).unicode() - '0'];
    for (int k = 0; k < 5; ++k) {
      // For the pair 01, bars 00110 and spaces 10001 interleave to 0100101001.
      r += QLatin1Char(barras[k]);
      r += QLatin1Char(espacos[k]);
    }
  }
  return r + QStringLiteral("100");
}

double Modulos(const QString& elementos, double razao) {
  double n = 0;
  // At a ratio of 3, the Code 39 pattern 000110100 measures 3 * 3 + 6 = 15 modules.
  for (QChar c : elementos) n += c == QLatin1Char('1') ? razao : 1;
  return n;
}

void PintarBarras(QPainter& pintor, const QRectF& area, const QString& elementos, double razao) {
  const double total = Modulos(elementos, razao);
  if (total <= 0 || area.width() <= 0 || area.height() <= 0) return;
  // "A" in Code 39 totals 47 modules at ratio 3, so an area 94 wide gives narrow elements of 2 and
  // wide ones of 6.
  const double modulo = area.width() / total;
  pintor.save();
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(Qt::black);
  pintor.setRenderHint(QPainter::Antialiasing, false);
  double x = area.left();
  for (qsizetype i = 0; i < elementos.size(); ++i) {
    const double w = (elementos.at(i) == QLatin1Char('1') ? razao : 1) * modulo;
    // Spaces only advance x, leaving whatever background is already there.
    if (i % 2 == 0) pintor.drawRect(QRectF(x, area.top(), w, area.height()));
    x += w;
  }
  pintor.restore();
}

}  // namespace CodigoBarras
