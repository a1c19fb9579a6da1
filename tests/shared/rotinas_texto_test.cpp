// Text routines: trimming and cutting, case and accents, filters, lists and
// markup.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "shared/proceda.h"

namespace {

using T = TFormProceda;

// The accented literals are UTF-8, and reading them as Latin-1 would split each accented letter in
// two.
QString u(const char* texto) { return QString::fromUtf8(texto); }

TEST(RotinasTexto, CortesEJuncoes) {
  EXPECT_EQ(T::TiraEspacos(u("\t  abc \r\n")), u("abc"));
  EXPECT_EQ(RetirarTexto(u(" a..b.c. "), u(".")), u("abc"));
  // The first pass takes the inner "ab" and leaves "xaby", where a new "ab" has formed; the second
  // leaves "xy".
  EXPECT_EQ(RetirarTexto(u("xaabby"), u("ab")), u("xy"));  // removed until none is left
  // An empty text is found everywhere, so repeating until none is left would not end; just the
  // blanks at the ends go.
  EXPECT_EQ(RetirarTexto(u(" abc "), QString()), u("abc"));
  // The arguments are the text sought, its replacement and the whole text; only the first
  // occurrence changes.
  EXPECT_EQ(T::TrocarTexto(u(","), u("."), u("1,5,6")), u("1.5,6"));
  EXPECT_EQ(T::TrocarTexto(u("x"), u("."), u("1,5")), u("1,5"));
  const QString longo = u("a,") + QString(3000, QLatin1Char('b'));
  EXPECT_EQ(T::TrocarTexto(u(","), u("."), longo).size(), longo.size());  // nothing of a long text is lost
  EXPECT_EQ(T::RepeteTexto(u("ab"), 3), u("ababab"));
  EXPECT_EQ(T::RepeteTexto(u("ab"), 0), QString());
  EXPECT_EQ(T::Direita(u("abcdef"), 2), u("ef"));
  EXPECT_EQ(T::Direita(u("ab"), 5), u("ab"));
  // Both marks are needed, the closing one after the opening one; otherwise the result is empty.
  EXPECT_EQ(T::TextoEntre(u("Cliente [123] x"), u("["), u("]")), u("123"));
  EXPECT_EQ(T::TextoEntre(u("Cliente [123 x"), u("["), u("]")), QString());
  EXPECT_EQ(T::TextoEntre(u("a ] b [c"), u("["), u("]")), QString());
  EXPECT_EQ(T::PrimeiraPalavra(u("05/03/2024 14:07")), u("05/03/2024"));
  EXPECT_EQ(T::PrimeiraPalavra(u("abc\t")), u("abc"));
  EXPECT_EQ(T::TrechoAposEspaco(u("05/03/2024 14:07:09")), u("14:07:"));
  EXPECT_EQ(T::TrechoAposEspaco(u("abc")), QString());
  // Decimal character codes are joined with no separator: A is 65 and B is 66.
  EXPECT_EQ(T::CodigosDosCaracteres(u("AB")), u("6566"));
  EXPECT_EQ(T::MesmoTexto(u("x y")), u("x y"));
}

TEST(RotinasTexto, CaixaEAcentos) {
  struct {
    const char *texto, *maiusculo, *minusculo;
  } casos[] = {
      {"joão d'ávila; 50%", "JOÃO DÁVILA 50", "joão dávila 50"},
      {"  ûüýÿø ùú ", "ûüýÿø ÙÚ", "ûüýÿø ùú"},
      {"ÁÉÍÓÚÇ ÑÈ", "ÁÉÍÓÚÇ ÑÈ", "áéíóúç Ñè"},
      {"a\"b\\c`d", "ABCD", "abcd"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(T::TextoMaiusculo(u(c.texto)), u(c.maiusculo)) << c.texto;
    EXPECT_EQ(T::TextoMinusculo(u(c.texto)), u(c.minusculo)) << c.texto;
  }

  // Joining words such as "da", "dos" and "e" stay small between names, but a last word gets its
  // capital, so "ana de" gives "Ana De".
  struct {
    const char *texto, *nome;
  } nomes[] = {{"MARIA DA SILVA", "Maria da Silva"},
               {"ana de", "Ana De"},
               {"JOSÉ DOS SANTOS E SILVA", "José dos Santos e Silva"},
               {"joão", "João"},
               {"", ""}};
  for (const auto& c : nomes) EXPECT_EQ(T::PrimeiraMaiuscula(u(c.texto)), u(c.nome)) << c.texto;

  EXPECT_EQ(T::TirarAcento(u("  Conceição")), u("Conceicao"));
  EXPECT_EQ(T::TirarAcento(u("ÁÃÂÀ éê ÉÊ íì ÍÎ óõôò ÓÕÔÒ úùü ÚÙÜ çÇ")), u("AAAA ee EE ii II oooo OOOO uuu UUU cC"));
  // The apostrophe disappears, while the grave accent and the tilde standing alone become blanks.
  // Letters outside the set, such as ñ and È, pass unchanged.
  EXPECT_EQ(T::TirarAcento(u("d'a`b~c èÈÌñÑ")), u("da b c èÈÌñÑ"));
  EXPECT_EQ(FiltrarCaracteres(u(" São Paulo/SP #1 e-mail_x@y.com ")), u("Sao Paulo SP  1 e-mail_x@y.com"));
  // The apostrophe dropped, controls and characters beyond Latin-1 blanks,
  // the blanks at both ends off.
  for (const auto& [texto, filtrado] : {std::pair{"d'Ávila", "dAvila"}, std::pair{"\t ção\x01x€ñ ", "cao x"},
                                        std::pair{"`~ñ", ""}, std::pair{"", ""}, std::pair{"ÇA'", "CA"}})
    EXPECT_EQ(FiltrarCaracteres(u(texto)), u(filtrado)) << texto;

  // With "esquerda" the text starts at the left, is filled on the right with "enche" and keeps its
  // first characters when cut. Without it the last characters are kept, "Ação" in two places
  // giving "AO", and the fill is blanks even when another character is asked for.
  struct {
    const char* texto;
    int largura;
    bool esquerda;
    char enche;
    const char* campo;
  } campos[] = {{"Ação", 6, true, '0', "ACAO00"}, {"Ação", 2, false, '0', "AO"}, {"ab", 4, false, '*', "  AB"},
                {"é? ñ!", 6, true, ' ', "E  N! "},  {"abcdef", 3, true, 'x', "ABC"},   {"ß", 3, true, 'x', " XX"}};
  for (const auto& c : campos)
    EXPECT_EQ(T::CampoTextoFixo(u(c.texto), c.largura, c.esquerda, QLatin1Char(c.enche)), u(c.campo)) << c.texto;
}

// The order of the server's case-blind collations (latin1_swedish_ci and
// the general ones): letters by their upper case, so "_" and "[" sort after
// every letter; trailing blanks count for nothing, a shorter text is padded
// with blanks ("A" before "A!").
TEST(RotinasTexto, ComparacaoComoOServidor) {
  const struct {
    const char *a, *b;
    int r;
  } casos[] = {{"abc", "ABC", 0}, {"A ", "A", 0},  {"A", "A!", -1}, {"_x", "z", 1}, {"[1", "Z9", 1},
               {"10", "9", -1},   {"", " ", 0},    {"b", "A", 1},   {"a", "B", -1}};
  for (const auto& c : casos) {
    EXPECT_EQ(CompararComoOServidor(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.r) << c.a << " " << c.b;
    // The swapped pair must give the opposite sign, which a sort needs to keep a consistent order.
    EXPECT_EQ(CompararComoOServidor(QString::fromLatin1(c.b), QString::fromLatin1(c.a)), -c.r) << c.b << " " << c.a;
  }
}

TEST(RotinasTexto, FiltrosDeCaracteres) {
  EXPECT_EQ(T::SoNumeros(u("12.345.678/0001-95")), u("12345678000195"));
  // A text without a single digit comes back whole, so words such as "isento" survive the filter.
  EXPECT_EQ(T::SoNumeros(u("isento")), u("isento"));
  // The second argument is a least width, reached with blanks on the right.
  EXPECT_EQ(T::SoNumeros(u("12a"), 5), u("12   "));
  EXPECT_EQ(T::SoNumeros(u("123456"), 2), u("123456"));  // never cut
  EXPECT_EQ(T::TiraNumeros(u(" Rua 12/B\\3 ")), u("Rua B"));
  EXPECT_EQ(T::RetirarCaracteresSql(u("a'b%c;d\"e\\f`g")), u("abcdefg"));
  // Only the symbols go; the blanks between them stay, which is why three remain before the x.
  EXPECT_EQ(T::TiraSimbolos(u(" 1ª 2° 3º ¼½¾µ´ Ñ~^¨| x'")), u("1 2 3   x"));
  EXPECT_EQ(T::AspasDuplas(u("d'a'")), u("d\"a\""));
  EXPECT_EQ(T::AspasSimples(u("d\"a\"")), u("d'a'"));
  EXPECT_EQ(T::TextoOuPadrao(u("  "), u("padrao")), u("padrao"));
  // Blanks decide only whether the text counts as empty; a filled one is returned untrimmed.
  EXPECT_EQ(T::TextoOuPadrao(u(" x "), u("padrao")), u(" x "));
  int a = 1, b = 2;
  // The type is written out because it cannot be deduced from nullptr.
  EXPECT_EQ(T::ObjetoOuPadrao<int>(nullptr, &b), &b);
  EXPECT_EQ(T::ObjetoOuPadrao(&a, &b), &a);
}

TEST(RotinasTexto, ListasEMemos) {
  // The whole element must match, in any case: "ABC" skips "abcd" at 1 and finds "abc" at 2. The
  // empty element ends the search, so "fim" after it is not reached.
  const QStringList lista{u("xyz"), u("abcd"), u("abc"), QString(), u("fim")};
  EXPECT_EQ(T::IndiceLista(u("ABC"), lista), 2);
  EXPECT_EQ(T::IndiceLista(u("fim"), lista), -1);  // stops at the empty element
  EXPECT_EQ(T::IndiceLista(u("ab"), lista), -1);

  const QStringList linhas{u("Primeira linha"), u("SEGUNDA linha"), u("terceira"), u("outra Segunda")};
  EXPECT_EQ(T::PosicaoNoMemo(linhas, u("segunda")), 1);
  EXPECT_EQ(T::PosicaoNoMemo(linhas, u("quarta")), -1);
  EXPECT_TRUE(T::DuplicadoNoMemo(linhas, u("segunda")));
  EXPECT_FALSE(T::DuplicadoNoMemo(linhas, u("terceira")));
  EXPECT_FALSE(T::DuplicadoNoMemo(linhas, u("quarta")));

  QPlainTextEdit memo;
  memo.setPlainText(linhas.join(QLatin1Char('\n')));
  EXPECT_EQ(T::PosicaoNoMemo(&memo, u("TERCEIRA")), 2);
  EXPECT_TRUE(T::DuplicadoNoMemo(&memo, u("linha")));

  QListWidget caixa;
  caixa.addItems({u("Caixa 1"), u("Cartão"), u("Cheque")});
  // The start of an item is enough for a match, and case is ignored.
  EXPECT_EQ(T::PosicaoNaLista(&caixa, u("CHE")), 2);
  EXPECT_EQ(T::PosicaoNaLista(&caixa, u("pix")), -1);
  for (int i = 0; i < caixa.count(); ++i) caixa.item(i)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(T::AlgumMarcado(&caixa));
  caixa.item(1)->setCheckState(Qt::Checked);
  EXPECT_TRUE(T::AlgumMarcado(&caixa));
}

TEST(RotinasTexto, RotulosEMemosDoHub) {
  QTemporaryDir pasta;
  TFormProceda hub(pasta.path());
  EXPECT_EQ(hub.CampoDoRotulo(u("cliente")), u("cliente"));
  EXPECT_EQ(hub.CampoDoRotulo(u("funcionário")), u("vendedor"));
  EXPECT_EQ(hub.CampoDoRotulo(u("n. fiscal")), u("nf"));
  EXPECT_EQ(hub.CampoDoRotulo(u("preço")), QString());

  hub.MontaPaineis();
  hub.MemoDescricao->setPlainText(u("velha"));
  // The conversion reads these lines and replaces the old contents of the description. Markup, "&"
  // and letters outside its set, such as à, stay as they are, so tags already in the text survive.
  hub.MemoApoio = {u("Índio índio íris"), u("ação à è & <b> ÊÔ")};
  hub.ConverteAcentosHtml();
  EXPECT_EQ(hub.MemoDescricao->toPlainText().split(QLatin1Char('\n')),
            QStringList({u("&Iacute;ndio &iacute;ndio &iacute;ris"), u("a&ccedil;&atilde;o à è & <b> &Ecirc;&Ocirc;")}));
}

TEST(RotinasTexto, MarcacaoXml) {
  const QString xml = u("<cliente><nome>Ana</nome><cpf>1</cpf></cliente>");
  EXPECT_EQ(LerTagXml(xml, u("cpf")), u("1"));
  EXPECT_EQ(LerTagXml(xml, u("nome")), u("Ana"));
  EXPECT_EQ(LerTagXml(xml, u("email")), QString());
  // Without the closing tag there is no value, even if text follows the opening one.
  EXPECT_EQ(LerTagXml(u("<cpf>1"), u("cpf")), QString());

  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(u("tablet.xml"));
  EscreverTagXml(u("nome"), u("sem arquivo"));  // not open: nothing is written
  // ArquivoTexto is a global that EscreverTagXml writes to without being given it, so it must be
  // assigned and opened first, and closed before the file is read back.
  ArquivoTexto.Assign(caminho);
  ASSERT_TRUE(ArquivoTexto.Rewrite());
  EscreverTagXml(u("nome"), u("João & <Cia>"));
  EscreverTagXml(u("cpf"), u("1"));
  ArquivoTexto.Close();
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file is Latin-1 with CR LF line ends: ã is the single byte E3. The value is written as it
  // is, with & and < not turned into entities.
  EXPECT_EQ(f.readAll(), QByteArray("<nome>Jo\xe3o & <Cia></nome>\r\n<cpf>1</cpf>\r\n"));

  // Reset opens the file assigned above for reading; the lines come back decoded and without their
  // line ends.
  ASSERT_TRUE(ArquivoTexto.Reset());
  EXPECT_EQ(LerTagXml(ArquivoTexto.LerLinha(), u("nome")), u("João & <Cia>"));
  EXPECT_EQ(ArquivoTexto.LerLinha(), u("<cpf>1</cpf>"));
  EXPECT_TRUE(ArquivoTexto.Eof());
  ArquivoTexto.Close();
}

}  // namespace
