// The districts ("Tabela de bairros") from the register tables' menu, by keys
// on the two screens every window must fit: a new district typed and saved
// with Enter, the window closed with Esc.
#include "support/primeiro_dia.h"
#include "tabelas/telas/tabelas_admin.h"

namespace {

class TabelaBairro : public CadastrosDoPrimeiroDia {
protected:
  void SetUp() override {
    CadastrosDoPrimeiroDia::SetUp();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  }
};

TEST_F(TabelaBairro, NovoBairroPeloMenu) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuBairro"));
  auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  ConferirNaTela(t);
  EXPECT_TRUE(t->windowTitle().contains(QStringLiteral("Bairro"))) << t->windowTitle().toStdString();
  ASSERT_EQ(Focado(), t->Grid1);
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(t->PainelStatus[0]->text(), "Inclusão");
  EXPECT_EQ(t->Grid1->currentColumn(), t->ColunaDe("bairro"));
  DigitarEnter("Vila Mariana");
  EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(bairro) from bairro"), "VILA MARIANA");
  FotografarJanela(t, "tabelas-bairro" + SufixoTela() + ".png");
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Modulos().Aberta(QStringLiteral("TTabelasAdmin")), nullptr);
}

}  // namespace
