// The transfer between accounts (`TFrmCprDoc`, "DOC - Transferência entre
// Contas"): money leaves one account and enters another as a pair of settled
// ledger rows sharing a "DOC" number. Thin: the rows are built by
// finance/regras/contas_bancarias and written by finance/dados.
#pragma once

#include <QString>

#include "finance/telas/janela_conta_bancaria.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class TFrmCprDoc : public TJanelaContaBancaria {
  Q_OBJECT
public:
  explicit TFrmCprDoc(QWidget* parent = nullptr);

  // Fills the lists, clears the fields and shows the screen (not modal).
  void Doc();
  // Writes the transfer; the number given, empty when nothing was written.
  QString SigaDocClick();
  // Leaving the amount: a refusal puts the focus back (false).
  bool ValorTransferenciaExit();

  QComboBox *ContaSaque = nullptr, *CbConciliado = nullptr, *ContaDeposito = nullptr, *CbForma = nullptr,
            *CbEmpresaOrigem = nullptr, *CbEmpresaDestino = nullptr;
  QLineEdit *ChequeTransferencia = nullptr, *DataTransferencia = nullptr, *ValorTransferencia = nullptr;
  QLabel *LbEmpresaOrigem = nullptr, *LbEmpresaDestino = nullptr;
  QToolButton *SigaDoc = nullptr, *DocCalculadora = nullptr, *DocHelp = nullptr, *SaidaDoc = nullptr,
              *ImDataTransferencia = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// The module entry "TFrmCprDoc.Doc".
bool EntradaDoc(const QStringList& argumentos);
