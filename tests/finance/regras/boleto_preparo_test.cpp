// Preparing a title from a work row: the account's digits, the bank number
// as each bank takes it, the screen's digits of banks 237, 356 and 453, the
// batch's own number, the instruction lines and the day batch's file.
#include <gtest/gtest.h>

#include "finance/regras/boleto_preparo.h"

namespace {

TEST(BoletoPreparo, AgenciaENossoNumero) {
  // The text is cut at the dash and one character after it is kept as the digit, so 1234-56 still
  // gives 5. Without a dash the digit comes back empty, and a lone dash leaves both parts empty.
  struct Separar {
    QString texto, numero, digito;
  } separar[] = {{"1234-5", "1234", "5"}, {"1234-56", "1234", "5"}, {"1234", "1234", ""}, {"-", "", ""}};
  for (const auto& c : separar) {
    QString n, d;
    RegrasBoleto::SepararDigito(c.texto, n, d);
    EXPECT_EQ(n, c.numero) << c.texto.toStdString();
    EXPECT_EQ(d, c.digito) << c.texto.toStdString();
  }
  struct Numero {
    // Banks 237, 356 and 453 take the number filled with zeros to seven digits, so 000123 becomes
    // 0000123. Banks 001 and 033 keep it as typed, leading zeros included.
    const char *banco, *numero, *esperado;
  } numeros[] = {{"237", "000123", "0000123"}, {"001", "000123", "000123"}, {"356", "42", "0000042"},
                 {"453", "7", "0000007"},      {"033", "42", "42"}};
  for (const auto& c : numeros)
    EXPECT_EQ(RegrasBoleto::NossoNumeroDoBanco(c.banco, c.numero), QString::fromLatin1(c.esperado)) << c.banco;
  EXPECT_THROW(RegrasBoleto::NossoNumeroDoBanco("237", "ISENTO"), ErroConversaoBoleto);
}

TEST(BoletoPreparo, DigitosDaTela) {
  // 09 1234 000000n: the sum 103 + 2n.
  struct Caso {
    // For n = 2 the sum is 107, remainder 8, and 11 - 8 = 3. For n = 4 it is 111, remainder 1,
    // printed as P, and for n = 9 it is 121, remainder 0. The last case gives short and filled
    // fields the same digit.
    const char *carteira, *convenio, *nosso, *digito;
  } casos[] = {{"09", "1234", "2", "3"}, {"09", "1234", "4", "P"}, {"09", "1234", "9", "0"}, {"9", "1234", "0000002", "3"}};
  for (const auto& c : casos)
    EXPECT_EQ(RegrasBoleto::CalculoDigitoVerificadorBradesco(c.carteira, c.convenio, c.nosso),
              QString::fromLatin1(c.digito))
        << c.nosso;
  // 1 2 3 4 0000005 against 0 1 9 7 3 1 9 7 3 1 9: 2 + 27 + 28 + 45 = 102.
  EXPECT_EQ(RegrasBoleto::CalculoDigitoVerificadorLoteBradescoRural("12-34", "5"), "8");
  EXPECT_EQ(RegrasBoleto::CalculoDigitoVerificadorLoteBradescoRural("", "0"), "0");
}

TEST(BoletoPreparo, SeuNumeroInstrucoesEArquivoDoDia) {
  // Letters, dashes and zeros drop out of DC-01204-F1, leaving 1241, which is then filled to ten
  // digits.
  EXPECT_EQ(RegrasBoleto::SeuNumeroLote("237", "DC-01204-F1"), "0000001241");
  EXPECT_EQ(RegrasBoleto::SeuNumeroLote("356", "12"), "0000000012");
  EXPECT_EQ(RegrasBoleto::SeuNumeroLote("033", "DC-01204-F1"), "DC-01204-F1");
  EXPECT_EQ(RegrasBoleto::SeuNumeroLote("341", "0012"), "0012");

  // Daily interest is 3% a month over 30 days, 300 x 0.03 / 30 = 0.30, and the fine is 2% of 300 =
  // 6.00.
  const auto e = RegrasBoleto::EncargosBoleto({"Não receber após 30 dias"}, 300.00, 3, 2, "123", "PADARIA", true, 2);
  EXPECT_DOUBLE_EQ(e.ValorMoraJuros, 0.30);
  EXPECT_EQ(e.Linhas, (QStringList{"Nome Fantasia:PADARIA", "Nota Fiscal:123", "Não receber após 30 dias",
                                   "Mora diária 0,30", "Após vencimento multa de 6,00"}));
  EXPECT_EQ(RegrasBoleto::EncargosBoleto({}, 1000, 0, 0, "", "X", false, 2).Linhas, QStringList{});

  const QDate dia(2026, 12, 13);
  struct Lote {
    const char *banco, *arquivo;
    TLayoutArquivo layout;
  } lotes[] = {{"033", "txt/LT131226.rem", laCNAB400},     {"341", "txt/LT131226.rem", laCNAB400},
               {"356", "txt/BcoReal131226.rem", laCNAB400}, {"237", "txt/CB131226.rem", laCNAB400},
               {"001", "txt/CBB131226.rem", laCNAB240},     {"453", "txt/LOTE131226.rem", laCNAB240},
               {"104", "", laCNAB240},                      {"275", "", laCNAB240},
               {"399", "", laCNAB240},                      {"409", "", laCNAB240}};
  for (const auto& c : lotes) {
    EXPECT_EQ(RegrasBoleto::ArquivoLote(c.banco, dia), QString::fromLatin1(c.arquivo)) << c.banco;
    // An empty name marks a bank without a batch file, whose layout is not compared.
    if (*c.arquivo) { EXPECT_EQ(RegrasBoleto::LayoutLote(c.banco), c.layout) << c.banco; }
  }
}

}  // namespace
