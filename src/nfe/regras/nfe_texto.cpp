#include "nfe/regras/nfe_texto.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <string>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

QString aparaNfeTexto(const QString& t) { return RotinasTexto::TiraEspacos(t); }

QString colapsaBrancosNfeTexto(QString t) {
  while (t.contains(QLatin1String("  "))) t.replace(QLatin1String("  "), QLatin1String(" "));
  return t;
}

QString escapaXmlNfeTexto(QString t) {
  t.replace(QLatin1Char('&'), QLatin1String("&amp;"));
  t.replace(QLatin1Char('<'), QLatin1String("&lt;"));
  t.replace(QLatin1Char('>'), QLatin1String("&gt;"));
  t.replace(QLatin1Char('"'), QLatin1String("&quot;"));
  t.replace(QLatin1Char('\''), QLatin1String("&#39;"));
  return t;
}

// Characters XML 1.0 does not allow in a document.
bool proibidoEmXml(QChar c) {
  const char16_t u = c.unicode();
  if (u < 32) return u != 9 && u != 10 && u != 13;
  return u == 0xFFFE || u == 0xFFFF || c.isSurrogate();
}

}  // namespace

// ---------------------------------------------------------------------------
// XML text filters and decoders

QString LimparTextoXml(bool colapsarEspacos, const QString& texto, bool retirarAcentos) {
  // Most values are plain printable ASCII, single-spaced and trimmed:
  // nothing to change, and no copy.
  {
    bool limpo = texto.isEmpty() || (texto.front() != QLatin1Char(' ') && texto.back() != QLatin1Char(' '));
    char16_t anterior = 0;
    for (qsizetype i = 0; limpo && i < texto.size(); ++i) {
      const char16_t u = texto[i].unicode();
      limpo = u >= 32 && u <= 126 && !(u == ' ' && anterior == ' ');
      anterior = u;
    }
    if (limpo) return texto;
  }
  static const QString de = QStringLiteral("àâêôûãõáéíóúçüîäëïöèìòùÀÂÊÔÛÃÕÁÉÍÓÚÇÜÎÄËÏÖÈÌÒÙ");
  static const QString para = QStringLiteral("aaeouaoaeioucuiaeioeiouAAEOUAOAEIOUCUIAEIOEIOU");
  QString r = texto;
  for (QChar& c : r) {
    if (retirarAcentos) {
      const qsizetype p = de.indexOf(c);
      if (p >= 0) c = para[p];
      if (c.unicode() < 32 || c.unicode() > 126) c = QLatin1Char(' ');
    } else if (proibidoEmXml(c)) {
      c = QLatin1Char(' ');
    }
  }
  if (colapsarEspacos) r = colapsaBrancosNfeTexto(r);
  return aparaNfeTexto(r);
}

QString FiltrarTextoXml(bool colapsarEspacos, const QString& texto, bool retirarAcentos) {
  // Escaping adds no blank, so it may follow the collapsing and the trim.
  return escapaXmlNfeTexto(LimparTextoXml(colapsarEspacos, texto, retirarAcentos));
}

QString NotaUtil::TratarTextoXml(const QString& texto) {
  static const QString de = QStringLiteral("ÀÁÂÃÇÉÊÍÓÔÕÚÛÜàáâãçéêíóôõúûü");
  static const QString para = QStringLiteral("AAAACEEIOOOUUUaaaaceeiooouuu");
  QString r;
  r.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == QLatin1Char(' ')) {
      if (i == 0 || texto[i - 1] != QLatin1Char(' ')) r += c;
    } else if (c == QLatin1Char('"')) {
      r += QLatin1String("&quot;");
    } else if (c == QLatin1Char('&')) {
      r += QLatin1String("&amp;");
    } else if (c == QLatin1Char('\'')) {
      r += QLatin1String("&#39;");
    } else if (c == QLatin1Char('<')) {
      r += QLatin1String("&lt;");
    } else if (c == QLatin1Char('>')) {
      r += QLatin1String("&gt;");
    } else {
      const qsizetype p = de.indexOf(c);
      r += p >= 0 ? para[p] : c;
    }
  }
  return aparaNfeTexto(r);
}

qint64 HexParaInteiro(const QString& texto) {
  bool ok = false;
  const qint64 v = texto.trimmed().toLongLong(&ok, 16);
  if (!ok) throw ErroConversao("'" + texto.toStdString() + "' is not a valid integer value");
  return v;
}

QString HexParaTexto(const QString& texto) {
  QString r;
  for (qsizetype i = 0; i + 1 < texto.size(); i += 2) r += QChar(char16_t(HexParaInteiro(texto.mid(i, 2))));
  return r;
}

QString DesfazerEscapeXml(const QString& texto) {
  QString r = texto;
  r.replace(QLatin1String("&amp;"), QLatin1String("&"));
  r.replace(QLatin1String("&lt;"), QLatin1String("<"));
  r.replace(QLatin1String("&gt;"), QLatin1String(">"));
  r.replace(QLatin1String("&quot;"), QLatin1String("\""));
  r.replace(QLatin1String("&#39;"), QLatin1String("'"));
  qsizetype p;
  while ((p = r.indexOf(QLatin1String("&#x"))) >= 0) {
    const qsizetype fim = r.indexOf(QLatin1Char(';'), p);
    const QString referencia = fim < 0 ? r.mid(p) : r.mid(p, fim - p + 1);
    QString digitos = referencia.mid(3);
    if (digitos.endsWith(QLatin1Char(';'))) digitos.chop(1);
    r.replace(referencia, HexParaTexto(digitos));
  }
  return aparaNfeTexto(r);
}

QString ConverterEntidadesXml(const QString& texto, bool decodificar, bool utf8) {
  static const char* const tabela[][2] = {
      {"&amp;", "&"},     {"&lt;", "<"},      {"&gt;", ">"},      {"&quot;", "\""},   {"&#39;", "'"},
      {"&aacute;", "á"},  {"&Aacute;", "Á"},  {"&acirc;", "â"},   {"&Acirc;", "Â"},   {"&atilde;", "ã"},
      {"&Atilde;", "Ã"},  {"&agrave;", "à"},  {"&Agrave;", "À"},  {"&eacute;", "é"},  {"&Eacute;", "É"},
      {"&ecirc;", "ê"},   {"&Ecirc;", "Ê"},   {"&iacute;", "í"},  {"&Iacute;", "Í"},  {"&oacute;", "ó"},
      {"&Oacute;", "Ó"},  {"&otilde;", "õ"},  {"&Otilde;", "Õ"},  {"&ocirc;", "ô"},   {"&Ocirc;", "Ô"},
      {"&uacute;", "ú"},  {"&Uacute;", "Ú"},  {"&uuml;", "ü"},    {"&Uuml;", "Ü"},    {"&ccedil;", "ç"},
      {"&Ccedil;", "Ç"},  {"&apos;", "'"}};
  QString r;
  if (decodificar) {
    r = texto;
    for (const auto& e : tabela) r.replace(QString::fromLatin1(e[0]), QString::fromUtf8(e[1]));
  } else {
    r = escapaXmlNfeTexto(texto);
  }
  // A text read as UTF-8 bytes held one byte per character.
  if (utf8) r = QString::fromUtf8(r.toLatin1());
  return r;
}

QChar LetraSemAcento(QChar letra) {
  // Latin-1 code ranges and their plain letter.
  static constexpr struct {
    char16_t de, ate;
    char letra;
  } faixas[] = {{192, 196, 'A'}, {199, 199, 'C'}, {200, 203, 'E'}, {204, 207, 'I'}, {209, 209, 'N'},
                {210, 214, 'O'}, {217, 220, 'U'}, {224, 228, 'a'}, {231, 231, 'c'}, {232, 235, 'e'},
                {236, 239, 'i'}, {241, 241, 'n'}, {242, 246, 'o'}, {249, 252, 'u'}};
  const char16_t u = letra.unicode();
  for (const auto& f : faixas)
    if (u >= f.de && u <= f.ate) return QLatin1Char(f.letra);
  return letra;
}

QString RemoverAcentos(const QString& texto) {
  QString r = texto;
  for (QChar& c : r) {
    c = LetraSemAcento(c);
    const char16_t u = c.unicode();
    if (u != 8 && u != 10 && u != 13 && (u < 32 || u > 126)) c = QLatin1Char(' ');
  }
  return r;
}

// ---------------------------------------------------------------------------
// Markers, tags and searches

QString TextoEntreMarcas(const QString& texto, const QString& inicio, const QString& fim) {
  const qsizetype i = texto.indexOf(inicio);
  if (i < 0) return {};
  const qsizetype de = i + inicio.size();
  const qsizetype f = texto.indexOf(fim, de);
  if (f < 0) return {};
  return texto.mid(de, f - de);
}

QString ConteudoDaTag(const QString& texto, const QString& nome, bool manterTags) {
  for (const QString& n : {nome, QStringLiteral("ns2:") + nome}) {
    const qsizetype i = texto.indexOf(n);
    const qsizetype f = texto.indexOf(QLatin1Char('/') + n);
    if (i < 0 || f < 0) continue;
    qsizetype de, ate;  // ate: the last character taken
    if (manterTags) {
      de = i - 1;
      ate = texto.indexOf(QLatin1Char('>'), f);
      if (ate < 0) ate = texto.size() - 1;
    } else {
      const qsizetype fecha = texto.indexOf(QLatin1Char('>'), i);
      if (fecha < 0) return {};
      de = fecha + 1;
      ate = f - 2;
    }
    if (de < 0 || ate < de) return {};
    return texto.mid(de, ate - de + 1);
  }
  return {};
}

int PosicaoAPartir(const QString& trecho, const QString& texto, int inicio) {
  if (inicio < 1) inicio = 1;
  if (inicio > texto.size()) return 0;
  return int(texto.indexOf(trecho, inicio - 1)) + 1;
}

int NotaUtil::PosicaoAPartir(const QString& trecho, const QString& texto, int inicio) {
  return ::PosicaoAPartir(trecho, texto, inicio);
}

int NotaUtil::UltimaPosicao(const QString& trecho, const QString& texto) {
  return int(texto.lastIndexOf(trecho)) + 1;
}

bool ComecaComItemDaLista(const QString& texto, const QString& lista) {
  // An item stands between two bars: the pieces before the first and after
  // the last bar are none. Read in place: the generator asks at every group.
  qsizetype inicio = lista.indexOf(QLatin1Char('|'));
  while (inicio >= 0) {
    const qsizetype fim = lista.indexOf(QLatin1Char('|'), inicio + 1);
    if (fim < 0) break;
    const QStringView item = QStringView(lista).mid(inicio + 1, fim - inicio - 1);
    if (!item.isEmpty() && texto.startsWith(item)) return true;
    inicio = fim;
  }
  return false;
}

bool TextoNaLista(const QString& texto, const QStringList& lista, int maiorIndice) {
  for (int i = 0; i <= maiorIndice && i < lista.size(); ++i)
    if (lista[i] == texto) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Digits and characters

bool CaractereLetra(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool CaractereDigito(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

bool CaractereLetraDigito(QChar c) { return CaractereLetra(c) || CaractereDigito(c); }

QString SomenteNumeros(const QString& texto) {
  QString r;
  for (const QChar c : texto)
    if (CaractereDigito(c)) r += c;
  return r;
}

QString ApenasLetrasNumeros(const QString& texto) {
  QString r;
  for (const QChar c : texto)
    if (CaractereLetraDigito(c)) r += c;
  return r;
}

bool TodosDigitos(const QString& texto) {
  for (const QChar c : texto)
    if (!CaractereDigito(c)) return false;
  return true;
}

bool TextoNumerico(const QString& texto) { return !texto.isEmpty() && TodosDigitos(texto); }

// ---------------------------------------------------------------------------
// Zero filling

QString NumeroComZeros(qint64 numero, int largura) {
  if (largura <= 0) return {};
  return (QString(largura, QLatin1Char('0')) + QString::number(numero)).right(largura);
}

QString AjustarNumeroEndereco(bool ajustar, const QString& texto) {
  const QString t = aparaNfeTexto(texto);
  if (ajustar && TextoNumerico(t)) {
    if (t.size() == 1) return QStringLiteral("00") + t;
    if (t.size() == 2) return QStringLiteral("0") + t;
  }
  return t;
}

QString NotaUtil::CompletarEsquerda(const QString& texto, int largura, QChar caractere) {
  if (largura <= 0) return {};
  const QString t = texto.left(largura);
  return QString(largura - t.size(), caractere) + t;
}

QString NotaUtil::CompletarZeros(const QString& texto, int largura) {
  return CompletarEsquerda(aparaNfeTexto(texto), largura, QLatin1Char('0'));
}

QString NotaUtil::CompletarZerosInt(qint64 numero, int largura) {
  return CompletarEsquerda(QString::number(numero), largura, QLatin1Char('0'));
}

QString CompletaComCaractere(const QString& texto, int largura, QChar caractere) {
  if (largura <= 0) return {};
  if (texto.size() < largura) return QString(largura - texto.size(), caractere) + texto;
  return texto.left(largura);
}

QString ZerosAEsquerda(const QString& texto, int largura) {
  return CompletaComCaractere(aparaNfeTexto(texto), largura, QLatin1Char('0'));
}

QString InteiroComZeros(qint64 numero, int largura) { return ZerosAEsquerda(QString::number(numero), largura); }

// ---------------------------------------------------------------------------
// Display masks

QString NotaUtil::FormatarCPF(const QString& texto) {
  if (texto.isEmpty()) return texto;
  const QString d = SomenteNumeros(texto);
  return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') +
         d.mid(9, 2);
}

QString NotaUtil::FormatarCNPJ(const QString& texto) {
  if (texto.isEmpty()) return texto;
  const QString d = SomenteNumeros(texto);
  return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') +
         d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
}

QString NotaUtil::FormatarCEP(const QString& texto) { return texto.mid(0, 5) + QLatin1Char('-') + texto.mid(5, 3); }

QString NotaUtil::FormatarFone(const QString& texto) {
  if (aparaNfeTexto(texto).isEmpty()) return texto;
  const QString d = CompletarZeros(SomenteNumeros(texto), 10);
  return QLatin1Char('(') + d.mid(0, 2) + QLatin1Char(')') + d.mid(2, 8);
}

QString NotaUtil::FormatarNumeroDocumentoFiscal(const QString& texto) {
  const QString d = CompletarZeros(texto, 9);
  return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3);
}

QString NotaUtil::FormatarData(const QString& texto) {
  const QString formato = QStringLiteral("dd/MM/yyyy");
  const QDate d = QDate::fromString(aparaNfeTexto(texto), formato);
  if (!d.isValid() || d == QDate(1899, 12, 30)) return {};
  return d.toString(formato);
}

QString NotaUtil::FormatarFloat(double valor, const QString& mascara) {
  const qsizetype ponto = mascara.indexOf(QLatin1Char('.'));
  const int decimais = ponto < 0 ? 0 : int(mascara.mid(ponto + 1).count(QLatin1Char('0')));
  QString r = RotinasNumero::TextoAgrupado(valor, decimais, 18);
  if (!mascara.contains(QLatin1Char(','))) r.remove(QLatin1Char('.'));
  return r;
}

bool NotaUtil::EstaVazio(const QString& texto) { return aparaNfeTexto(texto).isEmpty(); }

double NotaUtil::TextoParaFloat(const QString& texto) {
  QString t = aparaNfeTexto(texto);
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  const std::string s = t.toStdString();
  double v = 0;
  const char* inicio = s.data();
  if (!s.empty() && *inicio == '+') ++inicio;
  const auto r = std::from_chars(inicio, s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
    throw ErroConversao("'" + texto.toStdString() + "' is not a valid floating point value");
  return v;
}

double NotaUtil::TextoParaFloatDef(const QString& texto, double padrao) {
  try {
    return TextoParaFloat(texto);
  } catch (const ErroConversao&) {
    return padrao;
  }
}

// ---------------------------------------------------------------------------
// Files

QString IncluiBarraFinal(const QString& pasta) {
  const QString t = aparaNfeTexto(pasta);
  if (t.isEmpty() || t.endsWith(QLatin1Char('/'))) return t;
  return t + QLatin1Char('/');
}

QString NotaUtil::PastaAplicacao() {
  QString pasta;
  if (QCoreApplication::instance())
    pasta = QCoreApplication::applicationDirPath();
  else
    pasta = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
  return IncluiBarraFinal(pasta);
}

namespace {

// The folder of a mask and the entries of it that the mask's name matches.
QStringList entradasDaMascara(const QString& mascara, QDir& pasta) {
  const QFileInfo info(mascara);
  pasta = info.dir();
  const QStringList nomes = pasta.entryList({info.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::System);
  QStringList r;
  for (const QString& n : nomes)
    if (!n.contains(QLatin1String(".."))) r << n;
  return r;
}

}  // namespace

bool ExisteArquivo(const QString& mascara) {
  QDir pasta;
  return !entradasDaMascara(mascara, pasta).isEmpty();
}

void ApagaArquivos(const QString& mascara, bool gerarErro) {
  QDir pasta;
  for (const QString& n : entradasDaMascara(mascara, pasta)) {
    // Folders (the entry "." among them) are not files to delete.
    if (QFileInfo(pasta.filePath(n)).isDir()) continue;
    if (!QFile::remove(pasta.filePath(n)) && gerarErro)
      throw std::runtime_error("Erro ao apagar: " + IncluiBarraFinal(pasta.path()).toStdString() + n.toStdString());
  }
}
