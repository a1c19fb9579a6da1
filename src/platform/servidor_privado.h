// The program's own MariaDB server: data, socket and port inside one folder.
//
// Layout of the folder (readable by the program's user alone): data/ (the
// server's data), mysqld.sock, mysqld.pid, mysqld.log, "porta" (the TCP port,
// only while the server listens on the network) and "root.ini" (root's
// network password, 0600).
//
// By default the server listens on its socket only: nobody but the program's
// user reaches it, and root needs no password there. The server of a shop
// network (`Rede` on) also listens on the machine's network addresses;
// every root account reached over TCP then has a password generated at the
// first such start and kept in root.ini. Workstations log in with the
// program's own login, never as root.
//
// The server keeps running after the program ends; `varnel-dbserver stop
// FOLDER` stops it.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/banco.h"

class ServidorPrivado {
public:
  explicit ServidorPrivado(QString pasta);

  QString Pasta() const { return m_pasta; }
  QString PastaDados() const;
  QString Socket() const;
  unsigned Porta() const;
  EnderecoServidor Endereco() const { return {Socket(), Porta()}; }

  // Extra server options (the test run makes the server skip disk syncs).
  QStringList OpcoesExtras;
  // Off: socket only. On: also TCP on `PortaRede` (0 picks a free port and
  // keeps it for later starts) at `EnderecoEscuta` (all of the machine's
  // addresses by default).
  bool Rede = false;
  unsigned PortaRede = 3306;
  QString EnderecoEscuta = QStringLiteral("0.0.0.0");

  // Root's password over TCP; empty while the server never listened on the network.
  QString SenhaRoot() const;
  // True when the process named by the folder's pid file is alive.
  bool Rodando() const;

  // True when a server answers on the folder's socket (a refused login is an
  // answer too: the server is up). The probe is a whole login that ends with
  // a proper goodbye, so the server logs no aborted connection.
  bool Responde() const;
  // Initialises the data folder when empty, starts the server and waits until
  // it answers (up to `segundos`). A server already running on the folder in
  // the asked mode is left alone; one in the other mode is restarted; a
  // second server is never started on a running one. False with `erro`
  // filled on failure.
  bool Iniciar(QString* erro = nullptr, int segundos = 60);
  // Stops the server started from this folder and waits for it to end.
  bool Parar(int segundos = 60);

  static QString ProgramaServidor();
  // The command lines Iniciar runs, for a caller that runs the server as a
  // process of its own (the tests' servers that must end with them): the data
  // folder's first preparation, and the server itself on this folder's files
  // with the program's names, character set and SQL mode, on the network as
  // `Rede` says (on `porta`), OpcoesExtras last.
  QStringList ArgumentosInstalacao() const;
  QStringList Argumentos(unsigned porta = 0) const;

private:
  QString m_pasta;
  unsigned escolherPorta() const;
  bool prepararRede(QString* erro);
};
