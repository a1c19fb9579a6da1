/*
 * Keeps one link to the concentrator, a TCP socket or a serial port, and turns the Dll_ calls into
 * framed commands on it. ConfigLpt closes what was open, reads the address from the ini file and
 * opens the link, so DefinirPastaWTech has to come before it. Commands go out through comando and
 * enviarWtech; incoming bytes are drained when Dll_Get asks, cut into frames and queued per
 * terminal. Everything shares the one object of conc(), without a lock, so the calls belong on one
 * thread.
 */
#include "platform/wtechlpt.h"

#include <QSettings>
#include <cerrno>
#include <deque>
#include <map>
#include <memory>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/porta_serial.h"
#include "platform/quadro_microterminal.h"

namespace {

struct TConcentrador {
  QString Pasta;
  TLigacaoWTech Ligacao = TLigacaoWTech::Tcp;
  int Socket = -1;
  std::unique_ptr<TComm> Porta;
  // Bytes received but not yet cut into a whole frame; a frame may arrive in pieces over several
  // reads.
  QByteArray Entrada;
  std::map<int, std::deque<char>> Teclas;
};

TConcentrador& conc() {
  static TConcentrador c;
  return c;
}

bool enviarWtech(const QByteArray& bytes) {
  TConcentrador& c = conc();
  if (c.Porta) {
    try {
      c.Porta->Write(bytes.constData(), int(bytes.size()));
      return true;
    } catch (const ECommError&) {
      return false;
    }
  }
  if (c.Socket < 0) return false;
  qsizetype feitos = 0;
  while (feitos < bytes.size()) {
    // MSG_NOSIGNAL makes a closed connection return an error here instead of ending the program
    // with SIGPIPE. send may take only part of the bytes, hence the running count.
    const ssize_t n = ::send(c.Socket, bytes.constData() + feitos, size_t(bytes.size() - feitos), MSG_NOSIGNAL);
    if (n > 0) {
      feitos += n;
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      // The socket is non-blocking: when its buffer is full, wait up to a second for room before
      // giving up.
      pollfd p{c.Socket, POLLOUT, 0};
      if (poll(&p, 1, 1000) <= 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Command 'D' for terminal 5 with the text "OI" gives the body "D05OI", which Montar frames.
bool comando(char cmd, std::uint8_t terminal, const QByteArray& dados) {
  return enviarWtech(QuadroMicroterminal::Montar(cmd + QByteArray::number(terminal).rightJustified(2, '0') + dados));
}

// Key frames "STX 'K' tt key ETX BCC" taken from what came in.
void receberWtech() {
  TConcentrador& c = conc();
  char buf[1024];
  if (c.Porta) {
    try {
      for (int n; (n = c.Porta->Read(buf, sizeof buf)) > 0;) c.Entrada.append(buf, n);
    } catch (const ECommError&) {
    }
  } else if (c.Socket >= 0) {
    for (ssize_t n; (n = ::recv(c.Socket, buf, sizeof buf, MSG_DONTWAIT)) > 0;) c.Entrada.append(buf, n);
  }
  // A body "K05A" puts 'A' in the queue of terminal 5; other frames are taken out and dropped.
  QByteArray corpo;
  while (QuadroMicroterminal::Proximo(c.Entrada, corpo))
    if (corpo.size() == 4 && corpo.at(0) == 'K') c.Teclas[corpo.mid(1, 2).toInt()].push_back(corpo.at(3));
}

}  // namespace

void DefinirPastaWTech(const QString& pasta, TLigacaoWTech ligacao) {
  conc().Pasta = pasta;
  conc().Ligacao = ligacao;
}

int ConfigLpt(int, int tempo) {
  FecharWTech();
  TConcentrador& c = conc();
  QSettings cfg(c.Pasta + QStringLiteral("/WTechLpt.ini"), QSettings::IniFormat);
  if (c.Ligacao == TLigacaoWTech::Serial) {
    auto porta = std::make_unique<TComm>();
    porta->SetDeviceName(cfg.value(QStringLiteral("Concentrador/Porta")).toString().trimmed());
    porta->SetMonitorEvents(0);
    porta->SetFlowControl(TFlowControl::fcNone);
    try {
      porta->Open();
    } catch (const ECommError&) {
      return 0;
    }
    c.Porta = std::move(porta);
    return 1;
  }
  const QString endereco = cfg.value(QStringLiteral("Concentrador/Endereco")).toString().trimmed();
  const qsizetype dp = endereco.lastIndexOf(QLatin1Char(':'));
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(quint16(endereco.mid(dp + 1).toUInt()));
  // inet_pton takes numeric IPv4 only, so a host name gives 0, as does a missing colon (dp is -1)
  // or nothing before it (dp is 0).
  if (dp <= 0 || inet_pton(AF_INET, endereco.left(dp).toLatin1().constData(), &a.sin_addr) != 1) return 0;
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0) return 0;
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    // A non-blocking connect goes on in the background. poll also reports a refused connection as
    // ready, so SO_ERROR has to tell whether it was made.
    pollfd p{s, POLLOUT, 0};
    int erro = 0;
    socklen_t t = sizeof erro;
    if (errno != EINPROGRESS || poll(&p, 1, tempo > 0 ? tempo : 1000) <= 0 ||
        getsockopt(s, SOL_SOCKET, SO_ERROR, &erro, &t) != 0 || erro != 0) {
      ::close(s);
      return 0;
    }
  }
  const int um = 1;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
  c.Socket = s;
  return 1;
}

void FecharWTech() {
  TConcentrador& c = conc();
  if (c.Socket >= 0) ::close(c.Socket);
  c.Socket = -1;
  if (c.Porta) c.Porta->Close();
  c.Porta.reset();
  c.Entrada.clear();
  c.Teclas.clear();
}

void Dll_Clear(std::uint8_t terminal) { comando('C', terminal, QByteArray()); }

void Dll_Display(std::uint8_t terminal, const char* texto) { comando('D', terminal, QByteArray(texto)); }

void Dll_Echo(std::uint8_t terminal, char c) { comando('E', terminal, QByteArray(1, c)); }

void Dll_PosCur(std::uint8_t terminal, int linha, int posicao) {
  comando('P', terminal,
          QByteArray::number(linha).rightJustified(2, '0') + QByteArray::number(posicao).rightJustified(2, '0'));
}

char Dll_Get(std::uint8_t terminal) {
  receberWtech();
  auto it = conc().Teclas.find(terminal);
  if (it == conc().Teclas.end() || it->second.empty()) return 0;
  const char k = it->second.front();
  it->second.pop_front();
  return k;
}

int Dll_Serial(std::uint8_t terminal, std::uint8_t byte) {
  return comando('S', terminal, QByteArray(1, char(byte))) ? 1 : 0;
}
