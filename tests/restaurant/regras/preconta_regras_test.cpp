// The pre-bill's rules over values: the table typed, the discount on the
// bill, the stamps and minutes, the items gathered in both editions, the
// 48-column text and the raw layouts (the Genérica read back by the
// independent reader).
#include <gtest/gtest.h>

#include "restaurant/regras/preconta_regras.h"
#include "support/preconta_generica.h"
#include "support/texto_teste.h"

using namespace RegrasPreConta;

namespace {

// Builds bills in memory from Item() rows and compares what the RegrasPreConta functions return
// with exact text and figures. Item() multiplies quantity by unit price for the row's total, and
// LinhasDaConta gathers such rows into the lines that the subtotal, the service charge and the
// layouts read. Conta() is the shared starting bill; the layout tests change their own copies, and
// Total is set by hand because nothing here derives it from the lines. The expected strings fix
// columns and positions, so a change of one space in a layout shows up here.
TItemConta Item(const char* codigo, const char* descricao, double qtde, double preco, const char* tipo = "1",
                const char* lote = "", const char* origem = "", const char* subgrupo = "") {
  return {codigo, QString::fromUtf8(descricao), origem, lote, tipo, subgrupo, preco, qtde * preco, qtde};
}

// Two soft drinks of 5,00, the service charge of 1,00, two people.
TPreConta Conta() {
  TPreConta c;
  c.Empresa = QStringLiteral("Cantina São João da Serra Grande Ltda");
  c.Endereco1 = "Rua das Flores, 10";
  c.Endereco2 = "Centro - Campinas";
  c.Mesa = "005";
  c.Numero = "VN-00000001/25";
  // The spaces around the name are deliberate: the text and the raw layout are both expected to
  // print ANA without them.
  c.Operador = " ANA ";
  c.Garcom = "JOAO";
  c.Data = "12/03/2025";
  c.Hora = "20:35";
  // The two single drinks become one line of 2 at 10,00 even with grouping off, because the
  // ordinary edition merges equal codes. The service row comes last, which a later test relies on
  // when it removes it with pop_back.
  c.Linhas = LinhasDaConta({Item("R1", "REFRIGERANTE", 1, 5), Item("R1", "REFRIGERANTE", 1, 5),
                            Item("TXSERVICO", "TAXA DE SERVIÇOS", 1, 1, "G")},
                           false, false);
  // 2 x 5,00 plus the service of 1,00. A test that changes Linhas and then reads the printed total
  // has to set this again.
  c.Total = 11;
  c.Pessoas = 2;
  c.ServicoOpcional = true;
  c.Fiscal01 = "Obrigado pela preferência";
  return c;
}

TEST(RegrasPreConta, MesaEDesconto) {
  const struct {
    const char *digitado, *mesa;
  } mesas[] = {{"12", "012"}, {" 7 ", "007"}, {"abc", "000"}, {"0", "000"}, {"", "000"}};
  // A number is trimmed and padded to three digits; letters, zero and an empty entry all fall back
  // to 000.
  for (const auto& m : mesas) EXPECT_EQ(MesaDigitada(m.digitado), m.mesa) << m.digitado;
  EXPECT_DOUBLE_EQ(DescontoDoPercentual(100, 10), 10);
  // 10 % of 33.33 is 3.333, so the discount is rounded to two decimals.
  EXPECT_DOUBLE_EQ(DescontoDoPercentual(33.33, 10), 3.33);
  EXPECT_DOUBLE_EQ(PercentualDoValor(100, 15), 15);
  // A base of zero yields 0 instead of a division by zero.
  EXPECT_DOUBLE_EQ(PercentualDoValor(0, 15), 0);
  // Both limits are inclusive: 100 off 100 is accepted and 100.01 is refused, and 10 passes a
  // maximum of 10 while 15 asks for release. A maximum of 0 means no limit, as the accepted 99
  // shows.
  const struct {
    double valor, base, maximo;
    TValorDesconto resultado;
  } valores[] = {{-0.01, 100, 0, TValorDesconto::Negativo},      {100, 100, 0, TValorDesconto::Aceito},
                 {100.01, 100, 0, TValorDesconto::AcimaDoTotal}, {15, 100, 10, TValorDesconto::PedeLiberacao},
                 {10, 100, 10, TValorDesconto::Aceito},          {99, 100, 0, TValorDesconto::Aceito}};
  for (const auto& v : valores) EXPECT_EQ(VerificaValorDesconto(v.valor, v.base, v.maximo), v.resultado) << v.valor;
}

TEST(RegrasPreConta, CarimboEMinutosNaMesa) {
  const QString entrada = "Entrada:[12/03/2025 19:00:00]";
  const QDateTime primeira(QDate(2025, 3, 12), QTime(20, 35));
  const QString uma = ComCarimboSaida(entrada, primeira);
  EXPECT_EQ(uma, entrada + "Saida:[12/03/2025 20:35:00]");
  // From 19:00 to 20:35 is 95 minutes.
  EXPECT_EQ(MinutosNaMesa(uma, primeira), 95);
  const QDateTime segunda(QDate(2025, 3, 12), QTime(20, 50));
  // A second exit stamp replaces the first, so a bill printed twice carries one Saida with the
  // latest time.
  EXPECT_EQ(ComCarimboSaida(uma, segunda), entrada + "Saida:[12/03/2025 20:50:00]");
  // The text still holds the exit of 20:35, yet the result is 110: the minutes run from the entry
  // to the time passed in, not to the stamp.
  EXPECT_EQ(MinutosNaMesa(uma, segunda), 110);
  // Across midnight and the month's end the minutes are the calendar's.
  EXPECT_EQ(MinutosNaMesa("Entrada:[31/01/2025 23:55:00]", QDateTime(QDate(2025, 2, 1), QTime(0, 5))), 10);
  // An entry that can't be read gives no value, which keeps it distinct from a stay of 0 minutes.
  EXPECT_EQ(MinutosNaMesa("Entrada:[xx]", segunda), std::nullopt);
  EXPECT_EQ(ComCarimboSaida("", primeira), "Saida:[12/03/2025 20:35:00]");
}

TEST(RegrasPreConta, ItensDasDuasEdicoes) {
  // The rows cover each special case: a pizza whose Master row takes its name from the subgroup, a
  // half flavour at price 0, a removed drink of type R, and a beer moved from table 009. The
  // drinks of code R1 are not adjacent, so merging them can't depend on neighbouring rows.
  const std::vector<TItemConta> itens = {
      Item("R1", "REFRIGERANTE", 1, 5),
      Item("P1", "PIZZA CALABRESA", 1, 40, "1", "Master", "", "PIZZA GRANDE"),
      Item("P2", "MUSSARELA", 0.5, 0, "1", "17"),
      Item("R1", "REFRIGERANTE", 2, 5),
      Item("R1", "REFRIGERANTE", 1, 5, "R"),
      Item("C1", "CERVEJA", 1, 8, "1", "", "009"),
  };
  // Flattens the lines to one string of description, quantity and total, with R for a removed line
  // and the table a moved one came from, so one comparison checks order, merging and marks
  // together.
  const auto resumo = [](const std::vector<TLinhaConta>& linhas) {
    QStringList r;
    for (const TLinhaConta& l : linhas)
      r << QString("%1 %2 %3%4%5")
               .arg(l.Descricao)
               .arg(l.Qtde)
               .arg(l.Total)
               .arg(l.Removido() ? " R" : "")
               .arg(l.MesaOrigem.isEmpty() ? "" : " de " + l.MesaOrigem);
    return r.join(" | ");
  };
  // Ordinary edition: removed left out, the same code merged whatever the option.
  for (const bool agrupar : {false, true})
    EXPECT_EQ(resumo(LinhasDaConta(itens, false, agrupar)),
              "REFRIGERANTE 3 15 | PIZZA GRANDE 1 40 | MUSSARELA 0.5 0 | CERVEJA 1 8");
  // Fiscal edition: the removed and the moved item on their own lines.
  EXPECT_EQ(resumo(LinhasDaConta(itens, true, true)),
            "REFRIGERANTE 3 15 | PIZZA GRANDE 1 40 | MUSSARELA 0.5 0 | REFRIGERANTE 1 5 R | CERVEJA 1 8 de 009");
  // With grouping off the fiscal edition keeps the drinks of 1 and 2 as separate lines, where the
  // grouped one has a single line of 3.
  EXPECT_EQ(resumo(LinhasDaConta(itens, true, false)),
            "REFRIGERANTE 1 5 | PIZZA GRANDE 1 40 | MUSSARELA 0.5 0 | REFRIGERANTE 2 10 | REFRIGERANTE 1 5 R | "
            "CERVEJA 1 8 de 009");
  TPreConta c;
  // The drinks' 15, the pizza's 40 and the moved beer's 8 make 63; the removed drink would have
  // made it 68.
  c.Linhas = LinhasDaConta(itens, true, true);
  // The flavour and the removed item do not count; the moved one does.
  EXPECT_DOUBLE_EQ(SubTotalDaConta(c), 63);
}

TEST(RegrasPreConta, TextoDe48Colunas) {
  const QStringList t = TextoPreConta(Conta());
  const int item = int(t.indexOf("Qtde Descricao              P.Unit      R$ Total"));
  // indexOf gives -1 when the heading is absent, and the offsets below would then point at
  // unrelated lines, so the test stops here.
  ASSERT_GT(item, 0);
  // The 37 characters of the name leave 11 of the 48 columns, and centring puts 5 on the left.
  // Accents are dropped and nothing is padded on the right.
  EXPECT_EQ(t.value(0), "     Cantina Sao Joao da Serra Grande Ltda");
  EXPECT_EQ(t.value(6), "Mesa:005        Garcom:JOAO");
  EXPECT_EQ(t.value(7), "Data    :12/03/2025  Hora : 20:35");
  EXPECT_EQ(t.value(8), "Operador:ANA");
  EXPECT_EQ(t.mid(item + 2, 7), QStringList({"2    REFRIGERANTE             5,00         10,00", QString(48, '-'),
                                             " Sub Total                          :      10,00",
                                             " Servicos 10 % Opcional             :       1,00", " ",
                                             " Total da Conta                     :      11,00", ""}));
  // 11,00 divided by two people.
  EXPECT_EQ(t.value(item + 9), "Qtde Pessoas:2  Valor por Pessoa: 5,50");
  EXPECT_TRUE(t.contains("Obrigado pela preferencia"));
  for (const QString& l : t) EXPECT_LE(l.size(), 48) << l.toStdString();
  EXPECT_EQ(t.mid(t.size() - 6), QStringList({"       Aguarde a emissao do cupom fiscal", " ", " ", " ", " ", " "}));

  // Neither service nor discount: the total follows the items.
  TPreConta sem = Conta();
  // Drops the service row, which Conta() puts last; the total is then lowered by hand to match.
  sem.Linhas.pop_back();
  sem.Total = 10;
  const QStringList s = TextoPreConta(sem);
  const int i = int(s.indexOf("Qtde Descricao              P.Unit      R$ Total"));
  // The total follows the single item directly: the dashed rule after the items goes away together
  // with the subtotal.
  EXPECT_EQ(s.value(i + 3), " Total da Conta                     :      10,00");
  EXPECT_FALSE(s.join('\n').contains("Sub Total"));

  // A removed item of the fiscal edition and a moved one.
  TPreConta paf = sem;
  paf.Linhas = LinhasDaConta({Item("R1", "REFRIGERANTE", 1, 5), Item("R1", "REFRIGERANTE", 1, 5, "R"),
                              Item("C1", "CERVEJA", 1, 8, "1", "", "009")},
                             true, true);
  // A discount alone, with no service row, is enough to bring the subtotal back. It is 5 + 8 = 13,
  // without the removed drink.
  paf.Desconto = 1;
  const QStringList p = TextoPreConta(paf);
  EXPECT_TRUE(p.contains("1    REFRIGERANTE         ( Cancelado )"));
  EXPECT_TRUE(p.contains("1    CERVEJA   (trans 009)    8,00          8,00"));
  EXPECT_TRUE(p.contains(" Sub Total                          :      13,00"));
  EXPECT_TRUE(p.contains(" Desconto                           :       1,00"));

  // The fiscal edition's service rows: the one removed is a cancelled line,
  // the one moved from table 009 a transferred line; only the bill's own
  // row is its service charge.
  TPreConta servicos = sem;
  servicos.Linhas = LinhasDaConta({Item("R1", "REFRIGERANTE", 2, 5), Item("TXSERVICO", "TAXA DE SERVIÇOS", 1, 3, "R"),
                                   Item("TXSERVICO", "TAXA DE SERVIÇOS", 1, 2, "G", "", "009"),
                                   Item("TXSERVICO", "TAXA DE SERVIÇOS", 1, 1, "G")},
                                  true, true);
  EXPECT_DOUBLE_EQ(ServicoDaConta(servicos), 1);
  // The drinks' 10 plus the transferred 2; the cancelled 3 and the bill's own service of 1 stay
  // out.
  EXPECT_DOUBLE_EQ(SubTotalDaConta(servicos), 12);
  const QStringList sv = TextoPreConta(servicos);
  EXPECT_TRUE(sv.contains("1    TAXA DE SERVICOS     ( Cancelado )")) << sv.join('\n').toStdString();
  // The transfer mark leaves ten columns for the description, so a longer one is cut to nine
  // characters and a >.
  EXPECT_TRUE(sv.contains("1    TAXA DE S>(trans 009)    2,00          2,00")) << sv.join('\n').toStdString();
  EXPECT_TRUE(sv.contains(" Servicos 10 % Opcional             :       1,00"));
  EXPECT_TRUE(sv.contains(" Sub Total                          :      12,00"));
  // Without the fiscal edition the removed row is left out and the others
  // are one service line.
  TPreConta comum = servicos;
  comum.Linhas = LinhasDaConta({Item("TXSERVICO", "TAXA DE SERVIÇOS", 1, 3, "R"),
                                Item("TXSERVICO", "TAXA DE SERVIÇOS", 1, 2, "G", "", "009"),
                                Item("TXSERVICO", "TAXA DE SERVIÇOS", 1, 1, "G")},
                               false, false);
  // 2 + 1 = 3: in this edition the row from table 009 counts as service too.
  EXPECT_DOUBLE_EQ(ServicoDaConta(comum), 3);
}

TEST(RegrasPreConta, NomesDosLayouts) {
  // Genérica has to match in case, while lx 300 is found in either case. A thermal model is
  // recognised with or without its maker's prefix, and a name with no raw layout gives Nenhum.
  const struct {
    const char* nome;
    TLayout layout;
  } casos[] = {{"Genérica", TLayout::Generica},
               {"genérica", TLayout::Nenhum},
               {"MP20MI", TLayout::Termica},
               {"Bematech - MP4000TH", TLayout::Termica},
               {"4200 Genérica", TLayout::Generica4200},
               {"lx 300", TLayout::Lx300},
               {"LX 300", TLayout::Lx300},
               {"Procomp", TLayout::Procomp},
               {"Procomp DOS", TLayout::Procomp},
               {"Laser ou Deskjet", TLayout::Nenhum},
               {"", TLayout::Nenhum}};
  for (const auto& c : casos) EXPECT_EQ(LayoutDoNome(QString::fromUtf8(c.nome)), c.layout) << c.nome;
  EXPECT_EQ(ModeloTermico("MP20MI"), "Bematech - MP20MI");
  // The result has one line more than the number asked for, so 0 still gives one blank; only the
  // negative number gives none.
  EXPECT_EQ(LinhasEmBranco(0), QStringList{" "});
  EXPECT_EQ(LinhasEmBranco(2).size(), 3);
  EXPECT_TRUE(LinhasEmBranco(-1).isEmpty());
}

TEST(RegrasPreConta, GenericaLidaDeVolta) {
  TPreConta c = Conta();
  // By the same rule, two footer lines are read back as three blanks at the end.
  c.LinhasRodape = 2;
  c.LinhasCliente = true;
  c.Cliente = "MARIA";
  c.CodigoCliente = "000123";
  c.Desconto = 0.5;
  QByteArray job;
  // The blanks at the top are joined on by the caller, and each line ends in \n\r, the form in
  // which the reader receives the job.
  for (const QString& l : LinhasEmBranco(c.LinhasTopo) + LinhasLayout(TLayout::Generica, c))
    job += l.toLatin1() + "\n\r";
  const PreContaGenericaLida l = LerPreContaGenerica(job);
  ASSERT_TRUE(l.Erro.isEmpty()) << l.Erro.toStdString();
  EXPECT_EQ(l.BrancosInicio, 1);
  EXPECT_EQ(l.BrancosFim, 3);
  // Cut to 24 characters and a >, where the 48-column text has room for the whole name.
  EXPECT_EQ(l.Empresa, "Cantina Sao Joao da Serr>");
  EXPECT_EQ(l.Endereco2, "Centro - Campinas");
  EXPECT_EQ(l.Mesa, "005");
  EXPECT_EQ(l.Garcom, "JOAO");
  EXPECT_EQ(l.Operador, "ANA");
  EXPECT_EQ(l.Cliente, "MARIA");
  EXPECT_EQ(l.Codigo, "000123");
  ASSERT_EQ(l.Itens.size(), 1);
  EXPECT_EQ(l.Itens[0].Qtde, "2");
  EXPECT_EQ(l.Itens[0].Descricao, "REFRIGERANTE");
  EXPECT_EQ(l.Itens[0].Preco, "5,00");
  EXPECT_EQ(l.Itens[0].Total, "10,00");
  EXPECT_EQ(l.SubTotal, "10,00");
  EXPECT_TRUE(l.ServicoOpcional);
  EXPECT_EQ(l.Servico, "1,00");
  EXPECT_EQ(l.Desconto, "0,50");
  // Printed as given in c.Total: the discount of 0,50 set above is not taken off again.
  EXPECT_EQ(l.Total, "11,00");
  EXPECT_EQ(l.Pessoas, "2");
  EXPECT_EQ(l.ValorPorPessoa, "5,50");
  EXPECT_TRUE(l.Assinatura);
  EXPECT_EQ(l.Mensagens.value(0), "Obrigado pela preferencia");

  // A change of table prints its header in place of the table line.
  c.MesaDestino = "009";
  QByteArray troca;
  for (const QString& linha : LinhasLayout(TLayout::Generica, c)) troca += linha.toLatin1() + "\n\r";
  const PreContaGenericaLida t = LerPreContaGenerica(troca);
  ASSERT_TRUE(t.Erro.isEmpty()) << t.Erro.toStdString();
  EXPECT_EQ(t.Origem, "005");
  EXPECT_EQ(t.Destino, "009");
}

TEST(RegrasPreConta, LarguraDosOutrosLayouts) {
  TPreConta c = Conta();
  c.Linhas.insert(c.Linhas.begin(), {"AGUA MINERAL", "A1", "", "1", "", 1, 3, 3});
  // Inserted at the front after the other, so the longer name is printed first. Both go in past
  // LinhasDaConta and leave Total unchanged, which is enough for a test that looks at widths.
  c.Linhas.insert(c.Linhas.begin(), {"AGUA MINERAL C", "A2", "", "1", "", 1, 3, 3});
  const struct {
    TLayout layout;
    int largura;
    const char* cabecalho;
  } casos[] = {{TLayout::Generica4200, 42, "QTDE DESCRICAO        P.UNIT      R$ TOTAL"},
               {TLayout::Procomp, 40, "QTDE DESCRICAO         P.UNIT   R$ TOTAL"},
               {TLayout::Termica, 31, "QT DESCRICAO   P.UNIT   R$ TOT "},
               {TLayout::Lx300, 48, "QTDE DESCRICAO              P.UNIT      R$ TOTAL"}};
  for (const auto& k : casos) {
    const QStringList l = LinhasLayout(k.layout, c);
    const int i = int(l.indexOf(k.cabecalho));
    // The line before the heading is read next, so the heading must exist and must not be the
    // first line.
    ASSERT_GT(i, 0) << k.largura;
    EXPECT_EQ(l.value(i - 1), QString(k.largura, '-'));
    EXPECT_EQ(l.value(i + 1), QString(k.largura, '-'));
    if (k.layout == TLayout::Termica) {
      // 12 characters on one line, 13 on two.
      EXPECT_EQ(l.value(i + 2), "1   " + QString("AGUA MINERAL C").leftJustified(26));
      // The prices of the long name go on a second line, under the same columns they have when
      // name and prices share one.
      EXPECT_EQ(l.value(i + 3), QString(17, ' ') + "  3,00    3,00");
      EXPECT_EQ(l.value(i + 4), "1   AGUA MINERAL   3,00    3,00");
    } else if (k.layout == TLayout::Lx300) {
      EXPECT_EQ(l.value(0), QString(QChar(15)));
      // The number line is matched whole, with its control characters before and after the text.
      EXPECT_TRUE(l.contains(QString(QChar(27)) + QChar(15) + QChar(27) + QChar(14) + "Numero  :VN-00000001/25" +
                             QChar(18) + QChar(20)));
    } else {
      // The heading, the rule and the first two items fill the layout's width exactly.
      for (const QString& linha : l.mid(i, 4)) EXPECT_EQ(linha.size(), k.largura) << linha.toStdString();
    }
  }
}

}  // namespace
