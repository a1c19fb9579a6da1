// The conversion dialog `TEstoqueMovimentoConverter` ("Converter Movimento"):
// the paths a document's kind may be converted along, the three "keep" boxes
// and the run button. Thin: the conversion itself is TConversaoDados, one
// business write; a refusal leaves the dialog open and nothing written.
#pragma once

#include <QDialog>
#include <QString>

#include "stock/dados/conversao_dados.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class QVBoxLayout;

// The framed panel that fills a movement dialog, with its bold title; the
// panel's layout, the title label in `titulo`.
QVBoxLayout* PainelDialogoMovimento(QDialog* dialogo, QFrame*& painel, const QString& nome, const QString& texto,
                                    QLabel** titulo = nullptr);
// The dialog sized to its panel and centred on the screen.
void CentralizarDialogoMovimento(QDialog* dialogo);

class TEstoqueMovimentoConverter : public QDialog {
public:
  explicit TEstoqueMovimentoConverter(QWidget* parent = nullptr);

  // Source header record number, header table, the kind's caption, the SQL
  // text of its lines (read again by number) and a fixed path (empty: the
  // kind's paths). True when a conversion completed.
  bool Executar(const QString& recno, const QString& tabela, const QString& legenda, const QString& sqlItens,
                const QString& caminhoFixo = QString());
  // Fills the dialog as `Executar` does, without showing it.
  void Preparar(const QString& recno, const QString& tabela, const QString& legenda, const QString& caminhoFixo);
  // Runs the path chosen; true when a conversion completed.
  bool BtSigaConverterClick();
  void BtSaidaConverterClick();
  // The document total of a line table (see TConversaoDados).
  double CalcularTotalConversao(const QString& tabelaItens, const QString& empresa, const QString& numero,
                                const QString& cliente, const QString& acrescimo, const QString& desconto,
                                const QString& frete);
  // A consigned sale converted in place (or copied) into kind "1" or "6".
  bool SigaConverterConsignacaoVenda(const QString& tipo);

  // The conversion's context as the hub and the configuration give it.
  static TContextoConversao Contexto();

  QFrame* PnConverter = nullptr;
  QLabel* LbConverter = nullptr;
  QComboBox* CbConverter = nullptr;
  QCheckBox *CkManterOrcamento = nullptr, *CkManterPrePedido = nullptr, *CkManterPedidoFornecedor = nullptr;
  QPushButton *BtSigaConverter = nullptr, *BtSaidaConverter = nullptr;
  bool Resultado = false;
  QString NovoNumero;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  qint64 m_recno = 0;
  QString m_tabela, m_legenda;
  bool converter(const QString& caminho);
};
