// The detail-tape dialog of the cashier's utilities (" Capturar fita
// detalhe Impressora Fiscal"): it has a Bematech printer write the mirror of
// its detail memory for a range of dates or COO numbers, and it reads such a
// tape to rebuild the items of the sales recorded without them.
#pragma once

#include <QDialog>
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TCaixaGeralCapturarFitaDetalhe : public QDialog {
  Q_OBJECT
public:
  explicit TCaixaGeralCapturarFitaDetalhe(QWidget* parent = nullptr);
  // Sizes and centres the form and shows it modally.
  int Executar();
  // The mirror of the MFD of the range, in "txt/EspelhodaMFD-PAF.txt".
  void CapturaMdfClick();
  // Reads a tape file chosen by the operator and rebuilds the sales' items.
  void IniciaCapturaFitaClick();
  // Stops a running capture at its next coupon.
  void CancelaCapturaFitaClick();
  void SaidaClick() { close(); }
  bool Rodando() const { return m_rodando; }

  QRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr;
  QLineEdit *EdtCooInicio = nullptr, *EdtCooFim = nullptr, *EdtSerieImp = nullptr;
  QPushButton *CapturaMdf = nullptr, *IniciaCapturaFita = nullptr, *CancelaCapturaFita = nullptr, *Saida = nullptr;
  QProgressBar* Progresso = nullptr;
  // The tape file the operator chooses (empty: the choice was cancelled);
  // the modal show. Tests replace both.
  std::function<QString()> DialogFitadetalhe;
  std::function<int()> MostrarModal;

protected:
  void keyPressEvent(QKeyEvent* evento) override;

private:
  bool m_rodando = false;
  void mascaras();
  void ociosa();
};

// The entry "TCaixaGeralCapturarFitaDetalhe.Executar" of the cashier's
// utilities.
bool EntradaFitaDetalhePaf(const QStringList& argumentos);
