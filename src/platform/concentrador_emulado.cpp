#include "platform/concentrador_emulado.h"

#include <QFile>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include "platform/concentrador.h"

struct TConcentradorEmulado::Estado {
  struct AbastecimentoNaFila {
    QByteArray Codigo;
    double Litros = 0;
    std::int64_t Valor = 0;
  };
  int Mestre = -1;
  QString Dispositivo;
  std::thread Thread;
  std::atomic<bool> Parar{false};
  mutable std::mutex Mutex;
  std::deque<AbastecimentoNaFila> Fila;
  bool Silencio = false;
  int ADanificar = 0;
  int Pedidos = 0, Entregues = 0, Repeticoes = 0, Danificadas = 0, Devolvidos = 0;
  // The last fuelling handed out, until the next read: what a "D" gives back.
  std::optional<AbastecimentoNaFila> UltimaEntregue;
  QStringList Historico;
  QByteArray UltimaResposta = ProtocoloConcentrador::Quadro(ProtocoloConcentrador::kVazio);

  // The answer to one request (nothing when silent).
  QByteArray Responder(char comando) {
    std::lock_guard<std::mutex> trava(Mutex);
    if (comando == ProtocoloConcentrador::kLer) {
      ++Pedidos;
      if (Silencio) return {};
      UltimaEntregue.reset();
      if (Fila.empty()) {
        UltimaResposta = ProtocoloConcentrador::Quadro(ProtocoloConcentrador::kVazio);
      } else {
        const AbastecimentoNaFila a = Fila.front();
        Fila.pop_front();
        UltimaEntregue = a;
        unsigned char registro[kTamanhoAbastecimento] = {};
        GravarAbastecimento(registro, a.Valor, a.Litros, a.Codigo);
        UltimaResposta = ProtocoloConcentrador::Quadro(
            ProtocoloConcentrador::kAbastecimento,
            QByteArray(reinterpret_cast<const char*>(registro), kTamanhoAbastecimento));
        ++Entregues;
        Historico << QString::fromLatin1(a.Codigo) + QLatin1Char(' ') + QString::number(a.Litros, 'g', 10) +
                         QLatin1Char(' ') + QString::number(a.Valor);
      }
    } else if (comando == ProtocoloConcentrador::kDevolver) {
      if (Silencio) return {};
      // Back at the end of the queue: the fuellings behind it come first.
      if (UltimaEntregue) {
        Fila.push_back(*UltimaEntregue);
        UltimaEntregue.reset();
        ++Devolvidos;
      }
      UltimaResposta = ProtocoloConcentrador::Quadro(ProtocoloConcentrador::kDevolvido);
    } else if (comando == ProtocoloConcentrador::kRepetir) {
      ++Repeticoes;
      if (Silencio) return {};
    } else {
      return {};
    }
    QByteArray r = UltimaResposta;
    if (ADanificar > 0) {
      --ADanificar;
      ++Danificadas;
      r[r.size() - 2] = char(r.at(r.size() - 2) ^ 0x5a);
    }
    return r;
  }

  void Servir() {
    QByteArray buffer;
    while (!Parar) {
      pollfd p{Mestre, POLLIN, 0};
      const int n = ::poll(&p, 1, 20);
      if (n <= 0) continue;
      if (!(p.revents & POLLIN)) {
        // No program holds the device side: wait for one.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      char bloco[256];
      const ssize_t lidos = ::read(Mestre, bloco, sizeof bloco);
      if (lidos <= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      buffer.append(bloco, lidos);
      for (;;) {
        char comando = 0;
        QByteArray dados;
        const auto l = ProtocoloConcentrador::ExtrairQuadro(buffer, comando, dados);
        if (l == ProtocoloConcentrador::Leitura::Incompleto) break;
        if (l == ProtocoloConcentrador::Leitura::Danificado) continue;
        const QByteArray resposta = Responder(comando);
        if (!resposta.isEmpty()) (void)!::write(Mestre, resposta.constData(), size_t(resposta.size()));
      }
    }
  }
};

TConcentradorEmulado::TConcentradorEmulado() : m_estado(std::make_shared<Estado>()) {
  Estado& e = *m_estado;
  e.Mestre = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (e.Mestre < 0) return;
  if (grantpt(e.Mestre) != 0 || unlockpt(e.Mestre) != 0) {
    ::close(e.Mestre);
    e.Mestre = -1;
    return;
  }
  e.Dispositivo = QString::fromLocal8Bit(ptsname(e.Mestre));
  // A raw line from the start: nothing written either way is echoed.
  termios t{};
  if (tcgetattr(e.Mestre, &t) == 0) {
    cfmakeraw(&t);
    tcsetattr(e.Mestre, TCSANOW, &t);
  }
  e.Thread = std::thread([estado = m_estado] { estado->Servir(); });
}

TConcentradorEmulado::~TConcentradorEmulado() {
  m_estado->Parar = true;
  if (m_estado->Thread.joinable()) m_estado->Thread.join();
  if (m_estado->Mestre >= 0) ::close(m_estado->Mestre);
}

QString TConcentradorEmulado::Dispositivo() const { return m_estado->Dispositivo; }

bool TConcentradorEmulado::LigarPorta(const QString& pasta, int porta) const {
  const QString ligacao = pasta + QStringLiteral("/COM%1").arg(porta);
  QFile::remove(ligacao);
  return !m_estado->Dispositivo.isEmpty() && QFile::link(m_estado->Dispositivo, ligacao);
}

void TConcentradorEmulado::Abastecer(const QString& codigo, double litros, double valor) {
  AbastecerExato(codigo, litros, std::llround(valor * 10000.0));
}

void TConcentradorEmulado::AbastecerExato(const QString& codigo, double litros, std::int64_t valorDezMilesimos) {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  m_estado->Fila.push_back(Estado::AbastecimentoNaFila{codigo.toLatin1(), litros, valorDezMilesimos});
}

int TConcentradorEmulado::NaFila() const {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  return int(m_estado->Fila.size());
}

void TConcentradorEmulado::EsvaziarFila() {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  m_estado->Fila.clear();
}

void TConcentradorEmulado::Silenciar(bool silencio) {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  m_estado->Silencio = silencio;
}

void TConcentradorEmulado::Danificar(int respostas) {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  m_estado->ADanificar = respostas;
}

int TConcentradorEmulado::Pedidos() const {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  return m_estado->Pedidos;
}

int TConcentradorEmulado::Entregues() const {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  return m_estado->Entregues;
}

int TConcentradorEmulado::Repeticoes() const {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  return m_estado->Repeticoes;
}

int TConcentradorEmulado::Danificadas() const {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  return m_estado->Danificadas;
}

int TConcentradorEmulado::Devolvidos() const {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  return m_estado->Devolvidos;
}

QStringList TConcentradorEmulado::Historico() const {
  std::lock_guard<std::mutex> trava(m_estado->Mutex);
  return m_estado->Historico;
}
