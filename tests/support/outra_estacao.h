// Another station writing while this one's write is under way: its
// statements sent on a thread of its own, straight on its connection's
// handle (no observer of the program sees them), each committing alone. A
// test starts them from the program's statement observer, just before a
// statement of the write (`EnviarAntesDe`), and the write goes on once they
// are done or once the other station is seen waiting for the write's locks.
#pragma once

#include <gtest/gtest.h>
#include <mysql.h>

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/banco.h"
#include "platform/sonda_banco.h"
#include "support/mesmo_servidor.h"

class TOutraEstacao {
 public:
  // Its connection and the one that watches it, both on the server of `rede`.
  explicit TOutraEstacao(TConexao& rede) {
    m_conexao.CopiarDe(rede);
    AbrirNoMesmoServidor(m_conexao, rede);
    m_vigia.CopiarDe(rede);
    AbrirNoMesmoServidor(m_vigia, rede);
    m_id = Direto(m_conexao, QStringLiteral("select connection_id()"));
  }
  ~TOutraEstacao() {
    if (m_vigiando) SondaDoBanco().AoEnviar = nullptr;
    if (m_linha.joinable()) m_linha.join();
  }
  TOutraEstacao(const TOutraEstacao&) = delete;
  TOutraEstacao& operator=(const TOutraEstacao&) = delete;

  // Whether it was sent already (a test sends once, at the first statement
  // it waits for).
  bool Enviou() const { return m_linha.joinable(); }
  // Sends `comandos` and returns once they are done, or once the station's
  // statement has run a fifth of a second (one takes a millisecond here:
  // it waits for a lock).
  void Enviar(const QStringList& comandos) {
    m_linha = std::thread([this, comandos] {
      for (const QString& sql : comandos)
        if (Direto(m_conexao, sql) == QLatin1String("erro")) m_falhas++;
      m_feito = true;
    });
    const QString esperando =
        QStringLiteral("select count(*) from information_schema.processlist where time_ms>200 and id=") + m_id;
    for (int i = 0; i < 5000 && !m_feito; ++i) {
      if (Direto(m_vigia, esperando) == QLatin1String("1")) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Sends `comandos` just before the program's first statement that starts
  // with `inicio` (through the statement observer, which it holds until
  // `Concluiu`).
  void EnviarAntesDe(const QByteArray& inicio, const QStringList& comandos) {
    m_vigiando = true;
    SondaDoBanco().AoEnviar = [this, inicio, comandos](const TConexao&, const QByteArray& sql) {
      if (!Enviou() && sql.startsWith(inicio)) Enviar(comandos);
    };
  }
  // The observer given back; true when the statements were sent and each
  // was carried out.
  bool Concluiu() {
    SondaDoBanco().AoEnviar = nullptr;
    m_vigiando = false;
    return Enviou() && Terminar();
  }
  // Waits for its statements; true when each was carried out.
  bool Terminar() {
    if (m_linha.joinable()) m_linha.join();
    return m_feito && m_falhas == 0;
  }

  // `sql` sent on `c`'s handle: the first column of its first row, empty
  // without rows, "erro" when the server refused it.
  static QString Direto(TConexao& c, const QString& sql) {
    const QByteArray texto = sql.toLatin1();
    if (mysql_real_query(c.Handle(), texto.constData(), texto.size()) != 0) return QStringLiteral("erro");
    MYSQL_RES* r = mysql_store_result(c.Handle());
    if (!r) return QString();
    MYSQL_ROW linha = mysql_fetch_row(r);
    const QString valor = linha && linha[0] ? QString::fromLatin1(linha[0]) : QString();
    mysql_free_result(r);
    return valor;
  }

 private:
  TConexao m_conexao, m_vigia;
  QString m_id;
  std::thread m_linha;
  std::atomic<bool> m_feito = false;
  std::atomic<int> m_falhas = 0;
  bool m_vigiando = false;
};
