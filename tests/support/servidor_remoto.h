// A second private server of this machine, reached over TCP on loopback: the
// remote server of the replication tests, started in the test's own folder.
#pragma once

#include <QString>
#include <memory>

#include "platform/banco.h"
#include "platform/servidor_privado.h"

// Runs `passo` with the program pointed at a private server's socket, then
// points it back at the server it used before.
template <class Passo>
auto NoServidor(const ServidorPrivado& servidor, Passo&& passo) {
  struct Volta {
    EnderecoServidor antes;
    ~Volta() { DefinirServidorLocal(antes); }
  } volta{ServidorLocal()};
  DefinirServidorLocal(servidor.Endereco());
  return passo();
}

inline void ExecutarNoServidor(const ServidorPrivado& servidor, const QString& sql, const QString& banco = QString()) {
  NoServidor(servidor, [&] {
    TConexao c;
    c.Database = banco;
    c.Executar(sql);
  });
}

// The first value a query reads on the server the program points at.
inline QString LerValorRemoto(const QString& sql, const QString& banco) {
  TConexao c;
  c.Database = banco;
  TConsulta q(&c);
  q.SetSQL(sql);
  q.Open();
  return q.Eof() ? QString() : q.Fields(0).AsString();
}

// One value read on a private server.
inline QString ValorNoServidor(const ServidorPrivado& servidor, const QString& sql, const QString& banco) {
  return NoServidor(servidor, [&] { return LerValorRemoto(sql, banco); });
}

// A remote server is stopped when its owner lets it go, a failed check
// included: the test's folder is removed after it, and a server left running
// on a removed folder would outlive the test run.
struct PararServidorRemoto {
  void operator()(ServidorPrivado* servidor) const {
    servidor->Parar();
    delete servidor;
  }
};
using ServidorRemoto = std::unique_ptr<ServidorPrivado, PararServidorRemoto>;

// Starts the remote server in `pasta`; over TCP it knows root by its loopback
// address, with the server's generated password (SenhaRoot). Null, with the
// reason, when it did not start.
inline ServidorRemoto IniciarServidorRemoto(const QString& pasta, QString* erro) {
  ServidorRemoto servidor(new ServidorPrivado(pasta));
  // The log goes to the system at each commit (no disk sync): a server
  // killed keeps what it committed.
  servidor->OpcoesExtras << QStringLiteral("--innodb-flush-log-at-trx-commit=2")
                         << QStringLiteral("--innodb-doublewrite=0") << QStringLiteral("--innodb-buffer-pool-size=32M");
  servidor->Rede = true;
  servidor->PortaRede = 0;
  servidor->EnderecoEscuta = QStringLiteral("127.0.0.1");
  if (!servidor->Iniciar(erro)) return nullptr;
  ExecutarNoServidor(*servidor, QStringLiteral("create user if not exists 'root'@'127.0.0.1'"));
  ExecutarNoServidor(*servidor, QStringLiteral("grant all on *.* to 'root'@'127.0.0.1' with grant option"));
  return servidor;
}

// Inside its scope the program does not see the run's test server through
// the environment: it starts and reaches servers as an installation does.
// The environment comes back when the scope ends.
class ForaDoServidorDeTeste {
public:
  ForaDoServidorDeTeste() : m_socket(qgetenv("VARNEL_DB_SOCKET")), m_porta(qgetenv("VARNEL_DB_PORT")) {
    qunsetenv("VARNEL_DB_SOCKET");
    qunsetenv("VARNEL_DB_PORT");
  }
  ~ForaDoServidorDeTeste() {
    qputenv("VARNEL_DB_SOCKET", m_socket);
    qputenv("VARNEL_DB_PORT", m_porta);
  }
  ForaDoServidorDeTeste(const ForaDoServidorDeTeste&) = delete;
  ForaDoServidorDeTeste& operator=(const ForaDoServidorDeTeste&) = delete;

private:
  QByteArray m_socket, m_porta;
};
