#include "platform/servidor_privado.h"

#include <mysql.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

namespace {

QString acharPrograma(const QStringList& nomes, const QStringList& pastas) {
  for (const QString& n : nomes) {
    const QString p = QStandardPaths::findExecutable(n);
    if (!p.isEmpty()) return p;
    const QString q = QStandardPaths::findExecutable(n, pastas);
    if (!q.isEmpty()) return q;
  }
  return {};
}

const QStringList kPastasServidor = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                     QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/local/bin")};

qint64 lerPid(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  return f.readAll().trimmed().toLongLong();
}

bool processoVivo(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

}  // namespace

ServidorPrivado::ServidorPrivado(QString pasta) : m_pasta(QDir(pasta).absolutePath()) {}

QString ServidorPrivado::PastaDados() const { return m_pasta + QStringLiteral("/data"); }
QString ServidorPrivado::Socket() const { return m_pasta + QStringLiteral("/mysqld.sock"); }

unsigned ServidorPrivado::Porta() const {
  QFile f(m_pasta + QStringLiteral("/porta"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  return f.readAll().trimmed().toUInt();
}

QString ServidorPrivado::ProgramaServidor() {
  return acharPrograma({QStringLiteral("mariadbd"), QStringLiteral("mysqld")}, kPastasServidor);
}

unsigned ServidorPrivado::escolherPorta() const {
  // Keep the port of earlier starts while it is free; otherwise take a free one.
  const unsigned anterior = Porta();
  QTcpServer t;
  if (anterior != 0 && t.listen(QHostAddress::LocalHost, quint16(anterior))) {
    t.close();
    return anterior;
  }
  if (!t.listen(QHostAddress::LocalHost, 0)) return 0;
  const unsigned p = t.serverPort();
  t.close();
  return p;
}

bool ServidorPrivado::Responde() const {
  if (!QFileInfo::exists(Socket())) return false;
  MYSQL* m = mysql_init(nullptr);
  unsigned int timeout = 2;
  mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
  const QByteArray sock = Socket().toLocal8Bit();
  const bool ok = mysql_real_connect(m, "localhost", "root", "", nullptr, 0, sock.constData(), 0) != nullptr;
  mysql_close(m);
  return ok;
}

bool ServidorPrivado::Iniciar(QString* erro, int segundos) {
  auto falha = [&](const QString& texto) {
    if (erro) *erro = texto;
    return false;
  };
  if (Responde()) return true;
  QDir().mkpath(m_pasta);
  const QString servidor = ProgramaServidor();
  if (servidor.isEmpty()) return falha(QStringLiteral("Programa do servidor MariaDB não encontrado"));
  const bool root = ::geteuid() == 0;

  if (!QFileInfo::exists(PastaDados() + QStringLiteral("/mysql"))) {
    const QString instalar = acharPrograma({QStringLiteral("mariadb-install-db"), QStringLiteral("mysql_install_db")},
                                           kPastasServidor);
    if (instalar.isEmpty()) return falha(QStringLiteral("Programa mariadb-install-db não encontrado"));
    QDir(PastaDados()).removeRecursively();
    QProcess p;
    QDir().mkpath(m_pasta + QStringLiteral("/tmp"));
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TMPDIR"), m_pasta + QStringLiteral("/tmp"));
    p.setProcessEnvironment(ambiente);
    QStringList args = {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + PastaDados(),
                        QStringLiteral("--auth-root-authentication-method=normal"),
                        QStringLiteral("--skip-test-db")};
    if (root) args << QStringLiteral("--user=root");
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(instalar, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      const QString saida = QString::fromLocal8Bit(p.readAll());
      QDir(PastaDados()).removeRecursively();
      return falha(QStringLiteral("Falha ao preparar os dados do servidor: ") + saida.right(400));
    }
  }

  // A port found free can be taken by another program before the server
  // binds it: a server that dies at once is started again on another port.
  for (int tentativa = 0; tentativa < 3; ++tentativa) {
    const unsigned porta = escolherPorta();
    if (porta == 0) return falha(QStringLiteral("Nenhuma porta livre para o servidor"));
    {
      QFile f(m_pasta + QStringLiteral("/porta"));
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return falha(QStringLiteral("Pasta do servidor sem escrita: ") + m_pasta);
      f.write(QByteArray::number(porta));
    }
    QFile::remove(Socket());
    // Its own scratch folder: nothing outside can pull the server's temporary
    // files from under it.
    QDir().mkpath(m_pasta + QStringLiteral("/tmp"));
    QStringList args = {QStringLiteral("--no-defaults"),
                        QStringLiteral("--datadir=") + PastaDados(),
                        QStringLiteral("--socket=") + Socket(),
                        QStringLiteral("--port=") + QString::number(porta),
                        QStringLiteral("--bind-address=127.0.0.1"),
                        QStringLiteral("--pid-file=") + m_pasta + QStringLiteral("/mysqld.pid"),
                        QStringLiteral("--log-error=") + m_pasta + QStringLiteral("/mysqld.log"),
                        QStringLiteral("--tmpdir=") + m_pasta + QStringLiteral("/tmp"),
                        QStringLiteral("--lower-case-table-names=1"),
                        QStringLiteral("--character-set-server=latin1"),
                        QStringLiteral("--collation-server=latin1_swedish_ci"),
                        QStringLiteral("--sql-mode="),
                        QStringLiteral("--skip-name-resolve"),
                        QStringLiteral("--skip-log-bin"),
                        QStringLiteral("--max-connections=400"),
                        QStringLiteral("--innodb-buffer-pool-size=256M")};
    if (root) args << QStringLiteral("--user=root");
    args << OpcoesExtras;
    qint64 pid = 0;
    {
      // The server outlives the program; its own output goes to the folder's log.
      QProcess p;
      p.setProgram(servidor);
      p.setArguments(args);
      p.setWorkingDirectory(m_pasta);
      p.setStandardOutputFile(m_pasta + QStringLiteral("/mysqld.out"), QIODevice::Append);
      p.setStandardErrorFile(m_pasta + QStringLiteral("/mysqld.out"), QIODevice::Append);
      if (!p.startDetached(&pid)) return falha(QStringLiteral("Não consegui iniciar ") + servidor);
    }

    QElapsedTimer t;
    t.start();
    while (t.elapsed() < qint64(segundos) * 1000) {
      if (Responde()) return true;
      if (!processoVivo(pid)) break;
      QThread::msleep(100);
    }
    if (processoVivo(pid)) break;  // alive but silent: give up below
  }
  QFile log(m_pasta + QStringLiteral("/mysqld.log"));
  QString detalhe;
  if (log.open(QIODevice::ReadOnly)) detalhe = QString::fromLocal8Bit(log.readAll()).right(600);
  return falha(QStringLiteral("O servidor não respondeu: ") + detalhe);
}

bool ServidorPrivado::Parar(int segundos) {
  const QString arquivoPid = m_pasta + QStringLiteral("/mysqld.pid");
  const qint64 pid = lerPid(arquivoPid);
  if (!processoVivo(pid)) return true;
  ::kill(pid_t(pid), SIGTERM);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < qint64(segundos) * 1000) {
    if (!processoVivo(pid)) return true;
    QThread::msleep(100);
  }
  ::kill(pid_t(pid), SIGKILL);
  return !processoVivo(pid);
}
