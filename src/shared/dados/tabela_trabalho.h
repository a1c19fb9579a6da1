// Writing a work table: a routine's rows rebuilt at every use (a report's,
// a print's), which may live in an engine without transactions.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QDate;
class TConexao;

// Empties the work table `tabela` and fills it by `escrever`, in one
// transaction on `conexao`. When the write fails the table is left empty,
// also in an engine without transactions (MyISAM, Aria), which keeps what the
// write got to: no reader ever finds part of a write. Rethrows the failure.
void ReescreverTrabalho(TConexao& conexao, const QString& tabela, const std::function<void()>& escrever);

// Many rows of a work table in one load of delimited lines instead of an
// INSERT: the server parses no statement per value and, into an empty
// table without transactions, builds its indexes once at the end. Each
// line is `colunas` fields, each field appended by `AnexarCampoCarga`
// followed by '\t', the last by '\n'. A field is stored as the literal of
// `AnexarTextoSql`/`AnexarLiteralSql` would store it.
class TCargaTrabalho {
public:
  // `colunas`: the columns in the order of the fields, comma-separated.
  TCargaTrabalho(const QString& tabela, const QString& colunas) : m_tabela(tabela), m_colunas(colunas) {}
  QByteArray Linhas;
  // On, the rows go as INSERT statements made from the same lines, as they
  // go to a server that takes no loads from its clients.
  bool PorInsercao = false;
  // Sends the lines (none: nothing is sent). Throws ErroBanco.
  void Enviar(TConexao& conexao);

private:
  QString m_tabela, m_colunas;
};
// A text in Latin-1 (a character outside it as '?', as toLatin1), a number
// as its literal, a date as "yyyy-MM-dd" (one that is not valid as NULL).
void AnexarCampoCarga(QByteArray& linhas, const QString& texto);
void AnexarCampoCarga(QByteArray& linhas, double numero);
void AnexarCampoCarga(QByteArray& linhas, const QDate& data);
