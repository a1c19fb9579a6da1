// "Outros Recebimentos no Caixa" (`TCaixaGeralEntradaDinheiro`): the drawer's
// opening balance, asked once per operator, register and working date when a
// sale screen becomes active (`SaldoInicial`), and money put into the drawer
// outside a sale (`Executar`). Both write one cash row, may print the
// receipt "Comprovante de Entrada" and, with a fiscal printer, register the
// supply on it first.
#pragma once

#include <QTime>
#include <functional>

#include "payment/telas/dialogo_movimento_caixa.h"

class TCaixaGeralEntradaDinheiro : public TDialogoMovimentoCaixa {
  Q_OBJECT
public:
  explicit TCaixaGeralEntradaDinheiro(QWidget* parent = nullptr);

  // The opening balance of this operator's drawer: asked when it is missing.
  void SaldoInicial();
  // Cash in: shows the dialog modally.
  void Executar();
  // Writes the row; with `sender` it checks and confirms first, without it
  // (the opening left at zero) it writes at once. True when written.
  bool BtSigaClick(QObject* sender = nullptr) override;

  // The time of day of the greeting and the row tag (tests set one).
  std::function<QTime()> Relogio = [] { return QTime::currentTime(); };
  // The modal show of `Executar` (through the program's modal runner, which
  // tests script; a test may also replace it).
  std::function<void()> MostrarModal;

  QLabel* const LbRecebimento = LbTitulo;
  QLineEdit *const ValorReceber = EdValor, *const FormaReceber = EdForma, *const FinalidadeReceber = EdFinalidade;

private:
  void modoAbertura();
};

// The opening-balance check the sale screens run on every activation: a
// plain entry for their hook.
void SaldoInicialCaixa();

// Registers a cash supply on the configured fiscal printer: amount text,
// payment form and purpose; false (after the printer's own message) when it
// failed. Set by the fiscal printer layer; unset, a configured fiscal printer
// refuses the supply.
std::function<bool(const QString& valor, const QString& forma, const QString& finalidade)>& SuprimentoFiscal();
// Sets that entry to the fiscal printer layer's supply.
void LigarSuprimentoFiscal();
