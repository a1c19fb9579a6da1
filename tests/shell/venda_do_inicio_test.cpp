// A shop's first sale, from the program's start on an empty installation.
// The owner, the installation's first user, logs in (and becomes its
// supervisor), registers the cashier in the employee register and sets the
// terminal up in the configuration window: the register's number, the TEF
// client, the Filizola scale labels, the fiscal printer's port. The fiscal
// printer's model (set by the technician's own program), the tax code and
// the products are in the tables. The cashier logs in, opens the register
// from the main menu, answers the opening balance, rings up three items in
// the PAF edition with the emulated printer and pays part in cash and part
// by card through the scripted TEF client. The register with the sale and
// its payment typed is docs/caixa-venda.png (saved when VARNEL_CAPTURA
// names a folder).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "fiscal_printer/emulador_teste.h"
#include "parties/telas/cadastro_vendedor.h"
#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "payment/telas/tef_teste.h"
#include "platform/impressora_sistema.h"
#include "platform/tef_cliente_emulado.h"
#include "pos/caixa_teste.h"
#include "pos/venda_caixa_teste.h"
#include "shell/configuracao_global.h"
#include "shell/inicio.h"
#include "shell/ligacao_shell.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"
#include "support/loja_teste.h"

namespace {

const char* const kModelo = "Bematech - MP4000 TH FI";

class VendaDoInicio : public TesteLojaDoInicio {
protected:
  // A settings edit of the configuration window typed and left.
  static void Digitar(TConfiguracaoGlobal& j, const char* controle, const QString& texto) {
    auto* e = j.findChild<QLineEdit*>(QLatin1String(controle));
    ASSERT_NE(e, nullptr) << controle;
    e->setText(texto);
    emit e->editingFinished();
  }
  static void Escolher(TConfiguracaoGlobal& j, const char* controle, const QString& texto) {
    auto* c = j.findChild<QComboBox*>(QLatin1String(controle));
    ASSERT_NE(c, nullptr) << controle;
    c->setCurrentText(texto);
  }
};

TEST_F(VendaDoInicio, PrimeiraVendaDaLoja) {
  // As the program's main does before the start-up.
  RegistrarConfiguracaoGlobal();
  TInicioPrograma inicio(Pasta());
  ASSERT_EQ(inicio.Iniciar(), FimInicio::Pronto) << Roteiro.Textos().toStdString();
  TMenuModulos* menu = LigarShell(*MenuPrincipal);
  QString apelido = "ANA", senha = "segredo";
  TSenhaEntrada::RoteiroExibir = [&](TSenhaEntrada& janela) {
    janela.ApelidoAcesso->setEditText(apelido);
    janela.SenhaAcesso->setText(senha);
    janela.EntradaSenhaSiga();
  };
  MenuPrincipal->show();
  MenuPrincipal->FormActivate();
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();

  // The owner registers the cashier, with her password.
  ASSERT_TRUE(menu->Despacho.Clicar("BtMenuVendedor"));
  auto* cadastro = qobject_cast<TCadastroVendedor*>(Modulos().Aberta("TCadastroVendedor"));
  ASSERT_NE(cadastro, nullptr) << Roteiro.Textos().toStdString();
  cadastro->IncluirClick();
  for (auto [coluna, texto] : {std::pair{"nome", "bia"}, {"apelido", "bia"}, {"sexo", "f"}, {"tipo", "CAIXA"}}) {
    QLineEdit* e = cadastro->Campo(QLatin1String(coluna));
    ASSERT_NE(e, nullptr) << coluna;
    e->setText(QString::fromUtf8(texto));
    emit e->textEdited(e->text());
  }
  cadastro->EditSenha->setText("caixa1");
  emit cadastro->EditSenha->textEdited(cadastro->EditSenha->text());
  ASSERT_TRUE(cadastro->SalvarClick()) << Roteiro.Textos().toStdString();
  cadastro->close();

  // What the technician's program and the shop's registers left: the
  // printer's model, the tax code the printer knows, the card network of
  // VISA, three products (one weighed).
  Sql(QStringLiteral("update configgrl set impressorafiscal='%1'").arg(kModelo), Nome());
  Sql("insert into tributo (codigo,codigofiscal) values ('01','1700')", Nome());
  Sql("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'", Nome());
  Sql("update formapag set codigoformapagamento='Cartao',tefredecartao='REDECARD' where descricao='VISA'", Nome());
  for (const char* produto : {"'100','ACHOCOLATADO',10,'N','7891000315507'", "'00123','ARROZ',10,'N',''",
                              "'20012','QUEIJO KG',4.99,'S',''"})
    Sql(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,pesavel,codigofornecedor,"
                       "tipoproduto,saldo,unidade,tributaria,ativo) values ('',%1,'Produto',100,'UN','01','S')")
            .arg(QLatin1String(produto)),
        Nome());

  // The terminal's settings, in the configuration window.
  bool configurou = false;
  TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
    j.treeChange(QStringLiteral("Micro Local"));
    ASSERT_NE(j.DbMaquina, nullptr);
    j.DbMaquina->setCurrentText("07");
    j.DbMaquinaChange("07");
    // The cashier is the seller of what she rings up.
    QTreeWidgetItem* opcao = nullptr;
    for (QTreeWidgetItemIterator it(j.TreeDirLocal); *it && !opcao; ++it)
      if ((*it)->text(0) == QStringLiteral("Caixa operador vendedor")) opcao = *it;
    ASSERT_NE(opcao, nullptr);
    j.TreeDirLocalDblClick(opcao);
    j.treeChange(QStringLiteral("Balança"));
    Digitar(j, "Dbcodigofilizola", "2");
    j.treeChange(QStringLiteral("TEF"));
    Escolher(j, "Dbtipotef", "Discado");
    Escolher(j, "Dbviatef", "1");
    j.treeChange(QStringLiteral("Impressora Fiscal"));
    Digitar(j, "Dbportafiscal", "-1");
    j.GravarConfigClick();
    configurou = true;
  };
  ASSERT_TRUE(menu->Despacho.Clicar("BtMenuConfig"));
  TConfiguracaoGlobal::RoteiroExibir = nullptr;
  ASSERT_TRUE(configurou) << Roteiro.Textos().toStdString();
  // Closing the window loaded the settings: the fiscal layer is up.
  EXPECT_EQ(FormProceda->NumeroCaixa.Text, "07");
  EXPECT_EQ(ImpressoraFiscal, kModelo);
  EXPECT_EQ(TipoTef, "Discado");
  ASSERT_NE(GrImpFiscal, nullptr);

  // The cashier takes the terminal.
  apelido = "BIA";
  senha = "caixa1";
  MenuPrincipal->EntradaSenha();
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "Bia") << Roteiro.Textos().toStdString();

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
  EXPECT_TRUE(Roteiro.Mostrou("Bia, Confirma Recebimento de (100,00) Finalidade (CAIXA INICIAL) ?"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',operador,formapagamento,format(valor,2),numerocaixa) from caixa"),
            "Bia| CAIXA INICIAL|100.00|07");
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");

  // The sale; the register with its payment typed, about to be confirmed,
  // is docs/caixa-venda.png.
  ASSERT_TRUE(VenderTresItens(b, [b] { FotografarCaixa(b, "caixa-venda.png"); })) << Roteiro.Textos().toStdString();
  ConferirCupomEVinculado(EcfEmulada());
  EXPECT_EQ(PedidosTef(*cliente, "CRT").size(), 1);
  EXPECT_EQ(PedidosTef(*cliente, "CNF").size(), 1);
  // A fresh terminal sends cash payments to the ledger as well.
  ConferirVendaGravada([this](const QString& sql) { return V(sql); }, true);
  EXPECT_EQ(V("select vendedor from cfbalcao"), "Bia");
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(b->TotalDisplay->text(), "0,00");
  // Nothing on the way was refused or failed.
  for (const MensagemMostrada& m : Roteiro.Mensagens())
    EXPECT_NE(m.Tipo, "ERRO") << m.Titulo.toStdString() << ": " << m.Texto.toStdString();
}

}  // namespace
