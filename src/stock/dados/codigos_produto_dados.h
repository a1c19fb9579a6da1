// The further codes of a product: the serial numbers of its units in stock
// (table `serie`, written by the purchase and sale screens, only read here)
// and its alternate codes (table `estoquereferencia`), which the sale
// screens also find the product by. Throws ErroBanco.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TConexao;

struct TSerieProduto {
  QString CodigoBarra, Numero;
};

// The serial numbers of one product of one company, by serial number.
std::vector<TSerieProduto> SeriesDoProduto(TConexao& rede, const QString& empresa, const QString& codigo);

struct TReferenciaProduto {
  qint64 Recno = 0;
  QString CodigoBarra;
};

// Why an alternate code cannot be saved.
enum class TRecusaReferencia { Nenhuma, Vazio, CodigoProduto, CodigoFornecedor, Repetido };

class TReferenciasProduto {
public:
  TReferenciasProduto(TConexao& rede, qint64 idEstoque) : m_rede(rede), m_idEstoque(idEstoque) {}

  std::vector<TReferenciaProduto> Listar();
  // The checks of a save, in order: empty, a product code of any company, a
  // supplier code of any product, another alternate code row with it (the
  // row `recno` itself does not count).
  TRecusaReferencia Verificar(const QString& codigo, qint64 recno);
  // Writes the row (`recno` 0: a new one); its record number.
  qint64 Gravar(qint64 recno, const QString& codigo);
  void Excluir(qint64 recno);
  // The statements that ran, for the replication queue.
  QStringList Escritos;

private:
  TConexao& m_rede;
  qint64 m_idEstoque;
  bool existe(const QString& sql, const QString& codigo, qint64 recno = 0);
};
