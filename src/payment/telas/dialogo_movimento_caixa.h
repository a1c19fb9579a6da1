// The small drawer dialogs (cash in, opening balance, withdrawal) share one
// panel: the title band, the register number, the amount, the payment form
// picked from a list, the purpose, and "Siga"/"Sair". Entering an edit paints
// it light yellow; Enter in the purpose runs Siga, elsewhere moves on; a typed
// "." becomes ","; Esc closes.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TDialogoMovimentoCaixa : public QDialog {
  Q_OBJECT
public:
  // The object names of the amount, form and purpose edits, the title and
  // the condition of the payment-form list.
  struct TNomes {
    const char* Valor;
    const char* Forma;
    const char* Finalidade;
    QString Titulo;
    QString CondicaoFormas;
  };
  TDialogoMovimentoCaixa(const TNomes& nomes, QWidget* parent);

  // Runs the window's action; `sender` is the button (or Enter in the purpose).
  virtual bool BtSigaClick(QObject* sender = nullptr) = 0;
  void BtSairClick() { reject(); }

  QFrame* PnReceber = nullptr;
  QLabel* LbTitulo = nullptr;
  QLineEdit *EdCaixa = nullptr, *EdValor = nullptr, *EdForma = nullptr, *EdFinalidade = nullptr;
  QPushButton *BtSiga = nullptr, *BtSair = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void focar(QWidget* controle);

private:
  QString m_condicaoFormas;
};

// The title band of the drawer dialogs: the solid colour of the session
// form, black letters for the "Lume Negro" edition and white for the others,
// bold and larger.
void PintarTituloCaixa(QLabel* titulo);
// The "Siga" and "Sair" buttons of a drawer dialog with their pictures,
// right-aligned in the row returned.
class QHBoxLayout;
QHBoxLayout* BotoesSigaSair(QWidget* pai, QPushButton*& siga, QPushButton*& sair);

// A right click on each control opens the help topic named after it.
void LigarAjudaDosControles(const QList<QWidget*>& controles);
