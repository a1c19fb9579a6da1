// The size/colour grid of the current product on the register's "Grade" tab:
// the record set `GradeNovo` over the product's cells in `grade` with the
// rules of adding, changing and deleting a cell (rights, descriptions, the
// barcode unique in the company, no delete of a cell with movements), and
// the calculated columns (descriptions and balance) of each cell.
//
// Created beside the product data module; it becomes the module's
// `MontaGrade`, so the grid follows the current product while the tab is open.
#pragma once

#include <QString>
#include <functional>

#include "shared/registro_editavel.h"

class TEstoqueArquivos;

// The calculated columns of a cell.
struct TCamposGrade {
  QString Descricao, Descricao2, Saldo;
};

class TGradeProduto {
public:
  explicit TGradeProduto(TEstoqueArquivos& modulo);
  ~TGradeProduto();

  TEstoqueArquivos& Modulo;
  TRegistroEditavel GradeNovo;

  // Opens the cells of the current product (ordered by the two descriptions)
  // and lets the register colour its grid (`AoMontar`).
  void MontaGrade();
  std::function<void()> AoMontar;

  // The calculated columns of the current cell (the row being edited too).
  TCamposGrade CamposCalculados() const;
  // Column labels: the configured dimension names + " [F3]".
  static QString RotuloDescricao1();
  static QString RotuloDescricao2();

private:
  bool recusar(const QString& texto, const QString& tipo, const QString& foco);
  bool antesInserir();
  bool antesGravar();
  bool antesExcluir();
};

// The description text of a first (`gradedesc1`) or second (`gradedesc2`)
// description record; empty when unset or unknown.
QString DescricaoGrade(int dimensao, const QString& recno);
