/*
 * Turns doubles into number texts with a decimal comma, reads such texts back, and builds the
 * roundings, cuts and the amount in words on that pair. A value first becomes a Decimal in
 * decompor, where the rounding takes place, and formaFixa or formaExpoente then spells it.
 * TextoParaValor drops the points and reads the text through lerNumero, so a rounding here is a
 * rendering read back, and a cut is a shortened text read back. The number of configured decimals
 * comes from the shared NucleoDados, and the two routines that take a TConsulta move its cursor.
 */
#include "shared/rotinas_numero.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/banco.h"
#include "shared/dados/nucleo.h"

// Both words are read anew at each ValorExtenso call, so a change applies from the next amount on.
QString MoedaSingular = QStringLiteral("REAL");
QString MoedaPlural = QStringLiteral("REAIS");

namespace {

// A value's decimal digits: value = 0,d1d2d3... x 10^expoente. No trailing
// zeros; no digits for zero. Held in place: a rendering makes no text but
// its own.
struct Decimal {
  // When set, it stands for the whole value and no digits are stored, so the renderings test it
  // before they trust expoente.
  const char* especial = nullptr;  // "NAN", "INF", "-INF"
  bool negativo = false;
  char digitos[20] = {};  // at most 18 significant ones, and one carried
  int tamanho = 0;
  // Place of the comma counted from the first digit: 12,5 is digits 125 with expoente 2, and 0,05
  // is digit 5 with expoente -1.
  int expoente = 0;
  // Places outside the stored digits read as '0' on either side, which gives the renderings their
  // padding zeros.
  char Digito(int i) const { return i >= 0 && i < tamanho ? digitos[i] : '0'; }
};

// Stands for "no limit on the decimals", yet is small enough to be added to an exponent without
// overflowing.
constexpr int kSemLimite = 9999;

// The value taken to 18 significant digits (nearest), then rounded half away
// from zero at `precisao` significant digits or at `decimais` decimals,
// whichever comes first.
Decimal decompor(double valor, int precisao, int decimais) {
  Decimal d;
  if (std::isnan(valor)) {
    d.especial = "NAN";
    return d;
  }
  if (std::isinf(valor)) {
    d.especial = valor < 0 ? "-INF" : "INF";
    return d;
  }
  if (valor == 0) return d;
  char buf[64];
  // One digit before the point and 17 after it make the 18 significant digits; fabs keeps the sign
  // out of the text.
  const char* fim = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, 17).ptr;
  // d.ddddddddddddddddde[+-]xx
  const char* e = std::find(static_cast<const char*>(buf), fim, 'e');
  d.digitos[d.tamanho++] = buf[0];
  for (const char* c = buf + 2; c < e; ++c) d.digitos[d.tamanho++] = *c;
  int expoente = 0;
  // from_chars accepts a minus sign but not a plus, so only the plus is stepped over.
  std::from_chars(e + (e[1] == '+' ? 2 : 1), fim, expoente);
  // The text has one digit before its point and Decimal has none, hence one more: 1,25e+01 becomes
  // 0,125 x 10^2.
  d.expoente = expoente + 1;
  d.negativo = valor < 0;

  precisao = std::clamp(precisao, 1, 18);
  decimais = std::clamp(decimais, 0, kSemLimite);
  // The count of digits that stay: 12,345 at 2 decimals has expoente 2 and keeps 4 of them, unless
  // the precision is smaller.
  const int manter = std::min(precisao, d.expoente + decimais);
  // The first digit lies too far right for even a round up to reach the last decimal: 0,0006 at 2
  // decimals gives -3 + 2 = -1. The fresh Decimal has no sign, so "-0,00" is not produced.
  if (manter < 0) return Decimal{};
  if (manter < d.tamanho) {
    // With manter at 0 the first digit alone decides: 0,006 at 2 decimals keeps nothing, rounds
    // up, and becomes 0,01 in the last branch below.
    const bool sobe = d.digitos[manter] >= '5';
    d.tamanho = manter;
    if (sobe) {
      int i = manter - 1;
      while (i >= 0 && d.digitos[i] == '9') d.digitos[i--] = '0';
      if (i >= 0) {
        ++d.digitos[i];
      } else {
        // The carry ran past the first digit, so a 1 goes in front and the comma moves: 9,99 at 1
        // decimal goes from 99 to 00, then to 100 with expoente 2, which is 10,0.
        std::memmove(d.digitos + 1, d.digitos, size_t(d.tamanho));
        d.digitos[0] = '1';
        ++d.tamanho;
        ++d.expoente;
      }
    }
  }
  while (d.tamanho > 0 && d.digitos[d.tamanho - 1] == '0') --d.tamanho;
  // No digit was kept and none was carried; the fresh Decimal also resets sign and expoente, so
  // the result prints as a plain zero.
  if (d.tamanho == 0) return Decimal{};
  return d;
}

// "1E20", "-1,5E-5".
QString formaExpoente(const Decimal& d) {
  // Needs at least one digit. TextoGeral returns earlier for zero, and the other callers come here
  // only with an expoente above the precision.
  QString r = d.negativo ? QStringLiteral("-") : QString();
  r += QLatin1Char(d.digitos[0]);
  if (d.tamanho > 1) r += QLatin1Char(',') + QLatin1StringView(d.digitos + 1, d.tamanho - 1);
  return r + QLatin1Char('E') + QString::number(d.expoente - 1);
}

// The fixed form appended to `texto`, written in place (the text grows once).
void acrescentarFormaFixa(QString& texto, const Decimal& d, int decimais, bool agrupar) {
  if (d.especial) {
    texto += QLatin1StringView(d.especial);
    return;
  }
  // The lengths here must match the characters written below one for one. For -1234,5 grouped with
  // 2 decimals: 1 sign, 4 digits, 1 point and 3 for the comma and decimals, the 9 characters of
  // "-1.234,50".
  const int inteiros = std::max(d.expoente, 1);
  const int pontos = agrupar ? (inteiros - 1) / 3 : 0;
  const qsizetype antes = texto.size();
  texto.resize(antes + (d.negativo ? 1 : 0) + inteiros + pontos + (decimais > 0 ? 1 + decimais : 0));
  // Taken after the resize, which may move the text's buffer.
  QChar* c = texto.data() + antes;
  if (d.negativo) *c++ = QLatin1Char('-');
  if (d.expoente <= 0) *c++ = QLatin1Char('0');
  for (int i = 0; i < d.expoente; ++i) {
    // A point goes in where a multiple of three digits remains: for 1234567 at i = 1 and i = 4,
    // with 6 and 3 left.
    if (agrupar && i > 0 && (d.expoente - i) % 3 == 0) *c++ = QLatin1Char('.');
    *c++ = QLatin1Char(d.Digito(i));
  }
  if (decimais > 0) {
    *c++ = QLatin1Char(',');
    // A negative expoente starts left of the stored digits: 0,05 reads places -1 and 0, giving "0"
    // and "5".
    for (int k = 0; k < decimais; ++k) *c++ = QLatin1Char(d.Digito(d.expoente + k));
  }
}

QString formaFixa(const Decimal& d, int decimais, bool agrupar) {
  QString r;
  acrescentarFormaFixa(r, d, decimais, agrupar);
  return r;
}

// Reads a number with decimal comma and optional exponent; false when the
// text is not one.
bool lerNumero(const QString& texto, double& valor) {
  // Collects the number in the form from_chars reads, with a point for the comma, so no locale
  // takes part.
  std::string c;
  const QString t = texto.trimmed();
  qsizetype i = 0;
  auto atual = [&] { return i < t.size() ? t[i].unicode() : char16_t(0); };
  auto digitos = [&] {
    int n = 0;
    while (atual() >= '0' && atual() <= '9') {
      c += char(atual());
      ++i;
      ++n;
    }
    return n;
  };
  if (atual() == '+' || atual() == '-') c += char(t[i++].unicode());
  int n = digitos();
  if (atual() == ',') {
    c += '.';
    ++i;
    n += digitos();
  }
  // A digit on either side of the comma is enough, so ",5" and "5," pass, while a lone sign, a
  // lone comma, "NAN" and "INF" fail.
  if (n == 0) return false;
  if (atual() == 'E' || atual() == 'e') {
    c += 'e';
    ++i;
    if (atual() == '+' || atual() == '-') c += char(t[i++].unicode());
    if (digitos() == 0) return false;
  }
  // The whole text must be used up: "12 m" is refused, not read as 12.
  if (i != t.size()) return false;
  const char* inicio = c.data();
  if (*inicio == '+') ++inicio;
  const auto r = std::from_chars(inicio, c.data() + c.size(), valor);
  // A number too large for a double is refused here as well.
  return r.ec == std::errc() && std::isfinite(valor);
}

// The digit read from the last character of a text (0 when it isn't one).
qint64 ultimoDigito(const QString& texto) { return RotinasNumero::TextoParaInteiro(texto.right(1)); }

}  // namespace

// ---------------------------------------------------------------------------
// Renderings

QString RotinasNumero::TextoGeral(double valor) {
  const Decimal d = decompor(valor, 15, kSemLimite);
  if (d.especial) return QLatin1StringView(d.especial);
  if (d.tamanho == 0) return QStringLiteral("0");
  // After rounding, 0,0001 has expoente -3 and is still written out; 0,00001 has -4 and becomes
  // "1E-5".
  if (d.expoente > 15 || d.expoente < -3) return formaExpoente(d);
  // The digits right of the comma, none for whole numbers: 12,5 has 3 digits and expoente 2, so 1
  // decimal; 1000 has 1 digit and expoente 4, so 0.
  return formaFixa(d, std::max(0, d.tamanho - d.expoente), false);
}

QString RotinasNumero::TextoAgrupado(double valor, int decimais, int precisao) {
  decimais = std::clamp(decimais, 0, 18);
  precisao = std::clamp(precisao, 1, 18);
  const Decimal d = decompor(valor, precisao, decimais);
  // Tested on the rounded value, since a carry can add an integer digit. lerNumero reads the
  // exponent form too, so the roundings below still get a number back.
  if (!d.especial && d.expoente > precisao) return formaExpoente(d);
  return formaFixa(d, decimais, true);
}

QString RotinasNumero::TextoSimples(double valor, int decimais) {
  QString texto;
  AcrescentarTextoSimples(texto, valor, decimais);
  return texto;
}

void RotinasNumero::AcrescentarTextoSimples(QString& texto, double valor, int decimais) {
  decimais = std::clamp(decimais, 0, 18);
  const Decimal d = decompor(valor, 18, decimais);
  if (!d.especial && d.expoente > 18) {
    texto += formaExpoente(d);
    return;
  }
  acrescentarFormaFixa(texto, d, decimais, false);
}

// ---------------------------------------------------------------------------
// Conversions

qint64 RotinasNumero::TextoParaInteiro(const QString& texto) {
  QString t = RotinasTexto::TiraEspacos(texto);
  // The first of the three characters that occurs is removed, once: "1.234" reads 1234, but
  // "1.234.567" keeps a point and so reads 0.
  for (QChar c : {QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('*')}) {
    const qsizetype p = t.indexOf(c);
    if (p >= 0) {
      t.remove(p, 1);
      break;
    }
  }
  const QByteArray b = t.toLatin1();
  const char* inicio = b.constData();
  const char* fim = inicio + b.size();
  if (inicio != fim && *inicio == '+') {
    ++inicio;
    // Once the plus is skipped, from_chars would take "+-5" as -5; a second sign makes the text
    // unreadable instead.
    if (inicio != fim && (*inicio == '+' || *inicio == '-')) return 0;
  }
  qint64 valor = 0;
  const auto r = std::from_chars(inicio, fim, valor);
  // Leftover characters, an empty text and a number beyond 64 bits all give 0.
  return (r.ec == std::errc() && r.ptr == fim && b.size() > 0) ? valor : 0;
}

QString RotinasNumero::InteiroParaTexto(qint64 valor) { return QString::number(valor); }

double RotinasNumero::TextoParaValor(const QString& texto) {
  double v = 0;
  return lerNumero(RetirarTexto(texto, QStringLiteral(".")), v) ? v : 0.0;
}

int RotinasNumero::ParteInteira(const QString& texto) {
  QString t = texto;
  const qsizetype virgula = t.indexOf(QLatin1Char(','));
  if (virgula >= 0) {
    t = t.left(virgula);
    // One point is removed here and TextoParaInteiro removes another, so "1.234.567,8" gives
    // 1234567.
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    if (ponto >= 0) t.remove(ponto, 1);
  } else if (t.contains(QLatin1Char('.'))) {
    // Without a comma the point is taken as the decimal mark: "2.5" gives 2, and "1.234" gives 1.
    t = t.left(t.indexOf(QLatin1Char('.')));
  }
  return int(TextoParaInteiro(t));
}

int RotinasNumero::DecimaisDoTexto(const QString& texto) {
  const qsizetype p = texto.indexOf(QLatin1Char(','));
  if (p < 0) return 0;
  // The result counts thousandths only if the text has three decimals: "1,5" gives 5, "1,500"
  // gives 500 and "1,005" gives 5.
  const QString d = texto.mid(p + 1, 3);
  if (d.isEmpty()) return 0;
  for (QChar c : d)
    if (!c.isDigit() || c.unicode() > 127) return 0;
  return d.toInt();
}

QString RotinasNumero::NumeroSql(double valor) {
  if (valor == 0) return QStringLiteral("0");
  // TextoGeral writes at most one comma and no points, so replacing the first comma is enough.
  return RotinasTexto::TrocarTexto(QStringLiteral(","), QStringLiteral("."), TextoGeral(valor));
}

QString RotinasNumero::SoValor(const QString& texto) {
  QString r;
  for (QChar c : texto)
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(','))
      r += c;
  return r;
}

double RotinasNumero::NumeroOuPadrao(const QString& texto, const QString& padrao) {
  const double v = TextoParaValor(texto);
  // Zero and negative numbers count as missing, just like an unreadable text.
  return v > 0 ? v : TextoParaValor(padrao);
}

int RotinasNumero::SomaDigitos(const QString& texto) {
  // The sum starts from the whole text read as an integer: "123" gives 123 + 1 + 2 + 3 = 129.
  qint64 r = TextoParaInteiro(texto);
  for (QChar c : texto) r += TextoParaInteiro(QString(c));
  return int(r);
}

QString RotinasNumero::ZerosEsquerda(qint64 valor, int largura) {
  const QString s = QString::number(valor);
  if (s.size() >= largura) return s;
  const QString zeros(largura - s.size(), QLatin1Char('0'));
  // The sign counts in the width and stays in front of the zeros.
  return valor < 0 ? QLatin1Char('-') + zeros + s.mid(1) : zeros + s;
}

QString RotinasNumero::NumeroFixo(const QString& texto, int inteiros, int decimais) {
  QString t = texto;
  // Removes at most two points, enough for integer parts up to the millions.
  for (int i = 0; i < 2; ++i) {
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    if (p >= 0) t.remove(p, 1);
  }
  auto esquerda = [](const QString& s, int n) { return s.size() < n ? QString(n - s.size(), QLatin1Char('0')) + s : s; };
  const qsizetype virgula = t.indexOf(QLatin1Char(','));
  // Without a comma no decimals are added: "12" with 6 and 2 gives "000012". Parts longer than
  // asked are not cut either.
  if (virgula < 0) return esquerda(t, inteiros);
  QString d = t.mid(virgula + 1);
  if (d.size() < decimais) d += QString(decimais - d.size(), QLatin1Char('0'));
  return esquerda(t.left(virgula), inteiros) + d;
}

// ---------------------------------------------------------------------------
// Rounding and truncation

int RotinasNumero::DecimaisConfigurados() {
  // An empty or unreadable setting reads as 0, which makes Arredondar and Arredonda3 return their
  // value unrounded.
  return NucleoDados ? int(TextoParaInteiro(NucleoDados->Decimais.Text)) : 2;
}

double RotinasNumero::Arredondar(int decimais, double valor) {
  const int configurados = DecimaisConfigurados();
  if (configurados <= 0) return valor;
  // Bias, the text whose last digit is examined, the step added when it is
  // 5, and the final number of decimals.
  struct Passo {
    double vies;
    int decimaisExame;
    int precisaoExame;
    double passo;
    int decimaisFinal;
    int precisaoFinal;
  };
  Passo p;
  switch (decimais) {
    // Only this case ends at the configured decimals; the cases for 3 and 4 end at their own
    // number.
    case 2: p = {0.0001, 3, 10, 0.001, configurados, 10}; break;
    case 3: p = {0.00001, 4, 15, 0.0001, 3, 15}; break;
    case 4: p = {0.000001, 5, 15, 0.00001, 4, 15}; break;
    default: return ArredondaDecimais(decimais, valor);
  }
  double v = valor + p.vies;
  // A 5 in the place after the last decimal is pushed clear of the half. For 2,6748 at 2 decimals:
  // the bias gives 2,6749, the examined text is "2,675", the step gives 2,6759 and the result is
  // 2,68.
  if (ultimoDigito(TextoAgrupado(v, p.decimaisExame, p.precisaoExame)) == 5) v = v + p.passo;
  return TextoParaValor(TextoAgrupado(v, p.decimaisFinal, p.precisaoFinal));
}

// Precision 10 limits integer digits and decimals together: 123456789,16 keeps ten digits and
// gives 123456789,2.
double RotinasNumero::Arredonda2(double valor) { return TextoParaValor(TextoAgrupado(valor, 2, 10)); }

double RotinasNumero::Arredonda4(double valor) { return TextoParaValor(TextoAgrupado(valor, 4, 12)); }

double RotinasNumero::ArredondaDecimais(int decimais, double valor) {
  return TextoParaValor(TextoAgrupado(valor, decimais, 10));
}

double RotinasNumero::Arredonda3(double valor) {
  if (DecimaisConfigurados() <= 0) return valor;
  // Bias and step are ten times those of Arredondar with 3 decimals and the precision is lower, so
  // the two can give different results.
  double v = valor + 0.0001;
  if (ultimoDigito(TextoAgrupado(v, 4, 10)) == 5) v = v + 0.001;
  return TextoParaValor(TextoAgrupado(v, 3, 10));
}

double RotinasNumero::TruncaDecimais(double valor) {
  if (valor > -0.001 && valor < 0.001) return 0;
  QString t = TextoGeral(valor);
  // Catches the exponent form as well as NAN and INF, whose characters cannot be cut at a decimal
  // place.
  if (t.contains(QLatin1Char('E')) || t.contains(QLatin1Char('N'))) return 0;
  const qsizetype p = t.indexOf(QLatin1Char(','));
  // Cutting the text avoids the binary error of scaling the number. With 0 decimals the comma
  // stays last, and "12," still reads as 12.
  if (p >= 0) t = t.left(p + 1 + std::max(DecimaisConfigurados(), 0));
  return TextoParaValor(t);
}

namespace {
// The text cut `decimais` characters after its comma, without points, read.
double cortarDepoisDaVirgula(QString t, int decimais) {
  const qsizetype p = t.indexOf(QLatin1Char(','));
  if (p >= 0) t = t.left(p + 1 + std::max(decimais, 0));
  return RotinasNumero::TextoParaValor(t);
}
}  // namespace

double RotinasNumero::TruncarValor(int decimais, double valor) {
  // The text is rounded to 2 decimals before the cut, so 1,999 becomes "2,00" and gives 2; asking
  // for more than 2 decimals adds nothing.
  return cortarDepoisDaVirgula(TextoAgrupado(valor, 2, 15), decimais);
}

double RotinasNumero::TruncarDecimais(int decimais, double valor) {
  // Seven decimals are rendered before the cut, so 1,999 at 2 decimals gives 1,99 where
  // TruncarValor gives 2.
  return cortarDepoisDaVirgula(TextoAgrupado(valor, 7, 12), decimais);
}

namespace {
// The measure charged in steps of `passo` thousandths.
double arredondarMedida(double v, int passo) {
  // Exactly three decimals, so that DecimaisDoTexto returns thousandths.
  const QString t = RotinasNumero::TextoAgrupado(v, 3, 10);
  const int inteira = RotinasNumero::ParteInteira(t);
  int milesimos = RotinasNumero::DecimaisDoTexto(t);
  // Goes up to the next step unless already on one: 1,230 gives 1,3 with passo 100 and 1,25 with
  // passo 50. At 1,960 with passo 100 the thousandths reach 1000 and the sum carries to 2.
  if (milesimos % passo != 0) milesimos += passo - milesimos % passo;
  return inteira + milesimos / 1000.0;
}

// Going through 15 digits drops the binary tail of a computed measure (0,30000000000000004 becomes
// 0,3), so that the range limits compare as written.
double lidoDoTextoGeral(double valor) { return RotinasNumero::TextoParaValor(RotinasNumero::TextoGeral(valor)); }

// Measures in these two narrow ranges are returned as they are, not raised to a step: 1,005 stays
// 1,005.
bool medidaMinima(double v) { return (v >= 0.001 && v <= 0.009) || (v >= 1.001 && v <= 1.009); }
}  // namespace

double RotinasNumero::ArredondaDecimo(double valor) {
  const double v = lidoDoTextoGeral(valor);
  if (medidaMinima(v)) return v;
  return arredondarMedida(v, 100);
}

double RotinasNumero::ArredondaMeioDecimo(double valor) {
  const double v = lidoDoTextoGeral(valor);
  if (v >= 1.01 && v <= 1.05) return 1.05;
  if (v >= 1.06 && v <= 1.10) return 1.1;
  if (medidaMinima(v)) return v;
  return arredondarMedida(v, 50);
}

double RotinasNumero::SomaCampo(TConsulta& consulta, const QString& campo) {
  if (!consulta.Active()) {
    // The lower-cased statement is set back on the query before it opens.
    consulta.SetSQL(consulta.SQL().toLower());
    consulta.Open();
  } else {
    // An open query may stand on any row; without this the rows before it would be left out of the
    // sum.
    consulta.First();
  }
  double soma = 0;
  for (; !consulta.Eof(); consulta.Next()) soma += consulta.FieldByName(campo).AsFloat();
  consulta.First();
  return soma;
}

int RotinasNumero::QuantidadeRegistros(TConsulta& tabela) {
  const bool estavaAberta = tabela.Active();
  if (!estavaAberta) tabela.Open();
  const int quantidade = tabela.RecordCount();
  // A table that was already open ends on its first row, not on the row where the caller had it.
  if (estavaAberta)
    tabela.First();
  else
    tabela.Close();
  return quantidade;
}

// ---------------------------------------------------------------------------
// Amount in words

namespace {

// A three-digit group spelled ("" for "000").
QString grupoPorExtenso(const QString& g) {
  static const char* const unidades[] = {"", "UM", "DOIS", "TRES", "QUATRO", "CINCO", "SEIS", "SETE", "OITO", "NOVE"};
  static const char* const dezADezenove[] = {"DEZ",    "ONZE",      "DOZE",      "TREZE",   "QUATORZE",
                                             "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
  static const char* const dezenas[] = {"",         "",         "VINTE",   "TRINTA",  "QUARENTA",
                                        "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
  static const char* const centenas[] = {"",           "CEM",        "DUZENTOS",   "TREZENTOS", "QUATROCENTOS",
                                         "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};
  // Expects exactly three characters, so callers pad shorter numbers with zeros first.
  const int c = g[0].digitValue(), d = g[1].digitValue(), u = g[2].digitValue();
  QString r;
  auto juntar = [&r](const char* palavra) {
    if (!r.isEmpty()) r += QStringLiteral(" E ");
    r += QLatin1String(palavra);
  };
  if (c == 1)
    r = g > QLatin1String("100") ? QStringLiteral("CENTO") : QStringLiteral("CEM");
  else if (c > 1)
    r = QLatin1String(centenas[c]);
  // Ten to nineteen are single words that use up the unit as well: "217" gives DUZENTOS E
  // DEZESSETE.
  if (d == 1) {
    juntar(dezADezenove[u]);
  } else {
    if (d > 1) juntar(dezenas[d]);
    if (u > 0) juntar(unidades[u]);
  }
  return r;
}

}  // namespace

QString RotinasNumero::ValorExtenso(double valor) {
  if (valor == 0) return QStringLiteral("ZERO");
  // The sign is dropped. Padded to 15 characters the text has fixed places: four groups of three
  // digits, the comma at 12 and the centavos at 13 and 14, so 1234,56 is "000000001234,56".
  QString t = TextoSimples(std::fabs(valor), 2);
  if (t.size() < 15) t = QString(15 - t.size(), QLatin1Char('0')) + t;
  t = t.right(15);

  // The currency word and the separator before the units follow the amount
  // as it is spelled (rounded to centavos), so 1,999 reads DOIS REAIS.
  const qint64 inteira = TextoParaInteiro(t.left(12));

  // The groups that are not zero, from the billions down; the last of them
  // joins with " E " when it is below a hundred or a whole hundred, with ", "
  // otherwise, and the groups before it with ", ".
  struct GrupoExtenso {
    int valor;
    QString texto;
  };
  std::vector<GrupoExtenso> grupos;
  const auto grupo = [&t, &grupos](int inicio, const QString& um, const QString& varios) {
    const QString g = t.mid(inicio, 3);
    const QString texto = grupoPorExtenso(g);
    if (texto.isEmpty()) return;
    const QString sufixo = g == QLatin1String("001") ? um : varios;
    grupos.push_back({g.toInt(), sufixo.isEmpty() ? texto : texto + QLatin1Char(' ') + sufixo});
  };
  grupo(0, QStringLiteral("BILHAO"), QStringLiteral("BILHOES"));
  grupo(3, QStringLiteral("MILHAO"), QStringLiteral("MILHOES"));
  grupo(6, QStringLiteral("MIL"), QStringLiteral("MIL"));
  grupo(9, QString(), QString());
  QString r;
  for (size_t i = 0; i < grupos.size(); ++i) {
    if (i > 0) {
      const int v = grupos[i].valor;
      // 1200 has the groups 1 and 200, and 200 is a whole hundred, giving UM MIL E DUZENTOS; with
      // 1234 the comma is used.
      r += i + 1 == grupos.size() && (v < 100 || v % 100 == 0) ? QStringLiteral(" E ") : QStringLiteral(", ");
    }
    r += grupos[i].texto;
  }

  // Thousands and units are both zero, as in UM MILHAO DE REAIS.
  if (t.mid(6, 6) == QLatin1String("000000"))
    r += QStringLiteral(" DE ") + MoedaPlural;
  else
    r += QLatin1Char(' ') + (inteira == 1 ? MoedaSingular : MoedaPlural);
  // An amount below one real has matched the test above and holds only the currency words, so they
  // are taken out: 0,50 gives just CINQUENTA CENTAVOS.
  if (inteira == 0) r.clear();

  // The leading zero makes the two digits a group of three, so "56" is spelled as "056".
  const QString centavos = grupoPorExtenso(QLatin1Char('0') + t.mid(13, 2));
  if (!centavos.isEmpty()) {
    if (!r.isEmpty()) r += QStringLiteral(" E ");
    r += centavos + (centavos == QLatin1String("UM") ? QStringLiteral(" CENTAVO") : QStringLiteral(" CENTAVOS"));
  }
  return r;
}
