// Keys typed into a window of ours while it had the keys and read only after
// it closed, on a real X display: a drop-down list or a question answered
// and gone while the program was busy (a slow statement), the keys typed on
// meanwhile still addressed by the window system to its window. They go to
// the window that has the keys now, in the order typed, not nowhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <functional>
#include <memory>

#include "shared/teclas_adiante.h"
#include "tela_real/tela_real.h"

namespace {

// A wait until the condition holds: long enough for a window manager on a
// loaded machine (a two-core run of the suite, the roads beside it).
bool Esperar(const std::function<bool()>& condicao, int ms = 60000) {
  QElapsedTimer relogio;
  relogio.start();
  while (!condicao()) {
    if (relogio.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

class TeclasDeJanelaFechada : public ::testing::Test {
protected:
  // One display and one application for the suite's cases: the window
  // system's link is made once in a program.
  static void SetUpTestSuite() {
    m_logs = std::make_unique<QTemporaryDir>();
    m_tela = std::make_unique<TTelaVirtual>();
    if (!m_logs->isValid() || !m_tela->Iniciar(QSize(1024, 768), m_logs->path(), &m_erro)) return;
    qputenv("DISPLAY", m_tela->Display().toLocal8Bit());
    static char nome[] = "teclas", plataforma[] = "-platform", xcb[] = "xcb";
    static char* argv[] = {nome, plataforma, xcb, nullptr};
    static int argc = 3;
    m_app = std::make_unique<QApplication>(argc, argv);
    TeclasDeJanelasFechadas();
  }
  static void TearDownTestSuite() {
    m_app.reset();
    if (m_tela) m_tela->Parar();
    m_tela.reset();
    m_logs.reset();
  }
  void SetUp() override { ASSERT_TRUE(m_app) << m_erro.toStdString(); }

  // The window made active and given the keys. Asked again while it is not:
  // a request made before the window manager took the window is lost.
  bool Ativar(QWidget& janela) {
    QElapsedTimer pedido;
    return Esperar([&] {
      if (janela.isActiveWindow() && m_tela->TemOTeclado(janela.winId())) return true;
      if (!pedido.isValid() || pedido.elapsed() > 500) {
        janela.activateWindow();
        pedido.start();
      }
      return false;
    });
  }

  // The window whose field the keys are typed into, shown.
  static QLineEdit* CampoNaJanela(QWidget& dona) {
    dona.setWindowTitle(QStringLiteral("Dona"));
    auto* campo = new QLineEdit(&dona);
    dona.resize(400, 120);
    dona.show();
    return campo;
  }

  static inline std::unique_ptr<QTemporaryDir> m_logs;
  static inline std::unique_ptr<TTelaVirtual> m_tela;
  static inline std::unique_ptr<QApplication> m_app;
  static inline QString m_erro;
};

TEST_F(TeclasDeJanelaFechada, ChegamAJanelaQueFicouComAsTeclas) {
  // The window that goes: a list over its field's window, or a question
  // modal to it; each deleted once closed, as the program's are.
  for (const bool pergunta : {false, true}) {
    SCOPED_TRACE(pergunta ? "pergunta" : "lista");
    QWidget dona;
    QLineEdit* campo = CampoNaJanela(dona);
    ASSERT_TRUE(Ativar(dona));
    campo->setFocus();

    auto* janela = pergunta ? new QWidget(&dona, Qt::Dialog) : new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    if (pergunta) janela->setWindowModality(Qt::ApplicationModal);
    auto* busca = new QLineEdit(janela);
    janela->setGeometry(50, 60, 200, 150);
    janela->winId();
    if (!pergunta) janela->windowHandle()->setTransientParent(dona.windowHandle());
    janela->show();
    busca->setFocus();
    ASSERT_TRUE(Ativar(*janela));

    // Typed while the program reads nothing (a statement running): the
    // window system addresses every key to that window, which is closed and
    // deleted before a key is read.
    ASSERT_TRUE(m_tela->Digitar(QStringLiteral("abc")));
    janela->hide();
    delete janela;
    dona.activateWindow();

    EXPECT_TRUE(Esperar([&] { return campo->text() == QLatin1String("abc"); }, 30000))
        << "the field read \"" << campo->text().toStdString() << "\"";
  }
}

// A window the user did not ask for, opened by a key of a field (the
// register's first key of a sale opens the sellers' search): the keys
// typed after that key, before the window had the keys, were typed for the
// field. They are held while the window is open (the keys typed in it go
// to it) and reach the field, in the order typed, once its window has the
// keys again.
TEST_F(TeclasDeJanelaFechada, TeclasAdianteDeJanelaNaoPedidaVoltamAoCampo) {
  QWidget dona;
  QLineEdit* campo = CampoNaJanela(dona);
  ASSERT_TRUE(Ativar(dona));
  campo->setFocus();

  // The key that opens the window; the ones after it typed while the
  // program prepares the window (a statement running: nothing read).
  TeclasDoCampoAteAVolta(campo);
  ASSERT_TRUE(m_tela->Digitar(QStringLiteral("*2")));
  auto* janela = new QWidget(&dona, Qt::Dialog);
  janela->setWindowTitle(QStringLiteral("Busca"));
  janela->setWindowModality(Qt::WindowModal);
  auto* busca = new QLineEdit(janela);
  janela->setGeometry(50, 60, 200, 150);
  janela->show();
  busca->setFocus();
  ASSERT_TRUE(Ativar(*janela));
  EXPECT_GT(TeclasAdianteRetidas(), 0);
  // Typed in the window once it has the keys, after the look a person
  // gives a window that came: its own.
  QThread::msleep(500);
  ASSERT_TRUE(m_tela->Digitar(QStringLiteral("ana")));
  EXPECT_TRUE(Esperar([&] { return busca->text() == QLatin1String("ana"); }, 30000))
      << "the window's field read \"" << busca->text().toStdString() << "\"";
  EXPECT_EQ(campo->text(), "");
  janela->hide();
  delete janela;
  dona.activateWindow();
  EXPECT_TRUE(Esperar([&] { return campo->text() == QLatin1String("*2"); }, 30000))
      << "the field read \"" << campo->text().toStdString() << "\"";
  EXPECT_EQ(TeclasAdianteRetidas(), 0);
}

}  // namespace
