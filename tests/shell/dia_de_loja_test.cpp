// A day of the shop at the keyboard alone: every key goes to the widget
// that has the focus, as a person's keys do. The cashier opens the register
// from the menu with 100,00 in the drawer, sells three items (a barcode,
// "*2" and a code, a scale label), pays part in cash and part by card (the
// scripted TEF client approving) and gets the change, sells once more for
// cash, then takes the X reading and the Z reduction from the fiscal panel
// (F11 utilities, F12 fiscal functions). The tables and the emulated
// printer's journal agree with what was typed, to the centavo. Run at the
// screen it is given (the offscreen screens of 1024x768 and 1366x768); the
// register with a sale, its payment and the fiscal panel are saved as
// pictures when VARNEL_CAPTURA names a folder (docs/, at 1366x768).
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "payment/telas/tef_teste.h"
#include "platform/impressora_sistema.h"
#include "platform/tef_cliente_emulado.h"
#include "pos/telas/balcao.h"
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

const char* const kModeloDia = "Bematech - MP4000 TH FI";

// The window as it is on the screen, kept as a picture when VARNEL_CAPTURA
// names a folder.
void FotografarDia(QWidget* janela, const QString& arquivo) {
  const QImage imagem = janela->grab().toImage();
  ASSERT_FALSE(imagem.isNull()) << arquivo.toStdString();
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) {
    EXPECT_TRUE(imagem.save(QDir(pasta).filePath(arquivo)));
  }
}

// Each shown modal dialog of the road runs `passo` with the dialog at the
// front; the dialog's result is what it ended with.
void NoDialogo(const std::function<void(QDialog&)>& passo) {
  DefinirRoteiroModal([passo](QDialog& janela) {
    Ativar(&janela);
    passo(janela);
    return janela.result();
  });
}

TEST_F(DiaDeLoja, CaixaDoDiaPeloTeclado) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = tela.width() >= 1366 ? QString() : QStringLiteral("-1024");

  TInicioPrograma inicio(Pasta());
  TMenuModulos* menu = AbrirLoja(inicio, kModeloDia);
  ASSERT_NE(menu, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_NE(GrImpFiscal, nullptr);

  // The register from the menu; the first opening of the day asks for the
  // drawer's opening balance: letters are refused, Enter confirms.
  Roteiro.Responder("SIM");  // she will tell the opening balance
  Roteiro.Responder("SIM");  // the amount confirmed
  bool abertura = false;
  NoDialogo([&](QDialog& janela) {
    auto* entrada = qobject_cast<TCaixaGeralEntradaDinheiro*>(&janela);
    if (!entrada) return;
    abertura = true;
    FotografarDia(&janela, "dia-caixa-abertura" + sufixo + ".png");
    EXPECT_EQ(Focado(), entrada->ValorReceber) << NomeFocado().toStdString();
    Digitar("abc");
    EXPECT_EQ(entrada->ValorReceber->text(), "0,00");
    DigitarEnter("100,00");
  });
  // In the module list down to "Caixa", into its panel, right to the
  // register's tile, Enter.
  Ativar(MenuPrincipal);
  menu->MenuErp->setFocus();
  for (int i = 0; i < 20 && !(menu->MenuErp->currentItem() && menu->MenuErp->currentItem()->text() == "Caixa"); ++i)
    Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Tab);
  for (int i = 0; i < 20 && NomeFocado() != "ImMenuCaixa"; ++i) Tecla(Qt::Key_Right);
  ASSERT_EQ(NomeFocado(), "ImMenuCaixa");
  auto* tile = qobject_cast<QToolButton*>(Focado());
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->text().simplified(), "Venda de Caixa");
  EXPECT_FALSE(tile->icon().isNull());
  FotografarDia(MenuPrincipal, "dia-menu-caixa" + sufixo + ".png");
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

  // The three items: a barcode, two of a code, a scale label.
  for (const char* codigo : {"7891000315507", "*2", "00123", "2001230001231"}) DigitarEnter(codigo);
  EXPECT_EQ(b->TotalDisplay->text(), "31,23") << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->DbgVenda->rowCount(), 3);
  FotografarDia(b, "dia-caixa-venda" + sufixo + ".png");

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
  FotografarDia(b, "dia-caixa-pagamento" + sufixo + ".png");
  Tecla(Qt::Key_F2);
  ASSERT_EQ(V("select count(*) from venda"), "1") << Roteiro.Textos().toStdString();
  if (b->PnTroco->isVisible()) Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();

  // The second sale, in cash only: three of the barcode, 50,00 given, 20,00
  // of change on the screen; Enter and the register is free.
  for (const char* codigo : {"*3", "7891000315507"}) DigitarEnter(codigo);
  EXPECT_EQ(b->TotalDisplay->text(), "30,00");
  Tecla(Qt::Key_F5);
  EXPECT_EQ(Focado(), b->Valor[1]) << NomeFocado().toStdString();
  Digitar("50,00");
  Tecla(Qt::Key_F2);
  ASSERT_EQ(V("select count(*) from venda"), "2") << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->PnLbTroco->text(), "20,00");
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();

  // F11 the utilities, F12 the fiscal functions: F5 the X reading, then F6
  // the Z reduction, which closes the panel.
  QStringList janelas;
  GrImpFiscal->MostrarModal = [&] {
    QDialog* painel = GrImpFiscal->Formulario();
    painel->show();
    Ativar(painel);
    janelas << QStringLiteral("painel");
    FotografarDia(painel, "dia-funcoes-fiscais" + sufixo + ".png");
    Roteiro.Responder("SIM");  // the X printed
    Tecla(Qt::Key_F5);
    Roteiro.Responder("SIM");  // the Z, knowing the day ends
    Tecla(Qt::Key_F6);
    if (painel->isVisible()) Tecla(Qt::Key_Escape);
    return painel->result();
  };
  NoDialogo([&](QDialog& janela) {
    janelas << janela.objectName();
    Tecla(Qt::Key_F12);
    // The window system gives the keys back to the utilities.
    Ativar(&janela);
    Tecla(Qt::Key_Escape);
  });
  Ativar(b);
  Tecla(Qt::Key_F11);
  DefinirRoteiroModal(nullptr);
  GrImpFiscal->MostrarModal = nullptr;
  EXPECT_EQ(janelas.size(), 2) << janelas.join(',').toStdString() << Roteiro.Textos().toStdString();

  // The day in the tables and on the printer's journal.
  TEcfEmulada& e = EcfEmulada();
  EXPECT_EQ(e.GrandeTotal(), 3123 + 3000);
  EXPECT_EQ(e.Chamadas.filter("LeituraX").size(), 1) << e.Chamadas.join(",").toStdString();
  EXPECT_EQ(e.Chamadas.filter("ReducaoZ").size(), 1) << e.Chamadas.join(",").toStdString();
  EXPECT_EQ(e.Fita().filter("JOAO", Qt::CaseInsensitive).size(), 0);
  EXPECT_EQ(e.Fita().filter(QString::fromUtf8("JOÃO"), Qt::CaseInsensitive).size(), 0);
  EXPECT_EQ(V("select group_concat(format(total,2) order by recno) from venda"), "31.23,30.00");
  EXPECT_EQ(V("select group_concat(concat(codigo,' ',format(qtde,3)) order by recno) from vendadet"),
            "100 1.000,00123 2.000,20012 0.247,100 3.000");
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='100'"), 96);
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='00123'"), 98);
  EXPECT_NEAR(N("select saldo from estoque where codigo='20012'"), 99.753, 0.0001);
  // The drawer: 100,00 at the opening, 20,00 + 50,00 received in cash less
  // 20,00 of change given: 150,00 of money, and the card's 11,23.
  EXPECT_EQ(V("select format(sum(valor),2) from caixa where formapagamento in ('DINHEIRO',' CAIXA INICIAL') "
              "or vendedor='DINHEIRO'"),
            "150.00")
      << V("select group_concat(concat(formapagamento,'|',vendedor,'|',format(valor,2)) order by recno) from caixa")
             .toStdString();
  EXPECT_EQ(V("select format(sum(valor),2) from caixa where formapagamento='VISA'"), "11.23");
  EXPECT_EQ(V("select format(sum(valor),2) from caixapaf"), "61.23");
  EXPECT_EQ(V("select count(*) from recpag where tipo='2'"), "1");
  // The Z's figures captured for Sintegra: the day's gross sale.
  EXPECT_EQ(V("select concat(count(*),' ',format(sum(vendabruta),2)) from sint60a"), "1 61.23")
      << V("select group_concat(concat_ws('|',vendabruta,imp17,totalizadorgeral)) from sint60a").toStdString();
  for (const MensagemMostrada& m : Roteiro.Mensagens())
    EXPECT_NE(m.Tipo, "ERRO") << m.Titulo.toStdString() << ": " << m.Texto.toStdString();
}

}  // namespace
