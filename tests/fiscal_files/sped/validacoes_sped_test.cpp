// The SPED value checks against the published rules: the check digits are
// computed here from each registry's own rule (support/efd), not taken from
// the program.
#include <gtest/gtest.h>

#include <QMap>

#include "support/efd/digitos_publicados.h"
#include "support/texto_teste.h"
#include "fiscal_files/sped/validacoes_sped.h"

// Inside the validators' namespace (a using-directive would reach the other
// files of a unity batch).
namespace VnlSpedUtil {
namespace {

// One digit changed: the last, or the one at `posicao` (0-based).
QString Alterada(const QString& s, qsizetype posicao = -1) {
  // Returns a copy with a single digit raised by one, so a number with right check digits becomes
  // a wrong one of the same length. The string must not be empty: with no characters the default
  // position stays at -1.
  QString r = s;
  if (posicao < 0) posicao = s.size() - 1;
  // Modulo 10 keeps the result a digit and always a different one: a final 1 becomes 2, a 9 wraps
  // to 0.
  r[posicao] = QChar('0' + (s[posicao].unicode() - '0' + 1) % 10);
  return r;
}

TEST(ValidacoesSped, CnpjCpfEDocumentosEspeciais) {
  struct Caso {
    QString valor, tipo;
    bool valido;
  };
  const QString cnpj = DigitosPublicados::CompletarCnpj(QStringLiteral("112223330001"));
  const QString cpf = DigitosPublicados::CompletarCpf(QStringLiteral("529982247"));
  // Ties the helper to a known number before its results are used as expectations; if it were
  // wrong, the test would stop here.
  ASSERT_EQ(cnpj, QStringLiteral("11222333000181"));
  // The rows fix these rules: punctuation is ignored, ISENTO and blanks pass, and a CPF with ten
  // digits fails. A good SP registration is refused when its type is empty or EX, because the type
  // chooses the rule.
  const Caso casos[] = {
      {QStringLiteral("11.222.333/0001-81"), QStringLiteral("CNPJ"), true},
      {QStringLiteral("11.222.333/0001-82"), QStringLiteral("CNPJ"), false},
      {cnpj, QStringLiteral("CNPJ"), true},
      {cpf, QStringLiteral("CPF"), true},
      {QStringLiteral("529.982.247-25"), QStringLiteral("CPF"), true},
      {Alterada(cpf), QStringLiteral("CPF"), false},
      {cpf.left(10), QStringLiteral("CPF"), false},
      {QStringLiteral("ISENTO"), QStringLiteral("SP"), true},
      {QStringLiteral("ISENTO"), QStringLiteral("CNPJ"), true},
      {QStringLiteral("   "), QStringLiteral("CPF"), true},
      {QStringLiteral("PR-123"), QStringLiteral("MG"), true},
      {QStringLiteral("110042490114"), QString(), false},
      {QStringLiteral("110042490114"), QStringLiteral("EX"), false},
  };
  for (const Caso& c : casos) EXPECT_EQ(ValidaDocumento(c.valor, c.tipo), c.valido) << c.valor.toStdString() << " " << c.tipo.toStdString();
  EXPECT_TRUE(ValidaCNPJ(cnpj));
  EXPECT_FALSE(ValidaCNPJ(Alterada(cnpj)));
  EXPECT_TRUE(ValidaCPF(cpf));
}

// Each state is tried three ways: the completed number passes, the same number with one check
// digit changed fails, and the good number fails when no state is given.
TEST(ValidacoesSped, InscricaoEstadualDeCadaEstadoPelaRegraPublicada) {
  // A body per state in the form the state uses; the check digits come from
  // the state's published rule.
  const QMap<QString, QString> corpos = {
      {"AC", "01004823001"}, {"AL", "24000004"},   {"AP", "03012345"},    {"AM", "04123456"},
      {"BA", "123456"},      {"CE", "06000001"},   {"DF", "07300001001"}, {"ES", "08123456"},
      {"GO", "10987654"},    {"MA", "12000038"},   {"MT", "0013000001"},  {"MS", "28312345"},
      {"MG", "06230790400"}, {"PA", "15999999"},   {"PB", "16000001"},    {"PR", "12345678"},
      {"PE", "0321418"},     {"PI", "19301656"},   {"RJ", "9999999"},     {"RN", "20040040"},
      {"RS", "224365879"},   {"RO", "0000000062521"}, {"RR", "24006628"}, {"SC", "25104011"},
      {"SP", "1100424911"},  {"SE", "27123456"},   {"TO", "2903000000"}};
  // 26 states and the Federal District. A key typed twice would collapse in the map and show here
  // as a smaller size.
  ASSERT_EQ(corpos.size(), 27);
  // Registrations as the states publish them in their examples.
  EXPECT_EQ(DigitosPublicados::CompletarIe("SP", "1100424911"), QStringLiteral("110042490114"));
  // These three gain both check digits at the end: 81, 50 and 40.
  EXPECT_EQ(DigitosPublicados::CompletarIe("MG", "06230790400"), QStringLiteral("0623079040081"));
  EXPECT_EQ(DigitosPublicados::CompletarIe("PR", "12345678"), QStringLiteral("1234567850"));
  EXPECT_EQ(DigitosPublicados::CompletarIe("PE", "0321418"), QStringLiteral("032141840"));
  for (auto it = corpos.begin(); it != corpos.end(); ++it) {
    // SP is not a plain append: 1100424911 gets a 0 after its eighth digit and a 4 at the end,
    // giving 110042490114.
    const QString ie = DigitosPublicados::CompletarIe(it.key(), it.value());
    // Stops before Alterada, which cannot work on an empty string.
    ASSERT_FALSE(ie.isEmpty()) << it.key().toStdString();
    EXPECT_TRUE(ValidaDocumento(ie, it.key())) << it.key().toStdString() << " " << ie.toStdString();
    // São Paulo also registers numbers whose last digit is not checked: its
    // first check digit is the ninth.
    EXPECT_FALSE(ValidaDocumento(Alterada(ie, it.key() == QLatin1String("SP") ? 8 : -1), it.key())) << it.key().toStdString() << " " << ie.toStdString();
    EXPECT_FALSE(ValidaDocumento(ie, QString())) << it.key().toStdString();
  }
}

TEST(ValidacoesSped, UfCepMunicipioClasseGenero) {
  // Lower case and an empty state are accepted. PM has the right length and S is part of real
  // codes, yet both fail: only a whole listed code matches.
  EXPECT_TRUE(ValidaUF(QStringLiteral("sp")));
  EXPECT_TRUE(ValidaUF(QStringLiteral("FN")));
  EXPECT_TRUE(ValidaUF(QString()));
  EXPECT_FALSE(ValidaUF(QStringLiteral("PM")));
  EXPECT_FALSE(ValidaUF(QStringLiteral("S")));

  struct Cep {
    const char* cep;
    const char* uf;
    bool valido;
  };
  // The hyphen is optional but all eight digits are needed, and the code must belong to the state:
  // 69300-000 is RR and not AM. Unlike an empty state, an empty CEP is refused.
  for (const Cep& c : {Cep{"01001-000", "SP", true}, Cep{"01001000", "SP", true}, Cep{"01001", "SP", false},
                       Cep{"20000-000", "SP", false}, Cep{"20000-000", "RJ", true}, Cep{"69300-000", "RR", true},
                       Cep{"69300-000", "AM", false}, Cep{"70040-010", "GO", true}, Cep{"01001-000", "EX", false},
                       Cep{"", "SP", false}, Cep{"ABC12-345", "SP", false}})
    EXPECT_EQ(ValidaCEP(QString::fromLatin1(c.cep), QString::fromLatin1(c.uf)), c.valido) << c.cep << " " << c.uf;

  // The published count of municipalities of each state.
  const QMap<QString, int> porEstado = {
      {"11", 52},  {"12", 22},  {"13", 62},  {"14", 15},  {"15", 143}, {"16", 16},  {"17", 139},
      {"21", 217}, {"22", 224}, {"23", 184}, {"24", 167}, {"25", 223}, {"26", 185}, {"27", 102},
      {"28", 75},  {"29", 417}, {"31", 853}, {"32", 78},  {"33", 92},  {"35", 645}, {"41", 399},
      {"42", 293}, {"43", 496}, {"50", 78},  {"51", 141}, {"52", 246}, {"53", 1}};
  // Counts codes by their first two digits, the state's number: 3550308 adds one to 35. The entry
  // 9999999 is left out, as it would create a state 99.
  QMap<QString, int> contados;
  for (const QString& c : CodigosMunicipio())
    if (c != QLatin1String("9999999")) ++contados[c.left(2)];
  // Comparing whole maps also catches a state that is absent or one too many.
  EXPECT_EQ(contados, porEstado);
  // The counts above add up to 5565; the extra entry is 9999999, which must stay last.
  EXPECT_EQ(CodigosMunicipio().size(), 5566);
  EXPECT_EQ(CodigosMunicipio().last(), QStringLiteral("9999999"));
  for (int c : {5300108, 3550308, 4314902, 9999999}) EXPECT_TRUE(ValidaCodigoMunicipio(c)) << c;
  // 5300109 differs from a valid code in its last digit alone, and 4220000 has a known state
  // prefix, so neither a near match nor the prefix is enough.
  for (int c : {0, 5300109, 4220000}) EXPECT_FALSE(ValidaCodigoMunicipio(c)) << c;

  // The two codes are judged as a pair: 08 passes with 06 and fails with 29.
  EXPECT_TRUE(ValidaClasseConsumo("06", "08"));
  EXPECT_FALSE(ValidaClasseConsumo("06", "09"));
  EXPECT_TRUE(ValidaClasseConsumo("28", "01"));
  EXPECT_TRUE(ValidaClasseConsumo("29", "80"));
  EXPECT_FALSE(ValidaClasseConsumo("29", "08"));
  EXPECT_FALSE(ValidaClasseConsumo("01", "01"));
  // The leading zero is part of the code, so 7 must be filled to 07 before it is checked.
  EXPECT_FALSE(ValidaCodigoGenero("7"));
  EXPECT_TRUE(ValidaCodigoGenero("07"));
  EXPECT_EQ(ZerosEsquerda("7", 2), QStringLiteral("07"));
  // The width is a minimum: a longer value comes back uncut.
  EXPECT_EQ(ZerosEsquerda("123", 2), QStringLiteral("123"));
}

}  // namespace
}  // namespace VnlSpedUtil
