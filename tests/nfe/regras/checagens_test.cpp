// Registration and code checks against the published examples of each
// registration and the published check-digit rules.
#include <gtest/gtest.h>

#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// The same number with a check digit moved on by one (the last one unless
// said otherwise, counted from the end).
QString comUltimoDigitoTrocado(const QString& numero, int doFim = 0) {
  QString t = numero;
  QChar& c = t[t.size() - 1 - doFim];
  c = QChar('0' + (c.digitValue() + 1) % 10);
  return t;
}

TEST(ChecagensNfe, CnpjECpf) {
  EXPECT_TRUE(ValidarCNPJ(QStringLiteral("11222333000181")));
  EXPECT_FALSE(ValidarCNPJ(QStringLiteral("11222333000182")));
  EXPECT_FALSE(ValidarCNPJ(QStringLiteral("11.222.333/0001-81")));
  EXPECT_TRUE(ValidarCNPJ(QStringLiteral("00000000000000")));
  EXPECT_THROW(ValidarCNPJ(QStringLiteral("1122233300018A")), ErroConversao);
  EXPECT_TRUE(ValidarCPF(QStringLiteral("11144477735")));
  EXPECT_FALSE(ValidarCPF(QStringLiteral("11144477736")));
  EXPECT_FALSE(ValidarCPF(QStringLiteral("111.444.777-35")));
  EXPECT_TRUE(ValidarCPF(QStringLiteral("00000000000")));
}

TEST(ChecagensNfe, InscricaoEstadualDosExemplosPublicados) {
  // The example registration each state publishes with its rule; the same
  // number with another last digit is refused.
  const struct {
    const char* uf;
    const char* ie;
    int digitoDoFim = 0;
  } exemplos[] = {{"AC", "0100482300112"}, {"AL", "240000048"},     {"AP", "030123459"},      {"AM", "999999990"},
                  {"BA", "12345663"},      {"BA", "61234557"},      {"CE", "060000015"},      {"DF", "0730000100109"},
                  {"ES", "999999990"},     {"GO", "109876547"},     {"MA", "120000385"},      {"MT", "00130000019"},
                  {"MG", "0623079040081"}, {"PA", "159999995"},     {"PB", "060000015"},      {"PR", "1234567850"},
                  {"PE", "032141840"},     {"PE", "18100100000049"}, {"PI", "012345679"},     {"RJ", "99999993"},
                  {"RN", "200400401"},     {"RN", "2000400400"},    {"RS", "2243658792"},     {"RO", "101625213"},
                  {"RO", "00000000625213"}, {"RR", "240066281"},    {"SC", "251040852"},      {"SP", "110042490114", 3},
                  {"SE", "271234563"},     {"TO", "29010227836"}};
  for (const auto& e : exemplos) {
    const QString uf = QString::fromLatin1(e.uf), ie = QString::fromLatin1(e.ie);
    EXPECT_TRUE(ValidarIE(ie, uf)) << e.uf << " " << e.ie;
    EXPECT_FALSE(ValidarIE(comUltimoDigitoTrocado(ie, e.digitoDoFim), uf)) << e.uf << " " << e.ie;
  }
  // SP: a plain number is checked by both digits (a wrong twelfth one is
  // refused); the rural producer's registration, written with a leading "P",
  // has only the ninth.
  const struct {
    const char* ie;
    bool valida;
  } sp[] = {{"110042490115", false}, {"P-01100424.3/002", true}, {"P-01100424.4/002", false}, {"P011004243002", true}};
  for (const auto& c : sp)
    EXPECT_EQ(ValidarIE(QString::fromLatin1(c.ie), QStringLiteral("SP")), c.valida) << c.ie;
}

TEST(ChecagensNfe, InscricaoEstadualCasosEspeciais) {
  const struct {
    const char* uf;
    const char* ie;
    bool valida;
  } casos[] = {
      {"SP", "isento", true},          {"MG", "Em Andamento", true},    {"EX", "", true},
      {"EX", "00000000000000", true},  {"SP", "", false},               {"SP", "1100424901140", false},
      // TO: the 11-digit form leaves its third and fourth digits out.
      {"TO", "29990227836", true},
      // BA: a first digit 0-5 or 8 goes by modulus 10; 6, 7 or 9 falls to
      // modulus 11, which the modulus-10 rule does not accept.
      {"BA", "61234567", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ValidarIE(QString::fromLatin1(c.ie), QString::fromLatin1(c.uf)), c.valida) << c.uf << " " << c.ie;
  EXPECT_THROW(ValidarIE(QStringLiteral("03.012.345-9"), QStringLiteral("AP")), ErroConversao);
}

TEST(ChecagensNfe, InscricaoEstadualDosCadastros) {
  // What a register keeps: blank, ISENTO, or the state's number with its
  // mask or without; the refusal names the field, the text and the state.
  const QString invalida = QStringLiteral(", Inscrição Estadual [%1] inválida para o estado %2: confira os números "
                                          "e o dígito verificador, ou use ISENTO. Verifique !!!");
  const struct {
    const char* ie;
    const char* uf;
    bool aceita;
  } casos[] = {
      {"110.042.490.114", "SP", true},  {"110042490114", "sp", true},     {"111.111.110.110", "SP", true},
      {"P-01100424.3/002", "SP", true}, {"ISENTO", "SP", true},         {"isento", "", true},
      {"Em andamento", "RJ", true},     {"", "SP", true},               {"   ", "", true},
      {"0623079040081", "MG", true},    {"062.307.904/0081", "MG", true}, {"12345663", "BA", true},
      {"03.012.345-9", "AP", true},     {"1234567850", "PR", true},     {"99.999.99-3", "RJ", true},
      {"110.042.490.115", "SP", false}, {"110042490114", "RJ", false},  {"0623079040082", "MG", false},
      {"12.345-6", "SE", false},        {"12345", "BA", false},         {"1100424901140", "SP", false},
      {"0", "SP", false},               {"000.000.000.000", "SP", false}, {"X110042490114", "SP", false},
      {"P-01100424.3/002", "RJ", false}, {"110042490114", "XX", false},
  };
  for (const auto& c : casos) {
    const QString ie = QString::fromUtf8(c.ie), uf = QString::fromUtf8(c.uf);
    const QString recusa = RecusaInscricaoEstadual(ie, uf);
    if (c.aceita)
      EXPECT_TRUE(recusa.isEmpty()) << c.uf << " " << c.ie << ": " << recusa.toStdString();
    else
      EXPECT_EQ(recusa, invalida.arg(ie.trimmed(), uf.toUpper())) << c.uf << " " << c.ie;
  }
  // A number with no state to check it against asks for the state.
  EXPECT_EQ(RecusaInscricaoEstadual(QStringLiteral(" 110.042.490.114 "), QStringLiteral(" ")),
            QStringLiteral(", a Inscrição Estadual [110.042.490.114] só pode ser conferida com a sigla do estado "
                           "preenchida. Verifique !!!"));
}

TEST(ChecagensNfe, InscricaoDoAmapaPorFaixa) {
  // The published AP rule: 03000001-03017000 p=5 d=0; 03017001-03019022
  // p=9 d=1; from 03019023 p=0 d=0. Digit = 11 - ((p + sum) mod 11), 10
  // gives 0 and 11 gives d.
  auto digitoAP = [](const QString& oito) {
    const int n = oito.toInt();
    const int p = n <= 3017000 ? 5 : n <= 3019022 ? 9 : 0;
    const int d = n > 3017000 && n <= 3019022 ? 1 : 0;
    int soma = p;
    for (int i = 0; i < 8; ++i) soma += oito[i].digitValue() * (9 - i);
    const int r = 11 - soma % 11;
    return r == 10 ? 0 : r == 11 ? d : r;
  };
  for (const char* oito : {"03000001", "03012345", "03017000", "03017001", "03018000", "03019022", "03019023",
                           "03050000", "03000011", "03018765"}) {
    const QString base = QString::fromLatin1(oito);
    const QString ie = base + QString::number(digitoAP(base));
    EXPECT_TRUE(ValidarIE(ie, QStringLiteral("AP"))) << ie.toStdString();
    EXPECT_FALSE(ValidarIE(comUltimoDigitoTrocado(ie), QStringLiteral("AP"))) << ie.toStdString();
  }
}

TEST(ChecagensNfe, MunicipioPaisSuframaEOutros) {
  const struct {
    int codigo;
    bool valido;
  } municipios[] = {{2201919, true}, {2201918, false}, {3550308, true}, {3550307, false}, {9999999, true},
                    {355030, false}, {9950308, false}, {3500000, false}, {5300108, true}};
  for (const auto& m : municipios) EXPECT_EQ(ValidarCodigoMunicipio(m.codigo), m.valido) << m.codigo;

  // The country table: 1058 listed; 1504 listed though its digit fails; 19
  // has a right digit (4*0 + 3*0 + 2*1 = 2, 11 - 2 = 9), 18 does not.
  for (const int pais : {1058, 1504, 19, 0}) EXPECT_TRUE(ValidarCodigoPais(pais)) << pais;
  for (const int pais : {18, 1059}) EXPECT_FALSE(ValidarCodigoPais(pais)) << pais;

  EXPECT_FALSE(ValidarSUFRAMA(QStringLiteral("12345678")));
  // 1*9 + 0*8 + 1*7 + 5*6 + 8*5 + 0*4 + 1*3 + 0*2 = 89; 11 - 89 mod 11 = 10 -> 0.
  EXPECT_TRUE(ValidarSUFRAMA(QStringLiteral("10.1580.10-0")));
  EXPECT_FALSE(ValidarSUFRAMA(QStringLiteral("101580101")));

  EXPECT_TRUE(ValidarItemListaServico(1401));
  EXPECT_FALSE(ValidarItemListaServico(1402 * 10));
  EXPECT_FALSE(ValidarItemListaServico(0));
  EXPECT_TRUE(ValidarModeloReferenciado(1));
  EXPECT_FALSE(ValidarModeloReferenciado(55));
  EXPECT_TRUE(ValidarAnoMes(QStringLiteral("1212")));
  for (const char* am : {"1213", "12a2", "1200", "121", "12012"})
    EXPECT_FALSE(ValidarAnoMes(QString::fromLatin1(am))) << am;
}

}  // namespace
