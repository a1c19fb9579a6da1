// A shop's whole first day through its windows, on one empty database that
// only the windows fill: the data-location window, the owner's login, the
// company, the tax codes as a shop types them, the payment forms with their
// printer forms, the printer's model, the supplier, two products (one in
// sizes and colours), a customer with a credit limit and the cashier; then
// the purchase with its payable, a credit sale within the limit and one
// refused over it, a partial settlement, the cashier's register day
// (opening balance, a cash sale with change, a card sale through TEF with a
// card form the printer lacks refused, X and Z), and a month later the late
// settlement of the rest with its receipt.
// Every key goes to the widget that has the focus. After each step the
// tables the step writes are read to the centavo, and the printer's journal.
// Run at 1024x768 and 1366x768; every window of the road is kept as a
// picture when VARNEL_CAPTURA names a folder.
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "pos/telas/balcao.h"
#include "shell/configuracao_mysql.h"
#include "stock/telas/grade_lancamento.h"
#include "support/primeiro_dia.h"

namespace {

class PrimeiroDiaInteiro : public RoteiroDaLoja {};

TEST_F(PrimeiroDiaInteiro, DoLocalDosDadosAReducaoZ) {
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirProgramaNovo("ANA", "SEGREDO", sufixo);
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();

  // The company, in the configuration: its identity and its state.
  CadastrarEmpresa(menu, sufixo);
  EXPECT_EQ(V("select concat_ws('|',fantasiaempresa,razaosocial,cnpjempresa,siglaestado,estadoempresa) from configgeral"),
            "LOJA DA ANA|ANA MODAS LTDA|11.222.333/0001-81|SP|SÃO PAULO");
  EXPECT_TRUE(MenuPrincipal->windowTitle().contains("LOJA DA ANA")) << MenuPrincipal->windowTitle().toStdString();

  // The machine's number and the fiscal printer's model, set by the
  // technician.
  ConfigurarTerminal(menu, sufixo);
  EXPECT_EQ(L("select concat_ws('|',numerocaixa,impressorafiscal) from configgrl"), "07|Bematech - MP4000 TH FI");
  // The card client (TEF) the register calls, dialled, one copy of the
  // card's slip.
  NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) {
    CamposDaConfiguracao(j, "TEF", {{"tipotef", "Discado"}, {"viatef", "1"}});
  });
  EXPECT_EQ(TipoTef, "Discado");

  // The tax codes as the shop reads them on its printer's X reading.
  CadastrarTributos(menu, {{"000", "T18", "18"}, {"060", "F", ""}, {"040", "I", ""}, {"090", "N", ""}}, sufixo);
  EXPECT_EQ(L("select group_concat(concat_ws('|',codigo,codigofiscal,format(icms,2)) order by codigo) from tributo "
              "where codigofiscal<>''"),
            "000|T18|18.00,040|I,060|F,090|N");

  // The payment forms with the printer's forms they are paid in: cash in
  // "Dinheiro", VISA (of the card network VISANET) in "Cartao"; a new debit
  // card "ELO DEBITO" the shop first gives a form the printer lacks
  // (refused, the printer's forms told), then "Cartao"; the shop's own
  // credit, "CREDIARIO", printed on no coupon.
  CadastrarFormasPagamento(menu,
                           {{"DINHEIRO", "Dinheiro", "", "", ""},
                            {"VISA", "Cartao", "VISANET", "", ""},
                            {"ELO DEBITO", "Debito", "REDECARD", "1,80", "Cartao"},
                            {"CREDIARIO", "", "", "0,00", ""}},
                           sufixo);
  EXPECT_TRUE(Roteiro.Mostrou("a impressora fiscal não tem a forma de pagamento [DEBITO]")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(L("select group_concat(concat_ws('|',descricao,codigoformapagamento,tefredecartao,format(administracao,2)) "
              "order by descricao) from formapag where codigoformapagamento<>''"),
            "DINHEIRO|DINHEIRO|0.00,ELO DEBITO|CARTAO|REDECARD|1.80,VISA|CARTAO|VISANET|3.50");

  // The accounts and result centres of sales and purchases.
  ConfigurarContas(menu);

  // The supplier, the customer who buys on credit up to 500,00 (2 % of
  // fine and 0,1 % a day of interest when she pays late).
  CadastrarFornecedor(menu, sufixo);
  EXPECT_EQ(V("select concat_ws('|',fantasia,nome,uf) from fornec where fantasia<>'FORNECEDOR PADRAO'"),
            "Tecidos Alfa|Tecidos Alfa Ltda|SP");
  CadastrarCliente(menu, sufixo, "500,00", "Maria Oliveira", "2,00", "0,10");
  EXPECT_EQ(V("select concat_ws('|',fantasia,nome,format(limitecredito,2),format(multa,2),format(juros,2)) from "
              "cliente where fantasia<>'CLIENTE PADRAO'"),
            "MARIA OLIVEIRA|MARIA OLIVEIRA|500.00|2.00|0.10");

  // Two products: a T-shirt taxed at 18 %, and jeans under substitution
  // ("F") sold in sizes and colours.
  ASSERT_NE(CadastrarProduto(menu, {"00010", "CAMISETA BASICA", "UND", "20,00", "39,90", "000"},
                             "primeiro-dia-produto-loja" + sufixo + ".png"),
            nullptr);
  TEstoqueCadastro* cad = CadastrarProduto(menu, {"00011", "CALCA JEANS", "UND", "40,00", "89,90", "060"});
  ASSERT_NE(cad, nullptr);
  GradeDoProduto(cad, {{"P", "AZUL"}, {"M", "AZUL"}}, "primeiro-dia-produto-grade-loja" + sufixo + ".png");
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(V("select group_concat(concat_ws('|',codigo,descricao,unidade,tributaria,format(icms,2),cobraricms,"
              "codigoimpfiscal,format(precocompra,2),format(precovenda,2)) order by codigo) from estoque where codigo in "
              "('00010','00011')"),
            "00010|CAMISETA BASICA|UND|000|18.00|T|T18|20.00|39.90,00011|CALCA JEANS|UND|060|F|F|40.00|89.90");
  EXPECT_EQ(V("select group_concat(concat_ws('|',d1.gradedesc1,d2.gradedesc2) order by g.recno) from grade g "
              "join gradedesc1 d1 on d1.recno=g.id_gradedesc1 join gradedesc2 d2 on d2.recno=g.id_gradedesc2"),
            "P|AZUL,M|AZUL");

  // The cashier, with her password and the register's rights.
  CadastrarCaixa(menu, sufixo);
  EXPECT_EQ(V("select concat_ws('|',apelido,tipo) from vendedor where apelido='BIA'"), "BIA|CAIXA");

  // The purchase from the supplier: ten T-shirts at 20,00 and four jeans at
  // 40,00, by their codes (the T-shirts' typed without its leading zeros,
  // "10" for "00010"); the stock rises. Alt+P pays it in two boletos 30
  // days apart: the payables.
  QWidget* mov = NovaCompra(menu, QStringLiteral("Tecidos Alfa"));
  ASSERT_NE(mov, nullptr);
  ASSERT_FALSE(HasFailure()) << Roteiro.Textos().toStdString();
  LinhaDoDocumento(mov, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("20,00"));
  // The jeans' line asks how its four are shared among the cells: two of
  // each size, chosen in the cells' list (Enter), the quantity typed over
  // the one offered.
  bool grade = false;
  QuandoAbrir("GradeLancamento", [&](QWidget& w) {
    auto* g = dynamic_cast<TGradeLancamento*>(&w);
    ASSERT_NE(g, nullptr);
    grade = true;
    ConferirNaTela(g);
    // The first cell takes all four at once: not done yet.
    ASSERT_EQ(Focado(), g->DbgGradeSelecao) << NomeFocado().toStdString();
    Roteiro.Responder("NAO");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Focado(), g->DbgGradeMovimento) << NomeFocado().toStdString();
    Digitar(QStringLiteral("2"));
    FotografarJanela(g, "primeiro-dia-compra-grade" + sufixo + ".png");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(g->EdtQtdeSolicitadaMovimento->text(), "2");
    // F3, the next cell: the two left.
    Tecla(Qt::Key_F3);
    ASSERT_EQ(Focado(), g->DbgGradeSelecao) << NomeFocado().toStdString();
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    Roteiro.Responder("SIM");  // all four shared
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
  });
  LinhaDoDocumento(mov, QStringLiteral("00011"), QStringLiteral("4"), QStringLiteral("40,00"));
  EXPECT_TRUE(grade);
  EXPECT_EQ(NomeFocado(), "DbgVendaDetalhe") << Roteiro.Textos().toStdString();
  FotografarJanela(mov, "primeiro-dia-compra" + sufixo + ".png");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(V("select concat_ws('|',tipo,cliente,format(total,2)) from venda"), "2|Tecidos Alfa|360.00")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat_ws('|',codigo,unidade,format(qtde,3),format(precovenda,2),format(total,2)) "
              "order by recno) from vendadet"),
            "00010|UND|10.000|20.00|200.00,00011|UND|4.000|40.00|160.00");
  EXPECT_EQ(V("select group_concat(concat_ws('|',codigo,format(saldo,3)) order by codigo) from estoque where codigo in "
              "('00010','00011')"),
            "00010|10.000,00011|4.000");
  PagarAPrazo(QStringLiteral("BOLETO"), QStringLiteral("2"), {"COMPRAS", "COMPRA", "CAIXA"},
              "primeiro-dia-compra-pagamento" + sufixo + ".png");
  EXPECT_EQ(V("select group_concat(concat_ws('|',tipo,cliente,formapagamento,format(valorprevisto,2)) order by "
              "datavencimento) from recpag"),
            "1|Tecidos Alfa|BOLETO|180.00,1|Tecidos Alfa|BOLETO|180.00")
      << Roteiro.Textos().toStdString();

  // MARIA buys on credit in the same window: twenty T-shirts would pass
  // her limit of 500,00 (the line refused, told), five do; Alt+S, and Alt+P
  // in three instalments of CREDIARIO 30 days apart.
  const QDate hoje = QDate::currentDate();
  NovaVenda(mov, QStringLiteral("MARIA OLIVEIRA"));
  ASSERT_FALSE(HasFatalFailure());
  LinhaAlemDoLimite(mov, QStringLiteral("00010"), QStringLiteral("20"));
  LinhaDoDocumento(mov, QStringLiteral("00010"), QStringLiteral("5"), QString());
  FotografarJanela(mov, "primeiro-dia-venda-prazo" + sufixo + ".png");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  const QString aPrazo = V("select max(recno) from venda where tipo='1'");
  EXPECT_EQ(V("select concat_ws('|',tipo,cliente,format(total,2)) from venda where recno=" + aPrazo),
            "1|MARIA OLIVEIRA|199.50")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat_ws('|',codigo,format(qtde,3),format(precovenda,2),format(total,2)) order by "
              "recno) from vendadet where tipo='1'"),
            "00010|5.000|39.90|199.50");
  EXPECT_EQ(V("select format(saldo,3) from estoque where codigo='00010'"), "5.000");
  PagarAPrazo(QStringLiteral("CREDIARIO"), QStringLiteral("3"), {"VENDAS", "VENDA DE PRODUTOS", "CAIXA"},
              "primeiro-dia-venda-prazo-pagamento" + sufixo + ".png");
  const QString deMaria = "select %1 from recpag where cliente='MARIA OLIVEIRA' %2";
  EXPECT_EQ(V(deMaria.arg("group_concat(concat_ws('|',tipo,formapagamento,format(valorprevisto,2),datavencimento) "
                          "order by datavencimento)",
                          "")),
            "2|CREDIARIO|66.50|" + hoje.addDays(30).toString(Qt::ISODate) + ",2|CREDIARIO|66.50|" +
                hoje.addDays(60).toString(Qt::ISODate) + ",2|CREDIARIO|66.50|" + hoje.addDays(90).toString(Qt::ISODate))
      << Roteiro.Textos().toStdString();

  // She pays 30,00 of the first instalment at once, in cash, from her
  // account (the toolbar's "Cliente"): the 36,50 left a new title due in
  // ten days.
  const QString primeira = V(deMaria.arg("documento", "order by datavencimento,documento limit 1"));
  EXPECT_TRUE(ContaDoCliente(mov, [&](TVidaCliente& vida) {
    TitulosDoCliente(&vida, QStringLiteral("MARIA OLIVEIRA"));
    ASSERT_EQ(vida.DbgDebitos->rowCount(), 3);
    EXPECT_EQ(vida.DbgDebitos->item(0, 0)->text(), primeira);
    AbrirBaixa(&vida, QStringLiteral("66,50"), QStringLiteral("DINHEIRO"));
    PagarEmParte(&vida, QStringLiteral("30,00"), QStringLiteral("36,50"), QStringLiteral("CREDIARIO"), hoje.addDays(10),
                 "primeiro-dia-conta-parcial" + sufixo + ".png");
    Tecla(Qt::Key_Escape);
  })) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(deMaria.arg("concat_ws('|',tipo,format(valorprevisto,2),format(valorreal,2),formapagamento)",
                          "and documento='" + primeira + "'")),
            "4|66.50|30.00|DINHEIRO");
  EXPECT_EQ(V(deMaria.arg("concat_ws('|',tipo,format(valorprevisto,2),datavencimento,formapagamento)",
                          "and documento='" + primeira + "D'")),
            "2|36.50|" + hoje.addDays(10).toString(Qt::ISODate) + "|CREDIARIO");
  EXPECT_EQ(V(deMaria.arg("format(sum(valorprevisto),2)", "and tipo='2'")), "169.50");
  // The drawer's ledger: the sale's three instalments, the first now
  // owing its 36,50, and the 30,00 received.
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,format(valor,2)) order by recno) from caixa"),
            "CREDIARIO|36.50,CREDIARIO|66.50,CREDIARIO|66.50,( + ) MARIA OLIVEIRA (" + primeira + ")|30.00");
  const QString doEscritorio = V("select max(recno) from caixa");
  mov->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The cashier's day: BIA logs in, opens the register with 100,00 in the
  // drawer and sells a T-shirt for cash, 50,00 given (10,10 of change).
  TrocarUsuario(menu, "BIA", "1234");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text.toUpper(), "BIA") << Roteiro.Textos().toStdString();
  TBalcao* b = VenderAVista(menu, "100,00", "ANA", "00010", "50,00", sufixo);
  ASSERT_NE(b, nullptr);
  const QString doCaixa = " tipo='1' and recno>" + aPrazo;
  EXPECT_EQ(V("select concat_ws('|',count(*),format(sum(total),2)) from venda where" + doCaixa), "1|39.90")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select format(sum(valor),2) from caixa where recno>" + doEscritorio), "139.90")
      << V("select group_concat(concat_ws('|',formapagamento,vendedor,format(valor,2)) order by recno) from caixa")
             .toStdString();

  // Three T-shirts, 20,00 in cash and the rest on a card. "REDESHOP", a
  // card form the new shop has but the printer lacks, is refused at F2
  // before the printer takes any payment (the printer's forms told); VISA,
  // paid in the printer's "Cartao", closes the same coupon.
  ASSERT_TRUE(EscolherVendedor(b, QStringLiteral("ANA"))) << Roteiro.Textos().toStdString();
  for (int i = 0; i < 3; ++i) DigitarEnter(QStringLiteral("00010"));
  EXPECT_EQ(b->TotalDisplay->text(), "119,70") << Roteiro.Textos().toStdString();
  TEcfEmulada& ecf = EcfEmulada();
  Tecla(Qt::Key_F5);
  ASSERT_EQ(Focado(), b->Valor[1]) << NomeFocado().toStdString();
  DigitarEnter(QStringLiteral("20,00"));
  ASSERT_TRUE(FocoEm(b->Forma[2])) << NomeFocado().toStdString();
  DigitarEnter(QStringLiteral("REDESHOP"));
  ASSERT_TRUE(FocoEm(b->Valor[2])) << NomeFocado().toStdString();
  Digitar(QStringLiteral("99,70"));
  const int pagamentos = ecf.Chamadas.filter("EfetuaFormaPagamento").size();
  EXPECT_EQ(PedidosTef(*cliente, "CRT").size(), 0);
  Tecla(Qt::Key_F2);
  EXPECT_TRUE(Roteiro.Mostrou("a impressora fiscal não tem a forma de pagamento [REDESHOP]"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(ecf.Chamadas.filter("EfetuaFormaPagamento").size(), pagamentos);
  EXPECT_EQ(V("select count(*) from venda where" + doCaixa), "1");
  ASSERT_TRUE(FocoEm(b->Forma[2])) << NomeFocado().toStdString();
  // The form's list from its top, down to VISA.
  Tecla(Qt::Key_Home);
  DescerAteTexto(b->Forma[2], QStringLiteral("VISA"));
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  FotografarJanela(b, "primeiro-dia-caixa-cartao" + sufixo + ".png");
  Tecla(Qt::Key_F2);
  if (b->PnTroco->isVisible()) Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(V("select group_concat(format(total,2) order by recno) from venda where" + doCaixa), "39.90,119.70")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select format(sum(valor),2) from caixa where formapagamento='VISA'"), "99.70")
      << V("select group_concat(concat_ws('|',formapagamento,vendedor,format(valor,2)) order by recno) from caixa")
             .toStdString();
  // The journal: the cash and the card of the coupon, the printer's forms.
  EXPECT_EQ(ecf.Fita().filter("Cartao 99,70", Qt::CaseInsensitive).size(), 2) << ecf.Fita().join('\n').toStdString();
  EXPECT_EQ(ecf.Fita().filter("REDESHOP").size(), 0);
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  // The card went through the TEF client, for the card's part alone, and
  // was confirmed once the coupon closed.
  const QList<TRequisicaoTef> cartoes = PedidosTef(*cliente, "CRT");
  ASSERT_EQ(cartoes.size(), 1);
  EXPECT_EQ(cartoes[0].Campo("003"), "9970");
  EXPECT_EQ(PedidosTef(*cliente, "CNF").size(), 1);
  // Its slip printed after the coupon, as the card network approved it.
  EXPECT_EQ(ecf.Fita().filter("COMPROVANTE CREDITO OU DEBITO").size(), 1) << ecf.Fita().join('\n').toStdString();
  EXPECT_EQ(ecf.Fita().filter("COMPROVANTE DE VENDA").size(), 1);

  // The printer sold each T-shirt at the 18 % typed as "T18".
  EXPECT_EQ(ecf.GrandeTotal(), 3990 + 11970);
  EXPECT_EQ(ecf.TotaisDia().value("T1800"), 3990 + 11970) << QStringList(ecf.TotaisDia().keys()).join(',').toStdString();
  EXPECT_EQ(V("select group_concat(distinct format(icms,2)) from vendadet where codigo='00010' and tipo='1'"), "18.00");

  // The day's end at the register: F11 the utilities, F12 the fiscal
  // functions, the X reading and the Z, each released by ANA's password
  // (they are not the cashier's to take).
  LiberarPelaSupervisora(QStringLiteral("FIM DO DIA"));
  const QStringList janelas = LeiturasXeZ(b, "primeiro-dia-funcoes-fiscais" + sufixo + ".png");
  TLiberaSenha::RoteiroExibir = nullptr;
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("BIA, Deseja Imprimir Leitura X ?"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(janelas.join(','), "CaixaGeralUtilitario,painel") << Roteiro.Textos().toStdString();
  EXPECT_EQ(ecf.Chamadas.filter("LeituraX").size(), 1) << ecf.Chamadas.join(",").toStdString();
  EXPECT_EQ(ecf.Chamadas.filter("ReducaoZ").size(), 1) << ecf.Chamadas.join(",").toStdString();
  EXPECT_EQ(V("select concat(count(*),' ',format(sum(vendabruta),2)) from sint60a"), "1 159.60")
      << V("select group_concat(concat_ws('|',vendabruta,totalizadorgeral)) from sint60a").toStdString();
  // The drawer: 100,00 at the opening, 39,90 and 20,00 of the sales in
  // cash, and the card's 99,70.
  EXPECT_EQ(V("select format(sum(valor),2) from caixapaf"), "159.60");
  EXPECT_EQ(V("select format(sum(valor),2) from caixa where recno>" + doEscritorio), "259.60")
      << V("select group_concat(concat_ws('|',formapagamento,vendedor,format(valor,2)) order by recno) from caixa")
             .toStdString();

  // Thirty days on, ANA back at the menu (Esc leaves the register, Esc on
  // the module list the cashier's session): MARIA pays the 36,50 left,
  // twenty days late, with 2 % of fine and twenty days of 0,1 %: 37,96 in
  // cash, more than the title (asked), and the receipt printed.
  ASSERT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SairParaOutroUsuario(menu, "ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  const QDate depois = hoje.addDays(30);
  RelogioServidor() = [depois] { return QDateTime(depois, QTime(10, 0)); };
  FormProceda->AcertarDataHora();
  PrepararImpressoraArquivo(Pasta());
  AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuMovimento"));
  mov = Janela("TEstoqueSaida");
  ASSERT_NE(mov, nullptr) << Roteiro.Textos().toStdString();
  Ativar(mov);
  EXPECT_TRUE(ContaDoCliente(mov, [&](TVidaCliente& vida) {
    TitulosDoCliente(&vida, QStringLiteral("MARIA OLIVEIRA"));
    ASSERT_EQ(vida.DbgDebitos->rowCount(), 3);
    EXPECT_EQ(vida.DbgDebitos->item(0, 0)->text(), primeira + "D");
    EXPECT_EQ(vida.DbgDebitos->item(0, 5)->text(), "Vencido");
    AbrirBaixa(&vida, QStringLiteral("37,96"), QStringLiteral("DINHEIRO"));
    FotografarJanela(&vida, "primeiro-dia-conta-atrasada" + sufixo + ".png");
    Roteiro.Responder("SIM");  // more than the title's value: its fine and interest
    Roteiro.Responder("SIM");  // the receipt
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(vida.PnBaixa->isVisible()) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Deseja Imprimir Recibo de Pagamento ? ")));
    Tecla(Qt::Key_Escape);
  })) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(deMaria.arg("concat_ws('|',tipo,format(valorprevisto,2),format(valorreal,2),datapagamento,formapagamento)",
                          "and documento='" + primeira + "D'")),
            "4|36.50|37.96|" + depois.toString(Qt::ISODate) + "|DINHEIRO");
  EXPECT_EQ(V(deMaria.arg("format(sum(valorprevisto),2)", "and tipo='2'")), "133.00");
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,format(valor,2)) order by recno) from caixa where "
              "formapagamento like '( + )%'"),
            "( + ) MARIA OLIVEIRA (" + primeira + ")|30.00,( + ) MARIA OLIVEIRA (" + primeira + "D)|37.96");
  // The receipt, two copies on the file printer, with the title paid.
  const QString impresso = ReciboImpresso(QStringLiteral("MARIA OLIVEIRA"), QStringLiteral("37,96"));
  EXPECT_EQ(impresso.count(QString(" %1 %2 %3    37,96")
                               .arg(primeira + "D", -18)
                               .arg(hoje.toString("dd/MM/yy"), hoje.addDays(10).toString("dd/MM/yy"))),
            2)
      << impresso.toStdString();
  mov->close();
  // No error but the refused form and the empty lists the road filled.
  for (const MensagemMostrada& m : Roteiro.Mensagens()) {
    if (!m.Texto.contains("REDESHOP") && !m.Texto.contains("Não existem Itens")) {
      EXPECT_NE(m.Tipo, "ERRO") << m.Titulo.toStdString() << ": " << m.Texto.toStdString();
    }
  }
}

}  // namespace
