// Runs the statements of a product save's propagation: every network
// statement in one transaction on the network database, the worksheet rows
// of this workstation in one on the local database. A table this
// installation does not have is skipped. Throws ErroBanco (and nothing is
// written) when a statement fails.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "stock/regras/propagacao_estoque.h"

class TConexao;

class TPropagacaoEstoque {
public:
  TPropagacaoEstoque(TConexao& rede, TConexao& local) : m_rede(rede), m_local(local) {}

  // Runs the steps in order, calling `aviso` with each step's notice;
  // returns the network statements as they ran (for the replication queue).
  QStringList Executar(const std::vector<RegrasPropagacaoEstoque::TPasso>& passos,
                       const std::function<void(const QString&)>& aviso = {});

  // Whether the table exists on the connection (asked once per table).
  bool TabelaExiste(TConexao& conexao, const QString& tabela);

private:
  TConexao& m_rede;
  TConexao& m_local;
  std::map<std::pair<TConexao*, QString>, bool> m_existe;
};
