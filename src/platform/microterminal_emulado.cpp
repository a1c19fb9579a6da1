#include "platform/microterminal_emulado.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/quadro_microterminal.h"
#include <algorithm>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using QuadroMicroterminal::Montar;

// --- the serial line ------------------------------------------------------------------

TLinhaSerialEmulada::TLinhaSerialEmulada() : m_pasta(std::make_unique<QTemporaryDir>()) { abrir(); }

TLinhaSerialEmulada::~TLinhaSerialEmulada() {
  if (m_mestre >= 0) ::close(m_mestre);
}

QString TLinhaSerialEmulada::Porta() const { return m_pasta->path() + QStringLiteral("/linha"); }

void TLinhaSerialEmulada::abrir() {
  m_mestre = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (m_mestre < 0) return;
  if (grantpt(m_mestre) != 0 || unlockpt(m_mestre) != 0) {
    ::close(m_mestre);
    m_mestre = -1;
    return;
  }
  // The device end raw until the program sets its own line.
  const QByteArray escravo = ptsname(m_mestre);
  const int fd = ::open(escravo.constData(), O_RDWR | O_NOCTTY);
  if (fd >= 0) {
    termios t{};
    if (tcgetattr(fd, &t) == 0) {
      cfmakeraw(&t);
      tcsetattr(fd, TCSANOW, &t);
    }
    ::close(fd);
  }
  QFile::remove(Porta());
  QFile::link(QString::fromLocal8Bit(escravo), Porta());
}

bool TLinhaSerialEmulada::Escrever(const QByteArray& bytes) {
  if (m_mestre < 0) return false;
  qsizetype feitos = 0;
  while (feitos < bytes.size()) {
    const ssize_t n = ::write(m_mestre, bytes.constData() + feitos, size_t(bytes.size() - feitos));
    if (n <= 0) return false;
    feitos += n;
  }
  return true;
}

QByteArray TLinhaSerialEmulada::Ler() {
  QByteArray r;
  if (m_mestre < 0) return r;
  char buf[1024];
  for (;;) {
    const ssize_t n = ::read(m_mestre, buf, sizeof buf);
    if (n <= 0) break;
    r.append(buf, n);
  }
  return r;
}

void TLinhaSerialEmulada::Quebrar() {
  if (m_mestre >= 0) ::close(m_mestre);
  m_mestre = -1;
  abrir();
}

// --- TR100 ------------------------------------------------------------------------------

TTr100Emulado::TTr100Emulado(int terminais) : m_terminais(terminais) {}

bool TTr100Emulado::GravarCf100(const QString& pasta) const {
  QSettings cfg(pasta + QStringLiteral("/Cf100.ini"), QSettings::IniFormat);
  cfg.setValue(QStringLiteral("Cf100/Porta"), m_linha.Porta());
  cfg.setValue(QStringLiteral("Cf100/Terminais"), m_terminais);
  cfg.sync();
  return cfg.status() == QSettings::NoError;
}

void TTr100Emulado::EnviarRegistro(int terminal, const QByteArray& registro) {
  m_linha.Escrever(
      Montar("P" + QByteArray::number(terminal).rightJustified(2, '0') + registro.left(250).leftJustified(250, ' ')));
}

void TTr100Emulado::EnviarQuadroCorrompido(int terminal, const QByteArray& registro) {
  QByteArray q =
      Montar("P" + QByteArray::number(terminal).rightJustified(2, '0') + registro.left(250).leftJustified(250, ' '));
  q[q.size() - 1] = char(q.back() ^ 0x55);
  m_linha.Escrever(q);
}

void TTr100Emulado::Teclar(int terminal, const QByteArray& teclas) {
  for (char c : teclas) {
    QByteArray& d = m_digitado[terminal];
    if (c == '\r') {
      EnviarRegistro(terminal, d);
      d.clear();
    } else if (c == 8) {
      d.chop(1);
    } else {
      d.append(c);
    }
  }
}

void TTr100Emulado::Processar() {
  m_entrada += m_linha.Ler();
  QByteArray corpo;
  while (QuadroMicroterminal::Proximo(m_entrada, corpo))
    if (corpo.size() >= 3 && corpo.at(0) == 'A')
      m_respostas[corpo.mid(1, 2).toInt()] << QString::fromLatin1(corpo.mid(3));
}

QString TTr100Emulado::Visor(int terminal) const {
  const auto it = m_respostas.find(terminal);
  const QString d = m_digitado.count(terminal) ? QString::fromLatin1(m_digitado.at(terminal)) : QString();
  return (it == m_respostas.end() || it->second.isEmpty() ? QString() : it->second.last()) + QLatin1Char('\n') + d;
}

QStringList TTr100Emulado::Respostas(int terminal) const {
  const auto it = m_respostas.find(terminal);
  return it == m_respostas.end() ? QStringList() : it->second;
}

// --- Rodiri -----------------------------------------------------------------------------

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

TRodiriEmulado::TRodiriEmulado(bool serial) {
  if (serial) {
    m_serial = std::make_unique<TLinhaSerialEmulada>();
    return;
  }
  m_escuta = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t t = sizeof a;
  if (m_escuta < 0 || ::bind(m_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(m_escuta, 4) != 0 || getsockname(m_escuta, reinterpret_cast<sockaddr*>(&a), &t) != 0)
    return;
  m_porta = ntohs(a.sin_port);
}


TRodiriEmulado::~TRodiriEmulado() {
  if (m_cliente >= 0) ::close(m_cliente);
  if (m_escuta >= 0) ::close(m_escuta);
}

bool TRodiriEmulado::GravarWTechLpt(const QString& pasta) const {
  QSettings cfg(pasta + QStringLiteral("/WTechLpt.ini"), QSettings::IniFormat);
  if (m_serial)
    cfg.setValue(QStringLiteral("Concentrador/Porta"), m_serial->Porta());
  else
    cfg.setValue(QStringLiteral("Concentrador/Endereco"), QStringLiteral("127.0.0.1:%1").arg(m_porta));
  cfg.sync();
  return cfg.status() == QSettings::NoError;
}

void TRodiriEmulado::enviar(const QByteArray& bytes) {
  if (m_serial) {
    m_serial->Escrever(bytes);
    return;
  }
  Processar();  // the workstation's connection taken first
  if (m_cliente >= 0) {
    [[maybe_unused]] const ssize_t n = ::send(m_cliente, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
  }
}

void TRodiriEmulado::Teclar(int terminal, const QByteArray& teclas) {
  for (char k : teclas) {
    enviar(Montar('K' + QByteArray::number(terminal).rightJustified(2, '0') + k));
  }
}

void TRodiriEmulado::escrever(TTerminal& t, char c) {
  if (c == 8) {
    if (t.Cursor > 0) --t.Cursor;
    return;
  }
  if (t.Cursor >= 0 && t.Cursor < t.Visor.size()) t.Visor[t.Cursor] = c;
  if (t.Cursor < t.Visor.size()) ++t.Cursor;
}

void TRodiriEmulado::Processar() {
  if (m_serial) {
    m_entrada += m_serial->Ler();
  } else {
    if (m_cliente < 0 && m_escuta >= 0) {
      m_cliente = ::accept4(m_escuta, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      const int um = 1;
      if (m_cliente >= 0) setsockopt(m_cliente, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    }
    char buf[4096];
    if (m_cliente >= 0)
      for (ssize_t n; (n = ::recv(m_cliente, buf, sizeof buf, MSG_DONTWAIT)) > 0;) m_entrada.append(buf, n);
  }
  QByteArray corpo;
  while (QuadroMicroterminal::Proximo(m_entrada, corpo)) {
    if (corpo.size() < 3) continue;
    TTerminal& t = m_terminais[corpo.mid(1, 2).toInt()];
    const QByteArray dados = corpo.mid(3);
    switch (corpo.at(0)) {
      case 'C':
        t.Visor.fill(' ');
        t.Cursor = 0;
        ++t.Limpezas;
        break;
      case 'D':
        t.Escritos << QString::fromLatin1(dados);
        for (char c : dados) escrever(t, c);
        break;
      case 'E':
        if (!dados.isEmpty()) escrever(t, dados.at(0));
        break;
      case 'P':
        t.Cursor = std::clamp(dados.mid(2, 2).toInt(), 0, 40);
        break;
      case 'S':
        t.Serial += dados;
        break;
      default:
        break;
    }
  }
}

QString TRodiriEmulado::Visor(int terminal) const {
  const auto it = m_terminais.find(terminal);
  if (it == m_terminais.end()) return QString();
  QByteArray v = it->second.Visor;
  while (v.endsWith(' ')) v.chop(1);
  return QString::fromLatin1(v);
}

int TRodiriEmulado::Cursor(int terminal) const {
  const auto it = m_terminais.find(terminal);
  return it == m_terminais.end() ? 0 : it->second.Cursor;
}

int TRodiriEmulado::Limpezas(int terminal) const {
  const auto it = m_terminais.find(terminal);
  return it == m_terminais.end() ? 0 : it->second.Limpezas;
}

QByteArray TRodiriEmulado::Serial(int terminal) const {
  const auto it = m_terminais.find(terminal);
  return it == m_terminais.end() ? QByteArray() : it->second.Serial;
}

QStringList TRodiriEmulado::Escritos(int terminal) const {
  const auto it = m_terminais.find(terminal);
  return it == m_terminais.end() ? QStringList() : it->second.Escritos;
}

// --- Gertec -----------------------------------------------------------------------------

TGertecEmulado::~TGertecEmulado() {
  for (auto& [n, t] : m_terminais)
    if (t.Socket >= 0) ::close(t.Socket);
}

QString TGertecEmulado::Endereco(int terminal) {
  return QStringLiteral("127.0.0.%1").arg(terminal >= 1 && terminal <= 254 ? terminal : 250);
}

bool TGertecEmulado::Conectar(int terminal, quint16 porta) {
  TTerminal& t = m_terminais[terminal];
  if (t.Socket >= 0) ::close(t.Socket);
  t.Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in local{}, remoto{};
  local.sin_family = remoto.sin_family = AF_INET;
  inet_pton(AF_INET, Endereco(terminal).toLatin1().constData(), &local.sin_addr);
  remoto.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  remoto.sin_port = htons(porta);
  if (t.Socket < 0 || ::bind(t.Socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(t.Socket, reinterpret_cast<sockaddr*>(&remoto), sizeof remoto) != 0) {
    if (t.Socket >= 0) ::close(t.Socket);
    t.Socket = -1;
    return false;
  }
  // Each key goes at once, as the terminal sends it.
  const int um = 1;
  setsockopt(t.Socket, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
  enviar(t, 'H', QByteArray::number(terminal).rightJustified(3, '0'));
  return true;
}

void TGertecEmulado::enviar(TTerminal& t, char cmd, const QByteArray& dados) {
  if (t.Socket < 0) return;
  const QByteArray quadro = Montar(cmd + dados);
  [[maybe_unused]] const ssize_t n = ::send(t.Socket, quadro.constData(), size_t(quadro.size()), MSG_NOSIGNAL);
}

void TGertecEmulado::escrever(TTerminal& t, char c) {
  // The cursor waits past the last column until the next character.
  if (t.Coluna > 20) {
    if (t.Linha == 1) {
      t.Linha = 2;
      t.Coluna = 1;
    } else {
      return;
    }
  }
  t.Linhas[t.Linha - 1][t.Coluna - 1] = c;
  ++t.Coluna;
}

void TGertecEmulado::Teclar(int terminal, const QByteArray& teclas) {
  TTerminal& t = m_terminais[terminal];
  for (char k : teclas) {
    if (!t.Editando) {
      enviar(t, 'K', QByteArray(1, k));
      continue;
    }
    // The terminal's own line editing: echoed here, sent whole on Enter.
    if (k == '\r') {
      t.Editando = false;
      enviar(t, 'E', t.Edicao);
      t.Edicao.clear();
    } else if (k == 8) {
      if (!t.Edicao.isEmpty()) {
        t.Edicao.chop(1);
        if (t.Coluna > 1) t.Linhas[t.Linha - 1][--t.Coluna - 1] = ' ';
      }
    } else if (uchar(k) >= 32) {
      t.Edicao.append(k);
      escrever(t, '*');
    }
  }
}

void TGertecEmulado::Processar() {
  for (auto& [n, t] : m_terminais) {
    if (t.Socket < 0) continue;
    char buf[2048];
    for (ssize_t r; (r = ::recv(t.Socket, buf, sizeof buf, MSG_DONTWAIT)) > 0;) t.Entrada.append(buf, r);
    QByteArray corpo;
    while (QuadroMicroterminal::Proximo(t.Entrada, corpo)) {
      const QByteArray dados = corpo.mid(1);
      switch (corpo.at(0)) {
        case 'D':
          for (char c : dados) escrever(t, c);
          break;
        case 'C':
          if (!dados.isEmpty() && dados.at(0) == 8) {
            if (t.Coluna > 1) t.Linhas[t.Linha - 1][--t.Coluna - 1] = ' ';
          } else if (!dados.isEmpty()) {
            escrever(t, dados.at(0));
          }
          break;
        case 'G':
          t.Linha = std::clamp(dados.left(2).toInt(), 1, 2);
          t.Coluna = std::clamp(dados.mid(2, 2).toInt(), 1, 20);
          break;
        case 'L':
          if (t.Linha == 1) {
            t.Linha = 2;
          } else {
            t.Linhas[0] = t.Linhas[1];
            t.Linhas[1].fill(' ');
          }
          break;
        case 'R':
          t.Coluna = 1;
          break;
        case 'S':
          t.Editando = true;
          t.Edicao = dados.left(dados.size() - 2);
          break;
        default:
          break;
      }
    }
  }
}

QString TGertecEmulado::Visor(int terminal) const {
  const auto it = m_terminais.find(terminal);
  if (it == m_terminais.end()) return QString(20, ' ') + '\n' + QString(20, ' ');
  return QString::fromLatin1(it->second.Linhas[0]) + QLatin1Char('\n') + QString::fromLatin1(it->second.Linhas[1]);
}

QPair<int, int> TGertecEmulado::Cursor(int terminal) const {
  const auto it = m_terminais.find(terminal);
  return it == m_terminais.end() ? qMakePair(1, 1) : qMakePair(it->second.Linha, it->second.Coluna);
}

bool TGertecEmulado::Editando(int terminal) const {
  const auto it = m_terminais.find(terminal);
  return it != m_terminais.end() && it->second.Editando;
}
