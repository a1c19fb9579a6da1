// Fiscal row digests of the PAF edition: the fiscal tables carry in `md5`
// the server's md5 of the row's fiscal values concatenated in a fixed order
// (a null value taken as the empty text), so that a change made outside the
// program can be detected.
#pragma once

#include <QString>
#include <QStringList>

class TConexao;

// Whether the table's rows carry a digest.
bool TabelaComDigesto(const QString& tabela);
// The digest of a row of the table, as an SQL expression over its columns
// (qualified by table) and those of its join; empty for other tables.
// `identificacaoFiscal` is the terminal's fiscal identification, the last
// value of a stock snapshot row.
QString ExpressaoDigesto(const QString& tabela, const QString& identificacaoFiscal = QString());
// The join the digest reads (" inner join ..."): the sale header of an item
// line, the customer of a service order; empty for the others.
QString JuncaoDigesto(const QString& tabela);

// The rows one statement of the replicating statement routine writes on a
// table with digests, so that their digests are re-stamped once it
// succeeded: an update's rows are named by record number before it runs,
// an insert's by the numbers it generated.
class TLinhasFiscais {
public:
  // Before the statement runs on the connection.
  TLinhasFiscais(const QString& sql, TConexao& conexao);
  // Right after it succeeded, before anything else runs on the connection:
  // the first record number it generated.
  void Executou();
  // After it succeeded with `afetadas` rows. The digest statement is also
  // queued for the remote server, naming its own rows there; inside a
  // transaction it goes to `retidos` instead, queued with the statements
  // once they committed.
  void Carimbar(quint64 afetadas, QStringList* retidos = nullptr);
  // For the replication queue, right before the statement itself: on the
  // remote server an update's rows are named before it runs, as here (a
  // statement that sets session variables); empty when not needed.
  QString ComandoRemotoAntes() const;

private:
  TConexao& m_conexao;
  QString m_tabela;
  QString m_operacao;  // "insert", "update" or empty (nothing to stamp)
  QString m_condicao;
  QString m_condicaoOriginal;  // an update's own condition, from "where" on
  bool m_recnoExplicito = false;  // an insert that gives the record numbers
  quint64 m_primeiro = 0;
  bool m_executou = false;
};
