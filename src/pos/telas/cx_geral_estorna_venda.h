// " Estornar Operação" (`TCxGeralEstornaVendaFrm`): a finished register sale
// reversed from the cashier utilities. Its items go back onto the
// register's screen as pending items (kind "C"); the sale, its items, its
// titles and its cash rows are deleted and its stock, serials and grid rows
// given back, all in one write.
#pragma once

#include "pos/telas/janela_manutencao.h"

class TCxGeralEstornaVendaFrm : public TJanelaManutencao {
  Q_OBJECT
public:
  explicit TCxGeralEstornaVendaFrm(QWidget* parent = nullptr);

  // Presets the number and shows the window modally.
  void ExecutarEstorno();
  // The reversal of the sale typed; true when it was reversed.
  bool SigaEstornarVendaClick();

  QLineEdit* NumVendaEstornar = nullptr;
  QPushButton *SigaEstornarVenda = nullptr, *EstornarSaida = nullptr;
  QLabel* LbEstorno = nullptr;
};
