#include "platform/servidor_privado.h"

#include <mysql.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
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

const QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Written whole or not at all, readable by the program's user alone.
bool gravarPrivado(const QString& caminho, const QByteArray& conteudo) {
  QSaveFile f(caminho);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.setPermissions(kSoDono);
  if (f.write(conteudo) != conteudo.size()) return false;
  return f.commit() && QFile::setPermissions(caminho, kSoDono);
}

QString senhaAleatoria() {
  static const char kLetras[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  QString r;
  for (int i = 0; i < 24; ++i) r += QLatin1Char(kLetras[QRandomGenerator::system()->bounded(int(sizeof(kLetras) - 1))]);
  return r;
}

// A login on the folder's socket as root (no password there).
MYSQL* conectarSocket(const QString& socket, unsigned* codigo) {
  MYSQL* m = mysql_init(nullptr);
  unsigned int timeout = 2;
  mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
  const QByteArray sock = socket.toLocal8Bit();
  if (mysql_real_connect(m, "localhost", "root", "", nullptr, 0, sock.constData(), 0)) return m;
  if (codigo) *codigo = mysql_errno(m);
  mysql_close(m);
  return nullptr;
}

}  // namespace

ServidorPrivado::ServidorPrivado(QString pasta) : m_pasta(QDir(pasta).absolutePath()) {}

QString ServidorPrivado::PastaDados() const { return m_pasta + QStringLiteral("/data"); }
QString ServidorPrivado::Socket() const { return m_pasta + QStringLiteral("/mysqld.sock"); }

unsigned ServidorPrivado::Porta() const {
  QFile f(m_pasta + QStringLiteral("/porta"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  return f.readAll().trimmed().toUInt();
}

QString ServidorPrivado::SenhaRoot() const {
  QFile f(m_pasta + QStringLiteral("/root.ini"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.readAll().trimmed());
}

bool ServidorPrivado::Rodando() const { return processoVivo(lerPid(m_pasta + QStringLiteral("/mysqld.pid"))); }

QString ServidorPrivado::ProgramaServidor() {
  return acharPrograma({QStringLiteral("mariadbd"), QStringLiteral("mysqld")}, kPastasServidor);
}

unsigned ServidorPrivado::escolherPorta() const {
  if (PortaRede != 0) return PortaRede;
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
  unsigned codigo = 0;
  MYSQL* m = conectarSocket(Socket(), &codigo);
  if (m) {
    mysql_close(m);
    return true;
  }
  // A refused login came from a running server; client errors mean no server.
  return codigo != 0 && codigo < 2000;
}

// Every root account reached over TCP gets the folder's password (generated
// once); anonymous accounts go.
bool ServidorPrivado::prepararRede(QString* erro) {
  QString senha = SenhaRoot();
  if (senha.isEmpty()) {
    senha = senhaAleatoria();
    if (!gravarPrivado(m_pasta + QStringLiteral("/root.ini"), senha.toLatin1() + '\n')) {
      if (erro) *erro = QStringLiteral("Não consegui gravar a senha do servidor em ") + m_pasta;
      return false;
    }
  }
  MYSQL* m = conectarSocket(Socket(), nullptr);
  if (!m) {
    if (erro) *erro = QStringLiteral("O servidor não aceitou o acesso pelo socket");
    return false;
  }
  auto rodar = [m](const QByteArray& sql) { return mysql_real_query(m, sql.constData(), sql.size()) == 0; };
  QList<QPair<QByteArray, QByteArray>> contas;
  if (rodar("select user,host from mysql.user where (user='root' and host<>'localhost') or user=''")) {
    if (MYSQL_RES* r = mysql_store_result(m)) {
      while (MYSQL_ROW l = mysql_fetch_row(r)) contas.append({QByteArray(l[0]), QByteArray(l[1])});
      mysql_free_result(r);
    }
  }
  bool ok = true;
  QString falhas;
  for (const auto& [usuario, host] : contas) {
    const QString conta = TextoSql(QString::fromLatin1(usuario)) + QLatin1Char('@') + TextoSql(QString::fromLatin1(host));
    const QString sql = usuario.isEmpty() ? QStringLiteral("DROP USER ") + conta
                                          : QStringLiteral("ALTER USER ") + conta + QStringLiteral(" IDENTIFIED BY ") +
                                                TextoSql(senha);
    if (rodar(sql.toLatin1())) continue;
    // 1396: an account by host name, not in effect while the server resolves
    // no names; it goes, so that it can never let root in without a password.
    if (mysql_errno(m) == 1396 &&
        rodar((QStringLiteral("delete from mysql.global_priv where User=") + TextoSql(QString::fromLatin1(usuario)) +
               QStringLiteral(" and Host=") + TextoSql(QString::fromLatin1(host)))
                  .toLatin1()) &&
        rodar("flush privileges"))
      continue;
    ok = false;
    falhas += QStringLiteral(" [") + QString::fromLatin1(usuario + '@' + host) + QStringLiteral(": ") +
              QString::fromLatin1(mysql_error(m)) + QLatin1Char(']');
  }
  mysql_close(m);
  if (!ok && erro) *erro = QStringLiteral("Não consegui proteger as contas de root do servidor:") + falhas;
  return ok;
}

QStringList ServidorPrivado::ArgumentosInstalacao() const {
  return {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + PastaDados(),
          QStringLiteral("--auth-root-authentication-method=normal"), QStringLiteral("--skip-test-db")};
}

QStringList ServidorPrivado::Argumentos(unsigned porta) const {
  QStringList args = {QStringLiteral("--no-defaults"),
                      QStringLiteral("--datadir=") + PastaDados(),
                      QStringLiteral("--socket=") + Socket(),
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
  if (Rede)
    args << QStringLiteral("--port=") + QString::number(porta) << QStringLiteral("--bind-address=") + EnderecoEscuta;
  else
    args << QStringLiteral("--skip-networking");
  if (::geteuid() == 0) args << QStringLiteral("--user=root");
  args << OpcoesExtras;
  return args;
}

bool ServidorPrivado::Iniciar(QString* erro, int segundos) {
  auto falha = [&](const QString& texto) {
    if (erro) *erro = texto;
    return false;
  };
  QDir().mkpath(m_pasta);
  // The folder holds the socket and the data: the program's user alone enters it.
  QFile::setPermissions(m_pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const bool emRede = Porta() != 0;
  if (Responde()) {
    if (emRede == Rede && (!Rede || PortaRede == 0 || Porta() == PortaRede)) return !Rede || prepararRede(erro);
    // Running in the other mode: started again in the one asked for.
    if (!Parar(segundos)) return falha(QStringLiteral("O servidor desta pasta não parou para mudar de modo"));
  } else if (Rodando()) {
    // Alive but not answering (starting, or stuck): never a second server on
    // the same data.
    QElapsedTimer espera;
    espera.start();
    while (espera.elapsed() < qint64(segundos) * 1000 && Rodando()) {
      if (Responde()) return Iniciar(erro, segundos);
      QThread::msleep(200);
    }
    if (Rodando())
      return falha(QStringLiteral("O servidor de banco de dados desta pasta está em execução mas não responde (") +
                   m_pasta + QLatin1Char(')'));
  }
  const QString servidor = ProgramaServidor();
  if (servidor.isEmpty()) return falha(QStringLiteral("Programa do servidor MariaDB não encontrado"));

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
    const QStringList args = ArgumentosInstalacao();
    // No --user here: the install script passes it to a shell command that
    // splits folder names with blanks ("Área de Trabalho"); run by root, the
    // files already belong to root.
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
    const unsigned porta = Rede ? escolherPorta() : 0;
    if (Rede && porta == 0) return falha(QStringLiteral("Nenhuma porta livre para o servidor"));
    if (Rede) {
      QFile f(m_pasta + QStringLiteral("/porta"));
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return falha(QStringLiteral("Pasta do servidor sem escrita: ") + m_pasta);
      f.write(QByteArray::number(porta));
    } else {
      QFile::remove(m_pasta + QStringLiteral("/porta"));
    }
    QFile::remove(Socket());
    // Its own scratch folder: nothing outside can pull the server's temporary
    // files from under it.
    QDir().mkpath(m_pasta + QStringLiteral("/tmp"));
    const QStringList args = Argumentos(porta);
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
      if (Responde()) return !Rede || prepararRede(erro);
      if (!processoVivo(pid)) break;
      QThread::msleep(100);
    }
    if (processoVivo(pid)) break;  // alive but silent: give up below
    if (Rede && PortaRede != 0) break;  // a fixed port: another try finds it as taken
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
