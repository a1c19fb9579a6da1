// An independent reader of the tablets' answer files, as the tablet
// application reads them: Windows-1252 bytes, every line ended by CR LF,
// fields by their 1-based positions, values of "<tag>value</tag>" lines.
// It shares no code with the program's writers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ArquivoTabletLido {
  QStringList Linhas;
  bool TodasComCrLf = true;  // every line (the last too) ends in CR LF
};

inline ArquivoTabletLido LerArquivoTablet(const QByteArray& bytes) {
  // Windows-1252's 0x80-0x9F letters the answers can hold.
  static const char16_t altos[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                     0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                     0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
  ArquivoTabletLido r;
  QString atual;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      r.Linhas << atual;
      atual.clear();
      ++i;
      continue;
    }
    if (b == '\n') {
      r.TodasComCrLf = false;
      r.Linhas << atual;
      atual.clear();
      continue;
    }
    atual += (b >= 0x80 && b < 0xA0 && altos[b - 0x80]) ? QChar(altos[b - 0x80]) : QChar(b);
  }
  if (!atual.isEmpty()) {
    r.TodasComCrLf = false;
    r.Linhas << atual;
  }
  return r;
}

// The field at positions `de` to `ate` (1-based, inclusive), as written.
inline QString CampoTabletLido(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

// The value of a one-tag line "<tag>value</tag>"; "?" when the line is not one.
inline QString TagTabletLida(const QString& linha, const QString& tag) {
  const QString abre = "<" + tag + ">", fecha = "</" + tag + ">";
  if (!linha.startsWith(abre) || !linha.endsWith(fecha)) return QStringLiteral("?");
  return linha.mid(abre.size(), linha.size() - abre.size() - fecha.size());
}
