// The change-due box: its text, the pole display by the terminal's option,
// the close by its timer, and a cashier closing it by keys on the screens
// every window must fit (docs/troco.png).
#include "support/teste.h"
#include "support/texto_teste.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "fiscal_printer/torre.h"
#include "platform/impressora_sistema.h"
#include "restaurant/telas/melvora_troco.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"

namespace {

class Troco : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    LimpaTorre();
    // The session's colours and gradient, as the program sets them at start.
    m_vizinhos = Vizinhos();
    RegistrarVariaveis();
    Variaveis->SistemaAtivo = QStringLiteral("Melvora");
  }
  void TearDown() override {
    Vizinhos() = m_vizinhos;
    DefinirRoteiroModal(nullptr);
    LimpaTorre();
    TesteComBanco::TearDown();
  }
  // The box shown for a change; `roteiro` runs while it is up (none: it
  // waits for the box to close itself). Returns the text it showed.
  QString Mostrar(const QString& troco, const std::function<void(TMelvoraTroco&)>& roteiro, int esperaMs = 10000) {
    QString mostrado;
    if (roteiro)
      DefinirRoteiroModal([&](QDialog& d) {
        auto& t = static_cast<TMelvoraTroco&>(d);
        Ativar(&t);
        mostrado = t.PnLbTroco->text();
        roteiro(t);
        return 0;
      });
    auto* t = new TMelvoraTroco;
    t->TimerSaida->start(esperaMs);
    QObject::connect(t, &QDialog::finished, [this, &mostrado, t] {
      mostrado = t->PnLbTroco->text();
      Nome = {t->windowTitle(), t->windowIconText()};
    });
    t->Executar(troco);
    DefinirRoteiroModal(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return mostrado;
  }

  // The caption and the icon's text the last box closed with: the window
  // system names the box by the change it shows.
  QStringList Nome;

private:
  ServicosVizinhos m_vizinhos;
};

TEST_F(Troco, TextoTorreEFechamentoPeloTempo) {
  // The pole display with the option on; the box closes by its own time.
  Proceda->ListaConfigLocal = QStringList{"displaytorregertec"};
  EXPECT_EQ(Mostrar("12,50", nullptr, 1), "R$ 12,50");
  EXPECT_TRUE(MelvoraTroco.isNull());
  EXPECT_TRUE(LinhasTorre().value(0).startsWith("R$ 12,50")) << LinhasTorre().join('|').toStdString();
  EXPECT_EQ(Nome, QStringList({"Troco", "R$ 12,50"}));
  // Without it the display is left alone; the text is taken as given.
  Proceda->ListaConfigLocal.clear();
  LimpaTorre();
  EXPECT_EQ(Mostrar("", [](TMelvoraTroco& t) { t.close(); }), "R$ ");
  EXPECT_TRUE(LinhasTorre().join(QString()).trimmed().isEmpty());
}

TEST_F(Troco, TrocoPeloTeclado) {
  const QRect tela = QGuiApplication::primaryScreen()->geometry();
  bool fechou = false;
  Mostrar("12.345,50", [&](TMelvoraTroco& t) {
    // Centred on the screen, sized by its panel.
    EXPECT_EQ(t.size(), t.PnTroco->size());
    EXPECT_TRUE(tela.contains(t.frameGeometry())) << tela.width() << "x" << tela.height();
    EXPECT_EQ(t.pos(), QPoint((tela.width() - t.width()) / 2, (tela.height() - t.height()) / 2));
    EXPECT_EQ(NomeFocado(), "TrocoOk");
    // The amount is whole beside the side label.
    EXPECT_LE(QFontMetrics(t.PnLbTroco->font()).horizontalAdvance(t.PnLbTroco->text()), t.PnLbTroco->width());
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty())
      t.grab().save(captura + "/troco.png");
    const QPointer<TMelvoraTroco> caixa(&t);
    Tecla(Qt::Key_Return, "\r");
    fechou = caixa.isNull() || !caixa->isVisible();
  });
  EXPECT_TRUE(fechou);
  // Any character key closes it too.
  fechou = false;
  Mostrar("3,00", [&](TMelvoraTroco& t) {
    const QPointer<TMelvoraTroco> caixa(&t);
    Tecla(Qt::Key_X, "x");
    fechou = caixa.isNull() || !caixa->isVisible();
  });
  EXPECT_TRUE(fechou);
}

}  // namespace
