#include "shared/escrita_rede.h"

#include <optional>

#include "shared/integridade_fiscal.h"
#include "shared/proceda.h"

EscritaRede::EscritaRede() : m_p(*FormProceda) { m_transacao.emplace(m_p.VarnelRede); }

TConexao& EscritaRede::Conexao() { return m_p.VarnelRede; }

void EscritaRede::Executar(const QString& sql) {
  try {
    std::optional<TLinhasFiscais> fiscais;
    if (m_p.VersaoEspecial.Text == QLatin1String("PAF")) fiscais.emplace(sql, m_p.VarnelRede);
    const quint64 afetadas = m_p.VarnelRede.Executar(sql);
    if (fiscais) fiscais->Carimbar(afetadas);
  } catch (const ErroBanco& e) {
    m_transacao.reset();
    m_p.RegistrarEvento(QStringLiteral("Executa Sql Rede"), sql + QStringLiteral("\r\n") + e.Mensagem);
    throw;
  }
  m_escritos << sql;
}

void EscritaRede::Executar(TConsulta& comando) { Executar(comando.TextoFinal()); }

void EscritaRede::Confirmar() {
  if (!m_transacao) throw ErroBanco(QStringLiteral("Escrita desfeita por uma falha anterior"));
  m_transacao->Confirmar();
  EnfileirarConfirmados(m_escritos);
}

void EscritaRede::EnfileirarConfirmados(const QStringList& escritos) {
  if (!FormProceda) return;
  for (const QString& sql : escritos)
    FormProceda->EnfileirarReplicacao(sql, TFormProceda::NomeTabelaSql(sql).trimmed().toLower());
}
