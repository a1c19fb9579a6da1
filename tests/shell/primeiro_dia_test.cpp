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
#include <QLineEdit>

#include "support/primeiro_dia.h"

namespace {

class PrimeiroDia : public LojaDoPrimeiroDia {};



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
  // numbered "07".
  bool configurou = false;
  TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
    Ativar(&j);
    ConferirNaTela(&j);
    j.tree->setFocus();
    DescerAte("Geral Rede");
    FotografarJanela(&j, "configuracao-geral-rede" + sufixo + ".png");
    TeclaAte(j.TreeDirRede);
    DescerAte("Exibir o módulo Oficina no menu principal");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
    DescerAte("Frente de Caixa");
    QComboBox* maquina = nullptr;  // the page's own (other pages have theirs)
    for (QComboBox* c : j.findChildren<QComboBox*>("DbNumeroCaixa"))
      if (c->isVisible()) maquina = c;
    ASSERT_NE(maquina, nullptr);
    TeclaAte(maquina);
    Digitar("07");
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(maquina->currentText(), "07");
    FotografarJanela(&j, "configuracao-frente-de-caixa" + sufixo + ".png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
    configurou = true;
    Tecla(Qt::Key_Escape);
  };
  AbrirPeloMenu(menu, "Utilitários", "BtMenuConfig");
  ASSERT_TRUE(configurou) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(V("select configuracao from configgeral").contains("{varnelfiscalvisiveloficina}[T]"));
  EXPECT_TRUE(menu->Legendas().contains("Oficina"));
}

}  // namespace
