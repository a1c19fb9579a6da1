// Reads and writes of the phone and contact book: the rows of one party
// table (every column, by lower-case name), the corrections of the shown
// fields by `recno`, the friends' own rows, a customer's contacts and a
// referrer. Table and column names come from the book's own constants;
// values are always bound. Failures throw `ErroBanco`.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "parties/regras/linha_cadastro.h"

class TConexao;

class TAgendaTelefonesDados {
public:
  explicit TAgendaTelefonesDados(TConexao& conexao) : m_conexao(conexao) {}

  // "select * from <tabela> [where <condicao>] order by <ordem> [limit]",
  // the `?` of the condition bound in order.
  std::vector<TLinhaCadastro> Listar(const QString& tabela, const QString& condicao, const QVariantList& valores,
                                     const QString& ordem, int limite);
  // Writes the columns given of the row `recno`; with `colunaNome` and
  // `nomeAntigo` only while the row still holds that name. The rows changed.
  int Gravar(const QString& tabela, qint64 recno, const QStringList& colunas, const TLinhaCadastro& linha,
             const QString& colunaNome = QString(), const QString& nomeAntigo = QString());
  // A new friend; its `recno`.
  qint64 IncluirAmigo(const TLinhaCadastro& amigo, const QStringList& colunas);
  void ExcluirAmigo(qint64 recno);

private:
  TConexao& m_conexao;
};
