#include "shell/instancia_unica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace {
constexpr int kEsperaMs = 2000;
}

TInstanciaUnica::TInstanciaUnica(const QString& pastaPrograma, QObject* parent)
    : QObject(parent), m_pasta(QDir(pastaPrograma).absolutePath()), m_trava(m_pasta + QStringLiteral("/varnel.lck")) {
  // A copy that runs keeps its lock however long it runs; the lock of a copy
  // that died is taken over.
  m_trava.setStaleLockTime(0);
  connect(&m_servidor, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = m_servidor.nextPendingConnection()) {
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      if (AoChamar) AoChamar();
    }
  });
}

TInstanciaUnica::~TInstanciaUnica() { Liberar(); }

void TInstanciaUnica::Liberar() {
  m_servidor.close();
  if (m_trava.isLocked()) m_trava.unlock();
}

QString TInstanciaUnica::NomeServidor(const QString& pastaPrograma) {
  QString usuario = qEnvironmentVariable("USER");
  if (usuario.isEmpty()) usuario = qEnvironmentVariable("USERNAME");
  const QByteArray chave = (QDir(pastaPrograma).absolutePath() + QLatin1Char('|') + usuario).toUtf8();
  return QStringLiteral("varnel-") +
         QString::fromLatin1(QCryptographicHash::hash(chave, QCryptographicHash::Sha1).toHex().left(20));
}

bool TInstanciaUnica::Obter() {
  const QString nome = NomeServidor(m_pasta);
  // A lock that cannot be written at all (a read-only folder) does not stop
  // the program: only a lock held by a running copy does.
  if (m_trava.tryLock(0) || m_trava.error() != QLockFile::LockFailedError) {
    // A socket left by a copy that died is ours to replace.
    QLocalServer::removeServer(nome);
    m_servidor.listen(nome);
    return true;
  }
  QLocalSocket socket;
  socket.connectToServer(nome);
  if (socket.waitForConnected(kEsperaMs)) {
    socket.write("MOSTRAR\n");
    socket.waitForBytesWritten(kEsperaMs);
    socket.disconnectFromServer();
  }
  return false;
}
