#include "platform/leitor_serial.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/porta_serial.h"

namespace {

// Blanks and control characters only.
bool soBrancosLeitor(const QString& texto) {
  for (QChar c : texto)
    if (c.unicode() > 32) return false;
  return true;
}

}  // namespace

struct TMultlinha::Estado {
  std::thread Thread;
  int Porta = -1;  // `PortaLeitor`
  int Wake[2] = {-1, -1};
  std::atomic<bool> Ligado{false};  // `LeitorLigado`
  std::mutex Mutex;
  std::condition_variable Cv;
  bool Parar = false, Pendente = false;
};

TMultlinha::TMultlinha(std::function<void(const QString&)> entregar, QObject* dono)
    : QObject(dono), m_entregar(std::move(entregar)) {}

TMultlinha::~TMultlinha() { Fechar(); }

bool TMultlinha::Ligado() const { return m_estado && m_estado->Ligado; }

bool TMultlinha::Abrir(const QString& porta) {
  Fechar();
  m_erro = 0;
  const QByteArray caminho = QFile::encodeName(CaminhoPortaSerial(porta));
  const int fd = ::open(caminho.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    m_erro = errno;
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    m_erro = EBUSY;
    ::close(fd);
    return false;
  }
  ioctl(fd, TIOCEXCL);
  // The line: 9600 baud, 8 data bits, no parity, one stop bit (the result
  // is not needed: a device that keeps its own rate still reads).
  termios t{};
  if (tcgetattr(fd, &t) == 0) {
    cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    t.c_cflag = (t.c_cflag & ~tcflag_t(CSIZE | PARENB | CSTOPB)) | CS8;
    // Reads return at once; the 2 ms between characters are waited by
    // the loop itself.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &t);
  }
  auto e = std::make_shared<Estado>();
  e->Porta = fd;
  if (pipe2(e->Wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    m_erro = errno;
    ::close(fd);
    return false;
  }
  e->Ligado = true;
  m_estado = e;
  e->Thread = std::thread([this, e] {
    QByteArray leitura;  // `LeituraLeitor`
    char buffer[101];    // `BufferLeitor`
    // Waits up to `ms` for the port (or only for the stop); true when
    // the port has something.
    const auto esperar = [&](int ms, bool porta) {
      pollfd p[2] = {{e->Wake[0], POLLIN, 0}, {e->Porta, POLLIN, 0}};
      poll(p, porta ? 2 : 1, ms);
      return porta && (p[1].revents & POLLIN);
    };
    for (;;) {
      {
        std::lock_guard<std::mutex> l(e->Mutex);
        if (e->Parar) break;
      }
      if (!e->Ligado) {
        esperar(1, false);
        continue;
      }
      ssize_t lidos = 0;  // `BytesLidosLeitor`
      if (esperar(2, true)) {
        lidos = ::read(e->Porta, buffer, 100);
        if (lidos < 0) continue;
      }
      if (lidos > 0) {
        buffer[lidos] = 0;
        leitura += QByteArray(buffer, int(qstrnlen(buffer, size_t(lidos))));
        esperar(50, false);
        continue;
      }
      const QString texto = QString::fromLatin1(leitura);
      if (soBrancosLeitor(texto)) continue;
      {
        std::unique_lock<std::mutex> l(e->Mutex);
        if (e->Parar) break;
        e->Pendente = true;
        QMetaObject::invokeMethod(
            this,
            [this, e, texto] {
              bool vivo;
              {
                std::lock_guard<std::mutex> t(e->Mutex);
                vivo = !e->Parar && e->Ligado;
              }
              if (vivo && m_estado == e && m_entregar) m_entregar(texto);
              std::lock_guard<std::mutex> t(e->Mutex);
              e->Pendente = false;
              e->Cv.notify_all();
            },
            Qt::QueuedConnection);
        e->Cv.wait(l, [&] { return !e->Pendente || e->Parar; });
        if (e->Parar) break;
      }
      buffer[0] = 0;
      leitura.clear();
    }
  });
  return true;
}

void TMultlinha::Fechar() {
  std::shared_ptr<Estado> e = std::move(m_estado);
  if (!e) return;
  e->Ligado = false;
  {
    std::lock_guard<std::mutex> l(e->Mutex);
    e->Parar = true;
    e->Cv.notify_all();
  }
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(e->Wake[1], &c, 1);
  if (e->Thread.joinable()) e->Thread.join();
  for (int f : {e->Wake[0], e->Wake[1], e->Porta})
    if (f >= 0) ::close(f);
}

void PostarEnter(QWidget* reserva) {
  QWidget* alvo = QApplication::focusWidget();
  if (!alvo) alvo = reserva;
  if (!alvo) return;
  QCoreApplication::postEvent(alvo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                                  QStringLiteral("\r")));
}
