// The program's own database server: created and started from a folder whose
// name has blanks and accents, reachable through its socket alone (in a folder
// of the program's user alone), never started twice on the same data, and,
// as the server of a shop network, on TCP with root's password kept 0600.
#include "support/teste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/banco.h"
#include "platform/servidor_privado.h"

namespace {

// The number of running servers whose data folder is `dados`.
int servidoresNaPasta(const QString& dados) {
  int n = 0;
  const QByteArray procurado = (QStringLiteral("--datadir=") + dados).toLocal8Bit();
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile f(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QList<QByteArray> args = f.readAll().split('\0');
    if (args.contains(procurado)) ++n;
  }
  return n;
}

QString lerPid(const ServidorPrivado& s) {
  QFile f(s.Pasta() + QStringLiteral("/mysqld.pid"));
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().trimmed()) : QString();
}

// A query on the server of `s` through its socket, as root.
QString valor(const ServidorPrivado& s, const QString& sql) {
  DefinirServidorLocal(s.Endereco());
  QString r;
  try {
    TConexao c;
    TConsulta q(&c);
    q.SetSQL(sql);
    q.Open();
    r = q.Eof() ? QString() : q.Fields(0).AsString();
  } catch (...) {
    DefinirServidorLocal(ServidorDeTeste());
    throw;
  }
  DefinirServidorLocal(ServidorDeTeste());
  return r;
}

// A TCP login on loopback; the server's error code, 0 when it logged in.
unsigned loginTcp(unsigned porta, const QString& usuario, const QString& senha) {
  TConexao c;
  c.UsarServidorLocal = false;
  c.HostName = QStringLiteral("127.0.0.1");
  c.Port = porta;
  c.User = usuario;
  c.Password = senha;
  try {
    c.Connect();
    return 0;
  } catch (const ErroBanco& e) {
    return e.Codigo ? e.Codigo : 1;
  }
}

TEST(ServidorPrivado, PastaComEspacoEAcentoSoSocketUmSoServidorERedeComSenha) {
  QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  const QString pasta = base.path() + QStringLiteral("/com espaço/Área de Trabalho/mysql");
  ServidorPrivado s(pasta);
  s.OpcoesExtras << QStringLiteral("--innodb-flush-log-at-trx-commit=0") << QStringLiteral("--innodb-doublewrite=0")
                 << QStringLiteral("--innodb-buffer-pool-size=32M");
  QString erro;
  ASSERT_TRUE(s.Iniciar(&erro)) << erro.toStdString();

  // Single machine: the socket only, in a folder of the program's user alone.
  EXPECT_EQ(QFileInfo(pasta).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther),
            QFileDevice::Permissions());
  EXPECT_EQ(s.Porta(), 0u);
  EXPECT_EQ(valor(s, QStringLiteral("select @@skip_networking")), QStringLiteral("1"));
  const unsigned portaPadrao = valor(s, QStringLiteral("select @@port")).toUInt();
  EXPECT_NE(loginTcp(portaPadrao, QStringLiteral("root"), QString()), 0u);

  // A second start on the running folder starts no second server.
  const QString pid = lerPid(s);
  ServidorPrivado outro(pasta);
  ASSERT_TRUE(outro.Iniciar(&erro)) << erro.toStdString();
  EXPECT_EQ(lerPid(outro), pid);
  EXPECT_EQ(servidoresNaPasta(s.PastaDados()), 1);

  // The server of a shop network: TCP, and root there only with the
  // generated password, kept readable by the program's user alone.
  s.Rede = true;
  s.PortaRede = 0;
  s.EnderecoEscuta = QStringLiteral("127.0.0.1");
  ASSERT_TRUE(s.Iniciar(&erro)) << erro.toStdString();
  const unsigned porta = s.Porta();
  ASSERT_NE(porta, 0u);
  EXPECT_EQ(servidoresNaPasta(s.PastaDados()), 1);
  EXPECT_EQ(valor(s, QStringLiteral("select @@skip_networking")), QStringLiteral("0"));
  EXPECT_FALSE(s.SenhaRoot().isEmpty());
  EXPECT_EQ(QFileInfo(pasta + QStringLiteral("/root.ini")).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                                             QFileDevice::ReadOwner | QFileDevice::WriteOwner),
            QFileDevice::Permissions());
  EXPECT_EQ(valor(s, QStringLiteral("select count(*) from mysql.user where (user='root' and host<>'localhost' and "
                                    "authentication_string='') or user=''")),
            QStringLiteral("0"));
  EXPECT_NE(loginTcp(porta, QStringLiteral("root"), QString()), 0u);
  // An account made for the network gets in over TCP.
  valor(s, QStringLiteral("create user 'loja'@'%' identified by 'l0ja'"));
  EXPECT_EQ(loginTcp(porta, QStringLiteral("loja"), QStringLiteral("l0ja")), 0u);

  // Back to a single machine: the network closes again.
  s.Rede = false;
  ASSERT_TRUE(s.Iniciar(&erro)) << erro.toStdString();
  EXPECT_EQ(s.Porta(), 0u);
  EXPECT_NE(loginTcp(porta, QStringLiteral("loja"), QStringLiteral("l0ja")), 0u);
  EXPECT_TRUE(s.Parar());
  EXPECT_EQ(servidoresNaPasta(s.PastaDados()), 0);
}

}  // namespace
