// Connections on one server. Behind a proxy that spreads connections over a
// cluster's nodes, a connection number, a row lock and the process list are
// one node's own: a test that drops a connection, or plays another station
// holding a row, opens its connection again until it reaches the node of the
// connection it acts on (on a single server, at once).
#pragma once

#include <gtest/gtest.h>
#include <mysql.h>

#include <QString>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace mesmo_servidor_detalhe {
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
}  // namespace mesmo_servidor_detalhe

// Opens `c` (with its own database and login) on the server of `alvo`.
inline void AbrirNoMesmoServidor(TConexao& c, TConexao& alvo) {
  alvo.Garantir();
  QString servidor;
  ASSERT_TRUE(mesmo_servidor_detalhe::Identificar(alvo.Handle(), &servidor, nullptr));
  for (int tentativa = 0; tentativa < 50; ++tentativa) {
    c.Disconnect();
    c.Garantir();
    QString onde;
    if (mesmo_servidor_detalhe::Identificar(c.Handle(), &onde, nullptr) && onde == servidor) return;
  }
  FAIL() << "no connection reached the server of the one to share";
}

// Drops a live connection from another one, as a server restart or a cut
// cable would, and waits until the server has let it go. `alvo` is the
// handle to drop; `modelo` gives the server and login of the killing
// connection.
inline void DerrubarConexao(st_mysql* alvo, const TConexao& modelo) {
  QString servidor, id;
  ASSERT_TRUE(alvo && mesmo_servidor_detalhe::Identificar(alvo, &servidor, &id)) << "connection to drop not usable";
  for (int tentativa = 0; tentativa < 50; ++tentativa) {
    TConexao outra;
    outra.CopiarDe(modelo);
    outra.Garantir();
    QString onde;
    if (!mesmo_servidor_detalhe::Identificar(outra.Handle(), &onde, nullptr) || onde != servidor) continue;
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

// Another station's write on its own connection, from a thread of the test:
// run again after a conflict (a deadlock, a lock wait time-out, a cluster's
// certification conflict) as the program's writes are, but without the
// program's event log, which belongs to the main thread. An open transaction
// is rolled back and the program's random pause waited before each new
// attempt: stations that met at once and tried again at once would meet
// again, every time, on a cluster's nodes. The last error is thrown.
template <class Escrita>
auto RepetirNaOutraEstacao(TConexao& c, Escrita&& escrita) {
  for (int tentativa = 1;; ++tentativa) {
    try {
      return escrita();
    } catch (const ErroBanco& e) {
      try {
        c.Executar(QStringLiteral("rollback"));
      } catch (const ErroBanco&) {
      }
      if (!ConflitoDeEscrita(e.Codigo) || tentativa == 20) throw;
      PausarAposConflito(tentativa);
    }
  }
}
