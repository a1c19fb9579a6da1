// One row of a register table written on the table's own connection: a new
// row, a change or a removal by its record number, each one statement in
// one write (on the network database queued for replication once it
// committed). Every failure throws ErroBanco.
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class TConexao;

using ValoresLinha = std::vector<std::pair<QString, QVariant>>;  // column, value

class TGravacaoTabela {
public:
  // `rede`: the connection is the network database.
  TGravacaoTabela(TConexao& conexao, bool rede) : m_conexao(conexao), m_rede(rede) {}
  // The new row's record number.
  qint64 Inserir(const QString& tabela, const ValoresLinha& valores);
  void Alterar(const QString& tabela, qint64 recno, const ValoresLinha& valores);
  // False when the row was no longer there.
  bool Excluir(const QString& tabela, qint64 recno);

private:
  quint64 executar(const QString& sql, const ValoresLinha& valores, qint64 recno, qint64* novo);
  TConexao& m_conexao;
  bool m_rede;
};
