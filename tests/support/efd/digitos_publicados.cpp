/*
 * Computes the check digits of Brazilian state registrations, CNPJ, CPF and NF-e access keys, and
 * tests complete numbers by computing them again. The completing functions take a body without its
 * check digits, refuse anything but plain digits, and return the whole number, or an empty string
 * when the body does not fit. The validating functions cut the check digits off, complete the body
 * and compare the whole result with the input. The arithmetic rests on weighted sums and, for the
 * most part, modulus 11; Ie holds the variations by state. Nothing is kept between calls but
 * constant tables.
 */
#include "support/efd/digitos_publicados.h"

#include <QMap>
#include <vector>

namespace DigitosPublicados {

namespace {

// Checks neither the index nor the character, so callers must have passed the text through
// SoDigitos first.
int Dig(const QString& s, int i) { return s[i].unicode() - '0'; }

// Accepts ASCII 0 to 9 only: QChar::isDigit would let other scripts' digits through, and Dig would
// turn them into wrong values.
bool SoDigitos(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// Sum of the digits times the weights, from the first digit.
int Soma(const QString& s, const std::vector<int>& pesos) {
  int soma = 0;
  // Stops at the shorter of the two, so digits beyond the last weight do not count; São Paulo's
  // first check digit relies on this.
  for (std::size_t i = 0; i < pesos.size() && int(i) < s.size(); ++i) soma += Dig(s, int(i)) * pesos[i];
  return soma;
}

// Weights n, n-1, ..., 2 (and around again from 9 when `ciclo9`).
std::vector<int> Decrescentes(int quantos, bool ciclo9) {
  // Filled from the right, so the last digit weighs 2 whatever the length: 8 without the cycle
  // gives 9 down to 2, 12 with it gives 5, 4, 3, 2, 9, 8 ... 2.
  std::vector<int> p(std::size_t(quantos), 0);
  int peso = 2;
  for (int i = quantos - 1; i >= 0; --i) {
    p[std::size_t(i)] = peso;
    ++peso;
    if (ciclo9 && peso > 9) peso = 2;
  }
  return p;
}

// 11 minus the remainder, 0 when that gives 10 or 11.
int Mod11(int soma) {
  const int r = soma % 11;
  // A sum of 25 leaves 3 and gives 8.
  return r < 2 ? 0 : 11 - r;
}

QString D(int d) { return QString::number(d); }

// Two check digits, each of modulus 11 with weights cycling 2-9 from the
// right (AC, DF, CNPJ).
QString DoisMod11Ciclo(const QString& corpo) {
  QString s = corpo;
  // The second pass also weighs the first check digit, with weights rebuilt for the longer text.
  // For 000000000001 the sum 2 gives 9, then 1*3 + 9*2 = 21 leaves 10 and gives 1.
  for (int k = 0; k < 2; ++k) s += D(Mod11(Soma(s, Decrescentes(int(s.size()), true))));
  return s;
}

// Expects digits only, without the check digits, in the exact length of the state. The result is
// the complete registration.
QString Ie(const QString& uf, const QString& c) {
  const int n = int(c.size());
  if (uf == QLatin1String("AC") && n == 11) return DoisMod11Ciclo(c);
  if (uf == QLatin1String("DF") && n == 11) return DoisMod11Ciclo(c);
  if (uf == QLatin1String("AL") && n == 8) {
    // Ten times the sum modulo 11 gives the same digit as Mod11: for a sum of 25, 250 leaves 8.
    const int r = Soma(c, Decrescentes(8, false)) * 10 % 11;
    return c + D(r == 10 ? 0 : r);
  }
  if (uf == QLatin1String("RN") && n == 8) {
    const int r = Soma(c, Decrescentes(8, false)) * 10 % 11;
    return c + D(r == 10 ? 0 : r);
  }
  if (uf == QLatin1String("AP") && n == 8) {
    const qint64 v = c.toLongLong();
    int p = 0, d = 0;
    if (v >= 3000001 && v <= 3017000) {
      p = 5;
    } else if (v >= 3017001 && v <= 3019022) {
      p = 9;
      d = 1;
    }
    // The subtraction gives 1 to 11. The number's range decides both the amount added to the sum
    // and the digit that stands for 11.
    int dv = 11 - (p + Soma(c, Decrescentes(8, false))) % 11;
    if (dv == 10) dv = 0;
    if (dv == 11) dv = d;
    return c + D(dv);
  }
  if (uf == QLatin1String("AM") && n == 8) {
    const int soma = Soma(c, Decrescentes(8, false));
    return c + D(soma < 11 ? 11 - soma : Mod11(soma));
  }
  if (uf == QLatin1String("BA") && n == 6) {
    // The first digit picks the modulus for both check digits: 6, 7 and 9 use 11, the others 10.
    const bool m10 = QStringLiteral("0123458").contains(c[0]);
    const auto dv = [m10](int soma) {
      if (m10) return soma % 10 == 0 ? 0 : 10 - soma % 10;
      return Mod11(soma);
    };
    // The last digit is computed first, because the one printed before it also covers it. For
    // 123456 the sum 77 gives 3, then 1234563 sums to 104 and gives 6: 12345663.
    const int segundo = dv(Soma(c, {7, 6, 5, 4, 3, 2}));
    const int primeiro = dv(Soma(c + D(segundo), {8, 7, 6, 5, 4, 3, 2}));
    return c + D(primeiro) + D(segundo);
  }
  if ((uf == QLatin1String("CE") || uf == QLatin1String("PI") || uf == QLatin1String("PB") ||
       uf == QLatin1String("SE")) && n == 8) {
    const int dv = 11 - Soma(c, Decrescentes(8, false)) % 11;
    return c + D(dv >= 10 ? 0 : dv);
  }
  if ((uf == QLatin1String("ES") || uf == QLatin1String("MA") || uf == QLatin1String("PA") ||
       uf == QLatin1String("SC")) && n == 8)
    return c + D(Mod11(Soma(c, Decrescentes(8, false))));
  if (uf == QLatin1String("GO") && n == 8) {
    const int r = Soma(c, Decrescentes(8, false)) % 11;
    const qint64 v = c.toLongLong();
    int dv = 11 - r;
    if (r == 0) dv = 0;
    // A remainder of 1 would give 10, so the range decides: 10103105 sums to 45, leaves 1 and gets
    // 1; outside the range it gets 0.
    if (r == 1) dv = (v >= 10103105 && v <= 10119997) ? 1 : 0;
    return c + D(dv);
  }
  if (uf == QLatin1String("MT") && n == 10) return c + D(Mod11(Soma(c, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
  if (uf == QLatin1String("MS") && n == 8) {
    const int r = Soma(c, Decrescentes(8, false)) % 11;
    const int t = 11 - r;
    return c + D(r == 0 || t > 9 ? 0 : t);
  }
  if (uf == QLatin1String("MG") && n == 11) {
    // A zero after the municipality, then weights 1, 2, 1, 2 ... adding the
    // digits of each product.
    const QString com0 = c.left(3) + QLatin1Char('0') + c.mid(3);
    int soma = 0;
    for (int i = 0; i < 12; ++i) {
      const int p = Dig(com0, i) * (i % 2 == 0 ? 1 : 2);
      // Adds the product's digits, not the product: 7 * 2 = 14 adds 5.
      soma += p / 10 + p % 10;
    }
    const int primeiro = (10 - soma % 10) % 10;
    const QString s = c + D(primeiro);
    // The second digit weighs the body without the inserted zero.
    return s + D(Mod11(Soma(s, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
  }
  if (uf == QLatin1String("PR") && n == 8) {
    const QString s = c + D(Mod11(Soma(c, {3, 2, 7, 6, 5, 4, 3, 2})));
    return s + D(Mod11(Soma(s, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
  }
  if (uf == QLatin1String("PE") && n == 7) {
    const QString s = c + D(Mod11(Soma(c, Decrescentes(7, false))));
    return s + D(Mod11(Soma(s, Decrescentes(8, false))));
  }
  if (uf == QLatin1String("RJ") && n == 7) return c + D(Mod11(Soma(c, {2, 7, 6, 5, 4, 3, 2})));
  if (uf == QLatin1String("RS") && n == 9) {
    const int dv = 11 - Soma(c, {2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return c + D(dv >= 10 ? 0 : dv);
  }
  if (uf == QLatin1String("RO") && n == 13) {
    int dv = 11 - Soma(c, Decrescentes(13, true)) % 11;
    // Here 10 becomes 0 and 11 becomes 1, where Mod11 would give 0 for both.
    if (dv >= 10) dv -= 10;
    return c + D(dv);
  }
  if (uf == QLatin1String("RR") && n == 8) return c + D(Soma(c, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
  if (uf == QLatin1String("SP") && n == 10) {
    // Eight digits, a check digit, two digits and a second check digit.
    const QString s = c.left(8) + D(Soma(c, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10) + c.mid(8);
    // The remainder itself is the digit, 10 becoming 0. For 1234567890 the first sum, 247, leaves
    // 5; 12345678590 then sums to 284 and leaves 9.
    return s + D(Soma(s, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10);
  }
  if (uf == QLatin1String("TO") && n == 10)
    return c + D(Mod11(Soma(c, {9, 8, 0, 0, 7, 6, 5, 4, 3, 2})));
  // An unknown state or a body of another length ends here.
  return QString();
}

// Number of check digits of each state's registration (for IeValida).
int DigitosDaIe(const QString& uf, int comprimento) {
  // Keyed by state, then by full length. Length minus check digits must equal the body length Ie
  // tests for that state, so change both together.
  static const QMap<QString, QMap<int, int>> k = {
      {QStringLiteral("AC"), {{13, 2}}}, {QStringLiteral("AL"), {{9, 1}}}, {QStringLiteral("AP"), {{9, 1}}},
      {QStringLiteral("AM"), {{9, 1}}},  {QStringLiteral("BA"), {{8, 2}}}, {QStringLiteral("CE"), {{9, 1}}},
      {QStringLiteral("DF"), {{13, 2}}}, {QStringLiteral("ES"), {{9, 1}}}, {QStringLiteral("GO"), {{9, 1}}},
      {QStringLiteral("MA"), {{9, 1}}},  {QStringLiteral("MT"), {{11, 1}}}, {QStringLiteral("MS"), {{9, 1}}},
      {QStringLiteral("MG"), {{13, 2}}}, {QStringLiteral("PA"), {{9, 1}}}, {QStringLiteral("PB"), {{9, 1}}},
      {QStringLiteral("PR"), {{10, 2}}}, {QStringLiteral("PE"), {{9, 2}}}, {QStringLiteral("PI"), {{9, 1}}},
      {QStringLiteral("RJ"), {{8, 1}}},  {QStringLiteral("RN"), {{9, 1}}}, {QStringLiteral("RS"), {{10, 1}}},
      {QStringLiteral("RO"), {{14, 1}}}, {QStringLiteral("RR"), {{9, 1}}}, {QStringLiteral("SC"), {{9, 1}}},
      {QStringLiteral("SP"), {{12, 2}}}, {QStringLiteral("SE"), {{9, 1}}}, {QStringLiteral("TO"), {{11, 1}}}};
  return k.value(uf).value(comprimento, 0);
}

}  // namespace

QString CompletarIe(const QString& uf, const QString& corpo) { return SoDigitos(corpo) ? Ie(uf, corpo) : QString(); }

// ISENTO passes for any state, even an unknown one.
bool IeValida(const QString& uf, const QString& ie) {
  if (ie == QLatin1String("ISENTO")) return true;
  if (!SoDigitos(ie)) return false;
  const int n = DigitosDaIe(uf, int(ie.size()));
  if (n == 0) return false;
  // São Paulo's first check digit stands inside the number.
  const QString corpo = uf == QLatin1String("SP") ? ie.left(8) + ie.mid(9, 2) : ie.left(ie.size() - n);
  return Ie(uf, corpo) == ie;
}

QString CompletarCnpj(const QString& corpo) {
  return SoDigitos(corpo) && corpo.size() == 12 ? DoisMod11Ciclo(corpo) : QString();
}

QString CompletarCpf(const QString& corpo) {
  if (!SoDigitos(corpo) || corpo.size() != 9) return QString();
  QString s = corpo;
  // The weights do not wrap at 9: they start from 10 in the first pass and 11 in the second.
  for (int k = 0; k < 2; ++k) s += D(Mod11(Soma(s, Decrescentes(int(s.size()), false))));
  return s;
}

// The length test also keeps out an empty text, which would otherwise equal the empty result of a
// refused body.
bool CnpjValido(const QString& cnpj) { return cnpj.size() == 14 && CompletarCnpj(cnpj.left(12)) == cnpj; }

bool CpfValido(const QString& cpf) { return cpf.size() == 11 && CompletarCpf(cpf.left(9)) == cpf; }

bool ChaveNfeValida(const QString& chave) {
  return chave.size() == 44 && CompletarChaveNfe(chave.left(43)) == chave;
}

QString CompletarChaveNfe(const QString& corpo) {
  if (corpo.size() != 43 || !SoDigitos(corpo)) return QString();
  // With 43 digits the cycle starts at weight 4 on the left.
  return corpo + D(Mod11(Soma(corpo, Decrescentes(43, true))));
}

QString UfDoCodigo(const QString& codigo) {
  static const QMap<QString, QString> k = {
      {"11", "RO"}, {"12", "AC"}, {"13", "AM"}, {"14", "RR"}, {"15", "PA"}, {"16", "AP"}, {"17", "TO"},
      {"21", "MA"}, {"22", "PI"}, {"23", "CE"}, {"24", "RN"}, {"25", "PB"}, {"26", "PE"}, {"27", "AL"},
      {"28", "SE"}, {"29", "BA"}, {"31", "MG"}, {"32", "ES"}, {"33", "RJ"}, {"35", "SP"}, {"41", "PR"},
      {"42", "SC"}, {"43", "RS"}, {"50", "MS"}, {"51", "MT"}, {"52", "GO"}, {"53", "DF"}};
  // An unlisted code gives an empty string, for which CompletarIe returns an empty string too.
  return k.value(codigo);
}

}  // namespace DigitosPublicados
