// Reading a Z reduction's totals from the type-60 report files of each
// printer family, and the emulated Bematech printer's own reports read back
// into the values of its fiscal memory.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/regras/captura_reducao.h"

namespace {

// Runs label-and-value lines through family detection, number and date parsing, and then
// LerAnalitico and LerMestre, which fill one shared column map. A column is present in that map
// when its line was recognised for the family, so comparing whole maps catches missing columns as
// well as extra ones. Handwritten lines cover the families' label formats. The last test sells,
// cancels and reduces on the emulated printer, reads back the reports it writes and compares them
// with its fiscal memory. kHoje is fixed so that a date falling back to it can be told from a date
// read out of a line.
const QDate kHoje(2024, 3, 15);

// The columns as one text, for readable failures.
QString Texto(const TColunasSint60& c) {
  QStringList l;
  // Values are compared as text, so a number 7 and the text "7" look alike here, while the text
  // "0012" keeps its leading zeros and differs from 12. Dates go through ISO format to give both
  // sides one form.
  for (auto it = c.cbegin(); it != c.cend(); ++it)
    l << it.key() + '=' + (it.value().typeId() == QMetaType::QDate ? it.value().toDate().toString(Qt::ISODate)
                                                                   : it.value().toString());
  return l.join(';');
}

TContextoCaptura Contexto() {
  TContextoCaptura c;
  c.Emissao = kHoje;
  c.EmissaoHora = QStringLiteral("18:30");
  // One day before the emission date, so a reader that mixed up the two dates would fail the
  // comparison.
  c.DataMovimento = QDate(2024, 3, 14);
  // A callable rather than a plain value. In the label table the Sweda row ends with this number
  // even though its own serial line says XX, the Elgin row takes EL77 from its line, and the
  // Bematech and Daruma rows leave the column out.
  c.NumeroFabricacao = [] { return QStringLiteral("SW0001"); };
  return c;
}

// The brand alone does not decide the family: one Sweda model gets the Sweda reader and another
// gets Nenhuma. An empty model name also gives Nenhuma, for which the readers fill no column.
TEST(CapturaReducao, FamiliaDoModelo) {
  const struct {
    const char* modelo;
    TFamiliaCaptura familia;
  } casos[] = {
      {"Sweda IF ST200", TFamiliaCaptura::Sweda},
      {"Sweda IFS-7000 I", TFamiliaCaptura::Nenhuma},
      {"Elgin K", TFamiliaCaptura::ElginTermica},
      {"Bematech - MP4000 TH FI", TFamiliaCaptura::Bematech},
      {"Bematech - MP20-FI 2", TFamiliaCaptura::Bematech},
      {"Yanco 8000", TFamiliaCaptura::Nenhuma},
      {"Daruma FS600", TFamiliaCaptura::Daruma},
      {"Schalter 5SFI 1E", TFamiliaCaptura::Nenhuma},
      {"", TFamiliaCaptura::Nenhuma},
  };
  for (const auto& c : casos) EXPECT_EQ(FamiliaCaptura(QString::fromUtf8(c.modelo)), c.familia) << c.modelo;
}

TEST(CapturaReducao, ValoresEDataDeMovimento) {
  // The currency sign, the thousands dots and the decimal comma are all handled, and text without
  // a number counts as 0 instead of failing.
  EXPECT_DOUBLE_EQ(NumeroDoTexto(" R$ 1.234,56"), 1234.56);
  EXPECT_DOUBLE_EQ(NumeroDoTexto("abc"), 0);
  // The position counts from 1: the label and its dots take 26 characters, the colon is the 27th,
  // and the value starts at the 28th with its leading space kept.
  EXPECT_EQ(ValorDaLinha(QStringLiteral("Totalizador geral.........: 12,50"), 28), " 12,50");

  // The Bematech rows use a two-digit year, so 14/03/24 must become 2024. A zeroed date or a
  // report without lines falls back to kHoje. The Daruma row repeats a line that Bematech reads
  // and still expects kHoje, because no movement date is taken from that family's lines.
  const QString bema = QStringLiteral("Data de emissão...........: ");
  const struct {
    TFamiliaCaptura familia;
    QStringList linhas;
    QDate data;
  } casos[] = {
      {TFamiliaCaptura::Bematech, {bema + "14/03/24"}, QDate(2024, 3, 14)},
      {TFamiliaCaptura::Bematech, {bema + "00/00/00"}, kHoje},
      {TFamiliaCaptura::Bematech, {}, kHoje},
      {TFamiliaCaptura::Sweda, {QStringLiteral("Data de emissão...........: 13/03/2024")}, QDate(2024, 3, 13)},
      {TFamiliaCaptura::ElginTermica, {QStringLiteral("Data de emissao           : 12/03/24")}, QDate(2024, 3, 12)},
      {TFamiliaCaptura::Daruma, {bema + "14/03/24"}, kHoje},
  };
  for (const auto& c : casos)
    EXPECT_EQ(DataMovimentoDoAnalitico(c.familia, c.linhas, kHoje).toString(Qt::ISODate), c.data.toString(Qt::ISODate))
        << c.linhas.join('|').toStdString();
}

// Rate labels turn into column names without their padding: 1700 fills Imp17 and 0500 fills Imp5.
// Counters stay text, so 1.234 loses its dot, while 0012 keeps its zeros for Sweda and becomes 012
// for Elgin. In the Elgin row "Cancelamentos ISS" must not be taken for "ISS", so ImpISS is 4 and
// not 1. The Daruma master lines have no colon and are cut at fixed widths, and that family sets
// neither the hour nor the movement date.
TEST(CapturaReducao, RotulosDeCadaFamilia) {
  const struct {
    TFamiliaCaptura familia;
    QStringList analitico, mestre;
    TColunasSint60 esperado;
  } casos[] = {
      {TFamiliaCaptura::Sweda,
       {"Número de série...........: XX", "1700......................: 1.000,50",
        "Cancelamentos.............: 3,00", "ISS.......................: 2,00"},
       {"Contador de reduções......: 1.234", "Número do equipamento.....: 0012", "COO final.................: 000099"},
       {{"Emissao", kHoje}, {"EmissaoHora", "18:30"}, {"dataMovimento", QDate(2024, 3, 14)},
        {"NumeroFabricacao", "SW0001"}, {"Imp17", 1000.5}, {"ImpCancelamento", 3.0}, {"ImpISS", 2.0},
        {"ContadorZ", "1234"}, {"NumeroSequencial", "0012"}, {"UltimoCupom", "000099"}}},
      {TFamiliaCaptura::ElginTermica,
       {"Numero de serie           : EL77 ", "Data de emissao           : 14/03/24",
        "Cancelamentos ISS         : 1,00", "ISS                       : 4,00"},
       {"Número do equipamento     : 0012", "Venda Bruta               : 50,00"},
       {{"Emissao", kHoje}, {"EmissaoHora", "18:30"}, {"dataMovimento", QDate(2024, 3, 14)},
        {"NumeroFabricacao", "EL77"}, {"ImpISS", 4.0}, {"NumeroSequencial", "012"}, {"VendaBruta", 50.0}}},
      {TFamiliaCaptura::Bematech,
       {"I..........................: 7,00", "0500.......................: 1,00"},
       {"COO Inicial...............: 000010",
        QStringLiteral("Número do equipamento").leftJustified(47, '.') + ": 003"},
       {{"Emissao", kHoje}, {"EmissaoHora", "18:30"}, {"dataMovimento", QDate(2024, 3, 14)}, {"ImpIsento", 7.0},
        {"Imp5", 1.0}, {"PrimeiroCupom", "000010"}, {"NumeroSequencial", "003"}}},
      {TFamiliaCaptura::Daruma,
       {"0500                       : 2,00"},
       {QStringLiteral("Venda Bruta").leftJustified(39, ' ') + "1.500,00",
        QStringLiteral("COO Final").leftJustified(44, ' ') + "000321   "},
       {{"Emissao", kHoje}, {"Imp5", 2.0}, {"VendaBruta", 1500.0}, {"UltimoCupom", "000321"}}},
      {TFamiliaCaptura::Nenhuma, {"I..........................: 7,00"}, {"Venda Bruta................: 1,00"}, {}},
  };
  int i = 0;
  for (const auto& c : casos) {
    // The rows have no name, so the running index is what identifies a failing one.
    SCOPED_TRACE(i++);
    // A new map for each row, since the readers add to what is already there.
    TColunasSint60 colunas;
    LerAnalitico(c.familia, c.analitico, Contexto(), colunas);
    LerMestre(c.familia, c.mestre, colunas);
    EXPECT_EQ(Texto(colunas), Texto(c.esperado));
  }
  // A missing file sets nothing, not even the dates.
  TColunasSint60 nada;
  LerAnalitico(TFamiliaCaptura::Bematech, {}, Contexto(), nada);
  EXPECT_TRUE(nada.isEmpty());
}

TEST(CapturaReducao, RelatoriosDaImpressoraEmulada) {
  QTemporaryDir pasta;
  // A reference to the shared emulated printer, so the state is reset here and the clock and
  // connection are given back at the end.
  TEcfEmulada& e = EcfEmulada();
  e.UsarArquivo(QString());
  e.Zerar();
  e.DefinirModelo("Bematech - MP4000 TH FI");
  // The clock stands one day before kHoje, so the movement date read from the report cannot be the
  // fallback.
  e.Relogio = [] { return QDateTime(QDate(2024, 3, 14), QTime(10, 0)); };
  Bemafi32DefinirPasta(pasta.path());
  Bemafi32DefinirPorta("Emul");
  ASSERT_TRUE(e.Conectar("Emul"));
  ASSERT_TRUE(e.AbrirCupom());
  // Quantities are in thousandths and prices in centavos: 2000 and 123456 mean 2 x 1.234,56 =
  // 2.469,12, the value expected in Imp17.
  ASSERT_TRUE(e.VenderItem(TItemEcf{"1", "ARROZ", "T1700", 2000, 123456, 0, false}));
  ASSERT_TRUE(e.VenderItem(TItemEcf{"2", "PAO", "FF", 1000, 350, 0, false}));
  ASSERT_TRUE(e.VenderItem(TItemEcf{"3", "LEITE", "II", 1000, 400, 0, false}));
  // Cancelling the exempt item moves its 4,00 out of ImpIsento, which must read 0, and into
  // ImpCancelamento.
  ASSERT_TRUE(e.CancelarItem(3));
  ASSERT_TRUE(e.FecharCupom());
  ASSERT_TRUE(e.ReducaoZ());
  // Taken after the reduction, because the entry compared below is the one that ReducaoZ adds.
  const TReducaoEcf z = e.MemoriaFiscal().last();

  // The library's reply file, read as the capture reads its copies.
  const auto relatorio = [&](int (*pedir)()) {
    EXPECT_EQ(pedir(), 1);
    QFile f(pasta.filePath("retorno.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // Latin-1 keeps accented labels such as "Número" readable, and the split drops the CRLF line
    // ends.
    return QString::fromLatin1(f.readAll()).split("\r\n");
  };
  // Both requests answer in the same retorno.txt, so the first report is read in full before the
  // second is asked for.
  const QStringList analitico = relatorio(Bematech_FI_RelatorioTipo60Analitico);
  const QStringList mestre = relatorio(Bematech_FI_RelatorioTipo60Mestre);
  e.Relogio = nullptr;
  e.Desconectar();
  EXPECT_EQ(DataMovimentoDoAnalitico(TFamiliaCaptura::Bematech, analitico, kHoje), QDate(2024, 3, 14));
  TColunasSint60 c;
  LerAnalitico(TFamiliaCaptura::Bematech, analitico, Contexto(), c);
  LerMestre(TFamiliaCaptura::Bematech, mestre, c);
  EXPECT_EQ(c.value("NumeroFabricacao").toString(), e.NumeroFabricacao);
  EXPECT_DOUBLE_EQ(c.value("Imp17").toDouble(), 2469.12);
  EXPECT_DOUBLE_EQ(c.value("ImpSubs").toDouble(), 3.5);
  EXPECT_DOUBLE_EQ(c.value("ImpIsento").toDouble(), 0);
  EXPECT_DOUBLE_EQ(c.value("ImpCancelamento").toDouble(), 4.0);
  // The fiscal memory keeps amounts in centavos, hence the division by 100.
  EXPECT_DOUBLE_EQ(c.value("VendaBruta").toDouble(), z.VendaBruta / 100.0);
  EXPECT_DOUBLE_EQ(c.value("TotalizadorGeral").toDouble(), z.GrandeTotal / 100.0);
  EXPECT_EQ(c.value("PrimeiroCupom").toInt(), z.CooInicial);
  EXPECT_EQ(c.value("UltimoCupom").toInt(), z.CooFinal);
  EXPECT_EQ(c.value("ContadorZ").toInt(), z.Crz);
  EXPECT_EQ(c.value("ContadorReinicio").toInt(), z.Cro);
  EXPECT_EQ(c.value("NumeroSequencial").toString(), "001");
  EXPECT_DOUBLE_EQ(c.value("ImpISS").toDouble(), 0);
}

}  // namespace
