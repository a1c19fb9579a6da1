#include "shared/regras/cp1252.h"

namespace {

// The characters Windows-1252 puts at 0x80-0x9F (0 where it has none).
const char16_t kCp1252Altos[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char ByteCp1252(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
  for (int i = 0; i < 32; ++i)
    if (kCp1252Altos[i] && kCp1252Altos[i] == u) return char(0x80 + i);
  return '?';
}

namespace {

// The bytes of `texto` written at `d`, one per character; past the last.
char* escreverCp1252(char* d, const QString& texto) {
  for (QChar c : texto) *d++ = ByteCp1252(c);
  return d;
}

}  // namespace

QByteArray ParaCp1252(const QString& texto) {
  QByteArray r(texto.size(), Qt::Uninitialized);
  escreverCp1252(r.data(), texto);
  return r;
}

QString DeCp1252(const QByteArray& bytes) {
  QString r;
  r.reserve(bytes.size());
  for (char b : bytes) {
    const unsigned char u = static_cast<unsigned char>(b);
    if (u >= 0x80 && u < 0xA0 && kCp1252Altos[u - 0x80]) r += QChar(kCp1252Altos[u - 0x80]);
    else r += QChar(u);
  }
  return r;
}

QByteArray ArquivoCp1252(const QStringList& linhas) {
  // Sized once and written in place: a file may hold hundreds of thousands
  // of lines.
  qsizetype n = 0;
  for (const QString& l : linhas) n += l.size() + 2;
  QByteArray r(n, Qt::Uninitialized);
  char* d = r.data();
  for (const QString& l : linhas) {
    d = escreverCp1252(d, l);
    *d++ = '\r';
    *d++ = '\n';
  }
  return r;
}

QStringList LinhasCp1252(const QByteArray& bytes) {
  QStringList r;
  qsizetype inicio = 0;
  while (inicio < bytes.size()) {
    qsizetype fim = bytes.indexOf('\n', inicio);
    const bool ultima = fim < 0;
    if (ultima) fim = bytes.size();
    QByteArray linha = bytes.mid(inicio, fim - inicio);
    if (linha.endsWith('\r')) linha.chop(1);
    r << DeCp1252(linha);
    inicio = fim + 1;
  }
  return r;
}
