// The one fitter of the fixed-width number fields of the PAF, Sintegra,
// SPED and CNAB writers: a table of values and widths, the refusal that
// names the record, the field and the value, and the writers that name a
// field by where it lands in the line.
#include "shared/regras/campo_fixo.h"

#include <gtest/gtest.h>

namespace {

TEST(CampoFixo, LargurasERecusas) {
  const TCampoFixo d2{QStringLiteral("D2"), QStringLiteral("Valor Total do DAV")};
  const struct {
    double valor;
    int largura, casas;
    const char* esperado;  // nullptr: refused
    const char* mostrado;
  } casos[] = {
      {1234567.89, 9, 2, "123456789", nullptr},
      {1234567.89, 8, 2, nullptr, "1.234.567,89"},
      {999999.99, 8, 2, "99999999", nullptr},
      {0.005, 4, 2, "0001", nullptr},
      {-12.5, 6, 2, "001250", nullptr},
      {2.5, 7, 3, "0002500", nullptr},
      {12345.678, 7, 3, nullptr, "12.345,678"},
      {0, 1, 2, "0", nullptr},
      {99999999999.99, 13, 2, "9999999999999", nullptr},
      {100000000000.0, 13, 2, nullptr, "100.000.000.000,00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.valor) + " em " + std::to_string(c.largura));
    if (c.esperado) {
      EXPECT_EQ(CampoFixoValor(c.valor, c.largura, c.casas, d2), QString::fromLatin1(c.esperado));
      continue;
    }
    try {
      CampoFixoValor(c.valor, c.largura, c.casas, d2);
      ADD_FAILURE() << "not refused";
    } catch (const ErroCampoFixo& e) {
      EXPECT_EQ(e.Mensagem(), QStringLiteral("O valor %1 não cabe no campo Valor Total do DAV (%2 posições) do registro "
                                             "D2: o arquivo não foi gravado.")
                                  .arg(QString::fromUtf8(c.mostrado))
                                  .arg(c.largura));
    }
  }
  EXPECT_EQ(CampoFixoInteiro(42, 6), "000042");
  EXPECT_EQ(CampoFixoDigitos("123456", 6), "123456");
  EXPECT_THROW(CampoFixoDigitos("1234567", 6), ErroCampoFixo);
  EXPECT_THROW(CampoFixoInteiro(1000, 3), ErroCampoFixo);
  EXPECT_EQ(CampoFixo("AB", 4, QLatin1Char('0')), "00AB");
  EXPECT_THROW(CampoFixo("ABCDE", 4, QLatin1Char('0')), ErroCampoFixo);
}

// A writer that checks its lines: the value is kept whole in the line and
// refused with the line's record and the field's first position, or its
// number in a delimited line; a field named at the call is refused at once.
TEST(CampoFixo, LinhasConferidasPelaPosicao) {
  TLinhasCampoFixo linhas;
  const QString boa = QStringLiteral("54") + CampoFixoValor(12.5, 12, 2);
  TLinhasCampoFixo::ConferirPosicao(QStringLiteral("54"), boa);
  const QString longa = QStringLiteral("54ABC") + CampoFixoValor(12345678901.23, 12, 2) + QStringLiteral("XYZ");
  try {
    TLinhasCampoFixo::ConferirPosicao(QStringLiteral("54"), longa);
    ADD_FAILURE() << "not refused";
  } catch (const ErroCampoFixo& e) {
    EXPECT_EQ(e.Mensagem(), "O valor 12.345.678.901,23 não cabe no campo da posição 6 (12 posições) do registro 54: o "
                            "arquivo não foi gravado.");
  }
  const QString sped = QStringLiteral("|C405|10052013|001|") + CampoFixoInteiro(1234567, 6) + QStringLiteral("|");
  try {
    TLinhasCampoFixo::ConferirDelimitada(QStringLiteral("C405"), sped, QLatin1Char('|'));
    ADD_FAILURE() << "not refused";
  } catch (const ErroCampoFixo& e) {
    EXPECT_EQ(e.Onde.Campo, "04");
    EXPECT_EQ(e.Valor, "1234567");
  }
  // One left over at the end of the file is refused too.
  CampoFixoInteiro(1000, 3);
  EXPECT_THROW(linhas.Concluir(), ErroCampoFixo);
  EXPECT_NO_THROW(linhas.Concluir());
  EXPECT_THROW(CampoFixoInteiro(1000, 3, {QStringLiteral("D9"), QStringLiteral("Total")}), ErroCampoFixo);
}

}  // namespace
