// The SPED text writer: field formats, the line buffer and its appends.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "fiscal_files/sped/erro_sped.h"
#include "fiscal_files/sped/vnl_txt.h"
#include "shared/regras/campo_fixo.h"

namespace {

// Gives each test its own writer with the delimiter, trimming and currency mask set. It has no
// file name, so a test that writes to disk must set one first.
TVnlTXTClass EscritorDoArquivo() {
  TVnlTXTClass t;
  t.SetDelimitador(QStringLiteral("|"));
  t.SetTrimString(true);
  // The point in the mask marks the decimals; the written amount has a comma, as in 12,50.
  t.SetCurMascara(QStringLiteral("#0.00"));
  return t;
}

TEST(EscritorSped, CamposFormatados) {
  // A workstation with another decimal separator changes nothing.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  TVnlTXTClass t = EscritorDoArquivo();
  TVnlTXTClass semMascara = EscritorDoArquivo();
  // With no mask an amount is written as bare digits without a separator: 0.5 in size 3 with two
  // decimals gives 050. Further decimals are cut, not rounded: 1.239 gives 123.
  semMascara.SetCurMascara(QString());
  struct Caso {
    QString obtido, esperado;
  };
  // Every field carries its delimiter in front, so an empty one still keeps its column. Size 0
  // means no filling; otherwise zeros go on the left, in texts too, after trimming. The fields are
  // all built here, while the other locale is in force.
  const Caso casos[] = {
      {t.CampoTexto(QStringLiteral("ABC"), 3), QStringLiteral("|ABC")},
      {t.CampoTexto(QStringLiteral("AB"), 5), QStringLiteral("|000AB")},
      {t.CampoTexto(QStringLiteral("AB"), 0), QStringLiteral("|AB")},
      {t.CampoTexto(QString(), 0), QStringLiteral("|")},
      {t.CampoTexto(QStringLiteral("  AB "), 4), QStringLiteral("|00AB")},
      {t.CampoInteiro(0, 0, true), QStringLiteral("|")},
      {t.CampoInteiro(0, 1, false), QStringLiteral("|0")},
      {t.CampoInteiro(42, 3), QStringLiteral("|042")},
      {t.CampoDecimal(1.5, 3), QStringLiteral("|1,500")},
      {t.CampoDecimal(2.4, 0), QStringLiteral("|2")},
      {t.CampoDecimal(12.5, 3), QStringLiteral("|12,500")},
      {t.CampoDecimal(12, 6), QStringLiteral("|12,000000")},
      {t.CampoMoeda(TMoeda::DeReal(12.5)), QStringLiteral("|12,50")},
      {t.CampoMoeda(TMoeda::DeReal(-12.3)), QStringLiteral("|-12,30")},
      {t.CampoMoeda(TMoeda::DeReal(1234567.891)), QStringLiteral("|1234567,89")},
      {t.CampoMoeda(TMoeda(), 0, 2, false), QStringLiteral("|0,00")},
      {t.CampoMoeda(TMoeda(), 0, 2, true), QStringLiteral("|")},
      {semMascara.CampoMoeda(TMoeda::DeReal(0.5), 3, 2), QStringLiteral("|050")},
      {semMascara.CampoMoeda(TMoeda::DeReal(1.239), 0, 2), QStringLiteral("|123")},
      {t.CampoData(QDate(2012, 3, 5)), QStringLiteral("|05032012")},
      {t.CampoData(QDate()), QStringLiteral("|")},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.obtido, c.esperado);
  // The default locale belongs to the whole process, so it is put back for the tests that follow.
  QLocale::setDefault(QLocale::c());

  TVnlTXTClass bruto = EscritorDoArquivo();
  bruto.SetTrimString(false);
  // Untrimmed, the text is four characters long with its spaces, so a single zero fills it to
  // five, ahead of the leading space.
  EXPECT_EQ(bruto.CampoTexto(QStringLiteral(" AB "), 5), QStringLiteral("|0 AB "));
  // A value longer than its size is not cut: refused.
  EXPECT_THROW(t.CampoTexto(QStringLiteral("ABCDE"), 3), ErroCampoFixo);
  EXPECT_THROW(t.CampoInteiro(1234, 3), ErroCampoFixo);
}

TEST(EscritorSped, LinhasBufferGravaEmGruposEmCRLFLatin1) {
  QTemporaryDir pasta;
  TVnlTXTClass t = EscritorDoArquivo();
  t.SetNomeArquivo(pasta.filePath(QStringLiteral("s.txt")));
  // A negative buffer size is taken as 0.
  t.SetLinhasBuffer(-1);
  EXPECT_EQ(t.LinhasBuffer(), 0);
  t.SetLinhasBuffer(2);
  // A blank line is refused with -1 and takes no place: the next line still gets position 0.
  EXPECT_EQ(t.AdicionarLinha(QStringLiteral("   "), true), -1);
  EXPECT_EQ(t.AdicionarLinha(QStringLiteral("|0990|5"), true), 0);
  t.AdicionarLinha(QStringLiteral("|0400|1|VENDA À VISTA"), true);
  t.AdicionarLinha(QStringLiteral("|0400|2|X"), true);
  // With a buffer of two, the first two lines have gone to the file by now and the third alone
  // waits in memory. Each line was given its closing delimiter.
  EXPECT_EQ(t.Conteudo(), QStringList{QStringLiteral("|0400|2|X|")});
  QFile f(t.NomeArquivo());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The waiting line is not in the file yet. À is the single byte C0; the space after it also ends
  // the hex escape, which would otherwise take in following hex digits.
  EXPECT_EQ(f.readAll(), QByteArray("|0990|5|\r\n|0400|1|VENDA \xC0 VISTA|\r\n"));
  // Closed before the deletion, because Windows does not remove a file that is still open.
  f.close();

  // Drops the line still in the buffer as well as the file, so nothing old can reach a later
  // write.
  t.ApagarArquivo();
  EXPECT_FALSE(QFile::exists(t.NomeArquivo()));
  EXPECT_TRUE(t.Conteudo().isEmpty());

  TVnlTXTClass semNome = EscritorDoArquivo();
  // Outside the try on purpose of the check: adding a line without a file name must not throw,
  // only writing it does.
  semNome.AdicionarLinha(QStringLiteral("|0001|1"), true);
  // Caught by hand instead of with EXPECT_THROW so that the message can be compared; FAIL covers
  // the case where nothing is thrown.
  try {
    semNome.GravarConteudo();
    FAIL();
  } catch (const ErroSped& e) {
    EXPECT_EQ(e.Texto(), QStringLiteral("\"NomeArquivo\" não especificado"));
  }
}

// A register's line built field by field is the line the field operations
// make, with and without trimming and a currency mask.
TEST(EscritorSped, LinhaPorCamposComoOsCamposSoltos) {
  // Runs the four combinations of trimming and mask, with a new writer for each.
  for (const bool aparar : {true, false})
    for (const QString& mascara : {QStringLiteral("#0.00"), QString()}) {
      TVnlTXTClass t = EscritorDoArquivo();
      t.SetTrimString(aparar);
      t.SetCurMascara(mascara);
      TLinhaCamposSped l(t);
      l.Texto(QStringLiteral("C170")).Texto(QStringLiteral(" 001 ")).Texto(QString()).Texto(QStringLiteral("6"), 3);
      l.Texto(QStringLiteral(" 5102"), 5).Inteiro(0).Inteiro(-12).Decimal(1.5, 5).Decimal(-0.125, 3).Decimal(2.4, 0);
      l.Moeda(TMoeda::DeReal(12.5)).Moeda(TMoeda::DeReal(-0.3)).Moeda(TMoeda());
      // The null forms (a zero, and an amount under a cent without a mask),
      // dates, a field as the writer gave it.
      l.Moeda(TMoeda(), true).Moeda(TMoeda::DeDezMilesimos(40), true).Moeda(TMoeda::DeReal(7), true);
      l.Decimal(0, 3, true).Decimal(0.5, 3, true).Data(QDate(2013, 5, 31)).Data(QDate()).Data(QDate(812, 1, 2));
      l.Campo(t.CampoMoeda(TMoeda::DeReal(18), 6, 2));
      // The same fields in the same order as the builder calls above; a field added there must be
      // added here. The builder's short null form, Moeda(valor, true), matches size 0 with two
      // decimals.
      const QString soltos = t.CampoTexto(QStringLiteral("C170")) + t.CampoTexto(QStringLiteral(" 001 ")) +
                             t.CampoTexto(QString()) + t.CampoTexto(QStringLiteral("6"), 3) +
                             t.CampoTexto(QStringLiteral(" 5102"), 5) + t.CampoInteiro(0) + t.CampoInteiro(-12) +
                             t.CampoDecimal(1.5, 5) + t.CampoDecimal(-0.125, 3) + t.CampoDecimal(2.4, 0) +
                             t.CampoMoeda(TMoeda::DeReal(12.5)) + t.CampoMoeda(TMoeda::DeReal(-0.3)) +
                             t.CampoMoeda(TMoeda()) + t.CampoMoeda(TMoeda(), 0, 2, true) +
                             t.CampoMoeda(TMoeda::DeDezMilesimos(40), 0, 2, true) +
                             t.CampoMoeda(TMoeda::DeReal(7), 0, 2, true) + t.CampoDecimal(0, 3, true) +
                             t.CampoDecimal(0.5, 3, true) + t.CampoData(QDate(2013, 5, 31)) + t.CampoData(QDate()) +
                             t.CampoData(QDate(812, 1, 2)) + t.CampoMoeda(TMoeda::DeReal(18), 6, 2);
      // On failure the message shows 1 or 0 for trimming, followed by the mask, which may be
      // empty.
      EXPECT_EQ(l.Linha(), soltos) << aparar << mascara.toStdString();
    }
  TVnlTXTClass t = EscritorDoArquivo();
  EXPECT_THROW(TLinhaCamposSped(t).Texto(QStringLiteral("1234"), 3), ErroCampoFixo);
  // Trimmed first, a sized text that fits once trimmed is filled, not refused.
  t.SetTrimString(true);
  // Four characters become 12 once trimmed, then 012 in size 3.
  EXPECT_EQ(TLinhaCamposSped(t).Texto(QStringLiteral(" 12 "), 3).Linha(), t.CampoTexto(QStringLiteral(" 12 "), 3));
}

// A character the file's Latin-1 cannot hold is written as "?", one for
// each UTF-16 unit, as QString::toLatin1 writes it.
TEST(EscritorSped, ForaDoLatin1GravaInterrogacao) {
  QTemporaryDir pasta;
  TVnlTXTClass t = EscritorDoArquivo();
  t.SetNomeArquivo(pasta.filePath(QStringLiteral("s.txt")));
  // É and ÿ fit in one byte each. The euro sign is one UTF-16 unit and becomes one question mark;
  // U+1F600 is a surrogate pair and becomes two.
  const QString linha = QStringLiteral("|0200|A|CAF\u00c9 \u20ac \U0001F600 \u00ff");
  t.AdicionarLinha(linha, true);
  // Pushes out whatever still waits, so the check does not depend on the buffer size.
  t.GravarConteudo();
  QFile f(t.NomeArquivo());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("|0200|A|CAF\xC9 ? ?? \xFF|\r\n"));
  // Checks the expected bytes themselves against Qt's conversion, with the closing delimiter that
  // the writer adds.
  EXPECT_EQ(QByteArray("|0200|A|CAF\xC9 ? ?? \xFF|"), (linha + QLatin1Char('|')).toLatin1());
}

TEST(EscritorSped, MensagensSoChegamAoOnError) {
  TVnlTXTClass t = EscritorDoArquivo();
  // With no listener set, a failed check must simply pass by without an error.
  t.Verificar(false, QStringLiteral("sem ouvinte"));  // dropped
  QStringList recebidas;
  t.SetOnError([&](const QString& m) { recebidas << m; });
  t.Verificar(true, QStringLiteral("não vai"));
  // The values replace each %s in order: C1, ANA, then 123.
  t.VerificarFmt(false, QStringLiteral("(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!"),
                 {QStringLiteral("C1"), QStringLiteral("ANA"), QStringLiteral("123")});
  // A list of exactly one message also proves that the dropped one was not kept for later and that
  // the true condition sent nothing.
  EXPECT_EQ(recebidas, QStringList{QStringLiteral("(0-0150) C1-ANA, o CNPJ \"123\" digitado é inválido!")});
}

}  // namespace
