// " Transações Cartão Banese" (`TCxGeralCartaoBaneseFrm`): the
// administrative screen of the Banese card network. Its three operations
// (cancel by NSU, day closing, receipt reprint) do not reach the network
// from here; card payments go through the TEF exchange.
#pragma once

#include "pos/telas/janela_manutencao.h"

class QFrame;

class TCxGeralCartaoBaneseFrm : public TJanelaManutencao {
  Q_OBJECT
public:
  explicit TCxGeralCartaoBaneseFrm(QWidget* parent = nullptr);
  int executar();

  QPushButton *BtCancelaBanese = nullptr, *BtReimprimeBanese = nullptr, *BtFechamentoBanese = nullptr,
              *BtSair = nullptr, *BtSigaCancelaBanese = nullptr, *BtSaidaCancelaBanese = nullptr;
  QFrame* PnCancelaBanese = nullptr;
  QLineEdit* NumeroNsu = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
};
