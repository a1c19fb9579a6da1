// The event log read back: the month tables a period spans, the criteria of
// the log viewer (bound, never pasted) with their printed description, and
// the gathering of the chosen months into a private work table.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/banco.h"

// The month tables ("lg" + MM + YYYY) from the start's month while the
// month's first day at 00:00 is earlier than the end.
QStringList TabelasLogDoPeriodo(const QDateTime& inicio, const QDateTime& fim);

struct FiltroLog {
  QString Operacao, Usuario, Empresa, Texto, Sistema;
  QDateTime Inicio, Fim;  // invalid: not used
};

// "(Operação=...)(Usuário=...)..." of the criteria used; empty without any.
QString DescricaoFiltroLog(const FiltroLog& f);
// The condition with `:name` parameters (empty: every row), and the binding
// of its values to a statement.
QString CondicaoFiltroLog(const FiltroLog& f);
void VincularFiltroLog(const FiltroLog& f, TConsulta& comando);

class TLogAtividades {
public:
  // `privada` holds the temporary work table; the month tables are read
  // through it too (same server and database as the network connection).
  TLogAtividades(TConexao& privada, const QString& tabelaTrabalho) : m_privada(privada), m_tabela(tabelaTrabalho) {}

  // Empties the work table and gathers the rows of every month of the
  // filter's period that has a table; a table without the company column
  // gives its rows an empty company. The number of rows gathered.
  int Reunir(const FiltroLog& f);
  // The operations written in a month table (none when it does not exist).
  QStringList Operacoes(const QString& tabelaMes);
  // Opens the work table's rows in `lista`, by a column (limit: 0 = all).
  void Abrir(TConsulta& lista, const QString& ordem, int limite = 0);

  const QString& Tabela() const { return m_tabela; }

private:
  QStringList colunas(const QString& tabela);
  TConexao& m_privada;
  QString m_tabela;
};
