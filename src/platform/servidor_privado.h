// The program's own MariaDB server: data, socket and port inside one folder.
//
// Layout of the folder: data/ (the server's data), mysqld.sock, mysqld.pid,
// mysqld.log and "porta" (the loopback port chosen at the first start).
// The server listens on 127.0.0.1 only.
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

  // True when a server answers on the folder's socket.
  bool Responde() const;
  // Initialises the data folder when empty, starts the server and waits until
  // it answers (up to `segundos`). False with `erro` filled on failure.
  bool Iniciar(QString* erro = nullptr, int segundos = 60);
  // Stops the server started from this folder and waits for it to end.
  bool Parar(int segundos = 60);

  static QString ProgramaServidor();

private:
  QString m_pasta;
  unsigned escolherPorta() const;
};
