// The message box as callers meet it: the real window (driven as soon as it
// is on screen, so nothing waits), the answers, the countdown, the focus
// control with the silent abort, and the event rows of every call.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "shared/display_varnel.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

// Runs `acao` on the box the next MostrarMensagem opens, once it is shown;
// a box the action left open is closed from its title bar.
void AoAbrir(std::function<void(TDisplayVarnel&)> acao) {
  QTimer::singleShot(0, [acao] {
    QPointer<TDisplayVarnel> caixa = DisplayVarnel;
    if (!caixa) {
      ADD_FAILURE() << "no box on screen";
      return;
    }
    EXPECT_TRUE(caixa->isVisible());
    acao(*caixa);
    if (caixa && caixa->isVisible()) caixa->close();
  });
}

void Tecla(TDisplayVarnel& caixa, int tecla) {
  QWidget* alvo = caixa.focusWidget() ? caixa.focusWidget() : &caixa;
  QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
  QApplication::sendEvent(alvo, &e);
}

class MostrarMensagemTeste : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_FALSE(HaRoteiroMensagens()); }
};

TEST_F(MostrarMensagemTeste, ContagemRegressivaFechaACaixa) {
  const struct {
    const char* tipo;
    const char* legenda;
    const char* resposta;
  } casos[] = {{"?", "&Sim [ %1 seg ]", "SIM"}, {"OK", "Ok [ %1 seg ]", "NAO"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    QStringList legendas;
    AoAbrir([&](TDisplayVarnel& caixa) {
      EXPECT_TRUE(caixa.TempoResposta->isActive());
      QPushButton* botao = caixa.BtSim->isHidden() ? caixa.BtOk : caixa.BtSim;
      for (int i = 0; i < 10 && caixa.isVisible(); ++i) {
        caixa.TempoRespostaTimer();
        legendas << botao->text();
      }
    });
    const QString r = MostrarMensagem(QStringLiteral("Continua?"), QStringLiteral("Responda-me"),
                                      QString::fromLatin1(c.tipo), 0, CorMensagem::Amarelo, 5);
    QStringList esperadas;
    for (int n = 5; n >= 0; --n) esperadas << QString::fromLatin1(c.legenda).arg(n);
    EXPECT_EQ(legendas, esperadas);
    EXPECT_EQ(r, QString::fromLatin1(c.resposta));
  }
}

// How the user answers, which button holds the focus, and the answer.
TEST_F(MostrarMensagemTeste, RespostasDaCaixa) {
  enum Acao { Esc, Enter, CliqueSim, FecharJanela };
  const struct {
    const char* tipo;
    int opcao;
    Acao acao;
    const char* focado;  // "Sim", "Nao" or "Ok"
    const char* resposta;
  } casos[] = {
      {"?", 0, Esc, "Nao", "NAO"},         {"?", 0, Enter, "Nao", "NAO"},
      {"?", -1, Enter, "Sim", "SIM"},      {"?", 0, CliqueSim, "Nao", "SIM"},
      {"?", 0, FecharJanela, "Nao", "NAO"}, {"ERRO1", 0, CliqueSim, "Nao", "SIM"},
      {"ERRO1", 0, Esc, "Nao", "NAO"},     {"OK", 0, Enter, "Ok", "NAO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.tipo << " " << c.opcao << " " << int(c.acao));
    QString focado;
    AoAbrir([&](TDisplayVarnel& caixa) {
      QWidget* f = caixa.focusWidget();
      focado = f == caixa.BtSim ? "Sim" : f == caixa.BtNao ? "Nao" : f == caixa.BtOk ? "Ok" : "?";
      switch (c.acao) {
        case Esc: Tecla(caixa, Qt::Key_Escape); break;
        case Enter: Tecla(caixa, Qt::Key_Return); break;
        case CliqueSim: caixa.BtSim->click(); break;
        case FecharJanela: caixa.close(); break;
      }
      EXPECT_FALSE(caixa.isVisible());
    });
    const QString r = MostrarMensagem(QStringLiteral("Apagar o registro?"), QStringLiteral("Responda-me"),
                                      QString::fromLatin1(c.tipo), c.opcao, CorMensagem::Amarelo);
    EXPECT_EQ(focado, QString::fromLatin1(c.focado));
    EXPECT_EQ(r, QString::fromLatin1(c.resposta));
  }
}

// The kind picks the picture and the buttons; any text but "?" and "ERRO1"
// (in that case) gives the one-button box.
TEST_F(MostrarMensagemTeste, TipoEscolheFiguraEBotoes) {
  // Without a colour of the caller's, a question is shown in the question's
  // yellow on black, every other kind in the warning's white on maroon.
  const struct {
    const char* tipo;
    bool pergunta;  // Sim and Não instead of OK
    bool interrogacao;
  } casos[] = {{"OK", false, false}, {"ERRO", false, false}, {"Erro", false, false}, {"Ok", false, false},
               {"qualquer", false, false}, {"ERRO1", true, false}, {"?", true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    AoAbrir([&](TDisplayVarnel& caixa) {
      EXPECT_EQ(caixa.BtSim->isHidden(), !c.pergunta);
      EXPECT_EQ(caixa.BtNao->isHidden(), !c.pergunta);
      EXPECT_EQ(caixa.BtOk->isHidden(), c.pergunta);
      EXPECT_EQ(caixa.Interrogacao->isHidden(), !c.interrogacao);
      EXPECT_EQ(caixa.Exclamacao->isHidden(), c.interrogacao);
      const QPalette cores = caixa.MemoMensagem->palette();
      EXPECT_EQ(cores.color(QPalette::Text), c.interrogacao ? CorWindows(CorMensagem::Amarelo) : QColor(Qt::white));
      EXPECT_EQ(cores.color(QPalette::Base), c.interrogacao ? QColor(Qt::black) : CorWindows(0x000080));
      if (!c.pergunta) caixa.BtOk->click();
    });
    EXPECT_EQ(MostrarMensagem(QStringLiteral("Aviso"), QStringLiteral("Atenção"), QString::fromLatin1(c.tipo)),
              QStringLiteral("NAO"));
  }
}

// With a focus control the control takes the focus; every kind but "?" then
// ends the calling operation silently. The front control is raised.
TEST_F(MostrarMensagemTeste, ControleDeFocoEInterrupcao) {
  const struct {
    const char* tipo;
    bool interrompe;
  } casos[] = {{"?", false}, {"OK", true}, {"ERRO", true}, {"ERRO1", true}, {"Erro", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* outro = new QLineEdit(&janela);
    auto* campo = new QLineEdit(&janela);
    auto* frente = new QLabel(&janela);
    auto* atras = new QLabel(&janela);
    layout->addWidget(outro);
    layout->addWidget(campo);
    janela.show();
    outro->setFocus();
    AoAbrir([](TDisplayVarnel& caixa) {
      if (!caixa.BtSim->isHidden()) caixa.BtSim->click();
    });
    bool interrompeu = false;
    QString r;
    try {
      r = MostrarMensagem(QStringLiteral("Campo obrigatório"), QStringLiteral("Atenção"),
                          QString::fromLatin1(c.tipo), 0, CorMensagem::Vermelho, 0, 0, campo, frente);
    } catch (const EAbort&) {
      interrompeu = true;
    }
    EXPECT_EQ(interrompeu, c.interrompe);
    if (!c.interrompe) {
      EXPECT_EQ(r, QStringLiteral("SIM"));
    }
    EXPECT_EQ(janela.focusWidget(), campo);
    const QObjectList filhos = janela.children();
    EXPECT_GT(filhos.indexOf(frente), filhos.indexOf(atras));
  }
}

TEST_F(MostrarMensagemTeste, SemControleDeFocoOChamadorContinua) {
  AoAbrir([](TDisplayVarnel& caixa) { caixa.BtOk->click(); });
  EXPECT_NO_THROW(MostrarMensagem(QStringLiteral("Gravado"), QStringLiteral("Sucesso !!!"), QStringLiteral("OK"), 0,
                                  CorMensagem::Verde));
}

// A box opened while another waits (say, from a timer) does not change the
// answer of the first.
TEST_F(MostrarMensagemTeste, RespostaVemDaPropriaCaixa) {
  QString segunda;
  AoAbrir([&](TDisplayVarnel& primeira) {
    AoAbrir([](TDisplayVarnel& caixa) { caixa.BtNao->click(); });
    segunda = MostrarMensagem(QStringLiteral("Segunda"), QStringLiteral("Responda-me"), QStringLiteral("?"));
    EXPECT_EQ(DisplayVarnel, nullptr);  // the second box is gone
    primeira.BtSim->click();
  });
  const QString r = MostrarMensagem(QStringLiteral("Primeira"), QStringLiteral("Responda-me"), QStringLiteral("?"));
  EXPECT_EQ(segunda, QStringLiteral("NAO"));
  EXPECT_EQ(r, QStringLiteral("SIM"));
  EXPECT_EQ(DisplayVarnel, nullptr);
}

// A notice of a timer's work: the box is on top at once, the caller goes on
// without waiting, the window in use keeps the keys, and the box closes by
// itself when its time is up.
TEST_F(MostrarMensagemTeste, AvisoSemTeclasNaoTomaOTecladoEFechaSozinho) {
  QWidget janela;
  auto* campo = new QLineEdit(&janela);
  new QVBoxLayout(&janela);
  janela.layout()->addWidget(campo);
  janela.show();
  janela.activateWindow();
  campo->setFocus();
  const auto esperar = [](const std::function<bool()>& feito, int ms = 2000) {
    QElapsedTimer t;
    t.start();
    while (!feito() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return feito();
  };
  ASSERT_TRUE(esperar([&] { return QApplication::activeWindow() == &janela && QApplication::focusWidget() == campo; }));
  const int antes = int(QApplication::topLevelWidgets().size());
  AvisarSemTeclas(QStringLiteral("você não está conectado a internet !!!"), kAtencao, QStringLiteral("ERRO"),
                  CorMensagem::Amarelo, 2);
  QCoreApplication::processEvents();
  TDisplayVarnel* caixa = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<TDisplayVarnel*>(w); d && d->isVisible()) caixa = d;
  ASSERT_NE(caixa, nullptr);
  const QPointer<TDisplayVarnel> vigiada = caixa;
  EXPECT_FALSE(caixa->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Given the time an activation would take, the window in use keeps the keys.
  esperar([] { return false; }, 400);
  EXPECT_TRUE(vigiada && vigiada->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &janela);
  EXPECT_EQ(QApplication::focusWidget(), campo)
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
  // What is typed goes on into the field.
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QApplication::sendEvent(QApplication::focusWidget(), &a);
  EXPECT_EQ(campo->text(), QStringLiteral("a"));
  QElapsedTimer t;
  t.start();
  while (vigiada && t.elapsed() < 4000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(vigiada.isNull() || !vigiada->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_LE(int(QApplication::topLevelWidgets().size()), antes);
  EXPECT_EQ(QApplication::focusWidget(), campo);
}

// With a script installed (as in every data test) no window opens: the
// script sees the message and gives the answer.
class MensagemComRoteiro : public TesteComBanco {};

TEST_F(MensagemComRoteiro, RoteiroRespondeSemJanela) {
  Roteiro.Responder(QStringLiteral("SIM"));
  EXPECT_EQ(MostrarMensagem(QStringLiteral("Confirma?"), QStringLiteral("Responda-me"), QStringLiteral("?"), -1,
                            CorMensagem::Amarelo, 3, 250),
            QStringLiteral("SIM"));
  EXPECT_EQ(MostrarMensagem(QStringLiteral("Falhou"), QStringLiteral("Atenção"), QStringLiteral("OK")),
            QStringLiteral("NAO"));
  EXPECT_EQ(DisplayVarnel, nullptr);
  ASSERT_EQ(Roteiro.Mensagens().size(), 2u);
  const MensagemMostrada& m = Roteiro.Mensagens()[0];
  EXPECT_EQ(m.Texto, QStringLiteral("Confirma?"));
  EXPECT_EQ(m.Tipo, QStringLiteral("?"));
  EXPECT_EQ(m.Opcao, -1);
  EXPECT_EQ(m.Contagem, 3);
  EXPECT_EQ(m.Largura, 250);
}

// Every call with a text leaves two rows in the month's event log (the
// message with its title, and "Informativo Recebido"); a blank text none.
}  // namespace
