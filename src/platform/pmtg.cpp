#include "platform/pmtg.h"

#include <QByteArray>
#include <QSettings>

#include "platform/quadro_microterminal.h"
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct TConexaoGertec {
  int Socket = -1;
  int Terminal = -1;  // after its hello
  std::uint32_t Endereco = 0;
  QByteArray Entrada;
};

struct TNotificacao {
  int WParam, Terminal;
  QByteArray Dados;
};

struct TServidorGertec {
  QString Pasta;
  int Escuta = -1;
  quint16 Porta = 0;
  TNotificacaoPMTG Janela;
  int Mensagem = 0;
  std::map<int, TConexaoGertec> Conexoes;  // by socket
  std::array<int, 256> SocketDoTerminal{};
  std::array<std::uint32_t, 256> Enderecos{};
  std::array<QByteArray, 256> Tecla, Edicao;
  std::deque<TNotificacao> Fila;
  bool Entregando = false;
};

TServidorGertec& srv() {
  static TServidorGertec s;
  static bool iniciado = [] {
    s.SocketDoTerminal.fill(-1);
    return true;
  }();
  (void)iniciado;
  return s;
}

void enviar(int terminal, char cmd, const QByteArray& dados) {
  TServidorGertec& s = srv();
  if (terminal < 0 || terminal > 255 || s.SocketDoTerminal[size_t(terminal)] < 0) return;
  const QByteArray quadro = QuadroMicroterminal::Montar(cmd + dados);
  [[maybe_unused]] const ssize_t n =
      ::send(s.SocketDoTerminal[size_t(terminal)], quadro.constData(), size_t(quadro.size()), MSG_NOSIGNAL);
}

void fechar(TServidorGertec& s, int socket) {
  const auto it = s.Conexoes.find(socket);
  if (it == s.Conexoes.end()) return;
  if (it->second.Terminal >= 0 && s.SocketDoTerminal[size_t(it->second.Terminal)] == socket)
    s.SocketDoTerminal[size_t(it->second.Terminal)] = -1;
  ::close(socket);
  s.Conexoes.erase(it);
}

void quadros(TServidorGertec& s, TConexaoGertec& c) {
  QByteArray corpo;
  while (QuadroMicroterminal::Proximo(c.Entrada, corpo)) {
    const QByteArray dados = corpo.mid(1);
    if (corpo.at(0) == 'H') {
      bool ok = false;
      const int t = dados.toInt(&ok);
      // Only the 256 numbers of the address list are served.
      if (!ok || t < 0 || t > 255) continue;
      c.Terminal = t;
      s.SocketDoTerminal[size_t(t)] = c.Socket;
      s.Enderecos[size_t(t)] = c.Endereco;
    } else if (c.Terminal >= 0 && (corpo.at(0) == 'K' || corpo.at(0) == 'E')) {
      s.Fila.push_back({corpo.at(0) == 'K' ? kNotificacaoTecla : kNotificacaoEdicao, c.Terminal, dados});
    }
  }
}

}  // namespace

void DefinirPastaPMTG(const QString& pasta) { srv().Pasta = pasta; }

int mt_startserver(const TNotificacaoPMTG& janela, int, int mensagem) {
  mt_finishserver();
  TServidorGertec& s = srv();
  QSettings cfg(s.Pasta + QStringLiteral("/PMTG.ini"), QSettings::IniFormat);
  const QString endereco = cfg.value(QStringLiteral("Servidor/Endereco"), QStringLiteral("0.0.0.0:5800")).toString();
  const qsizetype dp = endereco.lastIndexOf(QLatin1Char(':'));
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(quint16(endereco.mid(dp + 1).toUInt()));
  if (dp <= 0 || inet_pton(AF_INET, endereco.left(dp).toLatin1().constData(), &a.sin_addr) != 1) return 0;
  const int e = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int um = 1;
  if (e >= 0) setsockopt(e, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  socklen_t t = sizeof a;
  if (e < 0 || ::bind(e, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(e, 16) != 0 ||
      getsockname(e, reinterpret_cast<sockaddr*>(&a), &t) != 0) {
    if (e >= 0) ::close(e);
    return 0;
  }
  s.Escuta = e;
  s.Porta = ntohs(a.sin_port);
  s.Janela = janela;
  s.Mensagem = mensagem;
  return 1;
}

void mt_finishserver() {
  TServidorGertec& s = srv();
  while (!s.Conexoes.empty()) fechar(s, s.Conexoes.begin()->first);
  if (s.Escuta >= 0) ::close(s.Escuta);
  s.Escuta = -1;
  s.Porta = 0;
  s.Janela = nullptr;
  s.Fila.clear();
  s.Entregando = false;
  s.SocketDoTerminal.fill(-1);
  s.Enderecos.fill(0);
}

quint16 PortaPMTG() { return srv().Porta; }

void mt_connectlist(std::uint32_t* lista) { std::memcpy(lista, srv().Enderecos.data(), 256 * sizeof(std::uint32_t)); }

void mt_getkey(int terminal, char* buffer) {
  std::memset(buffer, 0, 256);
  if (terminal < 0 || terminal > 255) return;
  const QByteArray& k = srv().Tecla[size_t(terminal)];
  std::memcpy(buffer, k.constData(), size_t(std::min<qsizetype>(k.size(), 255)));
}

void mt_geteditstring(int terminal, char* buffer) {
  std::memset(buffer, 0, 256);
  if (terminal < 0 || terminal > 255) return;
  const QByteArray& e = srv().Edicao[size_t(terminal)];
  std::memcpy(buffer, e.constData(), size_t(std::min<qsizetype>(e.size(), 255)));
}

void mt_seteditstring(int terminal, const char* inicial, int a, int b) {
  enviar(terminal, 'S', QByteArray(inicial) + char('0' + (a & 1)) + char('0' + (b & 1)));
}
void mt_dispch(int terminal, char c) { enviar(terminal, 'C', QByteArray(1, c)); }
void mt_dispstr(int terminal, const char* texto) { enviar(terminal, 'D', QByteArray(texto)); }
void mt_gotoxy(int terminal, int linha, int coluna) {
  enviar(terminal, 'G', QByteArray::number(linha).rightJustified(2, '0') + QByteArray::number(coluna).rightJustified(2, '0'));
}
void mt_linefeed(int terminal) { enviar(terminal, 'L', QByteArray()); }
void mt_carret(int terminal) { enviar(terminal, 'R', QByteArray()); }

void ProcessarPMTG() {
  TServidorGertec& s = srv();
  if (s.Escuta < 0) return;
  for (;;) {
    sockaddr_in a{};
    socklen_t t = sizeof a;
    const int c = ::accept4(s.Escuta, reinterpret_cast<sockaddr*>(&a), &t, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (c < 0) break;
    const int um = 1;
    setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    TConexaoGertec& nova = s.Conexoes[c];
    nova.Socket = c;
    nova.Endereco = a.sin_addr.s_addr;
  }
  std::vector<int> fechadas;
  for (auto& [socket, c] : s.Conexoes) {
    char buf[1024];
    for (;;) {
      const ssize_t n = ::recv(socket, buf, sizeof buf, MSG_DONTWAIT);
      if (n > 0) {
        c.Entrada.append(buf, n);
        continue;
      }
      if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) fechadas.push_back(socket);
      break;
    }
    quadros(s, c);
  }
  for (int f : fechadas) fechar(s, f);
  // One notification at a time; a handler that runs a message loop does not
  // take the next one here.
  if (s.Entregando) return;
  s.Entregando = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{s.Entregando};
  while (!s.Fila.empty() && s.Janela) {
    const TNotificacao n = s.Fila.front();
    s.Fila.pop_front();
    if (n.WParam == kNotificacaoTecla)
      s.Tecla[size_t(n.Terminal)] = n.Dados;
    else
      s.Edicao[size_t(n.Terminal)] = n.Dados;
    const TNotificacaoPMTG janela = s.Janela;
    janela(n.WParam, n.Terminal & 0xFFFF);
  }
}
