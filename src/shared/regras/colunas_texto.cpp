/*
 * Lays out text for fixed-width printing, where one character takes one column. Imprimivel first
 * reduces a text to characters below 256, so that its length can be taken as its width, and the
 * functions that cut, wrap, align and build table rows start from it. In a cell, a one-word value
 * with digits is kept whole unless the caller marks it as text. CaberNaLargura works on finished
 * lines, folding those wider than the paper, whose width LarguraPapel can find from the ruled
 * lines.
 */
#include "shared/regras/colunas_texto.h"

#include <algorithm>
#include <utility>

namespace ColunasTexto {

namespace {

bool controleColunas(QChar c) { return c.unicode() < 32 || c.unicode() == 127; }

// The gap is negative when a value kept whole is wider than its column; it then gives no blanks.
QString brancosColunas(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }

// A character outside the code page as the printer is sent it.
QString trocaColunas(QChar c) {
  // Each replacement is one character long, so columns stay in line.
  switch (c.unicode()) {
    case 0x2018: case 0x2019: case 0x201A: case 0x2032: return QStringLiteral("'");
    case 0x201C: case 0x201D: case 0x201E: case 0x2033: return QStringLiteral("\"");
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2212: return QStringLiteral("-");
    case 0x2022: return QStringLiteral("*");
    case 0x2026: return QStringLiteral(".");
    case 0x20AC: return QStringLiteral("E");
    default: break;
  }
  // A letter with a mark the code page lacks ("ő", "ş"): its base letter.
  const QString base = QString(c).normalized(QString::NormalizationForm_D);
  if (!base.isEmpty() && base[0].unicode() < 256 && !controleColunas(base[0])) return QString(base[0]);
  return QStringLiteral("?");
}

}  // namespace

// One word with at least one digit: "1.234,56" and "A1" count, "10 kg" and "abc" do not.
bool ValorInteiro(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return false;
  bool digito = false;
  for (const QChar c : t) {
    if (c.isSpace()) return false;
    digito = digito || c.isDigit();
  }
  return digito;
}

QString Imprimivel(const QString& texto) {
  bool simples = true;
  for (const QChar c : texto)
    if (c.unicode() > 255) {
      simples = false;
      break;
    }
  if (simples) return texto;
  // Composed first, so that a letter and its separate accent become one character where such a
  // character exists.
  const QString composto = texto.normalized(QString::NormalizationForm_C);
  QString r;
  r.reserve(composto.size());
  for (qsizetype i = 0; i < composto.size(); ++i) {
    const QChar c = composto[i];
    if (c.unicode() < 256) {
      r += c;
    } else if (c.isHighSurrogate() && i + 1 < composto.size() && composto[i + 1].isLowSurrogate()) {
      r += QLatin1Char('?');  // one sign for the pair
      ++i;
    } else if (QChar::category(c.unicode()) == QChar::Mark_NonSpacing) {
      continue;  // an accent left over after composing: the letter already printed
    } else {
      r += trocaColunas(c);
    }
  }
  return r;
}

int Largura(const QString& texto) {
  const QString t = Imprimivel(texto);
  // Control characters take no column here, but they do count in the size() that Cortar compares.
  return int(std::count_if(t.begin(), t.end(), [](QChar c) { return !controleColunas(c); }));
}

QString Cortar(const QString& texto, int largura, Conteudo conteudo) {
  const QString t = Imprimivel(texto);
  if (t.size() <= largura) return t;
  // Tested before the width, so such a value survives even a width of 0; a shortened amount would
  // read as another amount.
  if (conteudo == Conteudo::Inteiro || (conteudo == Conteudo::Automatico && ValorInteiro(t))) return t;
  if (largura <= 0) return QString();
  QString r = t.left(largura - 1);
  while (r.endsWith(QLatin1Char(' '))) r.chop(1);
  return r + kMarcaCorte;
}

QString Esquerda(const QString& texto, int largura, Conteudo conteudo) {
  const QString t = Cortar(texto, largura, conteudo);
  return t + brancosColunas(largura - int(t.size()));
}

QString Direita(const QString& texto, int largura, Conteudo conteudo) {
  const QString t = Cortar(texto, largura, conteudo);
  return brancosColunas(largura - int(t.size())) + t;
}

QString Centro(const QString& texto, int largura, Conteudo conteudo) {
  const QString t = Cortar(texto, largura, conteudo);
  // An odd gap leaves the extra blank on the right: "abc" in 6 gets 1 before and 2 after.
  const int antes = (largura - int(t.size())) / 2;
  return brancosColunas(antes) + t + brancosColunas(largura - int(t.size()) - antes);
}

// Returns at least one line, even for empty text, which Rotulado relies on for r.last().
QStringList Quebrar(const QString& texto, int largura) {
  QStringList r;
  const QString t = Imprimivel(texto);
  for (QString resto : QString(t).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
    while (resto.endsWith(QLatin1Char(' '))) resto.chop(1);
    if (largura <= 0) {
      r << resto;
      continue;
    }
    while (resto.size() > largura) {
      // The blank may stand at index `largura` itself, since the text before it just fits: "abc
      // def ghi" in 7 gives "abc def" and "ghi".
      qsizetype fim = resto.lastIndexOf(QLatin1Char(' '), largura);
      QString parte = fim > 0 ? resto.left(fim) : resto.left(largura);
      while (parte.endsWith(QLatin1Char(' '))) parte.chop(1);
      if (parte.isEmpty()) {  // only blanks before the break
        // Takes a full width, so an indent before a long word does not print as an empty line: "
        // abcdefgh" in 5 gives "  abc" and "defgh".
        parte = resto.left(largura);
        fim = largura;
      } else if (fim <= 0) {
        fim = largura;
      }
      r << parte;
      resto = resto.mid(fim);
      while (resto.startsWith(QLatin1Char(' '))) resto.remove(0, 1);
    }
    r << resto;
  }
  return r;
}

// Works in two passes, as the number of lines and the final widths depend on every cell: the first
// cuts or wraps the cells, the second joins them line by line.
QStringList LinhasColunas(const std::vector<Coluna>& colunas, const QString& separador) {
  std::vector<QStringList> celulas;
  celulas.reserve(colunas.size());
  qsizetype altura = 1;
  for (const Coluna& c : colunas) {
    const QString t = Imprimivel(c.Texto);
    const bool inteiro = c.Tipo == Conteudo::Inteiro || (c.Tipo == Conteudo::Automatico && ValorInteiro(t));
    QStringList linhas;
    if (inteiro || (int(t.size()) <= c.Largura && !t.contains(QLatin1Char('\n'))))
      linhas << t;
    else if (c.Quebra)
      linhas = Quebrar(t, c.Largura);
    else
      linhas << Cortar(t.section(QLatin1Char('\n'), 0, 0), c.Largura, Conteudo::Texto);
    altura = std::max(altura, linhas.size());
    celulas.push_back(linhas);
  }
  // A value wider than its column widens it on every line of the row, so
  // the row's lines keep their bars in line.
  std::vector<int> larguras;
  for (size_t i = 0; i < colunas.size(); ++i) {
    int w = colunas[i].Largura;
    for (const QString& t : celulas[i]) w = std::max(w, int(t.size()));
    larguras.push_back(w);
  }
  QStringList r;
  for (qsizetype l = 0; l < altura; ++l) {
    QString linha;
    for (size_t i = 0; i < colunas.size(); ++i) {
      if (i > 0) linha += separador;
      const Coluna& c = colunas[i];
      const QString t = l < celulas[i].size() ? celulas[i][l] : QString();
      const int folga = larguras[i] - int(t.size());
      if (c.Alinhamento == Qt::AlignRight)
        linha += brancosColunas(folga) + t;
      else if (c.Alinhamento == Qt::AlignHCenter)
        linha += brancosColunas(folga / 2) + t + brancosColunas(folga - folga / 2);
      else
        linha += t + brancosColunas(folga);
    }
    r << linha;
  }
  // Continuation lines keep their column places but lose trailing blanks.
  for (qsizetype l = 1; l < r.size(); ++l)
    while (r[l].endsWith(QLatin1Char(' '))) r[l].chop(1);
  return r;
}

// Slices by count, without regard to words: "ABCDEFGHIJ" with 4 and 3 gives "ABCD", "EFG" and
// "HIJ". It stops once only blanks remain.
QStringList Fatiar(const QString& texto, int primeira, int seguintes) {
  const QString t = Imprimivel(texto);
  QStringList r{t.left(primeira)};
  if (seguintes <= 0) return r;
  for (qsizetype de = primeira; de < t.size() && !t.mid(de).trimmed().isEmpty(); de += seguintes)
    r << t.mid(de, seguintes);
  return r;
}

// `largura` is the room for the text alone; the label and `depois` come on top of it.
QStringList Rotulado(const QString& rotulo, const QString& texto, int largura, const QString& depois) {
  QStringList r = Quebrar(texto, largura);
  const QString recuo = brancosColunas(Largura(rotulo));
  for (qsizetype k = 0; k < r.size(); ++k) r[k] = (k == 0 ? rotulo : recuo) + r[k];
  r.last() += depois;
  return r;
}

QStringList Centradas(const QString& texto, int largura) {
  QStringList r;
  for (const QString& linha : Quebrar(texto, largura)) r << brancosColunas((largura - int(linha.size())) / 2) + linha;
  return r;
}

namespace {

// The control characters at the start of a line and the text after them.
std::pair<QString, QString> partesColunas(const QString& linha) {
  int i = 0;
  while (i < linha.size() && controleColunas(linha[i])) ++i;
  return {linha.left(i), linha.mid(i)};
}

QStringList caberLinhaColunas(const QString& original, int largura) {
  const QString linha = Imprimivel(original);
  auto [controle, texto] = partesColunas(linha);
  if (texto.size() <= largura) return {linha};
  while (texto.endsWith(QLatin1Char(' '))) texto.chop(1);
  if (texto.size() <= largura) return {controle + texto};
  int margem = 0;
  while (margem < texto.size() && texto[margem] == QLatin1Char(' ')) ++margem;
  // Each cut below removes more than half the width, so an indent of at most half lets the rest
  // shrink on every turn.
  margem = std::min(margem, largura / 2);
  const QString recuo(margem, QLatin1Char(' '));
  QStringList r;
  QString resto = texto;
  while (resto.size() > largura) {
    int fim = largura;  // the first part's length
    // Looks back from the edge to the middle for a blank or the place after a "|"; with neither,
    // the line is cut at the edge.
    for (int k = largura; k > largura / 2; --k) {
      if (resto[k] == QLatin1Char(' ') || resto[k - 1] == QLatin1Char('|')) {
        fim = k;
        break;
      }
    }
    QString parte = resto.left(fim);
    while (parte.endsWith(QLatin1Char(' '))) parte.chop(1);
    r << (r.isEmpty() ? controle : QString()) + parte;
    const QString seguinte = resto.mid(fim).trimmed();
    // An amount pushed off the end goes to the right edge of its own line: "TOTAL DO DIA
    // 12,50" in 16 leaves "TOTAL DO DIA" and then "12,50" after 11 blanks.
    resto = ValorInteiro(seguinte) && seguinte.size() <= largura ? Direita(seguinte, largura) : recuo + seguinte;
  }
  if (!resto.trimmed().isEmpty()) r << resto;
  return r;
}

}  // namespace

int LarguraPapel(const QStringList& linhas) {
  int largura = 0;
  for (const QString& entrada : linhas)
    for (const QString& linha : entrada.split(QStringLiteral("\r\n"))) {
      const QString t = partesColunas(linha).second;
      const QString r = t.trimmed();
      // Ten or more dashes or asterisks alone on a line make a rule; its indent counts in the
      // width.
      if (r.size() >= 10 && (r == QString(r.size(), QLatin1Char('-')) || r == QString(r.size(), QLatin1Char('*'))))
        largura = std::max(largura, int(t.size()));
    }
  return largura == 79 ? 80 : largura;
}

QStringList CaberNaLargura(const QStringList& linhas, int largura) {
  if (largura <= 0) largura = LarguraPapel(linhas);
  if (largura <= 0) return linhas;
  const QString nl = QStringLiteral("\r\n");
  QStringList r;
  for (const QString& entrada : linhas) {
    if (!entrada.contains(nl)) {
      r << caberLinhaColunas(entrada, largura);
      continue;
    }
    QStringList partes;
    // An entry holding several lines stays one entry; a plain entry may become several.
    for (const QString& linha : entrada.split(nl)) partes << caberLinhaColunas(linha, largura);
    r << partes.join(nl);
  }
  return r;
}

}  // namespace ColunasTexto
