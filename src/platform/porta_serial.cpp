#include "platform/porta_serial.h"

#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <thread>

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Bits of the line-event mask, by event kind in dispatch order.
constexpr std::uint32_t kBitsEventoComm[] = {0x40, 0x08, 0x10, 0x80, 0x100, 0x20, 0x01, 0x02, 0x04};
constexpr std::uint32_t kEvRxCharComm = 0x01, kEvErrComm = 0x80, kEvBreakComm = 0x40;
// Line error bits handed to `OnError`.
constexpr int kCeRxOverComm = 1, kCeOverrunComm = 2, kCeRxParityComm = 4, kCeFrameComm = 8, kCeBreakComm = 16;

struct VelocidadeComm {
  std::uint32_t Valor;
  speed_t Codigo;
};
constexpr VelocidadeComm kVelocidadesComm[] = {{110, B110},     {300, B300},     {600, B600},       {1200, B1200},
                                               {2400, B2400},   {4800, B4800},   {9600, B9600},     {19200, B19200},
                                               {38400, B38400}, {57600, B57600}, {115200, B115200}};

speed_t codigoVelocidadeComm(std::uint32_t valor) {
  for (const auto& v : kVelocidadesComm)
    if (v.Valor == valor) return v.Codigo;
  return B0;
}

std::uint32_t valorVelocidadeComm(speed_t codigo) {
  for (const auto& v : kVelocidadesComm)
    if (v.Codigo == codigo) return v.Valor;
  return 0;
}

// The block as the device holds it now.
TDcbComm dcbDoTermiosComm(const termios& t) {
  TDcbComm d;
  d.BaudRate = valorVelocidadeComm(cfgetospeed(&t));
  switch (t.c_cflag & CSIZE) {
    case CS5: d.ByteSize = 5; break;
    case CS6: d.ByteSize = 6; break;
    case CS7: d.ByteSize = 7; break;
    default: d.ByteSize = 8; break;
  }
  if (!(t.c_cflag & PARENB)) d.Parity = 0;
  else if (t.c_cflag & CMSPAR) d.Parity = (t.c_cflag & PARODD) ? 3 : 4;
  else d.Parity = (t.c_cflag & PARODD) ? 1 : 2;
  d.StopBits = (t.c_cflag & CSTOPB) ? 2 : 0;
  d.Flags = TDcbComm::fBinary;
  if (t.c_cflag & CRTSCTS) d.Flags |= TDcbComm::fOutxCtsFlow | TDcbComm::fRtsHandshake;
  if (t.c_iflag & IXON) d.Flags |= TDcbComm::fOutX;
  if (t.c_iflag & IXOFF) d.Flags |= TDcbComm::fInX;
  if (t.c_iflag & INPCK) d.Flags |= TDcbComm::fParity;
  d.XonChar = char(t.c_cc[VSTART]);
  d.XoffChar = char(t.c_cc[VSTOP]);
  return d;
}

int erroDoSistemaComm() { return errno; }

}  // namespace

QString CaminhoPortaSerial(const QString& nome) {
  static const QRegularExpression com(QStringLiteral("^com(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
  const QString n = nome.trimmed();
  const auto m = com.match(n);
  if (!m.hasMatch()) return n;
  // A folder of port links (VARNEL_PORTAS_SERIAIS) names the device of a
  // Windows port ("COM2" there links to it); otherwise the machine's serial
  // device of that number.
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_PORTAS_SERIAIS"));
  const QString ligacao = pasta + QStringLiteral("/COM") + m.captured(1);
  if (!pasta.isEmpty() && QFile::exists(ligacao)) return ligacao;
  return QStringLiteral("/dev/ttyS%1").arg(std::max(0, m.captured(1).toInt() - 1));
}

ECommError::ECommError(const QString& texto, int codigo)
    : std::runtime_error((texto + QStringLiteral(" (Error: %1) ").arg(codigo)).toStdString()), ErrorCode(codigo) {}

int ValorBaudrate(TBaudrate b) {
  static constexpr int valores[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                    19200, 38400, 56000, 57600, 115200, 128000, 256000};
  return valores[int(b)];
}

std::uint32_t MascaraEventosComm(TCommEventTypes eventos) {
  std::uint32_t m = 0;
  for (int i = 0; i < 9; ++i)
    if (eventos & (1u << i)) m |= kBitsEventoComm[i];
  return m;
}

void TCommEventChars::SetEventChar(int indice, char valor) {
  if (indice < 1 || indice > 5) return;
  m_c[indice - 1] = valor;
  if (m_dono) m_dono->UpdateDataControlBlock();
}

void TCommEventChars::Assign(const TCommEventChars& outro) { std::copy(outro.m_c, outro.m_c + 5, m_c); }

// The event thread of one opening: it waits for characters and line errors
// on the device and hands each event to the owner's thread, waiting until
// the handlers ran. `Parar` ends it; the hand-over of a stopped thread runs
// no handler.
struct TCustomComm::Evento {
  std::thread Thread;
  int Wake[2] = {-1, -1};
  int Handle = -1;
  std::uint32_t Mascara = 0;
  std::mutex Mutex;
  std::condition_variable Cv;
  bool Parar = false;
  bool Pendente = false;
};

TCustomComm::TCustomComm(QObject* dono) : QObject(dono) {}

TCustomComm::~TCustomComm() { Close(); }

void TCustomComm::CheckClosed() const {
  if (IsOpen()) throw ECommError(QStringLiteral("Port already assigned (open)"), -1);
}

void TCustomComm::SetDeviceName(const QString& v) {
  if (v == m_deviceName) return;
  CheckClosed();
  m_deviceName = v;
}

void TCustomComm::SetReadBufSize(int v) {
  if (v == m_readBufSize) return;
  CheckClosed();
  m_readBufSize = v;
}

void TCustomComm::SetWriteBufSize(int v) {
  if (v == m_writeBufSize) return;
  CheckClosed();
  m_writeBufSize = v;
}

void TCustomComm::SetMonitorEvents(TCommEventTypes v) {
  if (v == m_monitor) return;
  CheckClosed();
  m_monitor = v;
}

void TCustomComm::SetBaudRate(TBaudrate v) {
  m_baud = v;
  UpdateDataControlBlock();
}
void TCustomComm::SetParity(TParity v) {
  m_parity = v;
  UpdateDataControlBlock();
}
void TCustomComm::SetStopbits(TStopbits v) {
  m_stop = v;
  UpdateDataControlBlock();
}
void TCustomComm::SetDatabits(TDatabits v) {
  m_data = v;
  UpdateDataControlBlock();
}
void TCustomComm::SetOptions(TCommOptions v) {
  m_options = v;
  UpdateDataControlBlock();
}
void TCustomComm::SetFlowControl(TFlowControl v) {
  m_flow = v;
  UpdateDataControlBlock();
}

void TCustomComm::Open() {
  CheckClosed();
  CreateHandle();
  if (!IsOpen()) return;
  iniciarEventos();
  UpdateCommTimeouts();
  UpdateDataControlBlock();
  // The driver sizes its own queues: the buffer sizes are kept for the
  // line limits and the reads of the screens.
}

void TCustomComm::Close() {
  if (!IsOpen()) return;
  pararEventos();
  DestroyHandle();
}

void TCustomComm::CreateHandle() {
  const QByteArray caminho = QFile::encodeName(CaminhoPortaSerial(m_deviceName));
  const int fd = ::open(caminho.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw ECommError(QStringLiteral("Error accessing specified device"), erroDoSistemaComm());
  if (!isatty(fd)) {
    m_handle = fd;
    DestroyHandle();
    throw ECommError(QStringLiteral("Invalid device handle, access denied"), -1);
  }
  // Opened without sharing: a port another program (or component) holds is
  // refused.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    throw ECommError(QStringLiteral("Error accessing specified device"), EBUSY);
  }
  ioctl(fd, TIOCEXCL);
  m_handle = fd;
}

void TCustomComm::DestroyHandle() {
  if (m_handle >= 0) ::close(m_handle);
  m_handle = -1;
}

void TCustomComm::UpdateCommTimeouts() {
  // Reads return at once with whatever the driver holds (the device is
  // non-blocking); writes have no time-out.
  if (fcntl(m_handle, F_SETFL, fcntl(m_handle, F_GETFL) | O_NONBLOCK) != 0)
    throw ECommError(QStringLiteral("Error updating CommTimeouts"), erroDoSistemaComm());
}

void TCustomComm::ApplyFlowControl(std::uint32_t& flags) const {
  switch (m_flow) {
    case TFlowControl::fcNone: flags = TDcbComm::fBinary; break;
    case TFlowControl::fcCTS: flags |= TDcbComm::fOutxCtsFlow | TDcbComm::fRtsHandshake; break;
    case TFlowControl::fcDTR: flags |= TDcbComm::fOutxDsrFlow | TDcbComm::fDtrHandshake; break;
    case TFlowControl::fcSoftware: flags |= TDcbComm::fOutX | TDcbComm::fInX; break;
    case TFlowControl::fcDefault: break;
  }
}

void TCustomComm::UpdateDataControlBlock() {
  if (!IsOpen()) return;
  const auto falha = [](int codigo) { return ECommError(QStringLiteral("Error updating DataControlBlock"), codigo); };
  termios t{};
  if (tcgetattr(m_handle, &t) != 0) throw falha(erroDoSistemaComm());
  TDcbComm d = dcbDoTermiosComm(t);
  d.BaudRate = std::uint32_t(ValorBaudrate(m_baud));
  d.Parity = std::uint8_t(m_parity);
  d.StopBits = std::uint8_t(m_stop);
  d.ByteSize = std::uint8_t(4 + int(m_data));
  d.XonChar = m_eventChars.XonChar();
  d.XoffChar = m_eventChars.XoffChar();
  d.ErrorChar = m_eventChars.ErrorChar();
  d.EofChar = m_eventChars.EofChar();
  d.EvtChar = m_eventChars.EvtChar();
  d.XonLim = d.XoffLim = std::uint16_t(m_readBufSize / 4);
  ApplyFlowControl(d.Flags);
  static constexpr std::pair<unsigned, std::uint32_t> opcoes[] = {
      {coParityCheck, TDcbComm::fParity},     {coDsrSensitivity, TDcbComm::fDsrSensitivity},
      {coIgnoreXOff, TDcbComm::fTXContinueOnXoff}, {coErrorChar, TDcbComm::fErrorChar},
      {coNullStrip, TDcbComm::fNull}};
  for (const auto& [opcao, flag] : opcoes) {
    if (m_options & opcao) d.Flags |= flag;
    else d.Flags &= ~flag;
  }
  // The block onto the terminal: raw bytes, the rate, the frame, the flow.
  termios n = t;
  cfmakeraw(&n);
  n.c_cflag |= CLOCAL | CREAD;
  const speed_t velocidade = codigoVelocidadeComm(d.BaudRate);
  if (velocidade == B0 || d.ByteSize < 5) throw falha(EINVAL);
  cfsetispeed(&n, velocidade);
  cfsetospeed(&n, velocidade);
  static constexpr tcflag_t tamanhos[] = {CS5, CS6, CS7, CS8};
  n.c_cflag = (n.c_cflag & ~tcflag_t(CSIZE)) | tamanhos[d.ByteSize - 5];
  n.c_cflag &= ~tcflag_t(PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  static constexpr tcflag_t paridades[] = {0, PARENB | PARODD, PARENB, PARENB | CMSPAR | PARODD, PARENB | CMSPAR};
  n.c_cflag |= paridades[d.Parity];
  if (d.StopBits != 0) n.c_cflag |= CSTOPB;
  if (d.Flags & (TDcbComm::fOutxCtsFlow | TDcbComm::fRtsHandshake)) n.c_cflag |= CRTSCTS;
  if (d.Flags & TDcbComm::fOutX) n.c_iflag |= IXON;
  if (d.Flags & TDcbComm::fInX) n.c_iflag |= IXOFF;
  if (d.Flags & TDcbComm::fParity) n.c_iflag |= INPCK;
  n.c_cc[VSTART] = cc_t(d.XonChar);
  n.c_cc[VSTOP] = cc_t(d.XoffChar);
  n.c_cc[VMIN] = 0;
  n.c_cc[VTIME] = 0;
  if (tcsetattr(m_handle, TCSANOW, &n) != 0) throw falha(erroDoSistemaComm());
  m_dcb = d;
}

int TCustomComm::Read(char* buffer, int count) {
  std::lock_guard<std::mutex> trava(m_lock);
  if (!IsOpen()) throw ECommError(QStringLiteral("Read error"), EBADF);
  const ssize_t n = ::read(m_handle, buffer, size_t(std::max(0, count)));
  if (n >= 0) return int(n);
  if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
  throw ECommError(QStringLiteral("Read error"), erroDoSistemaComm());
}

int TCustomComm::Write(const char* buffer, int count) {
  std::lock_guard<std::mutex> trava(m_lock);
  if (!IsOpen()) throw ECommError(QStringLiteral("Write error"), EBADF);
  int feitos = 0;
  while (feitos < count) {
    const ssize_t n = ::write(m_handle, buffer + feitos, size_t(count - feitos));
    if (n > 0) {
      feitos += int(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{m_handle, POLLOUT, 0};
      if (poll(&p, 1, std::max(1, WriteTimeout)) > 0 && !(p.revents & (POLLERR | POLLHUP))) continue;
      throw ECommError(QStringLiteral("Write error"), ETIMEDOUT);
    }
    throw ECommError(QStringLiteral("Write error"), erroDoSistemaComm());
  }
  return feitos;
}

bool TCustomComm::Desligada() const {
  if (!IsOpen()) return false;
  pollfd p{m_handle, POLLIN, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

void TCustomComm::EscapeComm(int funcao, bool ligar) {
  if (!IsOpen()) throw ECommError(QStringLiteral("Port not open, unable to complete operation"), -1);
  int bit = funcao;
  if (ioctl(m_handle, ligar ? TIOCMBIS : TIOCMBIC, &bit) == 0) return;
  // A line without modem control (a pseudo-terminal) has nothing to raise.
  if (errno == ENOTTY || errno == EINVAL) return;
  throw ECommError(QStringLiteral("EscapeCommFunction failure"), erroDoSistemaComm());
}

void TCustomComm::SetDTRState(bool estado) { EscapeComm(TIOCM_DTR, estado); }
void TCustomComm::SetRTSState(bool estado) { EscapeComm(TIOCM_RTS, estado); }

void TCustomComm::HandleCommEvent(std::uint32_t mascara) {
  // The error state and the input queue (cleared errors are not told twice).
  int erros = 0, fila = 0;
  if (IsOpen()) {
    ioctl(m_handle, FIONREAD, &fila);
    serial_icounter_struct c{};
    if (ioctl(m_handle, TIOCGICOUNT, &c) == 0) {
      const int agora[5] = {c.buf_overrun, c.overrun, c.parity, c.frame, c.brk};
      static constexpr int bits[5] = {kCeRxOverComm, kCeOverrunComm, kCeRxParityComm, kCeFrameComm, kCeBreakComm};
      for (int i = 0; i < 5; ++i) {
        if (agora[i] > m_contagensErro[i]) erros |= bits[i];
        m_contagensErro[i] = agora[i];
      }
    }
  }
  const auto tem = [&](int i) { return (mascara & kBitsEventoComm[i]) != 0; };
  if (tem(0) && OnBreak) OnBreak(this);
  if (tem(1) && OnCts) OnCts(this);
  if (tem(2) && OnDsr) OnDsr(this);
  if (tem(3) && OnError) OnError(this, erros);
  if (tem(4) && OnRing) OnRing(this);
  if (tem(5) && OnRlsd) OnRlsd(this);
  if (tem(6) && OnRxChar && fila > 0) OnRxChar(this, fila);
  if (tem(7) && OnRxFlag) OnRxFlag(this);
  if (tem(8) && OnTxEmpty) OnTxEmpty(this);
}

void TCustomComm::iniciarEventos() {
  auto ev = std::make_shared<Evento>();
  ev->Handle = m_handle;
  ev->Mascara = MascaraEventosComm(m_monitor);
  if (pipe2(ev->Wake, O_CLOEXEC | O_NONBLOCK) != 0) ev->Wake[0] = ev->Wake[1] = -1;
  m_evento = ev;
  ev->Thread = std::thread([this, ev] {
    const int h = ev->Handle;
    serial_icounter_struct antes{};
    const bool contadores = ioctl(h, TIOCGICOUNT, &antes) == 0;
    int restantes = 0;  // bytes left in the queue by the last handlers
    for (;;) {
      {
        std::lock_guard<std::mutex> l(ev->Mutex);
        if (ev->Parar) break;
      }
      int fila = 0;
      ioctl(h, FIONREAD, &fila);
      // Bytes the handlers left (or that came while they ran) are told
      // again after a short wait, so a character is never left unreported.
      const bool velhos = fila > 0 && fila <= restantes;
      pollfd p[2] = {{h, short(velhos ? 0 : POLLIN), 0}, {ev->Wake[0], POLLIN, 0}};
      const int r = poll(p, 2, velhos ? 50 : (contadores ? 50 : -1));
      if (r < 0 && errno != EINTR) break;
      if (p[1].revents & POLLIN) {
        char lixo[16];
        while (::read(ev->Wake[0], lixo, sizeof lixo) > 0) {
        }
      }
      {
        std::lock_guard<std::mutex> l(ev->Mutex);
        if (ev->Parar) break;
      }
      if ((p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) && !(p[0].revents & POLLIN)) {
        // The other end gone: nothing to read until it comes back.
        pollfd w{ev->Wake[0], POLLIN, 0};
        poll(&w, 1, 20);
        continue;
      }
      std::uint32_t mascara = 0;
      fila = 0;
      ioctl(h, FIONREAD, &fila);
      if (fila > 0 && (fila > restantes || velhos)) mascara |= kEvRxCharComm;
      if (fila < restantes) restantes = fila;
      if (contadores) {
        serial_icounter_struct c{};
        if (ioctl(h, TIOCGICOUNT, &c) == 0) {
          if (c.frame != antes.frame || c.parity != antes.parity || c.overrun != antes.overrun ||
              c.buf_overrun != antes.buf_overrun)
            mascara |= kEvErrComm;
          if (c.brk != antes.brk) mascara |= kEvBreakComm;
          antes = c;
        }
      }
      mascara &= ev->Mascara;
      if (mascara == 0) {
        restantes = fila;
        continue;
      }
      {
        std::unique_lock<std::mutex> l(ev->Mutex);
        ev->Pendente = true;
        QMetaObject::invokeMethod(
            this,
            [this, ev, mascara] {
              bool vivo;
              {
                std::lock_guard<std::mutex> t(ev->Mutex);
                vivo = !ev->Parar;
              }
              if (vivo && m_evento == ev) HandleCommEvent(mascara);
              std::lock_guard<std::mutex> t(ev->Mutex);
              ev->Pendente = false;
              ev->Cv.notify_all();
            },
            Qt::QueuedConnection);
        ev->Cv.wait(l, [&] { return !ev->Pendente || ev->Parar; });
        if (ev->Parar) break;
      }
      restantes = 0;
      ioctl(h, FIONREAD, &restantes);
    }
    // Leaving: what the driver holds is dropped (the device is still open:
    // `Close` releases it only after this thread ended).
    tcflush(h, TCIOFLUSH);
  });
}

void TCustomComm::pararEventos() {
  std::shared_ptr<Evento> ev = std::move(m_evento);
  if (!ev) return;
  {
    std::lock_guard<std::mutex> l(ev->Mutex);
    ev->Parar = true;
    ev->Cv.notify_all();
  }
  if (ev->Wake[1] >= 0) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(ev->Wake[1], &c, 1);
  }
  if (ev->Thread.joinable()) ev->Thread.join();
  for (int& f : ev->Wake)
    if (f >= 0) {
      ::close(f);
      f = -1;
    }
}

TCommPortEcf::TCommPortEcf(QObject* dono) : QObject(dono) {}

void TCommPortEcf::SetComPort(TComPortNumber v) {
  if (!IsOpen()) m_porta = v;
}

void TCommPortEcf::SetComPortInBufSize(std::uint16_t v) {
  if (IsOpen()) return;
  m_in = v;
  m_buffer = std::vector<char>(v);
}

void TCommPortEcf::SetComPortOutBufSize(std::uint16_t v) {
  if (!IsOpen()) m_out = v;
}
