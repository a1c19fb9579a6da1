// The fiscal rows one statement writes, as the write itself names them: the
// rows it inserted, the key it updated, the record numbers it holds. The
// statement routines stamp their digests right after the statement, inside
// the same write, and a stamp that cannot be taken fails the write. Nothing
// here reads a statement's text. Outside the PAF edition, and on a table
// whose rows carry no digest, a stamp is nothing.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class TCarimboFiscal {
public:
  enum class TTipo {
    Nenhum,     // nothing to stamp
    Inseridos,  // the rows the statement inserted, numbered by the server
    Depois,     // the rows a condition names once the statement ran
    Antes,      // the rows a condition names before the statement runs
  };
  using Colunas = std::vector<std::pair<QString, QVariant>>;

  TCarimboFiscal() = default;
  // The rows the statement inserts, numbered by the server: from the first
  // number the connection reports, one per row, a step apart (a cluster
  // node's step). Inseridos("vendadet").
  static TCarimboFiscal Inseridos(const QString& tabela);
  // The rows holding these values once the statement ran (a null value
  // names "is null"): Chave("venda", {{"numero", n}, {"empresa", e}}),
  // Chave("vendadet", {{"recno", r}}). Columns are the code's own names.
  static TCarimboFiscal Chave(const QString& tabela, const Colunas& colunas);
  // The rows with these record numbers; none, nothing to stamp.
  static TCarimboFiscal Registros(const QString& tabela, const QList<qint64>& recnos);
  // The rows a condition over the table's own columns names before the
  // statement runs (the code's text, its `:name` values bound here): an
  // update that changes the values that name its rows, or many rows at
  // once. Antes("estoque", "tributaria='' and cobraricms=:c", {{"c", "T"}}).
  static TCarimboFiscal Antes(const QString& tabela, const QString& condicao, const Colunas& valores = {});

  TTipo Tipo() const { return m_tipo; }
  const QString& Tabela() const { return m_tabela; }
  // The condition, values as literals and columns named with the table
  // ("venda.numero='VN-1' and venda.empresa='01'"); empty for Inseridos.
  const QString& Condicao() const { return m_condicao; }
  bool Vazio() const { return m_tipo == TTipo::Nenhum; }

private:
  TTipo m_tipo = TTipo::Nenhum;
  QString m_tabela;
  QString m_condicao;
};

// The rows of a document of `tabela` by its number and company ("venda",
// "vendadet", "os", "osdet"): Chave(tabela, {{"numero", n}, {"empresa", e}}).
TCarimboFiscal CarimboDocumento(const QString& tabela, const QString& numero, const QString& empresa);
