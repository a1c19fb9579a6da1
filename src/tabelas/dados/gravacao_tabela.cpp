#include "tabelas/dados/gravacao_tabela.h"

#include <QStringList>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

quint64 TGravacaoTabela::executar(const std::vector<Comando>& comandos, qint64* novo) {
  // The first statement's rows and new record number are the answer.
  quint64 afetadas = 0;
  const auto preparar = [this](TConsulta& consulta, const Comando& c) {
    consulta.SetSQL(c.Sql);
    for (size_t i = 0; i < c.Valores.size(); ++i)
      consulta.ParamByName(QStringLiteral("v") + QString::number(i)) = c.Valores[i].second;
    if (c.Recno) consulta.ParamByName(QStringLiteral("recno")) = c.Recno;
  };
  if (m_rede) {
    RepetirEscrita([&](EscritaRede& escrita) {
      for (size_t i = 0; i < comandos.size(); ++i) {
        TConsulta comando(&m_conexao);
        preparar(comando, comandos[i]);
        const quint64 n = escrita.Executar(comando);
        if (i == 0) {
          afetadas = n;
          if (novo) *novo = qint64(escrita.UltimoId());
        }
      }
    });
  } else {
    TTransacao transacao(m_conexao);
    for (size_t i = 0; i < comandos.size(); ++i) {
      TConsulta comando(&m_conexao);
      preparar(comando, comandos[i]);
      const quint64 n = m_conexao.Executar(comando.TextoFinal());
      if (i == 0) {
        afetadas = n;
        if (novo) *novo = qint64(m_conexao.LastInsertId());
      }
    }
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
  executar({{QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
                 QStringLiteral(") values (") + parametros.join(QLatin1Char(',')) + QLatin1Char(')'),
             valores}},
           &novo);
  return novo;
}

void TGravacaoTabela::Alterar(const QString& tabela, qint64 recno, const ValoresLinha& valores,
                              const std::vector<TColunaReferencia>& renomear, const QString& antigo,
                              const QString& novo) {
  if (valores.empty()) return;
  QStringList partes;
  for (size_t i = 0; i < valores.size(); ++i) partes << valores[i].first + QStringLiteral("=:v") + QString::number(i);
  std::vector<Comando> comandos = {
      {QStringLiteral("update ") + tabela + QStringLiteral(" set ") + partes.join(QLatin1Char(',')) +
           QStringLiteral(" where recno=:recno"),
       valores, recno}};
  if (!antigo.isEmpty() && antigo != novo)
    for (const TColunaReferencia& r : renomear)
      // A table this installation does not have keeps nothing to rename.
      if (existeTabela(r.Tabela))
        comandos.push_back({QStringLiteral("update ") + r.Tabela + QStringLiteral(" set ") + r.Coluna +
                              QStringLiteral("=:v0 where ") + r.Coluna + QStringLiteral("=:v1"),
                          {{r.Coluna, novo}, {r.Coluna, antigo}}});
  executar(comandos, nullptr);
}

bool TGravacaoTabela::Excluir(const QString& tabela, qint64 recno, const std::vector<TColunaReferencia>& impede,
                              const QString& chave) {
  QString sql = QStringLiteral("delete from ") + tabela + QStringLiteral(" where recno=:recno");
  ValoresLinha valores;
  if (!chave.isEmpty())
    for (const TColunaReferencia& r : impede)
      if (existeTabela(r.Tabela)) {
        sql += QStringLiteral(" and not exists (select 1 from ") + r.Tabela + QStringLiteral(" where ") + r.Coluna +
               QStringLiteral("=:v0)");
        if (valores.empty()) valores.emplace_back(r.Coluna, chave);
      }
  return executar({{sql, valores, recno}}, nullptr) > 0;
}

void TGravacaoTabela::ExcluirGrupo(const QString& tabela, const QString& coluna, const QString& valor) {
  executar({{QStringLiteral("delete from ") + tabela + QStringLiteral(" where ") + coluna + QStringLiteral("=:v0"),
             {{coluna, valor}}}},
           nullptr);
}

bool TGravacaoTabela::existeTabela(const QString& tabela) {
  TConsulta consulta(&m_conexao);
  consulta.SetSQL(QStringLiteral(
      "select count(*) from information_schema.tables where table_schema=database() and table_name=:v0"));
  consulta.ParamByName(QStringLiteral("v0")) = tabela.toLower();
  consulta.Open();
  return !consulta.Eof() && consulta.Fields(0).AsInteger() > 0;
}

QString TGravacaoTabela::Primeiro(const QString& tabela, const QString& retorno, const QStringList& colunas,
                                  const QStringList& valores) {
  QStringList condicoes;
  for (int i = 0; i < colunas.size(); ++i) condicoes << colunas[i] + QStringLiteral("=:v") + QString::number(i);
  TConsulta consulta(&m_conexao);
  consulta.SetSQL(QStringLiteral("select ") + retorno + QStringLiteral(" from ") + tabela + QStringLiteral(" where ") +
                  condicoes.join(QStringLiteral(" and ")) + QStringLiteral(" limit 1"));
  for (int i = 0; i < colunas.size(); ++i) consulta.ParamByName(QStringLiteral("v") + QString::number(i)) = valores.value(i);
  consulta.Open();
  if (consulta.Eof()) return QString();
  const QString v = consulta.Fields(0).AsString();
  return v.isNull() ? QStringLiteral("") : v;
}
