/*
 * Turns the raw bytes and texts of the counter's scale into the weights shown there.
 * QuadrosBalanca cuts the byte stream into frames, and PesoQuadroN0 picks a weight from one
 * through the field reader it is given. The Toledo path works on a whole-gram text instead and
 * keeps its state in the caller's string.
 */
#include "pos/regras/balanca_balcao.h"

#include "pos/regras/balanca_caixa.h"
#include "shared/rotinas_numero.h"

QString PesoQuadroBalcao(const QString& quadro, QChar letra) {
  if (!quadro.contains(letra)) return QStringLiteral("0");
  if (letra == QLatin1Char('B')) return PesoDoQuadro(quadro, letra);
  const qsizetype inicio = quadro.indexOf(letra == QLatin1Char('L') ? QLatin1Char('T') : QLatin1Char('B'));
  const qsizetype fim = inicio < 0 ? -1 : quadro.indexOf(letra, inicio);
  // Unlike PesoDoQuadro, a missing start marker gives "0" here instead of a scan from the frame's
  // start.
  if (fim < 0) return QStringLiteral("0");
  QString texto;
  for (qsizetype i = inicio; i < fim; ++i) {
    const QChar c = quadro.at(i) == QLatin1Char('.') ? QLatin1Char(',') : quadro.at(i);
    if (c.isDigit() || c == QLatin1Char(',')) texto += c;
  }
  return texto.isEmpty() ? QStringLiteral("0") : texto;
}

TLeituraToledoBalcao LeituraToledoBalcao(const QString& mostrado, QString& ultimo, const QString& buffer) {
  const qint64 gramas = RotinasNumero::TextoParaInteiro(buffer);
  TLeituraToledoBalcao r;
  r.Mostrar = gramas > 0 ? QuilosDeGramas(gramas) : buffer;
  // The test looks at the field before this reading: with "1,5" shown and last taken, a buffer of
  // 2000 only returns "2", and it is taken once the caller passes "2" as shown.
  if (mostrado != ultimo && gramas > 0) {
    ultimo = r.Mostrar;
    r.Lancar = true;
  }
  return r;
}

QStringList QuadrosBalanca(QString& pendente, const QByteArray& recebido) {
  QStringList quadros;
  for (const char c : recebido) {
    if (c == 0 || c == '\n') continue;
    if (c != '\r') {
      pendente += QChar::fromLatin1(c);
      continue;
    }
    quadros << pendente;
    pendente.clear();
  }
  return quadros;
}

QString PesoQuadroN0(const QString& quadro, QString (*campo)(const QString&, QChar)) {
  if (!quadro.contains(QLatin1String("N0"))) return {};
  const QString liquido = campo(quadro, QLatin1Char('L'));
  return RotinasNumero::TextoParaValor(liquido) == 0 ? campo(quadro, QLatin1Char('B')) : liquido;
}
