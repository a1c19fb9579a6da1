// The transfer dialog `TEstoqueMovimentoTransferencia` ("Transferência de
// Produtos"): the receiving company, the parties and the CFOP of the
// documents a transfer writes. Thin: the transfer itself is
// TTransferenciaDados, one business write, checked before anything is written.
#pragma once

#include <QDialog>
#include <QString>

#include "stock/dados/transferencia_dados.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TEstoqueMovimentoTransferencia : public QDialog {
public:
  explicit TEstoqueMovimentoTransferencia(QWidget* parent = nullptr);

  // The kind's caption, the open document (its header's record number) and
  // the own company; shows the dialog modally.
  void MostraTransferencia(const QString& legenda, qint64 recno, const QString& empresa);
  // Fills the dialog as `MostraTransferencia` does, without showing it.
  void Preparar(const QString& legenda, qint64 recno, const QString& empresa);
  // Checks and writes; true when the transfer was written (the dialog closes).
  bool TransfereSigaClick();
  void Captura1Click();
  void Captura2Click();
  // Entry kinds: an exit in the own company, then the entry elsewhere.
  static bool TipoDeEntrada(const QString& legenda);

  QFrame* PnTransfere = nullptr;
  QComboBox *CbEmpresaTransfere = nullptr, *CbEmpresaEntrada = nullptr;
  QLabel *LbEmpresaEntrada = nullptr, *LbFornecedorEntrada = nullptr;
  QLineEdit *EdClienteSaida = nullptr, *CfopTransfere = nullptr, *EdFornecedorEntrada = nullptr;
  QToolButton *Captura1 = nullptr, *Captura2 = nullptr;
  QPushButton *TransfereSiga = nullptr, *TransfereSaida = nullptr;
  bool Transferido = false;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QString m_legenda;
  qint64 m_recno = 0;
  // A party typed and not registered: the message, the focus back on it.
  bool validarParte(QLineEdit* campo);
};
