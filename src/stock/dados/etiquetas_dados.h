// The barcode labels' tables: the label columns of the terminal row
// (`configgrl`, local database), the label queue `detalhe` and the slot
// table `codbarra` (scratch database), and the label counts of the products
// (`estoque.codbarra`, network database). Values are bound or escaped, never
// pasted; each generation and each batch step is one transaction. Throws
// ErroBanco; what ran on the network database is kept in `Escritos` for the
// replication queue.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "stock/regras/etiquetas.h"

class TConexao;

// One row of the label queue.
struct TLinhaFilaEtiqueta {
  qint64 Recno = 0;
  QString Numero, Empresa, Lote, Fantasia;
  RegrasEtiquetas::TItemEtiqueta Item;
};

// What a typed code finds in the product table.
struct TProdutoEtiqueta {
  QString Codigo, CodigoFornecedor, Descricao;
  double PrecoVenda = 0;
};

class TEtiquetasDados {
public:
  TEtiquetasDados(TConexao& local, TConexao& tmp, TConexao& rede) : m_local(local), m_tmp(tmp), m_rede(rede) {}

  // --- settings -------------------------------------------------------------
  // The label columns of the first terminal row by lower-case name (empty
  // when there is no row).
  QMap<QString, QString> LerConfig();
  // Writes the label columns given (lower-case names of `ColunasConfig`) to
  // the first terminal row; an empty text stores NULL.
  void GravarConfig(const QMap<QString, QString>& valores);

  // --- the queue ------------------------------------------------------------
  void LimparFila();
  // Rows with an empty or null description are dropped.
  void DescartarSemDescricao();
  // The queue in the order of a column ("numero" when not one of its own).
  std::vector<TLinhaFilaEtiqueta> LerFila(const QString& ordem = QStringLiteral("numero"));
  qint64 Inserir(const TLinhaFilaEtiqueta& linha);
  void Atualizar(const TLinhaFilaEtiqueta& linha);
  void Excluir(qint64 recno);
  // Many rows in one transaction.
  void InserirVarias(const std::vector<TLinhaFilaEtiqueta>& linhas);
  // "Em Função do Código Fábrica": the factory codes become the codes.
  void CodigosDeFabrica();
  // Each row of a document whose serial numbers were recorded becomes one
  // row per serial number (code and factory code the serial, one label,
  // marked "Serie"). The rows added.
  int ExpandirSeries();
  // The product of a code (`porFabrica`: of a factory code), the first row
  // the server returns.
  std::optional<TProdutoEtiqueta> Produto(const QString& codigo, bool porFabrica);

  // --- the slot table -------------------------------------------------------
  // Empties the slot table and writes the rows, in one transaction.
  void GravarLinhas(const std::vector<RegrasEtiquetas::TLinhaEtiquetas>& linhas);
  // The slot rows as written, each by lower-case column name.
  std::vector<QMap<QString, QString>> LerLinhas();
  void LimparLinhas();

  // --- the register's batch (network database) --------------------------------
  // The label count of every product under the list's condition
  // (`condicaoLista`, empty: every product) from the documents under
  // `condicaoDocumentos` (over `venda` as v): the whole units bought summed
  // per product and company, at least one; 0 when not bought.
  void ContarDocumentos(const QString& condicaoLista, const QString& condicaoDocumentos);
  // One label for every product under the list's condition.
  void UmaEtiquetaCada(const QString& condicaoLista);
  // The count of the products (record numbers) back to 0.
  void Zerar(const QList<qint64>& recnos);

  QStringList Escritos;

private:
  TConexao &m_local, &m_tmp, &m_rede;
  void executarRede(const QString& sql);
};
