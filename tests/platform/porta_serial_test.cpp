// The serial-port component over a pseudo-terminal: its state rules and
// messages, the line settings it applies, the order of its events, the
// events handed to the main thread, and closing that stops its thread.
#include <gtest/gtest.h>

#include <QStringList>
#include <QThread>
#include <atomic>

#include "platform/porta_serial.h"
#include "support/pty_teste.h"

namespace {

QString erroDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const ECommError& e) {
    return e.Message();
  }
  return QString();
}

TEST(PortaSerial, EstadoFechadoEAberto) {
  TParPty pty;
  ASSERT_FALSE(pty.Dispositivo.isEmpty());
  TComm c;
  EXPECT_FALSE(c.IsOpen());
  EXPECT_EQ(c.DeviceName(), "Com2");
  EXPECT_EQ(erroDe([&] { c.SetRTSState(true); }), "Port not open, unable to complete operation (Error: -1) ");
  c.SetDeviceName(pty.Dispositivo);
  c.Open();
  ASSERT_TRUE(c.IsOpen());
  EXPECT_EQ(erroDe([&] { c.SetDeviceName(QStringLiteral("/dev/null")); }), "Port already assigned (open) (Error: -1) ");
  EXPECT_EQ(c.DeviceName(), pty.Dispositivo);
  EXPECT_TRUE(c.IsOpen());
  EXPECT_EQ(erroDe([&] { c.SetDeviceName(pty.Dispositivo); }), "");
  EXPECT_EQ(erroDe([&] { c.Open(); }), "Port already assigned (open) (Error: -1) ");
  // The lines of a pseudo-terminal have no modem control: nothing to raise.
  EXPECT_EQ(erroDe([&] {
              c.SetRTSState(true);
              c.SetDTRState(true);
            }),
            "");
  // Not shared: a second component is refused; a file is no device.
  TComm outra;
  outra.SetDeviceName(pty.Dispositivo);
  EXPECT_EQ(erroDe([&] { outra.Open(); }), "Error accessing specified device (Error: 16) ");
  outra.SetDeviceName(QStringLiteral("/dev/null"));
  EXPECT_EQ(erroDe([&] { outra.Open(); }), "Invalid device handle, access denied (Error: -1) ");
  EXPECT_FALSE(outra.IsOpen());
  c.Close();
  EXPECT_FALSE(c.IsOpen());
  c.Close();
}

TEST(PortaSerial, ConfiguracaoDaLinha) {
  TParPty pty;
  TComm c;
  c.SetDeviceName(pty.Dispositivo);
  // Stored while closed, applied at the opening.
  c.SetBaudRate(TBaudrate::br4800);
  c.SetOptions(coParityCheck | coNullStrip);
  c.SetFlowControl(TFlowControl::fcNone);
  EXPECT_EQ(c.Dcb().BaudRate, 9600u);
  c.Open();
  EXPECT_EQ(c.Dcb().BaudRate, 4800u);
  EXPECT_EQ(c.Dcb().XonLim, 1024);
  EXPECT_EQ(c.Dcb().XoffLim, 1024);
  EXPECT_EQ(c.Dcb().Flags, TDcbComm::fBinary | TDcbComm::fParity | TDcbComm::fNull);
  // Applied at once while open.
  c.SetBaudRate(TBaudrate::br19200);
  c.SetFlowControl(TFlowControl::fcCTS);
  EXPECT_EQ(c.Dcb().BaudRate, 19200u);
  EXPECT_TRUE(c.Dcb().Flags & TDcbComm::fOutxCtsFlow);
  c.EventChars().SetEventChar(5, 3);
  EXPECT_EQ(c.Dcb().EvtChar, 3);
  EXPECT_EQ(erroDe([&] { c.SetReadBufSize(8192); }), "Port already assigned (open) (Error: -1) ");
  c.Close();
  c.SetReadBufSize(8192);
  c.Open();
  EXPECT_EQ(c.Dcb().XonLim, 2048);
}

TEST(PortaSerial, OrdemDosEventos) {
  TParPty pty;
  TComm c;
  c.SetDeviceName(pty.Dispositivo);
  c.SetMonitorEvents(0);  // only the dispatch itself here
  QStringList ordem;
  c.OnError = [&](TCustomComm* s, int erros) { ordem << QStringLiteral("erro %1").arg(erros) << (s == &c ? "c" : "?"); };
  c.OnRxChar = [&](TCustomComm*, int n) { ordem << QStringLiteral("rx %1").arg(n); };
  c.OnBreak = [&](TCustomComm*) { ordem << QStringLiteral("break"); };
  c.Open();
  // Nothing waiting: no character event.
  c.HandleCommEvent(0x01);
  EXPECT_TRUE(ordem.isEmpty());
  ASSERT_TRUE(pty.Escrever("abc"));
  ASSERT_TRUE(EsperarAte([&] {
    ordem.clear();
    c.HandleCommEvent(0x01 | 0x80 | 0x40);
    return ordem.size() == 4;
  }));
  EXPECT_EQ(ordem, (QStringList{"break", "erro 0", "c", "rx 3"}));
  char b[8] = {};
  EXPECT_EQ(c.Read(b, 8), 3);
  EXPECT_STREQ(b, "abc");
}

TEST(PortaSerial, EventosNaThreadPrincipalEFechamento) {
  TParPty pty;
  TComm c;
  c.SetDeviceName(pty.Dispositivo);
  std::atomic<int> eventos{0};
  QByteArray lido;
  const Qt::HANDLE principal = QThread::currentThreadId();
  bool foraDaPrincipal = false;
  c.OnRxChar = [&](TCustomComm* s, int n) {
    if (QThread::currentThreadId() != principal) foraDaPrincipal = true;
    ++eventos;
    QByteArray b(n, 0);
    b.resize(std::max(0, s->Read(b.data(), n)));
    lido += b;
  };
  c.Open();
  ASSERT_TRUE(pty.Escrever("7891234567895\r"));
  ASSERT_TRUE(EsperarAte([&] { return lido.size() == 14; })) << lido.constData();
  EXPECT_EQ(lido, "7891234567895\r");
  EXPECT_FALSE(foraDaPrincipal);
  // Closed and opened again, a hundred times: no handler after a close,
  // the old thread never reaching the new opening.
  for (int i = 0; i < 100; ++i) {
    c.Close();
    const int antes = eventos;
    pty.Escrever("x");
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(eventos, antes) << i;
    c.Open();
    ASSERT_TRUE(pty.Escrever("y"));
    if (i % 10 == 0) {
      ASSERT_TRUE(EsperarAte([&] { return eventos > antes; })) << i;
    }
  }
  c.Close();
  const int fim = eventos;
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(eventos, fim);
}

TEST(PortaSerial, PortaPorNumeroEComponenteEcf) {
  EXPECT_EQ(CaminhoPortaSerial(QStringLiteral("com1")), "/dev/ttyS0");
  EXPECT_EQ(CaminhoPortaSerial(QStringLiteral("Com2")), "/dev/ttyS1");
  EXPECT_EQ(CaminhoPortaSerial(QStringLiteral("/dev/pts/3")), "/dev/pts/3");
  TCommPortEcf ecf;
  EXPECT_FALSE(ecf.IsOpen());
  EXPECT_EQ(ecf.ComPortSpeed(), TComPortBaudRate::br19200);
  EXPECT_EQ(ecf.BufferRecepcao().size(), 2048u);
  ecf.SetComPortInBufSize(512);
  EXPECT_EQ(ecf.ComPortInBufSize(), 512);
  EXPECT_EQ(ecf.BufferRecepcao().size(), 512u);
}

}  // namespace
