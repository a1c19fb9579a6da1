// "Retirada de dinheiro do Caixa" (`TCaixaGeralSaidaDinheiro`): money taken
// out of the operator's drawer. The amount is checked against what the
// drawer holds in the chosen payment form, confirmed, printed on the receipt
// printer when configured and, with a fiscal printer, registered there before
// anything is written; then one negative cash row, and for a bleed
// ("SANGRIA") two ledger titles, are written in one transaction.
#pragma once

#include <QTime>
#include <functional>

#include "payment/telas/dialogo_movimento_caixa.h"

class TCaixaGeralSaidaDinheiro : public TDialogoMovimentoCaixa {
  Q_OBJECT
public:
  explicit TCaixaGeralSaidaDinheiro(QWidget* parent = nullptr);

  // Shows the dialog modally for this station's register.
  void Executar();
  // Runs the withdrawal; true when written.
  bool BtSigaClick(QObject* sender = nullptr) override;

  // The time of the row tag (tests set one).
  std::function<QTime()> Relogio = [] { return QTime::currentTime(); };
  std::function<void()> MostrarModal;

  QLineEdit *const ValorRetirada = EdValor, *const FormaRetirada = EdForma, *const FinalidadeRetirada = EdFinalidade;
};

// Registers a withdrawal on the configured fiscal printer: amount text,
// payment form and purpose; false (after the printer's own message) when it
// failed. Unset, a configured fiscal printer refuses the withdrawal.
std::function<bool(const QString& valor, const QString& forma, const QString& finalidade)>& SangriaFiscal();
// Sets that entry to the fiscal printer layer's withdrawal.
void LigarSangriaFiscal();
