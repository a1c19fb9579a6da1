// The bank statement (`TExtratoBancario`, "Extrato Bancário"): one account's
// titles of a period as dated entries and exits with a running balance that
// starts from the account's balance before the period, built in the work
// table `extrat` and printed through the column-list report and the shared
// preview.
#pragma once

#include <QString>

#include "finance/telas/janela_conta_bancaria.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QToolButton;

class TExtratoBancario : public TJanelaContaBancaria {
  Q_OBJECT
public:
  explicit TExtratoBancario(QWidget* parent = nullptr);

  // Prepares and shows the screen (not modal).
  void GeraExtrato();
  // Builds and prints the statement; false when refused or failed.
  bool GerarExtrato();

  QComboBox* ComboConta = nullptr;
  QRadioButton *Conciliado = nullptr, *Realizado = nullptr, *Futuro = nullptr, *Data = nullptr, *Cheque = nullptr;
  QGroupBox* GrupoData = nullptr;
  QLineEdit *Inicio = nullptr, *Fim = nullptr;
  QCheckBox* CkSaldoConciliado = nullptr;
  QProgressBar* ProgressoExtrato = nullptr;
  QToolButton *SigaExtrato = nullptr, *MouseHelp = nullptr, *SaidaExtrato = nullptr, *Calculadora = nullptr,
              *ImInicio = nullptr, *ImFim = nullptr;
  // The statement's final balance and previous balance of the last run.
  double SaldoFinal = 0, SaldoAnteriorExtrato = 0;
};

// The module entry "TExtratoBancario.GeraExtrato".
bool EntradaGeraExtrato(const QStringList& argumentos);
