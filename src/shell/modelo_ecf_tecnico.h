// The fiscal printer's model at this terminal, set by the technician who
// installs the printer. The configuration window's printer page opens it
// after a supervisor's release with the reason written down; the chosen
// model goes into the page's field and is saved with the other settings.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

class TModeloEcfTecnico : public QDialog {
  Q_OBJECT
public:
  explicit TModeloEcfTecnico(const QString& atual, QWidget* parent = nullptr);

  QComboBox* CbModeloEcf = nullptr;
  QPushButton *BtGravar = nullptr, *BtSaida = nullptr;

  // The model chosen ("" for none: the terminal without a fiscal printer).
  QString Modelo() const;
  // Refuses a model that is not in the catalogue, with a message.
  void BtGravarClick();

  // The release, then the window; true with `modelo` set when the
  // technician chose and saved one.
  static bool Definir(const QString& atual, QString& modelo, QWidget* parent = nullptr);
};
