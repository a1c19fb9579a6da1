#include "tabelas/dados/gravacao_tabela.h"

#include <QStringList>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

quint64 TGravacaoTabela::executar(const QString& sql, const ValoresLinha& valores, qint64 recno, qint64* novo) {
  TConsulta comando(&m_conexao);
  comando.SetSQL(sql);
  for (size_t i = 0; i < valores.size(); ++i)
    comando.ParamByName(QStringLiteral("v") + QString::number(i)) = valores[i].second;
  if (recno) comando.ParamByName(QStringLiteral("recno")) = recno;
  quint64 afetadas = 0;
  if (m_rede) {
    EscritaRede escrita;
    afetadas = escrita.Executar(comando);
    if (novo) *novo = qint64(escrita.UltimoId());
    escrita.Confirmar();
  } else {
    TTransacao transacao(m_conexao);
    afetadas = m_conexao.Executar(comando.TextoFinal());
    if (novo) *novo = qint64(m_conexao.LastInsertId());
    transacao.Confirmar();
  }
  return afetadas;
}

qint64 TGravacaoTabela::Inserir(const QString& tabela, const ValoresLinha& valores) {
  QStringList colunas, parametros;
  for (size_t i = 0; i < valores.size(); ++i) {
    colunas << valores[i].first;
    parametros << QStringLiteral(":v") + QString::number(i);
  }
  qint64 novo = 0;
  executar(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
               QStringLiteral(") values (") + parametros.join(QLatin1Char(',')) + QLatin1Char(')'),
           valores, 0, &novo);
  return novo;
}

void TGravacaoTabela::Alterar(const QString& tabela, qint64 recno, const ValoresLinha& valores) {
  if (valores.empty()) return;
  QStringList partes;
  for (size_t i = 0; i < valores.size(); ++i) partes << valores[i].first + QStringLiteral("=:v") + QString::number(i);
  executar(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + partes.join(QLatin1Char(',')) +
               QStringLiteral(" where recno=:recno"),
           valores, recno, nullptr);
}

bool TGravacaoTabela::Excluir(const QString& tabela, qint64 recno) {
  return executar(QStringLiteral("delete from ") + tabela + QStringLiteral(" where recno=:recno"), {}, recno,
                  nullptr) > 0;
}
