// One row of a register table written on the table's own connection: a new
// row, a change or a removal by its record number, each one statement in
// one write (on the network database queued for replication once it
// committed). Every failure throws ErroBanco.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

#include "shared/carimbo_fiscal.h"

class TConexao;

using ValoresLinha = std::vector<std::pair<QString, QVariant>>;  // column, value

// A column of another table that stores a register row's key text; more
// of the where clause (":recno" is the row's record number), and the notice
// shown while its statement runs (empty: the one before).
struct TColunaReferencia {
  QString Tabela, Coluna;
  QString Condicao{}, Aviso{};
};

class TGravacaoTabela {
public:
  // `rede`: the connection is the network database.
  TGravacaoTabela(TConexao& conexao, bool rede) : m_conexao(conexao), m_rede(rede) {}
  // The new row's record number.
  qint64 Inserir(const QString& tabela, const ValoresLinha& valores);
  // A change; when the key text changed from `antigo` to `novo` (or
  // `sempre`), the columns of `renomear` follow it in the same write, each
  // statement's notice shown (through `Aviso`) while it runs and hidden
  // after the last. With no values (and no table) only the renames run.
  void Alterar(const QString& tabela, qint64 recno, const ValoresLinha& valores,
               const std::vector<TColunaReferencia>& renomear = {}, const QString& antigo = QString(),
               const QString& novo = QString(), bool sempre = false);
  std::function<void(const QString& texto)> Aviso;
  // Run first inside the write's transaction, at each of its attempts (the
  // row it reads with "for update" stays locked until the write ends): a
  // check of the row's state the write depends on, which throws ErroBanco
  // to refuse it, nothing written.
  std::function<void()> Conferir;
  // Sets columns of the rows whose columns hold values, in one write.
  void AtualizarOnde(const QString& tabela, const ValoresLinha& valores, const ValoresLinha& onde);
  // False when the row was no longer there, or when a column of `impede`
  // (in another table) holds `chave` at the moment of the removal.
  bool Excluir(const QString& tabela, qint64 recno, const std::vector<TColunaReferencia>& impede = {},
               const QString& chave = QString());
  // Removes the rows whose `coluna` is empty or null.
  void ExcluirVazias(const QString& tabela, const QString& coluna);
  // The sum of `coluna` of the rows whose columns hold the values.
  double Somar(const QString& tabela, const QString& coluna, const QStringList& colunas, const QStringList& valores);
  // Removes every row whose `coluna` is `valor` (a price table and its items).
  void ExcluirGrupo(const QString& tabela, const QString& coluna, const QString& valor);
  // The first value of `retorno` in the rows of `tabela` whose columns hold
  // the values and that meet `condicao` (":recno" bound to `recno`); null
  // when none.
  QString Primeiro(const QString& tabela, const QString& retorno, const QStringList& colunas,
                   const QStringList& valores, const QString& condicao = QString(), qint64 recno = 0);
  bool ExisteTabela(const QString& tabela);
  // Which of `tabelas` the database has, in lower case, asked in one read
  // (none asked: nothing read).
  QSet<QString> TabelasExistentes(const QStringList& tabelas);
  bool ExisteColuna(const QString& tabela, const QString& coluna);

private:
  struct Comando {
    QString Sql;
    ValoresLinha Valores;  // bound as :v0, :v1 ...
    qint64 Recno = 0;      // bound as :recno when not 0
    QString Aviso{};       // shown before it runs
    TCarimboFiscal Carimbo{};  // the fiscal rows it writes, stamped right after it
  };
  quint64 executar(const std::vector<Comando>& comandos, qint64* novo);
  TConexao& m_conexao;
  bool m_rede;
};
