// The counter's quote, capture, print and scale rules as tables of cases.
#include <gtest/gtest.h>

#include "pos/regras/balanca_balcao.h"
#include "pos/regras/orcamento_balcao.h"

namespace {

// The first argument chooses between computing the item from its parts and returning the last
// argument untouched, as 5,697 is below with its third decimal.
TEST(OrcamentoBalcaoRegras, TotaisDoOrcamento) {
  // Truncation: 3 x 1,999 (cut to 2,00) less 3 x 0,10.
  EXPECT_NEAR(TotalItemOrcamento(true, 3, 1.999, 0.10, 0, 9.99), 5.70, 1e-9);
  // The surcharge is per unit, like the discount: 2 x 1,50 + 2 x 0,25 = 3,50. The line total of 0
  // passed last is ignored.
  EXPECT_NEAR(TotalItemOrcamento(true, 2, 1.5, 0, 0.25, 0), 3.50, 1e-9);
  // Otherwise the line's own total.
  EXPECT_DOUBLE_EQ(TotalItemOrcamento(false, 3, 1.999, 0.10, 0, 5.697), 5.697);
  // A discount above the items gives 0.
  EXPECT_DOUBLE_EQ(TotalOrcamentoBalcao(10, 15, 0), 0);
  // 10 less the discounts 2 and 3.
  EXPECT_DOUBLE_EQ(TotalOrcamentoBalcao(10, 2, 3), 5);
}

// Returns the position of the payment form, counted from 1, or 0 when none needs a release. A
// listed form counts just when it has a value: with all four at 0 the answer is 0.
TEST(OrcamentoBalcaoRegras, FormaQuePedeLiberacao) {
  const QString formas[4] = {"Dinheiro", "CHEQUE", "", "CARTAO"};
  const struct {
    const char* lista;
    double valores[4];
    int esperado;
  } casos[] = {
      // The form's name only has to occur inside the list.
      {"CHEQUE PRE,CARTAO CREDITO", {0, 10, 0, 0}, 2},
      {"CHEQUE PRE,CARTAO CREDITO", {0, 0, 0, 5}, 4},
      {"CHEQUE PRE,CARTAO CREDITO", {0, 0, 0, 0}, 0},
      {"", {0, 10, 0, 5}, 0},
      {"BOLETO", {10, 10, 10, 10}, 0},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FormaComLiberacao(c.lista, formas, c.valores), c.esperado) << c.lista;
}

// The part before the slash is filled to 8 digits behind "OR-". A typed "/23" is kept; otherwise
// the ending is the label's, or the last two digits of the year, 2024 giving 24. A number already
// complete passes unchanged.
TEST(OrcamentoBalcaoRegras, NumeroDigitadoNaCaptura) {
  const struct {
    const char* digitado;
    const char* rotulo;
    const char* esperado;
  } casos[] = {
      {"12", "", "OR-00000012/24"},
      {"12/23", "", "OR-00000012/23"},
      {"12", "07", "OR-00000012/07"},
      {"OR-00000005/22", "", "OR-00000005/22"},
      // A DAV or PAF pre-sale number holds no "OR" and is rewritten.
      {"DAV0000000003", "", "OR-00000000/24"},
  };
  for (const auto& c : casos) EXPECT_EQ(NumeroCapturaBalcao(c.digitado, c.rotulo, 2024), c.esperado) << c.digitado;
}

// T and D both become D and E stays E; the other types tried fall to B.
TEST(OrcamentoBalcaoRegras, TipoDaLinhaCapturada) {
  const char* const casos[][2] = {{"T", "D"}, {"D", "D"}, {"E", "E"}, {"N", "B"}, {"", "B"}};
  for (const auto& c : casos) EXPECT_EQ(TipoItemCapturado(c[0]), c[1]) << c[0];
}

// A text paper yields a routine and mostly a font as well, while the report papers and the unknown
// ones leave both names empty.
TEST(OrcamentoBalcaoRegras, LayoutPeloPapel) {
  using L = TLayoutNotaBalcao;
  const struct {
    const char* papel;
    L::Tipo forma;
    const char* rotina;
    const char* fonte;
  } casos[] = {
      {" BOBINA 7 cm ", L::Texto, "ImprimirBobina7cm", "BalcãoVenda"},
      {"A5", L::A5, "", ""},
      // The report papers are compared as stored.
      {" A5 ", L::Nenhum, "", ""},
      {"PERSONALIZADO", L::A4, "", ""},
      {"ESPECIAL COM DOLAR", L::A4, "", ""},
      {"BEMATECH - MP20CI", L::Texto, "ImprimirBobina12cmSemBarra", "BalcãoVendaMI"},
      {"BOBINA 12 cm com Localização", L::Texto, "ImprimirBobina12cm", "BalcãoVendaLocalização"},
      {"CARTA RAPIDO", L::Texto, "ImprimirCartaRapido", ""},
      {"MATRICIAL", L::Nenhum, "", ""},
  };
  for (const auto& c : casos) {
    const L l = LayoutNotaBalcao(QString::fromUtf8(c.papel));
    EXPECT_EQ(l.Forma, c.forma) << c.papel;
    EXPECT_EQ(l.Rotina, c.rotina) << c.papel;
    EXPECT_EQ(l.Fonte, QString::fromUtf8(c.fonte)) << c.papel;
  }
  // "Venda" is replaced inside the name and the ending kept, so the quote gets the font that
  // matches the sale's; a name without it comes back as it was.
  EXPECT_EQ(FonteOrcamentoBalcao("BalcãoVendaLocalização"), "BalcãoOrçamentoLocalização");
  EXPECT_EQ(FonteOrcamentoBalcao("BalcãoVendaMI"), "BalcãoOrçamentoMI");
  EXPECT_EQ(FonteOrcamentoBalcao("Balcão"), "Balcão");
}

TEST(OrcamentoBalcaoRegras, PesoEDocumentoDaNota) {
  // 2 kg x 1, 0,5 kg x 4 and a product not registered.
  EXPECT_DOUBLE_EQ(PesoNotaBalcao({{1, true, 2}, {4, true, 0.5}, {3, false, 9}}), 4);
  EXPECT_EQ(DocumentoNotaA4("000.123.456-78", "12.345.678/0001-90"), "12.345.678/0001-90");
  // With both documents filled in, A4 prefers the first, unless it begins with "000." as above. A5
  // prefers the second, even an incomplete one, as long as it holds more than the mask.
  EXPECT_EQ(DocumentoNotaA4("123.456.789-09", "12.345.678/0001-90"), "123.456.789-09");
  EXPECT_EQ(DocumentoNotaA5("123.456.789-09", "  ./-"), "123.456.789-09");
  EXPECT_EQ(DocumentoNotaA5("123.456.789-09", "12.345"), "12.345");
}

TEST(OrcamentoBalcaoRegras, QuadroDaBalancaCeF) {
  const struct {
    const char* quadro;
    char letra;
    const char* esperado;
  } casos[] = {
      {"N0 000.000B000.000T001.500L", 'L', "001,500"},
      {"N0 001.500B000.000T000.000L", 'B', "1,500"},
      {"N0 001.500B000.250T001.250L", 'T', "000,250"},
      // A missing marker gives 0.
      {"N0 001.500B000.000", 'L', "0"},
      {"N0 001.500000.000T001.500L", 'T', "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(PesoQuadroBalcao(c.quadro, QLatin1Char(c.letra)), c.esperado) << c.quadro << " " << c.letra;
}

TEST(OrcamentoBalcaoRegras, QuadrosRecebidosAosPedacos) {
  // Carries the unfinished end of one reading to the next, so the same variable must be passed
  // each time.
  QString pendente;
  EXPECT_TRUE(QuadrosBalanca(pendente, QByteArray("N0 0.5", 6)).isEmpty());
  // The length is given because the bytes hold a zero, where a plain C string would end. The "N0
  // 0.5" kept before joins "00B"; the zero and the line feed are dropped, and the carriage return
  // closes the frame.
  EXPECT_EQ(QuadrosBalanca(pendente, QByteArray("00B\0\r\nS0 1\r0.2", 14)), QStringList({"N0 0.500B", "S0 1"}));
  EXPECT_EQ(pendente, "0.2");
  // Net when not 0, else gross; nothing without "N0".
  EXPECT_EQ(PesoQuadroN0("0.520B 0.020T 0.500L N0", &PesoQuadroBalcao), "0,500");
  // The net weight is 0 here, so the gross one is taken.
  EXPECT_EQ(PesoQuadroN0("0.520B 0.000T 0.000L N0", &PesoQuadroBalcao), "0,520");
  EXPECT_EQ(PesoQuadroN0("0.520B 0.000T 0.500L S0", &PesoQuadroBalcao), "");
}

TEST(OrcamentoBalcaoRegras, ToledoTomaCadaPesoUmaVez) {
  // The state between readings: ultimo is updated by the call itself, mostrado is fed back from
  // its result.
  QString ultimo, mostrado = "0,000";
  int tomados = 0;
  // 1500 twice, then 2000 twice, then nothing on the scale.
  for (const char* buffer : {"000001500", "000001500", "000002000", "000002000", "000002000", "000000000"}) {
    const TLeituraToledoBalcao l = LeituraToledoBalcao(mostrado, ultimo, buffer);
    // The flag adds 1 for each weight taken; the third 2000 adds nothing.
    tomados += l.Lancar;
    mostrado = l.Mostrar;
  }
  EXPECT_EQ(tomados, 2);
  // 2000 is kept as 2, a thousandth of the reading, and the empty scale does not clear it.
  EXPECT_EQ(ultimo, "2");
  EXPECT_EQ(mostrado, "000000000");
}

}  // namespace
