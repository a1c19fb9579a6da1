// The account balance rebuild (`TFrmCprSaldo`, "Saldo bancário"): the
// balances of every bank and cash account at the end of a period, from the
// archived and the live ledger titles, written into the work table `saldo`
// with a total row and shown in the read-only table viewer. Nothing in the
// ledger or the account register changes.
#pragma once

#include <QString>

#include "finance/telas/janela_conta_bancaria.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QToolButton;

class TFrmCprSaldo : public TJanelaContaBancaria {
  Q_OBJECT
public:
  explicit TFrmCprSaldo(QWidget* parent = nullptr);

  // Prepares and shows the screen (not modal).
  void DadosEntradaSaldo();
  // Checks the dates and runs the rebuild; false when refused or failed.
  bool SigaSaldoClick();
  // The rebuild for an account (blank: all), ending with the viewer.
  bool ProcessaSaldoNovo(const QString& conta);

  QLineEdit *InicioSaldo = nullptr, *FimSaldo = nullptr;
  QComboBox *DblConta = nullptr, *DbEmpresa = nullptr;
  QCheckBox *CkInvestimento = nullptr, *CkContaZerada = nullptr;
  QProgressBar* Etapa = nullptr;
  QToolButton *SigaSaldo = nullptr, *SaidaSaldo = nullptr, *ImInicioSaldo = nullptr, *ImFimSaldo = nullptr;

protected:
  void Proximo(QWidget* atual) override;
};

// The module entry "TFrmCprSaldo.DadosEntradaSaldo".
bool EntradaDadosEntradaSaldo(const QStringList& argumentos);
