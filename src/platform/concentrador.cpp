#include "platform/concentrador.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include "platform/porta_serial.h"

void GravarAbastecimento(unsigned char* registro, std::int64_t valorDezMilesimos, double litros,
                         const QByteArray& codigo) {
  for (int i = 0; i < 8; ++i) registro[8 + i] = static_cast<unsigned char>((std::uint64_t(valorDezMilesimos) >> (8 * i)) & 0xff);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &litros, sizeof bits);
  for (int i = 0; i < 8; ++i) registro[16 + i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xff);
  const int n = int(std::min<qsizetype>(codigo.size(), kTamanhoAbastecimento - 42));
  registro[41] = static_cast<unsigned char>(n);
  std::memcpy(registro + 42, codigo.constData(), size_t(n));
}

TAbastecimentoLido LerAbastecimento(const unsigned char* registro) {
  TAbastecimentoLido r;
  std::uint64_t valor = 0, bits = 0;
  for (int i = 7; i >= 0; --i) {
    valor = (valor << 8) | registro[8 + i];
    bits = (bits << 8) | registro[16 + i];
  }
  r.Valor = double(std::int64_t(valor)) / 10000.0;
  std::memcpy(&r.Litros, &bits, sizeof r.Litros);
  const int n = std::min<int>(registro[41], kTamanhoAbastecimento - 42);
  r.Codigo = QString::fromLatin1(reinterpret_cast<const char*>(registro + 42), n);
  return r;
}

namespace ProtocoloConcentrador {

namespace {
char verificacaoQuadro(char comando, const QByteArray& dados) {
  char x = char(comando ^ char(dados.size()));
  for (char c : dados) x = char(x ^ c);
  return x;
}
}  // namespace

QByteArray Quadro(char comando, const QByteArray& dados) {
  QByteArray q;
  q.reserve(dados.size() + 5);
  q.append(kStx).append(comando).append(char(dados.size())).append(dados);
  q.append(verificacaoQuadro(comando, dados)).append(kEtx);
  return q;
}

Leitura ExtrairQuadro(QByteArray& buffer, char& comando, QByteArray& dados) {
  const qsizetype inicio = buffer.indexOf(kStx);
  if (inicio < 0) {
    buffer.clear();
    return Leitura::Incompleto;
  }
  buffer.remove(0, inicio);
  if (buffer.size() < 3) return Leitura::Incompleto;
  const int tamanho = static_cast<unsigned char>(buffer.at(2));
  if (buffer.size() < tamanho + 5) return Leitura::Incompleto;
  comando = buffer.at(1);
  dados = buffer.mid(3, tamanho);
  const bool certo = buffer.at(3 + tamanho) == verificacaoQuadro(comando, dados) && buffer.at(4 + tamanho) == kEtx;
  buffer.remove(0, tamanho + 5);
  return certo ? Leitura::Valido : Leitura::Danificado;
}

}  // namespace ProtocoloConcentrador

// ---------------------------------------------------------------------------
// Company Tech

TConcentradorCompanytec::~TConcentradorCompanytec() { FechaSerial(); }

bool TConcentradorCompanytec::InicializaSerial(int porta) {
  FechaSerial();
  const QByteArray caminho = QFile::encodeName(CaminhoPortaSerial(QStringLiteral("COM%1").arg(porta)));
  const int fd = ::open(caminho.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // Not shared with another program.
  if (!isatty(fd) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  termios t{};
  if (tcgetattr(fd, &t) != 0) {
    ::close(fd);
    return false;
  }
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag = (t.c_cflag & ~tcflag_t(CSIZE | PARENB | CSTOPB)) | CS8;
  cfsetispeed(&t, B9600);
  cfsetospeed(&t, B9600);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &t) != 0) {
    ::close(fd);
    return false;
  }
  tcflush(fd, TCIOFLUSH);
  m_fd = fd;
  return true;
}

void TConcentradorCompanytec::FechaSerial() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

bool TConcentradorCompanytec::pedir(char comando, char& resposta, QByteArray& dados) {
  const QByteArray q = ProtocoloConcentrador::Quadro(comando);
  if (::write(m_fd, q.constData(), size_t(q.size())) != q.size()) return false;
  QByteArray buffer;
  QElapsedTimer relogio;
  relogio.start();
  for (;;) {
    const qint64 resta = TempoLimiteMs - relogio.elapsed();
    if (resta <= 0) return false;
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, int(resta)) <= 0) continue;
    char bloco[256];
    const ssize_t n = ::read(m_fd, bloco, sizeof bloco);
    if (n <= 0) continue;
    buffer.append(bloco, n);
    switch (ProtocoloConcentrador::ExtrairQuadro(buffer, resposta, dados)) {
      case ProtocoloConcentrador::Leitura::Valido: return true;
      case ProtocoloConcentrador::Leitura::Danificado: resposta = 0; return true;
      case ProtocoloConcentrador::Leitura::Incompleto: break;
    }
  }
}

void TConcentradorCompanytec::LeAbastecimento(unsigned char* registro) {
  std::memset(registro, 0, kTamanhoAbastecimento);
  if (m_fd < 0) return;
  // What a former exchange left on the line is not this answer.
  tcflush(m_fd, TCIFLUSH);
  char resposta = 0;
  QByteArray dados;
  if (!pedir(ProtocoloConcentrador::kLer, resposta, dados)) return;
  for (int i = 0; resposta == 0 && i < Repeticoes; ++i)
    if (!pedir(ProtocoloConcentrador::kRepetir, resposta, dados)) return;
  if (resposta == ProtocoloConcentrador::kAbastecimento && dados.size() == kTamanhoAbastecimento)
    std::memcpy(registro, dados.constData(), kTamanhoAbastecimento);
}

bool TConcentradorCompanytec::DevolveAbastecimento() {
  if (m_fd < 0) return false;
  tcflush(m_fd, TCIFLUSH);
  char resposta = 0;
  QByteArray dados;
  if (!pedir(ProtocoloConcentrador::kDevolver, resposta, dados)) return false;
  for (int i = 0; resposta == 0 && i < Repeticoes; ++i)
    if (!pedir(ProtocoloConcentrador::kRepetir, resposta, dados)) return false;
  return resposta == ProtocoloConcentrador::kDevolvido;
}

TDriverConcentrador& DriverConcentrador() {
  static TConcentradorCompanytec driver;
  return driver;
}

bool InicializaSerial(int porta) { return DriverConcentrador().InicializaSerial(porta); }
void LeAbastecimento(unsigned char* registro) { DriverConcentrador().LeAbastecimento(registro); }
bool DevolveAbastecimento() { return DriverConcentrador().DevolveAbastecimento(); }
void FechaSerial() { DriverConcentrador().FechaSerial(); }
