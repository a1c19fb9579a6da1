#include "shell/instancia_unica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <cerrno>

namespace {
constexpr int kEsperaMs = 2000;
}

TInstanciaUnica::TInstanciaUnica(const QString& pastaPrograma, QObject* parent)
    : QObject(parent),
      m_pasta(QDir(pastaPrograma).absolutePath()),
      m_arquivoTrava(m_pasta + QStringLiteral("/varnel.lck")) {
  // The socket is a name of the system's abstract namespace: no file made in
  // the temporary folder at every start, and none left behind by a copy
  // that died.
  m_servidor.setSocketOptions(QLocalServer::AbstractNamespaceOption);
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
  if (m_trava < 0) return;
  // The file goes before its lock: a copy that opened it meanwhile finds
  // its lock on a file no longer in the folder and makes its own.
  ::unlink(QFile::encodeName(m_arquivoTrava).constData());
  ::close(m_trava);
  m_trava = -1;
}

QString TInstanciaUnica::NomeServidor(const QString& pastaPrograma) {
  QString usuario = qEnvironmentVariable("USER");
  if (usuario.isEmpty()) usuario = qEnvironmentVariable("USERNAME");
  const QByteArray chave = (QDir(pastaPrograma).absolutePath() + QLatin1Char('|') + usuario).toUtf8();
  return QStringLiteral("varnel-") +
         QString::fromLatin1(QCryptographicHash::hash(chave, QCryptographicHash::Sha1).toHex().left(20));
}

// The lock is the system's advisory lock on the file, held while its file
// stays open: the system lets it go when the copy ends however it ends, so
// a lock left by a copy that died is never in the way, and taking it writes
// nothing that must reach the disk first.
TInstanciaUnica::Trava TInstanciaUnica::travar() {
  // Held already: a second open of the file would meet this copy's own lock.
  if (m_trava >= 0) return Trava::Nossa;
  const QByteArray caminho = QFile::encodeName(m_arquivoTrava);
  for (int vez = 0; vez < 10; ++vez) {
    int arquivo = ::open(caminho.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // The file of another user's copy is locked all the same, read only.
    if (arquivo < 0 && errno == EACCES) arquivo = ::open(caminho.constData(), O_RDONLY | O_CLOEXEC);
    if (arquivo < 0) return Trava::Impossivel;
    if (::flock(arquivo, LOCK_EX | LOCK_NB) != 0) {
      const bool deOutra = errno == EWOULDBLOCK;
      ::close(arquivo);
      return deOutra ? Trava::DeOutraCopia : Trava::Impossivel;
    }
    // Locked, but perhaps on the file of a copy that ended meanwhile, gone
    // from the folder: then once more on the folder's own.
    struct stat aberto {};
    struct stat naPasta {};
    if (::fstat(arquivo, &aberto) == 0 && ::stat(caminho.constData(), &naPasta) == 0 &&
        aberto.st_dev == naPasta.st_dev && aberto.st_ino == naPasta.st_ino) {
      // What the file tells whoever looks: the process that holds it.
      const QByteArray processo = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
      if (::ftruncate(arquivo, 0) == 0) {
        [[maybe_unused]] const ssize_t escritos = ::write(arquivo, processo.constData(), size_t(processo.size()));
      }
      m_trava = arquivo;
      return Trava::Nossa;
    }
    ::close(arquivo);
  }
  return Trava::Impossivel;
}

bool TInstanciaUnica::Obter() {
  const QString nome = NomeServidor(m_pasta);
  // A lock that cannot be taken at all (a folder that cannot be written, a
  // file system without locks) does not stop the program: only a lock held
  // by a running copy does.
  if (travar() != Trava::DeOutraCopia) {
    m_servidor.listen(nome);
    return true;
  }
  QLocalSocket socket;
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  socket.connectToServer(nome);
  if (socket.waitForConnected(kEsperaMs)) {
    socket.write("MOSTRAR\n");
    socket.waitForBytesWritten(kEsperaMs);
    socket.disconnectFromServer();
  }
  return false;
}
