/*
 * Answers with true or false whether a value may stand in a SPED register, mostly by tables held
 * in the code. The document check does most of the work: it reduces the value to its digits and
 * tries the mask rows of the asked kind until one accepts the length, the class of each digit and
 * the check digits. A check digit is recalculated from a formula, a modulus and a numbered weight
 * table. The municipality check rests on a list read once from an embedded resource and then kept.
 */
#include "fiscal_files/sped/validacoes_sped.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <array>

#include "nfe/regras/nfe_texto.h"

// Outside any namespace, as the resource macro requires.
static void IniciarRecursoMunicipiosSped() { Q_INIT_RESOURCE(municipios); }

namespace VnlSpedUtil {

namespace {

// One check digit of a registration mask: its formula letters, modulus,
// weight table and position (1-14, counted with the digits right-aligned in
// 14 places); position 0 = no such digit.
struct DigitoMascaraSped {
  // Switches steps on in DigitoCalculadoSped. A letter switches on one step and a digit two: "0"
  // acts as B and D, "1" as C and E, "2" as A and E.
  const char* formula;
  int modulo;
  int tabela;
  int posicao;
};

// One accepted layout. A kind may have several rows, and one fitting row is enough: the two of GO
// differ in `especial` alone, so a result of 11 may stand as 1 or as 0.
struct MascaraDocumentoSped {
  const char* tipo;
  int comprimento;
  int especial;
  // One class character per digit, read by DigitoAceitoSped. Its length must equal `comprimento`,
  // because MascaraAceitaSped indexes it up to there.
  const char* padrao;
  DigitoMascaraSped digitos[2];
};

// The registrations by kind. Pernambuco's nine-digit form has two check
// digits of its own rule (weights 8-2 and then 9-2, a remainder of 0 or 1
// giving 0), checked with weight table 14.
constexpr MascaraDocumentoSped kMascarasDocumentoSped[] = {
    {"AC", 9, 0, "01NNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"AC", 13, 0, "01NNNNNNNNNXY", {{"E", 11, 2, 13}, {"E", 11, 1, 14}}},
    {"AL", 9, 0, "24NNNNNNX", {{"0", 11, 1, 14}, {"", 0, 0, 0}}},
    {"AP", 9, 0, "03NNNNNNX", {{"1", 11, 1, 14}, {"", 0, 0, 0}}},
    {"AP", 9, 1, "03NNNNNNX", {{"1", 11, 1, 14}, {"", 0, 0, 0}}},
    {"AP", 9, 0, "03NNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"AM", 9, 0, "0CNNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"BA", 8, 0, "NNNNNNYX", {{"E", 10, 2, 14}, {"E", 10, 3, 13}}},
    {"BA", 8, 0, "NNNNNNYX", {{"E", 11, 2, 14}, {"E", 11, 3, 13}}},
    {"CE", 9, 0, "0NNNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"DF", 13, 0, "07DNNNNNNNNXY", {{"E", 11, 2, 13}, {"E", 11, 1, 14}}},
    {"ES", 9, 0, "0ENNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"GO", 9, 1, "1FNNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"GO", 9, 0, "1FNNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"MA", 9, 0, "12NNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"MT", 11, 0, "NNNNNNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"MS", 9, 0, "28NNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"MG", 13, 0, "NNNNNNNNNNNXY", {{"2", 10, 10, 13}, {"E", 11, 11, 14}}},
    {"PA", 9, 0, "15NNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"PB", 9, 0, "16NNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"PR", 10, 0, "NNNNNNNNXY", {{"E", 11, 9, 13}, {"E", 11, 8, 14}}},
    {"PE", 14, 1, "18ANNNNNNNNNNX", {{"E", 11, 7, 14}, {"", 0, 0, 0}}},
    {"PE", 9, 0, "NNNNNNNXY", {{"E", 11, 14, 13}, {"E", 11, 1, 14}}},
    {"PI", 9, 0, "19NNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"RJ", 8, 0, "GNNNNNNX", {{"E", 11, 8, 14}, {"", 0, 0, 0}}},
    {"RN", 9, 0, "20HNNNNNX", {{"0", 11, 1, 14}, {"", 0, 0, 0}}},
    {"RS", 10, 0, "INNNNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"RO", 9, 1, "ANNNNNNNX", {{"E", 11, 4, 14}, {"", 0, 0, 0}}},
    {"RO", 14, 1, "NNNNNNNNNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"RR", 9, 0, "24NNNNNNX", {{"D", 9, 5, 14}, {"", 0, 0, 0}}},
    {"SC", 9, 0, "NNNNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"SP", 12, 0, "NNNNNNNNXNNY", {{"D", 11, 12, 11}, {"D", 11, 13, 14}}},
    {"SP", 12, 0, "NNNNNNNNXNNN", {{"D", 11, 12, 11}, {"", 0, 0, 0}}},
    {"SE", 9, 0, "NNNNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"TO", 11, 0, "29JKNNNNNNX", {{"E", 11, 6, 14}, {"", 0, 0, 0}}},
    {"TO", 9, 0, "NNNNNNNNX", {{"E", 11, 1, 14}, {"", 0, 0, 0}}},
    {"CNPJ", 14, 0, "NNNNNNNNNNNNXY", {{"E", 11, 21, 13}, {"E", 11, 22, 14}}},
    {"CPF", 11, 0, "NNNNNNNNNXY", {{"E", 11, 31, 13}, {"E", 11, 32, 14}}},
};

using PesosSped = std::array<int, 14>;

// Weights for the 14 right-aligned places, leftmost first. A number with no case gets t32, so a
// new table needs a case as well as its array.
const PesosSped& PesosDaTabelaSped(int tabela) {
  static const PesosSped t01{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0};
  static const PesosSped t02{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0};
  static const PesosSped t03{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 0, 2};
  static const PesosSped t04{0, 0, 0, 0, 0, 0, 0, 0, 6, 5, 4, 3, 2, 0};
  static const PesosSped t05{0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0};
  static const PesosSped t06{0, 0, 0, 9, 8, 0, 0, 7, 6, 5, 4, 3, 2, 0};
  static const PesosSped t07{8, 7, 6, 5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4};
  static const PesosSped t08{8, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0};
  static const PesosSped t09{7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0, 0};
  static const PesosSped t10{0, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 0, 0};
  static const PesosSped t11{0, 3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
  static const PesosSped t12{0, 0, 1, 3, 4, 5, 6, 7, 8, 10, 0, 0, 0, 0};
  static const PesosSped t13{0, 0, 3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
  static const PesosSped t14{0, 0, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 0, 0};
  static const PesosSped t31{0, 0, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0};
  static const PesosSped t32{0, 0, 0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
  switch (tabela) {
    case 1: case 22: return t01;
    case 2: case 21: return t02;
    case 3: return t03;
    case 4: return t04;
    case 5: return t05;
    case 6: return t06;
    case 7: return t07;
    case 8: return t08;
    case 9: return t09;
    case 10: return t10;
    case 11: return t11;
    case 12: return t12;
    case 13: return t13;
    case 14: return t14;
    case 31: return t31;
    default: return t32;
  }
}

// X and Y accept any digit here, since a check digit's value is tested later by its formula. A
// character from 0 to 9 stands for itself, so "24NNNNNNX" demands a leading 24.
bool DigitoAceitoSped(char classe, int d) {
  switch (classe) {
    case 'N': case 'X': case 'Y': return true;
    case 'A': return d >= 1;
    case 'B': return d == 0 || d == 3 || d == 5 || d == 7 || d == 8;
    case 'C': return d == 4 || d == 6 || d == 7;
    case 'D': return d == 3 || d == 4;
    case 'E': return d == 0 || d == 8;
    case 'F': return d == 0 || d == 1 || d == 5;
    case 'G': return d == 1 || d >= 7;
    case 'H': return d <= 3;
    case 'I': return d <= 4;
    case 'J': return d == 0 || d == 9;
    case 'K': return (d >= 1 && d <= 3) || d == 9;
    default: return classe >= '0' && classe <= '9' && d == classe - '0';
  }
}

bool FormulaTemSped(const char* formula, const char* letras) {
  for (const char* f = formula; *f; ++f)
    for (const char* l = letras; *l; ++l)
      if (*f == *l) return true;
  return false;
}

// The check digit a mask asks at its position, over the digits zero-filled
// in 14 places.
int DigitoCalculadoSped(const DigitoMascaraSped& dv, int especial, const std::array<int, 14>& digitos) {
  // For the SC registration 123456789 table 1 puts the weights 9 8 7 6 5 4 3 2 on the first eight
  // digits and 0 on the last. The sum is 156, 156 % 11 is 2, and 11 - 2 gives the check digit 9.
  const PesosSped& pesos = PesosDaTabelaSped(dv.tabela);
  int soma = 0;
  if (FormulaTemSped(dv.formula, "A2")) {
    for (int i = 0; i < 14; ++i) {
      const int p = digitos[i] * pesos[i];
      // A product above 9 counts as the sum of its two digits: 2 * 8 = 16 gives 7, which is 1 + 6.
      soma += p > 9 ? p - 9 : p;
    }
  } else {
    for (int i = 0; i < 14; ++i) soma += digitos[i] * pesos[i];
  }
  // The sum must be scaled or raised before the modulus is taken. With formula "0" a sum of 14
  // becomes 140, and 140 % 11 gives 8.
  if (FormulaTemSped(dv.formula, "B0")) soma *= 10;
  if (FormulaTemSped(dv.formula, "C1")) soma += 5 + 4 * especial;
  int resultado = soma;
  if (FormulaTemSped(dv.formula, "D0")) resultado = soma % dv.modulo;
  if (FormulaTemSped(dv.formula, "E12")) resultado = dv.modulo - soma % dv.modulo;
  // Results of 10 and 11 do not fit in one digit. With modulus 11 a remainder of 1 leaves 11 - 1 =
  // 10, written as 0, and a remainder of 0 leaves 11, written as `especial`.
  if (resultado == 10) return 0;
  if (resultado == 11) return especial;
  return resultado;
}

bool MascaraAceitaSped(const MascaraDocumentoSped& m, const QString& numeros) {
  if (numeros.size() != m.comprimento) return false;
  std::array<int, 14> digitos{};
  // The 11 digits of a CPF start at index 3, so the last one lands in place 14, where the mask
  // rows expect it. The places before stay 0 and add nothing to the sum.
  const int inicio = 14 - m.comprimento;
  for (int i = 0; i < m.comprimento; ++i) {
    const int d = numeros[i].unicode() - '0';
    if (!DigitoAceitoSped(m.padrao[i], d)) return false;
    digitos[inicio + i] = d;
  }
  // Runs after all digits are in place, because a check digit may depend on one to its right: in
  // the BA rows place 13 is calculated with weight 2 on place 14.
  for (const DigitoMascaraSped& dv : m.digitos) {
    if (dv.posicao == 0) continue;
    if (digitos[dv.posicao - 1] != DigitoCalculadoSped(dv, m.especial, digitos)) return false;
  }
  return true;
}

bool PrefixoEntreSped(int prefixo, int de, int ate) { return prefixo >= de && prefixo <= ate; }

}  // namespace

bool ValidaUF(const QString& uf) {
  if (uf.isEmpty()) return true;
  // Two letters: a single letter would otherwise be found inside a code.
  if (uf.size() != 2) return false;
  // The codes stand two by two without separators. A hit at an odd position joins halves of two
  // neighbours: "PM" is found at 1, between SP and MG, and is refused.
  static const QString kSiglas = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");
  const qsizetype p = kSiglas.indexOf(uf.toUpper());
  return p >= 0 && p % 2 == 0;
}

bool ValidaCEP(const QString& cep, const QString& uf) {
  if (cep.isEmpty()) return false;
  bool ok = false;
  const int prefixo = cep.left(3).trimmed().toInt(&ok);
  // The first three characters select the range: "01310-100" gives 13, inside SP's 10 to 199. A
  // trailing blank is refused here because trimming has already hidden it from the conversion.
  if (!ok || cep.left(3).endsWith(QLatin1Char(' '))) return false;
  if (cep.mid(5, 3).trimmed().size() < 3) return false;
  struct Faixa {
    const char* uf;
    int de, ate;
  };
  // Both bounds are inclusive. AM has a row on each side of RR's 693, and DF and GO share 700 to
  // 769, so a prefix alone does not tell the state.
  static constexpr Faixa kFaixas[] = {
      {"SP", 10, 199},  {"RJ", 200, 289}, {"ES", 290, 299}, {"MG", 300, 399}, {"BA", 400, 489},
      {"SE", 490, 499}, {"PE", 500, 569}, {"AL", 570, 579}, {"PB", 580, 589}, {"RN", 590, 599},
      {"CE", 600, 639}, {"PI", 640, 649}, {"MA", 650, 659}, {"PA", 660, 688}, {"AP", 689, 689},
      {"AM", 690, 692}, {"AM", 694, 698}, {"RR", 693, 693}, {"AC", 699, 699}, {"DF", 700, 769},
      {"GO", 700, 769}, {"TO", 770, 779}, {"MT", 780, 788}, {"RO", 789, 789}, {"MS", 790, 799},
      {"PR", 800, 879}, {"SC", 880, 899}, {"RS", 900, 999}};
  for (const Faixa& f : kFaixas)
    if (uf == QLatin1String(f.uf) && PrefixoEntreSped(prefixo, f.de, f.ate)) return true;
  return false;
}

bool ValidaDocumento(const QString& valor, const QString& tipo) {
  if (valor == QLatin1String("ISENTO") || valor.trimmed().isEmpty() || valor.startsWith(QLatin1String("PR")))
    return true;
  // The remaining digits must have the exact length of a mask; a missing leading zero is not made
  // up for.
  QString numeros;
  for (QChar c : valor.left(30))
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) numeros += c;
  for (const MascaraDocumentoSped& m : kMascarasDocumentoSped)
    if (tipo == QLatin1String(m.tipo) && MascaraAceitaSped(m, numeros)) return true;
  // Reached when no mask fits or the kind has no row. It lets "ISENTO" pass with blanks around it,
  // which the exact comparison at the top does not.
  return valor.trimmed() == QLatin1String("ISENTO");
}

bool ValidaCNPJ(const QString& valor) { return ValidaDocumento(valor, QStringLiteral("CNPJ")); }

bool ValidaCPF(const QString& valor) { return ValidaDocumento(valor, QStringLiteral("CPF")); }

// If the resource cannot be opened, the list stays empty for the life of the program and
// ValidaCodigoMunicipio answers false for every code.
const QStringList& CodigosMunicipio() {
  static const QStringList codigos = [] {
    IniciarRecursoMunicipiosSped();
    QFile f(QStringLiteral(":/sped/municipios_ibge.txt"));
    QStringList r;
    if (f.open(QIODevice::ReadOnly))
      for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty()) r.append(QString::fromLatin1(l.trimmed()));
    return r;
  }();
  return codigos;
}

bool ValidaCodigoMunicipio(int codigo) {
  // Built once from the list, so that a lookup hashes one text instead of walking thousands.
  static const QSet<QString> conjunto(CodigosMunicipio().begin(), CodigosMunicipio().end());
  return conjunto.contains(QString::number(codigo));
}

bool ValidaClasseConsumo(const QString& modelo, const QString& classe) {
  static const QStringList kEnergiaGas = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                          QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                          QStringLiteral("07"), QStringLiteral("08")};
  static const QStringList kAgua = QStringLiteral("00 01 02 03 04 05 06 07 20 21 22 23 24 25 26 27 80 90 91 "
                                                  "92 93 94 95 96 97 99")
                                       .split(QLatin1Char(' '));
  // The third argument is the index of the last entry, not the number of entries.
  if (modelo == QLatin1String("06") || modelo == QLatin1String("28"))
    return TextoNaLista(classe, kEnergiaGas, int(kEnergiaGas.size()) - 1);
  if (modelo == QLatin1String("29")) return TextoNaLista(classe, kAgua, int(kAgua.size()) - 1);
  return false;
}

bool ValidaCodigoGenero(const QString& genero) {
  return genero.size() == 2 && TextoNumerico(genero);
}

// "7" with a width of 3 gives "007"; "1234" comes back unchanged.
QString ZerosEsquerda(const QString& texto, int largura) {
  if (texto.size() >= largura) return texto;
  return QString(largura - texto.size(), QLatin1Char('0')) + texto;
}

}  // namespace VnlSpedUtil
