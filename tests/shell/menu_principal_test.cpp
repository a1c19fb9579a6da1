// The main window's life: first show with the upgrade, the login and the
// change of user, the configurable buttons and the restaurant devices.
#include "support/teste.h"

#include <QApplication>
#include <QDir>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>

#include "platform/dispositivos_restaurante.h"
#include "platform/microterminal_emulado.h"
#include "restaurant/melv_arq.h"
#include "restaurant/modulo_restaurant.h"
#include "restaurant/telas/microterminal_tr100.h"
#include "schema/carga_configuracao.h"
#include "shared/proceda.h"
#include "shell/marketing.h"
#include "shell/menu_principal.h"

namespace {

// The window's close box: a close request from the window system.
void CaixaFechar(QWidget* janela) {
  QCloseEvent evento;
  QSpontaneKeyEvent::setSpontaneous(&evento);
  QCoreApplication::instance()->notify(janela, &evento);
}

class TesteMenu : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->VersaoEspecial.Text = "PAF";
    Variaveis->NomeModulo = "VARNEL FISCAL";
    m_versao = VersaoExecutavel;
    VersaoExecutavel = "4.60.012-7";
    MicroTerminal.clear();
    ReiniciarDispositivos();
    janela = std::make_unique<TMenuPrincipal>();
    janela->Parametros.clear();
    janela->AtualizaVersao = [this](const QString& sistema, const QString& versao, const QString& t1,
                                    const QString& c1, const QString& t2, const QString& c2, int progresso) {
      atualizacao = QStringList{sistema, versao, t1, c1, t2, c2, QString::number(progresso)}.join('|');
      return atualizar;
    };
    janela->EditarSenha = [this](const QString& sistema, const QString&, const QString&, int, int,
                                 const TControlesSenha& controles) {
      ++logins;
      EXPECT_EQ(sistema, "Varnel Fiscal");
      EXPECT_EQ(controles.Plataforma, janela->Plataforma);
      Proceda->ApelidoUsuario.Text = usuario;
      janela->AbortarSaida();
    };
    janela->MontaMenu = [this] {
      ++menus;
      if (restaurante) janela->MarcarRestaurante();
    };
  }
  void TearDown() override {
    janela.reset();
    LiberarMelvoraDb();
    VersaoExecutavel = m_versao;
    MicroTerminal.clear();
    TesteComBanco::TearDown();
  }
  void Local(const QString& sql) { Sql(sql, Proceda->VarnelLocal.Database); }

  std::unique_ptr<TMenuPrincipal> janela;
  QString atualizacao, usuario = "ANA";
  bool atualizar = true, restaurante = false;
  int logins = 0, menus = 0;
  QString m_versao;
};

TEST_F(TesteMenu, PrimeiraExibicaoAtualizaEPedeLogin) {
  new TMarketing;
  VersaoExecutavel = "4.60.012-7";
  janela->show();
  // Maximized as it is shown, before its first paint (not painted at its
  // first size and then again at the screen's).
  EXPECT_TRUE(janela->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(atualizacao, "VarnelPAF|4.60.012-7|configgrl|VersaoVarnelFi|configversao|VersaoVarnelFi|400");
  EXPECT_EQ(janela->windowTitle(), " Varnel Fiscal - PAF - 4.60.012");
  EXPECT_EQ(VersaoExecutavel, "4.60.012");
  EXPECT_EQ(Proceda->VersaoModulo.Text, "4.60.012");
  EXPECT_EQ(Marketing, nullptr);

  janela->FormActivate();
  janela->FormActivate();
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(janela->windowTitle(), " Varnel Fiscal PAF - Nome Completo de sua Empresa - 4.60.012");
  EXPECT_EQ(Variaveis->SistemaAtivo, "Frente de Caixa");

  // After the login a close request is refused; the close box and Esc
  // change the user.
  EXPECT_FALSE(janela->close());
  EXPECT_TRUE(janela->isVisible());
  CaixaFechar(janela.get());
  EXPECT_TRUE(janela->isVisible());
  EXPECT_EQ(logins, 2);
  // Esc asks first: "NAO" stays in the session.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(janela.get(), &esc);
  EXPECT_TRUE(Roteiro.Mostrou("deseja sair e trocar de usuário ?"));
  EXPECT_EQ(logins, 2);
  Roteiro.Responder("SIM");
  QApplication::sendEvent(janela.get(), &esc);
  EXPECT_EQ(logins, 3);
  EXPECT_EQ(menus, 3);

  // Nobody logs in: the window closes for good.
  usuario.clear();
  Roteiro.Responder("SIM");
  QApplication::sendEvent(janela.get(), &esc);
  EXPECT_TRUE(janela->Encerrada());
  EXPECT_FALSE(janela->isVisible());
  EXPECT_EQ(menus, 3);
}

// Without a window manager the window is painted but never activated: the
// login comes all the same, once.
TEST_F(TesteMenu, LoginSemGerenciadorDeJanelas) {
  janela->setAttribute(Qt::WA_ShowWithoutActivating);
  janela->show();
  for (int i = 0; i < 50 && logins == 0; ++i) {
    janela->repaint();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(menus, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(logins, 1);
}

TEST_F(TesteMenu, AtualizacaoRecusadaEncerraSemLogin) {
  atualizar = false;
  janela->show();
  EXPECT_TRUE(janela->Encerrada());
  EXPECT_FALSE(janela->isVisible());
  janela->FormActivate();
  EXPECT_EQ(logins, 0);
  EXPECT_EQ(VersaoExecutavel, "4.60.012-7");
}

TEST_F(TesteMenu, BuscaAbrePrecoSemMontarMenu) {
  int consultas = 0;
  janela->Parametros = QStringList{"BUSCA"};
  janela->ConsultaPreco = [&] { ++consultas; };
  janela->EditarSenha = [&](const QString&, const QString&, const QString&, int, int, const TControlesSenha& c) {
    ++logins;
    EXPECT_EQ(c.Plataforma, nullptr);
  };
  janela->FormActivate();
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(consultas, 1);
  EXPECT_EQ(menus, 0);
  EXPECT_FALSE(janela->Encerrada());
}

TEST_F(TesteMenu, BotoesConfiguraveisETerminaisDoRestaurante) {
  Local("create table configgrl (recno int auto_increment primary key, HintBotao1 varchar(60), "
        "HintBotao2 varchar(60), HintBotao3 varchar(60), HintBotao4 varchar(60), HintBotao5 varchar(60), "
        "ExecBotao1 varchar(60), ExecBotao2 varchar(60), ExecBotao3 varchar(60), ExecBotao4 varchar(60), "
        "ExecBotao5 varchar(60))");
  Local("insert into configgrl (HintBotao1,ExecBotao1,HintBotao3,ExecBotao3) values "
        "('Calculadora','calc.exe','','agenda.exe')");
  ASSERT_TRUE(QDir(Pasta()).mkpath("bmp"));
  QPixmap foto(8, 8), botao1(8, 8);
  foto.fill(Qt::red);
  botao1.fill(Qt::blue);
  ASSERT_TRUE(foto.save(Pasta() + "/bmp/foto.bmp"));
  ASSERT_TRUE(botao1.save(Pasta() + "/bmp/botao1.bmp"));
  Proceda->ListaConfigLocal = QStringList{"precontaip"};
  MicroTerminal = "Passo TR100";
  TTr100Emulado tr100;
  ASSERT_TRUE(tr100.GravarCf100(Pasta()));
  restaurante = true;

  janela->FormActivate();
  const auto cor = [&](int i) { return janela->BtMenuBotao[i]->icon().pixmap(8, 8).toImage().pixelColor(4, 4); };
  EXPECT_EQ(cor(0), QColor(Qt::blue));
  EXPECT_EQ(cor(2), QColor(Qt::red));
  EXPECT_EQ(janela->BtMenuBotao[0]->toolTip(), "Calculadora");
  EXPECT_EQ(janela->ProgramaBotao[2], "agenda.exe");
  // A shortcut is captioned by what it does; a free one by its number.
  EXPECT_EQ(janela->BtMenuBotao[0]->text(), "Calculadora");
  EXPECT_EQ(janela->DescricaoBotao[0], "Calculadora");
  EXPECT_EQ(janela->BtMenuBotao[2]->text(), "Atalho 3");
  EXPECT_EQ(janela->BtMenuBotao[2]->toolTip(),
            "defina na configuração a imagem e o programa a ser executado por esse botão...");

  // The TR100 window is created and shown with the restaurant in the menu,
  // and closed at the next change of user.
  ASSERT_TRUE(MicroterminalTr100);
  EXPECT_TRUE(MicroterminalTr100->isVisible());
  EXPECT_TRUE(MicroterminalTr100->isMinimized());
  EXPECT_EQ(MicroterminalTr100->UltimoTerminal, 0);
  EXPECT_NE(MelvoraDb, nullptr);
  // "precontaip" alone: the older handheld timer waits for ReativaTimer.
  EXPECT_FALSE(janela->TimerPocketMelvora.isActive());
  janela->ReativaTimerTimer();
  EXPECT_TRUE(janela->TimerPocketMelvora.isActive());
  EXPECT_FALSE(janela->TimerAndroidMelvora.isActive());

  usuario.clear();
  janela->EntradaSenha();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(MicroterminalTr100);
  EXPECT_FALSE(janela->TimerPocketMelvora.isActive());
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TesteMenu, RodadasDoHandheldSemAninharERecuperadas) {
  Proceda->ListaConfigLocal = QStringList{"tecnologiawireless", "tecnologiawirelessandroid"};
  int pocket = 0, android = 0;
  bool falhar = true;
  // A pocket round whose box lets the timer tick again: that tick does nothing.
  RodadaPocket() = [&] {
    ++pocket;
    janela->TimerPocketMelvoraTimer();
    return true;
  };
  RodadaAndroid() = [&] {
    ++android;
    return !falhar;
  };
  janela->TimerAndroidMelvora.start();
  janela->TimerAndroidMelvoraTimer();
  EXPECT_EQ(android, 1);
  EXPECT_FALSE(janela->TimerAndroidMelvora.isActive());
  EXPECT_TRUE(janela->ReativaTimer.isActive());
  // A pocket round ending well keeps the tablet's recovery.
  janela->TimerPocketMelvoraTimer();
  EXPECT_EQ(pocket, 1);
  EXPECT_TRUE(janela->ReativaTimer.isActive());
  // Thirty seconds later: the polling timers set again from the options.
  janela->ReativaTimerTimer();
  EXPECT_TRUE(janela->TimerAndroidMelvora.isActive());
  EXPECT_TRUE(janela->TimerPocketMelvora.isActive());
  falhar = false;
  janela->TimerAndroidMelvoraTimer();
  EXPECT_TRUE(janela->TimerAndroidMelvora.isActive());
  EXPECT_FALSE(janela->ReativaTimer.isActive());
  RodadaPocket() = nullptr;
  RodadaAndroid() = nullptr;
  janela->TimerAndroidMelvora.stop();
  janela->TimerPocketMelvora.stop();
}

}  // namespace
