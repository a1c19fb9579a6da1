// The medicines price import (`TRelImportFarmacia`, "Importção dados
// ABCFarma"): the ICMS rate whose prices are taken, whether the cost price
// is updated too, the company in a multi-company installation, and the
// ABCFarma file read line by line into the product register.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TRelImportFarmacia : public QDialog {
  Q_OBJECT
public:
  explicit TRelImportFarmacia(QWidget* parent = nullptr);

  QRadioButton *Aliquota19 = nullptr, *Aliquota18 = nullptr, *Aliquota17 = nullptr, *Aliquota12 = nullptr;
  QCheckBox* AtualizarCusto = nullptr;
  QLabel* RotuloEmpresa = nullptr;
  QComboBox* Empresa = nullptr;
  QProgressBar* Progresso = nullptr;
  QPushButton *BtnSiga = nullptr, *BtSair = nullptr, *BtMenuPaf = nullptr;

  // The file dialog "Selecione o TXT a importar" (tests answer it).
  static std::function<QString(QWidget*)> EscolherArquivo;

  void BtnSigaClick();
  void BtSairClick() { close(); }
  void BtMenuPafClick();
  // Reads the file into the product register; false when it stopped.
  bool ImportarArquivo(const QString& arquivo);

private:
  int aliquota() const;
};
