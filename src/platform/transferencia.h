// File transfers with a file server (the maker's FTP server): connect, ask
// a file's size, fetch a file. `TTransferenciaPasta` serves a local folder
// as the server's root (the tests, and installations that mirror the server
// on a shared folder).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TTransferencia {
public:
  virtual ~TTransferencia() = default;
  // False when the server could not be reached or refused the account.
  virtual bool Conectar(const QString& servidor, const QString& usuario, const QString& senha) = 0;
  bool Conectado() const { return m_conectado; }
  void Desconectar() { m_conectado = false; }
  // The size in bytes of a file on the server; -1 when it is not there.
  // Throws ErroTransferencia when the server failed to answer.
  virtual qint64 Tamanho(const QString& caminho) = 0;
  // Copies the server's file into `local` (written whole or not at all).
  virtual bool Receber(const QString& caminho, const QString& local) = 0;
  // Puts the local file on the server under `caminho` (replacing it).
  virtual bool Enviar(const QString& local, const QString& caminho) = 0;
  // The names of the files in a folder of the server. Throws
  // ErroTransferencia when the server failed to answer.
  virtual QStringList Listar(const QString& pasta) = 0;
  // Removes a file of the server; false when it could not.
  virtual bool Apagar(const QString& caminho) = 0;

protected:
  bool m_conectado = false;
};

struct ErroTransferencia {
  QString Mensagem;
};

class TTransferenciaPasta : public TTransferencia {
public:
  explicit TTransferenciaPasta(QString raiz) : m_raiz(std::move(raiz)) {}
  bool Conectar(const QString& servidor, const QString& usuario, const QString& senha) override;
  qint64 Tamanho(const QString& caminho) override;
  bool Receber(const QString& caminho, const QString& local) override;
  bool Enviar(const QString& local, const QString& caminho) override;
  QStringList Listar(const QString& pasta) override;
  bool Apagar(const QString& caminho) override;

private:
  QString arquivo(const QString& caminho) const;
  QString m_raiz;
};

// The FTP client (passive mode) over libcurl; the server is a host name or
// "host:port". Each request opens its own transfer.
class TTransferenciaFtp : public TTransferencia {
public:
  bool Conectar(const QString& servidor, const QString& usuario, const QString& senha) override;
  qint64 Tamanho(const QString& caminho) override;
  bool Receber(const QString& caminho, const QString& local) override;
  bool Enviar(const QString& local, const QString& caminho) override;
  QStringList Listar(const QString& pasta) override;
  bool Apagar(const QString& caminho) override;

private:
  QString url(const QString& caminho) const;
  QString m_servidor, m_usuario, m_senha;
};
