// The one handler of the exceptions that leave an event handler or main.
#include "support/teste.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcutEvent>
#include <QVBoxLayout>
#include <stdexcept>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/proceda.h"
#include "shell/aplicacao_varnel.h"

namespace {

class TesteAplicacao : public TesteComBanco {};

TEST_F(TesteAplicacao, ExcecaoQueEscapaEhRegistradaEMostrada) {
  const struct {
    std::function<void()> lancar;
    const char* texto;  // "" for the silent abort
  } casos[] = {
      {[] { throw ErroBanco(QStringLiteral("Can't connect to server on '10.0.0.9' (115)"), 2002); },
       "Can't connect to server on '10.0.0.9' (115)"},
      {[] { throw std::runtime_error("vetor fora do limite"); }, "vetor fora do limite"},
      {[] { throw 42; }, "falha desconhecida"},
      {[] { throw EAbort{}; }, ""},
  };
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const size_t antes = Roteiro.Mensagens().size();
    QString mostrado;
    try {
      c.lancar();
    } catch (...) {
      mostrado = TratarExcecaoAtual(QStringLiteral("BtGravarClick"));
    }
    if (!*c.texto) {
      // The silent abort: nothing shown, nothing logged.
      EXPECT_TRUE(mostrado.isEmpty());
      EXPECT_EQ(Roteiro.Mensagens().size(), antes);
      continue;
    }
    ASSERT_EQ(Roteiro.Mensagens().size(), antes + 1);
    const MensagemMostrada& m = Roteiro.Mensagens().back();
    EXPECT_TRUE(m.Texto.startsWith("ANA, ")) << m.Texto.toStdString();
    EXPECT_TRUE(m.Texto.contains(QString::fromUtf8(c.texto)));
    EXPECT_EQ(m.Tipo, "ERRO");
    EXPECT_EQ(mostrado, m.Texto);
    QFile log(ArquivoErros());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString linhas = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(linhas.contains("[BtGravarClick] " + QString::fromUtf8(c.texto)));
  }
  EXPECT_TRUE(ArquivoErros().startsWith(Pasta()));
}

// A failed statement that carries a password reaches the error log masked.
TEST_F(TesteAplicacao, ErroComSenhaRegistradoSemEla) {
  try {
    throw ErroBanco(QStringLiteral("grant all on *.* to 'ana'@'%' identified by 'Segredo9' falhou"), 1045);
  } catch (...) {
    TratarExcecaoAtual(QStringLiteral("BtGravarClick"));
  }
  QFile log(ArquivoErros());
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString linhas = QString::fromUtf8(log.readAll());
  EXPECT_TRUE(linhas.contains("identified by '***' falhou")) << linhas.toStdString();
  EXPECT_FALSE(linhas.contains("Segredo9"));
}

// A button's Alt key clicks it before the next key is read: the key typed
// right after it reaches what the click opened. A button with a menu and a
// key two buttons share are left to Qt.
TEST_F(TesteAplicacao, BotaoDoAtalhoClicaNaHora) {
  QWidget janela;
  auto* campo = new QLineEdit(&janela);
  auto* baixa = new QPushButton(QStringLiteral("Bai&xa"), &janela);
  auto* comMenu = new QPushButton(QStringLiteral("&Menu"), &janela);
  QMenu menu;
  comMenu->setMenu(&menu);
  auto* layout = new QVBoxLayout(&janela);
  for (QWidget* w : {static_cast<QWidget*>(campo), static_cast<QWidget*>(baixa), static_cast<QWidget*>(comMenu)})
    layout->addWidget(w);
  int cliques = 0;
  QObject::connect(baixa, &QPushButton::clicked, [&] {
    ++cliques;
    campo->setFocus();  // the panel the button opens takes the keys
  });
  janela.show();
  QApplication::setActiveWindow(&janela);
  const struct {
    QAbstractButton* botao;
    bool ambiguo, clicadoNaHora;
  } casos[] = {{baixa, false, true}, {baixa, true, false}, {comMenu, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.botao->text().toStdString() + (c.ambiguo ? " ambiguous" : ""));
    cliques = 0;
    QShortcutEvent atalho(c.botao->shortcut(), 0, c.ambiguo);
    EXPECT_EQ(ClicarBotaoDoAtalho(c.botao, &atalho), c.clicadoNaHora);
    EXPECT_EQ(cliques, c.clicadoNaHora && c.botao == baixa ? 1 : 0);
  }
  // Any other event is Qt's.
  QEvent outro(QEvent::KeyPress);
  EXPECT_FALSE(ClicarBotaoDoAtalho(baixa, &outro));
  EXPECT_EQ(QApplication::focusWidget(), campo);
}

}  // namespace
