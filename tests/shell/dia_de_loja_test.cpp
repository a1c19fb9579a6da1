// A day of the shop at the keyboard alone: every key goes to the widget
// that has the focus, as a person's keys do. The cashier opens the register
// from the menu with 100,00 in the drawer, sells three items (a barcode,
// "*2" and a code, a scale label), pays part in cash and part by card (the
// scripted TEF client approving) and gets the change, sells once more for
// cash (its product chosen from the product list), puts change money into
// the drawer and takes a bleed out of it (F11 utilities, "Entrada" and
// "Retirada"), then takes the X reading and the Z reduction from the fiscal
// panel (F12 fiscal functions). The tables and the emulated printer's
// journal agree with what was typed, to the centavo. Run at the screen it
// is given (the offscreen screens of 1024x768 and 1366x768); the register
// with a sale, its payment and the fiscal panel are saved as pictures when
// VARNEL_CAPTURA names a folder (docs/, at 1366x768).
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "payment/telas/caixa_geral_saida_dinheiro.h"
#include "payment/telas/tef_teste.h"
#include "support/pty_teste.h"
#include "platform/impressora_sistema.h"
#include "platform/tef_cliente_emulado.h"
#include "pos/telas/balcao.h"
#include "pos/telas/cx_trocar_produto.h"
#include "shell/inicio.h"
#include "shell/ligacao_shell.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"
#include "support/loja_teste.h"
#include "support/teste.h"
#include "teclado_teste.h"

namespace {

TEST_F(DiaDeLoja, CaixaDoDiaPeloTeclado) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = tela.width() >= 1366 ? QString() : QStringLiteral("-1024");

  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  MontarCaixa(menu, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(GrImpFiscal, nullptr);

  // The register from the menu; the first opening of the day asks for the
  // drawer's opening balance: letters are refused, Enter confirms.
  Roteiro.Responder("SIM");  // she will tell the opening balance
  Roteiro.Responder("SIM");  // the amount confirmed
  bool abertura = false;
  NoDialogoModal([&](QDialog& janela) {
    auto* entrada = qobject_cast<TCaixaGeralEntradaDinheiro*>(&janela);
    if (!entrada) return;
    abertura = true;
    FotografarJanela(&janela, "dia-caixa-abertura" + sufixo + ".png");
    EXPECT_EQ(Focado(), entrada->ValorReceber) << NomeFocado().toStdString();
    Digitar("abc");
    EXPECT_EQ(entrada->ValorReceber->text(), "0,00");
    DigitarEnter("100,00");
  });
  // In the module list down to "Caixa", into its panel, right to the
  // register's tile, Enter.
  Ativar(MenuPrincipal);
  if (Focado() != menu->MenuErp) Tecla(Qt::Key_Escape);
  ASSERT_EQ(Focado(), menu->MenuErp) << NomeFocado().toStdString();
  Tecla(Qt::Key_Home);
  DescerAte("Caixa");
  Tecla(Qt::Key_Tab);
  for (int i = 0; i < 20 && NomeFocado() != "ImMenuCaixa"; ++i) Tecla(Qt::Key_Right);
  ASSERT_EQ(NomeFocado(), "ImMenuCaixa");
  auto* tile = qobject_cast<QToolButton*>(Focado());
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->text().simplified(), "Venda de Caixa");
  EXPECT_FALSE(tile->icon().isNull());
  FotografarJanela(MenuPrincipal, "dia-menu-caixa" + sufixo + ".png");
  Tecla(Qt::Key_Return, "\r");
  TBalcao* b = Balcao;
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Ativar(b);
  DefinirRoteiroModal(nullptr);
  EXPECT_TRUE(abertura);
  EXPECT_EQ(V("select concat_ws('|',operador,formapagamento,format(valor,2),numerocaixa) from caixa"),
            "ANA| CAIXA INICIAL|100.00|07");
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();

  // She sells under her own name, picked in the sellers' search (F8).
  ASSERT_TRUE(EscolherVendedor(b, QStringLiteral("ANA"))) << Roteiro.Textos().toStdString();

  // The three items: a barcode, two of a code, a scale label.
  for (const char* codigo : {"7891000315507", "*2", "00123", "2001230001231"}) DigitarEnter(codigo);
  EXPECT_EQ(b->TotalDisplay->text(), "31,23") << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->DbgVenda->rowCount(), 3);
  FotografarJanela(b, "dia-caixa-venda" + sufixo + ".png");

  // F5: 20,00 in cash, 11,23 by VISA (with a card the payments may not
  // pass the total), F2.
  Tecla(Qt::Key_F5);
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Focado(), b->Valor[1]) << NomeFocado().toStdString();
  Digitar("20,00");
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(Focado(), b->Forma[2]) << NomeFocado().toStdString();
  Digitar("VISA");
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(Focado(), b->Valor[2]) << NomeFocado().toStdString();
  Digitar("11,23");
  FotografarJanela(b, "dia-caixa-pagamento" + sufixo + ".png");
  Tecla(Qt::Key_F2);
  ASSERT_EQ(V("select count(*) from venda"), "1") << Roteiro.Textos().toStdString();
  if (b->PnTroco->isVisible()) Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();

  // The second sale, in cash only (its seller picked again: a free
  // register shows the default seller, none here): "*3", and the product
  // chosen from the product list (F2: the first letters of its
  // description, Down to the list, Enter on it, Space on "Transfere"),
  // 50,00 given, 20,00 of change on the screen; Enter and the register is
  // free.
  ASSERT_TRUE(EscolherVendedor(b, QStringLiteral("ANA"))) << Roteiro.Textos().toStdString();
  DigitarEnter("*3");
  bool lista = false;
  NoDialogoModal([&](QDialog& janela) {
    if (janela.windowTitle() != QStringLiteral("Relação de Produtos e Serviços")) return;
    lista = true;
    EXPECT_EQ(NomeFocado(), "DescricaoProduto");
    Digitar("ACHO");
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Return, "\r");
    auto* transfere = qobject_cast<QPushButton*>(Focado());
    ASSERT_NE(transfere, nullptr) << NomeFocado().toStdString();
    EXPECT_EQ(transfere->text(), "&Transfere");
    Tecla(Qt::Key_Space, " ");
  });
  Tecla(Qt::Key_F2);
  DefinirRoteiroModal(nullptr);
  EXPECT_TRUE(lista);
  Ativar(b);
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  EXPECT_EQ(V("select concat_ws('|',codigo,format(qtde,0)) from itbalcao"), "00100|3");
  EXPECT_EQ(b->TotalDisplay->text(), "30,00");
  Tecla(Qt::Key_F5);
  EXPECT_EQ(Focado(), b->Valor[1]) << NomeFocado().toStdString();
  Digitar("50,00");
  Tecla(Qt::Key_F2);
  ASSERT_EQ(V("select count(*) from venda"), "2") << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->PnLbTroco->text(), "20,00");
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();

  // F11 the utilities: "Entrada", 30,00 of change money put into the
  // drawer; "Retirada", 80,00 of cash taken to the safe ("SANGRIA"): both
  // also on the fiscal printer. Then F12 the fiscal functions: F5 the X
  // reading, then F6 the Z reduction, which closes the panel.
  TEcfEmulada& ecf = EcfEmulada();
  const int gnf = ecf.Gnf();
  const qint64 suprimentos = ecf.SuprimentosDia(), sangrias = ecf.SangriasDia();
  // The amount, Enter; the form chosen from its list; the purpose, Enter:
  // asked, confirmed.
  const auto movimento = [&](QDialog& janela, QLineEdit* valor, QLineEdit* finalidade, const QString& quanto,
                             const QString& para, const QString& foto) {
    EXPECT_EQ(Focado(), valor) << NomeFocado().toStdString();
    DigitarEnter(quanto);
    EscolherDaLista(QStringLiteral("DINHEIRO"));
    EXPECT_EQ(Focado(), finalidade) << NomeFocado().toStdString();
    Digitar(para);
    FotografarJanela(&janela, foto + sufixo + ".png");
    Roteiro.Responder("SIM");
    Tecla(Qt::Key_Return, "\r");
  };
  const QStringList janelas = LeiturasXeZ(
      b, "dia-funcoes-fiscais" + sufixo + ".png",
      [&](QDialog& janela) {
        // Tab to a tile, Space presses it; the window comes back.
        for (const char* tile : {"BtCaixaEntrada", "BtCaixaRetirada"}) {
          auto* botao = janela.findChild<QToolButton*>(tile);
          ASSERT_NE(botao, nullptr) << tile;
          ASSERT_TRUE(botao->isVisibleTo(&janela)) << tile;
          for (int i = 0; i < 40 && Focado() != botao; ++i) Tecla(Qt::Key_Tab);
          ASSERT_EQ(Focado(), botao) << NomeFocado().toStdString();
          Tecla(Qt::Key_Space, " ");
          Ativar(&janela);
        }
        EXPECT_EQ(ecf.SuprimentosDia() - suprimentos, 3000);
        EXPECT_EQ(ecf.SangriasDia() - sangrias, 8000);
        EXPECT_EQ(ecf.Gnf(), gnf + 2);
      },
      [&](QDialog& janela) {
        if (auto* entrada = qobject_cast<TCaixaGeralEntradaDinheiro*>(&janela))
          return movimento(janela, entrada->ValorReceber, entrada->FinalidadeReceber, "30,00", "TROCO",
                           "dia-caixa-entrada");
        if (auto* saida = qobject_cast<TCaixaGeralSaidaDinheiro*>(&janela))
          return movimento(janela, saida->ValorRetirada, saida->FinalidadeRetirada, "80,00", "SANGRIA",
                           "dia-caixa-retirada");
      });
  EXPECT_EQ(janelas.join(','), "CaixaGeralUtilitario,CaixaGeralEntradaDinheiro,CaixaGeralSaidaDinheiro,painel")
      << Roteiro.Textos().toStdString();

  // The day in the tables and on the printer's journal.
  TEcfEmulada& e = EcfEmulada();
  EXPECT_EQ(e.GrandeTotal(), 3123 + 3000);
  EXPECT_EQ(e.Chamadas.filter("LeituraX").size(), 1) << e.Chamadas.join(",").toStdString();
  EXPECT_EQ(e.Chamadas.filter("ReducaoZ").size(), 1) << e.Chamadas.join(",").toStdString();
  EXPECT_EQ(e.Fita().filter("JOAO", Qt::CaseInsensitive).size(), 0);
  EXPECT_EQ(e.Fita().filter(QString::fromUtf8("JOÃO"), Qt::CaseInsensitive).size(), 0);
  EXPECT_EQ(V("select group_concat(format(total,2) order by recno) from venda"), "31.23,30.00");
  EXPECT_EQ(V("select group_concat(concat(codigo,' ',format(qtde,3)) order by recno) from vendadet"),
            "00100 1.000,00123 2.000,20012 0.247,00100 3.000");
  // The stock falls by what was sold (the new shop had none yet).
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00100'"), -4);
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00123'"), -2);
  EXPECT_NEAR(N("select saldo from estoque where codigo='20012'"), -0.247, 0.0001);
  // The drawer: 100,00 at the opening, 20,00 + 50,00 received in cash less
  // 20,00 of change given, 30,00 put in and 80,00 taken out: 100,00 of
  // money, and the card's 11,23.
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,vendedor,cliente,format(valor,2)) order by recno) "
              "from caixa where formapagamento like '( _ ) %' and formapagamento<>'( - ) Troco'"),
            "( + ) TROCO|DINHEIRO|Integrax|30.00,( - ) SANGRIA|DINHEIRO|Integrax|-80.00");
  EXPECT_EQ(V("select format(sum(valor),2) from caixa where formapagamento in ('DINHEIRO',' CAIXA INICIAL') "
              "or vendedor='DINHEIRO'"),
            "100.00")
      << V("select group_concat(concat(formapagamento,'|',vendedor,'|',format(valor,2)) order by recno) from caixa")
             .toStdString();
  EXPECT_EQ(V("select format(sum(valor),2) from caixa where formapagamento='VISA'"), "11.23");
  EXPECT_EQ(V("select format(sum(valor),2) from caixapaf"), "61.23");
  EXPECT_EQ(V("select count(*) from recpag where tipo='2'"), "1");
  // The bleed moved in the ledger: paid from the sales account, received
  // in the terminal's bleed account.
  EXPECT_EQ(V("select group_concat(concat_ws('|',tipo,format(valorprevisto,2),format(valorreal,2),custoprincipal,"
              "tipolancamento,conciliado) order by recno) from recpag where documento like 'DC%'"),
            "3|80.00|80.00|SANGRIA|DISTRIBUIDOR|SIM,4|80.00|80.00|SANGRIA|DISTRIBUIDOR|SIM");
  // The Z's figures captured for Sintegra: the day's gross sale.
  EXPECT_EQ(V("select concat(count(*),' ',format(sum(vendabruta),2)) from sint60a"), "1 61.23")
      << V("select group_concat(concat_ws('|',vendabruta,imp17,totalizadorgeral)) from sint60a").toStdString();
  ConferirSemErros();
}

// A coupon the printer refuses part-way through its payment, recovered at
// the register by keys. The printer takes the cash and refuses the card:
// the cashier is told what it took and asked whether to cancel; "NÃO", she
// picks the shop's CHEQUE (paid in the printer's "Cheque") for the rest and
// confirms with F2 again: one coupon, one sale, the payments adding up to
// its total, the card transaction undone. The next coupon refused part-way
// she cancels ("SIM"), and the sale after it goes through on the same link.
TEST_F(DiaDeLoja, CupomRecusadoNoPagamentoPeloTeclado) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = tela.width() >= 1366 ? QString() : QStringLiteral("-1024");
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  MontarCaixa(menu, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  CadastrarFormasPagamento(menu, {{"CHEQUE", "Cheque", "", "0,00", ""}}, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  TBalcao* b = VenderAVista(menu, "100,00", "ANA", "00123", "10,00", sufixo);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(V("select count(*) from venda"), "1") << Roteiro.Textos().toStdString();
  const QString antes = V("select max(recno) from caixa");
  TEcfEmulada& ecf = EcfEmulada();

  // Three items; F5, 20,00 in cash and 11,23 by VISA; the printer will
  // refuse the card's line.
  ASSERT_TRUE(EscolherVendedor(b, QStringLiteral("ANA"))) << Roteiro.Textos().toStdString();
  for (const char* codigo : {"7891000315507", "*2", "00123", "2001230001231"}) DigitarEnter(codigo);
  EXPECT_EQ(b->TotalDisplay->text(), "31,23") << Roteiro.Textos().toStdString();
  Tecla(Qt::Key_F5);
  ASSERT_EQ(Focado(), b->Valor[1]) << NomeFocado().toStdString();
  DigitarEnter("20,00");
  ASSERT_TRUE(FocoEm(b->Forma[2])) << NomeFocado().toStdString();
  DigitarEnter("VISA");
  ASSERT_TRUE(FocoEm(b->Valor[2])) << NomeFocado().toStdString();
  Digitar("11,23");
  ecf.RecusarComando("Pagar:Cartao");
  Roteiro.ResponderA("Deseja cancelar o cupom", "NAO");  // the rest in another form
  Tecla(Qt::Key_F2);
  EXPECT_TRUE(Roteiro.Mostrou("a impressora fiscal recusou a Forma de Pagamento 2 [CARTAO]; o cupom continua aberto "
                              "e ela já recebeu Dinheiro 20,00"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("o cupom fiscal continua aberto na impressora, que já recebeu Dinheiro 20,00"));
  EXPECT_EQ(ecf.Estado(), TEstadoCupom::Pagando);
  EXPECT_EQ(V("select count(*) from venda"), "1");
  ASSERT_TRUE(b->PnForma->isVisible());
  ASSERT_TRUE(FocoEm(b->Forma[2])) << NomeFocado().toStdString();
  // The form's list from its top, down to CHEQUE; the amount stays.
  Tecla(Qt::Key_Home);
  DescerAteTexto(b->Forma[2], QStringLiteral("CHEQUE"));
  Tecla(Qt::Key_Return, "\r");
  ASSERT_TRUE(FocoEm(b->Valor[2])) << NomeFocado().toStdString();
  EXPECT_EQ(b->Valor[2]->text(), "11,23");
  FotografarJanela(b, "dia-caixa-pagamento-recusado" + sufixo + ".png");
  Tecla(Qt::Key_F2);
  if (b->PnTroco->isVisible()) Tecla(Qt::Key_Return, "\r");
  EXPECT_FALSE(ecf.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  EXPECT_EQ(V("select group_concat(format(total,2) order by recno) from venda"), "10.00,31.23");
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,format(valor,2)) order by recno) from caixa where "
              "recno>" + antes),
            "DINHEIRO|20.00,CHEQUE|11.23")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select format(sum(valor),2) from caixapaf"), "41.23");
  EXPECT_EQ(ecf.Fita().filter("DINHEIRO 20,00", Qt::CaseInsensitive).size(), 1) << ecf.Fita().join('\n').toStdString();
  EXPECT_EQ(ecf.Fita().filter("CHEQUE 11,23", Qt::CaseInsensitive).size(), 1);
  EXPECT_EQ(ecf.Fita().filter("CARTAO", Qt::CaseInsensitive).size(), 0);
  EXPECT_EQ(PedidosTef(*cliente, "CRT").size(), 1);
  // The undo goes out once the kept answer was read back (on the TEF wait's
  // timer): it may still be on its way.
  EXPECT_TRUE(EsperarAte([&] { return PedidosTef(*cliente, "NCN").size() == 1; }))
      << TClienteTefEmulado::Diario(AjustesTef().Raiz).join(',').toStdString();
  EXPECT_EQ(PedidosTef(*cliente, "CNF").size(), 0);

  // Refused again, and this time cancelled: the register is free.
  ASSERT_TRUE(EscolherVendedor(b, QStringLiteral("ANA"))) << Roteiro.Textos().toStdString();
  DigitarEnter("00123");
  Tecla(Qt::Key_F5);
  ASSERT_EQ(Focado(), b->Valor[1]) << NomeFocado().toStdString();
  DigitarEnter("5,00");
  ASSERT_TRUE(FocoEm(b->Forma[2])) << NomeFocado().toStdString() << Roteiro.Textos().toStdString();
  DigitarEnter("VISA");
  ASSERT_TRUE(FocoEm(b->Valor[2])) << NomeFocado().toStdString() << " " << b->Forma[2]->currentText().toStdString();
  ASSERT_EQ(b->Forma[2]->currentText(), "VISA");
  Digitar("5,00");
  ecf.RecusarComando("Pagar:Cartao");
  Roteiro.ResponderA("Deseja cancelar o cupom", "SIM");
  Tecla(Qt::Key_F2);
  EXPECT_FALSE(ecf.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ecf.Fita().filter("CUPOM CANCELADO").size(), 1) << ecf.Fita().join('\n').toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "2");
  EXPECT_EQ(b->TotalDisplay->text(), "0,00");
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();

  // The next sale on the same link: 50,00 given, 20,00 of change.
  ASSERT_TRUE(EscolherVendedor(b, QStringLiteral("ANA"))) << Roteiro.Textos().toStdString();
  for (const char* codigo : {"*3", "7891000315507"}) DigitarEnter(codigo);
  Tecla(Qt::Key_F5);
  Digitar("50,00");
  Tecla(Qt::Key_F2);
  EXPECT_EQ(b->PnLbTroco->text(), "20,00") << Roteiro.Textos().toStdString();
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(V("select group_concat(format(total,2) order by recno) from venda"), "10.00,31.23,30.00");
  EXPECT_EQ(ecf.GrandeTotal(), 1000 + 3123 + 3000);
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  // No error told but the two card transactions undone.
  QStringList erros;
  for (const MensagemMostrada& m : Roteiro.Mensagens())
    if (m.Tipo == "ERRO" && !m.Texto.startsWith("Cancelada a transa")) erros << m.Texto;
  EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
  EXPECT_TRUE(EsperarAte([&] { return PedidosTef(*cliente, "NCN").size() == 2; }))
      << TClienteTefEmulado::Diario(AjustesTef().Raiz).join(',').toStdString();
}

// A cashier meets the supervisor's password window: Beatriz ("BIA"), who
// may only sell at the register, takes MARIA (F3), whose title is 40 days
// overdue; the release is not hers to give, so Ana, the supervisor, picks
// her name in the window and types her password. MARIA is the sale's
// customer and the release is logged.
TEST_F(DiaDeLoja, SupervisorLiberaClienteDoCaixa) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = tela.width() >= 1366 ? QString() : QStringLiteral("-1024");
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  MontarEscritorio(menu, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  CadastrarCaixa(menu, sufixo);
  TrocarUsuario(menu, "BIA", "1234");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text.toUpper(), "BIA") << Roteiro.Textos().toStdString();

  // The register from the menu; she opens it without an opening balance.
  AbrirPeloMenu(menu, QStringLiteral("Caixa"), QStringLiteral("ImMenuCaixa"));
  TBalcao* b = Balcao;
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Ativar(b);

  int liberacoes = 0;
  TLiberaSenha::RoteiroExibir = [&](TLiberaSenha& janela) {
    ++liberacoes;
    Ativar(&janela);
    ConferirNaTela(&janela);
    QStringList oferecidos;
    for (int i = 0; i < janela.ApelidoAutorizacaoSenha->count(); ++i) oferecidos << janela.ApelidoAutorizacaoSenha->itemText(i);
    EXPECT_EQ(oferecidos.join(','), "ANA");
    ASSERT_EQ(Focado(), janela.ApelidoAutorizacaoSenha) << NomeFocado().toStdString();
    Digitar(QStringLiteral("A"));
    EXPECT_EQ(janela.ApelidoAutorizacaoSenha->currentText(), "ANA");
    Tecla(Qt::Key_Return, "\r");
    ASSERT_EQ(Focado(), janela.SenhaAutorizacaoSenha) << NomeFocado().toStdString();
    Digitar(QStringLiteral("segredo"));
    Tecla(Qt::Key_Return, "\r");
    // The reason of the release, Enter.
    ASSERT_EQ(Focado(), janela.MemoLiberacao) << NomeFocado().toStdString();
    Digitar(QStringLiteral("PAGA HOJE NO ESCRITORIO"));
    FotografarJanela(&janela, "dia-caixa-liberacao" + sufixo + ".png");
    Tecla(Qt::Key_Return, "\r");
    EXPECT_TRUE(janela.Liberado) << Roteiro.Textos().toStdString();
  };
  QuandoAbrir("TVidaCliente", [&](QWidget&) {
    ApagarCampo(qobject_cast<QLineEdit*>(Focado()));
    DigitarEnter(QStringLiteral("MARIA"));
    Tecla(Qt::Key_Return, "\r");  // her account
    Tecla(Qt::Key_Return, "\r");  // she is the customer
  });
  Tecla(Qt::Key_F3);
  TLiberaSenha::RoteiroExibir = nullptr;
  EXPECT_EQ(liberacoes, 1) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(
      "BIA Nome Fantasia com pendência Financeira em aberto maior que a qtde de dias Suportavel que é = 30")))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->NomeCliente->text().trimmed(), "MARIA") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V(QStringLiteral("select count(*) from lg%1 where detalhe like '%Liberada Venda / Pedido para o "
                             "Cliente(a) MARIA%' and detalhe like '%PAGA HOJE NO ESCRITORIO%Liberador:ANA%'")
                  .arg(QDate::currentDate().toString(QStringLiteral("MMyyyy")))),
            "1");
  ConferirSemErros();
}

// The exchange at the register, by keys, on a shop set up by keys: the
// printer's form the exchanged goods are paid in set in the configuration
// ("Impressora Fiscal", "Forma de Pagamento Impressora Fiscal na Troca de
// Mercadoria"); F6 before anything is sold is refused; a T-shirt of 39,90
// sold, F6 takes back one ACHOCOLATADO of 10,00 (its code, Enter, Enter on
// the quantity, Esc); 29,90 left to pay, 50,00 given. Then a return worth
// the whole sale: one ARROZ sold and one taken back, nothing to pay. The
// stock, the sale and its return document, the drawer and the coupon agree.
TEST_F(DiaDeLoja, TrocaEDevolucaoNoCaixa) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = tela.width() >= 1366 ? QString() : QStringLiteral("-1024");
  TBalcao* b = CaixaDaLoja("100,00", [&](TMenuModulos* menu) {
    ASSERT_NE(CadastrarProduto(menu, {"00300", "CAMISETA", "UND", "20,00", "39,90", "000"}), nullptr);
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) {
      CamposDaConfiguracao(j, "Impressora Fiscal", {{"FormaPagamentoTroca", "Dinheiro"}});
    });
    EXPECT_EQ(L("select formapagamentotroca from configgrl"), "Dinheiro");
  });
  ASSERT_NE(b, nullptr);
  TEcfEmulada& ecf = EcfEmulada();
  const QString antes = V("select max(recno) from caixa");

  ASSERT_TRUE(EscolherVendedor(b, QStringLiteral("ANA"))) << Roteiro.Textos().toStdString();
  Tecla(Qt::Key_F6);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, faça a saída do produto primeiro, depois lance o produto devolvido !!!"))
      << Roteiro.Textos().toStdString();
  DigitarEnter(QStringLiteral("00300"));
  EXPECT_EQ(b->TotalDisplay->text(), "39,90") << Roteiro.Textos().toStdString();
  // F6, the exchange window over the register: the code, Enter; Enter on
  // the quantity posts the line; Esc.
  const auto trocar = [&](const QString& codigo, const QString& foto) {
    bool abriu = false;
    NoDialogoModal([&](QDialog& janela) {
      auto* troca = qobject_cast<TCxTrocarProduto*>(&janela);
      if (!troca) return;
      abriu = true;
      ConferirNaTela(&janela);
      EXPECT_EQ(janela.windowHandle()->transientParent(), b->windowHandle());
      ASSERT_EQ(Focado(), troca->CodigoTroca) << NomeFocado().toStdString();
      DigitarEnter(codigo);
      ASSERT_EQ(Focado(), troca->QtdeTroca) << NomeFocado().toStdString();
      if (!foto.isEmpty()) FotografarJanela(&janela, foto + sufixo + ".png");
      Tecla(Qt::Key_Return, "\r");
      EXPECT_TRUE(Roteiro.Mostrou("ANA, ítem lançado !!!")) << Roteiro.Textos().toStdString();
      ASSERT_EQ(Focado(), troca->CodigoTroca) << NomeFocado().toStdString();
      Tecla(Qt::Key_Escape);
    });
    Tecla(Qt::Key_F6);
    DefinirRoteiroModal(nullptr);
    EXPECT_TRUE(abriu) << Roteiro.Textos().toStdString();
    Ativar(b);
    EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  };
  trocar(QStringLiteral("00100"), QStringLiteral("dia-caixa-troca"));
  EXPECT_EQ(L("select group_concat(concat_ws('|',codigo,tipo,format(total,2)) order by recno) from itbalcao"),
            "00300|C|39.90,00100|D|10.00");
  EXPECT_EQ(b->TotalDisplay->text(), "29,90");
  FotografarJanela(b, "dia-caixa-troca-venda" + sufixo + ".png");
  Tecla(Qt::Key_F5);
  ASSERT_EQ(Focado(), b->Valor[1]) << NomeFocado().toStdString();
  EXPECT_EQ(b->Valor[1]->text(), "29,90");
  Digitar("50,00");
  Tecla(Qt::Key_F2);
  ASSERT_EQ(V("select count(*) from venda where tipo='1'"), "1") << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->PnLbTroco->text(), "20,10");
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();

  // The sale (29,90 to pay, the goods taken back as its discount and as a
  // line of their own) and its return document, each pointing at the other.
  const QString venda = V("select numero from venda where tipo='1'");
  const QString devolucao = V("select numero from venda where tipo='7'");
  EXPECT_TRUE(devolucao.startsWith("DV")) << devolucao.toStdString();
  EXPECT_EQ(V("select concat_ws('|',format(total,2),format(descontototal,2),placa,vendedor) from venda where tipo='1'"),
            "29.90|10.00|" + devolucao + "|ANA");
  EXPECT_EQ(V("select concat_ws('|',format(total,2),placa,vendedor) from venda where tipo='7'"),
            "10.00|" + venda + "|ANA");
  EXPECT_EQ(V("select group_concat(concat_ws('|',numero,codigo,tipo,format(qtde,0),format(total,2)) order by recno) "
              "from vendadet"),
            venda + "|00300|1|1|39.90," + venda + "|00100|X|1|10.00," + devolucao + "|00100|7|1|10.00");
  // The T-shirt left the stock, the drink came back.
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00300'"), -1);
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00100'"), 1);
  // The drawer: 29,90 in money (50,00 less 20,10 of change) and the
  // exchanged goods' 10,00.
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,format(valor,2)) order by recno) from caixa where "
              "recno>" + antes),
            "DINHEIRO|29.90,( # ) Troca de Mercadoria|10.00")
      << V("select group_concat(concat_ws('|',formapagamento,vendedor,format(valor,2)) order by recno) from caixa")
             .toStdString();
  // The coupon: the T-shirt alone, paid 10,00 in the exchange's form and
  // 50,00 in money, with the change given.
  const QString fita = ecf.Fita().join('\n');
  EXPECT_TRUE(fita.contains("CAMISETA")) << fita.toStdString();
  EXPECT_FALSE(fita.contains("ACHOCOLATADO")) << fita.toStdString();
  EXPECT_TRUE(fita.contains("Dinheiro 10,00")) << fita.toStdString();
  EXPECT_TRUE(fita.contains("DINHEIRO 50,00")) << fita.toStdString();
  EXPECT_TRUE(fita.contains("TROCO R$ 20,10")) << fita.toStdString();
  EXPECT_EQ(ecf.GrandeTotal(), 3990);
  EXPECT_EQ(L("select count(*) from itbalcao"), "0");

  // A return worth the whole sale: nothing left to pay, F5 asks and
  // closes it.
  ASSERT_TRUE(EscolherVendedor(b, QStringLiteral("ANA"))) << Roteiro.Textos().toStdString();
  DigitarEnter(QStringLiteral("00123"));
  trocar(QStringLiteral("00123"), QString());
  EXPECT_EQ(b->TotalDisplay->text(), "0,00");
  Roteiro.ResponderA("confirma geração de troca", "SIM");
  Tecla(Qt::Key_F5);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, confirma geração de troca ?")) << Roteiro.Textos().toStdString();
  if (b->PnTroco->isVisible()) Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(V("select group_concat(format(total,2) order by recno) from venda where tipo='1'"), "29.90,0.00")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(format(total,2) order by recno) from venda where tipo='7'"), "10.00,10.00");
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00123'"), 0);
  EXPECT_EQ(ecf.GrandeTotal(), 3990 + 1000);
  EXPECT_FALSE(ecf.CupomAberto());
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  ConferirSemErros();
}

// A day with an item cancelled on its coupon and the last coupon cancelled
// before the Z (F11, F12 the fiscal functions, F3 "Cancela Último Cupom
// Fiscal", then F6 the Z): the Z's figures as Sintegra's 60A keeps them add
// up, the gross sale being the rates, the cancellations and the discounts,
// and what the day kept is the one sale left.
TEST_F(DiaDeLoja, ReducaoZSomaComCupomCancelado) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  TBalcao* b = CaixaDaLoja("100,00");
  ASSERT_NE(b, nullptr);
  TEcfEmulada& ecf = EcfEmulada();

  // The drink and the rice; the drink cancelled (F4 on the line the grid
  // is on, asked); 10,00 paid.
  ASSERT_TRUE(EscolherVendedor(b, QStringLiteral("ANA"))) << Roteiro.Textos().toStdString();
  DigitarEnter(QStringLiteral("7891000315507"));
  DigitarEnter(QStringLiteral("00123"));
  Roteiro.Responder("SIM");
  Tecla(Qt::Key_F4);
  EXPECT_EQ(b->TotalDisplay->text(), "10,00") << Roteiro.Textos().toStdString();
  EXPECT_EQ(ecf.Fita().filter("CANCELAMENTO ITEM").size(), 1) << ecf.Fita().join('\n').toStdString();
  Tecla(Qt::Key_F5);
  Digitar("10,00");
  Tecla(Qt::Key_F2);
  if (b->PnTroco->isVisible()) Tecla(Qt::Key_Return, "\r");
  // The next sale, of 30,00, cancelled once its coupon closed.
  ASSERT_TRUE(EscolherVendedor(b, QStringLiteral("ANA"))) << Roteiro.Textos().toStdString();
  DigitarEnter(QStringLiteral("*3"));
  DigitarEnter(QStringLiteral("00123"));
  Tecla(Qt::Key_F5);
  Digitar("30,00");
  Tecla(Qt::Key_F2);
  if (b->PnTroco->isVisible()) Tecla(Qt::Key_Return, "\r");
  ASSERT_EQ(V("select group_concat(format(total,2) order by recno) from venda"), "10.00,30.00")
      << Roteiro.Textos().toStdString();

  LeiturasXeZ(b, QString(), {}, {}, [&] {
    Roteiro.Responder("SIM");  // "deseja excluir a última venda ?"
    Tecla(Qt::Key_F3);
  });
  EXPECT_TRUE(Roteiro.Mostrou("ANA, cupom cancelado e venda excluída.")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ecf.Fita().filter("CUPOM FISCAL CANCELADO").size(), 1) << ecf.Fita().join('\n').toStdString();
  EXPECT_EQ(ecf.Chamadas.filter("ReducaoZ").size(), 1) << ecf.Chamadas.join(",").toStdString();

  // The 60A: 50,00 registered (10,00 kept, 10,00 of the drink cancelled on
  // its coupon, 30,00 of the coupon cancelled); the rate holds what was kept.
  EXPECT_EQ(V("select concat_ws('|',format(vendabruta,2),format(imp18,2),format(impcancelamento,2),"
              "format(impdesconto,2)) from sint60a"),
            "50.00|10.00|40.00|0.00")
      << V("select concat_ws('|',vendabruta,totalizadorgeral,imp17,imp18,impcancelamento,impdesconto) from sint60a")
             .toStdString();
  EXPECT_EQ(V("select format(vendabruta-impcancelamento-impdesconto,2) from sint60a"), "10.00");
  QStringList parcelas;
  for (const char* c : {"imp5", "imp7", "imp12", "imp13", "imp17", "imp18", "imp19", "imp25", "imp27", "impsubs",
                        "impisento", "impnaoincidente", "impiss", "impcancelamento", "impdesconto"})
    parcelas << QStringLiteral("coalesce(%1,0)").arg(QLatin1String(c));
  EXPECT_EQ(V("select format(" + parcelas.join('+') + "-vendabruta,2) from sint60a"), "0.00");
  EXPECT_EQ(V("select format(totalizadorgeral,2) from sint60a"), "50.00");
}

}  // namespace
