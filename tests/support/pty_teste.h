// A pseudo-terminal pair standing for a serial line: the program opens the
// device end (`Dispositivo`), the test writes what the device would send on
// the other end.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QString>
#include <functional>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

class TParPty {
public:
  TParPty() {
    m_mestre = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_mestre >= 0 && grantpt(m_mestre) == 0 && unlockpt(m_mestre) == 0)
      Dispositivo = QString::fromLocal8Bit(ptsname(m_mestre));
  }
  ~TParPty() {
    if (m_mestre >= 0) ::close(m_mestre);
  }
  TParPty(const TParPty&) = delete;
  TParPty& operator=(const TParPty&) = delete;
  bool Escrever(const QByteArray& bytes) const {
    return ::write(m_mestre, bytes.constData(), size_t(bytes.size())) == bytes.size();
  }
  // The processes holding the device end open ("pid: descriptors: command",
  // one line each), for a failure that finds the port taken.
  QString QuemAbriu() const {
    QStringList r;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      if (pid.toLongLong() <= 0) continue;
      QStringList abertos;
      for (const QFileInfo& fd : QDir(QStringLiteral("/proc/") + pid + QStringLiteral("/fd"))
                                     .entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == Dispositivo) abertos << fd.fileName();
      if (abertos.isEmpty()) continue;
      QFile cmd(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
      const QByteArray linha = cmd.open(QIODevice::ReadOnly) ? cmd.readAll().replace('\0', ' ') : QByteArray();
      r << pid + QStringLiteral(": ") + abertos.join(QLatin1Char(',')) + QStringLiteral(": ") +
               QString::fromLocal8Bit(linha).trimmed();
    }
    return r.join(QLatin1Char('\n'));
  }
  QString Dispositivo;

private:
  int m_mestre = -1;
};

// The pty as the program's serial port "COM<n>" (the ports looked up in a
// folder of its own while the pair lives).
class TPtyComoCom : public TParPty {
public:
  bool Ligar(int porta) {
    if (!m_portas.isValid() ||
        !QFile::link(Dispositivo, m_portas.path() + QStringLiteral("/COM") + QString::number(porta)))
      return false;
    qputenv("VARNEL_PORTAS_SERIAIS", m_portas.path().toLocal8Bit());
    return true;
  }
  ~TPtyComoCom() { qunsetenv("VARNEL_PORTAS_SERIAIS"); }

private:
  QTemporaryDir m_portas;
};

// Processes events until the condition holds (true) or the time is up.
inline bool EsperarAte(const std::function<bool()>& condicao, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!condicao()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}
