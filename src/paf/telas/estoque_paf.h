// The stock file form of the fiscal menu ("Estoque"): the whole stock, or
// the products typed one per line by code (or else by exact description);
// Enter writes, signs and tells the file E1, E2 per product, E9.
#pragma once

#include "paf/telas/janela_paf.h"

class QFrame;
class QPlainTextEdit;

class TMenuPafEstoque : public TJanelaPaf {
  Q_OBJECT
public:
  explicit TMenuPafEstoque(QWidget* parent = nullptr);

  // The file: total from "Estoque Total", partial from the partial panel's
  // Enter (`botao` is the button that fired it).
  void BtEstoqueTotalClick(QPushButton* botao);
  // Shows the partial panel, the focus on the codes.
  void BtEstoqueParcialClick();

  QFrame *PnEstoque = nullptr, *PnEadEstoque = nullptr;
  QPushButton *BtEstoqueTotal = nullptr, *BtEstoqueParcial = nullptr, *BtSaidaEstoque = nullptr,
              *BtEstoqueGerar = nullptr, *BtEstoqueSaida = nullptr;
  QPlainTextEdit *MeEstoqueCodigo = nullptr, *MeEstoqueDescricao = nullptr;
};
