// Reads behind the movement form's document and item lists: the rows of a
// list statement (the named fields of each), the count of a list, the NF-e
// status of a document (read once and kept), the conversion mark of a line
// and the margins recomputed from the products of a document's lines.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "platform/banco.h"

// The rows of a list as the server sent them: a value is converted only
// when it is asked for (a grid asks for the cells it shows).
struct TListaLida {
  QStringList Campos;  // as asked; a field the table lacks reads as null
  int Coluna(const QString& campo) const { return int(Campos.indexOf(campo)); }
  int Tamanho() const { return m_consulta ? m_consulta->RecordCount() : 0; }
  bool Vazia() const { return Tamanho() == 0; }
  QVariant Valor(int linha, int coluna) const;
  QString Texto(int linha, int coluna) const;
  // The reading itself, positioned on a row (its other columns too).
  const TConsulta* Linha(int linha) const;

private:
  friend class TListaMovimentoDados;
  std::shared_ptr<TConsulta> m_consulta;
  QVector<int> m_posicoes;  // of each field in the reading; -1 when absent
};

class TListaMovimentoDados {
public:
  // Writes go through `executar` (the caller's write with replication held
  // until its commit); without one a statement just runs.
  using Executor = std::function<void(TConsulta& comando)>;
  explicit TListaMovimentoDados(TConexao& conexao, Executor executar = {})
      : m_conexao(conexao), m_executar(std::move(executar)) {}

  // Rows of a statement built by the list rules. Throws ErroBanco.
  TListaLida Ler(const QString& sql, const QStringList& campos);
  // The number a count statement gives (0 when it gives nothing).
  qint64 Contar(const QString& sqlContagem);

  // The NF-e status of a document (`danfe.autorizacao` of its latest row),
  // empty without one; each document is read once for the life of the object.
  QString StatusNfe(const QString& empresa, const QString& numero);
  void EsquecerStatus() { m_status.clear(); }

  // The conversion mark of a line ("*" or " ") and its removal mark ("R").
  QString Conversao(const QString& tabelaItens, qint64 recno);
  void MarcarConversao(const QString& tabelaItens, qint64 recno, const QString& marca);

  // For every line of a document whose product costs above zero: the
  // product's sale and resale margins over cost, truncated to `decimais`,
  // written through the executor. Returns the products changed.
  int RecalcularMargens(const QString& tabelaItens, const QString& empresa, const QString& numero, int decimais);

private:
  TConexao& m_conexao;
  Executor m_executar;
  // The field positions of the last reading: the next reading of the same
  // statement shape (the items of another document) finds them again.
  QStringList m_nomesLidos, m_camposLidos;
  QVector<int> m_posicoesLidas;
  void executar(TConsulta& comando) { m_executar ? m_executar(comando) : void(comando.ExecSQL()); }
  QHash<QString, QString> m_status;
};
