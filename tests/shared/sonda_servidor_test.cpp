// The reachability probe of the replication server logs in and says goodbye:
// the server's log gets no "aborted connection ... unauthenticated" line at
// every probe, as a bare TCP connection leaves.
#include "support/teste.h"

#include <QFile>
#include <QTcpSocket>
#include <QThread>

#include "platform/servidor_privado.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

QByteArray lerLog(const ServidorPrivado& s) {
  QFile f(s.Pasta() + QStringLiteral("/mysqld.log"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(TesteComBanco, SondaDoServidorRemotoNaoDeixaConexaoAbortada) {
  ServidorPrivado remoto(m_base->path() + QStringLiteral("/remoto"));
  remoto.Rede = true;
  remoto.PortaRede = 0;
  remoto.EnderecoEscuta = QStringLiteral("127.0.0.1");
  remoto.OpcoesExtras << QStringLiteral("--innodb-buffer-pool-size=32M") << QStringLiteral("--log-warnings=4");
  QString erro;
  ASSERT_TRUE(remoto.Iniciar(&erro)) << erro.toStdString();
  const QString endereco = QStringLiteral("127.0.0.1:%1").arg(remoto.Porta());
  Variaveis->ReplicacaoUser = QStringLiteral("root");
  Variaveis->ReplicacaPassword = remoto.SenhaRoot();

  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Proceda->TestarServidorReplicacao(endereco));
  QThread::msleep(300);
  EXPECT_FALSE(lerLog(remoto).contains("unauthenticated"));

  // What the bare TCP probe left (the log shows such lines).
  QTcpSocket s;
  s.connectToHost(QStringLiteral("127.0.0.1"), quint16(remoto.Porta()));
  ASSERT_TRUE(s.waitForConnected(2000));
  s.abort();
  for (int i = 0; i < 20 && !lerLog(remoto).contains("unauthenticated"); ++i) QThread::msleep(100);
  EXPECT_TRUE(lerLog(remoto).contains("unauthenticated"));
  remoto.Parar();
}

}  // namespace
