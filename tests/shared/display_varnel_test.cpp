// The message box window: its size rules, colours, button layout and the
// hub's inactivity timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "shared/display_varnel.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

struct CasoMedida {
  int comprimento, larguraTexto;
  const char* tipo;
  int opcao, largura, larguraTela;
  int esperadaLargura, esperadasLinhas, esperadaAltura;
};

TEST(MedirMensagem, LarguraLinhasEAltura) {
  const CasoMedida casos[] = {
      // Short text: as wide as the text plus picture and margin, two lines.
      {79, 300, "OK", 0, 0, 800, 300 + 59 + 30, 2, 2 * 19 + 23 + 47},
      // From 80 characters on: fixed width, one more line per 70 characters.
      {80, 900, "OK", 0, 0, 800, 59 + 410, 3, 3 * 19 + 23 + 47},
      {700, 900, "OK", 0, 0, 1024, 59 + 410, 12, 12 * 25 + 40 + 47},
      {100, 900, "ERRO", 0, 350, 1024, 350, 3, 3 * 25 + 40 + 47},
      {10, 50, "OK", 0, 40, 800, 40, 2, 108},
      // A question is at least 200 wide; option codes above 0 widen to 600,
      // but 5000 and -1 do not.
      {5, 40, "?", 0, 0, 800, 200, 2, 108},
      {5, 40, "?", 1234, 0, 800, 600, 2, 108},
      {5, 40, "OK", 7, 0, 800, 600, 2, 108},
      {5, 40, "?", 5000, 0, 800, 200, 2, 108},
      {5, 40, "OK", -1, 0, 800, 129, 2, 108},
      {5, 40, "OK", 0, 700, 800, 700, 2, 108},
  };
  for (const auto& c : casos) {
    const MedidaMensagem m = MedirMensagem(c.comprimento, c.larguraTexto, 59, QString::fromLatin1(c.tipo), c.opcao,
                                           c.largura, c.larguraTela, 47);
    SCOPED_TRACE(testing::Message() << c.comprimento << " " << c.tipo << " " << c.opcao << " " << c.largura);
    EXPECT_EQ(m.Largura, c.esperadaLargura);
    EXPECT_EQ(m.Linhas, c.esperadasLinhas);
    EXPECT_EQ(m.Altura, c.esperadaAltura);
  }
}

TEST(CoresDaMensagem, CincoCoresMudamOFundo) {
  const QColor branco(255, 255, 255), preto(0, 0, 0);
  const struct {
    int cor;
    QColor texto, fundo;
    bool mudaFundo;
  } casos[] = {
      {0x0000FF, branco, QColor(128, 0, 0), true},      // red: white on maroon
      {0x800000, branco, QColor(0, 0, 128), true},      // navy
      {0x008000, branco, QColor(0, 128, 0), true},      // green
      {0x00FFFF, QColor(255, 255, 0), preto, true},     // yellow on black
      {0xFFFFFF, branco, preto, true},                  // white on black
      {0x000000, preto, QColor(), false},               // only the text
      {0xFF0000, QColor(0, 0, 255), QColor(), false},   // blue text
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cor);
    const CoresMensagem r = CoresDaMensagem(c.cor);
    EXPECT_EQ(r.Texto, c.texto);
    EXPECT_EQ(r.MudaFundo, c.mudaFundo);
    if (c.mudaFundo) {
      EXPECT_EQ(r.Fundo, c.fundo);
    }
  }
}

int LarguraTela() { return QGuiApplication::primaryScreen()->geometry().width(); }

TEST(DisplayVarnel, TamanhoDaCaixaPeloTexto) {
  const struct {
    int comprimento;
    int linhas;
  } casos[] = {{79, 2}, {80, 3}, {700, 12}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.comprimento);
    TDisplayVarnel caixa;
    caixa.Preparar(QString(c.comprimento, QLatin1Char('x')), QStringLiteral("Atenção"), QStringLiteral("OK"), 0,
                   CorMensagem::Vermelho, 0, 0);
    const int larguraEsperada = c.comprimento < 80 ? caixa.Lb->width() + 59 + 30 : 59 + 410;
    const int alturaEsperada = LarguraTela() > 800 ? c.linhas * 25 + 40 + 47 : c.linhas * 19 + 23 + 47;
    EXPECT_EQ(caixa.width(), larguraEsperada);
    EXPECT_EQ(caixa.height(), alturaEsperada);
    EXPECT_EQ(caixa.windowTitle(), QStringLiteral("Atenção"));
    EXPECT_TRUE(caixa.MemoMensagem->toPlainText().startsWith(QLatin1Char('\n')));
    // The OK button stands in the middle.
    EXPECT_EQ(caixa.BtOk->x(), (caixa.width() - caixa.BtOk->width()) / 2);
  }
}

TEST(DisplayVarnel, BotoesSimENaoComESemContagem) {
  for (int contagem : {0, 3}) {
    SCOPED_TRACE(contagem);
    TDisplayVarnel caixa;
    const int larguraProjeto = caixa.BtSim->width();
    caixa.Preparar(QStringLiteral("Confirma?"), QStringLiteral("Responda-me"), QStringLiteral("?"), 0,
                   CorMensagem::Amarelo, contagem, 0);
    if (contagem > 0) {
      EXPECT_EQ(caixa.BtSim->width(), larguraProjeto);
      EXPECT_TRUE(caixa.TempoResposta->isActive());
      EXPECT_EQ(caixa.TempoResposta->interval(), 1000);
    } else {
      EXPECT_EQ(caixa.BtSim->width(), caixa.BtNao->width());
      EXPECT_FALSE(caixa.TempoResposta->isActive());
    }
    const int sim = caixa.BtSim->width(), nao = caixa.BtNao->width();
    EXPECT_EQ(caixa.BtSim->x(), (caixa.width() - sim - nao) / 2);
    EXPECT_EQ(caixa.BtNao->x(), caixa.BtSim->x() + sim + 12);
    EXPECT_EQ(TDisplayVarnel::Contagem(), contagem);
  }
}

TEST(DisplayVarnel, CoresAplicadasAoPainelEAoTexto) {
  TDisplayVarnel caixa;
  caixa.Preparar(QStringLiteral("Falhou"), QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho,
                 0, 0);
  EXPECT_EQ(caixa.PnMensagem->palette().color(QPalette::Window), QColor(128, 0, 0));
  EXPECT_EQ(caixa.MemoMensagem->palette().color(QPalette::Text), QColor(255, 255, 255));
  EXPECT_EQ(caixa.MemoMensagem->palette().color(QPalette::Base), QColor(128, 0, 0));
}

TEST(DisplayVarnel, OpcaoDecideJanelaComumOuSempreNaFrente) {
  for (int opcao : {0, 1234}) {
    TDisplayVarnel caixa;
    caixa.Preparar(QStringLiteral("Aviso"), QStringLiteral("Atenção"), QStringLiteral("OK"), opcao,
                   CorMensagem::Vermelho, 0, 0);
    EXPECT_EQ(bool(caixa.windowFlags() & Qt::WindowStaysOnTopHint), opcao != 1234) << opcao;
  }
}

// Mouse moves over the box and closing it count as activity for the hub's
// inactivity timer.
class DisplayVarnelAtividade : public TesteComBanco {};

TEST_F(DisplayVarnelAtividade, MovimentoEFechamentoReiniciamTempoFilme) {
  QPointer<TDisplayVarnel> caixa = new TDisplayVarnel;
  caixa->Preparar(QStringLiteral("Aviso"), QStringLiteral("Atenção"), QStringLiteral("OK"), 0,
                  CorMensagem::Vermelho, 5, 0);
  caixa->show();
  ASSERT_FALSE(Proceda->TempoFilme.isActive());
  QMouseEvent movimento(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(caixa->MemoMensagem->viewport(), &movimento);
  EXPECT_TRUE(Proceda->TempoFilme.isActive());

  Proceda->TempoFilme.stop();
  caixa->close();
  ASSERT_TRUE(caixa);  // freed once the event loop runs again
  EXPECT_TRUE(Proceda->TempoFilme.isActive());
  EXPECT_FALSE(caixa->TempoResposta->isActive());
  EXPECT_TRUE(caixa->BtOk->isHidden());
  EXPECT_TRUE(caixa->Exclamacao->isHidden());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(caixa);
  Proceda->TempoFilme.stop();

  // An empty inactivity duration (0) means never: activity leaves it stopped.
  Proceda->TempoFilme.setInterval(0);
  QPointer<TDisplayVarnel> outra = new TDisplayVarnel;
  outra->Preparar(QStringLiteral("Aviso"), QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho,
                  5, 0);
  outra->show();
  QApplication::sendEvent(outra->MemoMensagem->viewport(), &movimento);
  EXPECT_FALSE(Proceda->TempoFilme.isActive());
  outra->close();
  EXPECT_FALSE(Proceda->TempoFilme.isActive());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
