/*
 * Checks how kitchen slips, group slips and cancellation slips are built, as lists of lines ready
 * for the printer. The path under test runs from a layout picked out of Papel and Estacao, through
 * a filled slip structure, to a QStringList, which BytesRaw turns into bytes. Control bytes sit
 * inside the expected strings, so a comparison covers both the text and the place where the print
 * mode changes. Two builder functions supply a base slip and the tests change fields on it;
 * several tests reuse one slip from step to step, so the order of their assignments matters.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "restaurant/regras/linhas_cozinha.h"

using namespace RegrasCozinha;

namespace {

// The base item. LinhasTopo 1 gives two blank lines on top and LinhasRodape 2 gives three at the
// end, one more than asked, as the whole Procomp slip shows. The operator's outer blanks and the
// waiter's accent are there to be removed.
TSlipItem itemCozinha(const QString& descricao, const QString& nota = QString()) {
  TSlipItem i;
  i.LinhasTopo = 1;
  i.LinhasRodape = 2;
  i.Pedido = "VN-00000001/25";
  i.Mesa = "007";
  i.GarcomVenda = "JOÃO DA SILVA";
  i.Data = "14/03/2025";
  i.Hora = "12:30";
  i.Operador = " ANA ";
  i.Quantidade = "1,000";
  i.Descricao = descricao;
  i.Nota = nota;
  return i;
}

// Papel is looked at before Estacao, but the station does not always drop out: "4200 Genérica"
// still gives Simples beside an Epson paper, while "Lx 300" counts as a station only when the
// paper is empty. Beside Epson it falls to Escape.
TEST(LinhasCozinha, LayoutPeloPapel) {
  const struct {
    const char *Papel, *Estacao;
    TLayoutCozinha Layout;
  } casos[] = {{"Procomp DOS", "", TLayoutCozinha::Procomp},
               {"", "Procomp DOS", TLayoutCozinha::Procomp},
               {"PR-100", "Lx 300", TLayoutCozinha::Pr100},
               {"PR-100", "4200 Genérica", TLayoutCozinha::Pr100},
               {"", "Lx 300", TLayoutCozinha::Lx300},
               {"Lx 300", "", TLayoutCozinha::Lx300},
               {"", "Bematech - MP4200TH", TLayoutCozinha::Termica},
               {"Bematech - MP20MI", "Lx 300", TLayoutCozinha::Termica},
               {"", "4200 Genérica", TLayoutCozinha::Simples},
               {"Epson", "4200 Genérica", TLayoutCozinha::Simples},
               {"Epson", "Lx 300", TLayoutCozinha::Escape},
               {"", "", TLayoutCozinha::Escape}};
  for (const auto& c : casos)
    EXPECT_EQ(LayoutCozinha(QString::fromUtf8(c.Papel), QString::fromUtf8(c.Estacao)), c.Layout)
        << c.Papel << " / " << c.Estacao;
}

// The item line takes 19 characters of the description: "PIZZA GRANDE DE CAL", and the other 10,
// "ABRESA COM", go below with the prefix repeated.
TEST(LinhasCozinha, SlipProcompInteiro) {
  const QStringList l =
      LinhasSlip(TLayoutCozinha::Procomp, itemCozinha("PIZZA GRANDE DE CALABRESA COM"));  // 29 characters
  // The rule after the operator carries no prefix, while the first and last ones do. The next test
  // relies on that difference to tell them apart.
  const QString cond = "\x0f", ce = "\x0f\x0e";
  EXPECT_EQ(l, (QStringList{" ", " ", cond + QString(40, '-'), ce + "Mesa:007 Garcom:JOAO DA SILVA",
                            ce + "Pedido:VN-00000001/25", cond + "Data: 14/03/2025  Hora: 12:30", "Operador:ANA",
                            QString(40, '-'), ce + " 1,000 - PIZZA GRANDE DE CAL", ce + "ABRESA COM",
                            cond + QString(40, '-'), " ", " ", " "}));
  // LF CR after every line.
  EXPECT_TRUE(BytesRaw({"A", "B"}) == QByteArray("A\n\rB\n\r"));
}

TEST(LinhasCozinha, DescricaoENotaCortadas) {
  // 30 characters: 1 to 19 on the item line, 20 to 30 below.
  const QString trinta = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  QStringList l = LinhasSlip(TLayoutCozinha::Procomp, itemCozinha(trinta));
  // contains on a QStringList compares whole lines, not parts of them, so a stray blank or a
  // missing prefix fails here.
  ASSERT_TRUE(l.contains("\x0f\x0e 1,000 - ABCDEFGHIJKLMNOPQRS"));
  EXPECT_TRUE(l.contains("\x0f\x0eTUVWXYZ1234"));
  // 22 characters whose 20th to 22nd are blanks: no continuation line.
  l = LinhasSlip(TLayoutCozinha::Procomp, itemCozinha("ABCDEFGHIJKLMNOPQRS   "));
  // The search starts at 3 to skip the opening rule at index 2. The bare rule is at 7, the item at
  // 8 and the closing rule at 9, hence the 2; a blank continuation line would push the closing
  // rule to 10.
  EXPECT_EQ(l.indexOf(QString(40, '-'), 3) + 2, l.indexOf("\x0f" + QString(40, '-'), 3));
  // A note of 60 characters: 24, 24 and 12; a note broken at a blank goes
  // on, whole, on the next line.
  const QString nota = QString(24, 'A') + QString(24, 'B') + QString(12, 'C');
  l = LinhasSlip(TLayoutCozinha::Procomp, itemCozinha("SUCO", nota));
  // Starting at 4 passes the blank lines on top, so this finds the blank that separates the item
  // from its note.
  const int branco = l.indexOf(" ", 4);
  EXPECT_EQ(l.mid(branco, 4), (QStringList{" ", "\x0f\x0e" + QString(24, 'A'), "\x0f\x0e" + QString(24, 'B'),
                                           "\x0f\x0e" + QString(12, 'C')}));
  // The blank at position 25 is dropped at the break: the second line must be the ten B alone,
  // with no blank before them.
  l = LinhasSlip(TLayoutCozinha::Simples, itemCozinha("SUCO", QString(24, 'A') + " " + QString(10, 'B')));
  EXPECT_TRUE(l.contains(QString(24, 'A')));
  EXPECT_TRUE(l.contains(QString(10, 'B')));
  // The thermal slip: 24 characters, more from the 25th, no prefixes.
  l = LinhasSlip(TLayoutCozinha::Termica, itemCozinha(trinta));
  EXPECT_TRUE(l.contains(" 1,000 - ABCDEFGHIJKLMNOPQRSTUVWX"));
  EXPECT_TRUE(l.contains("YZ1234"));
  EXPECT_EQ(l.last(), " ");
}

// The longest values: a description of 100 characters and a note of 200
// print whole over as many lines as they need, a quantity whole, a waiter's
// and an operator's name of 60 cut visibly to their heading's room.
TEST(LinhasCozinha, ValoresLongosInteirosOuCortadosVisiveis) {
  // Accented on purpose: the slip must show JOSE, and the byte check at the end would catch a
  // letter that could not be encoded.
  const QString nome = QString::fromUtf8("JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA MAGALHÃES E CONCEIÇÃO LTDA ME");
  QString descricao, nota;
  // Numbered words make each stretch of text different, so a piece lost, repeated or out of order
  // breaks the comparison. Ten words of 9 characters and one of 10 make exactly 100, the last
  // being a blank.
  for (int i = 0; descricao.size() < 100; ++i) descricao += QString("PALAVRA%1 ").arg(i);
  descricao = descricao.left(100);
  for (int i = 0; nota.size() < 200; ++i) nota += QString("SEM%1 ").arg(i);
  // Ten words of 5 characters and 25 of 6 reach 200; without the final blank 199 remain.
  nota = nota.trimmed();
  for (const TLayoutCozinha layout : {TLayoutCozinha::Procomp, TLayoutCozinha::Pr100, TLayoutCozinha::Lx300,
                                      TLayoutCozinha::Termica, TLayoutCozinha::Escape, TLayoutCozinha::Simples}) {
    // Names the layout by its number when a check in the loop fails.
    SCOPED_TRACE(int(layout));
    TSlipItem i = itemCozinha(descricao, nota);
    i.GarcomVenda = i.Operador = nome;
    i.Quantidade = "12,375";
    const QStringList l = LinhasSlip(layout, i);
    QString texto;
    // The loop variable is a copy because remove changes the string in place. Lines are joined
    // with nothing between them, so text split over two lines reads on as one.
    for (QString linha : l) texto += linha.remove(QRegularExpression("[\\x00-\\x1f]"));
    EXPECT_TRUE(texto.contains(" 12,375 - ")) << texto.toStdString();
    QString junto = texto;
    // A break at a blank drops that blank, so the long texts are compared with the blanks taken
    // out of both sides.
    junto.remove(' ');
    EXPECT_TRUE(junto.contains(QString(descricao).remove(' '))) << texto.toStdString();
    EXPECT_TRUE(junto.contains(QString(nota).remove(' '))) << texto.toStdString();
    // The ">" is the visible mark of a name that was cut.
    EXPECT_TRUE(texto.contains("Garcom:JOSE") && texto.contains(">")) << texto.toStdString();
    const QByteArray bytes = BytesRaw(l);
    EXPECT_FALSE(bytes.contains('?'));
  }
}

// On a delivery the order and the courier share one line in place of the table's. Procomp takes
// the sale's waiter and cuts him to 7 characters and ">", so "JOAO DA SILVA" becomes "JOAO DA>".
TEST(LinhasCozinha, DeliverySetorESenha) {
  TSlipItem i = itemCozinha("SUCO");
  i.Delivery = true;
  i.Pedido = "PD-00000009/25";
  i.GarcomItem = "PEDRO";
  EXPECT_TRUE(LinhasSlip(TLayoutCozinha::Procomp, i).contains("\x0f\x0ePedido:PD-00000009/25 MotoBoy:JOAO DA>"));
  // Lx 300 names the item's waiter.
  EXPECT_TRUE(LinhasSlip(TLayoutCozinha::Lx300, i).contains("\x0f\x0ePedido:PD-00000009/25 MotoBoy:PEDRO"));
  // A new item, so that the delivery flag and the PD order do not reach the sector and ticket
  // checks.
  i = itemCozinha("SUCO");
  i.Setor = "VARANDA";
  i.Senha = 17;
  i.SenhaPainel = true;
  const QStringList l = LinhasSlip(TLayoutCozinha::Pr100, i);
  EXPECT_TRUE(l.contains("\x0eSetor:VARANDA"));
  EXPECT_TRUE(l.contains("\x0f\x0eSenha:17"));
  // The same item with the same ticket number: Pr100 prints this line and Escape does not.
  EXPECT_FALSE(LinhasSlip(TLayoutCozinha::Escape, i).contains("\x0f\x0eSenha:17"));
  EXPECT_TRUE(LinhasSlip(TLayoutCozinha::Escape, i).contains("\x0eMesa:007 Garcom:JOAO DA>"));
}

}  // namespace

// --- group slips -------------------------------------------------------------------------

namespace {

// Quantities come already padded to 4 characters, which keeps the dashes of the items aligned. The
// hour's closing colon is part of the value and prints as it is. The second item has no note and
// must add no line for it.
TSlipGrupo slipGrupo() {
  TSlipGrupo s;
  s.LinhasTopo = 1;
  s.LinhasRodape = 2;
  s.Pedido = "VN-00000007/25";
  s.Mesa = "007";
  s.Garcom = "JOÃO DA SILVA";
  s.Data = "14/03/2025";
  s.Hora = "12:30:";
  s.Operador = " ANA ";
  s.Itens = {{"2   ", "PIZZA GRANDE DE CALABRESA", "BEM PASSADO"}, {"1/2 ", "SUCO", ""}};
  return s;
}

}  // namespace

// In the salon the names match in either case, and a filled Papel decides alone: an EPSON paper
// gives Generica even with a Procomp station. The station counts only when the paper is empty.
TEST(LinhasCozinha, LayoutDoGrupo) {
  const struct {
    const char *Papel, *Estacao;
    TLayoutGrupo Salao;
  } casos[] = {{"PROCOMP", "", TLayoutGrupo::Procomp},
               {"", "procomp", TLayoutGrupo::Procomp},
               {"", "lx 300", TLayoutGrupo::Lx300},
               {"LX 300", "Procomp", TLayoutGrupo::Lx300},
               {"BEMATECH - MP20MI", "", TLayoutGrupo::Termica},
               {"GENÉRICA", "", TLayoutGrupo::Termica},
               {"", "Bematech - MP4200TH", TLayoutGrupo::Termica},
               {"", "4200 Genérica", TLayoutGrupo::Termica},
               {"EPSON TM-T81", "Procomp", TLayoutGrupo::Generica},
               {"", "", TLayoutGrupo::Generica}};
  for (const auto& c : casos)
    EXPECT_EQ(LayoutGrupoSalao(QString::fromUtf8(c.Papel), QString::fromUtf8(c.Estacao)), c.Salao) << c.Papel;
  // The terminal's choice takes the paper only, and here case matters: "Procomp" has its layout,
  // "PROCOMP" falls to Generica.
  const struct {
    const char* Papel;
    TLayoutGrupo Terminal;
  } terminais[] = {{"Procomp", TLayoutGrupo::Procomp},     {"Procomp DOS", TLayoutGrupo::Procomp},
                   {"lx 300", TLayoutGrupo::Lx300},        {"Bematech - MP2100TH", TLayoutGrupo::Termica},
                   {"Genérica", TLayoutGrupo::Termica},    {"PROCOMP", TLayoutGrupo::Generica},
                   {"EPSON TM-T81", TLayoutGrupo::Generica}, {"", TLayoutGrupo::Generica}};
  for (const auto& c : terminais)
    EXPECT_EQ(LayoutGrupoTerminal(QString::fromUtf8(c.Papel)), c.Terminal) << c.Papel;
}

TEST(LinhasCozinha, QuantidadesEImpressoras) {
  // The salon's flag chooses between "1/2" and the decimal form, and short numbers are padded to 4
  // characters; the terminal's quantity has no padding.
  EXPECT_EQ(QuantidadeGrupoSalao(0.5, true), "1/2");
  EXPECT_EQ(QuantidadeGrupoSalao(0.5, false), "0,5 ");
  EXPECT_EQ(QuantidadeGrupoSalao(2, true), "2   ");
  EXPECT_EQ(QuantidadeGrupoSalao(12.375, false), "12,375");  // a quantity is never cut
  EXPECT_EQ(QuantidadeGrupoTerminal(0.5), "1/2");
  EXPECT_EQ(QuantidadeGrupoTerminal(1), "1");
  // With the flag false, names that differ in their last digit, or in the slash before it, count
  // as one printer; with it true they are kept apart.
  EXPECT_TRUE(MesmaImpressoraGrupo(false, "COZINHA1", "COZINHA2"));
  EXPECT_TRUE(MesmaImpressoraGrupo(false, "COZINHA/1", "COZINHA\\2"));
  EXPECT_FALSE(MesmaImpressoraGrupo(true, "COZINHA1", "COZINHA2"));
  EXPECT_FALSE(MesmaImpressoraGrupo(false, "COZINHA", "BAR"));
}

// One slip is changed from step to step, so each expected list depends on the assignments before
// it.
TEST(LinhasCozinha, SlipsDoSalao) {
  const QString si = "\x0f", so = "\x0e", siso = "\x0f\x0e", dc4 = "\x14", fim = "\x12\x14";
  TSlipGrupo s = slipGrupo();
  s.Reimpressao = true;
  s.Setor = "VARANDA";
  // Procomp drawn: no top lines, 48 dashes, the banner, six blank lines.
  EXPECT_EQ(LinhasGrupoSalao(TLayoutGrupo::Procomp, s),
            (QStringList{QString(48, '-'), "       REIMPRESSAO", QString(48, '-'), "Setor:VARANDA",
                         "Mesa:007 Garcom:JOAO DA>", "Pedido:VN-00000007/25", "Data :14/03/2025", "Hora :12:30:",
                         "Operador:ANA", QString(48, '-'), " 2    - PIZZA GRANDE DE CAL", "ABRESA", "BEM PASSADO",
                         " 1/2  - SUCO", " ", QString(48, '-'), " ", " ", " ", " ", " ", " "}));
  // Generic: the EPSON cut last; DC2 DC4 after the waiter.
  s.Corte = true;
  // Without a sector and a reprint both the sector line and the banner disappear, and the heading
  // follows the first rule directly.
  s.Setor.clear();
  s.Reimpressao = false;
  EXPECT_EQ(LinhasGrupoSalao(TLayoutGrupo::Generica, s),
            (QStringList{" ", " ", dc4 + QString(42, '-'), so + "Mesa:007 Garcom:JOAO DA>" + fim,
                         so + "Pedido:VN-00000007/25", so + "Data :14/03/2025", so + "Hora :12:30:", "Operador:ANA",
                         QString(42, '-'), so + " 2    - PIZZA GRANDE DE CAL", so + "ABRESA", so + "BEM PASSADO",
                         so + " 1/2  - SUCO", " ", dc4 + QString(42, '-'), " ", " ", " ", "\x1d\x56\x01"}));
  // LX 300: bottom lines at most 20 (21 blank lines), the reprint banner.
  s.LinhasRodape = 50;
  s.Reimpressao = true;
  const QStringList lx = LinhasGrupoSalao(TLayoutGrupo::Lx300, s);
  EXPECT_EQ(lx.mid(2, 4), (QStringList{si + QString(42, '-'), siso + "       REIMPRESSAO", si + QString(42, '-'),
                                        siso + "Mesa:007 Garcom:JOAO DA>"}));
  EXPECT_EQ(lx.mid(6, 1), QStringList{so + "Pedido:VN-00000007/25"});
  // Counts all that follows the closing rule. Corte is still true here, so a cut line added by
  // this layout would make it 22.
  EXPECT_EQ(lx.size() - lx.lastIndexOf(si + QString(42, '-')) - 1, 21);
  // Thermal: a blank and an empty line on top, 31 dashes, 25 characters of description.
  s.LinhasRodape = 0;
  // The reprint flag must go off, or the banner would follow the first rule. The description has
  // exactly 25 characters and so stays on one line.
  s.Reimpressao = false;
  const QStringList t = LinhasGrupoSalao(TLayoutGrupo::Termica, s);
  EXPECT_EQ(t.mid(0, 4), (QStringList{" ", " ", "", QString(31, '-')}));
  EXPECT_TRUE(t.contains(" 2    - PIZZA GRANDE DE CALABRESA"));
  EXPECT_TRUE(t.contains("Mesa:007 Garcom:JOAO DA SILVA"));
  // Without a table: the attendant and the ticket.
  s.Mesa.clear();
  // Index 3 is the first heading line, after two blanks and the rule. With ticket 0 the number is
  // left out, but the blank before "Atendente" stays.
  s.Senha = 12;
  const QStringList g = LinhasGrupoSalao(TLayoutGrupo::Generica, s);
  EXPECT_EQ(g.at(3), so + "Senha:12 Atendente:JOAO DA>" + fim);
  s.Senha = 0;
  EXPECT_EQ(LinhasGrupoSalao(TLayoutGrupo::Procomp, s).at(1), " Atendente:JOAO DA>");
  // A delivery.
  s.Delivery = true;
  // A delivery takes two heading lines here, and both end with DC2 DC4.
  EXPECT_EQ(LinhasGrupoSalao(TLayoutGrupo::Generica, s).mid(3, 2),
            (QStringList{so + "Pedido:VN-00000007/25" + fim, so + "MotoBoy:JOAO DA>" + fim}));
}

// The limit of the item line: 19 characters fit, and the 20th alone must open a second line and
// not be lost.
TEST(LinhasCozinha, DescricaoDe19E20) {
  TSlipGrupo s = slipGrupo();
  s.Itens = {{"1   ", QString(19, 'A'), ""}};
  const QStringList a = LinhasGrupoSalao(TLayoutGrupo::Generica, s);
  s.Itens = {{"1   ", QString(19, 'A') + "B", ""}};
  const QStringList b = LinhasGrupoSalao(TLayoutGrupo::Generica, s);
  EXPECT_EQ(b.size(), a.size() + 1);
  // The literal is split because B is a hexadecimal digit: written together, "\x0eB" would be read
  // as a single escape.
  EXPECT_TRUE(b.contains("\x0e" "B"));
}

TEST(LinhasCozinha, SlipsDoTerminal) {
  TSlipGrupo s = slipGrupo();
  s.Hora = "12:30";
  s.Setor = "VARANDA";
  // The note has 30 characters, so it prints as 24 and 6. The quantity comes without padding, as
  // the terminal formats it.
  s.Itens = {{"1/2", "PIZZA", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"}};
  // Procomp raw: the note in pieces of 24.
  EXPECT_EQ(LinhasGrupoTerminal(TLayoutGrupo::Procomp, s),
            (QStringList{QString(40, '-'), " ", " ", " ", "Setor:VARANDA", "Mesa:007 Garcom:JOAO DA>",
                         "Pedido:VN-00000007/25", "Data    :14/03/2025  Hora : 12:30", "Operador:ANA",
                         QString(40, '-'), " 1/2 - PIZZA", "ABCDEFGHIJKLMNOPQRSTUVWX", "YZ1234", QString(40, '-'),
                         " ", " ", " ", " "}));
  // Generic: 48 columns, the waiter in 8, DC4 before the operator.
  const QStringList g = LinhasGrupoTerminal(TLayoutGrupo::Generica, s);
  EXPECT_EQ(g.mid(0, 6), (QStringList{" ", " ", "\x14" + QString(48, '-'), "\x0eSetor:VARANDA",
                                       "\x0eMesa:007 Garcom:JOAO DA>", "\x0ePedido:VN-00000007/25"}));
  EXPECT_TRUE(g.contains("\x14Operador:ANA"));
  // A delivery of a PD order: one heading line; of a VN sale the table's.
  s.Delivery = true;
  s.Pedido = "PD-00000001/25";
  // The delivery line stands at index 3, where the sector stood before.
  EXPECT_EQ(LinhasGrupoTerminal(TLayoutGrupo::Generica, s).at(3), "\x0ePedido:PD-00000001/25 MotoBoy:JOAO DA>");
  s.Pedido = "VN-00000001/25";
  // The flag alone is not enough: with a VN order the table's heading returns even though Delivery
  // is still true. Procomp then leaves the sector out and Generica keeps it.
  EXPECT_FALSE(LinhasGrupoTerminal(TLayoutGrupo::Procomp, s).contains("Setor:VARANDA"));
  EXPECT_TRUE(LinhasGrupoTerminal(TLayoutGrupo::Generica, s).contains("\x0eSetor:VARANDA"));
}

TEST(LinhasCozinha, Cancelamentos) {
  const struct {
    const char* Papel;
    // Empty for a paper that has no cancellation layout, such as "LX 300"; an empty paper still
    // gets Generica.
    std::optional<TLayoutCancelamento> Layout;
  } casos[] = {{"", TLayoutCancelamento::Generica},        {"Genérica", TLayoutCancelamento::Generica},
               {"4200 Genérica", TLayoutCancelamento::Generica}, {"Procomp", TLayoutCancelamento::Procomp},
               {"Bematech - MP20MI", TLayoutCancelamento::Termica}, {"LX 300", std::nullopt},
               {"EPSON TM-T81", std::nullopt}};
  for (const auto& c : casos) EXPECT_EQ(LayoutCancelamento(QString::fromUtf8(c.Papel)), c.Layout) << c.Papel;
  // Zero lines on top and at the bottom still leave one blank at each end. The rule under the
  // title is 47 wide, the other two 48.
  EXPECT_EQ(LinhasCancelamentoItem(TLayoutCancelamento::Generica, 0, 0, "007", "PIZZA", "2"),
            (QStringList{" ", "\x14" + QString(48, '-'), "\x0e  Cancelamento Item ", "\x14" + QString(47, '-'),
                         "\x0eMesa:007", "\x0eProduto:PIZZA", "\x0eQtde:2", QString(48, '-'), " "}));
  // Every layout says how much was cancelled.
  for (const TLayoutCancelamento layout :
       {TLayoutCancelamento::Generica, TLayoutCancelamento::Procomp, TLayoutCancelamento::Termica})
    EXPECT_EQ(LinhasCancelamentoItem(layout, 0, 0, "007", "SALADA POR KG", "0,5").filter("Qtde:0,5").size(), 1);
  // The item line: quantity asked, or the item's own with "0".
  TCancelamentoItens c;
  // Leading blanks and accents go, then the name is cut to 17 characters and ">", filling 18.
  c.Descricao = "  FILÉ À PARMEGIANA COM FRITAS";
  c.Qtde = "2";
  c.QtdeItem = "3";
  c.Preco = 12.5;
  c.TotalItem = 37.5;
  // The total is worked out from the quantity asked: 2 x 12,50 = 25,00, not the 37,50 stored for
  // the item.
  EXPECT_EQ(LinhaItemCancelado(c), "FILE A PARMEGIANA> 2          12,50        25,00");
  c.Qtde = "0";
  // With "0" the item's own values are used: quantity 3 and its stored total.
  EXPECT_EQ(LinhaItemCancelado(c), "FILE A PARMEGIANA> 3          12,50        37,50");
  c.Preco = 1234.5;
  c.TotalItem = 3703.5;
  EXPECT_EQ(LinhaItemCancelado(c).size(), 48);
  EXPECT_TRUE(LinhaItemCancelado(c).endsWith("   1.234,50     3.703,50"));
  // An amount in the millions prints every digit (not rounded to the
  // column): the line grows instead.
  c.Qtde = "2";
  c.Preco = 9999999.99;
  // 2 x 9.999.999,99 = 19.999.999,98.
  EXPECT_TRUE(LinhaItemCancelado(c).endsWith(" 9.999.999,99 19.999.999,98")) << LinhaItemCancelado(c).toStdString();
  c.Qtde = "0";
  c.Mesa = "007 - VN-00000007/25";
  c.Garcom = "JOÃO";
  const QStringList l = LinhasCancelamentoItens(c);
  // The title is centred in 48 columns: 14 blanks, 21 characters and 13 blanks.
  EXPECT_EQ(l.at(2), "              CANCELAMENTO DE ITENS             ");
  EXPECT_EQ(l.at(4), "\x0eMesa:007 - VN-00000007/25");
  EXPECT_EQ(l.at(5), "\x0eGarcom:JOAO");
  EXPECT_TRUE(l.contains("  Assinatura Gerente:___________________________"));
}
