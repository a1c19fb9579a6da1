// The real program, started offscreen from folders whose names hold a blank
// and accented letters, creates and starts its private server there and gets
// through the start-up and the upgrade to the login.
#include "support/teste.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/servidor_privado.h"

namespace {

// The user table exists once the upgrade ran: the next step is the login.
bool tabelaDoLogin(const QString& pasta, const QString& banco) {
  const EnderecoServidor antes = ServidorLocal();
  DefinirServidorLocal(ServidorPrivado(pasta + QStringLiteral("/mysql")).Endereco());
  bool ok = false;
  try {
    TConexao c;
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select count(*) from information_schema.tables where table_schema=") + TextoSql(banco) +
             QStringLiteral(" and table_name='vendedor'"));
    q.Open();
    ok = q.Fields(0).AsInteger() > 0;
  } catch (const ErroBanco&) {
  }
  DefinirServidorLocal(antes);
  return ok;
}

TEST(ProgramaEmPastas, EspacoEAcentosChegamAoLogin) {
  const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/../Varnel/varnel");
  if (!QFileInfo(programa).isExecutable()) GTEST_SKIP() << "program not built";
  QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  const QStringList nomes = {QStringLiteral("com espaço"), QStringLiteral("Área de Trabalho")};
  std::vector<std::unique_ptr<QProcess>> processos;
  for (const QString& nome : nomes) {
    const QString pasta = base.path() + QLatin1Char('/') + nome;
    ASSERT_TRUE(QDir().mkpath(pasta));
    QFile f(pasta + QStringLiteral("/varnel.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("LOCAL IP\r\n");
    f.close();
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("VARNEL_DB_SOCKET"));
    ambiente.remove(QStringLiteral("VARNEL_DB_PORT"));
    ambiente.insert(QStringLiteral("VARNEL_HOME"), pasta);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(ambiente);
    p->setWorkingDirectory(pasta);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(programa, {});
    ASSERT_TRUE(p->waitForStarted(10000));
    processos.push_back(std::move(p));
  }
  for (int i = 0; i < nomes.size(); ++i) {
    const QString pasta = base.path() + QLatin1Char('/') + nomes[i];
    QProcess& p = *processos[size_t(i)];
    QElapsedTimer t;
    t.start();
    bool chegou = false;
    while (t.elapsed() < 300000 && p.state() == QProcess::Running) {
      if (tabelaDoLogin(pasta, nomes[i].toLower())) {
        // Still running a moment later: waiting at the login.
        chegou = !p.waitForFinished(3000);
        break;
      }
      QThread::msleep(500);
    }
    EXPECT_TRUE(chegou) << nomes[i].toStdString() << ": " << p.readAll().toStdString();
    EXPECT_TRUE(ServidorPrivado(pasta + QStringLiteral("/mysql")).Responde()) << nomes[i].toStdString();
  }
  for (auto& p : processos) {
    p->kill();
    p->waitForFinished(10000);
  }
  for (const QString& nome : nomes) ServidorPrivado(base.path() + QLatin1Char('/') + nome + QStringLiteral("/mysql")).Parar();
}

}  // namespace
