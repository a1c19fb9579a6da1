// " Fechar Caixa Operador" (`TCxFechaCaixaOperador`): the operator's blind
// closing. She names the day, the register and the operator; the system
// totals the drawer's rows per payment form into the closing without
// showing them and hands over to the closing screen in operator mode, where
// she types what she counted. Opened from the cashier utilities
// (`executar`), created for each use.
#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TCxFechaCaixaOperador : public QDialog {
  Q_OBJECT
public:
  explicit TCxFechaCaixaOperador(QWidget* parent = nullptr);
  ~TCxFechaCaixaOperador() override;

  // Presets the day, the register and the operator list and shows the
  // dialog modally.
  void executar();
  // Runs the closing and hands over to the closing screen.
  void FechamentoSigaClick();

  QFrame* PnFechamento = nullptr;
  QLabel* LbTitulo = nullptr;
  QLineEdit *FechamentoData = nullptr, *FechamentoCaixa = nullptr;
  QComboBox* FechamentoOperador = nullptr;
  QPushButton *BtSiga = nullptr, *BtSair = nullptr;
  QProgressBar* GFechamento = nullptr;

  // The modal show (tests replace it).
  std::function<void()> MostrarModal;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};
