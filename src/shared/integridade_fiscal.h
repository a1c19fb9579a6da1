// Fiscal row digests of the PAF edition: the fiscal tables carry in `md5`
// the server's md5 of the row's fiscal values concatenated in a fixed order
// (a null value taken as the empty text), so that a change made outside the
// program can be detected.
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>
#include <QStringList>

#include "shared/carimbo_fiscal.h"

class TConexao;

// Whether the table's rows carry a digest.
bool TabelaComDigesto(const QString& tabela);
// Whether the rows written to the table are stamped now: a table with
// digests, in the PAF edition.
bool CarimbaTabela(const QString& tabela);
// Whether the column is the table's digest written by its stamp (CarimbaTabela):
// a write that copies whole rows leaves it out, the rows inserted without a
// digest, which is how the stamp tells them from other terminals' rows.
bool ColunaDoCarimbo(const QString& tabela, const QString& coluna);
// The digest of a row of the table, as an SQL expression over its columns
// (qualified by table) and those of its join; empty for other tables.
// `identificacaoFiscal` is the terminal's fiscal identification, the last
// value of a stock snapshot row.
QString ExpressaoDigesto(const QString& tabela, const QString& identificacaoFiscal = QString());
// The join the digest reads (" inner join ..."): the sale header of an item
// line, the customer of a service order; empty for the others.
QString JuncaoDigesto(const QString& tabela);
// The digest of a row over the row's own columns alone (qualified by
// table), the joined row's values read by subqueries; empty for other
// tables. Written as the last value of an insert (each row's digest from
// the values just given it, the omitted columns' defaults included) or as
// the last assignment of a single-table update (the values as changed), it
// stamps the rows the statement writes without reading them back.
QString ExpressaoDigestoDaLinha(const QString& tabela);
// The same with the joined row's values as the write that stored them knows
// them (the header a sale's recording has just inserted, for its items):
// each of the join's columns the digest reads by its qualified name
// ("venda.coo", "venda.numerofabricacao"), a missing one taken as empty.
// The values must be the joined row's as stored (cut to its columns'
// widths); nothing is read per row.
QString ExpressaoDigestoDaLinha(const QString& tabela, const std::vector<std::pair<QString, QVariant>>& juncao);
// The digest as the last assignment of a single-table update of the table
// (",tabela.md5=..."), when its rows are stamped now (CarimbaTabela): the
// rows the update changes carry their digest with no statement after it,
// and the update runs without a stamp. Empty otherwise.
QString AtribuicaoDigesto(const QString& tabela);

// The stamp of the fiscal rows one statement writes, as its write names
// them (shared/carimbo_fiscal.h), on the connection the statement runs on.
// Only with the PAF edition and on a table with digests; otherwise every
// step does nothing. Every step throws ErroBanco: a stamp that cannot be
// taken fails the write it belongs to.
class TLinhasFiscais {
public:
  // Before the statement runs: the rows named before it (`Antes`) are
  // taken by record number.
  TLinhasFiscais(const TCarimboFiscal& carimbo, TConexao& conexao);
  bool Ativo() const { return !m_tabela.isEmpty(); }
  // For the replication queue, right before the statement itself: the
  // remote server names those rows the same way before it runs it (a
  // statement that sets session variables); empty when not needed.
  QString ComandoRemotoAntes() const;
  // Right after the statement ran with `afetadas` rows, before anything
  // else runs on the connection: the first record number it generated.
  void Executou(quint64 afetadas);
  // Stamps the rows. Returns the stamp the remote server runs right after
  // the statement (naming its own rows there); empty when nothing was
  // stamped.
  QString Carimbar();

private:
  TConexao& m_conexao;
  TCarimboFiscal m_carimbo;
  QString m_tabela;  // empty: nothing to stamp
  QString m_recnosAntes;  // the rows named before the statement ran
  quint64 m_primeiro = 0;
  quint64 m_afetadas = 0;
  bool m_executou = false;
};
