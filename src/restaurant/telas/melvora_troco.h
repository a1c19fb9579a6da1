// The change-due box ("Troco"): after a cash payment in the hall the change
// shows large in the middle of the screen, and on the customer's pole
// display when the terminal has one, until the cashier presses OK (or Enter,
// or any character key) or ten seconds pass.
#pragma once

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class TMelvoraTroco : public QDialog {
public:
  explicit TMelvoraTroco(QWidget* pai = nullptr);
  ~TMelvoraTroco() override;

  QFrame* PnTroco;
  QLabel *ImTroco, *PnLbTroco, *Label62;
  QPushButton* TrocoOk;
  // Runs from creation: 10 s.
  QTimer* TimerSaida;

  // Shows "R$ " + the change (ready formatted by the caller) modally; the
  // box frees itself when it closes.
  void Executar(const QString& troco);
  void TrocoOkClick();
  void TimerSaidaTimer();

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
};

extern QPointer<TMelvoraTroco> MelvoraTroco;
