// The barcode symbologies against the published tables: Code 39 (ISO/IEC
// 16388, each character's bars and spaces with three of nine wide) and
// Interleaved 2 of 5 (ISO/IEC 16390, digit pairs in bars and spaces).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "printing/regras/codigo_barras.h"

namespace {

// A symbol's elements interleaved from the standard's bar and space columns.
QString intercalar(const char* barras, const char* espacos) {
  QString r;
  for (int i = 0; barras[i]; ++i) {
    r += QLatin1Char(barras[i]);
    if (espacos[i]) r += QLatin1Char(espacos[i]);
  }
  return r;
}

TEST(CodigoBarras, Code39SegueATabelaPublicada) {
  // Columns of ISO/IEC 16388 table 1: bars B1..B5, spaces S1..S4.
  const struct {
    const char* caractere;
    const char* barras;
    const char* espacos;
  } tabela[] = {
      {"0", "00110", "0100"}, {"1", "10001", "0100"}, {"9", "01010", "0100"}, {"A", "10001", "0010"},
      {"K", "10001", "0001"}, {"Z", "01100", "1000"}, {"-", "00011", "1000"}, {".", "10010", "1000"},
      {" ", "01010", "1000"}, {"$", "00000", "1110"}, {"/", "00000", "1101"}, {"%", "00000", "0111"},
  };
  const QString asterisco = intercalar("00110", "1000");  // start and stop
  for (const auto& c : tabela) {
    const QString esperado = asterisco + QLatin1Char('0') + intercalar(c.barras, c.espacos) + QLatin1Char('0') + asterisco;
    EXPECT_EQ(CodigoBarras::ElementosCode39(QString::fromLatin1(c.caractere)), esperado) << c.caractere;
  }
  // A code holds its characters in order, each with three wide elements.
  const QString codigo = CodigoBarras::ElementosCode39(QStringLiteral("AB12"));
  EXPECT_EQ(codigo.size(), 6 * 10 - 1);
  EXPECT_EQ(codigo.count(QLatin1Char('1')), 6 * 3);
  // Nothing the symbology cannot carry: no bars at all.
  for (const char* ruim : {"", "abc", "12*3", "Ç1"}) EXPECT_TRUE(CodigoBarras::ElementosCode39(QString::fromUtf8(ruim)).isEmpty()) << ruim;
}

TEST(CodigoBarras, Intercalado2de5SegueATabelaPublicada) {
  // ISO/IEC 16390: digits as five elements, two wide (N N W W N for 0 ...).
  const char* const digitos[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                   "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};
  const auto padrao = [&](int d) {
    QString s = QString::fromLatin1(digitos[d]);
    return s.replace(QLatin1Char('N'), QLatin1Char('0')).replace(QLatin1Char('W'), QLatin1Char('1'));
  };
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b) {
      const QString pa = padrao(a), pb = padrao(b);
      QString meio;
      for (int k = 0; k < 5; ++k) meio += QString(pa.at(k)) + pb.at(k);
      EXPECT_EQ(CodigoBarras::ElementosI25(QString::number(a) + QString::number(b)), QStringLiteral("0000") + meio + QStringLiteral("100"));
    }
  // An odd count takes the leading zero; a non-digit gives no bars.
  EXPECT_EQ(CodigoBarras::ElementosI25(QStringLiteral("123")), CodigoBarras::ElementosI25(QStringLiteral("0123")));
  for (const char* ruim : {"", "12A4", "12 4", "-1"}) EXPECT_TRUE(CodigoBarras::ElementosI25(QString::fromLatin1(ruim)).isEmpty()) << ruim;
}

TEST(CodigoBarras, PintaOsElementosNaLarguraDada) {
  // 1 module per narrow element, 3 per wide: "1234" is 4 + 2 x 18 + 5 = 45
  // modules, painted over 90 pixels at 2 pixels a module.
  const QString e = CodigoBarras::ElementosI25(QStringLiteral("1234"));
  ASSERT_DOUBLE_EQ(CodigoBarras::Modulos(e, 3), 45);
  QImage img(90, 10, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    CodigoBarras::PintarBarras(p, QRectF(0, 0, 90, 10), e);
  }
  QString lido;
  for (int x = 0; x < 90; x += 2) lido += QLatin1Char(qGray(img.pixel(x, 5)) < 128 ? '#' : '.');
  QString esperado;
  for (int i = 0; i < e.size(); ++i) esperado += QString(e.at(i) == QLatin1Char('1') ? 3 : 1, QLatin1Char(i % 2 ? '.' : '#'));
  EXPECT_EQ(lido, esperado);
}

}  // namespace
