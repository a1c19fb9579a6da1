// The statements of one business write on the network database: run inside
// one transaction, fiscal digests re-stamped as the statement routine does,
// and queued for replication only once the transaction committed. Leaving
// the scope without `Confirmar()` rolls everything back and queues nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/banco.h"

class TFormProceda;

class EscritaRede {
public:
  EscritaRede();  // throws ErroBanco

  TConexao& Conexao();

  // Throws ErroBanco after rolling the transaction back and logging the
  // statement and the failure (the log row is written outside the undone
  // transaction, so creating the month's log table commits nothing).
  void Executar(const QString& sql);
  // A statement with bound `:name` parameters, run and queued the same way.
  void Executar(TConsulta& comando);

  void Confirmar();

  // Queues statements already committed for replication (when it is on),
  // each under the table it writes.
  static void EnfileirarConfirmados(const QStringList& escritos);

private:
  TFormProceda& m_p;
  std::optional<TTransacao> m_transacao;
  QStringList m_escritos;
};
