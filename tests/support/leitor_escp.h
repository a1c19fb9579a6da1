// A reader of ESC/P text jobs for the tests: the lines of the jobs (each
// line ending LF CR, see linhas_raw.h) with every control byte written as
// its name in brackets ("[ESC][SI]MOTOBOY ..."), so that a test reads the
// condensed and double-width switches where the printer meets them. A byte
// of the jobs that no text line holds (a lone control code that is neither
// of the known ones) is written as "[xNN]".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "support/linhas_raw.h"

inline QString TextoEscp(const QByteArray& linha) {
  QString texto;
  for (const char c : linha) {
    const auto b = static_cast<unsigned char>(c);
    switch (b) {
      case 14: texto += QStringLiteral("[SO]"); break;
      case 15: texto += QStringLiteral("[SI]"); break;
      case 18: texto += QStringLiteral("[DC2]"); break;
      case 20: texto += QStringLiteral("[DC4]"); break;
      case 27: texto += QStringLiteral("[ESC]"); break;
      default:
        if (b < 32)
          texto += QStringLiteral("[x%1]").arg(b, 2, 16, QLatin1Char('0'));
        else
          texto += QChar::fromLatin1(c);
    }
  }
  return texto;
}

// The lines of the jobs; empty (with the reason in a failed expectation)
// when a line does not end as a job's line does.
inline QStringList LinhasEscp(const QByteArray& jobs) {
  QString erro;
  const QList<QByteArray> linhas = LinhasDoJobRaw(jobs, erro);
  EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
  QStringList textos;
  for (const QByteArray& l : linhas) textos << TextoEscp(l);
  return textos;
}
