// Boletos: check digits, the due-date factor, field fitting, the ten banks'
// digits, free fields and printed forms, barcodes and digitable lines
// checked against the independent checker of the published layout, and the
// remittance driver.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_codigo.h"
#include "support/boleto_conferencia.h"
#include "support/boleto_titulos.h"

namespace {

namespace cb = conferencia_boleto;

// Takes the same filling step as the tests that build the title themselves, and returns a
// std::string so that the result compares directly with literals.
std::string codigoBarrasBoleto(const cb::Titulo& d) {
  TRLBTitulo t;
  preencherTituloBoleto(t, d);
  return MontarCodigoBarras(t).Codigo.toStdString();
}

TEST(BoletoDigitos, ModulosDoLayout) {
  // For 12345, modulo 10 doubles alternate digits from the right and adds the digits of each
  // product: 1 + 4 + 6 + 2 + 2 = 15, so the digit is 5. Modulo 11 weighs from the right with 2, 3,
  // 4, 5, 6: the sum is 50, the remainder 6 and the digit 5. The third argument asks for the
  // remainder itself, hence 6 in that case.
  struct Caso {
    QString r, esperado;
  } casos[] = {
      {Modulo10(QStringLiteral("12345")), QStringLiteral("5")},
      {Modulo10(QStringLiteral("5")), QStringLiteral("9")},
      {Modulo10(QStringLiteral("19")), QStringLiteral("0")},
      {Modulo11(QStringLiteral("12345"), 9), QStringLiteral("5")},
      {Modulo11(QStringLiteral("12345"), 9, true), QStringLiteral("6")},
      {Modulo11(QStringLiteral("0"), 9), QStringLiteral("0")},
      {Modulo11CodigoBarras(QStringLiteral("12345"), 9), QStringLiteral("5")},
      {Modulo11CodigoBarras(QStringLiteral("0"), 9), QStringLiteral("1")},
      {Modulo11(QStringLiteral("0900000000002"), 7, true), QStringLiteral("1")},
  };
  for (const auto& c : casos) EXPECT_EQ(c.r, c.esperado);
  // Letters and blanks are refused with an exception instead of being skipped, so a field has to
  // be stripped to digits before its check digit is asked for.
  EXPECT_THROW(Modulo10(QStringLiteral("12a")), ErroConversaoBoleto);
  EXPECT_THROW(Modulo11(QStringLiteral("1 2")), ErroConversaoBoleto);
  // The digits agree with the checker's over many numbers.
  for (int n = 0; n < 5000; n += 7) {
    // The multiplier spreads the samples from 0 up to about 39.6 million, so lengths from one to
    // eight digits are compared. Modulo11 is called here with its default base.
    const std::string s = std::to_string(n * 7919LL);
    ASSERT_EQ(Modulo10(QString::fromStdString(s)).toInt(), cb::mod10(s)) << s;
    ASSERT_EQ(Modulo11(QString::fromStdString(s)).toInt(), cb::dv11(s)) << s;
  }
}

TEST(BoletoDigitos, FatorDeVencimentoReiniciaEm2025) {
  // The factor goes up by one a day until 9999 on 21 February 2025 and starts again at 1000 the
  // next day. 10 May 2025 is 77 days after that restart, hence 1077. A null date gives 0, not an
  // error.
  struct Caso {
    QDate data;
    const char* fator;
  } casos[] = {{QDate(2000, 7, 3), "1000"},  {QDate(2024, 5, 10), "9712"}, {QDate(2025, 2, 21), "9999"},
               {QDate(2025, 2, 22), "1000"}, {QDate(2025, 5, 10), "1077"}, {QDate(), "0"}};
  for (const auto& c : casos) EXPECT_EQ(CalcularFatorVencimento(c.data), QLatin1String(c.fator)) << c.fator;
  // Steps of 53 days walk through both sides of the 2025 restart. They need not land on the
  // restart day, which is why the table above pins the two days around it.
  for (QDate d(2000, 7, 3); d.year() < 2050; d = d.addDays(53)) {
    cb::Titulo t;
    t.Ano = d.year();
    t.Mes = d.month();
    t.Dia = d.day();
    ASSERT_EQ(CampoN(CalcularFatorVencimento(d), 4).toStdString(), cb::fator(t)) << d.toString().toStdString();
  }
}

TEST(BoletoModelo, CodigoDigitoECampos) {
  // The code is filled to three digits and its digit is modulo 11 over them. For 237 the sum is 14
  // + 9 + 8 = 31, remainder 9, digit 2. For 104 the sum is 12, remainder 1, and the resulting 10
  // is written as 0. A code made of zeros counts as no bank and leaves both texts empty.
  struct CasoBanco {
    const char* dado;
    const char* codigo;
    const char* digito;
  } bancos[] = {{"1", "001", "9"},   {"237", "237", "2"}, {"341", "341", "7"}, {"104", "104", "0"},
                {"33", "033", "7"},  {"0", "", ""},       {"00", "", ""},      {"000", "", ""}};
  for (const auto& c : bancos) {
    TRLBanco b;
    b.SetCodigo(QString::fromLatin1(c.dado));
    EXPECT_EQ(b.Codigo(), QLatin1String(c.codigo)) << c.dado;
    EXPECT_EQ(b.Digito(), QLatin1String(c.digito)) << c.dado;
  }
  // Text is trimmed, put in capitals and stripped of accents, and a character with no plain form,
  // such as ? or ×, becomes a blank that still takes its place. A right-aligned field that is too
  // long keeps its end, so 12345 in three places gives 345. The fill is converted as well: x
  // arrives as X and a dash as a blank.
  struct CasoCampo {
    QString texto;
    int largura;
    bool esquerda;
    QChar fill;
    QString esperado;
  } campos[] = {
      {QStringLiteral("ação"), 6, true, QLatin1Char('0'), QStringLiteral("ACAO00")},
      {QStringLiteral("12345"), 3, false, QLatin1Char('0'), QStringLiteral("345")},
      {QStringLiteral("7"), 3, false, QLatin1Char('-'), QStringLiteral("  7")},
      {QStringLiteral("a?b"), 3, true, QLatin1Char(' '), QStringLiteral("A B")},
      {QStringLiteral("  São João  "), 10, true, QLatin1Char('x'), QStringLiteral("SAO JOAOXX")},
      {QStringLiteral("Ñu×Ø"), 4, false, QChar(0), QStringLiteral("NU  ")},
      {QStringLiteral("R$ 1.234,5"), 12, false, QLatin1Char(' '), QStringLiteral("  R$ 1.234,5")},
  };
  for (const auto& c : campos)
    EXPECT_EQ(FormatarCampo(c.texto, c.largura, c.esquerda, c.fill), c.esperado) << c.texto.toStdString();
  EXPECT_EQ(TMoedaBoleto(250.5).Centavos(), 25050);
  // 0.125 is exactly 12.5 centavos and a double holds it without error, so this pins the rounding
  // of a half upwards.
  EXPECT_EQ(TMoedaBoleto(0.125).Centavos(), 13);
}

TEST(BoletoModelo, CopiaLevaOQueARemessaLe) {
  // Each field set here gets a value different from its creation default. Otherwise a field that
  // was not copied could not be told from one that was.
  TRLBTitulo origem;
  origem.NossoNumero = QStringLiteral("123");
  origem.Carteira = QStringLiteral("09");
  origem.AceiteNovo = QStringLiteral("A");
  origem.Cip = QStringLiteral("555");
  origem.LayoutNN = lnC6_N5;
  origem.PercentualMulta = 2;
  origem.ValorDocumento = 10.5;
  origem.DataVencimento = QDate(2026, 1, 2);
  origem.Instrucoes = {QStringLiteral("NÃO RECEBER APÓS 30 DIAS")};
  origem.Cedente.CodigoCedente = QStringLiteral("99");
  origem.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237"));
  origem.Sacado.Nome = QStringLiteral("MARIA");
  origem.Sacado.SacadorAvalista = QStringLiteral("JOSE");
  // One letter too many on purpose: the state in the copy has two letters, SP.
  origem.Sacado.Endereco.Estado = QStringLiteral("SPX");
  TRLTituloList lista;
  const TRLBTitulo* copia = lista.AdicionarCopia(origem);
  ASSERT_EQ(lista.Count(), 1);
  // The returned pointer is the list's own entry, so a change made through it is a change to the
  // batch.
  EXPECT_EQ(lista.Items(0), copia);
  EXPECT_EQ(copia->NossoNumero, QLatin1String("123"));
  EXPECT_EQ(copia->ValorDocumento, origem.ValorDocumento);
  EXPECT_EQ(copia->DataVencimento, origem.DataVencimento);
  EXPECT_EQ(copia->Instrucoes, origem.Instrucoes);
  EXPECT_EQ(copia->Cedente.CodigoCedente, QLatin1String("99"));
  EXPECT_EQ(copia->Banco().Codigo(), QLatin1String("237"));
  EXPECT_EQ(copia->Sacado.Nome, QLatin1String("MARIA"));
  EXPECT_EQ(copia->Sacado.Endereco.Estado, QLatin1String("SP"));
  // Not copied: they start at their creation defaults.
  EXPECT_TRUE(copia->AceiteNovo.isEmpty());
  EXPECT_TRUE(copia->Cip.isEmpty());
  EXPECT_EQ(copia->LayoutNN, lnN11);
  EXPECT_TRUE(copia->PercentualMulta.Zero());
  EXPECT_TRUE(copia->Sacado.SacadorAvalista.isEmpty());
  // Clearing comes last because the checks above read through the pointer to the list's entry.
  lista.Clear();
  EXPECT_EQ(lista.Count(), 0);
}

TEST(BoletoCodigo, ExemplosPublicados) {
  // The expected code splits into bank 237, currency 9, check digit 8, factor 9712, value
  // 0000010000 and a free field of 25 digits: agency 1234, carteira 09, number 00000000002,
  // account 0056789 and a closing 0.
  const cb::Titulo bradesco{"237", 2024, 5, 10, 10000, "1234", "56789", "0", "09", "2", "", "", ""};
  TRLBTitulo t;
  preencherTituloBoleto(t, bradesco);
  const QString codigo = MontarCodigoBarras(t).Codigo;
  EXPECT_EQ(codigo, QLatin1String("23798971200000100001234090000000000200567890"));
  EXPECT_EQ(MontarLinhaDigitavel(codigo), QLatin1String("23791.23405 90000.000001 02005.678905 8 97120000010000"));
  // Carteira 09 and the number in eleven digits give 9 x 7 + 2 x 2 = 67 with weights 2 to 7. The
  // remainder is 1, which this bank prints as P.
  EXPECT_EQ(t.CalcularDigitoNossoNumero(), QLatin1String("P"));
  cb::Titulo bradesco2025 = bradesco;
  // Moving the year changes the factor from 9712 to 1077 and, as a result, the general check digit
  // from 8 to 5. The free field stays the same.
  bradesco2025.Ano = 2025;
  EXPECT_EQ(codigoBarrasBoleto(bradesco2025), "23795107700000100001234090000000000200567890");
  // With a convênio of seven digits the free field is six zeros, the convênio, the number in ten
  // digits and carteira 18.
  EXPECT_EQ(codigoBarrasBoleto({"001", 2024, 5, 10, 25050, "", "", "", "18", "12345", "1234567", "", ""}),
            "00192971200000250500000001234567000001234518");
  const cb::Titulo santander{"033", 2025, 5, 10, 10000, "", "", "", "101", "6", "", "1234567", ""};
  // Number 6 gives 6 x 2 = 12, remainder 1. The barcode then carries 1 after the twelve digits of
  // the number, while the printed digit checked below is 0.
  EXPECT_EQ(codigoBarrasBoleto(santander), "03397107700000100009123456700000000000610101");
  preencherTituloBoleto(t, santander);
  EXPECT_EQ(t.CalcularDigitoNossoNumero(), QLatin1String("0"));
}

TEST(BoletoCodigo, DezBancosConferemComOLayout) {
  // Code, line and number digit are each compared with the checker's own calculation, so an error
  // in the code under test is not repeated in the expected value.
  for (const cb::Titulo& d : TitulosBoletoTeste()) {
    SCOPED_TRACE(d.Banco + " NN " + d.NossoNumero);
    TRLBTitulo t;
    preencherTituloBoleto(t, d);
    const QString codigo = MontarCodigoBarras(t).Codigo;
    const QString linha = MontarLinhaDigitavel(codigo);
    EXPECT_EQ(codigo.toStdString(), cb::codigoBarras(d));
    // Conferir returns the list of differences it finds, and an empty list means that the code and
    // the line agree with the title.
    EXPECT_EQ(cb::Conferir(codigo.toStdString(), linha.toStdString(), d), std::vector<std::string>{});
    EXPECT_EQ(linha.toStdString(), cb::linhaDigitavel(codigo.toStdString()));
    EXPECT_EQ(t.CalcularDigitoNossoNumero().toStdString(), cb::dvNossoNumero(d));
    // The bars drawn for the code read back as the code.
    const QImage barras = DesenharCodigoBarras(codigo);
    // The width follows from the 44 digits: 22 pairs of 6 narrow and 4 wide elements, with wide
    // three times narrow, take 22 x 18 = 396 columns. The start adds 4 and the stop 5, which makes
    // 405 at one pixel per narrow element, with no margin at the sides.
    EXPECT_EQ(barras.width(), 405);
    EXPECT_EQ(barras.height(), 50);
    std::vector<int> larguras;
    for (int x = 0; x < barras.width(); ++x) {
      const bool preto = qGray(barras.pixel(x, 25)) < 128;
      // Widths are kept as bar, space, bar and so on, so an even count means that a bar comes
      // next. A new entry opens when the pixel's colour is the one due next, and otherwise the
      // column extends the last entry. The first column has to be black, since back() needs an
      // entry to exist.
      if (larguras.size() % 2 == size_t(preto ? 0 : 1)) larguras.push_back(0);
      ++larguras.back();
    }
    EXPECT_EQ(cb::DecodificarItf(larguras), codigo.toStdString());
  }
  // Bank rules the free field shows.
  const QString hsbc = QString::fromStdString(codigoBarrasBoleto(TitulosBoletoTeste()[6]));
  EXPECT_EQ(hsbc.mid(19 + 20, 4), QLatin1String("0325"));
  const QString unibanco = QString::fromStdString(codigoBarrasBoleto(TitulosBoletoTeste()[7]));
  EXPECT_EQ(unibanco.mid(19, 8), QLatin1String("52345678"));
}

// Every bank over nosso-números whose modulo-11 remainder is each of 0 to
// 10: the barcode and the line as the layout builds them; Santander's
// barcode digit is 1 where its printed digit is 0 (remainders 0 and 1).
TEST(BoletoCodigo, CadaRestoDoNossoNumeroEmTodosOsBancos) {
  // Keeps the first sample title of each bank as a model. The sample list may hold several titles
  // for one bank, and the count below makes sure that all ten banks are present.
  std::vector<cb::Titulo> bancos;
  for (const cb::Titulo& d : TitulosBoletoTeste())
    if (std::none_of(bancos.begin(), bancos.end(), [&](const cb::Titulo& b) { return b.Banco == d.Banco; }))
      bancos.push_back(d);
  ASSERT_EQ(bancos.size(), 10u);
  for (const cb::Titulo& modelo : bancos) {
    bool resto[11] = {};
    // The search ends when all eleven remainders have turned up. With weights from 2 upwards, 1 to
    // 5 give 2, 4, 6, 8 and 10, then 6 to 9 give 1, 3, 5 and 7, 13 gives 9 and 14 gives 0, so it
    // stops after 14.
    for (int n = 1, achados = 0; achados < 11; ++n) {
      cb::Titulo d = modelo;
      d.NossoNumero = std::to_string(n);
      const int r = cb::soma11(d.NossoNumero, 9) % 11;
      // A remainder already tried for this bank is skipped, so each bank goes through the checks
      // eleven times.
      if (resto[r]) continue;
      resto[r] = true;
      ++achados;
      SCOPED_TRACE(d.Banco + " NN " + d.NossoNumero + " resto " + std::to_string(r));
      TRLBTitulo t;
      preencherTituloBoleto(t, d);
      const QString codigo = MontarCodigoBarras(t).Codigo;
      const QString linha = MontarLinhaDigitavel(codigo);
      EXPECT_EQ(codigo.toStdString(), cb::codigoBarras(d));
      // The expected line is built from the checker's barcode, not from the one under test, so a
      // wrong barcode shows up here too.
      EXPECT_EQ(linha.toStdString(), cb::linhaDigitavel(cb::codigoBarras(d)));
      EXPECT_EQ(cb::Conferir(codigo.toStdString(), linha.toStdString(), d), std::vector<std::string>{});
      EXPECT_EQ(t.CalcularDigitoNossoNumero().toStdString(), cb::dvNossoNumero(d));
      if (d.Banco == "033") {
        // Inside the free field the digit comes after a fixed 9, the seven digits of the
        // beneficiary's code and the twelve of the number, hence 8 + 12.
        const QString digitoBarras = codigo.mid(19 + 8 + 12, 1);
        EXPECT_EQ(digitoBarras, r <= 1 ? QStringLiteral("1") : t.CalcularDigitoNossoNumero());
        if (r <= 1) {
          EXPECT_EQ(t.CalcularDigitoNossoNumero(), QStringLiteral("0"));
        }
      }
    }
  }
}

TEST(BoletoCodigo, BarrasDoLayoutEErro) {
  // 0 is a narrow element and 1 a wide one. Digit 1 is 10001 and digit 2 is 01001; taking one
  // element from each in turn gives 1001000011, set between the start 0000 and the stop 100.
  EXPECT_EQ(CodificarBarras(QStringLiteral("12")), QLatin1String("00001001000011100"));
  // Digits are coded in pairs, so an odd count gets a zero in front: 123 is drawn as 0123.
  EXPECT_EQ(CodificarBarras(QStringLiteral("123")), QLatin1String("000001001010010111000010100"));
  // Here a wrong character gives the text Erro, where the modulo functions throw, so a caller has
  // to look at the result.
  EXPECT_EQ(CodificarBarras(QStringLiteral("12a")), QLatin1String("Erro"));
}

TEST(BoletoCodigo, RecusasComAMensagemDeCadaChamador) {
  TRLBTitulo t;
  // Setting an unknown code raises nothing. The refusal comes when something needs the bank, and
  // its wording depends on which operation asked.
  t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("999"));
  t.NossoNumero = QStringLiteral("1");
  EXPECT_EQ(ErroBoletoDe([&] { t.Cedente.ContaBancaria.Banco.Nome(); }),
            QStringLiteral("O banco 999 não está disponível"));
  EXPECT_EQ(ErroBoletoDe([&] { MontarCodigoBarras(t); }),
            QStringLiteral("Os boletos para o banco 999 não estão disponíveis"));
  EXPECT_EQ(ErroBoletoDe([&] { t.CalcularDigitoNossoNumero(); }),
            QStringLiteral("Os boletos para o banco 999 não estão disponíveis"));
  // A free field the bank cannot read is refused, naming carteira and convênio.
  for (const cb::Titulo& d : {cb::Titulo{"001", 2026, 1, 1, 100, "1", "1", "", "11", "5", "1234567", "", ""},
                              cb::Titulo{"453", 2026, 1, 1, 100, "1", "1", "", "17", "5", "123456789", "", "1"}}) {
    preencherTituloBoleto(t, d);
    const QString erro = ErroBoletoDe([&] { MontarCodigoBarras(t); });
    EXPECT_TRUE(erro.contains(QStringLiteral("carteira ") + t.Carteira)) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("convênio ") + t.Cedente.ContaBancaria.Convenio)) << erro.toStdString();
  }
  // A value that does not fit ten digits is refused too.
  preencherTituloBoleto(t, {"237", 2026, 1, 1, 10000000000LL, "1", "1", "", "09", "5", "", "", ""});
  EXPECT_TRUE(ErroBoletoDe([&] { MontarCodigoBarras(t); }).contains(QLatin1String("44")));
  TRLBanco banco;
  banco.SetCodigo(QStringLiteral("409"));
  EXPECT_EQ(banco.Nome(), QLatin1String("UNIBANCO"));
  EXPECT_EQ(banco.ImagemBanco(), 15);
}

TEST(BoletoBancos, FormasImpressas) {
  // Date and value stay at zero because the printed forms are checked without them. The first
  // three cases show one bank under three layouts: number alone with its digit, convênio of 7 plus
  // number of 10 without a digit, and convênio of 6 plus number of 5 with a digit, here X. Where
  // the document kind has no abbreviation, banks 409 and 033 print DM and the others shown leave
  // it empty.
  struct Caso {
    cb::Titulo d;
    TLayoutNN layout;
    TEspecieDocumento especie;
    const char *agencia, *nn, *carteira, *esp;
  } casos[] = {
      {{"001", 0, 0, 0, 0, "452", "", "", "18", "123", "1234567", "9876", "5"}, lnN11, edWarrant,
       "0452.00000009876.5", "00000000123.6", "18", ""},
      {{"001", 0, 0, 0, 0, "452", "", "", "18", "123", "1234567", "9876", "5"}, lnC7_N10, edDuplicataMercantil,
       "0452.00000009876.5", "12345670000000123", "18", "DM"},
      {{"001", 0, 0, 0, 0, "452", "", "", "18", "123", "123456", "9876", "5"}, lnC6_N5, edFatura,
       "0452.00000009876.5", "12345600123.X", "18", "FAT"},
      {{"104", 0, 0, 0, 0, "987", "", "", "SR", "82", "", "123", "2"}, lnN11, edWarrant, "0987.00000000123.2",
       "0000000082.5", "SR", ""},
      {{"237", 0, 0, 0, 0, "1234", "", "", "9", "2", "", "12345", "8"}, lnN11, edRecibo, "1234/0012345-8", "2-8",
       "009", ""},
      {{"341", 0, 0, 0, 0, "57", "12345", "", "175", "12345678", "", "123", "4"}, lnN11, edRecibo, "0057/00123-4",
       "175/12345678-1", "175", ""},
      {{"409", 0, 0, 0, 0, "10", "", "", "20", "998877", "", "1234567", "8"}, lnN11, edRecibo, "10/1234567",
       "000000000998877-7", "20 ", "DM"},
      {{"453", 0, 0, 0, 0, "1", "", "", "18", "321", "", "5", ""}, lnN11, edWarrant, "0001.00000000005.",
       "00000000321.", "18", ""},
      {{"033", 0, 0, 0, 0, "1234", "", "", "101", "6", "", "1234567", ""}, lnN11, edWarrant, "1234/1234567-0",
       "0000006", "01", "DM"},
      {{"356", 0, 0, 0, 0, "123", "7654321", "", "20", "5544", "", "", ""}, lnN11, edCheque, "0123/7654321-8",
       "0005544", "20", "CH"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.d.Banco);
    TRLBTitulo t;
    preencherTituloBoleto(t, c.d);
    t.LayoutNN = c.layout;
    t.EspecieDocumento = c.especie;
    // The class is looked up by name, TRLBanco followed by the three-digit code, so a bank's
    // registered name has to keep that form.
    auto classe = CriarClasseBanco(QStringLiteral("TRLBanco") + QString::fromStdString(c.d.Banco));
    ASSERT_TRUE(classe);
    // FormatarBoleto writes its results over these strings. The first two start with text no bank
    // prints, so a field left untouched would fail the comparison, and carteira starts as the
    // title's own and may be reshaped, as 9 into 009 for bank 237.
    QString agencia = QStringLiteral("x"), nn = t.NossoNumero + QStringLiteral("-?"), carteira = t.Carteira, esp;
    classe->FormatarBoleto(t, agencia, nn, carteira, esp);
    EXPECT_EQ(agencia, QLatin1String(c.agencia));
    EXPECT_EQ(nn, QLatin1String(c.nn));
    EXPECT_EQ(carteira, QLatin1String(c.carteira));
    EXPECT_EQ(esp, QLatin1String(c.esp));
  }
}

// A bank that writes two lines, saved or not as it says; or a bank that
// does not publish its remittance.
class BancoRemessaTeste : public TRLBancoClasse {
public:
  explicit BancoRemessaTeste(bool gravar, bool publica = true) : m_gravar(gravar), m_publica(publica) {}
  // Answers yes for the remittance when the test asks for it and leaves other operations to the
  // base class. With publica false the base answers for the remittance too, which is how bank 996
  // comes to be refused.
  bool Publica(const QString& operacao) const override {
    return (m_publica && operacao == QLatin1String("GerarRemessa")) || TRLBancoClasse::Publica(operacao);
  }
  QString GetNomeBanco() const override { return QStringLiteral("TESTE"); }
  int GetImagem() const override { return 0; }
  QString CalcularDigitoNossoNumero(const TRLBTitulo&) const override { return QStringLiteral("0"); }
  // 25 digits is the length of the free field: 44 less the 19 before it.
  QString GetCampoLivreCodigoBarra(const TRLBTitulo&) const override { return QString(25, QLatin1Char('0')); }
  void FormatarBoleto(const TRLBTitulo&, QString&, QString&, QString&, QString&) const override {}
  bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) const override {
    // Lines are added without line ends, which the driver supplies when it writes the file. The
    // count in the header shows how many titles reached this bank.
    linhas << QStringLiteral("HEADER %1").arg(remessa.Titulos.Count()) << QStringLiteral("TRAILER");
    return m_gravar;
  }

private:
  bool m_gravar, m_publica;
};

TEST(BoletoRemessa, PrimeiroTituloEscreveOArquivo) {
  RegistrarClasseBanco(QStringLiteral("TRLBanco997"), [] { return std::make_unique<BancoRemessaTeste>(true); });
  RegistrarClasseBanco(QStringLiteral("TRLBanco998"), [] { return std::make_unique<BancoRemessaTeste>(false); });
  RegistrarClasseBanco(QStringLiteral("TRLBanco996"),
                       [] { return std::make_unique<BancoRemessaTeste>(true, false); });
  QTemporaryDir pasta;
  TRLBRemessa remessa;
  remessa.NomeArquivo = pasta.filePath(QStringLiteral("CB1305.TXT"));
  // The empty list is refused before a bank is looked up, since the bank comes from the first
  // title.
  EXPECT_EQ(ErroBoletoDe([&] { remessa.GerarRemessa(); }),
            QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
  TRLBTitulo t;
  // The banks are mixed on purpose. The first title's bank writes the whole batch, so the header
  // counts 2 although the second title belongs to 237.
  for (const char* banco : {"997", "237"}) {
    t.Cedente.ContaBancaria.Banco.SetCodigo(QString::fromLatin1(banco));
    remessa.Titulos.AdicionarCopia(t);
  }
  EXPECT_TRUE(remessa.GerarRemessa());
  EXPECT_EQ(remessa.TipoMovimento, tmRemessa);
  QFile arquivo(remessa.NomeArquivo);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  // Each line ends in CR LF, the last one included.
  EXPECT_EQ(arquivo.readAll(), QByteArray("HEADER 2\r\nTRAILER\r\n"));
  arquivo.close();
  // A bank that says not to save leaves no file.
  remessa.Titulos.Items(0)->Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("998"));
  // A new name is needed because the first file is still in the folder and would make the check
  // for a missing file fail.
  remessa.NomeArquivo = pasta.filePath(QStringLiteral("outro.txt"));
  EXPECT_FALSE(remessa.GerarRemessa());
  EXPECT_FALSE(QFile::exists(remessa.NomeArquivo));
  // A bank that does not publish the remittance writes no file.
  remessa.Titulos.Items(0)->Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("996"));
  EXPECT_EQ(ErroBoletoDe([&] { remessa.GerarRemessa(); }),
            QStringLiteral("A geração de arquivo remessa para o banco 996 não está disponível"));
  remessa.Titulos.Items(0)->Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("999"));
  // Bank 999 has no registered class, so it stops earlier than 996 and with another message: 996
  // is found but does not offer the operation.
  EXPECT_EQ(ErroBoletoDe([&] { remessa.GerarRemessa(); }),
            QStringLiteral("Processamento de arquivos remessa / retorno para o banco 999 não está disponível"));
}

}  // namespace
