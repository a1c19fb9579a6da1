// The statements of one business write on the network database: run inside
// one scoped transaction (TTransacao, platform/banco.h), the fiscal digests
// of the rows each statement names (shared/carimbo_fiscal.h) stamped right
// after it, and queued for replication only once the transaction committed
// (the transaction holds them). Leaving the scope without `Confirmar()`
// rolls everything back and queues nothing.
//
// A write opened while another is open on the connection joins it (a second
// "start transaction" would commit the first half-way): its statements are
// the outer write's, its confirmation is left to the outer write, and its
// failure fails the outer write too.
//
// Many terminals write at once, on one server or on the nodes of a cluster:
// a write the server refuses for a conflict with another (a deadlock, a lock
// wait time-out, a cluster's certification failure) is run again whole by
// `RepetirEscrita` below, and the user hears of it only when it kept failing.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/banco.h"
#include "shared/carimbo_fiscal.h"

class TNucleoDados;

class EscritaRede {
public:
  EscritaRede();  // throws ErroBanco
  // A write on a connection of its own, apart from the hub's: another
  // station of the shop (a thread with its own connection plays one). It
  // joins no open write and no write joins it; a failed statement is not
  // logged through the hub (whose connection belongs to the main thread),
  // and the PAF edition's stamps follow `paf`. Throws ErroBanco.
  explicit EscritaRede(TConexao& conexao, bool paf = false);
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
  // The same, the digests of the fiscal rows `carimbo` names stamped right
  // after the statement (in the PAF edition): a stamp that cannot be taken
  // throws as a failed statement does.
  quint64 Executar(const QString& sql, const TCarimboFiscal& carimbo);
  quint64 Executar(TConsulta& comando, const TCarimboFiscal& carimbo);
  // A statement run as `Executar` runs it, queued for replication only when
  // it changed rows: a copy or a removal that found nothing leaves the
  // other servers nothing to run.
  quint64 ExecutarSeMudou(const QString& sql);
  // An insert run as `Executar` runs it, the rows it wrote put into
  // `linhas` as the table holds them (its answer, "returning *"), so that no
  // read after it is needed; the replication queue gets the statement
  // without its answer. `linhas` is left empty when a digest stamped after
  // the insert would leave those rows stale (the PAF edition's stamped
  // tables): the insert then runs without its answer, and the caller reads
  // the rows. `colunas` is the answer's list ("recno" among them, for
  // `UltimoId`): every column, or values the server works out from each row
  // as stored. Returns the rows written; throws as `Executar`.
  quint64 ExecutarDevolvendo(const QString& sql, const TCarimboFiscal& carimbo, std::optional<TConsulta>& linhas,
                             const QString& colunas = QStringLiteral("*"));
  // Stamps, once the statements that wrote them ran, the fiscal rows
  // `carimbo` names by their key or record numbers; throws the same way.
  void Carimbar(const TCarimboFiscal& carimbo);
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
  // Committed (by Confirmar or ConfirmarSemFila); a joined write, once its
  // outer write has.
  bool Confirmada() const;
  // Gives the write up: everything it wrote is rolled back and nothing is
  // queued (a refusal found half-way, after some statements ran); a joined
  // write gives up its outer write, whose later statements then throw.
  // RepetirEscrita returns what `escrita` returned without committing.
  void Desistir();
  bool Desistiu() const;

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
  TNucleoDados* m_p;     // the hub; null for a write on a connection of its own
  TConexao& m_conexao;   // the connection written on
  bool m_paf = false;    // the PAF edition, for a write on a connection of its own
  EscritaRede* m_externa = nullptr;  // the open write this one joined
  std::optional<TTransacao> m_transacao;
  quint64 m_ultimoId = 0;
  bool m_confirmada = false;
  bool m_desistiu = false;
  // A statement (or stamp) that failed: the transaction undone, the failure
  // logged through the hub, and `erro` thrown on. Only from its handler.
  [[noreturn]] void falhou(const QString& comando, const ErroBanco& erro);
  // `Executar`'s own run; a statement that changed no rows is queued only
  // when `semLinhasNaFila`.
  quint64 executar(const QString& sql, const TCarimboFiscal& carimbo, bool semLinhasNaFila);
};

// One statement of a write, as a data class is given it by its caller:
// runs `sql` and stamps the fiscal rows `carimbo` names; returns the rows
// it changed. Throws ErroBanco.
using EscritorRede = std::function<quint64(const QString& sql, const TCarimboFiscal& carimbo)>;
// The statements of an open write (EscritaRede::Executar).
EscritorRede EscritorDe(EscritaRede& escrita);
// A statement and its stamp on a connection of the caller's (a data class
// given no write): inside the transaction open there, or in one of their
// own when the stamp applies, so that a stamp that cannot be taken undoes
// the statement. Throws ErroBanco. Nothing is queued for replication:
// `escritos`, when given, receives what the remote server must run, in
// order (the statement among them).
quint64 ExecutarCarimbando(TConexao& conexao, const QString& sql, const TCarimboFiscal& carimbo,
                           QStringList* escritos = nullptr);

// ---------------------------------------------------------------------------
// One business write, run again whole when it meets a conflict.
//
//   const bool baixou = RepetirEscrita([&](EscritaRede& e) {
//     // its own reads, through e.Conexao(), inside the transaction
//     TConsulta titulo(&e.Conexao());
//     ...
//     if (!aberto) return false;           // a refusal: nothing written
//     e.Executar(baixa);                   // its statements
//     return true;
//   });                                    // committed here, queued for replication
//
// `escrita` gets a new EscritaRede at each attempt and does all of the
// write's reads and statements through it: after a conflict everything was
// rolled back, so the next attempt must read again what it decides on (never
// carry values read in a failed attempt, never keep side effects outside
// the database from one attempt to the next: a device, a file, a message box
// belong before or after the write). It may confirm the write itself
// (`ConfirmarSemFila` to queue its statements its own way); otherwise
// RepetirEscrita confirms it when `escrita` returns, and returns what it
// returned.
//
// A deadlock (1213), a lock wait time-out (1205), a cluster certification
// conflict (1213 at any statement or at the commit), an auto-increment the
// engine could not read (1467) or a cluster node not yet ready (1047) rolls
// everything back, logs the conflict ("Escrita Repetida") and, after a short
// random pause that doubles at each attempt, runs `escrita` again, at most
// `kTentativasEscrita` times in all; then it throws ErroBanco with a Portuguese message (its `Codigo` the
// conflict's number). Any other ErroBanco, and any other exception, goes to
// the caller at once with everything rolled back.
//
// Called while another write is open on the connection, it joins that write
// and runs `escrita` once: the outer write is the one run again.
constexpr int kTentativasEscrita = 8;
void RepetirEscritaRede(const std::function<void(EscritaRede&)>& escrita);

// What RepetirEscrita throws when the write's commit was sent and the
// connection was lost before its answer came: the server may have kept the
// write or not. A caller that can tell (a row the write inserted looked for
// on a new connection) says which; none may tell the user that nothing was
// kept.
class ErroConfirmacaoIncerta : public ErroBanco {
public:
  using ErroBanco::ErroBanco;
};

//
// `escrita` may also take no argument and open its own EscritaRede, which
// it confirms (leaving without confirming is its refusal, nothing written):
// it is run again whole the same way, and inside an open write runs once.
void RepetirEscritaPropria(const std::function<void()>& escrita);

template <class F>
auto RepetirEscrita(F&& escrita) {
  if constexpr (std::is_invocable_v<F&, EscritaRede&>) {
    using Resultado = std::invoke_result_t<F&, EscritaRede&>;
    if constexpr (std::is_void_v<Resultado>) {
      RepetirEscritaRede(std::function<void(EscritaRede&)>(std::ref(escrita)));
    } else {
      std::optional<Resultado> resultado;
      RepetirEscritaRede([&](EscritaRede& e) { resultado.emplace(escrita(e)); });
      return std::move(*resultado);
    }
  } else {
    using Resultado = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<Resultado>) {
      RepetirEscritaPropria(std::function<void()>(std::ref(escrita)));
    } else {
      std::optional<Resultado> resultado;
      RepetirEscritaPropria([&] { resultado.emplace(escrita()); });
      return std::move(*resultado);
    }
  }
}

// The same rule for a write in a transaction of the caller's connection
// (its statements held for replication by `transacao.Reter`, not through
// EscritaRede): `escrita` runs in a new TTransacao at each attempt, which is
// committed when it returns (unless it committed it itself). Inside a
// transaction already open on the connection it joins it and runs once.
void RepetirTransacaoRede(TConexao& conexao, const std::function<void(TTransacao&)>& escrita);

template <class F>
auto RepetirTransacao(TConexao& conexao, F&& escrita) -> std::invoke_result_t<F&, TTransacao&> {
  using Resultado = std::invoke_result_t<F&, TTransacao&>;
  if constexpr (std::is_void_v<Resultado>) {
    RepetirTransacaoRede(conexao, std::function<void(TTransacao&)>(std::ref(escrita)));
  } else {
    std::optional<Resultado> resultado;
    RepetirTransacaoRede(conexao, [&](TTransacao& t) { resultado.emplace(escrita(t)); });
    return std::move(*resultado);
  }
}

// The same rule for a write that keeps its transaction in an object of its
// own (the sale's recording) and runs its attempts itself: after `erro`
// at attempt `tentativa` (from 1), with everything of the attempt rolled
// back, true when the write is to run again (the pause already waited);
// false when `erro` is the one to report (after the last attempt, a
// conflict's message saying so).
bool RepetirAposConflito(ErroBanco& erro, int tentativa);

// Inside a transaction a conflict or a lost connection has undone the whole
// write on the server: a routine that reports failures its own way (a box,
// a log line, a false) throws such an error on instead, so that the write's
// attempt ends at once and its retry routine runs it again or reports it.
// Does nothing for any other failure, or outside a transaction.
void RepassarFalhaDaEscrita(const TConexao& conexao, const ErroBanco& erro);

// Waits the pause below after attempt `tentativa` met a conflict (for a
// single statement run again by itself, outside any transaction).
void PausarAposConflito(int tentativa);

// The pause before the next attempt, in milliseconds (1-based attempt that
// failed); by default a random wait that grows with the attempts. Tests set
// one that does not sleep; an empty function puts the default back.
void DefinirPausaEscrita(std::function<void(int tentativa, int milissegundos)> pausa);

// Copies the rows of table `origem` under `condicao` (its `:name` values in
// `valoresCondicao`) into table `destino` within the write, through the
// columns the two tables share (the record number aside); `trocas` are the
// columns written with other values. Table names come from code only (a
// name that is not one throws ErroBanco). Returns the rows copied; the copies
// of a fiscal table are stamped.
quint64 CopiarRegistros(EscritaRede& escrita, const QString& origem, const QString& destino, const QString& condicao,
                        const QMap<QString, QVariant>& valoresCondicao, const QMap<QString, QVariant>& trocas);
