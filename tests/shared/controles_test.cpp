// The program's own controls: the picture button's three looks, the grids'
// variants and the disk component over scripted volumes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <map>

#include "platform/volumes.h"
#include "shared/botao_imagem.h"
#include "shared/disco_caps.h"
#include "shared/grade_dados.h"

namespace {

QPixmap Cheia(int l, int a, QColor cor) {
  QPixmap p(l, a);
  p.fill(cor);
  return p;
}

QColor Cor(const TImageZiz& b, int x, int y) { return b.Mostrada().toImage().pixelColor(x, y); }

void Entrar(QWidget& w) {
  QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(&w, &e);
}
void Sair(QWidget& w) {
  QEvent e(QEvent::Leave);
  QCoreApplication::sendEvent(&w, &e);
}

TEST(BotaoImagem, TresAparenciasESobreposicaoNoCanto) {
  TImageZiz b;
  EXPECT_EQ(b.size(), QSize(105, 105));
  b.SetPicture1(Cheia(40, 30, Qt::white));
  b.SetPicture2(Cheia(40, 30, Qt::blue));
  Entrar(b);
  EXPECT_EQ(Cor(b, 0, 0), QColor(Qt::blue));
  // A new normal picture shows at once, even under the mouse.
  b.SetPicture1(Cheia(40, 30, Qt::green));
  EXPECT_EQ(Cor(b, 0, 0), QColor(Qt::green));
  Sair(b);
  EXPECT_EQ(Cor(b, 0, 0), QColor(Qt::green));

  // Disabled without an overlay: the plain picture.
  b.setEnabled(false);
  EXPECT_EQ(Cor(b, 39, 29), QColor(Qt::green));
  b.setEnabled(true);
  // With an overlay: drawn in its corner, and hovering changes nothing.
  b.SetPicture3(Cheia(10, 8, Qt::red));
  b.setEnabled(false);
  EXPECT_EQ(Cor(b, 39, 29), QColor(Qt::red));
  EXPECT_EQ(Cor(b, 30, 22), QColor(Qt::red));
  EXPECT_EQ(Cor(b, 29, 29), QColor(Qt::green));
  EXPECT_EQ(Cor(b, 39, 21), QColor(Qt::green));
  Entrar(b);
  EXPECT_EQ(Cor(b, 39, 29), QColor(Qt::red));
  // Enabled again: the clean picture.
  b.setEnabled(true);
  EXPECT_EQ(Cor(b, 39, 29), QColor(Qt::green));

  const struct {
    TPicture3Pos pos;
    QPoint canto;
  } cantos[] = {{TPicture3Pos::TopLeft, {0, 0}},
                {TPicture3Pos::TopRight, {30, 0}},
                {TPicture3Pos::BottomLeft, {0, 22}},
                {TPicture3Pos::BottomRight, {30, 22}}};
  for (const auto& c : cantos) EXPECT_EQ(TImageZiz::PosicaoSobreposicao(c.pos, {40, 30}, {10, 8}), c.canto);
}

TEST(Grades, PressionarEBarraVertical) {
  ctrlTDBGrid g(5, 2);
  g.resize(200, 100);
  Qt::MouseButton botao = Qt::NoButton;
  QPoint onde;
  g.OnMouseDown = [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) {
    botao = b;
    onde = p;
  };
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(7, 9), QPointF(7, 9), Qt::RightButton, Qt::RightButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(g.viewport(), &e);  // where a press on the grid arrives
  EXPECT_EQ(botao, Qt::RightButton);
  EXPECT_EQ(onde, QPoint(7, 9));

  TNoVertScrollDBGrid itens;
  itens.setRowCount(200);
  itens.resize(200, 100);
  itens.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(itens.verticalScrollBar()->isVisible());
}

// Volumes of a test: "C" fixed, "E" removable whose medium the test changes.
class VolumesDeTeste : public TVolumes {
public:
  TInfoVolume Ler(QChar unidade) override {
    ++Leituras;
    const auto v = Unidades.find(unidade);
    return v == Unidades.end() ? TInfoVolume{} : v->second;
  }
  std::map<QChar, TInfoVolume> Unidades;
  int Leituras = 0;
};

class Disco : public ::testing::Test {
protected:
  void SetUp() override {
    v.Unidades[QLatin1Char('C')] = {"SISTEMA", 0x0A1B2C3Du, "NTFS", 255, TipoUnidade::Fixo, 3};
    v.Unidades[QLatin1Char('E')] = {"PENDRIVE", 0xBEEFu, "FAT32", 255, TipoUnidade::Removivel, 1};
    DefinirVolumes(&v);
  }
  void TearDown() override { DefinirVolumes(nullptr); }
  VolumesDeTeste v;
};

TEST_F(Disco, UnidadeFixaNaoEVigiada) {
  TDiskCaps d;
  EXPECT_EQ(d.Drive(), QLatin1Char('C'));
  EXPECT_EQ(d.DiskSerial, "0A1B2C3D");
  EXPECT_EQ(d.FileSystem, "NTFS");
  v.Unidades[QLatin1Char('C')].Rotulo = "NOVO";
  d.SetCheckSNChange(true);
  EXPECT_FALSE(d.CheckSNChange());
  EXPECT_EQ(d.TimerVigia(), nullptr);
  EXPECT_EQ(d.DiskLabel, "NOVO");  // read again all the same
  int mudancas = 0;
  d.OnDriveChanged = [&] { ++mudancas; };
  d.SetDrive(QLatin1Char('C'));
  EXPECT_EQ(mudancas, 0);
}

TEST_F(Disco, RemovivelAvisaUmaVezPorTroca) {
  TDiskCaps d;
  int unidade = 0, trocas = 0;
  d.OnDriveChanged = [&] { ++unidade; };
  d.OnSNChanged = [&] { ++trocas; };
  d.SetDrive(QLatin1Char('E'));
  EXPECT_EQ(unidade, 1);
  EXPECT_EQ(d.DiskSerial, "0000BEEF");  // always eight digits
  d.SetCheckSNChange(true);
  ASSERT_TRUE(d.CheckSNChange());
  ASSERT_NE(d.TimerVigia(), nullptr);
  EXPECT_TRUE(d.TimerVigia()->isActive());
  EXPECT_EQ(d.TimerVigia()->interval(), 2000);
  d.VigiaTick();
  EXPECT_EQ(trocas, 0);
  v.Unidades[QLatin1Char('E')].Serie = 0x12345678u;
  d.VigiaTick();
  d.VigiaTick();
  EXPECT_EQ(trocas, 1);
  EXPECT_EQ(d.DiskSerial, "12345678");
  // A period of 0 stops the ticks but keeps the watch on; another drive ends it.
  d.SetCheckPeriod(0);
  EXPECT_EQ(d.TimerVigia(), nullptr);
  EXPECT_TRUE(d.CheckSNChange());
  d.SetCheckPeriod(500);
  ASSERT_NE(d.TimerVigia(), nullptr);
  EXPECT_EQ(d.TimerVigia()->interval(), 500);
  d.SetDrive(QLatin1Char('C'));
  EXPECT_FALSE(d.CheckSNChange());
  EXPECT_EQ(d.TimerVigia(), nullptr);
}

}  // namespace
