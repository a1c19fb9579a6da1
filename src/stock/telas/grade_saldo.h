// Two small read-only windows listing the cells of one product's size/colour
// grid with each cell's balance:
// - `TGradeSaldoForm` ("Saldo Grade"), the pop-up behind the "Saldo" button of
//   the grid entry window, entry `ExibirSaldoGrade`;
// - `TEstoqueGradeSaldo` ("Saldo de grade"), opened from the product list,
//   entry `MontaGrade`, which also shows the product's balance beside the sum
//   of its cell balances and lists the product's grid movements.
// Both are created by their caller, shown modally and freed when closed.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "stock/dados/grade_dados.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

// The configured name of a grid dimension (1 or 2); "Descrição N - configure"
// when blank.
QString TituloGradeConfigurado(int dimensao);
// Centres and colours the column titles of a grid in the session's colour.
void ColorirTitulosGrade(QTableWidget* grade);
// A read-only grid of whole rows, one title per column.
QTableWidget* NovaGradeSomenteLeitura(const QString& nome, const QStringList& titulos, QWidget* pai);
// Fills a cell grid (columns "descricao", "descricao2", "saldo") with the
// cells; the second description column hidden when asked.
void PreencherGradeSaldo(QTableWidget* grade, const QList<TCelulaGrade>& celulas, bool semDescricao2);

class TGradeSaldoForm : public QDialog {
public:
  explicit TGradeSaldoForm(QWidget* parent = nullptr);
  ~TGradeSaldoForm() override;

  QFrame* PnGeral = nullptr;
  QLabel* ImTitulo = nullptr;
  QTableWidget* DbgGradeNovo = nullptr;
  QPushButton* BtSair = nullptr;

  // The cells of the product `estoque.recno`, shown modally.
  void ExibirSaldoGrade(const QString& recnoEstoque);
  // The rows last shown.
  QList<TCelulaGrade> GradeNovo;

protected:
  void showEvent(QShowEvent* evento) override;

private:
  bool m_semDescricao2 = false;
};

class TEstoqueGradeSaldo : public QDialog {
public:
  explicit TEstoqueGradeSaldo(QWidget* parent = nullptr);
  ~TEstoqueGradeSaldo() override;

  QFrame* PnBase = nullptr;
  QLabel* ImDegradee = nullptr;
  QLabel *LbProduto = nullptr, *LbProduto1 = nullptr, *LbProduto2 = nullptr;
  QTableWidget* DbgGradeNovo = nullptr;
  QPushButton *BtSaida = nullptr, *BtRelatorio = nullptr;

  // Product record number, company, product balance (text), description and
  // code. A product without grid movements gets a message and no window.
  void MontaGrade(const QString& recno, const QString& empresa, const QString& saldo, const QString& descricao,
                  const QString& codigo);
  // Lists the product's grid movements in the register-table editor.
  void BtRelatorioClick();

  QList<TCelulaGrade> GradeNovo;
  // The sum of the cell balances shown.
  qint64 SaldoGrade = 0;

protected:
  void keyPressEvent(QKeyEvent* evento) override;

private:
  QString m_saldo, m_empresa, m_codigo;
};

extern TGradeSaldoForm* GradeSaldoForm;
extern TEstoqueGradeSaldo* EstoqueGradeSaldo;
