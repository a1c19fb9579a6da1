// Drops a live server connection from another one, as a server restart or a
// cut cable would, and waits until the server has let it go. Behind a proxy
// that spreads connections over a cluster's nodes a connection number names
// a connection of one node only: the killing connection is opened again
// until it reaches the node of the one it drops.
#pragma once

#include <gtest/gtest.h>
#include <mysql.h>

#include <QString>

#include "platform/banco.h"

namespace derrubar_detalhe {
// The server a connection is on and its number there; read straight on the
// handle, so that no statement observer of the program sees it.
inline bool Identificar(st_mysql* m, QString* servidor, QString* id) {
  static const char sql[] = "select concat(@@hostname,':',@@port,':',@@datadir), connection_id()";
  if (mysql_real_query(m, sql, sizeof sql - 1) != 0) return false;
  MYSQL_RES* r = mysql_store_result(m);
  if (!r) return false;
  MYSQL_ROW linha = mysql_fetch_row(r);
  const bool ok = linha && linha[0] && linha[1];
  if (ok) {
    *servidor = QString::fromLatin1(linha[0]);
    if (id) *id = QString::fromLatin1(linha[1]);
  }
  mysql_free_result(r);
  return ok;
}
}  // namespace derrubar_detalhe

// `alvo` is the handle to drop; `modelo` gives the server and login of the
// killing connection.
inline void DerrubarConexao(st_mysql* alvo, const TConexao& modelo) {
  QString servidor, id;
  ASSERT_TRUE(alvo && derrubar_detalhe::Identificar(alvo, &servidor, &id)) << "connection to drop not usable";
  for (int tentativa = 0; tentativa < 50; ++tentativa) {
    TConexao outra;
    outra.CopiarDe(modelo);
    outra.Garantir();
    QString onde;
    if (!derrubar_detalhe::Identificar(outra.Handle(), &onde, nullptr) || onde != servidor) continue;
    outra.Executar(QStringLiteral("kill ") + id);
    for (;;) {
      TConsulta q(&outra);
      q.SetSQL(QStringLiteral("select count(*) from information_schema.processlist where id=") + id);
      q.Open();
      if (q.Fields(0).AsInteger() == 0) return;
    }
  }
  FAIL() << "no connection reached the server of connection " << id.toStdString();
}
