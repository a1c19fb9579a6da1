// The one handler of the exceptions that leave an event handler or main.
#include "support/teste.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTcpServer>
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

// The network server away: the action that meets it names it once for the
// outage (the warning of the lost server, not a second box of what escaped
// the key), and so does every action after it until the server is back; a
// new outage is told again. Another server lost during the outage, and an
// error that is no lost connection, are still shown.
TEST_F(TesteAplicacao, ServidorForaNomeadoUmaVezPorQueda) {
  unsigned porta = 0;
  {
    QTcpServer livre;
    ASSERT_TRUE(livre.listen(QHostAddress::LocalHost, 0));
    porta = livre.serverPort();
  }
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  TConexao& rede = Proceda->VarnelRede;
  const QString host = rede.HostName;
  const unsigned portaDoServidor = rede.Port;
  const bool local = rede.UsarServidorLocal;
  const auto voltar = [&] {
    rede.Disconnect();
    rede.HostName = host;
    rede.Port = portaDoServidor;
    rede.UsarServidorLocal = local;
    rede.Garantir();
  };
  struct Volta {
    std::function<void()> f;
    ~Volta() { f(); }
  } volta{voltar};
  const auto cair = [&] {
    rede.Disconnect();
    rede.HostName = QStringLiteral("127.0.0.1");
    rede.Port = porta;
    rede.UsarServidorLocal = false;
  };
  // Another server away at the same time (this machine's own, say): a
  // connection of its own, with nobody told when it is lost.
  TConexao outra;
  outra.HostName = QStringLiteral("127.0.0.2");
  outra.Port = porta;
  outra.UsarServidorLocal = false;
  outra.TempoLimite = 2;
  // A key whose handler reads the network database (or the other server).
  const auto tecla = [&](const QString& sql = QStringLiteral("select 1"), TConexao* conexao = nullptr) {
    try {
      TConsulta q(conexao ? conexao : &rede);
      q.SetSQL(sql);
      q.Open();
    } catch (...) {
      TratarExcecaoAtual(QStringLiteral("DEntrada"));
    }
  };
  const auto avisos = [&](const QString& servidor = QStringLiteral("127.0.0.1")) {
    int n = 0;
    for (const auto& m : Roteiro.Mensagens()) n += m.Texto.contains(servidor);
    return n;
  };
  rede.Garantir();
  for (int queda = 1; queda <= 2; ++queda) {
    SCOPED_TRACE(queda);
    cair();
    for (int vez = 1; vez <= 3; ++vez) {
      tecla();
      EXPECT_EQ(avisos(), queda) << vez << Roteiro.Textos().toStdString();
    }
    // The other server's loss met in this outage is told, by its name.
    tecla(QStringLiteral("select 1"), &outra);
    EXPECT_EQ(avisos(QStringLiteral("127.0.0.2")), queda) << Roteiro.Textos().toStdString();
    EXPECT_EQ(avisos(), queda);
    EXPECT_TRUE(Proceda->ServidorForaDoAr());
    voltar();
    EXPECT_FALSE(Proceda->ServidorForaDoAr());
  }
  const size_t antes = Roteiro.Mensagens().size();
  tecla(QStringLiteral("select * from tabela_que_nao_existe"));
  EXPECT_EQ(Roteiro.Mensagens().size(), antes + 1) << Roteiro.Textos().toStdString();
  QFile log(ArquivoErros());
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("[DEntrada] ")));
}

}  // namespace
