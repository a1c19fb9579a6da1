// The two small windows of a product's further codes, opened by the product
// register for its current product: the serial numbers in stock
// (`TEstoqueSerial`, read only) and the alternate codes (`TEstoqueReferencia`:
// list, add, delete). `Preencher` fills a window without showing it;
// `Executar` fills it and shows it modally.
#pragma once

#include <QDialog>
#include <vector>

#include "shared/fim_da_janela.h"
#include "stock/dados/codigos_produto_dados.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TEstoqueSerial : public QDialog {
  Q_OBJECT
public:
  explicit TEstoqueSerial(QWidget* parent = nullptr);
  void Preencher(const QString& empresa, const QString& codigo);
  void Executar(const QString& empresa, const QString& codigo);

  QTableWidget* DbgSerie = nullptr;
  QLabel* PnDisplay = nullptr;
  QPushButton* SaidaProdutosAssociados = nullptr;
};

class TEstoqueReferencia : public QDialog {
  Q_OBJECT
public:
  explicit TEstoqueReferencia(QWidget* parent = nullptr);
  void Preencher(const QString& recno, const QString& descricao);
  void Executar(const QString& recno, const QString& descricao);

  void IncluirClick();
  void ExcluirClick();
  // Saves the current row; false when refused.
  bool SalvarClick();

  QTableWidget* Dbg = nullptr;
  QLineEdit* EdtQtde = nullptr;
  QPushButton *BtIncluir = nullptr, *BtExcluir = nullptr, *BtSalvar = nullptr, *BtSaida = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  qint64 m_idEstoque = 0;
  std::vector<TReferenciaProduto> m_linhas;
  bool m_preenchendo = false;
  void mostrar();
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

// The module entries "TEstoqueSerial.Executar" (company, code) and
// "TEstoqueReferencia.Executar" (record number, description).
bool EntradaEstoqueSerial(const QStringList& argumentos);
bool EntradaEstoqueReferencia(const QStringList& argumentos);
