// The access key, the contingency data string, the state table and the
// layout versions, checked against the published modulus-11 rule computed
// here on its own.
#include <gtest/gtest.h>

#include "nfe/regras/nfe_chave.h"

namespace {

// The published check digit: weights 2 to 9 from the right, repeated;
// modulus 11; a remainder of 0 or 1 gives 0.
int digitoPublicado(const QString& digitos) {
  // The weight is 2 + i % 8, with i counted from the right: the last digit gets 2, the eighth from
  // the end gets 9, and the ninth starts again at 2.
  int soma = 0;
  for (qsizetype i = 0; i < digitos.size(); ++i)
    soma += digitos[digitos.size() - 1 - i].digitValue() * int(2 + i % 8);
  const int r = soma % 11;
  // Remainders 2 to 10 give 9 down to 1, so the result is always a single digit; a remainder of 5,
  // for example, gives 6.
  return r < 2 ? 0 : 11 - r;
}

TEST(ChaveAcesso, MontaAChaveDoLeiauteAtualComDigitoDaRegraPublicada) {
  QString id;
  // The key reads 35, 1203 (year and month), the CNPJ without its mask, 55, 001, 000000123, 1,
  // 12345678 and the digit 6: 44 digits after the prefix "NFe".
  ASSERT_TRUE(MontarChaveAcesso(id, 35, 12345678, QStringLiteral("11.222.333/0001-81"), QDate(2012, 3, 15), 1, 123,
                                1, 55));
  EXPECT_EQ(id, QStringLiteral("NFe35120311222333000181550010000001231123456786"));
  // Skips the three letters of the prefix and takes the 43 digits the check digit is computed
  // from.
  EXPECT_EQ(digitoPublicado(id.mid(3, 43)), 6);
  // Starts at a value no digit can have, so the check below proves that it was written.
  int digito = -1;
  EXPECT_TRUE(DigitoChaveAcesso(id.mid(3, 43), digito));
  EXPECT_EQ(digito, 6);
  EXPECT_TRUE(ValidarChave(id));
  EXPECT_EQ(ExtrairCodigoNumerico(id, 2.0), 12345678);
  EXPECT_EQ(UltimoDigito(id), 6);
  EXPECT_EQ(NotaUtil::FormatarChaveAcesso(id), QStringLiteral("3512 0311 2223 3300 0181 5500 1000 0001 2311 2345 6786"));

  // A short CNPJ is padded with zeros on the right inside the key.
  ASSERT_TRUE(MontarChaveAcesso(id, 35, 1, QStringLiteral("123"), QDate(2012, 3, 15), 1, 1, 1, 55));
  // The CNPJ starts at 9: three letters, two digits of state and four of year and month come
  // before it.
  EXPECT_EQ(id.mid(9, 14), QStringLiteral("12300000000000"));

  // A random code is never 0 and the key stays valid against its digit.
  ASSERT_TRUE(MontarChaveAcesso(id, 35, 0, QStringLiteral("11222333000181"), QDate(2012, 3, 15), 1, 5, 1, 55));
  EXPECT_NE(ExtrairCodigoNumerico(id, 2.0), 0);
  EXPECT_EQ(UltimoDigito(id), digitoPublicado(id.mid(3, 43)));
}

TEST(ChaveAcesso, LeiauteAnteriorSemTipoDeEmissaoECodigoDeNoveDigitos) {
  QString id;
  // Here the number comes before the series, and there is no emission type. The nine-digit code
  // takes up the place of that digit, so the key still has 44 digits.
  ASSERT_TRUE(MontarChaveAcessoV1(id, 35, 123456789, QStringLiteral("11222333000181"), QDate(2012, 3, 15), 123, 1, 55));
  EXPECT_EQ(id.left(37), QStringLiteral("NFe3512031122233300018155001000000123"));
  // The version tells the reader where the code starts and how long it is: nine digits for 1.10,
  // eight for 2.0.
  EXPECT_EQ(ExtrairCodigoNumerico(id, 1.10), 123456789);
  EXPECT_EQ(UltimoDigito(id), digitoPublicado(id.mid(3, 43)));
}

TEST(ChaveAcesso, ChavesRecusadas) {
  // The valid key of the first test. Three of the refused keys come straight from it: the prefix
  // in lower case, the last digit 5 in place of 6, and the text cut to 45 of its 47 characters.
  const QString boa = QStringLiteral("NFe35120311222333000181550010000001231123456786");
  QString mes13 = QStringLiteral("NFe351213112223330001815500100000012311234567");
  mes13 += QString::number(digitoPublicado(mes13.mid(3)));
  QString estadoInexistente = QStringLiteral("NFe991203112223330001815500100000012311234567");
  estadoInexistente += QString::number(digitoPublicado(estadoInexistente.mid(3)));
  QString cnpjErrado = QStringLiteral("NFe351203112223330001825500100000012311234567");
  cnpjErrado += QString::number(digitoPublicado(cnpjErrado.mid(3)));
  for (const QString& chave : {QStringLiteral("nfe") + boa.mid(3), boa.left(46) + QLatin1Char('5'), mes13,
                               estadoInexistente, cnpjErrado, boa.left(45)})
    EXPECT_FALSE(ValidarChave(chave)) << chave.toStdString();
  int digito = -1;
  // The function wants exactly 43 digits. It looks at the digits alone, so 43 zeros, which are no
  // possible key, still get a digit: the sum is 0 and so is the result.
  EXPECT_FALSE(DigitoChaveAcesso(QString(42, QLatin1Char('1')), digito));
  EXPECT_TRUE(DigitoChaveAcesso(QString(43, QLatin1Char('0')), digito));
  EXPECT_EQ(digito, 0);
}

TEST(ChaveAcesso, CodigoNumericoDerivadoDoNumero) {
  // Nine rounds of a weighted sum put in front of the number written ten
  // times; the first eight characters.
  auto derivado = [](int nNF) {
    // Ten copies give at least ten characters, so the nine positions read below always exist.
    QString t = QString::number(nNF).repeated(10);
    for (int volta = 0; volta < 9; ++volta) {
      int soma = 0;
      for (int i = 0; i < 9; ++i) soma += t[i].digitValue() * (i + 2);
      // For 1 the first sum is 2 + 3 + ... + 10 = 54, and 54 % 11 = 10 puts two characters in
      // front. The next round reads 101111111: 2 + 49 = 51, and 51 % 11 = 7.
      t.prepend(QString::number(soma % 11));
    }
    // Nine rounds put at least nine characters in front, so the eight taken are all computed ones.
    // As a number, the code loses any leading zeros.
    return t.left(8).toInt();
  };
  for (const int n : {1, 123, 987654321}) EXPECT_EQ(CodigoNumericoDerivado(n), derivado(n)) << n;
  QString id;
  // A code of -1 asks for the one derived from the note's number, where 0 asks for a random one.
  ASSERT_TRUE(MontarChaveAcesso(id, 35, -1, QStringLiteral("11222333000181"), QDate(2012, 3, 15), 1, 123, 1, 55));
  EXPECT_EQ(ExtrairCodigoNumerico(id, 2.0), derivado(123));
}

TEST(ChaveContingencia, DadosDaNotaEmTrintaESeisDigitos) {
  TDadosContingencia nota;
  nota.tpNF = TpcnTipoNFe::tnSaida;
  nota.tpEmis = TpcnTipoEmissao::teFSDA;
  nota.dEmi = QDate(2012, 3, 15);
  nota.cMunEmit = 3106200;
  nota.cMunDest = 3550308;
  nota.UFDest = QStringLiteral("SP");
  nota.CNPJCPFDest = QStringLiteral("11222333000181");
  nota.vNF = TMoeda::DeReal(1234.56);
  nota.vICMS = TMoeda::DeReal(222.22);
  QString chave;
  NotaUtil::GerarChaveContingencia(nota, chave);
  // Reads 35, 5 for the emission type, the CNPJ, 00000000123456 (the total in cents), 1 because
  // there is ICMS, 2 because there is no ST, the day 15 and the check digit 0.
  EXPECT_EQ(chave, QStringLiteral("355112223330001810000000012345612150"));
  EXPECT_EQ(digitoPublicado(chave.left(35)), 0);
  EXPECT_EQ(NotaUtil::FormatarChaveContingencia(chave), QStringLiteral("3551 1222 3330 0018 1000 0000 0123 4561 2150"));

  // An incoming note takes the state from the issuer; a foreign recipient
  // gives 99 and fourteen zeros; 12.50 is 1250 cents.
  nota.tpNF = TpcnTipoNFe::tnEntrada;
  nota.tpEmis = TpcnTipoEmissao::teContingencia;
  nota.vNF = TMoeda::DeReal(12.5);
  // With an ST value present, its flag changes from 2 to 1.
  nota.vST = TMoeda::DeReal(1);
  NotaUtil::GerarChaveContingencia(nota, chave);
  EXPECT_EQ(chave.left(35), QStringLiteral("31211222333000181000000000012501115"));
  EXPECT_EQ(chave.right(1).toInt(), digitoPublicado(chave.left(35)));
  // The note is still an incoming one, so this shows that a foreign recipient takes precedence
  // over the issuer's state.
  nota.UFDest = QStringLiteral("EX");
  NotaUtil::GerarChaveContingencia(nota, chave);
  EXPECT_EQ(chave.left(17), QStringLiteral("99200000000000000"));
}

// The two lookups by letters differ on an unknown state: CodigoDaUF gives 0 and UFparaCodigo gives
// -1. "EX" is a valid UF but has no code, and lower case is not recognised.
TEST(EstadosDaFederacao, TabelaDeCodigos) {
  EXPECT_EQ(CodigoParaUF(35), QStringLiteral("SP"));
  EXPECT_EQ(CodigoParaUF(17), QStringLiteral("TO"));
  for (const int codigo : {99, 0, 1, 100}) EXPECT_TRUE(CodigoParaUF(codigo).isEmpty()) << codigo;
  EXPECT_EQ(CodigoDaUF(QStringLiteral("MG")), 31);
  EXPECT_EQ(CodigoDaUF(QStringLiteral("sp")), 0);
  EXPECT_EQ(CodigoDaUF(QStringLiteral("EX")), 0);
  EXPECT_EQ(NotaUtil::UFparaCodigo(QStringLiteral("AC")), 12);
  EXPECT_EQ(NotaUtil::UFparaCodigo(QStringLiteral("XX")), -1);
  EXPECT_TRUE(ValidarUF(QStringLiteral("EX")));
  EXPECT_FALSE(ValidarUF(QStringLiteral("sp")));
  EXPECT_FALSE(ValidarUF(QStringLiteral("AC.AL")));
  EXPECT_TRUE(ValidarCodigoUF(53));
  EXPECT_FALSE(ValidarCodigoUF(54));
}

TEST(VersoesDeLeiaute, TabelaPorGeracao) {
  // The same layout number can give different versions: 8 is 1.10 under TsPL005c and 2.00 under
  // TsPL006. A pair without a version gives "0.00", not an empty text.
  const struct {
    TpcnSchema schema;
    int leiaute;
    const char* versao;
  } casos[] = {{TpcnSchema::TsPL006, 5, "2.01"},        {TpcnSchema::TsPL006, 1, "0.00"},
               {TpcnSchema::TsPL005c, 38, "2.00"},      {TpcnSchema::TsPL005c, 8, "1.10"},
               {TpcnSchema::TsPL005c, 2, "1.07"},       {TpcnSchema::TsPL005c, 35, "1.01"},
               {TpcnSchema::TsPL006, 8, "2.00"},        {TpcnSchema::TsPL006, 44, "2.00"},
               {TpcnSchema::TsPL006, 16, "2.01"},       {TpcnSchema::TsPL006, 21, "0.00"},
               {TpcnSchema::TsPL_CTe_104, 37, "1.04"},  {TpcnSchema::TsPL_MDFe_100, 9, "0.00"}};
  for (const auto& c : casos) {
    QString versao;
    VersaoLeiaute(c.schema, c.leiaute, versao);
    EXPECT_EQ(versao, QString::fromLatin1(c.versao)) << int(c.schema) << " " << c.leiaute;
  }
}

}  // namespace
