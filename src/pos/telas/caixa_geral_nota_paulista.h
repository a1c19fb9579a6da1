// "Nota Fiscal Paulista" (`TCaixaGeralNotaPaulista`): the consumer's name and
// CPF for the fiscal coupon, edited in the terminal's sale header `cfbalcao`
// (the CPF stored as masked, with dots and dash), prefilled from the
// customer register, and read back by the coupon opening.
#pragma once

#include "pos/telas/janela_manutencao.h"

class TCaixaGeralNotaPaulista : public TJanelaManutencao {
  Q_OBJECT
public:
  explicit TCaixaGeralNotaPaulista(QWidget* parent = nullptr);

  // Prefills the header from the customer register (when a name is given)
  // and shows the window modally.
  void Executar(const QString& cliente);
  // What `Executar` does before showing the window.
  void Preparar(const QString& cliente);
  // The check digits of the CPF typed; a wrong one is told and the focus
  // stays in the field.
  bool CfBalcaocpfValidate();
  // Stores the name and CPF typed and closes; false when refused.
  bool BtSalvarClick();

  QLineEdit *DbCpf = nullptr, *DbNome = nullptr;
  QLabel *LbCpf = nullptr, *LbNome = nullptr;
  QPushButton *BtSalvar = nullptr, *BtSair = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// Hands the fiscal coupon opening this window for the consumer's document.
void LigarNotaPaulista();
