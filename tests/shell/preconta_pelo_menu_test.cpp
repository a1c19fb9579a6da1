// A cashier of the restaurant's fiscal edition checks a table from the
// fiscal menu by keys: "Conferência de mesa" opens the pre-bill on table
// 001, the people and a 10 % discount typed, the screen box ticked with
// Alt+T, Alt+S confirms and the pre-bill shows on the screen; the window
// fits the screen (docs/pre-conta.png).
#include "restaurant/preconta_teste.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "paf/telas/menu_fiscal_paf.h"
#include "shell/figuras_botoes.h"
#include "shell/modulos_pendentes.h"
#include "shared/variaveis.h"
#include "teclado_teste.h"

namespace {

class PreContaPeloMenu : public TestePreConta {
protected:
  void SetUp() override {
    TestePreConta::SetUp();
    m_vizinhos = Vizinhos();
    // The session's colours and gradient and the button pictures, as the
    // program sets them at start.
    RegistrarVariaveis();
    m_botoes = std::make_unique<TBotoesGeral>();
    Vizinhos().ChamarModulo = [](const QString& e, const QStringList& a) { return Modulos().Chamar(e, a); };
    Variaveis->SistemaAtivo = QStringLiteral("Melvora");
  }
  void TearDown() override {
    m_botoes.reset();
    Vizinhos() = m_vizinhos;
    TestePreConta::TearDown();
  }

private:
  ServicosVizinhos m_vizinhos;
  std::unique_ptr<TBotoesGeral> m_botoes;
};

TEST_F(PreContaPeloMenu, ConferenciaDeMesaPeloTeclado) {
  ASSERT_TRUE(Pedir("001", "PRATO"));
  Servico("001");
  LigarLocal("precontadesconto");
  PreContaPapel = QStringLiteral("Genérica");
  TMenuFiscalPAF menu;
  menu.MostrarModal = [&menu] {
    Ativar(&menu);
    return 0;
  };
  menu.Executar("x");
  ASSERT_FALSE(menu.BtnConferencia->isHidden());
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  bool percorreu = false;
  DefinirRoteiroModal([&](QDialog& d) {
    Ativar(&d);
    auto& f = static_cast<TMelvoraPreconta&>(d);
    EXPECT_EQ(d.windowTitle(), "Pré conta");
    EXPECT_TRUE(tela.contains(d.frameGeometry())) << tela.width() << "x" << tela.height();
    EXPECT_EQ(NomeFocado(), "EdMesaPreconta");
    EXPECT_EQ(f.EdMesaPreconta->text(), "001");
    Tecla(Qt::Key_Return, "\r");
    EXPECT_EQ(NomeFocado(), "DbOcupantes") << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_A, "a", Qt::ControlModifier);
    DigitarEnter("2");
    EXPECT_EQ(NomeFocado(), "EdDescontoPreConta");
    Tecla(Qt::Key_A, "a", Qt::ControlModifier);
    DigitarEnter("10,00");
    EXPECT_EQ(NomeFocado(), "EdDescontoReal");
    EXPECT_TRUE(f.EdDescontoReal->text().isEmpty());
    Tecla(Qt::Key_Return, "\r");
    EXPECT_EQ(NomeFocado(), "CkTela");
    Tecla(Qt::Key_T, QString(), Qt::AltModifier);
    EXPECT_TRUE(f.CkTela->isChecked());
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty())
      d.grab().save(captura + "/pre-conta.png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_EQ(NomeFocado(), "EdMesaPreconta");
    Tecla(Qt::Key_Escape);
    percorreu = true;
    return 0;
  });
  menu.BtnConferencia->setFocus();
  Tecla(Qt::Key_Return, "\r");
  DefinirRoteiroModal(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(percorreu);
  EXPECT_TRUE(MelvoraPreconta.isNull());
  EXPECT_EQ(V("select concat_ws('|',serie,descontototal,frete,total) from venda where numero='" + Numero("001") + "'"),
            "10,00|10.0000|2.0000|99.0000");
  EXPECT_EQ(Situacao("001"), "C");
  EXPECT_EQ(Titulo, "Pré-conta Mesa = 001");
  EXPECT_TRUE(Texto().contains(" Total da Conta                     :      99,00"))
      << Mostrado.join('\n').toStdString();
  EXPECT_TRUE(Texto().contains("Qtde Pessoas:2  Valor por Pessoa: 49,50"));
}

}  // namespace
