// The CAT-52 file dialog ("Cat 52", São Paulo's "Nota Fiscal Paulista"):
// the period and a path, handed to the fiscal printer layer, which has the
// printer's library write the file.
#pragma once

#include <QDialog>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TCaixaGeralNotaPaulistaCat52 : public QDialog {
  Q_OBJECT
public:
  explicit TCaixaGeralNotaPaulistaCat52(QWidget* parent = nullptr);
  // Sizes and centres the form, hides the end date on the Sweda ST models
  // and shows it modally.
  int executar();
  // Checks the dates, has the layer write the file, logs "Cat52" and
  // closes; a wrong date leaves the dialog open on it.
  void BtSigaClick();
  void BtSairClick() { close(); }
  void ImDataInicialClick();
  void ImDataFinalClick();

  QFrame* PnCat52 = nullptr;
  QLabel *ImTitulo = nullptr, *LbSelecao = nullptr, *LbFimCat = nullptr, *ImDataInicial = nullptr,
         *ImDataFinal = nullptr;
  QLineEdit *edtDataInicio = nullptr, *edtDataFinal = nullptr, *edtPathCat52 = nullptr;
  QPushButton *BtSiga = nullptr, *BtSair = nullptr;
  // The modal show (tests replace it).
  std::function<int()> MostrarModal;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void calendario(QLineEdit* edit, QLabel* imagem);
};

// The entry "TCaixaGeralNotaPaulistaCat52.executar" of the cashier's
// utilities.
bool EntradaCat52Paf(const QStringList& argumentos);
