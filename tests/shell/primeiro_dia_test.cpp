// A shop's first day through its windows alone, from an empty program
// folder: every key goes to the widget that has the focus, as a person's
// keys do. The login comes by itself when the main window shows; the owner
// logs in first (and becomes the supervisor), finds every module of the
// edition in the menu, walks to the configuration window by the menu's keys,
// switches one more module on in the option tree and types the machine's
// number, and the menu follows.
// After each step the database holds what was typed. Run at the screen it
// is given (the test programs' offscreen screens of 1024x768 and 1366x768);
// each window of the road is saved as a picture when VARNEL_CAPTURA names a
// folder.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "support/primeiro_dia.h"

namespace {

class PrimeiroDia : public LojaComCaixa {};



TEST_F(PrimeiroDia, LojaMontadaPeloTeclado) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = SufixoTela();

  // The program's start on an empty folder; the login comes by itself.
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  EXPECT_FALSE(Roteiro.Mostrou("deseja fazer contagem de estoque automatica ?"));
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select tipousuario from vendedor where apelido='ANA'"), "SUPERVISOR");
  // Every module of the edition, switched on for the supervisor.
  EXPECT_EQ(menu->Legendas(), (QStringList{"Caixa", "Estoque", "Financeiro", "Tabelas", "Relatórios", "Utilitários"}));
  EXPECT_TRUE(V("select configuracao from configgeral").contains("{varnelfiscalvisivelcaixa}[T]"));
  FotografarJanela(MenuPrincipal, "menu-principal" + sufixo + ".png");

  // Utilities, Configuration: the workshop module switched on, the machine
  // numbered "07", the fiscal printer's model.
  ConfigurarTerminal(menu, sufixo);
  EXPECT_TRUE(V("select configuracao from configgeral").contains("{varnelfiscalvisiveloficina}[T]"));
  EXPECT_TRUE(menu->Legendas().contains("Oficina"));

  // The price check is the supervisor's too: not marked as a missing right.
  Ativar(MenuPrincipal);
  menu->MenuErp->setFocus();
  DescerAte("Caixa");
  QWidget* consulta = menu->findChild<QWidget*>("ImMenuConsulta");
  ASSERT_NE(consulta, nullptr);
  EXPECT_TRUE(consulta->isEnabled());
  EXPECT_FALSE(consulta->toolTip().contains("[você não tem direito]"));

  // Tables, the employees: the cashier with her password and a cashier's
  // rights.
  CadastrarCaixa(menu, sufixo);
  EXPECT_EQ(V("select concat_ws('|',nome,apelido,sexo,tipo,tipousuario) from vendedor where apelido='BIA'"),
            "Beatriz Souza|BIA|F|CAIXA|NORMAL");  // the nickname as typed: her login
  const QString senha = V("select direitosenha from vendedor where apelido='BIA'");
  EXPECT_FALSE(senha.isEmpty());
  const QString direitos = V("select direitos from vendedor where apelido='BIA'");
  for (const char* d : {"{varnelfiscalvisivelcaixa}[T]", "{caixaver}[T]", "{balcaover}[F]", "{utilitariodireitos}[F]"})
    EXPECT_TRUE(direitos.contains(QLatin1String(d))) << d;

  // The cashier logs in with her own password: the register's module is
  // hers, the tables of the supervisor are not.
  TrocarUsuario(menu, "BIA", "1234");
  EXPECT_EQ(FormProceda->ApelidoUsuario.Text.toUpper(), "BIA") << Roteiro.Textos().toStdString();
  EXPECT_TRUE(menu->Legendas().contains("Caixa"));
  EXPECT_FALSE(menu->Legendas().contains("Financeiro"));
  // In her register's panel what she has no right to carries the sign.
  Ativar(MenuPrincipal);
  menu->MenuErp->setFocus();
  DescerAte("Caixa");
  QWidget* balcao = menu->findChild<QWidget*>("ImMenuBalcao");
  ASSERT_NE(balcao, nullptr);
  EXPECT_FALSE(balcao->isEnabled());
  EXPECT_TRUE(menu->findChild<QWidget*>("ImMenuCaixa")->isEnabled());
  FotografarJanela(MenuPrincipal, "menu-caixa-da-operadora" + sufixo + ".png");

  // The register from the menu: with the printer's model set and no tax
  // code of that printer yet, the register tells her so and stays shut.
  AbrirPeloMenu(menu, "Caixa", "ImMenuCaixa");
  EXPECT_TRUE(Roteiro.Mostrou("Tributação Incorreta")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Modulos().Aberta("TBalcao"), nullptr);
}

}  // namespace
