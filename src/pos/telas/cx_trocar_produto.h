// " Trocar Produto" (`TCxTrocarProduto`): goods the customer brings back
// taken in while a new sale is keyed. Each product returned becomes an
// exchange row (kind "D") of the terminal's sale items `itbalcao`, which the
// sale screen subtracts from the amount to pay; the exchanges together never
// pass the value sold in the same sale.
#pragma once

#include "pos/telas/janela_manutencao.h"

class QPlainTextEdit;

class TCxTrocarProduto : public TJanelaManutencao {
  Q_OBJECT
public:
  explicit TCxTrocarProduto(QWidget* parent = nullptr);

  // After the right (or a supervisor release) shows the window modally;
  // false when the release was refused. `tipoPreco` is the asking sale
  // screen's price tier ("1" to "4"; "0" or empty lets the cashier choose
  // among the product's prices): a product taken back is credited at the
  // price it is sold at there.
  bool executar(const QString& cliente, const QString& vendedor, const QString& tipoPreco = QString());

  // Enter in the code field: the product looked up by factory code, else
  // by code (with leading zeros tried), else as a grid cell barcode.
  bool CodigoTrocaEnter();
  // Posts the row being built; true when it was stored.
  bool LancarTroca();

  double TotalVendido() const { return m_vendido; }

  QLineEdit *CodigoTroca = nullptr, *EdPrecoVenda = nullptr, *QtdeTroca = nullptr, *TrocaDesconto = nullptr,
            *EdTotal = nullptr;
  QPlainTextEdit* MemoDescricao = nullptr;
  QPushButton *BtSiga = nullptr, *BtSair = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  bool localizaProduto(const QString& codigo, const QString& campo);
  void mostrarTotal();
  double totalLinha() const;
  void limpar();
  double m_vendido = 0, m_preco = 0;
  QString m_vendedor, m_gradeBarra, m_campo, m_tipoPreco;
};
