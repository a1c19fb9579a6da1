// The statements of one business write on the network database: run inside
// one scoped transaction (TTransacao, platform/banco.h), fiscal digests
// re-stamped as the statement routine does, and queued for replication only
// once the transaction committed (the transaction holds them). Leaving the
// scope without `Confirmar()` rolls everything back and queues nothing.
//
// A write opened while another is open on the connection joins it (a second
// "start transaction" would commit the first half-way): its statements are
// the outer write's, its confirmation is left to the outer write, and its
// failure fails the outer write too.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "platform/banco.h"

class TNucleoDados;

class EscritaRede {
public:
  EscritaRede();  // throws ErroBanco
  ~EscritaRede();
  EscritaRede(const EscritaRede&) = delete;
  EscritaRede& operator=(const EscritaRede&) = delete;

  TConexao& Conexao();

  // Throws ErroBanco after rolling the transaction back and logging the
  // statement and the failure (the log row is written outside the undone
  // transaction, so creating the month's log table commits nothing); once
  // undone, every later statement throws too. Returns the rows it changed.
  quint64 Executar(const QString& sql);
  // A statement with bound `:name` parameters, run and queued the same way.
  quint64 Executar(TConsulta& comando);
  // The record number the last statement's insert generated (0: none),
  // kept apart from what the digest stamps run after it.
  quint64 UltimoId() const;

  void Confirmar();
  // Commits without queueing: the caller queues `Escritos()` itself (a
  // recording that keeps its queue rows pending until the commit is known).
  void ConfirmarSemFila();
  // What the remote server must run, in order: each statement written and,
  // in the PAF edition, the digest stamps of the rows it wrote.
  const QStringList& Escritos() const;

  // The business write open on the network connection, if any: plain
  // routines that are each one write on their own join it.
  static EscritaRede* Atual();
  // A statement that ran on the connection inside this write through
  // another routine: queued with the others once they committed.
  void Reter(const QString& sql);

  // Queues statements already committed for replication (when it is on),
  // each under the table it writes.
  static void EnfileirarConfirmados(const QStringList& escritos);

private:
  TNucleoDados& m_p;
  EscritaRede* m_externa = nullptr;  // the open write this one joined
  std::optional<TTransacao> m_transacao;
  quint64 m_ultimoId = 0;
};

// Copies the rows of table `origem` under `condicao` (its `:name` values in
// `valoresCondicao`) into table `destino` within the write, through the
// columns the two tables share (the record number aside); `trocas` are the
// columns written with other values. Table names come from code only (a
// name that is not one throws ErroBanco). Returns the rows copied.
quint64 CopiarRegistros(EscritaRede& escrita, const QString& origem, const QString& destino, const QString& condicao,
                        const QMap<QString, QVariant>& valoresCondicao, const QMap<QString, QVariant>& trocas);

// A conflict between writes of two workstations: a deadlock (1213, also the
// answer of a cluster's certification failure) or a lock wait time-out (1205).
bool ErroDeConflito(unsigned codigo);
// Runs a whole business write (`escrita` opens its EscritaRede, reads what it
// needs, writes and commits) again after a conflict, a few times with a short
// random pause; the last conflict, and any other failure, is thrown. Called
// while another write is open, it runs once: the open write is the one that
// runs again.
void RepetirEscrita(const std::function<void()>& escrita, int tentativas = 4);
