// varnel-dbserver start|stop|status FOLDER [--new] [--fast]
// Starts or stops a private database server kept in FOLDER. The test run uses
// it to get one server for all tests. FOLDER may also be a program folder: its
// server lives in its "mysql" subfolder (the program leaves it running when it
// ends; "varnel-dbserver stop PROGRAM_FOLDER" stops it).
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "platform/servidor_privado.h"

int main(int argc, char** argv) {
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
      QDir(s.PastaDados()).removeRecursively();
    }
    if (a.contains(QStringLiteral("--fast"))) {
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
  if (a[1] == QLatin1String("stop")) return s.Parar() ? 0 : 1;
  if (a[1] == QLatin1String("status")) return s.Responde() ? 0 : 1;
  return 2;
}
