// A window refusing the user's input while a device call runs: keys and
// clicks aimed at it or inside it are dropped, other windows keep theirs,
// and the window neither changes its look nor stays refusing afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "shared/entrada_recusada.h"

Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

// Reads each key typed into the widget it watches.
class TLeitorDeTeclas : public QObject {
public:
  explicit TLeitorDeTeclas(std::function<void(const QString&)> ler) : m_ler(std::move(ler)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    m_ler(static_cast<QKeyEvent*>(e)->text());
    return true;
  }

private:
  std::function<void(const QString&)> m_ler;
};

void Digitar(QWidget* w, const QString& texto) {
  for (const QChar c : texto) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w, &release);
  }
}

// The program back in its event loop, waiting for input (where the keys
// held are read), for a moment.
void VoltarAoLaco() {
  QEventLoop laco;
  QTimer::singleShot(30, &laco, &QEventLoop::quit);
  laco.exec();
}

void Clicar(QWidget* w) {
  const QPointF p(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

TEST(EntradaRecusada, JanelaRecusaTeclasECliquesSoEnquantoOcupada) {
  QWidget janela, outra;
  auto* campo = new QLineEdit(&janela);
  auto* botao = new QPushButton(QStringLiteral("OK"), &janela);
  auto* layout = new QVBoxLayout(&janela);
  layout->addWidget(campo);
  layout->addWidget(botao);
  auto* campoOutra = new QLineEdit(&outra);
  janela.show();
  outra.show();
  int cliques = 0;
  QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });

  RecusarEntrada(&janela, true);
  EXPECT_TRUE(EntradaRecusada(&janela));
  EXPECT_FALSE(EntradaRecusada(&outra));
  Digitar(campo, QStringLiteral("123"));
  Clicar(botao);
  Digitar(campoOutra, QStringLiteral("9"));
  EXPECT_EQ(campo->text(), QString());
  EXPECT_EQ(cliques, 0);
  EXPECT_EQ(campoOutra->text(), QStringLiteral("9"));  // another window keeps its input
  // Its look stays: nothing switched to the disabled state.
  EXPECT_TRUE(janela.isEnabled());
  EXPECT_TRUE(campo->isEnabled());

  // Twice on, once off: the window takes input again; the keys typed while
  // it was busy come then, in their order, before any typed after; the click
  // stays dropped.
  RecusarEntrada(&janela, true);
  RecusarEntrada(&janela, false);
  EXPECT_FALSE(EntradaRecusada(&janela));
  Digitar(campo, QStringLiteral("45"));
  EXPECT_EQ(campo->text(), QString());
  VoltarAoLaco();
  EXPECT_EQ(campo->text(), QStringLiteral("12345"));
  Clicar(botao);
  EXPECT_EQ(cliques, 1);
  Digitar(campo, QStringLiteral("6"));
  EXPECT_EQ(campo->text(), QStringLiteral("123456"));
}

// Keys typed while the window is busy go, once it is free, where its focus
// is then (the payment field the busy step moved it to), not where it was.
TEST(EntradaRecusada, TeclasRetidasVaoParaOFocoDeDepois) {
  QWidget janela;
  auto* codigo = new QLineEdit(&janela);
  auto* valor = new QLineEdit(&janela);
  auto* layout = new QVBoxLayout(&janela);
  layout->addWidget(codigo);
  layout->addWidget(valor);
  janela.show();
  codigo->setFocus();
  RecusarEntrada(&janela, true);
  Digitar(codigo, QStringLiteral("50"));
  valor->setFocus();
  RecusarEntrada(&janela, false);
  VoltarAoLaco();
  EXPECT_EQ(codigo->text(), QString());
  EXPECT_EQ(valor->text(), QStringLiteral("50"));
}

// The busy call that ends pumps events on its way out (the register's item
// printed, its key's handler not over): the keys typed ahead wait for the
// handler to return, and come in order when the program waits for input,
// also those that make it busy again on the way (each item printed).
TEST(EntradaRecusada, TeclasRetidasEsperamOFimDaChamadaOcupada) {
  QWidget janela;
  auto* campo = new QLineEdit(&janela);
  auto* layout = new QVBoxLayout(&janela);
  layout->addWidget(campo);
  janela.show();
  campo->setFocus();
  QString lidas;
  bool dentroDoTratamento = false;
  QStringList entregasDentro;
  // Each key read: the handler makes the window busy (the printer), frees
  // it, and pumps events before it returns.
  auto* leitor = new TLeitorDeTeclas([&](const QString& t) {
    lidas += t;
    if (dentroDoTratamento) entregasDentro << t;
    dentroDoTratamento = true;
    RecusarEntrada(&janela, true);
    RecusarEntrada(&janela, false);
    QCoreApplication::processEvents();
    dentroDoTratamento = false;
  });
  campo->installEventFilter(leitor);
  RecusarEntrada(&janela, true);
  Digitar(campo, QStringLiteral("F5"));
  RecusarEntrada(&janela, false);
  QCoreApplication::processEvents();
  EXPECT_EQ(lidas, QString());  // still inside the busy call
  VoltarAoLaco();
  EXPECT_EQ(lidas, QStringLiteral("F5"));
  EXPECT_TRUE(entregasDentro.isEmpty()) << entregasDentro.join(QLatin1Char(' ')).toStdString();
  campo->removeEventFilter(leitor);
  delete leitor;
}

// The last key held is a press whose release came after the window was free
// again (a key still down): its handler makes the window busy and frees it
// (an item printed), which leaves nothing held and nothing refusing while
// the delivery is still under way; the delivery ends sound, and the window
// goes on taking keys and being made busy.
TEST(EntradaRecusada, UltimaTeclaRetidaOcupaALiberaAJanela) {
  QWidget janela;
  auto* campo = new QLineEdit(&janela);
  auto* layout = new QVBoxLayout(&janela);
  layout->addWidget(campo);
  janela.show();
  campo->setFocus();
  QString lidas;
  TLeitorDeTeclas leitor([&](const QString& t) {
    lidas += t;
    RecusarEntrada(&janela, true);
    RecusarEntrada(&janela, false);
  });
  campo->installEventFilter(&leitor);
  RecusarEntrada(&janela, true);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(campo, &press);
  RecusarEntrada(&janela, false);
  VoltarAoLaco();
  EXPECT_EQ(lidas, QStringLiteral("\r"));
  Digitar(campo, QStringLiteral("7"));
  EXPECT_EQ(lidas, QStringLiteral("\r7"));
  RecusarEntrada(&janela, true);
  EXPECT_TRUE(EntradaRecusada(&janela));
  RecusarEntrada(&janela, false);
  EXPECT_FALSE(EntradaRecusada(&janela));
  campo->removeEventFilter(&leitor);
}

// Tells each shortcut that reaches the widget it watches.
class TLeitorDeAtalho : public QObject {
public:
  explicit TLeitorDeAtalho(std::function<void()> ler) : m_ler(std::move(ler)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Shortcut) m_ler();
    return false;
  }

private:
  std::function<void()> m_ler;
};

// A button's Alt key typed while the window is busy (Alt+X on "Bai&xa"
// right after the Enter that reads the titles) waits with the keys typed
// before it, neither run at once by its shortcut nor lost, and clicks the
// button when it is delivered, after them.
TEST(EntradaRecusada, AtalhoRetidoClicaNaEntrega) {
  QWidget janela;
  auto* campo = new QLineEdit(&janela);
  auto* botao = new QPushButton(QStringLiteral("Bai&xa"), &janela);
  auto* layout = new QVBoxLayout(&janela);
  layout->addWidget(campo);
  layout->addWidget(botao);
  janela.show();
  QApplication::setActiveWindow(&janela);
  campo->setFocus();
  // What the field held when the button's key reached it (Qt then clicks it
  // a moment later, animated).
  QStringList cliques;
  TLeitorDeAtalho leitor([&] { cliques << campo->text(); });
  botao->installEventFilter(&leitor);
  const auto altX = [&] {
    // As the window system hands a key: the shortcuts' look first.
    if (!qt_sendShortcutOverrideEvent(campo, 0, Qt::Key_X, Qt::AltModifier, QStringLiteral("x"), false, 1)) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, QStringLiteral("x"));
      QCoreApplication::sendEvent(campo, &press);
    }
  };
  RecusarEntrada(&janela, true);
  Digitar(campo, QStringLiteral("12"));
  altX();
  Digitar(campo, QStringLiteral("3"));  // typed after it, delivered after it
  QCoreApplication::processEvents();
  EXPECT_TRUE(cliques.isEmpty());
  RecusarEntrada(&janela, false);
  for (int i = 0; i < 50 && cliques.isEmpty(); ++i) VoltarAoLaco();
  EXPECT_EQ(cliques, QStringList{QStringLiteral("12")});
  EXPECT_EQ(campo->text(), QStringLiteral("123"));
  // Not busy, the key is the button's at once.
  altX();
  for (int i = 0; i < 50 && cliques.size() < 2; ++i) VoltarAoLaco();
  EXPECT_EQ(cliques.size(), 2);
  botao->removeEventFilter(&leitor);
}

TEST(EntradaRecusada, JanelaFechadaEnquantoRecusaNaoDeixaFiltro) {
  auto* janela = new QWidget;
  RecusarEntrada(janela, true);
  delete janela;
  QWidget nova;
  auto* campo = new QLineEdit(&nova);
  nova.show();
  Digitar(campo, QStringLiteral("7"));
  EXPECT_EQ(campo->text(), QStringLiteral("7"));
  RecusarEntrada(&nova, false);  // nothing to undo
  EXPECT_FALSE(EntradaRecusada(&nova));
}

}  // namespace
