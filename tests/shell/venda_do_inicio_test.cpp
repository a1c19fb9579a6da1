// A shop's first sale, from the program's start on an empty installation.
// The owner, the installation's first user, logs in (and becomes its
// supervisor), registers the cashier with her password and rights in the
// employee register, and sets the shop up through its windows by keys: the
// terminal (the register's number, the printer's model, the TEF client, the
// Filizola scale labels, the cashier selling under her own name), the tax
// code, the payment forms' printer forms, three products (one weighed). The
// cashier logs in, opens the register from the main menu, answers the
// opening balance, rings up three items in the PAF edition with the emulated
// printer and pays part in cash and part by card through the scripted TEF
// client. The register with the sale and its payment typed is
// docs/caixa-venda.png (saved when VARNEL_CAPTURA names a folder).
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "fiscal_printer/emulador_teste.h"
#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "pos/caixa_teste.h"
#include "pos/venda_caixa_teste.h"
#include "support/loja_teste.h"

namespace {

class VendaDoInicio : public LojaDoDia {};

TEST_F(VendaDoInicio, PrimeiraVendaDaLoja) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();

  // The owner registers the cashier, with her password and rights; the
  // terminal and the registers through their windows; on the page "Micro
  // Local" the cashier is made the seller of what she rings up.
  CadastrarCaixa(menu, sufixo);
  MontarCaixa(menu, sufixo);
  ASSERT_FALSE(HasFatalFailure());
  NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) {
    TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
    DescerAte("Micro Local");
    TeclaAte(j.TreeDirLocal);
    DescerAte("Caixa operador vendedor");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
  });
  // Closing the window loaded the settings: the fiscal layer is up.
  EXPECT_EQ(FormProceda->NumeroCaixa.Text, "07");
  EXPECT_EQ(ImpressoraFiscal, kModeloPrimeiroDia);
  EXPECT_EQ(TipoTef, "Discado");
  ASSERT_NE(GrImpFiscal, nullptr);

  // The cashier takes the terminal.
  TrocarUsuario(menu, "BIA", "1234");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "BIA") << Roteiro.Textos().toStdString();

  // She opens the register from the menu; her first opening of the day
  // asks the drawer's opening balance: 100,00.
  DefinirRoteiroModal([&](QDialog& janela) {
    auto* entrada = qobject_cast<TCaixaGeralEntradaDinheiro*>(&janela);
    if (!entrada) return 0;
    entrada->ValorReceber->setText("100,00");
    Roteiro.Responder("SIM");  // the amount confirmed
    return entrada->BtSigaClick(entrada->BtSiga) ? 1 : 0;
  });
  Roteiro.Responder("SIM");  // she will tell the opening balance
  ASSERT_TRUE(menu->Despacho.Clicar("ImMenuCaixa"));
  TBalcao* b = Balcao;
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->FormActivate();
  DefinirRoteiroModal(nullptr);
  EXPECT_TRUE(Roteiro.Mostrou("BIA, Confirma Recebimento de (100,00) Finalidade (CAIXA INICIAL) ?"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',operador,formapagamento,format(valor,2),numerocaixa) from caixa"),
            "BIA| CAIXA INICIAL|100.00|07");
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");

  // The sale; the register with its payment typed, about to be confirmed,
  // is docs/caixa-venda.png.
  ASSERT_TRUE(VenderTresItens(b, [b] { FotografarCaixa(b, "caixa-venda.png"); })) << Roteiro.Textos().toStdString();
  ConferirCupomEVinculado(EcfEmulada());
  EXPECT_EQ(PedidosTef(*cliente, "CRT").size(), 1);
  EXPECT_EQ(PedidosTef(*cliente, "CNF").size(), 1);
  // A fresh terminal sends cash payments to the ledger as well.
  ConferirVendaGravada([this](const QString& sql) { return V(sql); }, true, QStringLiteral("00100"), 0);
  EXPECT_EQ(V("select vendedor from cfbalcao"), "BIA");
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(b->TotalDisplay->text(), "0,00");
  // Nothing on the way was refused or failed.
  ConferirSemErros();
}

}  // namespace
