// A shop's first day through its windows alone, from an empty program
// folder: every key goes to the widget that has the focus, as a person's
// keys do. The login comes by itself when the main window shows; the owner
// logs in first (and becomes the supervisor), finds every module of the
// edition in the menu, walks to the configuration window by the menu's keys
// and switches one more module on in the option tree, and the menu follows.
// After each step the database holds what was typed. Run at the screen it
// is given (the test programs' offscreen screens of 1024x768 and 1366x768);
// each window of the road is saved as a picture when VARNEL_CAPTURA names a
// folder.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "parties/telas/cadastro_vendedor.h"
#include "platform/impressora_sistema.h"
#include "shell/configuracao_global.h"
#include "shell/inicio.h"
#include "shell/libera_senha.h"
#include "shell/ligacao_shell.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "support/teste.h"
#include "teclado_teste.h"

namespace {

// The window as it is on the screen, kept as a picture of the road.
void FotografarJanela(QWidget* janela, const QString& arquivo) {
  const QImage imagem = janela->grab().toImage();
  ASSERT_FALSE(imagem.isNull()) << arquivo.toStdString();
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) {
    EXPECT_TRUE(imagem.save(QDir(pasta).filePath(arquivo)));
  }
}

// Nothing of a window lies outside the screen it opens on.
void ConferirNaTela(QWidget* janela) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(janela->frameGeometry().height(), tela.height()) << janela->objectName().toStdString();
  EXPECT_LE(janela->frameGeometry().width(), tela.width()) << janela->objectName().toStdString();
}

class PrimeiroDia : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    // The start-up creates its own hub and session variables.
    Proceda.reset();
    TEcfEmulada& e = EcfEmulada();
    e.UsarArquivo(QString());
    e.Zerar();
    e.Desconectar();
    e.Relogio = nullptr;
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    TSenhaEntrada::RoteiroExibir = nullptr;
    TConfiguracaoGlobal::RoteiroExibir = nullptr;
    TLiberaSenha::RoteiroExibir = nullptr;
    Modulos().Definir(QStringLiteral("TConfiguracaoGlobal.MontaTela"), {});
    Modulos().FecharPendentes();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete GrImpFiscal;
    GrImpFiscal = nullptr;
    ImpressoraFiscal.clear();
    EcfEmulada().UsarArquivo(QString());
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString L(const QString& sql) { return Valor(sql, FormProceda->VarnelLocal.Database); }

  // Down in the focused list or tree until its current entry reads `texto`;
  // a tree's closed branches are opened (Right) on the way.
  static void DescerAte(const QString& texto) {
    for (int i = 0; i < 1000; ++i) {
      QWidget* w = Focado();
      if (auto* lista = qobject_cast<QListWidget*>(w))
        if (lista->currentItem() && lista->currentItem()->text() == texto) return;
      if (auto* arvore = qobject_cast<QTreeWidget*>(w)) {
        QTreeWidgetItem* atual = arvore->currentItem();
        if (atual && atual->text(0).trimmed() == texto) return;
        if (atual && atual->childCount() > 0 && !atual->isExpanded()) {
          Tecla(Qt::Key_Right);
          continue;
        }
      }
      Tecla(Qt::Key_Down);
    }
    ADD_FAILURE() << "not reached: " << texto.toStdString() << " (focus on " << NomeFocado().toStdString() << ")";
  }
  // Right (Tab into the panel first) until the focused button is `nome`.
  static void BotaoAte(const QString& nome) {
    for (int i = 0; i < 40 && NomeFocado() != nome; ++i) Tecla(Qt::Key_Right);
    ASSERT_EQ(NomeFocado(), nome);
  }
  // From the module tree: the entry, into its panel, the button, Enter.
  static void AbrirPeloMenu(TMenuModulos* menu, const QString& entrada, const QString& botao) {
    Ativar(MenuPrincipal);
    menu->MenuErp->setFocus();
    DescerAte(entrada);
    Tecla(Qt::Key_Tab);
    BotaoAte(botao);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
  }
  // The login window that comes at start-up and at every change of user.
  void Entrar(const QString& apelido, const QString& senha) {
    m_apelido = apelido;
    m_senha = senha;
  }
  QString m_apelido, m_senha;
  int m_logins = 0;
};

TEST_F(PrimeiroDia, LojaMontadaPeloTeclado) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = tela.width() >= 1366 ? QString() : QStringLiteral("-1024");

  // The program's start on an empty folder: the private server, the tables.
  RegistrarConfiguracaoGlobal();
  TInicioPrograma inicio(Pasta());
  ASSERT_EQ(inicio.Iniciar(), FimInicio::Pronto) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("deseja fazer contagem de estoque automatica ?"));
  TMenuModulos* menu = LigarShell(*MenuPrincipal);

  // The login comes by itself once the main window shows.
  Entrar("ANA", "SEGREDO");
  TSenhaEntrada::RoteiroExibir = [this, sufixo](TSenhaEntrada& janela) {
    ++m_logins;
    Ativar(&janela);
    if (m_logins == 1) FotografarJanela(&janela, "login" + sufixo + ".png");
    EXPECT_EQ(Focado(), janela.ApelidoAcesso);
    DigitarEnter(m_apelido);
    EXPECT_EQ(Focado(), janela.SenhaAcesso);
    DigitarEnter(m_senha);
  };
  MenuPrincipal->show();
  for (int i = 0; i < 200 && m_logins == 0; ++i) QCoreApplication::processEvents();
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select tipousuario from vendedor where apelido='ANA'"), "SUPERVISOR");
  // Every module of the edition, switched on for the supervisor.
  EXPECT_EQ(menu->Legendas(), (QStringList{"Caixa", "Estoque", "Financeiro", "Tabelas", "Relatórios", "Utilitários"}));
  EXPECT_TRUE(V("select configuracao from configgeral").contains("{varnelfiscalvisivelcaixa}[T]"));
  FotografarJanela(MenuPrincipal, "menu-principal" + sufixo + ".png");

  // Utilities, Configuration: the workshop module switched on.
  bool configurou = false;
  TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
    Ativar(&j);
    ConferirNaTela(&j);
    j.tree->setFocus();
    DescerAte("Geral Rede");
    FotografarJanela(&j, "configuracao-geral-rede" + sufixo + ".png");
    for (int i = 0; i < 20 && Focado() != j.TreeDirRede; ++i) Tecla(Qt::Key_Tab);
    ASSERT_EQ(Focado(), j.TreeDirRede) << NomeFocado().toStdString();
    DescerAte("Exibir o módulo Oficina no menu principal");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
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
