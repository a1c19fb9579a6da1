// varnel-dbserver start|stop|status FOLDER [--new] [--fast]
// Starts or stops a private database server kept in FOLDER. The test run uses
// it to get one server for all tests. --new starts on fresh data; --fast
// skips the disk syncs and, where the machine has a memory file system with
// room, keeps the data there (FOLDER/data links to them; stop removes them). FOLDER may also be a program folder: its
// server lives in its "mysql" subfolder (the program leaves it running when it
// ends; "varnel-dbserver stop PROGRAM_FOLDER" stops it).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cstdio>
#include <cstdlib>

#include "platform/fuso_horario.h"
#include "platform/servidor_privado.h"

namespace {

// The machine's memory file system, and the room it must have left for a
// test run's data to go there.
const QString kMemoria = QStringLiteral("/dev/shm");
constexpr qint64 kFolgaMemoria = qint64(2) << 30;

// With --fast the data need not outlive the run: they go to a folder of this
// user's own (0700) on the memory file system, linked as FOLDER/data, where
// the server's writes and syncs cost no disk time (the run's tables are
// created and dropped thousands of times). False (the data stay on disk) when
// there is no such file system or too little room on it.
bool dadosNaMemoria(const ServidorPrivado& s) {
  const QStorageInfo memoria(kMemoria);
  if (!memoria.isValid() || !memoria.isReady() || memoria.bytesAvailable() < kFolgaMemoria) return false;
  QByteArray modelo = QFile::encodeName(kMemoria + QStringLiteral("/varnel-testdb-XXXXXX"));
  if (!::mkdtemp(modelo.data())) return false;
  const QString pasta = QFile::decodeName(modelo);
  if (QDir().mkpath(s.Pasta()) && QFile::link(pasta, s.PastaDados())) return true;
  QDir(pasta).removeRecursively();
  return false;
}

// Removes FOLDER/data; a link to the memory file system goes with the
// folder it names.
void apagarDados(const ServidorPrivado& s) {
  const QFileInfo dados(s.PastaDados());
  if (!dados.isSymLink()) {
    QDir(s.PastaDados()).removeRecursively();
    return;
  }
  const QString alvo = dados.symLinkTarget();
  if (alvo.startsWith(kMemoria + QLatin1Char('/'))) QDir(alvo).removeRecursively();
  QFile::remove(s.PastaDados());
}

bool dadosNaMemoriaLigados(const ServidorPrivado& s) {
  const QFileInfo dados(s.PastaDados());
  return dados.isSymLink() && dados.symLinkTarget().startsWith(kMemoria + QLatin1Char('/'));
}

}  // namespace

int main(int argc, char** argv) {
  PrepararFusoHorario();
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() < 3) {
    std::fprintf(stderr, "usage: varnel-dbserver start|stop|status FOLDER [--new] [--fast]\n");
    return 2;
  }
  QString pasta = a[2];
  if (!QFileInfo::exists(pasta + QStringLiteral("/data")) && QFileInfo::exists(pasta + QStringLiteral("/mysql/data")))
    pasta += QStringLiteral("/mysql");
  ServidorPrivado s(pasta);
  if (a[1] == QLatin1String("start")) {
    if (a.contains(QStringLiteral("--new"))) {
      s.Parar();
      apagarDados(s);
    }
    if (a.contains(QStringLiteral("--fast"))) {
      const QFileInfo dados(s.PastaDados());
      // A link whose memory folder is gone (the machine restarted) is dropped.
      if (dados.isSymLink() && !dados.exists()) QFile::remove(s.PastaDados());
      if (!QFileInfo(s.PastaDados()).isSymLink() && !QFileInfo::exists(s.PastaDados())) dadosNaMemoria(s);
      // Test data need not survive a power cut.
      s.OpcoesExtras << QStringLiteral("--innodb-flush-log-at-trx-commit=0")
                     << QStringLiteral("--innodb-doublewrite=0")
                     << QStringLiteral("--innodb-file-per-table=0")
                     << QStringLiteral("--innodb-log-file-size=256M");
    }
    QString erro;
    if (!s.Iniciar(&erro)) {
      std::fprintf(stderr, "%s\n", erro.toLocal8Bit().constData());
      return 1;
    }
    std::printf("server on %s port %u\n", s.Socket().toLocal8Bit().constData(), s.Porta());
    return 0;
  }
  if (a[1] == QLatin1String("stop")) {
    if (!s.Parar()) return 1;
    // Data kept in memory for a run end with it, and free the memory.
    if (dadosNaMemoriaLigados(s)) apagarDados(s);
    return 0;
  }
  if (a[1] == QLatin1String("status")) return s.Responde() ? 0 : 1;
  return 2;
}
