/*
 * Executes prepared steps against two databases, opening at most one transaction on each and
 * committing both only after the last step has run. Local commands execute plainly; network
 * commands go through ExecutarCarimbando, which also receives the list that is returned. Table
 * checks are cached in m_existe for the life of the object.
 */
#include "stock/dados/propagacao_dados.h"

#include <memory>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

using RegrasPropagacaoEstoque::Banco;
using RegrasPropagacaoEstoque::TComando;
using RegrasPropagacaoEstoque::TPasso;

bool TPropagacaoEstoque::TabelaExiste(TConexao& conexao, const QString& tabela) {
  // Keyed by connection as well as name, because the same table may exist in one database and be
  // absent from the other.
  const auto chave = std::make_pair(&conexao, tabela.toLower());
  const auto it = m_existe.find(chave);
  if (it != m_existe.end()) return it->second;
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select count(*) from information_schema.tables where table_schema=database() and "
                          "table_name=:tabela"));
  q.ParamByName(QStringLiteral("tabela")) = tabela;
  q.Open();
  const bool existe = q.Fields(0).AsInteger() > 0;
  m_existe[chave] = existe;
  return existe;
}

QStringList TPropagacaoEstoque::Executar(const std::vector<TPasso>& passos,
                                         const std::function<void(const QString&)>& aviso) {
  QStringList escritos;
  std::unique_ptr<TTransacao> rede, local;
  for (const TPasso& passo : passos) {
    if (aviso && !passo.Aviso.isEmpty()) aviso(passo.Aviso);
    for (const TComando& c : passo.Comandos) {
      TConexao& conexao = c.Onde == Banco::Local ? m_local : m_rede;
      if (!TabelaExiste(conexao, c.Tabela)) continue;
      std::unique_ptr<TTransacao>& transacao = c.Onde == Banco::Local ? local : rede;
      // Opened by the first command that really runs, so a side whose tables are all absent has
      // nothing to commit.
      if (!transacao) transacao = std::make_unique<TTransacao>(conexao);
      TConsulta q(&conexao);
      q.SetSQL(c.Sql);
      for (const auto& [nome, valor] : c.Valores) q.ParamByName(nome) = valor;
      if (c.Onde == Banco::Local) {
        q.ExecSQL();
        continue;
      }
      TCarimboFiscal::Colunas valores(c.Valores.begin(), c.Valores.end());
      ExecutarCarimbando(conexao, q.TextoFinal(), TCarimboFiscal::Antes(c.Tabela, c.Linhas, valores), &escritos);
    }
  }
  if (rede) rede->Confirmar();
  if (local) local->Confirmar();
  return escritos;
}
