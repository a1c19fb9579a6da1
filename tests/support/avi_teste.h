// A short MJPEG AVI for the player's tests, written from the RIFF AVI
// layout: an "hdrl" list with the main header and one video stream ("vids",
// "MJPG") of `quadros` JPEG frames at `fps`, the frames in "movi" as "00dc"
// chunks, and the "idx1" index. No audio track.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace avi_teste {
inline void U32(QByteArray& b, quint32 v) {
  char c[4];
  qToLittleEndian(v, c);
  b.append(c, 4);
}
inline void U16(QByteArray& b, quint16 v) {
  char c[2];
  qToLittleEndian(v, c);
  b.append(c, 2);
}
inline QByteArray Pedaco(const char* id, const QByteArray& dados) {
  QByteArray b(id, 4);
  U32(b, quint32(dados.size()));
  b += dados;
  if (dados.size() % 2) b += '\0';
  return b;
}
inline QByteArray Lista(const char* tipo, const QByteArray& dados) { return Pedaco("LIST", QByteArray(tipo, 4) + dados); }
}  // namespace avi_teste

// Writes the clip; false when the file cannot be written.
inline bool EscreverAviTeste(const QString& arquivo, int quadros = 10, int fps = 5, int largura = 64, int altura = 48) {
  using namespace avi_teste;
  QList<QByteArray> jpegs;
  for (int i = 0; i < quadros; ++i) {
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(QColor::fromHsv((i * 36) % 360, 200, 200));
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    jpegs << jpeg;
  }
  quint32 maior = 0;
  for (const QByteArray& j : jpegs) maior = std::max<quint32>(maior, quint32(j.size()));
  QByteArray avih;
  U32(avih, 1000000 / fps);  // microseconds per frame
  U32(avih, maior * fps);
  U32(avih, 0);
  U32(avih, 0x10);  // AVIF_HASINDEX
  U32(avih, quint32(quadros));
  U32(avih, 0);
  U32(avih, 1);  // streams
  U32(avih, maior);
  U32(avih, quint32(largura));
  U32(avih, quint32(altura));
  for (int i = 0; i < 4; ++i) U32(avih, 0);
  QByteArray strh("vidsMJPG", 8);
  U32(strh, 0);
  U16(strh, 0);
  U16(strh, 0);
  U32(strh, 0);
  U32(strh, 1);                 // scale
  U32(strh, quint32(fps));      // rate
  U32(strh, 0);                 // start
  U32(strh, quint32(quadros));  // length
  U32(strh, maior);
  U32(strh, 0xFFFFFFFF);
  U32(strh, 0);
  U16(strh, 0);
  U16(strh, 0);
  U16(strh, quint16(largura));
  U16(strh, quint16(altura));
  QByteArray strf;
  U32(strf, 40);
  U32(strf, quint32(largura));
  U32(strf, quint32(altura));
  U16(strf, 1);
  U16(strf, 24);
  strf += QByteArray("MJPG", 4);
  U32(strf, quint32(largura * altura * 3));
  for (int i = 0; i < 4; ++i) U32(strf, 0);
  const QByteArray hdrl = Lista("hdrl", Pedaco("avih", avih) + Lista("strl", Pedaco("strh", strh) + Pedaco("strf", strf)));
  QByteArray movi;
  QByteArray idx;
  quint32 deslocamento = 4;
  for (const QByteArray& j : jpegs) {
    const QByteArray p = Pedaco("00dc", j);
    idx += QByteArray("00dc", 4);
    U32(idx, 0x10);  // key frame
    U32(idx, deslocamento);
    U32(idx, quint32(j.size()));
    deslocamento += quint32(p.size());
    movi += p;
  }
  const QByteArray corpo = QByteArray("AVI ", 4) + hdrl + Lista("movi", movi) + Pedaco("idx1", idx);
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(Pedaco("RIFF", corpo)) > 0;
}
