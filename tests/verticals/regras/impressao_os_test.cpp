// What the workshop prints of an order, from values: the roll and letter
// tickets line by line (widths, rules, the condensed byte, the observation
// cut in pieces), and the figures of the note forms (totals by layout, raw
// material's profit and share, payment lines, factory-code column and the
// A4 note's tax number).
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "verticals/regras/impressao_os.h"

using namespace RegrasImpressaoOs;

namespace {

// Names go through fromLatin1, so they must stay plain ASCII, while values are QString and may
// carry accents. Definir runs in list order.
Campos campos(std::initializer_list<std::pair<const char*, QString>> valores) {
  Campos c;
  for (const auto& [k, v] : valores) c.Definir(QString::fromLatin1(k), v);
  return c;
}

// Each call returns a fresh order, so a test can change its copy without touching the others. The
// header's total of 90 is already net of the discount of 10, which makes the gross 100; the lines
// add up to 65 and do not have to agree, because the printed totals come from the header.
TDocumentoOs ordem() {
  TDocumentoOs d;
  d.Os = campos({{"numero", QStringLiteral("OS-00000007/26")},
                 {"tipo", QStringLiteral("0")},
                 {"cliente", QStringLiteral("JOÃO")},
                 {"vendedor", QStringLiteral("CARLOS")},
                 {"total", QStringLiteral("90")},
                 {"descontototal", QStringLiteral("10")},
                 {"defeitoreclamado", QStringLiteral("Não liga")},
                 {"placa", QStringLiteral("ABC1234")}});
  // The first description is longer than the 27-character column, to force the cut. The second
  // line carries converte M, which marks it as raw material the roll leaves out.
  d.Itens = {campos({{"codigo", QStringLiteral("P1")},
                     {"descricao", QStringLiteral("FILTRO DE ÓLEO COM UMA DESCRIÇÃO BEM LONGA")},
                     {"qtde", QStringLiteral("2")},
                     {"precovenda", QStringLiteral("30")},
                     {"total", QStringLiteral("60")}}),
             campos({{"codigo", QStringLiteral("M1")},
                     {"descricao", QStringLiteral("CHAPA")},
                     {"qtde", QStringLiteral("1")},
                     {"precovenda", QStringLiteral("5")},
                     {"total", QStringLiteral("5")},
                     {"converte", QStringLiteral("M")}})};
  // Trade name and legal name differ so that the Cliente and R.Social lines can be told apart.
  d.Cliente = campos({{"fantasia", QStringLiteral("JOÃO")}, {"nome", QStringLiteral("JOÃO DA SILVA")}});
  d.Veiculo = campos({{"placa", QStringLiteral("ABC1234")}, {"cor", QStringLiteral("AZUL")}, {"ano", QStringLiteral("2020")}});
  d.LbPlaca = QStringLiteral("Placa");
  d.LbCor = QStringLiteral("Cor");
  d.LbAno = QStringLiteral("Ano");
  d.NomeEmpresa = QStringLiteral("OFICINA MODELO");
  d.EnderecoEmpresa1 = QStringLiteral("RUA A, 1");
  d.ServicoTitulo = QStringLiteral("ORDEM DE SERVIÇO");
  d.OrcamentoTitulo = QStringLiteral("ORÇAMENTO");
  return d;
}

}  // namespace

TEST(ImpressaoOs, BobinaDe54Colunas) {
  const QStringList l = LinhasTexto(TextoOs::Bobina, ordem());
  // ASSERT rather than EXPECT: the fixed indexes below would read past the end of a short list.
  ASSERT_GT(l.size(), 20);
  // Three empty lines open the ticket, which puts the rule at index 3 and the company name at
  // index 4.
  EXPECT_EQ(l.mid(0, 3), QStringList({QString(), QString(), QString()}));
  EXPECT_EQ(l[3], QString(54, QLatin1Char('-')));
  // The name line: the condensed byte, then the centring spaces.
  EXPECT_EQ(l[4], QChar(15) + QString(20, QLatin1Char(' ')) + QStringLiteral("OFICINA MODELO"));
  // contains on a string list compares whole lines, so a trailing space or another column width
  // fails here too.
  EXPECT_TRUE(l.contains(QStringLiteral("Numero  :OS-00000007/26")));
  // Accents are dropped in the client's lines (JOÃO prints as JOAO), while the item line further
  // down keeps the Ó of ÓLEO.
  EXPECT_TRUE(l.contains(QStringLiteral("Cliente :JOAO")));
  EXPECT_TRUE(l.contains(QStringLiteral("R.Social:JOAO DA SILVA")));
  EXPECT_TRUE(l.contains(QStringLiteral("Cor :AZUL")));
  EXPECT_TRUE(l.contains(QStringLiteral("Ano :2020")));
  // Item lines: description 27, quantity 6, price 8, total 10 joined by "-";
  // no raw-material line.
  const QString item = QStringLiteral("FILTRO DE ÓLEO COM UMA DES>-     2-   30,00-     60,00");  // cut visibly
  EXPECT_TRUE(l.contains(item));
  // Checks the expected literal itself: 27 + 6 + 8 + 10 plus three separators is 54, the width of
  // the rule. The description keeps 26 characters, and the cut mark is the 27th.
  EXPECT_EQ(item.size(), 54);
  // An item line begins with its description at column 0, so a printed raw-material line would
  // start with CHAPA.
  for (const QString& x : l) EXPECT_FALSE(x.startsWith(QLatin1String("CHAPA"))) << x.toStdString();
  // The header's total is printed as it stands; the discount is shown but not taken off 90 a
  // second time.
  EXPECT_TRUE(l.contains(QStringLiteral("      Descontos:10,00")));
  EXPECT_TRUE(l.contains(QStringLiteral("      Total:90,00")));
  // A company name longer than the width: cut visibly, without centring.
  TDocumentoOs d = ordem();
  // The 14-letter name above got (54 - 14) / 2 = 20 spaces in front. With 70 letters there is no
  // room to centre: 53 are kept and the mark makes 54. The condensed byte is not counted in the
  // width.
  d.NomeEmpresa = QString(70, QLatin1Char('X'));
  EXPECT_EQ(LinhasTexto(TextoOs::Bobina, d)[4], QChar(15) + QString(53, QLatin1Char('X')) + QLatin1Char('>'));
  // The vehicle's equipment label takes the colour's place.
  d.Etiqueta = QStringLiteral("ETQ-9");
  // The vehicle still has its colour AZUL, so this shows the label winning over a filled colour
  // and not just filling a gap.
  EXPECT_TRUE(LinhasTexto(TextoOs::Bobina, d).contains(QStringLiteral("Cor :ETQ-9")));
}

TEST(ImpressaoOs, ObservacaoEmPedacos) {
  TDocumentoOs d = ordem();
  // 130 characters in all. Cut at 54 they give 54, 54 and 22; cut at 58 they give 58, 58 and 14.
  // The letters change at 54, so the pieces of the wider texts mix two letters.
  const QString obs = QString(54, QLatin1Char('a')) + QString(54, QLatin1Char('b')) + QString(22, QLatin1Char('c'));
  d.Os.Definir(QStringLiteral("observacao"), obs);
  // The three texts do not all depend on the same option, so both are switched together.
  d.ImprimeLivreConfiguracao = d.ImprimeLivreChamado = true;
  struct Caso {
    TextoOs texto;
    QList<int> tamanhos;
  };
  for (const Caso& c : {Caso{TextoOs::RecebimentoBobina, {54, 54, 22}}, Caso{TextoOs::ChamadoTecnico, {58, 58, 14}},
                        Caso{TextoOs::ExternaBobina, {58, 58, 14}}}) {
    const QStringList l = LinhasTexto(c.texto, d);
    // The heading is matched by shape, not by a count of dashes, so one pattern serves the 54 and
    // the 58 column texts.
    const qsizetype i = l.indexOf(QRegularExpression(QStringLiteral("^-+ +Observacao +-+$")));
    // indexOf gives -1 when the heading is missing; without the stop the loop would measure the
    // ticket's first lines instead.
    ASSERT_GE(i, 0);
    for (int p = 0; p < 3; ++p) {
      const QString pedaco = l[i + 1 + p];
      // The last piece keeps the memo's line break.
      EXPECT_EQ(pedaco.size(), c.tamanhos[p] + (p == 2 ? 2 : 0)) << int(c.texto) << " " << p;
    }
    // The break stays inside the list element: the last piece is one entry of 22 + 2 or 14 + 2
    // characters, not an entry followed by an empty one.
    EXPECT_TRUE(l[i + 3].endsWith(QStringLiteral("\r\n")));
    const int largura = c.texto == TextoOs::RecebimentoBobina ? 54 : 58;
    // The closing rule comes straight after the third piece, so no blank or fourth piece may slip
    // in between.
    EXPECT_EQ(l[i + 4], QString(largura, QLatin1Char('-')));
  }
  // Without the option: a rule on D and F, nothing on E.
  d.ImprimeLivreConfiguracao = d.ImprimeLivreChamado = false;
  // The observation opens with 54 letters a, and nothing else in the order holds four in a row, so
  // this short run is enough to detect it.
  for (TextoOs t : {TextoOs::RecebimentoBobina, TextoOs::ChamadoTecnico, TextoOs::ExternaBobina})
    for (const QString& x : LinhasTexto(t, d)) EXPECT_FALSE(x.contains(QLatin1String("aaaa")));
}

TEST(ImpressaoOs, CartaRapidoEBobinaDuasLinhas) {
  TDocumentoOs d = ordem();
  // With no lines left, number and totals can only come from the order's header.
  d.Itens.clear();
  const QStringList a = LinhasTexto(TextoOs::CartaRapido, d);
  // The letter opens with the condensed byte and one space.
  EXPECT_EQ(a[0], QChar(15) + QStringLiteral(" "));
  // The number is the order's, also without lines.
  EXPECT_TRUE(a.filter(QStringLiteral("  Numero:OS-00000007/26 Operador:CARLOS")).size() == 1);
  EXPECT_EQ(a.last().size(), 80);
  // 37 characters, so the line expected below has 80 - 37 = 43 spaces in front. The double space
  // before Pagar belongs to the layout.
  const QString totais = QStringLiteral("Desconto: 10,00 Total a  Pagar: 90,00");
  EXPECT_TRUE(a.contains(QString(80 - totais.size(), QLatin1Char(' ')) + totais));
  // No instalments: no rule after them.
  const qsizetype total = a.indexOf(QString(80 - totais.size(), QLatin1Char(' ')) + totais);
  // A missing totals line gives -1, and the two checks below would then look at the top of the
  // ticket.
  ASSERT_GT(total, 0);
  EXPECT_EQ(a[total + 1], QString(80, QLatin1Char('-')));
  EXPECT_EQ(a[total + 2], QString());
  // The instalment has no due date, which is why the line expected below shows a bare dash after
  // Venc.
  d.Parcelas = {campos({{"formapagamento", QStringLiteral("CARTÃO")}, {"valorprevisto", QStringLiteral("90")}})};
  d.Moeda = QStringLiteral("R$");
  const QStringList b = LinhasTexto(TextoOs::BobinaDuasLinhas, d);
  // Size less index less one is the number of lines that follow the last row of asterisks: the
  // tail of the ticket is fixed at 11 lines.
  EXPECT_EQ(b.size() - b.lastIndexOf(QString(52, QLatin1Char('*'))) - 1, 11);
  EXPECT_TRUE(b.contains(QStringLiteral("  Em CARTAO  Venc: - R$:90,00")));
  // The gross is worked back from the header, 90 + 10 = 100, as the order has no lines here.
  EXPECT_TRUE(b.contains(QStringLiteral("Total: 100,00   Desconto: 10,00 A Pagar: 90,00")));
  EXPECT_TRUE(b.contains(QStringLiteral("Cliente :JOAO")));
}

TEST(ImpressaoOs, TotaisDasNotas) {
  struct Caso {
    double total, desconto;
    TotaisNota aberta, a4;
  };
  // The values are positional: three caption flags (note total, other discounts, total to pay),
  // then gross, discount and net as text. An empty text means the figure is not printed.
  const TotaisNota nenhum{false, false, false, {}, {}, {}};
  // The total given is the net, so 90 with a discount of 10 has a gross of 100,00. The two layouts
  // part only in the last case: the open note blanks gross and net when nothing is to be paid,
  // while the A4 note prints 50,00 and 0,00.
  const Caso casos[] = {
      {90, 10, {true, true, true, "100,00", "10,00", "90,00"}, {true, true, true, "100,00", "10,00", "90,00"}},
      {90, 0, {false, false, true, {}, {}, "90,00"}, {false, false, true, {}, {}, "90,00"}},
      {0, 0, nenhum, nenhum},
      // A note given away whole: the discount shows, no total to pay.
      {0, 50, {true, true, false, {}, "50,00", {}}, {true, true, true, "50,00", "50,00", "0,00"}},
  };
  for (const Caso& c : casos) {
    // Pairs each layout's result with its expected figures, so one body checks both.
    for (const auto& [obtido, esperado] :
         {std::pair{TotaisNotaAberta(c.total, c.desconto), c.aberta}, std::pair{TotaisNotaA4(c.total, c.desconto), c.a4}}) {
      EXPECT_EQ(obtido.LegendaTotalNota, esperado.LegendaTotalNota) << c.total << "/" << c.desconto;
      EXPECT_EQ(obtido.LegendaOutrosDescontos, esperado.LegendaOutrosDescontos) << c.total << "/" << c.desconto;
      EXPECT_EQ(obtido.LegendaTotalPagar, esperado.LegendaTotalPagar) << c.total << "/" << c.desconto;
      EXPECT_EQ(obtido.Soma, esperado.Soma);
      EXPECT_EQ(obtido.Desconto, esperado.Desconto);
      EXPECT_EQ(obtido.Liquido, esperado.Liquido);
    }
  }
  // Unlike the two layouts above, which leave gross and discount blank for 90 without discount,
  // this one fills all three figures.
  const TotaisNota s = TotaisSempre(90, 0);
  EXPECT_EQ(QStringList({s.Soma, s.Desconto, s.Liquido}), QStringList({"90,00", "0,00", "90,00"}));
}

TEST(ImpressaoOs, MateriaPrimaPagamentosECodigoFabrica) {
  TDocumentoOs d;
  // Company, order number and invoice number are what the instalments further down are matched
  // against.
  d.Os = campos({{"empresa", QStringLiteral("LOJA")}, {"numero", QStringLiteral("OS-00000007/26")},
                 {"nf", QStringLiteral("000123")}, {"descontototal", QStringLiteral("0")}});
  // Profit is (15 - 10) × 2 = 10,00, and 10 of 30 is 33,33 %.
  const Campos venda = campos({{"precounitario", QStringLiteral("10")}, {"precovenda", QStringLiteral("15")},
                               {"qtde", QStringLiteral("2")}, {"total", QStringLiteral("30")}});
  // Cost 0 and price 4 would give a profit of 4,00 on an ordinary line; as raw material it yields
  // 0,00, so the total profit stays at 10,00 and not 14,00.
  const Campos materia = campos({{"precounitario", QStringLiteral("0")}, {"precovenda", QStringLiteral("4")},
                                 {"qtde", QStringLiteral("1")}, {"total", QStringLiteral("4")},
                                 {"tipoproduto", QStringLiteral("Matéria Prima")}, {"converte", QStringLiteral("M")}});
  d.Itens = {venda, materia};
  FigurasMateriaPrima f = FigurasDaMateriaPrima(d);
  EXPECT_EQ(f.LucroTotal, QStringLiteral("10,00"));
  EXPECT_EQ(PercentualLucroDaLinha(venda), QStringLiteral("33,33"));
  EXPECT_EQ(LucroDaLinha(materia), QStringLiteral("0,00"));
  EXPECT_EQ(f.MateriaPrima, QStringLiteral("4,00"));
  EXPECT_EQ(f.Soma, QStringLiteral("30,00"));  // raw material stays out of the note's total
  // 4 over the note's 30,00, which already leaves the raw material out.
  EXPECT_EQ(f.PercentualMateriaPrima, QStringLiteral("13,33"));
  // Recognised by the product's type, not by the line's class.
  Campos semTipo = materia;
  // converte stays M, so the type is the one thing that changes.
  semTipo.Definir(QStringLiteral("tipoproduto"), QStringLiteral("Produto"));
  d.Itens = {venda, semTipo};
  EXPECT_EQ(FigurasDaMateriaPrima(d).MateriaPrima, QStringLiteral("0,00"));
  // Only raw material: no divisor, no percentage.
  d.Itens = {materia};
  EXPECT_EQ(FigurasDaMateriaPrima(d).PercentualMateriaPrima, QString());
  Campos semPreco = venda;
  semPreco.Definir(QStringLiteral("precovenda"), QStringLiteral("0"));
  // A price of 0 leaves no divisor; the answer is an empty text, not a zero.
  EXPECT_EQ(PercentualLucroDaLinha(semPreco), QString());

  // Instalments: the A4 note stops at the first that is not the order's.
  d.Parcelas = {campos({{"empresa", "LOJA"}, {"documento", "OS-00000007/26-1"}, {"datavencimento", "10/01/2027"},
                        {"valorprevisto", "50"}, {"formapagamento", "BOLETO"}, {"numerodocumento", "1"},
                        {"valorreal", "50"}, {"datapagamento", "09/01/2027"}}),
                campos({{"empresa", "LOJA"}, {"documento", "000123-F-2"}, {"valorprevisto", "25"}}),
                campos({{"empresa", "LOJA"}, {"documento", "OUTRA-1"}, {"valorprevisto", "1"}}),
                campos({{"empresa", "LOJA"}, {"documento", "OS-00000007/26-3"}, {"valorprevisto", "1"}})};
  // The first instalment matches by order number and the second by invoice number. OUTRA-1 ends
  // the list, so the fourth is left out although it carries the order's number.
  const QStringList a4 = LinhasPagamento(d, true);
  ASSERT_EQ(a4.size(), 2);
  // Amounts get two decimals (50 becomes 50,00), while the dates are printed as the text they came
  // in.
  EXPECT_EQ(a4[0], QStringLiteral("Pag Doc:OS-00000007/26-1  Venc:10/01/2027  R$:50,00  BOLETO  Doc.:1  Pago:09/01/2027  R$:50,00"));
  // Without the A4 rule nothing is matched and all four instalments are printed.
  EXPECT_EQ(LinhasPagamento(d, false).size(), 4);
  // One empty line separates the observation from the payments. With neither, the memo stays empty
  // instead of holding stray breaks.
  EXPECT_EQ(MemoPagamentos(QStringLiteral("OBS"), a4), QStringLiteral("OBS\n\n") + a4.join(QLatin1Char('\n')));
  EXPECT_EQ(MemoPagamentos(QString(), {}), QString());

  // Factory-code column: (type, service option, quote option) → printed.
  const std::tuple<const char*, bool, bool, bool> colunas[] = {
      {"0", false, true, false}, {"0", true, false, true}, {"3", false, false, false},
      {"3", false, true, true},  {"3", true, false, true}, {"5", false, false, true}};
  // Type 0 follows the service option alone, type 3 needs either of the two, and type 5 shows the
  // column with both off.
  for (const auto& [tipo, servico, orcamento, visivel] : colunas)
    EXPECT_EQ(CodigoFabricaVisivel(QString::fromLatin1(tipo), servico, orcamento), visivel) << tipo << servico << orcamento;

  // Tax number: a CPF that does not begin with a number prints the CNPJ.
  const std::tuple<const char*, const char*> cpfs[] = {{"123.456.789-09", "CPF:"}, {"012.345.678-90", "CPF:"},
                                                       {"000.111.222-33", "Cnpj:"}, {"", "Cnpj:"}, {"ABC", "Cnpj:"}};
  for (const auto& [cpf, rotulo] : cpfs) {
    // The CNPJ is filled in each case, so the choice rests on the CPF. Its leading group counts by
    // value: 012 is 12 and is accepted, 000 is 0 and is refused, just like an empty or lettered
    // text.
    const NumeroFiscal f = DocumentoDoCliente(campos({{"cpf", QString::fromLatin1(cpf)}, {"cgc", "12.345.678/0001-90"}}));
    EXPECT_EQ(f.Rotulo, QString::fromLatin1(rotulo)) << cpf;
    EXPECT_EQ(f.Numero, f.Rotulo == QLatin1String("CPF:") ? QString::fromLatin1(cpf) : QStringLiteral("12.345.678/0001-90"));
  }
}
