// The adding-machine calculator with its paper tape, opened from the sale,
// stock and ledger screens through the hub (`ChamaCalculadora`).
//
// Each operation key applies to the number typed just before it: "+" adds
// it, "-" subtracts it, "*" and "/" multiply and divide by it, "=" closes
// the sum and "%" takes that percentage of the running total and, after
// "+", "-" or "*", adds it, subtracts it or keeps it alone. The running state
// is shared by every opening; the total and the tape start again at each.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The calculator's state, kept while the program runs (closing and clearing
// the window keep it, apart from the total).
struct EstadoCalculadora {
  double TotalCalculadora = 0;  // the running total
  double Operando = 0;          // the last number typed
  double BasePercentual = 0;    // the total "%" saved
  bool NovoNumero = false;      // the next digit starts a new number
  QString UltimaTecla;          // the last key taken
  QString UltimaOperacao;       // the last of "+", "-", "*", "/"
};
EstadoCalculadora& EstadoDaCalculadora();

class TCalculadora : public QWidget {
  Q_OBJECT
public:
  explicit TCalculadora(QWidget* parent = nullptr);
  ~TCalculadora() override;

  QLabel* HpDisplay = nullptr;    // the display ("0" at rest)
  QLabel* HpOperacao = nullptr;   // the operation in force
  QPlainTextEdit* Bobina = nullptr;  // the paper tape
  QLineEdit* Edit1 = nullptr;     // holds the focus and receives typed keys

  void FormCreate();
  // A key button ("0" to "9", ",", "+", "-", "*", "/", "=", "%").
  void HPClick(const QString& tecla);
  // A typed character: Esc closes, Enter is "=", "." and "," are ",",
  // Backspace takes back; other characters are ignored.
  void HpKeyPress(QChar tecla);
  void HpClearClick();
  void HpOffClick();
  void HpRetrocedeClick();
  void HpMaisMenosClick();
  void MostraDisplay(const QString& tecla);
  QStringList LinhasBobina() const;

protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

private:
  // Each returns false when the key must stop here (division by zero).
  bool HpSoma();
  bool HpSubtracao();
  bool HpProduto();
  bool HpDivisao();
  // An operation key: the tape's first number starts the total (`primeiro`),
  // each later one changes it (`seguinte`).
  bool operar(const QString& tecla, double (*primeiro)(double total, double valor),
              double (*seguinte)(double total, double valor));
  // False when the key's handling ends inside (percentage totalled).
  bool HpPercentual();
  bool HpTotal();
  double valorDisplay() const;
  void linha(const QString& texto);
  void mostrarTotal();
  bool podeOperar(const QString& tecla) const;
  bool divisaoPorZero();
};

// The open calculator (none when closed).
extern QPointer<TCalculadora> Calculadora;

// The hub's opener: creates the calculator unless it is open, places it at
// the top and left (top 0: centred), clears it and shows it, modal or not.
void AbrirCalculadora(int topo, int esquerda, bool modal);
