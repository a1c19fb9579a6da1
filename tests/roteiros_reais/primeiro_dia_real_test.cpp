// The owner's first day on the real display, from an empty folder: the
// configuration (the workshop module switched on in the option tree, the
// company's identity and state, the machine's number, the fiscal printer's
// model released by the supervisor), the tax code the printer prints, the
// payment forms in the printer's forms, the customer who buys on credit
// up to her limit, a product typed into the list's cells at a person's
// pace and a second one in sizes and colours, and the cashier with her
// password and the register's rights found by their words; a purchase
// (the second product's quantity shared between two sizes), a line of it
// changed after its payment, its payables following, and a credit
// sale with their instalments, a line changed, a part of one paid from her
// account, a sale of one size, a product renamed with its movements, the
// day's activity log, and, the shop
// opened again thirty days on (its own server's clock moved), the rest paid
// late with its fine and interest and the receipt printed. Every step waits
// for its window (a drop-down list too,
// as a person sees it drop before typing), checks it is the active one,
// wholly on the screen, and reads back what it stored.
#include <QDate>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include "roteiros_reais/roteiro_loja.h"

namespace {

class PrimeiroDiaReal : public RoteiroLoja {};

TEST_F(PrimeiroDiaReal, LojaMontadaPeloTeclado) {
  // Its days pass (a title falls due): a server of its own.
  ASSERT_TRUE(ServidorProprio());
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // Utilities, Configuration: the company's identity on "Sped, Sintegra e
  // DMS", its state by its code alone; back on the page list, on "Geral
  // Rede" the option "Exibir o módulo Oficina no menu principal" ("Todos os
  // Módulos", the first node; its node starting with M, "Módulos do Menu
  // Principal"; its ninth option starting with E);
  // one Salvar keeps both, the state's name following its code.
  Passo(QStringLiteral("módulo e empresa"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  // The maximised windows of the day lie under none (the messenger's panel
  // beside the main window stays below them).
  EXPECT_TRUE(NadaPorCima(QStringLiteral("Configuração Global")));
  CamposDaPagina(QStringLiteral("Sped, Sintegra e DMS"), {{1, "11.222.333/0001-81"},
                                                          {4, "ANA MODAS LTDA"},
                                                          {5, "LOJA DA ANA"},
                                                          {10, "SAO PAULO"},
                                                          {12, "SP"}});
  OpcaoDaRede({QString(), QStringLiteral("m"), QStringLiteral("eeeeeeeee")});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
  SalvarConfiguracao(QStringLiteral("select concat_ws('|',instr(configuracao,'{varnelfiscalvisiveloficina}[T]')>0,"
                                    "cnpjempresa,razaosocial,fantasiaempresa,cidadeempresa,siglaestado) from configgeral"),
                     QStringLiteral("1|11.222.333/0001-81|ANA MODAS LTDA|LOJA DA ANA|SAO PAULO|SP"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarValor(QStringLiteral("select estadoempresa from configgeral"), QString::fromUtf8("SÃO PAULO")));
  // The main window's title carries the company's name.
  EXPECT_TRUE(JanelaAtiva(QStringLiteral("*LOJA DA ANA*")));

  CaixaComImpressora({{"DINHEIRO", "Dinheiro", ""}, {"VISA", "Cartao", "REDECARD"}});
  ASSERT_FALSE(HasFatalFailure());

  // Tables, "Tabela de cliente": Insert, the trade name (the legal name
  // takes it, selected); "Condições Comerciais" by Ctrl+Tab twice, its
  // first field the credit limit, then the fine and the daily interest of
  // a late payment typed over theirs; Alt+S.
  Passo(QStringLiteral("cliente com limite"));
  AbrirNoModulo(Modulo::Tabelas, QStringList(2, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("Maria Oliveira"));
  Teclas(QStringLiteral("Ctrl+Tab"));
  Teclas(QStringLiteral("Ctrl+Tab"));
  DigitarEnter(QStringLiteral("500,00"));
  for (const char* taxa : {"2,00", "0,10"}) {
    Teclas(QStringLiteral("End"));
    Teclas(QStringLiteral("Shift+Home"));
    DigitarEnter(QString::fromLatin1(taxa));
  }
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',fantasia,nome,format(limitecredito,2),format(multa,2),"
                                          "format(juros,2)) from cliente where fantasia<>'CLIENTE PADRAO'"),
                           QStringLiteral("MARIA OLIVEIRA|MARIA OLIVEIRA|500.00|2.00|0.10")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cliente*")));
  ASSERT_TRUE(MenuAtivo());

  // A new product, its prices and its tax situation typed (see
  // NovoProduto); Alt+S saves.
  Passo(QStringLiteral("produto"));
  NovoProduto(QStringLiteral("00010"), QStringLiteral("CAMISETA BASICA"), QStringLiteral("20,00"), QStringLiteral("39,90"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',codigo,descricao,unidade,tipoproduto,tributaria,"
                                          "codigoimpfiscal,format(precocompra,2),format(precovenda,2)) from estoque "
                                          "where descricao='CAMISETA BASICA'"),
                           QStringLiteral("00010|CAMISETA BASICA|UND|Produto|000|T18|20.00|39.90")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  ASSERT_TRUE(MenuAtivo());

  // A second product, sold in sizes and colours: typed as the first, then
  // Ctrl+Tab from its tax page to "Grade", whose cells have the keys (see
  // CelulaDaGrade): a size and a colour each, the shop's first of each
  // registered on the way.
  Passo(QStringLiteral("produto com grade"));
  NovoProduto(QStringLiteral("00011"), QStringLiteral("CALCA JEANS"), QStringLiteral("40,00"), QStringLiteral("89,90"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Ctrl+Tab"));
  CelulaDaGrade(QStringLiteral("P"), QStringLiteral("AZUL"));
  ASSERT_FALSE(HasFatalFailure());
  CelulaDaGrade(QStringLiteral("M"), QStringLiteral("AZUL"));
  ASSERT_FALSE(HasFatalFailure());
  const QString celulas = QStringLiteral("select group_concat(concat_ws('|',d1.gradedesc1,d2.gradedesc2) order by g.recno) "
                                         "from grade g join estoque e on e.recno=g.id_estoque join gradedesc1 d1 on "
                                         "d1.recno=g.id_gradedesc1 join gradedesc2 d2 on d2.recno=g.id_gradedesc2 where "
                                         "e.codigo='00011'");
  ASSERT_TRUE(EsperarValor(celulas, QStringLiteral("P|AZUL,M|AZUL")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',descricao,tributaria,codigoimpfiscal,format(precovenda,2)) "
                                          "from estoque where codigo='00011'"),
                           QStringLiteral("CALCA JEANS|000|T18|89.90")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  ASSERT_TRUE(MenuAtivo());

  Passo(QStringLiteral("funcionária e direitos"));
  FuncionariaDoCaixa();
  ASSERT_FALSE(HasFatalFailure());

  // The printer the receipts go to (a file printer of the program) and
  // the accounts the instalments of sales and purchases go to.
  Passo(QStringLiteral("impressora e contas"));
  ContasDaLoja(QStringLiteral("Laser"), QStringLiteral("recibos.prn"));
  ASSERT_FALSE(HasFatalFailure());

  // Tables, "Tabela de fornecedor": Insert, the trade name, the legal name
  // typed over it (it starts as the trade name, selected), the contact;
  // Alt+S, refused until the commercial phone is typed. The title counts
  // the new supplier beside the shop's default one.
  Passo(QStringLiteral("fornecedor"));
  AbrirNoModulo(Modulo::Tabelas, QStringList(3, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("1 Fornecedore(s)")));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("Tecidos Alfa"));
  DigitarEnter(QStringLiteral("Tecidos Alfa Ltda"));
  DigitarEnter(QStringLiteral("Carlos"));
  // The commercial phone is asked for: the refusal over the window, its OK
  // gives the keys back on that field.
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("1 Fornecedore(s)")));
  Digitar(QStringLiteral("(11) 3333-4444"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',fantasia,nome,contato,fonecomercial) from fornec where "
                                          "fantasia<>'FORNECEDOR PADRAO'"),
                           QStringLiteral("Tecidos Alfa|Tecidos Alfa Ltda|Carlos|(11) 3333-4444")));
  EXPECT_TRUE(JanelaAtiva(QStringLiteral("2 Fornecedore(s)")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Fornecedore(s)")));
  ASSERT_TRUE(MenuAtivo());

  // Stock, "Movimentação": a purchase from the supplier (the kind
  // "Compra", the list's eighth), ten T-shirts at 20,00 by the code typed
  // without its leading zeros; Alt+S; the stock rises. Alt+P: two boletos
  // 30 days apart, the payables.
  Passo(QStringLiteral("compra"));
  AbrirNoModulo(Modulo::Estoque, {});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*(Qtde Itens=*")));
  EXPECT_TRUE(NadaPorCima(QStringLiteral("*(Qtde Itens=*")));
  NovoDocumento(7, QString::fromLatin1(kCompra), QStringLiteral("Tecidos Alfa"));
  ASSERT_FALSE(HasFatalFailure());
  LinhaDoDocumento(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("20,00"), false);
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',codigo,format(qtde,3),format(precovenda,2),"
                                          "format(total,2)) from vendadet where tipo='2'"),
                           QStringLiteral("00010|10.000|20.00|200.00")));
  // Four pairs of jeans at 40,00, shared between two sizes (see
  // GradeDoItem): two P, two M.
  LinhaDoDocumento(QStringLiteral("00011"), QStringLiteral("4"), QStringLiteral("40,00"), true);
  GradeDoItem(QStringLiteral("Compra"), QStringLiteral("2"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat_ws('|',codigo,format(qtde,3),format(precovenda,2),"
                                          "format(total,2)) order by recno) from vendadet where tipo='2'"),
                           QStringLiteral("00010|10.000|20.00|200.00,00011|4.000|40.00|160.00")));
  const QString naGrade = QStringLiteral("select group_concat(concat_ws('|',d1.gradedesc1,m.tipo,format(m.qtde,3)) order "
                                         "by m.recno) from grademovimento m join grade g on g.recno=m.id_grade join "
                                         "gradedesc1 d1 on d1.recno=g.id_gradedesc1 where m.codigo='00011'");
  EXPECT_TRUE(EsperarValor(naGrade, QStringLiteral("P|2|2.000,M|2|2.000")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',cliente,format(total,2)) from venda where tipo='2'"),
                           QStringLiteral("Tecidos Alfa|360.00")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(format(saldo,3) order by codigo) from estoque where "
                                          "codigo in ('00010','00011')"),
                           QStringLiteral("10.000,4.000")));
  PagarAPrazo(QStringLiteral("Lançar Pagamento*"), QStringLiteral("2"), QStringLiteral("BOLETO"),
              QStringLiteral("Tecidos Alfa"));
  ASSERT_FALSE(HasFatalFailure());
  // The shop's day from here on: the one the payables were written on
  // (their due dates count from it), before midnight or after.
  QDate hoje = Hoje();
  EXPECT_TRUE(EsperarValorDoDia(
      QStringLiteral("select group_concat(concat_ws('|',tipo,formapagamento,format(valorprevisto,2),"
                     "datavencimento) order by datavencimento) from recpag where cliente='Tecidos Alfa'"),
      [](const QDate& d) {
        return "1|BOLETO|180.00|" + d.addDays(30).toString(Qt::ISODate) + ",1|BOLETO|180.00|" +
               d.addDays(60).toString(Qt::ISODate);
      },
      20000, &hoje));

  // Two more T-shirts came with the delivery: back on the documents, End
  // and Enter on the purchase's row take the keys to its lines, on the
  // first; F2 opens it on its quantity, twelve typed over, Enter on saves
  // it. The purchase is 400,00: asked whether its open payables follow
  // ("Sim"), they become 200,00 each, their dates kept.
  Passo(QStringLiteral("compra alterada"));
  ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kCompra)));
  Teclas(QStringLiteral("End"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("F2"));
  Teclas(QStringLiteral("End"));
  Teclas(QStringLiteral("Shift+Home"));
  DigitarEnter(QStringLiteral("12"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "... deseja ajustar as parcelas em aberto ao novo total ?"
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(total,2),(select format(saldo,3) from estoque "
                                          "where codigo='00010')) from venda where tipo='2'"),
                           QStringLiteral("400.00|12.000")));
  Teclas(QStringLiteral("Alt+S"));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat_ws('|',tipo,formapagamento,format(valorprevisto,2),"
                                          "datavencimento) order by datavencimento) from recpag where cliente='Tecidos Alfa'"),
                           "1|BOLETO|200.00|" + hoje.addDays(30).toString(Qt::ISODate) + ",1|BOLETO|200.00|" +
                               hoje.addDays(60).toString(Qt::ISODate)));
  ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kCompra)));

  // A sale to MARIA on credit in the same window (the kind "Venda"):
  // twenty T-shirts (798,00) pass her limit of 500,00: the line is refused,
  // told over the window; four pass, then five (199,50). Alt+S; Alt+P:
  // three boletos 30 days apart, the receivables.
  Passo(QStringLiteral("venda além do limite"));
  NovoDocumento(22, QString::fromLatin1(kVenda), QStringLiteral("MARIA OLIVEIRA"));
  ASSERT_FALSE(HasFatalFailure());
  LinhaDoDocumento(QStringLiteral("00010"), QStringLiteral("20"), QString(), false);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Operação Cancelada...")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kVenda)));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from vendadet where tipo='1'")), QStringLiteral("0"));
  Passo(QStringLiteral("venda dentro do limite"));
  LinhaDoDocumento(QStringLiteral("00010"), QStringLiteral("4"), QString(), true);
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat_ws('|',codigo,format(qtde,3),format(total,2))) "
                                          "from vendadet where tipo='1'"),
                           QStringLiteral("00010|4.000|159.60")));
  // She takes one more: F2 on the items (the line just saved) opens it in
  // the entry line on its
  // quantity, typed over, Enter on past the discounts and the price saves
  // the same line.
  Passo(QStringLiteral("linha alterada"));
  Teclas(QStringLiteral("F2"));
  Teclas(QStringLiteral("End"));
  Teclas(QStringLiteral("Shift+Home"));
  DigitarEnter(QStringLiteral("5"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat_ws('|',codigo,format(qtde,3),format(precovenda,2),"
                                          "format(total,2))) from vendadet where tipo='1'"),
                           QStringLiteral("00010|5.000|39.90|199.50")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',cliente,format(total,2)) from venda where tipo='1'"),
                           QStringLiteral("MARIA OLIVEIRA|199.50")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select format(saldo,3) from estoque where codigo='00010'"),
                           QStringLiteral("7.000")));
  PagarAPrazo(QStringLiteral("Lançar Recebimentos*"), QStringLiteral("3"), QStringLiteral("BOLETO"),
              QStringLiteral("MARIA OLIVEIRA"));
  ASSERT_FALSE(HasFatalFailure());
  const QString deMaria = QStringLiteral("select %1 from recpag where cliente='MARIA OLIVEIRA' %2");
  EXPECT_TRUE(EsperarValor(deMaria.arg("group_concat(concat_ws('|',tipo,formapagamento,format(valorprevisto,2),"
                                       "datavencimento) order by datavencimento)",
                                       ""),
                           "2|BOLETO|66.50|" + hoje.addDays(30).toString(Qt::ISODate) + ",2|BOLETO|66.50|" +
                               hoje.addDays(60).toString(Qt::ISODate) + ",2|BOLETO|66.50|" +
                               hoje.addDays(90).toString(Qt::ISODate)));

  // From her account (the toolbar's "Cliente"): 30,00 of the first
  // instalment paid in cash, typed over the 66,50 offered; the 36,50 left
  // a new title in the form offered (the instalment's), due in ten days as
  // she promises; Enter on its date settles. The receipt: "Não". The cash
  // drawer's row is this title's, for what was paid.
  Passo(QStringLiteral("baixa parcial"));
  const QString primeira = Valor(deMaria.arg("documento", "order by datavencimento,documento limit 1"));
  BaixaNaContaDoCliente(QStringLiteral("DINHEIRO"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("End"));
  Teclas(QStringLiteral("Shift+Home"));
  DigitarEnter(QStringLiteral("30,00"));
  Teclas(QStringLiteral("Return"));
  const QDate prometida = hoje.addDays(10);
  DigitarEnter(prometida.toString(QStringLiteral("dd/MM/yyyy")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "Deseja Imprimir Recibo de Pagamento ?"
  const QString titulo = QStringLiteral("concat_ws('|',tipo,format(valorprevisto,2),format(valorreal,2),datapagamento,"
                                        "formapagamento)");
  EXPECT_TRUE(EsperarValor(deMaria.arg(titulo, "and documento='" + primeira + "'"),
                           "4|66.50|30.00|" + hoje.toString(Qt::ISODate) + "|DINHEIRO"));
  EXPECT_TRUE(EsperarValor(deMaria.arg("concat_ws('|',tipo,format(valorprevisto,2),datavencimento,formapagamento)",
                                       "and documento='" + primeira + "D'"),
                           "2|36.50|" + prometida.toString(Qt::ISODate) + "|BOLETO"));
  const QString noCaixa = QStringLiteral("select group_concat(concat_ws('|',numerodocumento,vendedor,format(valor,2),"
                                         "dataemissao) order by recno) from caixa where numerodocumento like '%1%'")
                              .arg(primeira);
  EXPECT_TRUE(EsperarValor(noCaixa, primeira + "|DINHEIRO|30.00|" + hoje.toString(Qt::ISODate)));
  Teclas(QStringLiteral("Alt+N"));
  ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kContaCliente)));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kVenda)));

  // She comes back for a pair of jeans in M: a new sale, its line's one
  // pair given to that size; the size keeps one.
  Passo(QStringLiteral("venda de um tamanho"));
  NovoDocumento(22, QString::fromLatin1(kVenda), QStringLiteral("MARIA OLIVEIRA"));
  ASSERT_FALSE(HasFatalFailure());
  LinhaDoDocumento(QStringLiteral("00011"), QStringLiteral("1"), QString(), false);
  GradeDoItem(QStringLiteral("Venda"), QString());
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat_ws('|',v.cliente,format(v.total,2))) from venda v "
                                          "join vendadet d on d.numero=v.numero and d.tipo=v.tipo where v.tipo='1' and "
                                          "d.codigo='00011'"),
                           QStringLiteral("MARIA OLIVEIRA|89.90")));
  EXPECT_TRUE(EsperarValor(naGrade, QStringLiteral("P|2|2.000,M|2|2.000,M|1|1.000")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select format(saldo,3) from estoque where codigo='00011'"),
                           QStringLiteral("3.000")));

  // The movement window left by its "Saída" (Alt+T, Shift+Tab to it,
  // Space, "Sim"). Utilities, "Relação das principais atividades do sistema" (the
  // panel's third tile): it asks for a filter first (its notice taken with
  // Enter); Enter walks the filter's fields, today's hours as they come, and
  // on the last runs it: the title counts the day's events, as many as the
  // month's log holds for today.
  Passo(QStringLiteral("atividades"));
  Teclas(QStringLiteral("Alt+T"));
  Teclas(QStringLiteral("Shift+Tab"));
  Teclas(QStringLiteral("space"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "Deseja Sair do Movimento de Estoque ANA?"
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaFechada(QString::fromLatin1(kVenda)));
  AbrirNoModulo(Modulo::Utilitarios, QStringList(2, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "Defina no Filtro o que deseja Ver !!!"
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Log de Atividades")));
  const QString doDia = QStringLiteral("select count(*) from lg%1 where data>=concat(current_date,' 00:01') and "
                                       "data<concat(current_date,' 23:59:59')")
                            .arg(hoje.toString(QStringLiteral("MMyyyy")));
  const auto filtrou = [this] { return TTelaVirtual::TituloCasa(Tela.JanelaAtiva().Titulo, QStringLiteral("* Evento(s)")); };
  for (int i = 0; i < 8 && !filtrou(); ++i) {
    Teclas(QStringLiteral("Return"));
    QElapsedTimer t;
    t.start();
    while (!filtrou() && t.elapsed() < 300) QThread::msleep(20);
  }
  const QString eventos = Valor(doDia);
  EXPECT_GT(eventos.toInt(), 10);
  EXPECT_TRUE(JanelaAtiva(eventos + QStringLiteral(" Evento(s)")));
  EXPECT_NE(Valor(QStringLiteral("select count(*) from lg%1 where operacao like 'Inclus%'")
                      .arg(hoje.toString(QStringLiteral("MMyyyy")))),
            QStringLiteral("0"));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("* Evento(s)")));
  ASSERT_TRUE(MenuAtivo());

  // Stock, "Cadastro de Produtos": the jeans renamed in the list's
  // description cell (its row, in the list's order of codes, by Up to the
  // first and Down; Home, Right past the code; Alt+A, the new name typed
  // over it); the first Alt+S saves it, and the movements that name it
  // follow.
  Passo(QStringLiteral("produto renomeado"));
  AbrirNoModulo(Modulo::Estoque, {QStringLiteral("Right")});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  EXPECT_TRUE(NadaPorCima(QStringLiteral("Cadastro de Estoque*")));
  const int produtos = Valor(QStringLiteral("select count(*) from estoque")).toInt();
  for (int i = 0; i < produtos; ++i) Teclas(QStringLiteral("Up"));
  const int linha = Valor(QStringLiteral("select count(*) from estoque where codigo<'00011'")).toInt();
  for (int i = 0; i < linha; ++i) Teclas(QStringLiteral("Down"));
  Teclas(QStringLiteral("Home"));
  Teclas(QStringLiteral("Right"));
  Teclas(QStringLiteral("Right"));
  Teclas(QStringLiteral("Alt+A"));
  Digitar(QStringLiteral("CALCA JEANS SLIM"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select descricao from estoque where codigo='00011'"),
                           QStringLiteral("CALCA JEANS SLIM")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(distinct descricao) from vendadet where codigo='00011'"),
                           QStringLiteral("CALCA JEANS SLIM")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  ASSERT_TRUE(MenuAtivo());

  // The day's end: the program left from the main menu (Esc, "Sim", Esc
  // on the login). The shop opens again thirty days on: her promise is
  // twenty days late.
  Passo(QStringLiteral("trinta dias depois"));
  FecharPrograma();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(DiasDepois(30));
  ASSERT_TRUE(IniciarPrograma());
  Entrar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  const QDate depois = Hoje();
  ASSERT_EQ(hoje.daysTo(depois), 30);

  // The sale again in the movement window (its kind, Tab to its
  // documents); from her account, Alt+X on her first title, the one left:
  // offered with 2 % of fine and 20 days of 0,1 % (37,96), paid in cash.
  // More than the title's value is asked about before anything is stored
  // ("Sim"), the receipt too ("Sim"): two copies on the file printer, with
  // the title paid and her limit.
  Passo(QStringLiteral("baixa atrasada"));
  AbrirNoModulo(Modulo::Estoque, {});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*(Qtde Itens=*")));
  Teclas(QStringLiteral("Alt+T"));
  Teclas(QStringLiteral("Home"));
  for (int i = 0; i < 22; ++i) Teclas(QStringLiteral("Down"));
  ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kVenda)));
  Teclas(QStringLiteral("Tab"));
  BaixaNaContaDoCliente(QStringLiteral("DINHEIRO"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "... maior que o valor previsto. Confirma ?"
  EXPECT_EQ(Valor(deMaria.arg("tipo", "and documento='" + primeira + "D'")), QStringLiteral("2"));
  Teclas(QStringLiteral("Alt+S"));
  EXPECT_TRUE(EsperarValor(deMaria.arg(titulo, "and documento='" + primeira + "D'"),
                           "4|36.50|37.96|" + depois.toString(Qt::ISODate) + "|DINHEIRO"));
  EXPECT_TRUE(EsperarValor(deMaria.arg("format(sum(valorprevisto),2)", "and tipo='2'"), QStringLiteral("133.00")));
  EXPECT_TRUE(EsperarValor(noCaixa, primeira + "|DINHEIRO|30.00|" + hoje.toString(Qt::ISODate) + QLatin1Char(',') +
                                        primeira + "D|DINHEIRO|37.96|" + depois.toString(Qt::ISODate)));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "Deseja Imprimir Recibo de Pagamento ?"
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(Esperar(
      [&] {
        QFile recibo(PastaDoPrograma() + QStringLiteral("/recibos.prn"));
        return recibo.open(QIODevice::ReadOnly) &&
               QString::fromLatin1(recibo.readAll()).count(QStringLiteral("Recibo de Pagamento de Faturas")) == 2;
      },
      QStringLiteral("two copies of the receipt")));
  QFile recibo(PastaDoPrograma() + QStringLiteral("/recibos.prn"));
  ASSERT_TRUE(recibo.open(QIODevice::ReadOnly));
  const QString impresso = QString::fromLatin1(recibo.readAll());
  EXPECT_EQ(impresso.count(QStringLiteral("  Cliente : MARIA OLIVEIRA")), 2) << impresso.toStdString();
  EXPECT_EQ(impresso.count(QStringLiteral("  Valor Pago : 37,96")), 2) << impresso.toStdString();
  EXPECT_EQ(impresso.count(QStringLiteral("  Limite de Credito...........: 500,00")), 2) << impresso.toStdString();
  EXPECT_EQ(impresso.count(primeira + "D"), 2) << impresso.toStdString();
  ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kContaCliente)));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QString::fromLatin1(kVenda)));
}

}  // namespace
