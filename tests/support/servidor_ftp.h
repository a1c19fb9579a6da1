// The loopback FTP server of the exchange tests (python3-pyftpdlib), serving
// a folder of the test to one account; stopped when it goes out of scope.
#pragma once

#include <QProcess>
#include <QString>

class ServidorFtpTeste {
public:
  // `permissoes` as pyftpdlib's ("elradfmw"; without "d" every DELE is refused).
  ServidorFtpTeste(const QString& pasta, const QString& usuario, const QString& senha,
                   const QString& permissoes = QStringLiteral("elradfmw")) {
    m_processo.setProcessChannelMode(QProcess::SeparateChannels);
    // Never the test's current folder: an earlier test may have removed it.
    m_processo.setWorkingDirectory(pasta);
    m_processo.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VARNEL_TESTES_FONTES "/support/servidor_ftp.py"),
                                                          pasta, usuario, senha, permissoes});
    if (m_processo.waitForStarted(5000) && m_processo.waitForReadyRead(10000))
      m_porta = QString::fromLatin1(m_processo.readLine().trimmed()).toInt();
  }
  ~ServidorFtpTeste() {
    m_processo.kill();
    m_processo.waitForFinished(5000);
  }
  // "127.0.0.1:port"; empty when the server did not start.
  QString Endereco() const { return m_porta ? QStringLiteral("127.0.0.1:%1").arg(m_porta) : QString(); }

private:
  QProcess m_processo;
  int m_porta = 0;
};
