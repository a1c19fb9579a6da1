// The readings taken from the fiscal printer without a printer: the model
// groups, the names of the files and the date cuts; and the detail tape read
// at the columns the printer prints it.
#include <gtest/gtest.h>

#include "paf/regras/fita_detalhe.h"
#include "paf/regras/leituras_ecf.h"

namespace {

// The groups decide by the text of the model, not by its maker: two rows that begin with the same
// maker as the first are outside its group, and an empty model belongs to none.
TEST(LeiturasEcf, ModelosNomesEDatas) {
  const struct {
    const char* modelo;
    bool bematech, sweda, swedaSt;
  } casos[] = {
      {"Bematech - MP2100 TH FI", true, false, false}, {"Yanco 8000", true, false, false},
      {"Bematech - MP4000 TH FI", false, false, false}, {"Bematech - MP20-FI", false, false, false},
      {"Sweda IF ST200", false, true, true},             {"Sweda IFS-7000 I", false, true, false},
      {"", false, false, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ModeloBematechLeituraPaf(c.modelo), c.bematech) << c.modelo;
    EXPECT_EQ(ModeloSwedaLeituraPaf(c.modelo), c.sweda) << c.modelo;
    // The second argument narrows the group: both models accepted without it are of the same make,
    // but just the ST one passes with it.
    EXPECT_EQ(ModeloSwedaLeituraPaf(c.modelo, true), c.swedaSt) << c.modelo;
  }
  // The prefix joins the serial directly, and underscores set off the date and the time. The
  // seconds are part of the name, so readings taken at different seconds get different files.
  EXPECT_EQ(NomeArquivoLeituraPaf("MF", "BE0123", QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))),
            "MFBE0123_20240305_070809.txt");
  // The short form keeps two digits of the year and the long one four; the order stays day, month,
  // year, unlike the year-first dates in the file name.
  EXPECT_EQ(DataCurtaLeituraPaf("01/02/2024"), "010224");
  EXPECT_EQ(DataLongaLeituraPaf("01/02/2024"), "01022024");
  EXPECT_EQ(DigitosLeituraPaf(" 01/02/2024 "), "01022024");
}

TEST(FitaDetalhe, QuantidadesDasLinhasDeItem) {
  const struct {
    QString linha, quantidade;
  } umaLinha[] = {
      // "x" at column 34: the two characters before it.
      {"001 789 ARROZ TIPO 1            2x     3,50         7,00G", "2"},
      {"002 555 CAIXA DE FOSFORO       12x     0,50         6,00G", "12"},
      // Without "x": the end of the second token left of the amount.
      {"003 111 SABAO 10 3,00                              30,00G", "10"},
      {"004 111 SABAO 1234 3,00                            30,00G", "34"},
      {"", ""},
  };
  // At most two characters are taken in either form, which is why 1234 gives 34. An empty line
  // gives an empty text instead of reading past its end.
  for (const auto& c : umaLinha) EXPECT_EQ(QtRetorno(c.linha), c.quantidade) << c.linha.toStdString();
  // The quantity comes back as text, with the decimal comma still in it.
  EXPECT_EQ(QtRetorno2("                1,5 X3,00                 4,50 G"), "1,5");
  EXPECT_EQ(QtRetorno2("sem valores"), "");

  // The comma is the one decimal sign accepted. A thousands point, a second comma or a comma
  // without digits is refused, while outer blanks and a minus sign are allowed.
  double v = -1;
  const struct {
    const char* texto;
    bool numero;
    double valor;
  } numeros[] = {{"12,50", true, 12.5}, {" 3 ", true, 3}, {"-1,5", true, -1.5}, {"1.234,56", false, 0},
                 {"1,2,3", false, 0},   {"", false, 0},   {"abc", false, 0},  {",", false, 0}};
  for (const auto& n : numeros) {
    EXPECT_EQ(NumeroFitaPaf(n.texto, v), n.numero) << n.texto;
    // The value is compared just for accepted texts, so what v holds after a refusal is not fixed
    // by this test.
    if (n.numero) { EXPECT_DOUBLE_EQ(v, n.valor) << n.texto; }
  }
}

TEST(FitaDetalhe, CuponsItensECancelamentos) {
  // The long rule opens the items of a coupon and the short one closes them; the total printed
  // after the short rule gives no entry.
  const QString regra48(48, '-'), regra18(18, '-');
  // Items 003 and 004 give no entry, and neither does the quantity line after the first
  // cancellation. Both wordings of a cancellation are understood.
  const QStringList fita{
      "CCF:000001                          COO:000012",
      "CUPOM FISCAL",
      "ITEM CODIGO DESCRICAO",
      "QTD.UN. VL.UNIT. ST VL.ITEM",
      regra48,
      "001 789 ARROZ TIPO 1            2x     3,50         7,00G",
      "002 456 FEIJAO",
      "                1,5 X3,00                 4,50 G",
      "cancelamento de item:001",
      "              2 X 3,50",
      "003 999 SEM VALOR               2x     3,50         ABCDG",
      "004     SEM CODIGO              1x     1,00         1,00G",
      "cancelamento item:002",
      regra18,
      "TOTAL R$ 4,50",
      // A coupon without its rule is not read.
      "CCF:000002                          COO:000013",
      "CUPOM FISCAL",
      regra18,
  };
  const QList<TCupomFitaPaf> cupons = LerFitaDetalhePaf(fita);
  // This has to stop the test on failure, because the next line takes the first element.
  ASSERT_EQ(cupons.size(), 1);
  const TCupomFitaPaf& c = cupons[0];
  EXPECT_EQ(c.Coo, "000012");
  // The line is the zero-based index in the tape of the coupon's first line.
  EXPECT_EQ(c.Linha, 0);
  EXPECT_EQ(c.Ilegiveis, 1);
  QStringList lidos;
  // Each entry is flattened to one text, a cancellation as a minus and its number, so a single
  // comparison checks values and tape order together.
  for (const TLancamentoFitaPaf& l : c.Lancamentos)
    lidos << (l.Cancelamento ? QStringLiteral("-%1").arg(l.Numero)
                             : QStringLiteral("%1 %2 %3 %4 %5")
                                   .arg(l.Numero, l.Codigo)
                                   .arg(l.Quantidade)
                                   .arg(l.Unitario)
                                   .arg(l.Total));
  // The one-line item's unit price is its amount over its quantity; the
  // two-line item's values come from its second line.
  EXPECT_EQ(lidos, (QStringList{"001 789 2 3.5 7", "002 456 1.5 3 4.5", "-001", "-002"}));
}

TEST(FitaDetalhe, QuantidadeZeroNaoDivide) {
  // The three empty lines keep the long rule four lines below the COO, as in the full tape above.
  const QStringList fita{"COO:000001", "", "", "", QString(48, '-'),
                         "001 789 ARROZ                   0x     3,50         7,00G", QString(18, '-')};
  const QList<TCupomFitaPaf> cupons = LerFitaDetalhePaf(fita);
  ASSERT_EQ(cupons.size(), 1);
  ASSERT_EQ(cupons[0].Lancamentos.size(), 1);
  EXPECT_EQ(cupons[0].Lancamentos[0].Quantidade, 0);
  // The unit price is normally the amount over the quantity, and 7 over 0 would be infinite. It is
  // set to zero instead, and the item stays in the list with its amount.
  EXPECT_EQ(cupons[0].Lancamentos[0].Unitario, 0);
  EXPECT_EQ(cupons[0].Lancamentos[0].Total, 7);
}

}  // namespace
