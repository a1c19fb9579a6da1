// The movement-by-ECF file form of the fiscal menu ("Relatório Movimento
// por ECF"): a period and a printer, then Enter writes, signs and announces
// the file. The fiscal printer layer drives the same form after each Z
// reduction through the fields of `TMenuPafMovimentoPorEcf`.
#pragma once

#include <QDialog>

#include "fiscal_printer/menu_paf.h"

class QLineEdit;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TJanelaMovimentoPorEcf : public QDialog, public TMenuPafMovimentoPorEcf {
  Q_OBJECT
public:
  explicit TJanelaMovimentoPorEcf(QWidget* parent = nullptr);
  // Shows the form (not modal), with the fields as the caller set them.
  void Show() override;
  // Builds, copies, signs and announces the file of the fields' period and
  // printer, then closes the form. A date that is not one stops it.
  void ArqEletMovimentoSigaClick() override;
  void ArqEletMovimentoSaidaClick() { close(); }
  void Lab01Click();
  void Lab02Click();

  QLineEdit *DtInicio = nullptr, *DtFinal = nullptr;
  QComboBox* NumImp = nullptr;
  QLabel *lblAndamento = nullptr, *Lab01 = nullptr, *Lab02 = nullptr;
  QProgressBar *Etapa = nullptr, *Progresso = nullptr;
  QPushButton *Siga = nullptr, *Saida = nullptr;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void FormCreate();
  void etapa(const QString& texto);
};
