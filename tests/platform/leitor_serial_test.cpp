// The barcode reader's thread over a pseudo-terminal: codes joined across
// close pieces and split by a pause, blanks kept for the next code, a busy
// port refused, and nothing handed over once it is closed.
#include <gtest/gtest.h>

#include <QStringList>

#include <cerrno>
#include <sys/file.h>

#include "platform/leitor_serial.h"
#include "support/pty_teste.h"

namespace {

TEST(LeitorSerial, EntregaCodigos) {
  TParPty pty;
  QStringList entregues;
  TMultlinha leitor([&](const QString& t) { entregues << t; });
  ASSERT_TRUE(leitor.Abrir(pty.Dispositivo));
  EXPECT_TRUE(leitor.Ligado());
  // Two pieces written one right after the other: one code.
  ASSERT_TRUE(pty.Escrever("789123"));
  ASSERT_TRUE(pty.Escrever("4567895\r"));
  ASSERT_TRUE(EsperarAte([&] { return !entregues.isEmpty(); }));
  // A lone carriage return is kept, not delivered...
  ASSERT_TRUE(pty.Escrever("\r"));
  // ...until a code follows it after a pause: a second code.
  EXPECT_FALSE(EsperarAte([&] { return entregues.size() > 1; }, 300));
  ASSERT_TRUE(pty.Escrever("ABC-1"));
  ASSERT_TRUE(EsperarAte([&] { return entregues.size() == 2; }));
  EXPECT_EQ(entregues, (QStringList{"7891234567895\r", "\rABC-1"}));
  leitor.Fechar();
  EXPECT_FALSE(leitor.Ligado());
  pty.Escrever("999");
  EXPECT_FALSE(EsperarAte([&] { return entregues.size() > 2; }, 200));
  // Opened again on the same port, it reads again.
  ASSERT_TRUE(leitor.Abrir(pty.Dispositivo));
  ASSERT_TRUE(pty.Escrever("42"));
  ASSERT_TRUE(EsperarAte([&] { return entregues.size() == 3; }));
  EXPECT_TRUE(entregues.last().endsWith(QLatin1String("42")));
}

TEST(LeitorSerial, PortaOcupadaOuInexistente) {
  TParPty pty;
  const int outro = ::open(pty.Dispositivo.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
  ASSERT_GE(outro, 0);
  ASSERT_EQ(flock(outro, LOCK_EX | LOCK_NB), 0);
  TMultlinha leitor([](const QString&) {});
  EXPECT_FALSE(leitor.Abrir(pty.Dispositivo));
  EXPECT_FALSE(leitor.Ligado());
  EXPECT_EQ(leitor.ErroAoAbrir(), EBUSY);
  EXPECT_FALSE(leitor.Abrir(QStringLiteral("/dev/nao-existe")));
  EXPECT_EQ(leitor.ErroAoAbrir(), ENOENT);
  ::close(outro);
  EXPECT_TRUE(leitor.Abrir(pty.Dispositivo));
  EXPECT_EQ(leitor.ErroAoAbrir(), 0);
}

}  // namespace
