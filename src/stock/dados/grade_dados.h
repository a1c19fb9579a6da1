// The cells of a product's size/colour grid as the grid windows list them:
// descriptions and balance of each cell, read on one connection.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "platform/banco.h"

// The two sums of a cell's movements in a select over `grademovimento`:
// what adds, then what takes away; each null when there is none.
QString SomasCelulaSql();
// Whether a movement of that type takes away from its cell, as those sums
// count it.
bool TiraDaCelula(const QString& tipo);
// A sum of a cell's movements as its balance takes it: one not whole is 0.
qint64 SomaInteiraCelula(double soma);

struct TCelulaGrade {
  qint64 Recno = 0;
  QString IdDesc1, IdDesc2, Descricao, Descricao2, CodigoFornecedor;
  qint64 Saldo = 0;
};

class TGradeDados {
public:
  explicit TGradeDados(TConexao& conexao) : m_conexao(conexao) {}

  // The cells of the product (`estoque.recno`), ordered by the first and the
  // second description, each with its balance. Throws ErroBanco.
  QList<TCelulaGrade> Celulas(const QString& recnoEstoque);
  // True when `gradedesc2` holds no row (no grid has a second dimension).
  bool SemSegundaDescricao();
  // The balance of one cell: its movements that add less those that take
  // (a sum that is empty or not whole counts as 0). Throws ErroBanco.
  qint64 SaldoCelula(const QString& celula);
  // The balances of many cells (record numbers) read together; a cell
  // without movements is absent (its balance is 0). Throws ErroBanco.
  QHash<qint64, qint64> SaldosCelulas(const QList<qint64>& celulas);
  // The record number of a description of dimension 1 or 2 by its text
  // (the first one; empty when none has it). Throws ErroBanco.
  QString RecnoDescricao(int dimensao, const QString& descricao);
  // True when the product (company and code) has any grid movement.
  bool TemMovimento(const QString& empresa, const QString& codigo);

private:
  TConexao& m_conexao;
};
