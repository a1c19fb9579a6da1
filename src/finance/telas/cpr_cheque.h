// The cheque form (`TFrmCprCheque`, "Cheque"): a bank cheque for one
// payment, amount in figures and in words, payee, city and date, printed at
// the positions stored for the account's bank; optionally a note on the
// back and the cheque copy of the titles it pays. It writes nothing to the
// ledger.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;
class TChequeImpressao;

class TFrmCprCheque : public QWidget {
  Q_OBJECT
public:
  explicit TFrmCprCheque(QWidget* parent = nullptr);
  ~TFrmCprCheque() override;

  // Fills the form and shows it modally; true when the cheque was sent to
  // print. `data` is "dd/mm/yyyy"; the listing condition is not used.
  bool Executar(const QString& conta, const QString& data, double valor, const QString& favorecido,
                const QString& documento, const QString& numeroCheque, const QString& principal,
                const QString& secundario, const QString& historico, const QString& condicao);
  // The filling alone.
  void Preencher(const QString& conta, const QString& data, double valor, const QString& favorecido,
                 const QString& documento, const QString& numeroCheque, const QString& principal,
                 const QString& secundario, const QString& historico);

  void CkChequeNominalClick();
  void ConfigurarChequeClick();
  void DefineImpressoraClick();
  void SaidaEmitirChequeClick();
  void SigaImprimirChequeClick();

  // The amount in words as the box wraps it.
  QStringList LinhasExtenso() const;
  // The print form of the last cheque sent to print (kept until the form closes).
  TChequeImpressao* Impressao() const { return m_impressao.get(); }

  // The cheque copy report (the ledger's `MontaCopiaCheque`): number, value
  // text, payee, account.
  std::function<void(const QString&, const QString&, const QString&, const QString&)> CopiaCheque;

  bool Impresso = false;
  QFrame* PnEmitirCheque = nullptr;
  QLabel *ValorCheque = nullptr, *DataCheque = nullptr, *NomeConta = nullptr;
  QTextEdit* ValorExtenso1 = nullptr;
  QLineEdit *NumeroCheque = nullptr, *ChequeNominal = nullptr, *ChequeCidade = nullptr;
  QCheckBox *CkChequeNominal = nullptr, *CkCheque = nullptr, *CkVerso = nullptr, *CkCopia = nullptr;
  QToolButton *SigaImprimirCheque = nullptr, *DefineImpressora = nullptr, *SaidaEmitirCheque = nullptr,
              *ConfigurarCheque = nullptr;

protected:
  void closeEvent(QCloseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

private:
  bool recusar(const QString& texto);
  void imprimirVerso();
  void imprimirCopia();
  QString m_favorecido, m_historico, m_documento, m_principal, m_secundario;
  QString m_dia, m_mes, m_ano;
  double m_valor = 0;
  std::unique_ptr<TChequeImpressao> m_impressao;
  std::shared_ptr<bool> m_saida;
};

extern TFrmCprCheque* FrmCprCheque;
