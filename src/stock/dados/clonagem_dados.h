// Copies of product rows, within a company or into others, and the
// alignment of prices and classification on one company's products. A copy
// starts with a zero balance and takes the source's size/colour grid cells
// (never their movements); a product and its cells are written in one
// transaction, so a copy never lands without its cells. The record number of
// a copy is the connection's insert id. Throws ErroBanco; what ran is kept in
// `Escritos` for the replication queue.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class TConexao;

// The record number the connection's last insert generated.
qint64 UltimoIdInserido(TConexao& rede);

class TClonagemEstoque {
public:
  // `colunas`: the product columns the register reads (every one copied
  // but `recno`).
  TClonagemEstoque(TConexao& rede, QStringList colunas);

  bool Existe(const QString& codigo, const QString& empresa);
  // Copies the row `recno` with `coluna` ("Empresa" or "Codigo") set to
  // `valor`; the copy's record number.
  qint64 Copiar(qint64 recno, const QString& coluna, const QString& valor);
  // Copies the listed products (record number and code; a code listed twice
  // once) into `empresa`, skipping the codes it already has, all of them and
  // their cells in one transaction; how many were copied. `progresso` hears
  // how many copies were written so far.
  int CopiarParaEmpresa(const std::vector<std::pair<qint64, QString>>& lista, const QString& empresa,
                        const std::function<void(int)>& progresso = {});
  // Prices, group, subgroup, unit, weight and supplier of the other
  // companies' products taken from `origem`'s product of the same code
  // (codes `origem` lacks stay as they are), dated `data`; rows changed.
  quint64 Igualar(const QString& origem, const QDate& data);

  QStringList Escritos;

private:
  TConexao& m_rede;
  QStringList m_colunas;
  // "col1,col2,..." with `coluna` replaced by :valor and the balance by 0.
  QString listaSelecao(const QString& coluna) const;
  QString listaColunas() const;
};
