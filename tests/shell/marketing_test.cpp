// The splash window: the version text of the executable's file version, the
// unit's number and text routines, the fitting to the screen, the hub's
// gauge and caption lent through the neighbour slots, and the mascot clip of
// the working folder.
#include <QDir>
#include <QProgressBar>
#include <QPaintEvent>
#include <QRegion>
#include <functional>

#include "shared/vizinhos.h"
#include "shell/marketing.h"
#include "shared/proceda.h"
#include "support/reprodutor_teste.h"
#include "support/teste.h"

namespace {

TEST(Marketing, VersaoENumeros) {
  EXPECT_EQ(TMarketing::PegaVersao("1.23.4.5"), "1.23.004-5");
  EXPECT_EQ(TMarketing::PegaVersao("1.23.40.0"), "1.23.040-0");
  EXPECT_EQ(TMarketing::PegaVersao("1.23.4.5").section('-', 0, 0), "1.23.004");
  EXPECT_EQ(StrZero(7, 3), "007");
  EXPECT_EQ(StrZero(1234, 3), "1234");
  EXPECT_EQ(StrZero(-7, 4), "-007");
  EXPECT_EQ(Replicate("ab", 3), "ababab");
  EXPECT_EQ(Replicate("ab", 0), "");
  EXPECT_EQ(Replicate("ab", -2), "");
  EXPECT_EQ(StringParaInteiro(" 1.234 "), 1234);
  EXPECT_EQ(StringParaInteiro("12/05"), 1205);
  EXPECT_EQ(StringParaInteiro("3*4"), 34);
  EXPECT_EQ(StringParaInteiro("1.2.3"), 0);
  EXPECT_EQ(StringParaInteiro("abc"), 0);
}

class MarketingTeste : public TesteComBanco {};

TEST_F(MarketingTeste, TelaGaugeLegendaEClipe) {
  {
    TMarketing splash;
    EXPECT_EQ(splash.windowTitle(), " Varnel Versão Windows");
    EXPECT_EQ(splash.PnAndamento->width(), 58);
    // A wide screen scales it by 100/70; a 5:4 one keeps its design size.
    const QSize antes = splash.size();
    TFormProceda::TipoVideo(&splash, 1280, 1024);
    EXPECT_EQ(splash.size(), antes);
    TFormProceda::TipoVideo(&splash, 1920, 1080);
    EXPECT_EQ(splash.width(), qRound(antes.width() * 100.0 / 70));
    // The hub's steps move the gauge and rewrite the caption.
    Vizinhos().MaximoSplash(20);
    Vizinhos().PassoSplash();
    Vizinhos().MudarLegendaSplash(" Varnel Fiscal PAF - Versão 1.23.004 [Proceda]");
    EXPECT_EQ(splash.Andamento->maximum(), 20);
    EXPECT_EQ(splash.Andamento->value(), 1);
    EXPECT_EQ(Vizinhos().LegendaSplash(), " Varnel Fiscal PAF - Versão 1.23.004 [Proceda]");
    // No clip in the working folder: the still picture.
    splash.show();
    EXPECT_TRUE(splash.ClipeMascote().isEmpty());
  }
  EXPECT_EQ(Vizinhos().LegendaSplash(), QString());

  // A clip in the working folder plays in the mascot's place.
  TReprodutorDeTeste player;
  const QString antes = QDir::currentPath();
  QDir::setCurrent(Pasta());
  EscreverArquivo("quorell3.avi", "avi");
  {
    TMarketing splash;
    splash.show();
    EXPECT_EQ(splash.ClipeMascote(), "quorell3.avi");
    EXPECT_EQ(player.Roteiro.Tocadas, 1);
    EXPECT_EQ(splash.width(), 320 + 58);
    EXPECT_EQ(splash.height(), 240 - 3);
  }
  QDir::setCurrent(antes);
}

// What of `janela` was painted while `passo` ran, in its own coordinates.
QRegion pintadoNoPasso(QWidget& janela, const std::function<void()>& passo) {
  struct TPinturas : QObject {
    QWidget* Janela = nullptr;
    QRegion Pintado;
    bool eventFilter(QObject* o, QEvent* e) override {
      auto* w = qobject_cast<QWidget*>(o);
      if (e->type() == QEvent::Paint && w && (w == Janela || Janela->isAncestorOf(w)))
        Pintado += static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(Janela, QPoint(0, 0)));
      return false;
    }
  } pinturas;
  pinturas.Janela = &janela;
  qApp->installEventFilter(&pinturas);
  passo();
  qApp->removeEventFilter(&pinturas);
  return pinturas.Pintado;
}

TEST_F(MarketingTeste, CadaPassoPintaSoOQueMudou) {
  TMarketing splash;
  Vizinhos().MaximoSplash(20);
  // Shown, the window is painted whole at its first turn.
  const QRegion primeira = pintadoNoPasso(splash, [&] {
    splash.show();
    splash.Repintar();
  });
  EXPECT_EQ(primeira.boundingRect(), splash.rect());
  // A step paints the gauge at its new place, and nothing else of the window.
  const QImage antes = splash.Andamento->grab().toImage();
  const QRect gauge(splash.Andamento->mapTo(&splash, QPoint(0, 0)), splash.Andamento->size());
  const QRegion passo = pintadoNoPasso(splash, [] { Vizinhos().PassoSplash(); });
  EXPECT_FALSE(passo.isEmpty());
  EXPECT_TRUE(QRegion(gauge).contains(passo.boundingRect())) << passo.boundingRect().x() << ','
                                                             << passo.boundingRect().width();
  EXPECT_EQ(splash.Andamento->value(), 1);
  EXPECT_NE(splash.Andamento->grab().toImage(), antes);
  // A new caption is the title bar's: nothing of the window is painted.
  EXPECT_TRUE(pintadoNoPasso(splash, [] { Vizinhos().MudarLegendaSplash(" Varnel [Proceda]"); }).isEmpty());
  EXPECT_EQ(splash.windowTitle(), " Varnel [Proceda]");
  // The gauge at its end stays as it is: a step past it paints nothing.
  splash.Andamento->setValue(20);
  splash.Repintar();
  EXPECT_TRUE(pintadoNoPasso(splash, [] { Vizinhos().PassoSplash(); }).isEmpty());
}

}  // namespace
