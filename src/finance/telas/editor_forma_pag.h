// The plain row editor of table `formapag`: a description and the
// administration fee of a new form of payment. It stands in for the full
// payment-form register until that register is built.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

class TEditorFormaPag : public QDialog {
  Q_OBJECT
public:
  explicit TEditorFormaPag(const QString& forma, QWidget* pai = nullptr);
  QLineEdit* EDescricao = nullptr;
  QLineEdit* EAdministracao = nullptr;
  // Writes the row and closes; false (and a message) when refused.
  bool BtGravarClick();
};

// Opens the editor modally on a new form's description.
void EditarFormaPagSimples(const QString& forma);
