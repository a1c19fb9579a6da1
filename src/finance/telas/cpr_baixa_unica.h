// The settlement of several marked titles by one cheque
// (`TFrmCprBaixaUnica`, "Baixa multipla com cheque"): the cheque's payment
// data, the cheque printed when asked, one payment row for the total and
// every marked title settled as a share of it, in one write.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class TFrmCprBaixaUnica : public QWidget {
  Q_OBJECT
public:
  explicit TFrmCprBaixaUnica(QWidget* parent = nullptr);
  ~TFrmCprBaixaUnica() override;

  // Shows the form modally; `novaCondicao` gets the listing condition
  // extended by the rows the run wrote or changed (also when closed with Esc).
  void Executar(const QString& total, const QString& favorecido, const QString& ignorado, const QString& tipo,
                const QString& principal, const QString& secundario, const QString& forma, const QString& conta,
                const QString& documentos, const QString& condicao, QString& novaCondicao);
  // The filling alone.
  void Preencher(const QString& total, const QString& favorecido, const QString& tipo, const QString& principal,
                 const QString& secundario, const QString& forma, const QString& conta, const QString& documentos,
                 const QString& condicao);

  void SigaChequeClick();
  // Writes the rows; false when it failed (told, nothing written).
  bool BaixaCheque();
  void CorEntrada(QWidget* campo);

  QString Condicao() const { return m_condicao; }

  QFrame* PnCheque = nullptr;
  QLabel *LbTotalCheque = nullptr, *EmpresaChequeLb = nullptr;
  QLineEdit *ValorBaixa = nullptr, *ChequeCartao = nullptr, *ChequeDataPagamento = nullptr,
            *ChequeCustoPrincipal = nullptr, *ChequeCustoSecundario = nullptr, *ChequeFormaPagamento = nullptr,
            *ChequeConta = nullptr, *EmpresaChequeCb = nullptr;
  QComboBox* ChequeFornecedor = nullptr;
  QCheckBox *ChequeConciliado = nullptr, *ImprimaCheque = nullptr;
  QToolButton *SigaCheque = nullptr, *SaidaCheque = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

private:
  bool recusar(const QString& texto, QWidget* foco);
  void preencherFavorecidos();
  QString m_tipo, m_documentos, m_condicao;
  std::shared_ptr<QString> m_saida;
};

extern TFrmCprBaixaUnica* FrmCprBaixaUnica;
