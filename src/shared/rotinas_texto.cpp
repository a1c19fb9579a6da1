/*
 * Trims, cuts, filters and recases texts, searches lists and memos, and reads and writes simple
 * tagged lines. Most routines take a text and return a new one, built on a few character helpers:
 * semCaracteres drops characters, mapear swaps them one for one, and TiraEspacos trims. The case
 * routines end in finalizar, so they also drop the characters RetirarCaracteresSql removes. The
 * shared state is the file object ArquivoTexto, which must be opened with Rewrite before
 * EscreverTagXml can write to it.
 */
#include "shared/rotinas_texto.h"

#include <algorithm>
#include <array>

// The one output file that EscreverTagXml writes to; opening it for another use redirects the tags
// that follow.
TArquivoTexto ArquivoTexto;

namespace {

// ASCII digits only, unlike QChar::isDigit, which also accepts the digits of other scripts.
bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool ehLetraAscii(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Lower case of the ASCII letters only (the comparisons of lists and memos).
QString minusculoAscii(const QString& texto) {
  // Accented letters are left alone, so "É" and "é" do not match in the searches that use this.
  QString r = texto;
  for (QChar& c : r)
    if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(char16_t(c.unicode() + 32));
  return r;
}

// Upper case by the general case rules, one character for one, within
// Latin-1 (ß, ÿ and µ stay as they are).
QString maiusculoLatin1(const QString& texto) {
  QString r = texto;
  for (QChar& c : r) {
    const QChar m = c.toUpper();
    if (m.unicode() < 256) c = m;
  }
  return r;
}

// Every character of `conjunto` dropped.
QString semCaracteres(const QString& texto, QStringView conjunto) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto)
    if (!conjunto.contains(c)) r += c;
  return r;
}

// Each character found in `de` replaced by the one at the same place in `para`.
QString mapear(const QString& texto, QStringView de, QStringView para) {
  QString r = texto;
  for (QChar& c : r) {
    // Both strings must have the same length, since the place found in one indexes the other.
    const qsizetype i = de.indexOf(c);
    if (i >= 0) c = para[i];
  }
  return r;
}

// Trailing part of TextoMaiusculo / TextoMinusculo.
QString finalizar(const QString& texto) {
  // Trimming comes first, so a blank uncovered by a removed character stays: "abc ;" keeps its
  // last blank.
  return RotinasTexto::RetirarCaracteresSql(RotinasTexto::TiraEspacos(texto));
}

}  // namespace

// ---------------------------------------------------------------------------
// Trimming, cutting and joining

QString RotinasTexto::TiraEspacos(const QString& texto) {
  // Tabs, line ends and other control characters count as blanks here; a no-break space (160) does
  // not.
  qsizetype i = 0, f = texto.size();
  while (i < f && texto[i].unicode() <= 32) ++i;
  while (f > i && texto[f - 1].unicode() <= 32) --f;
  return texto.mid(i, f - i);
}

int CompararComoOServidor(const QString& a, const QString& b) {
  const qsizetype n = std::max(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    // The shorter text is compared as if filled with blanks and case is ignored, so "ab" equals
    // "AB  ". The order is by character code, which puts accented capitals after Z.
    const char16_t x = i < a.size() ? a.at(i).toUpper().unicode() : u' ';
    const char16_t y = i < b.size() ? b.at(i).toUpper().unicode() : u' ';
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

QString RetirarTexto(const QString& texto, const QString& trecho) {
  QString r = texto;
  // Repeated because a removal can join a new occurrence: taking "ab" out of "aabb" leaves "ab",
  // which the next round removes.
  if (!trecho.isEmpty())
    while (r.contains(trecho)) r.remove(trecho);
  return RotinasTexto::TiraEspacos(r);
}

QString RotinasTexto::TrocarTexto(const QString& velho, const QString& novo, const QString& texto) {
  // Only the first occurrence is replaced; an empty piece to look for leaves the text as it is.
  const qsizetype p = velho.isEmpty() ? -1 : texto.indexOf(velho);
  if (p < 0) return texto;
  // Everything after the piece is kept: an older form of this routine cut it
  // to 1000 characters, which lost the end of long texts.
  return texto.left(p) + novo + texto.mid(p + velho.size());
}

QString RotinasTexto::RepeteTexto(const QString& texto, int quantidade) {
  return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString RotinasTexto::Direita(const QString& texto, int quantidade) {
  // QString::right returns the whole text for a negative count, hence the test.
  return quantidade > 0 ? texto.right(quantidade) : QString();
}

QString RotinasTexto::TextoEntre(const QString& texto, const QString& inicio, const QString& fim) {
  if (inicio.isEmpty() || fim.isEmpty()) return QString();
  // Both marks are searched from the start of the text, and the piece begins one character after
  // the start of `inicio`. "x(12)" has them at 1 and 4 and gives "12"; a closing mark that comes
  // first gives an empty text.
  const qsizetype a = texto.indexOf(inicio);
  const qsizetype b = texto.indexOf(fim);
  if (a < 0 || b < 0 || b <= a + 1) return QString();
  return texto.mid(a + 1, b - a - 1);
}

QString RotinasTexto::PrimeiraPalavra(const QString& texto) {
  const qsizetype p = texto.indexOf(QLatin1Char(' '));
  // A text that starts with a blank gives an empty word, since only a text without blanks is
  // trimmed.
  return p < 0 ? TiraEspacos(texto) : texto.left(p);
}

QString RotinasTexto::TrechoAposEspaco(const QString& texto) {
  const qsizetype p = texto.indexOf(QLatin1Char(' '));
  // At most six characters follow the blank: "05/03 14:07:09" gives "14:07:".
  return p < 0 ? QString() : texto.mid(p + 1, 6);
}

QString RotinasTexto::CodigosDosCaracteres(const QString& texto) {
  QString r;
  // The codes are run together without a separator: "AB" gives "6566".
  for (QChar c : texto) r += QString::number(c.unicode());
  return r;
}

// ---------------------------------------------------------------------------
// Case and accents

QString RotinasTexto::TextoMaiusculo(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if (u == '\'') continue;
    // In Latin-1 these small letters lie 32 above their capitals; 224 to 246 runs from à to ö, and
    // 249 and 250 are ù and ú. Letters outside these ranges keep their case.
    if ((u >= 'a' && u <= 'z') || (u >= 224 && u <= 246) || u == 249 || u == 250)
      r += QChar(char16_t(u - 32));
    else
      r += c;
  }
  return finalizar(r);
}

QString RotinasTexto::TextoMinusculo(const QString& texto) {
  // The 17 small letters come first and their capitals follow in the same order, so a capital's
  // place less 17 is its small letter. A letter added to one half must be added to the other, and
  // the 17 changed.
  static const QString acentos = QStringLiteral("áâãàéêèíìóôõòúûùçÁÂÃÀÉÊÈÍÌÓÔÕÒÚÛÙÇ");
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if (u == '\'') continue;
    if (u >= 'A' && u <= 'Z')
      r += QChar(char16_t(u + 32));
    else if (acentos.indexOf(c) >= 17)
      r += acentos[acentos.indexOf(c) - 17];
    else
      r += c;
  }
  return finalizar(r);
}

QString RotinasTexto::PrimeiraMaiuscula(const QString& texto) {
  QString r = TextoMinusculo(texto);
  if (r.isEmpty()) return r;
  auto maiuscula = [](QChar c) {
    const QString m = TextoMaiusculo(QString(c));
    // TextoMaiusculo trims and drops characters, so a blank comes back as an empty text; the
    // character is then kept.
    return m.isEmpty() ? c : m[0];
  };
  r[0] = maiuscula(r[0]);
  // A word after a blank is capitalised unless a blank follows within its
  // next three characters (da, de, dos before a further word stay small).
  // Nothing of the text is cut: an older form of this routine kept only 300
  // characters after each capital.
  for (qsizetype i = 1; i < r.size(); ++i) {
    if (r[i - 1] != QLatin1Char(' ')) continue;
    // In "maria da silva" the three characters after the "d" are "a s", so "da" stays small; after
    // the "s" they are "ilv", so the word gets its capital. A short word at the very end has no
    // blank after it and is capitalised.
    if (r.mid(i + 1, 3).contains(QLatin1Char(' '))) continue;
    r[i] = maiuscula(r[i]);
  }
  return RetirarCaracteresSql(r);
}

namespace {

// The accented letters TirarAcento knows and what each becomes.
const QString kComAcento = QStringLiteral("áãâàÁÃÂÀéêÉÊíìÍÎóõôòÓÕÔÒúùüÚÙÜçÇ`~");
const QString kSemAcento = QStringLiteral("aaaaAAAAeeEEiiIIooooOOOOuuuUUUcC  ");

}  // namespace

QString RotinasTexto::TirarAcento(const QString& texto) {
  QString r = mapear(semCaracteres(texto, u"'"), kComAcento, kSemAcento);
  // Done after the mapping, which can turn a leading mark into a blank. Blanks at the end are
  // kept.
  qsizetype i = 0;
  while (i < r.size() && r[i].unicode() <= 32) ++i;
  return r.mid(i);
}

QString FiltrarCaracteres(const QString& texto) {
  // TirarAcento, then everything but a blank, "@", ".", "-", "_", an ASCII
  // digit or letter made a blank, and the blanks at both ends taken off: in
  // one pass through a table of the Latin-1 characters (0: dropped), every
  // other character a blank. The tablet loads run it on every field of
  // every row.
  static const std::array<char16_t, 256> tabela = [] {
    std::array<char16_t, 256> t{};
    for (char16_t u = 0; u < 256; ++u) {
      const bool valido = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                          u == u' ' || u == u'@' || u == u'.' || u == u'-' || u == u'_';
      t[u] = valido ? u : u' ';
    }
    // Must follow the loop above, which has set these accented letters to blanks.
    for (qsizetype i = 0; i < kComAcento.size(); ++i) t[kComAcento[i].unicode()] = kSemAcento[i].unicode();
    t[u'\''] = 0;
    return t;
  }();
  // Each character gives at most one, so the input's length is enough room; truncate then cuts the
  // unused end. "José d'Ávila/2" comes out as "Jose dAvila 2".
  QString r(texto.size(), Qt::Uninitialized);
  QChar* d = r.data();
  qsizetype n = 0;
  for (const QChar c : texto) {
    const char16_t u = c.unicode();
    const char16_t m = u < 256 ? tabela[u] : u' ';
    if (m) d[n++] = QChar(m);
  }
  qsizetype i = 0;
  while (i < n && d[i] == QLatin1Char(' ')) ++i;
  while (n > i && d[n - 1] == QLatin1Char(' ')) --n;
  r.truncate(n);
  return i ? r.mid(i) : r;
}

QString RotinasTexto::CampoTextoFixo(const QString& texto, int largura, bool alinhadoEsquerda, QChar preenchimento) {
  static const QString sinais = QStringLiteral(" !@#$%^&*()_-+=/\\{}[]:;,.<>`~'\"|");
  // A fill character other than an ASCII digit or letter is replaced by a blank.
  const QChar enche = (ehDigito(preenchimento) || ehLetraAscii(preenchimento)) ? preenchimento : QLatin1Char(' ');
  QString t = TiraEspacos(maiusculoLatin1(texto));
  // Each character is exchanged for exactly one other, so the length holds for the fixed width.
  // The text is already in capitals, so only the codes of accented capitals are tested.
  for (QChar& c : t) {
    if (ehDigito(c) || ehLetraAscii(c) || sinais.contains(c)) continue;
    const char16_t u = c.unicode();
    if (u >= 192 && u <= 196)
      c = QLatin1Char('A');
    else if (u == 199)
      c = QLatin1Char('C');
    else if (u >= 200 && u <= 203)
      c = QLatin1Char('E');
    else if (u >= 204 && u <= 207)
      c = QLatin1Char('I');
    else if (u == 209)
      c = QLatin1Char('N');
    else if (u >= 210 && u <= 214)
      c = QLatin1Char('O');
    else if (u >= 217 && u <= 220)
      c = QLatin1Char('U');
    else
      c = QLatin1Char(' ');
  }
  // A negative width counts as 0 and gives an empty field.
  const int n = std::max(largura, 0);
  QString r;
  if (alinhadoEsquerda) {
    // Left-aligned text that is too long loses its end, and right-aligned text loses its
    // beginning: "12" right-aligned at 5 with '0' gives "00012", and "123456" gives "23456".
    r = t.left(n);
    r += QString(n - r.size(), enche);
  } else {
    const QString fim = t.right(n);
    r = QString(n - fim.size(), enche) + fim;
  }
  // The text is in capitals by now, so this changes only a fill given as a small letter.
  return maiusculoLatin1(r);
}

// ---------------------------------------------------------------------------
// Character filters

QString RotinasTexto::SoNumeros(const QString& texto, int tamanho) {
  // A text with no letter (a CNPJ, a counter: the files ask for thousands)
  // holds no "ISENTO" and is spared its capitals.
  const bool letras = std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetter(); });
  QString r;
  // A text with ISENTO in any case is returned whole, not reduced to its digits.
  if (letras && texto.toUpper().contains(QLatin1String("ISENTO"))) {
    r = texto;
  } else {
    r.reserve(texto.size());
    for (QChar c : texto)
      if (ehDigito(c)) r += c;
  }
  // Blanks fill the right side up to `tamanho`; longer results are not cut, and 0 means no
  // filling.
  if (tamanho > 0 && r.size() < tamanho) r += QString(tamanho - r.size(), QLatin1Char(' '));
  return r;
}

QString RotinasTexto::TiraNumeros(const QString& texto) {
  return TiraEspacos(semCaracteres(texto, u"0123456789/\\"));
}

// The characters are removed, not escaped, so "O'Neil" becomes "ONeil".
QString RotinasTexto::RetirarCaracteresSql(const QString& texto) { return semCaracteres(texto, u"'%;\"\\`"); }

QString RotinasTexto::TiraSimbolos(const QString& texto) {
  return TiraEspacos(semCaracteres(texto, u"'ª°º¼½¾µ´Ñ~^¨|"));
}

QString RotinasTexto::AspasDuplas(const QString& texto) {
  QString r = texto;
  return r.replace(QLatin1Char('\''), QLatin1Char('"'));
}

QString RotinasTexto::AspasSimples(const QString& texto) {
  QString r = texto;
  return r.replace(QLatin1Char('"'), QLatin1Char('\''));
}

QString RotinasTexto::TextoOuPadrao(const QString& texto, const QString& padrao) {
  // Blanks alone count as empty, but a text that is kept is returned untrimmed.
  return TiraEspacos(texto).isEmpty() ? padrao : texto;
}

// ---------------------------------------------------------------------------
// Lists, memos and check boxes

int RotinasTexto::IndiceLista(const QString& texto, const QStringList& lista) {
  const QString procurado = minusculoAscii(texto);
  for (int i = 0; i < lista.size(); ++i) {
    // An empty entry ends the list: entries behind it are not found, and an empty text gives -1.
    if (lista[i].isEmpty()) break;
    if (minusculoAscii(lista[i]) == procurado) return i;
  }
  return -1;
}

int RotinasTexto::PosicaoNoMemo(const QStringList& linhas, const QString& texto) {
  if (texto.isEmpty()) return -1;
  const QString procurado = minusculoAscii(texto);
  // A line matches when it contains the text anywhere, not only when it equals it.
  for (int i = 0; i < linhas.size(); ++i)
    if (minusculoAscii(linhas[i]).contains(procurado)) return i;
  return -1;
}

bool RotinasTexto::DuplicadoNoMemo(const QStringList& linhas, const QString& texto) {
  const int primeira = PosicaoNoMemo(linhas, texto);
  if (primeira < 0) return false;
  // Searches only the lines after the first match, so two occurrences within one line are not a
  // duplicate.
  return PosicaoNoMemo(linhas.mid(primeira + 1), texto) >= 0;
}

QString RotinasTexto::CampoDoRotulo(const QString& rotulo) const {
  // The label is put in capitals, but the lines are compared as they stand, so they must hold it
  // in capitals between brackets.
  const QString chave = QLatin1Char('[') + TextoMaiusculo(rotulo) + QLatin1Char(']');
  for (const QString& linha : CampoConversao) {
    if (!linha.contains(chave)) continue;
    const qsizetype p = linha.indexOf(QLatin1Char('('));
    // Takes what follows the first "(" and then drops every ")": "[NOME] (CAMPO)" gives "CAMPO".
    // The first line with the label decides.
    QString campo = linha.mid(p + 1, 100);
    return TiraEspacos(campo.remove(QLatin1Char(')')));
  }
  return QString();
}

// ---------------------------------------------------------------------------
// Markup

QString LerTagXml(const QString& texto, const QString& tag) {
  const QString abre = QLatin1Char('<') + tag + QLatin1Char('>');
  const QString fecha = QStringLiteral("</") + tag + QLatin1Char('>');
  const qsizetype a = texto.indexOf(abre);
  // The first closing tag of the whole text is used. An opening tag with attributes does not
  // match, and the content is returned as it stands, with entities not decoded.
  const qsizetype f = texto.indexOf(fecha);
  if (a < 0 || f < 0) return QString();
  const qsizetype inicio = a + abre.size();
  return f > inicio ? texto.mid(inicio, f - inicio) : QString();
}

bool TArquivoTexto::Rewrite() {
  // Opening a QFile that is already open fails, so the previous use is ended first.
  Close();
  return m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool TArquivoTexto::Reset() {
  Close();
  return m_arquivo.open(QIODevice::ReadOnly);
}

bool TArquivoTexto::EscreverLinha(const QString& linha) {
  if (!m_arquivo.isOpen() || !m_arquivo.isWritable()) return false;
  // The file is not opened in text mode, so the line end is written as given. One byte per
  // character: those outside Latin-1 cannot be kept.
  const QByteArray b = linha.toLatin1() + "\r\n";
  return m_arquivo.write(b) == b.size();
}

QString TArquivoTexto::LerLinha() {
  if (!m_arquivo.isOpen() || !m_arquivo.isReadable()) return QString();
  QByteArray l = m_arquivo.readLine();
  while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
  // The end of the file and an empty line both come back as an empty text, so the result alone
  // does not tell them apart.
  return QString::fromLatin1(l);
}

void EscreverTagXml(const QString& tag, const QString& valor) {
  // The result of the write is not passed on: with no file open for writing, the tag is dropped
  // without notice.
  ArquivoTexto.EscreverLinha(QLatin1Char('<') + tag + QLatin1Char('>') + valor + QStringLiteral("</") + tag +
                             QLatin1Char('>'));
}

QStringList RotinasTexto::AcentosHtml(const QStringList& linhas) {
  static const struct {
    char16_t letra;
    const char* entidade;
  } entidades[] = {{u'á', "&aacute;"}, {u'Á', "&Aacute;"}, {u'â', "&acirc;"},  {u'Â', "&Acirc;"},
                   {u'ã', "&atilde;"}, {u'Ã', "&Atilde;"}, {u'é', "&eacute;"}, {u'É', "&Eacute;"},
                   {u'ê', "&ecirc;"},  {u'Ê', "&Ecirc;"},  {u'í', "&iacute;"}, {u'Í', "&Iacute;"},
                   {u'ó', "&oacute;"}, {u'Ó', "&Oacute;"}, {u'ô', "&ocirc;"},  {u'Ô', "&Ocirc;"},
                   {u'õ', "&otilde;"}, {u'Õ', "&Otilde;"}, {u'ú', "&uacute;"}, {u'Ú', "&Uacute;"},
                   {u'ç', "&ccedil;"}, {u'Ç', "&Ccedil;"}};
  QStringList r;
  for (QString linha : linhas) {
    // The replacements contain only ASCII characters, so no later one touches them. Letters not in
    // the table, "&" and "<" pass unchanged, which keeps markup in the lines intact.
    for (const auto& e : entidades) linha.replace(QChar(e.letra), QLatin1String(e.entidade));
    r << linha;
  }
  return r;
}
