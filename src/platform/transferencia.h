// File transfers with a file server (the maker's FTP server, the tablets'
// folder): connect, list, ask a file's size, fetch, put and delete a file,
// with the progress of a transfer and the protocol's dialogue handed to the
// caller as they happen. `TTransferenciaPasta` serves a local folder as the
// server's root (the tests, and installations that mirror the server on a
// shared folder).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// One entry of a server's detailed listing (a Unix "ls -l" line, as FTP
// servers answer LIST): "-rw-r--r-- 1 ftp ftp 1234 Dec 14 23:00 tbpcc7.txt"
// gives the name "tbpcc7.txt" and the size 1234; a line that is no entry
// ("total 8", a blank line) gives nothing.
struct TEntradaFtp {
  QString Nome;
  qint64 Tamanho = 0;
  bool Pasta = false;
};
std::optional<TEntradaFtp> LerLinhaListagemFtp(const QString& linha);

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
  // The server's detailed listing of a folder, one line per entry as the
  // server wrote it. Throws ErroTransferencia when the server failed.
  virtual QStringList ListarDetalhado(const QString& pasta) = 0;
  // Makes a folder of the server with the folders above it that are
  // missing; true when it is there afterwards.
  virtual bool CriarPasta(const QString& pasta) = 0;

  // Called while a file goes either way with the bytes moved so far and the
  // file's size (0 when unknown); returning false stops the transfer, which
  // then fails and leaves no partial file behind. Runs on the caller's thread.
  std::function<bool(qint64 feitos, qint64 total)> Andamento;
  // Each line of the dialogue with the server (commands and answers).
  std::function<void(const QString& linha)> Rastro;
  // Why the last Receber/Enviar/Apagar failed ("" after a success).
  QString UltimoErro() const { return m_erro; }
  // True when the last transfer was stopped by Andamento.
  bool Interrompida() const { return m_interrompida; }

protected:
  bool m_conectado = false;
  QString m_erro;
  bool m_interrompida = false;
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
  QStringList ListarDetalhado(const QString& pasta) override;
  bool CriarPasta(const QString& pasta) override;
  // A file this stand-in refuses to delete (a server's refusal); empty: none.
  QString RecusarApagar;

private:
  QString arquivo(const QString& caminho) const;
  QString m_raiz;
};

// The FTP client (passive mode) over libcurl; the server is a host name or
// "host:port". Each request opens its own transfer. A file is stored whole
// under a temporary name and renamed over the target once complete, so a
// reader of the folder never takes a file half-written.
class TTransferenciaFtp : public TTransferencia {
public:
  bool Conectar(const QString& servidor, const QString& usuario, const QString& senha) override;
  qint64 Tamanho(const QString& caminho) override;
  bool Receber(const QString& caminho, const QString& local) override;
  bool Enviar(const QString& local, const QString& caminho) override;
  QStringList Listar(const QString& pasta) override;
  bool Apagar(const QString& caminho) override;
  QStringList ListarDetalhado(const QString& pasta) override;
  bool CriarPasta(const QString& pasta) override;

private:
  QString url(const QString& caminho) const;
  QString m_servidor, m_usuario, m_senha;
};
