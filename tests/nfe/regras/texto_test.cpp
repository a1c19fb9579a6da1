// The text, number and file helpers of the NF-e machinery.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "nfe/regras/nfe_texto.h"

namespace {

// Calls the free helper functions and those of NotaUtil with short inputs and compares the results
// literally. The cases centre on edges where similar helpers part ways: text longer than the
// width, empty text, decimal marks, and what counts as a letter or a number. The tests share no
// state; the one on files works in a temporary folder of its own. Callers depend on these exact
// results, so a changed expectation here means changed behaviour for them.
TEST(TextoNfe, FiltrosEDecodificacaoXml) {
  EXPECT_EQ(FiltrarTextoXml(true, QStringLiteral("  Ação <b> & x  y\n"), true),
            QStringLiteral("Acao &lt;b&gt; &amp; x y"));
  // With both flags off the text comes back untouched, line break and accents included.
  EXPECT_EQ(FiltrarTextoXml(false, QStringLiteral("Ação\nx"), false), QStringLiteral("Ação\nx"));
  // Not the same as the filter above: È and Ñ stay while Ó becomes O, and quotes are escaped.
  EXPECT_EQ(NotaUtil::TratarTextoXml(QStringLiteral(" È  Ñ Ó \"a\" ")), QStringLiteral("È Ñ O &quot;a&quot;"));
  // The ampersand is decoded before the rest, so &amp;lt; ends as < and not as &lt;.
  EXPECT_EQ(DesfazerEscapeXml(QStringLiteral("&amp;lt; &#xE9; &quot;")), QStringLiteral("< é \""));
  // A malformed numeric reference throws instead of being passed through.
  EXPECT_THROW(DesfazerEscapeXml(QStringLiteral("&#xZZ;")), ErroConversao);
  EXPECT_EQ(ConverterEntidadesXml(QStringLiteral("&ccedil;&atilde;o &amp;apos; &apos;"), true),
            QStringLiteral("ção ' '"));
  EXPECT_EQ(ConverterEntidadesXml(QStringLiteral("<a & 'b'>"), false), QStringLiteral("&lt;a &amp; &#39;b&#39;&gt;"));
  // The input is UTF-8 read as Latin-1, where ç appears as the two characters C3 A7. The third
  // argument puts the pairs back together.
  EXPECT_EQ(ConverterEntidadesXml(QString::fromLatin1("A\xC3\xA7\xC3\xA3o"), true, true), QStringLiteral("Ação"));
  // Tabs and signs without a plain equivalent become blanks, but line breaks are kept.
  EXPECT_EQ(RemoverAcentos(QStringLiteral("Ñandú\tç°\r\n")), QStringLiteral("Nandu c \r\n"));
  EXPECT_EQ(HexParaInteiro(QStringLiteral("ff")), 255);
}

TEST(TextoNfe, MarcasTagsEBuscas) {
  EXPECT_EQ(ConteudoDaTag(QStringLiteral("<a><b>1</b></a>"), QStringLiteral("b")), QStringLiteral("1"));
  EXPECT_EQ(ConteudoDaTag(QStringLiteral("<a><b>1</b></a>"), QStringLiteral("b"), true), QStringLiteral("<b>1</b>"));
  // A namespace prefix in the text is ignored when the name is compared.
  EXPECT_EQ(ConteudoDaTag(QStringLiteral("<ns2:a><ns2:b>1</ns2:b></ns2:a>"), QStringLiteral("b")), QStringLiteral("1"));
  EXPECT_TRUE(ConteudoDaTag(QStringLiteral("<a>1</a>"), QStringLiteral("c")).isEmpty());
  EXPECT_EQ(TextoEntreMarcas(QStringLiteral("x[1]y[2]"), QStringLiteral("["), QStringLiteral("]")), QStringLiteral("1"));
  EXPECT_TRUE(TextoEntreMarcas(QStringLiteral("x[1"), QStringLiteral("["), QStringLiteral("]")).isEmpty());
  // Positions count from 1, and 0 means not found. In "banana" the letter a is at 2, 4 and 6, so a
  // search from 3 gives 4 and one from 7 gives 0.
  EXPECT_EQ(PosicaoAPartir(QStringLiteral("a"), QStringLiteral("banana"), 1), 2);
  EXPECT_EQ(PosicaoAPartir(QStringLiteral("a"), QStringLiteral("banana"), 3), 4);
  EXPECT_EQ(PosicaoAPartir(QStringLiteral("a"), QStringLiteral("banana"), 7), 0);
  EXPECT_EQ(NotaUtil::UltimaPosicao(QStringLiteral("a"), QStringLiteral("banana")), 6);
  EXPECT_TRUE(ComecaComItemDaLista(QStringLiteral("infNFe versao=\"2.00\""), QStringLiteral("|NFe xmlns|infNFe versao|")));
  // The last entry has no closing bar and does not match, so lists must end with |.
  EXPECT_FALSE(ComecaComItemDaLista(QStringLiteral("obsCont"), QStringLiteral("|NFe|obsCont")));
  EXPECT_TRUE(TextoNaLista(QStringLiteral("b"), {QStringLiteral("a"), QStringLiteral("b")}, 1));
  // The number is the exact index to compare, not a place to start from: b is at 1, so 0 fails.
  EXPECT_FALSE(TextoNaLista(QStringLiteral("b"), {QStringLiteral("a"), QStringLiteral("b")}, 0));
}

TEST(TextoNfe, DigitosZerosEMascaras) {
  // Text longer than the width is cut at different ends: NumeroComZeros turns 12345 into 345, but
  // CompletarZeros and CompletaComCaractere give 123. Swapping one for another changes the result
  // without an error.
  const struct {
    QString obtido;
    const char* esperado;
  } casos[] = {
      {SomenteNumeros(QStringLiteral("11.222/33-a")), "1122233"},
      {ApenasLetrasNumeros(QStringLiteral("a-1 ç")), "a1"},
      {NumeroComZeros(12345, 3), "345"},
      {NumeroComZeros(7, 3), "007"},
      {NotaUtil::CompletarZeros(QStringLiteral("12345"), 3), "123"},
      {NotaUtil::CompletarZeros(QStringLiteral(" 12 "), 4), "0012"},
      {NotaUtil::CompletarZerosInt(5, 3), "005"},
      {CompletaComCaractere(QStringLiteral("12345"), 3, QLatin1Char('0')), "123"},
      {ZerosAEsquerda(QStringLiteral(" 9 "), 3), "009"},
      {InteiroComZeros(42, 5), "00042"},
      {AjustarNumeroEndereco(true, QStringLiteral(" 7 ")), "007"},
      {AjustarNumeroEndereco(true, QStringLiteral("45")), "045"},
      {AjustarNumeroEndereco(true, QStringLiteral("S/N")), "S/N"},
      {AjustarNumeroEndereco(false, QStringLiteral("7")), "7"},
      {NotaUtil::FormatarCPF(QStringLiteral("11144477735")), "111.444.777-35"},
      {NotaUtil::FormatarCPF(QString()), ""},
      {NotaUtil::FormatarCNPJ(QStringLiteral("11222333000181")), "11.222.333/0001-81"},
      {NotaUtil::FormatarCEP(QStringLiteral("01310100")), "01310-100"},
      {NotaUtil::FormatarFone(QStringLiteral("(11) 98765-4321")), "(11)98765432"},
      {NotaUtil::FormatarFone(QStringLiteral("   ")), "   "},
      {NotaUtil::FormatarNumeroDocumentoFiscal(QStringLiteral("123")), "000.000.123"},
      {NotaUtil::FormatarData(QStringLiteral("15/03/2012")), "15/03/2012"},
      {NotaUtil::FormatarData(QStringLiteral("30/12/1899")), ""},
      {NotaUtil::FormatarData(QStringLiteral("31/02/2012")), ""},
      {NotaUtil::FormatarFloat(1234567.891), "1.234.567,89"},
      {NotaUtil::FormatarFloat(0.5, QStringLiteral("0.0000")), "0,5000"},
      {IncluiBarraFinal(QStringLiteral("  /tmp/nfe  ")), "/tmp/nfe/"},
      {IncluiBarraFinal(QString()), ""},
  };
  // Two less obvious rows: the phone formatter keeps ten digits, so an eleventh is dropped, and
  // the date formatter gives an empty string both for 30/12/1899 and for a day that does not
  // exist.
  for (const auto& c : casos) EXPECT_EQ(c.obtido, QString::fromUtf8(c.esperado)) << c.esperado;
  EXPECT_TRUE(TodosDigitos(QString()));
  EXPECT_FALSE(TextoNumerico(QString()));
  EXPECT_TRUE(TextoNumerico(QStringLiteral("0123")));
  // 0xE7 is ç: accented characters do not count as letters here.
  EXPECT_FALSE(CaractereLetra(QChar(0xE7)));
  EXPECT_TRUE(NotaUtil::EstaVazio(QStringLiteral("  ")));
  EXPECT_EQ(NotaUtil::SeSenao(true, 1, 2), 1);
  EXPECT_EQ(Condicional(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
}

TEST(TextoNfe, NumerosSemSeparadorDaEstacao) {
  EXPECT_DOUBLE_EQ(NotaUtil::TextoParaFloat(QStringLiteral("1.5")), 1.5);
  EXPECT_DOUBLE_EQ(NotaUtil::TextoParaFloat(QStringLiteral(" 1,5 ")), 1.5);
  // Dot and comma are each accepted as the decimal mark, but not together. Text with thousands
  // separators must be cleaned up before the call.
  EXPECT_THROW(NotaUtil::TextoParaFloat(QStringLiteral("1.234,5")), ErroConversao);
  EXPECT_THROW(NotaUtil::TextoParaFloat(QString()), ErroConversao);
  EXPECT_DOUBLE_EQ(NotaUtil::TextoParaFloatDef(QStringLiteral("x"), 7), 7);
}

TEST(TextoNfe, ArquivosPorMascara) {
  QTemporaryDir pasta;
  const QString base = IncluiBarraFinal(pasta.path());
  // The entry "." counts: an empty folder matches "*".
  EXPECT_TRUE(ExisteArquivo(base + QStringLiteral("*")));
  EXPECT_FALSE(ExisteArquivo(base + QStringLiteral("*.xml")));
  // The files are left empty, since the masks look at names alone; they are closed as f goes out
  // of scope.
  for (const char* nome : {"a-nfe.xml", "b-nfe.xml", "c.txt"}) {
    QFile f(base + QString::fromLatin1(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_TRUE(ExisteArquivo(base + QStringLiteral("*-nfe.xml")));
  EXPECT_TRUE(ExisteArquivo(base + QStringLiteral("c.txt")));
  ApagaArquivos(base + QStringLiteral("*-nfe.xml"));
  EXPECT_FALSE(ExisteArquivo(base + QStringLiteral("*.xml")));
  // The mask spared the file that did not fit it.
  EXPECT_TRUE(ExisteArquivo(base + QStringLiteral("c.txt")));
  // The mask also fits the entry "." mentioned above, yet the call still removes the remaining
  // file.
  ApagaArquivos(base + QStringLiteral("*"));
  EXPECT_FALSE(ExisteArquivo(base + QStringLiteral("c.txt")));
  // The closing slash lets callers append a file name directly.
  EXPECT_TRUE(NotaUtil::PastaAplicacao().endsWith(QLatin1Char('/')));
}

}  // namespace
