// The tablets' file protocol: which request a listing line names, the load
// lines by position, the item lines of the documents and the obligation
// checks of a customer sent by a tablet.
#include <gtest/gtest.h>

#include "exchange/regras/tablet_protocolo.h"
#include "platform/transferencia.h"
#include "shared/regras/cp1252.h"
#include "support/texto_teste.h"

namespace {

TEST(TabletProtocolo, PedidoPelaLinhaDaListagem) {
  const struct {
    const char* linha;
    const char* prefixo;  // "" when no request
    const char* id;
  } casos[] = {
      {"-rw-r--r--   1 ftp ftp   12 Dec 14 23:00 tbpcc7.txt", "tbpcc", "7"},
      {"-rw-r--r--   1 ftp ftp   12 Dec 14 23:00 TBPGV9.TXT", "tbpgv", "9"},  // upper case: id lower-cased
      {"-rw-r--r--   1 ftp ftp   12 Dec 14 23:00 tbpincl12.txt", "tbpincl", "12"},
      {"-rw-r--r--   1 ftp ftp   12 Dec 14 23:00 tbpincp3.txt", "tbpincp", "3"},
      {"-rw-r--r--   1 ftp ftp   12 Dec 14 23:00 cxpgoA1.txt", "cxpgo", "a1"},
      {"-rw-r--r--   1 ftp ftp   12 Dec 14 23:00 tbpcg", "tbpcg", ""},  // no ".txt": empty id
      // Answers, markers and other files are no requests.
      {"-rw-r--r--   1 ftp ftp   12 Dec 14 23:00 tbrcc7.txt", "", ""},
      {"-rw-r--r--   1 ftp ftp   12 Dec 14 23:00 tbecf7.txt", "", ""},
      {"-rw-r--r--   1 ftp ftp   12 Dec 14 23:00 cxtgo7.txt", "", ""},
      {"-rw-r--r--   1 ftp ftp   12 Dec 14 23:00 .tbpcc7.txt.parcial", "", ""},  // still being stored
  };
  // An empty prefix marks a line that must not be recognised; such a row ends at the continue,
  // since there is no request to look into.
  for (const auto& c : casos) {
    const auto p = ReconhecerPedidoTablet(QString::fromUtf8(c.linha));
    if (!*c.prefixo) {
      EXPECT_FALSE(p) << c.linha;
      continue;
    }
    ASSERT_TRUE(p) << c.linha;
    EXPECT_EQ(p->Tipo.Prefixo, c.prefixo) << c.linha;
    EXPECT_EQ(p->Id, c.id) << c.linha;
  }
  // The order of the tests: "tbpincl" is tried before "tbpincp".
  EXPECT_EQ(ReconhecerPedidoTablet("tbpcc7.txt")->LinhaStatus(), "  CaixaCargaCliente [7]");
}

TEST(TabletProtocolo, LinhaDeClienteNasPosicoes) {
  const QString l = *LinhaClienteTablet("JOSÉ DA SILVA", "3333-4444", "9999-8888", "jose@x.com", 1500);
  // The widths add up: name 60, phones 25, e-mail 40 and value 10 make 135. The tablet finds
  // fields by position, so changing one width moves those after it.
  EXPECT_EQ(l.size(), 135);
  // The accent is removed, so "JOSÉ" is stored as "JOSE" and padded with blanks.
  EXPECT_EQ(l.mid(0, 60), QString("JOSE DA SILVA").leftJustified(60));
  EXPECT_EQ(l.mid(60, 25), QString("3333-4444,9999-8888").leftJustified(25));
  EXPECT_EQ(l.mid(85, 40), QString("jose@x.com").leftJustified(40));
  EXPECT_EQ(l.mid(125, 10), QString("1.500,00").leftJustified(10));
  // In the last row the brackets become blanks and the ends are trimmed, giving "11  1111-2222"
  // with 13 characters. The comma makes 14, which leaves 11 of the 25 for the second phone: "11
  // 3333-44".
  const struct {
    const char *nome, *residencial, *comercial, *fones;
  } casos[] = {
      {"MARIA", "", "9999-8888", "9999-8888"},          // business phone alone, no comma
      {"MARIA", "1111-2222", "", "1111-2222"},
      {"MARIA", "(11) 1111-2222", "(11) 3333-4444 r.9", "11  1111-2222,11  3333-44"},  // cut to 25
  };
  for (const auto& c : casos)
    EXPECT_EQ(LinhaClienteTablet(c.nome, c.residencial, c.comercial, "", 0)->mid(60, 25),
              QString(c.fones).leftJustified(25))
        << c.comercial;
  // Rounding must come before the thousands point is placed: 999.995 rounds up to 1000 and only
  // then needs the point, giving "1.000,00".
  const struct {
    double valor;
    const char* texto;
  } valores[] = {{0, "0,00"}, {1500, "1.500,00"}, {999.995, "1.000,00"}, {1234567.8, "1.234.567,80"}, {-12.5, "-12,50"}};
  for (const auto& v : valores) EXPECT_EQ(ValorTablet(v.valor), v.texto) << v.valor;
  // A two-letter name, or one made of symbols and blanks, gives no line at all. The result is
  // optional, so a caller has to test it before use.
  EXPECT_FALSE(LinhaClienteTablet("AB", "", "", "", 0));
  EXPECT_FALSE(LinhaClienteTablet(" #! ", "", "", "", 0));
  // A name longer than 60 is written whole and moves the rest.
  const QString longo(70, QLatin1Char('N'));
  // With 70 letters the phone starts at position 70 instead of 60, so the fixed positions hold
  // just for names of up to 60.
  EXPECT_EQ(LinhaClienteTablet(longo, "1", "", "", 0)->mid(70, 1), "1");
}

TEST(TabletProtocolo, LinhaDeProdutoNasPosicoes) {
  const QString l = *LinhaProdutoTablet("P1", "", "PARAFUSO 3/8", "UNID", 12, 1234.5);
  // The fields are reference 22, code 11, description 80, unit 3, quantity 6 and price 9, which
  // add up to 131.
  EXPECT_EQ(l.size(), 131);
  EXPECT_EQ(l.mid(0, 22), QString("P1").leftJustified(22));  // no supplier reference: the code
  EXPECT_EQ(l.mid(22, 11), QString("P1").leftJustified(11));
  EXPECT_EQ(l.mid(33, 80), QString("PARAFUSO 3 8").leftJustified(80));
  EXPECT_EQ(l.mid(113, 3), "UNI");
  EXPECT_EQ(l.mid(116, 6), "12    ");
  // The price is right-aligned with a decimal point, while the quantity before it is left-aligned
  // and uses a comma, as "2,5" shows below. The two formats must not be merged.
  EXPECT_EQ(l.mid(122, 9), "  1234.50");
  EXPECT_EQ(LinhaProdutoTablet("P2", "REF-9", "X", "KG", 2.5, 0.5)->left(22), QString("REF-9").leftJustified(22));
  EXPECT_EQ(LinhaProdutoTablet("P2", "REF-9", "X", "KG", 2.5, 0.5)->mid(116, 6), "2,5   ");
  // A blank description drops the product, just as an empty name drops the employee below.
  EXPECT_FALSE(LinhaProdutoTablet("P3", "", "  ", "UN", 0, 1));
  EXPECT_EQ(LinhaFuncionarioTablet("ANA", "12", "a@b.c")->size(), 150);
  EXPECT_FALSE(LinhaFuncionarioTablet("", "12", ""));
}

TEST(TabletProtocolo, ConfiguracaoDeNoveAQuinzeLinhas) {
  // The callback answers whether an option is on. Nine lines are written whatever it says, with
  // "nao" when it is off; the other six appear just when their option is on, hence 9 to 15.
  const QStringList nenhuma = LinhasConfiguracaoTablet([](const QString&) { return false; });
  ASSERT_EQ(nenhuma.size(), 9);
  for (const QString& l : nenhuma) EXPECT_TRUE(l.contains(">nao</")) << l.toStdString();
  EXPECT_EQ(nenhuma[1], "<incricao estadual>nao</incricao estadual>");
  const QStringList todas = LinhasConfiguracaoTablet([](const QString&) { return true; });
  EXPECT_EQ(todas.size(), 15);
  EXPECT_EQ(todas.last(), "<estado>sim</estado>");
  const QStringList umaSo =
      LinhasConfiguracaoTablet([](const QString& o) { return o == QLatin1String("clienteemailobriga"); });
  EXPECT_EQ(umaSo.size(), 10);
  EXPECT_EQ(umaSo.last(), "<email>sim</email>");
}

TEST(TabletProtocolo, LinhaDeItemPorPosicoesEFaltasDoCliente) {
  // Builds the line with the widths the reader expects: code 22, quantity 6, customer 60, seller
  // 40, company 15, operator 40.
  const QString linha = QString("P1").leftJustified(22) + QString("1.234").leftJustified(6) +
                        QString("JOSE").leftJustified(60) + QString("CARLOS").leftJustified(40) +
                        QString("LOJA01").leftJustified(15) + QString(" OPER").leftJustified(40);
  const TLinhaDocumentoTablet l = LerLinhaDocumentoTablet(linha);
  // The code keeps its padding, and so does the operator, including its leading blank; customer,
  // seller and company are trimmed. Code that compares the code or operator must allow for the
  // blanks.
  EXPECT_EQ(l.Codigo, QString("P1").leftJustified(22));
  EXPECT_DOUBLE_EQ(l.Quantidade, 1234.0);  // thousands point removed
  // The comma is the decimal mark. The line ends right after the quantity, so the reader must cope
  // with missing fields.
  EXPECT_DOUBLE_EQ(LerLinhaDocumentoTablet(QString(22, ' ') + "1,5   ").Quantidade, 1.5);
  EXPECT_EQ(l.Cliente, "JOSE");
  EXPECT_EQ(l.Vendedor, "CARLOS");
  EXPECT_EQ(l.Empresa, "LOJA01");
  EXPECT_EQ(l.Operador, QString(" OPER").leftJustified(40));
  // A quantity that is not a number reads as 0 and raises no error.
  EXPECT_DOUBLE_EQ(LerLinhaDocumentoTablet(QString(22, ' ') + "abc").Quantidade, 0);

  const QString pedido = "<nome>ZE</nome><cpf></cpf><email>z@z</email>";
  const auto tag = [&](const QString& t) { return ValorTagTablet(pedido, t); };
  EXPECT_EQ(FaltasClienteTablet(tag, [](const QString&) { return false; }), "");
  // Both options are on, but the e-mail is filled, so just the empty cpf is reported. A missing
  // field is written with a leading comma, which lets several be joined directly.
  EXPECT_EQ(FaltasClienteTablet(tag, [](const QString& o) { return o.contains("cpf") || o.contains("email"); }),
            ",falta cpf");
  // The request has no tag for this field at all, and an absent tag counts as missing just like an
  // empty one.
  EXPECT_EQ(FaltasClienteTablet(tag, [](const QString& o) { return o == "clienteorigemindicacaoobriga"; }),
            ",falta midia indicacao");
}

TEST(TabletProtocolo, ListagemUnixECodigoDePagina) {
  // The name is everything after the date columns, so its blanks survive, and the date may end in
  // a year instead of a time. Directories are returned like files; leaving them out is up to the
  // caller.
  const struct {
    const char* linha;
    const char* nome;
    qint64 tamanho;
  } casos[] = {
      {"-rw-r--r--   1 ftp      ftp          1234 Dec 14 23:00 tbpcc7.txt", "tbpcc7.txt", 1234},
      {"-rw-r--r--   1 1000 1000 0 Jan 02  2025 nome com espaço.txt", "nome com espaço.txt", 0},
      {"drwxr-xr-x   2 ftp ftp 4096 Dec 14 23:00 adr", "adr", 4096},
      {"total 8", nullptr, 0},
      {"", nullptr, 0},
  };
  for (const auto& c : casos) {
    const auto e = LerLinhaListagemFtp(QString::fromUtf8(c.linha));
    if (!c.nome) {
      EXPECT_FALSE(e) << c.linha;
      continue;
    }
    ASSERT_TRUE(e) << c.linha;
    EXPECT_EQ(e->Nome, QString::fromUtf8(c.nome));
    EXPECT_EQ(e->Tamanho, c.tamanho);
  }
  // The euro sign is byte 0x80 in this code page, which Latin-1 does not offer. A line break
  // follows the last line too, so the empty second line adds one more CR LF.
  EXPECT_EQ(ArquivoCp1252({"ação €", ""}), QByteArray("a\xe7\xe3o \x80\r\n\r\n"));
  // Bytes 0x93 and 0x94 are the curly quotes. The last line counts even without a line break after
  // it.
  EXPECT_EQ(LinhasCp1252(QByteArray("D'Avila \x93x\x94\r\nfim")), (QStringList{"D'Avila “x”", "fim"}));
}

}  // namespace
