// The consumer-document window of the register (`TCaixaGeralNotaPaulista`):
// asks the CPF the consumer wants on the fiscal coupon, checks its digits
// and writes customer and CPF into the terminal's sale header `cfbalcao`,
// where the coupon opening reads them.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TCaixaGeralNotaPaulista : public QDialog {
  Q_OBJECT
public:
  explicit TCaixaGeralNotaPaulista(QWidget* parent = nullptr);

  // Shows the window for a customer name (modal) and writes the header on
  // confirmation. True when a CPF was written.
  bool Executar(const QString& cliente);
  // Fills the window for a customer without showing it.
  void Preparar(const QString& cliente);
  // Confirms the CPF typed: a wrong check digit is told and nothing is
  // written. True when the header was written.
  bool BtConfirmarClick();

  QLabel* LbCliente = nullptr;
  QLineEdit* EdCliente = nullptr;
  QLineEdit* EdCpf = nullptr;
  QPushButton* BtConfirmar = nullptr;
  QPushButton* BtCancelar = nullptr;
};

// Hands the fiscal coupon opening this window for the consumer's document.
void LigarNotaPaulista();
