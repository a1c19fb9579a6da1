// Default button pictures from the installed icon theme, by meaning; the
// user's own picture in the picture folder wins.
#include "support/teste.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include "shared/proceda.h"
#include "shell/figuras_botoes.h"
#include "shell/figuras_tema.h"

namespace {

bool IguaisTema(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.toImage() == b.toImage(); }

TEST(FigurasTema, SentidoDoNomeDoBotao) {
  const struct {
    const char* nome;
    const char* icone;  // expected among the candidates ("" = no meaning)
  } casos[] = {
      {"BtMenuCliente0", "system-users"},
      {"BtMenuClientePotencial1", "contact-new"},
      {"BtMenuFornecedor0", "package-x-generic"},
      {"BtMenuVendedor0", "avatar-default"},
      {"BtMenuPagar0", "x-office-spreadsheet"},
      {"BtMenuRelatorio0", "x-office-document"},
      {"BtMenuGrafico1", "x-office-presentation"},
      {"BtMenuConfig0", "preferences-system"},
      {"BtMenuSql0", "utilities-terminal"},
      {"Bt32AzSaida1", "system-log-out"},
      {"SubMvHelp0", "help-browser"},
      {"Im32Gravar0", "document-save"},
      {"ImMenuSaidaCombustivel", "battery"},
      {"Image76", "system-users"},
      {"MovNfe0", "document-send"},
      {"MovNfse1", "document-send"},
      {"MovBoleto0", "emblem-documents"},
      {"MovVidro0", "edit-cut"},
      {"MovXml0", "document-open"},
      {"MovValidade1", "x-office-calendar"},
      {"MovEtiqueta0", "bookmark-new"},
      {"ImFundoBase", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const QStringList icones = IconesPorSentido(QString::fromUtf8(c.nome));
    if (*c.icone)
      EXPECT_TRUE(icones.contains(QString::fromUtf8(c.icone))) << icones.join(' ').toStdString();
    else
      EXPECT_TRUE(icones.isEmpty());
  }
}

class TesteFigurasTema : public TesteComBanco {};

TEST_F(TesteFigurasTema, LojasUsamOTemaEAFiguraDoUsuarioVence) {
  // The install script installs a freedesktop theme.
  ASSERT_FALSE(TemaIcones().isEmpty());
  const QPixmap normal = FiguraTema("BtMenuCliente0", 32, false), realce = FiguraTema("BtMenuCliente1", 32, true);
  ASSERT_FALSE(normal.isNull());
  EXPECT_EQ(normal.size(), QSize(32, 32));
  EXPECT_FALSE(IguaisTema(normal, realce));
  EXPECT_TRUE(FiguraTema("ImFundoBase", 32, false).isNull());

  // The stores take their pictures from the theme where the name has a meaning.
  TBotoes botoes;
  TBotoesGeral geral;
  EXPECT_TRUE(IguaisTema(botoes.Figura("Bt32AzSaida0"), FiguraTema("Bt32AzSaida0", 32, false)));
  EXPECT_TRUE(IguaisTema(geral.Figura("Im32Gravar1"), FiguraTema("Im32Gravar1", 32, true)));

  // A picture the user put in the picture folder under the button's name.
  EXPECT_TRUE(FiguraDoUsuario(Pasta(), "BtMenuCliente0").isNull());
  QImage propria(48, 48, QImage::Format_ARGB32);
  propria.fill(Qt::darkGreen);
  ASSERT_TRUE(QDir().mkpath(Pasta() + "/bmp"));
  ASSERT_TRUE(propria.save(Pasta() + "/bmp/BtMenuCliente0.png"));
  const QPixmap doUsuario = FiguraDoUsuario(Pasta(), "BtMenuCliente0");
  ASSERT_FALSE(doUsuario.isNull());
  EXPECT_EQ(doUsuario.toImage().convertToFormat(QImage::Format_ARGB32), propria);
}

}  // namespace
