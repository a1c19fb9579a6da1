/*
 * Turns what is typed in the preview's zoom, page and file name fields into usable values, and
 * steps the zoom. Unreadable input gives a fixed fallback instead of an error: 100 for zooms, and
 * 0 for pages, which FaixaPaginasValida then refuses as a start.
 */
#include "printing/regras/previa_regras.h"

#include <algorithm>

int ZoomInicialPrevia(int larguraTela) {
  int zoom = 90;
  if (larguraTela == 640) zoom += 10;
  if (larguraTela == 800) zoom -= 10;
  if (larguraTela > 800) zoom += 15;
  return zoom;
}

int LerZoomPrevia(const QString& texto) {
  QString digitos;
  // "105 %" reads as 105, but separators vanish too, so "12,5" reads as 125.
  for (QChar c : texto.left(5))
    if (c.isDigit()) digitos += c;
  bool ok = false;
  const int zoom = digitos.trimmed().toInt(&ok);
  return ok ? zoom : 100;
}

QString TextoZoomPrevia(int zoom) { return QString::number(zoom) + QStringLiteral(" %"); }

int LerPaginaPrevia(const QString& texto) {
  QString t = texto.trimmed();
  // One mark at most is removed, "." being sought first: "1/2" reads as 12, while "1.2/3" keeps
  // its slash and gives 0.
  for (QChar c : {QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('*')}) {
    const int i = int(t.indexOf(c));
    if (i >= 0) {
      t.remove(i, 1);
      break;
    }
  }
  bool ok = false;
  const int n = t.toInt(&ok);
  return ok ? n : 0;
}

bool FaixaPaginasValida(int inicio, int fim) { return inicio >= 1 && fim >= inicio; }

QString NomeComExtensao(const QString& nome, const QString& extensao) {
  const QString n = nome.trimmed();
  // A dot anywhere counts as an extension.
  return n.contains(QLatin1Char('.')) ? n : n + QLatin1Char('.') + extensao;
}

constexpr double kZoomModeloMinimo = 0.25;

double ZoomModeloMais(double fator) { return fator + 1; }
// From 1 the step stops at 0.25 instead of 0, so stepping up again gives 1.25.
double ZoomModeloMenos(double fator) { return std::max(kZoomModeloMinimo, fator - 1); }

double LerZoomModelo(const QString& texto) {
  bool ok = false;
  const double f = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  if (!ok) return 100;
  return std::max(kZoomModeloMinimo, f);
}
