// The program from its start on an empty installation to the main menu:
// databases created, version upgrade on the first show, the first supervisor
// typed at the login, the configuration loaded, the module tree built and
// every entry of it opening something.
#include "support/teste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "parties/telas/editor_tabela.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/proceda.h"
#include "shell/inicio.h"
#include "shell/ligacao_shell.h"
#include "shell/marketing.h"
#include "shell/figuras_tema.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"

namespace {

class TesteLigacao : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    // The start-up creates its own hub and session variables.
    Proceda.reset();
    // The register tables the plain editor knows open it modally: here it
    // closes at once.
    TEditorTabela::RoteiroExibir = [](TEditorTabela&) {};
  }
  void TearDown() override {
    TEditorTabela::RoteiroExibir = nullptr;
    TSenhaEntrada::RoteiroExibir = nullptr;
    Modulos().FecharPendentes();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TesteComBanco::TearDown();
  }
};

TEST_F(TesteLigacao, DoInicioAoMenuPrincipal) {
  TInicioPrograma inicio(Pasta());
  ASSERT_EQ(inicio.Iniciar(), FimInicio::Pronto);
  TMenuModulos* menu = LigarShell(*MenuPrincipal);

  QStringList titulos;
  TSenhaEntrada::RoteiroExibir = [&](TSenhaEntrada& janela) {
    titulos << janela.windowTitle();
    janela.ApelidoAcesso->setEditText(QStringLiteral("ana"));
    janela.SenhaAcesso->setText(QStringLiteral("segredo"));
    janela.EntradaSenhaSiga();
  };
  MenuPrincipal->show();
  MenuPrincipal->FormActivate();

  // The upgrade ran and recorded the version; the first user became the
  // supervisor and is logged in.
  ASSERT_FALSE(MenuPrincipal->Encerrada()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(titulos, QStringList{" Primeira Senha"});
  EXPECT_TRUE(Valor("select VersaoVarnelFi from configversao", Nome()).startsWith(VersaoExecutavel));
  EXPECT_EQ(Valor("select tipousuario from vendedor where apelido='ANA'", Nome()), "SUPERVISOR");
  EXPECT_EQ(FormProceda->ApelidoUsuario.Text, "ANA");
  // The companies were looked for again once their table existed: none.
  EXPECT_EQ(FormProceda->MultiEmpresa.Text, "N");
  EXPECT_FALSE(MenuPrincipal->VersaoMySql->text().isEmpty());
  // A close request after the login is refused.
  EXPECT_FALSE(MenuPrincipal->close());

  // The tree of the active module, and every button of every entry (the
  // change of user logs the same supervisor in again).
  ASSERT_FALSE(menu->MenuErp->isHidden());
  const QStringList legendas = menu->Legendas();
  ASSERT_TRUE(legendas.contains("Utilitários")) << legendas.join(", ").toStdString();
  int clicados = 0;
  // Modal windows (the companies, the price check) return at once.
  DefinirRoteiroModal([](QDialog&) { return 0; });
  for (const QString& entrada : legendas) {
    ASSERT_TRUE(menu->Escolher(entrada));
    QFrame* painel = menu->PainelVisivel();
    ASSERT_NE(painel, nullptr) << entrada.toStdString();
    for (QAbstractButton* b : painel->findChildren<QAbstractButton*>()) {
      if (!b->isEnabled() || b->isHidden()) continue;
      // The stock count opens as the hub's modal panel: its Saída answers it.
      QTimer::singleShot(0, FormProceda, [] {
        if (FormProceda->PnContagemEstoque->isVisible()) FormProceda->ContagemEstoqueSaida->click();
      });
      b->click();
      ++clicados;
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << b->objectName().toStdString();
      Modulos().FecharPendentes();
      // Report previews stay open beside the menu: closed like the placeholders.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (qobject_cast<TPreImprimeNovo*>(w) || qobject_cast<TPreImprime*>(w))) w->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  DefinirRoteiroModal(nullptr);
  EXPECT_GT(clicados, 20);
  EXPECT_FALSE(Modulos().Chamadas().empty());
  // The one refusal a fresh terminal gives: it replicates to no server.
  for (const MensagemMostrada& m : Roteiro.Mensagens()) {
    if (m.Tipo == "ERRO") {
      EXPECT_TRUE(m.Texto.contains("não está configurado pra fazer carga")) << m.Texto.toStdString();
    }
  }

  // With VARNEL_CAPTURA set, the main window after the login is saved there.
  const QByteArray destino = qgetenv("VARNEL_CAPTURA");
  if (!destino.isEmpty()) {
    MenuPrincipal->resize(1280, 800);
    menu->Escolher(legendas.first());
    EXPECT_TRUE(MenuPrincipal->grab().toImage().save(QString::fromLocal8Bit(destino)));
  }

  // The buttons show the icon theme's pictures; a picture the user puts in
  // the picture folder under a button's name wins.
  ASSERT_TRUE(menu->Escolher("Utilitários"));
  auto figura = [&](const char* nome) {
    return qobject_cast<QAbstractButton*>(menu->Controle(nome))->icon().pixmap(40, 40).toImage();
  };
  EXPECT_EQ(figura("BtMenuConfig"), FiguraTema("BtMenuConfig0", 40, false).toImage());
  QImage propria(40, 40, QImage::Format_ARGB32);
  propria.fill(Qt::darkGreen);
  ASSERT_TRUE(propria.save(Pasta() + "/bmp/BtMenuConfig0.png"));
  ASSERT_TRUE(menu->Escolher("Utilitários"));
  EXPECT_EQ(figura("BtMenuConfig").pixelColor(20, 20), QColor(Qt::darkGreen));
  EXPECT_EQ(figura("BtMenuSql"), FiguraTema("BtMenuSql0", 40, false).toImage());
}

}  // namespace
