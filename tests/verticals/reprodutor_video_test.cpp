// The program's video player (Qt Multimedia) on a short MJPEG AVI written by
// the tests: its length and position in fifths of a second, a seek, and a
// file it cannot play. Nothing is read from the screen.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/reprodutor_video.h"
#include "support/avi_teste.h"
#include "support/teste.h"

namespace {

TEST(ReprodutorVideo, ClipeMjpegDeDoisSegundos) {
  QTemporaryDir pasta;
  const QString clipe = pasta.filePath("quorell1.avi");
  ASSERT_TRUE(EscreverAviTeste(clipe, 10, 5));
  QWidget painel;
  auto player = CriarReprodutorVideo();
  player->DefinirPainel(&painel);
  QString erro;
  if (!player->Abrir(clipe, erro)) GTEST_SKIP() << "no GStreamer AVI/JPEG elements here: " << erro.toStdString();
  EXPECT_EQ(player->Comprimento(), 10);  // two seconds at five units a second
  player->Buscar(5);
  QElapsedTimer t;
  t.start();
  while (player->Posicao() != 5 && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(player->Posicao(), 5);

  const QString quebrado = pasta.filePath("quebrado.avi");
  QFile f(quebrado);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("isto não é um vídeo");
  f.close();
  auto outro = CriarReprodutorVideo();
  EXPECT_FALSE(outro->Abrir(quebrado, erro));
  EXPECT_FALSE(erro.isEmpty());
}

}  // namespace
