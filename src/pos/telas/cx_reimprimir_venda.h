// The two number dialogs of the cashier utilities: " Reimprimir Venda"
// (`TCxReimprimirVenda`), the non-fiscal note of a finished register sale
// printed again after a confirmation and, for a user without the right, a
// supervisor release; and " Nota Fiscal" (`TCxNotaFiscal`), which takes a
// document number and does nothing with it yet.
#pragma once

#include "pos/telas/janela_manutencao.h"

class TCxReimprimirVenda : public TJanelaManutencao {
  Q_OBJECT
public:
  explicit TCxReimprimirVenda(QWidget* parent = nullptr);
  void Executar();
  // The reprint of the sale typed; true when it was sent to the printer.
  bool BtSigaClick();

  QLineEdit* NumVenda = nullptr;
  QPushButton *BtSiga = nullptr, *BtSair = nullptr;
  QLabel* LbVenda = nullptr;
};

class TCxNotaFiscal : public TJanelaManutencao {
  Q_OBJECT
public:
  explicit TCxNotaFiscal(QWidget* parent = nullptr);
  void Executar();
  void BtSigaClick() {}

  QLineEdit* NumVenda = nullptr;
  QPushButton *BtSiga = nullptr, *BtSair = nullptr;
  QLabel* LbVenda = nullptr;
};
