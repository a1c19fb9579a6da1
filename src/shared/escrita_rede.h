// The statements of one business write on the network database: run inside
// one transaction, fiscal digests re-stamped as the statement routine does,
// and queued for replication only once the transaction committed (dropped
// when it rolls back).
#pragma once

#include <QStringList>
#include <optional>

#include "platform/banco.h"
#include "shared/integridade_fiscal.h"
#include "shared/proceda.h"

class EscritaRede {
public:
  EscritaRede() : m_p(*FormProceda), m_transacao(m_p.VarnelRede) {}

  TConexao& Conexao() { return m_p.VarnelRede; }

  // Throws ErroBanco after logging the statement and the failure.
  void Executar(const QString& sql) {
    try {
      std::optional<TLinhasFiscais> fiscais;
      if (m_p.VersaoEspecial.Text == QLatin1String("PAF")) fiscais.emplace(sql, m_p.VarnelRede);
      const quint64 afetadas = m_p.VarnelRede.Executar(sql);
      if (fiscais) fiscais->Carimbar(afetadas);
    } catch (const ErroBanco& e) {
      m_p.RegistrarEvento(QStringLiteral("Executa Sql Rede"), sql + QStringLiteral("\r\n") + e.Mensagem);
      throw;
    }
    m_escritos << sql;
  }

  void Confirmar() {
    m_transacao.Confirmar();
    for (const QString& sql : m_escritos)
      m_p.EnfileirarReplicacao(sql, TFormProceda::NomeTabelaSql(sql).trimmed().toLower());
  }

private:
  TFormProceda& m_p;
  TTransacao m_transacao;
  QStringList m_escritos;
};
