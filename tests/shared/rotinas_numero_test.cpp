// Number texts, the system's roundings, padded numbers and the amount in words.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "shared/proceda.h"
#include "support/teste.h"

namespace {

using N = TFormProceda;

// A hub (not connected) whose `Decimais` setting the test chooses.
class ComDecimais {
public:
  // The hub is built on the temporary folder, and the setting is changed only afterwards, as text.
  // The tests keep the object just for its lifetime: the static roundings take no hub, yet their
  // results follow this setting.
  explicit ComDecimais(const char* decimais) : m_hub(m_pasta.path()) { m_hub.Decimais.Text = decimais; }

private:
  // The order of these two members matters. The folder must exist before the hub gets its path,
  // and being destroyed last it is removed only after the hub is gone.
  QTemporaryDir m_pasta;
  TFormProceda m_hub;
};

TEST(RotinasNumero, Renderizacoes) {
  // "precisao" counts significant digits and "decimais" the places after the comma. The value
  // rounded is the one held in binary, so 2.675 goes down while 1.0051 goes up. A negative that
  // rounds to zero loses its sign, and a carry may add a group: 999.995 becomes 1.000,00.
  struct {
    double valor;
    int decimais, precisao;
    const char* agrupado;
  } casos[] = {
      {2.675, 2, 10, "2,67"},  // held as 2,67499999...
      {1.005, 2, 10, "1,00"},
      {1.0051, 2, 10, "1,01"},
      {-2.5, 0, 10, "-3"},  // half away from zero
      {1234567.891, 2, 10, "1.234.567,89"},
      {999.995, 2, 10, "1.000,00"},
      {0.006, 2, 10, "0,01"},
      {0.004, 2, 10, "0,00"},
      {-0.001, 2, 10, "0,00"},
      {0, 3, 10, "0,000"},
      {123456789.5, 2, 10, "123.456.789,50"},
      {12345678901.0, 2, 10, "1,23456789E10"},  // more integer digits than the precision
      {33.5, 0, 2, "34"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(N::TextoAgrupado(c.valor, c.decimais, c.precisao), QString::fromUtf8(c.agrupado)) << c.valor;

  // The general form keeps up to 15 significant digits, which hides the binary tail of 0.1 + 0.2.
  // It turns to an exponent when the integer part needs a sixteenth digit, as 1e15 does, or below
  // 0.0001.
  struct {
    double valor;
    const char* geral;
  } gerais[] = {{0, "0"},        {1234.5, "1234,5"},   {0.1 + 0.2, "0,3"},      {0.0001, "0,0001"},
                {0.00001, "1E-5"}, {-1.5e-5, "-1,5E-5"}, {1e15, "1E15"},          {123456789012345.0, "123456789012345"},
                {1.0 / 3, "0,333333333333333"}, {std::numeric_limits<double>::quiet_NaN(), "NAN"}};
  for (const auto& c : gerais) EXPECT_EQ(N::TextoGeral(c.valor), QString::fromUtf8(c.geral)) << c.valor;

  // The plain text, and the same appended to a text (which keeps what it held):
  // the rounding that carries into a new digit, a rounded zero without its
  // sign, half away from zero, more integer digits than the precision.
  struct {
    double valor;
    int decimais;
    const char* simples;
  } simples[] = {{1234567.891, 2, "1234567,89"}, {9.9999999, 0, "10"},      {-999.9951, 2, "-1000,00"},
                 {99.5, 0, "100"},               {-2.5, 0, "-3"},          {0.125, 2, "0,13"},
                 {-0.004, 2, "0,00"},            {1e-20, 18, "0,000000000000000000"}, {1e19, 2, "1E19"},
                 {std::numeric_limits<double>::infinity(), 2, "INF"}};
  for (const auto& c : simples) {
    EXPECT_EQ(N::TextoSimples(c.valor, c.decimais), QString::fromUtf8(c.simples)) << c.valor;
    QString texto = QStringLiteral("|C170|");
    N::AcrescentarTextoSimples(texto, c.valor, c.decimais);
    EXPECT_EQ(texto, QStringLiteral("|C170|") + QString::fromUtf8(c.simples)) << c.valor;
  }
}

TEST(RotinasNumero, TextoParaNumero) {
  // Nothing here fails loudly: text that cannot be read, a double sign and a number beyond 64 bits
  // all give 0, the same as a real zero. A slash or an asterisk is skipped, so "12/3" reads as
  // 123.
  struct {
    const char* texto;
    qint64 inteiro;
  } inteiros[] = {{" 42 ", 42}, {"1.234", 1234}, {"1.234.567", 0}, {"12/3", 123}, {"1*2", 12}, {"abc", 0},
                  {"", 0},      {"-7", -7},      {"+7", 7},          {"+-7", 0},   {"99999999999999999999", 0}};
  for (const auto& c : inteiros) EXPECT_EQ(N::TextoParaInteiro(QString::fromUtf8(c.texto)), c.inteiro) << c.texto;

  // The comma is the decimal mark and the point only separates thousands, so "1.5" is 15. A second
  // comma makes the text unreadable and gives 0.
  struct {
    const char* texto;
    double valor;
  } valores[] = {{"1.234,56", 1234.56}, {"1.5", 15}, {"", 0}, {" -2,5 ", -2.5}, {"1,5E-5", 1.5e-5}, {"1,2,3", 0},
                 {"abc", 0},           {"3,", 3}};
  for (const auto& c : valores) EXPECT_DOUBLE_EQ(N::TextoParaValor(QString::fromUtf8(c.texto)), c.valor) << c.texto;

  EXPECT_EQ(N::ParteInteira(QStringLiteral("1.234.567,89")), 1234567);
  // With no comma in the text the point ends the integer part, so this gives 1 where
  // TextoParaInteiro reads the same text as 1234.
  EXPECT_EQ(N::ParteInteira(QStringLiteral("1.234")), 1);
  EXPECT_EQ(N::ParteInteira(QStringLiteral("42,9")), 42);
  // The digits after the comma come back as a whole number, at most three of them. They are not
  // scaled: "1,5" gives 5 and "1,500" gives 500, although the amounts are equal.
  EXPECT_EQ(N::DecimaisDoTexto(QStringLiteral("1,5")), 5);
  EXPECT_EQ(N::DecimaisDoTexto(QStringLiteral("1,500")), 500);
  EXPECT_EQ(N::DecimaisDoTexto(QStringLiteral("1,23456")), 234);
  EXPECT_EQ(N::DecimaisDoTexto(QStringLiteral("15")), 0);
  EXPECT_EQ(N::DecimaisDoTexto(QStringLiteral("1,ab")), 0);
  EXPECT_EQ(N::SoValor(QStringLiteral("R$ 1.234,56 ")), QStringLiteral("1.234,56"));
  // A zero counts as not filled in, so the default replaces it.
  EXPECT_DOUBLE_EQ(N::NumeroOuPadrao(QStringLiteral("0"), QStringLiteral("2,5")), 2.5);
  EXPECT_DOUBLE_EQ(N::NumeroOuPadrao(QStringLiteral("3"), QStringLiteral("2,5")), 3);
  EXPECT_EQ(N::SomaDigitos(QStringLiteral("123")), 129);
  EXPECT_EQ(N::InteiroParaTexto(-45), QStringLiteral("-45"));
}

TEST(RotinasNumero, NumerosParaTexto) {
  // SQL needs the point as decimal mark and no thousands separator, whatever the screen texts use.
  // Very small values come out with an exponent.
  EXPECT_EQ(N::NumeroSql(0), QStringLiteral("0"));
  EXPECT_EQ(N::NumeroSql(1234.5), QStringLiteral("1234.5"));
  EXPECT_EQ(N::NumeroSql(-0.25), QStringLiteral("-0.25"));
  EXPECT_EQ(N::NumeroSql(0.00001), QStringLiteral("1E-5"));

  EXPECT_EQ(N::ZerosEsquerda(7, 2), QStringLiteral("07"));
  EXPECT_EQ(N::ZerosEsquerda(123, 2), QStringLiteral("123"));
  // The width includes the sign: four places hold the minus and three digits.
  EXPECT_EQ(N::ZerosEsquerda(-5, 4), QStringLiteral("-005"));
  EXPECT_EQ(N::ZerosEsquerda(0, 3), QStringLiteral("000"));

  // Six integer digits and two decimals are joined without a mark: 12,5 becomes 000012 and 50.
  EXPECT_EQ(N::NumeroFixo(QStringLiteral("12,5"), 6, 2), QStringLiteral("00001250"));
  EXPECT_EQ(N::NumeroFixo(QStringLiteral("1.234.567,891"), 6, 2), QStringLiteral("1234567891"));  // never cut
  // Without a comma no decimals are added, so the result has five digits, not seven.
  EXPECT_EQ(N::NumeroFixo(QStringLiteral("42"), 5, 2), QStringLiteral("00042"));
}

TEST(RotinasNumero, ArredondarComDuasCasas) {
  ComDecimais hub("2");
  // The step up comes before the exact half: 1.0045 already gives 1.01, while 1.0044 stays at
  // 1.00. This also lifts values held just under the half, such as 2.675. Negatives are not
  // mirrored: 1.005 goes to 1.01 but -1.005 to -1.00.
  struct {
    double valor, esperado;
  } casos[] = {{1.0045, 1.01}, {1.0044, 1.00}, {1.0049, 1.01}, {2.675, 2.68}, {1.005, 1.01}, {-1.005, -1.00},
               {0.285, 0.29},  {1.994, 1.99},  {10.125, 10.13}, {0, 0},        {1234567.455, 1234567.46}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(N::Arredondar(2, c.valor), c.esperado) << c.valor;

  // This one has no such margin: 2.675 is held slightly below the half and goes down, so it cannot
  // replace Arredondar without changing cents.
  EXPECT_DOUBLE_EQ(N::Arredonda2(2.675), 2.67);
  EXPECT_DOUBLE_EQ(N::Arredonda2(2.6751), 2.68);
  EXPECT_DOUBLE_EQ(N::Arredonda4(1.00005), 1.0001);
  EXPECT_DOUBLE_EQ(N::ArredondaDecimais(1, 2.25), 2.3);
}

TEST(RotinasNumero, ArredondarComTresEQuatroCasas) {
  ComDecimais hub("3");
  EXPECT_DOUBLE_EQ(N::Arredondar(2, 1.005), 1.006);  // argument 2 rounds to the setting's three decimals
  EXPECT_DOUBLE_EQ(N::Arredondar(3, 1.0005), 1.001);
  EXPECT_DOUBLE_EQ(N::Arredondar(3, 1.0004), 1.000);
  EXPECT_DOUBLE_EQ(N::Arredondar(3, 2.6745), 2.675);
  // Argument 4 rounds to four decimals although the setting says three.
  EXPECT_DOUBLE_EQ(N::Arredondar(4, 1.00005), 1.0001);
  EXPECT_DOUBLE_EQ(N::Arredondar(4, 1.00004), 1.0000);
  EXPECT_DOUBLE_EQ(N::Arredondar(4, 3.14159), 3.1416);

  // Arredonda3 steps up from a fourth decimal of 4: 1.2344 gives 1.235, where Arredondar(3, ...)
  // leaves 1.0004 at 1.000. The two are not interchangeable.
  struct {
    double valor, esperado;
  } casos[] = {{1.2344, 1.235}, {1.2343, 1.234}, {1.2345, 1.235}, {0.0005, 0.001}, {2.0, 2.0}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(N::Arredonda3(c.valor), c.esperado) << c.valor;
}

// Zero decimals in the setting switch the rounding off; they do not round to a whole number.
TEST(RotinasNumero, SemCasasConfiguradasNaoArredonda) {
  ComDecimais hub("0");
  EXPECT_DOUBLE_EQ(N::Arredondar(2, 1.23456), 1.23456);
  EXPECT_DOUBLE_EQ(N::Arredonda3(1.23456), 1.23456);
}

TEST(RotinasNumero, Truncamentos) {
  {
    // The inner blocks end one hub's life before the next is made, so each group of checks runs
    // under its own setting.
    ComDecimais hub("2");
    // Digits are cut toward zero on both sides: 1.239 gives 1.23 and -1.239 gives -1.23, with no
    // rounding.
    struct {
      double valor, esperado;
    } casos[] = {{1.239, 1.23}, {0.0009, 0}, {-0.0009, 0}, {-1.239, -1.23}, {5, 5}, {1e-5, 0}, {2e20, 0}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(N::TruncaDecimais(c.valor), c.esperado) << c.valor;
  }
  {
    ComDecimais hub("3");
    EXPECT_DOUBLE_EQ(N::TruncaDecimais(1.23987), 1.239);
  }
  EXPECT_DOUBLE_EQ(N::TruncarValor(1, 1234.56), 1234.5);
  EXPECT_DOUBLE_EQ(N::TruncarValor(3, 1.2345), 1.23);  // formatted to two decimals first
  // Cuts straight from the value, so three decimals are really kept, unlike with TruncarValor just
  // above.
  EXPECT_DOUBLE_EQ(N::TruncarDecimais(3, 1234.56789), 1234.567);
  EXPECT_DOUBLE_EQ(N::TruncarDecimais(0, 9.99), 9);
}

TEST(RotinasNumero, MedidasDeVidro) {
  // Both go up to the next step, not to the nearest: 2.11 becomes 2.2 in tenths and 2.15 in half
  // tenths. A value already on a step stays there, and an excess under half a thousandth is
  // ignored: 2.1004 stays 2.1, while 2.1006 moves on to 2.2.
  struct {
    double valor, decimo, meioDecimo;
  } casos[] = {{2.05, 2.1, 2.05},  {2.1, 2.1, 2.1},     {2.11, 2.2, 2.15},   {2.95, 3.0, 2.95},  {1.05, 1.1, 1.05},
               {0.05, 0.1, 0.05},  {1.0004, 1, 1},      {2.1004, 2.1, 2.1},  {2.1006, 2.2, 2.15}, {1.005, 1.005, 1.005},
               {2.005, 2.1, 2.05}, {2.01, 2.1, 2.05},   {2.06, 2.1, 2.1},    {2.15, 2.2, 2.15},  {0.03, 0.1, 0.05},
               {1.07, 1.1, 1.1},   {0.005, 0.005, 0.005}};
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(N::ArredondaDecimo(c.valor), c.decimo) << c.valor;
    EXPECT_DOUBLE_EQ(N::ArredondaMeioDecimo(c.valor), c.meioDecimo) << c.valor;
  }
}

// The words are built in groups of three digits. "DE" comes before the currency only when the
// number ends in whole millions or billions: 1000000 takes it, 2000001 does not. Zero has its own
// word, but 0.004, which rounds to no centavos, gives an empty text.
TEST(RotinasNumero, ValorExtenso) {
  struct {
    double valor;
    const char* extenso;
  } casos[] = {
      {0, "ZERO"},
      {1, "UM REAL"},
      {100, "CEM REAIS"},
      {110, "CENTO E DEZ REAIS"},
      {101, "CENTO E UM REAIS"},
      {1001, "UM MIL E UM REAIS"},
      {1000, "UM MIL REAIS"},
      {1234.56, "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
      {1000000, "UM MILHAO DE REAIS"},
      {3000000, "TRES MILHOES DE REAIS"},
      {2000001.10, "DOIS MILHOES E UM REAIS E DEZ CENTAVOS"},
      {2000000001.10, "DOIS BILHOES E UM REAIS E DEZ CENTAVOS"},
      // The last group joins with E below a hundred or at a whole hundred,
      // with or without centavos.
      {0.50, "CINQUENTA CENTAVOS"},
      {1.01, "UM REAL E UM CENTAVO"},
      {1001.50, "UM MIL E UM REAIS E CINQUENTA CENTAVOS"},
      {1100, "UM MIL E CEM REAIS"},
      {1234, "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS"},
      {1000000.01, "UM MILHAO DE REAIS E UM CENTAVO"},
      {1100000, "UM MILHAO E CEM MIL REAIS"},
      {2000000000, "DOIS BILHOES DE REAIS"},
      {1234567, "UM MILHAO, DUZENTOS E TRINTA E QUATRO MIL, QUINHENTOS E SESSENTA E SETE REAIS"},
      {1000000000, "UM BILHAO DE REAIS"},
      {0.01, "UM CENTAVO"},
      {0.15, "QUINZE CENTAVOS"},
      {0.004, ""},
      {1.999, "DOIS REAIS"},  // spelled as rounded to centavos
      {999999999999.99,
       "NOVECENTOS E NOVENTA E NOVE BILHOES, NOVECENTOS E NOVENTA E NOVE MILHOES, NOVECENTOS E NOVENTA E NOVE "
       "MIL, NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
      {21.17, "VINTE E UM REAIS E DEZESSETE CENTAVOS"},
  };
  for (const auto& c : casos) EXPECT_EQ(N::ValorExtenso(c.valor), QString::fromUtf8(c.extenso)) << c.valor;

  // The currency names are globals shared by the whole test program, so they are saved here and
  // put back below; otherwise later tests would spell amounts in KWANZA. The check between is an
  // EXPECT, which lets the restore run even when it fails.
  const QString singular = MoedaSingular, plural = MoedaPlural;
  MoedaSingular = QStringLiteral("KWANZA");
  MoedaPlural = QStringLiteral("KWANZAS");
  EXPECT_EQ(N::ValorExtenso(1), QStringLiteral("UM KWANZA"));
  MoedaSingular = singular;
  MoedaPlural = plural;
}

TEST_F(TesteComBanco, SomaCampoEQuantidadeRegistros) {
  // The connection must come first, since the statements below create and fill the table. The
  // values add up to 1.5 + 2.25 - 0.75 = 3.0, exact in binary.
  Conectar();
  Sql(QStringLiteral("create table valores (v double, nome varchar(10))"), Nome());
  Sql(QStringLiteral("insert into valores values (1.5, 'A'), (2.25, 'B'), (-0.75, 'C')"), Nome());

  TConsulta q(&Proceda->VarnelRede);
  q.SetSQL(QStringLiteral("SELECT V, NOME FROM VALORES"));
  EXPECT_DOUBLE_EQ(N::SomaCampo(q, QStringLiteral("v")), 3.0);  // a closed query is opened
  EXPECT_TRUE(q.Active());
  EXPECT_EQ(q.RecNo(), 1);
  // Leaves the first row on purpose: a sum from the current row would miss the earlier ones.
  // Afterwards the cursor is on row 1, not back where the caller had it.
  q.Last();
  EXPECT_DOUBLE_EQ(N::SomaCampo(q, QStringLiteral("v")), 3.0);  // an open one is summed from its first row
  EXPECT_EQ(q.RecNo(), 1);

  TConsulta tabela(&Proceda->VarnelRede);
  tabela.SetSQL(QStringLiteral("select * from valores"));
  EXPECT_EQ(N::QuantidadeRegistros(tabela), 3);
  EXPECT_FALSE(tabela.Active());  // opened for the count and closed again
  // A query that was already open stays open after the count, but its position is lost: it goes
  // from the last row to the first.
  tabela.Open();
  tabela.Last();
  EXPECT_EQ(N::QuantidadeRegistros(tabela), 3);
  EXPECT_TRUE(tabela.Active());
  EXPECT_EQ(tabela.RecNo(), 1);

  TConsulta vazia(&Proceda->VarnelRede);
  vazia.SetSQL(QStringLiteral("select * from valores where v > 100"));
  EXPECT_EQ(N::QuantidadeRegistros(vazia), 0);
}

TEST(RotinasNumero, Pequenas) {
  // The comparison is signed; by magnitude -7 would win.
  EXPECT_EQ(N::MaiorValor(3, -7), 3);
  EXPECT_DOUBLE_EQ(N::Absoluto(-2.5), 2.5);
  EXPECT_DOUBLE_EQ(N::Absoluto(2.5), 2.5);
}

}  // namespace
