// The e-mail tests' SMTP server (support/servidor_smtp.py, aiosmtpd on
// loopback), started in a folder of the test's own: its port, the
// certificate it presents, and what it received, as Python's own e-mail
// parser read it.
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class ServidorSmtpTeste {
public:
  // `modo`: "simples", "starttls" or "implicito"; with a user, AUTH is offered.
  bool Iniciar(const QString& modo, const QString& usuario = QString(), const QString& senha = QString()) {
    QStringList argumentos{QStringLiteral(VARNEL_TESTES_DIR "/support/servidor_smtp.py"), m_pasta.path(), modo};
    if (!usuario.isEmpty()) argumentos << usuario << senha;
    m_processo.setProcessChannelMode(QProcess::SeparateChannels);
    m_processo.setWorkingDirectory(m_pasta.path());
    // The distribution's Python, where its aiosmtpd package is installed.
    m_processo.start(QStringLiteral("/usr/bin/python3"), argumentos);
    if (!m_processo.waitForStarted(10000)) return false;
    while (!m_processo.canReadLine())
      if (!m_processo.waitForReadyRead(20000)) return false;
    const QByteArray linha = m_processo.readLine().trimmed();
    if (!linha.startsWith("PORTA ")) return false;
    Porta = quint16(linha.mid(6).toUInt());
    return Porta != 0;
  }
  ~ServidorSmtpTeste() {
    if (m_processo.state() == QProcess::NotRunning) return;
    m_processo.closeWriteChannel();
    if (!m_processo.waitForFinished(5000)) {
      m_processo.kill();
      m_processo.waitForFinished(2000);
    }
  }
  QString Certificado() const { return m_pasta.filePath(QStringLiteral("cert.pem")); }
  // The n-th message received (1 the first); empty when none.
  QJsonObject Mensagem(int n) const {
    QFile f(m_pasta.filePath(QStringLiteral("mensagem-%1.json").arg(n)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
  }
  // The AUTH mechanisms the client tried, one a line; empty when none.
  QString Autenticacoes() const {
    QFile f(m_pasta.filePath(QStringLiteral("auth.txt")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  QString Erros() { return QString::fromUtf8(m_processo.readAllStandardError()); }
  quint16 Porta = 0;

private:
  QTemporaryDir m_pasta;
  QProcess m_processo;
};
