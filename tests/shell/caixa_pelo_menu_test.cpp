// The register opened the way a cashier opens it: logged in through the
// login window, "Venda de Caixa" chosen on the main menu; the menu's picture
// is off while the register is open and back when it closes; its buttons
// wear the program's pictures (docs/caixa-livre.png).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QToolButton>

#include "pos/caixa_teste.h"
#include "pos/telas/balcao.h"
#include "schema/carga_configuracao.h"
#include "shell/despacho_modulos.h"
#include "shell/figuras_botoes.h"
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"
#include "usuarios_teste.h"

namespace {

class CaixaPeloMenu : public TesteUsuarios {
protected:
  void SetUp() override {
    TesteUsuarios::SetUp();
    CriarTabelasDoCaixa(*Db);
    ImpressoraFiscal.clear();
    TipoTef.clear();
    botao = std::make_unique<QToolButton>();
    botao->setObjectName("ImMenuCaixa");
    despacho.Controle = [this](const QString& nome) -> QWidget* {
      return nome == QLatin1String("ImMenuCaixa") ? botao.get() : nullptr;
    };
  }
  void TearDown() override {
    delete Balcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    botao.reset();
    TesteUsuarios::TearDown();
  }
  std::unique_ptr<QToolButton> botao;
  TDespachoModulos despacho;
};

TEST_F(CaixaPeloMenu, EntrarEEscolherVendaDeCaixaAbreOCaixaLivre) {
  // The installation's first user enters (and becomes its supervisor).
  TSenhaEntrada janela;
  janela.ApelidoAcesso->setEditText("ANA");
  janela.SenhaAcesso->setText("segredo");
  janela.EntradaSenhaSiga();
  ASSERT_TRUE(janela.EntradaFeita) << Roteiro.Textos().toStdString();
  Proceda->NumeroCaixa.Text = "03";
  Proceda->ListaConfigLocal = QStringList{"caixaoperadorvendedor"};

  // The program's picture stores, as the start-up creates them.
  TBotoes botoes;
  TBotoesGeral botoesGeral;
  ASSERT_TRUE(despacho.Clicar("ImMenuCaixa"));
  QWidget* aberta = Modulos().Aberta("TBalcao");
  ASSERT_NE(aberta, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_EQ(aberta, Balcao);
  EXPECT_EQ(QString(Variaveis->SistemaAtivo), "Frente de Caixa");
  EXPECT_EQ(Balcao->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(Valor("select count(*) from cfbalcao", Nome()), "1");
  EXPECT_EQ(Valor("select vendedor from cfbalcao", Nome()), "ANA");
  EXPECT_EQ(Balcao->NomeVendedor->text(), " ANA");
  EXPECT_EQ(Balcao->NumCaixa->text(), "03");
  EXPECT_FALSE(botao->isEnabled());
  // The buttons take the "Frente de Caixa" set of the picture store.
  EXPECT_EQ(Balcao->Figuras(Balcao->BtCxPagar).first.toImage(), botoes.Figura("ImCxBtCxPagar0").toImage());
  EXPECT_EQ(Balcao->Figuras(Balcao->BtCxPagar).second.toImage(), botoes.Figura("ImCxBtCxPagar1").toImage());
  EXPECT_EQ(Balcao->Figuras(Balcao->BtDav).first.toImage(), botoes.Figura("ImCxOrcamento0").toImage());
  // The picture of the free register (docs/caixa-livre.png).
  FotografarCaixa(Balcao, "caixa-livre.png");

  // Chosen again: the open register only comes forward.
  ASSERT_TRUE(despacho.Clicar("ImMenuCaixa"));
  EXPECT_EQ(Modulos().Aberta("TBalcao"), aberta);

  Balcao->SairClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Balcao, nullptr);
  EXPECT_EQ(Modulos().Aberta("TBalcao"), nullptr);
  EXPECT_TRUE(botao->isEnabled());
  EXPECT_EQ(Proceda->DesligadoAnormal.Text, "N");
}

}  // namespace
