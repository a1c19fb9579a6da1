// The register's capture window (`TCaixaCapturar`): the list of the pending
// documents of one kind prepared at other stations (counter pre-sales,
// quotes or DAVs, pre-orders, service orders), picked from the list or by
// number, and copied into the sale being keyed: header values into
// `cfbalcao` and the customer and seller fields, every line posted through
// the item rules. The window is created for each capture and freed when it
// closes. What the sale does to the captured document happens when the
// sale is recorded (TCapturasDaVenda), never before: an abandoned sale
// leaves it pending.
#pragma once

#include <QDialog>

#include "platform/banco.h"
#include "pos/dados/captura_dados.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TBalcao;

// What the sale being keyed brought in from other stations (completed when
// the sale is recorded, dropped with its holds when the sale is cleared).
extern TCapturasDaVenda CapturasVenda;
// The captured document's date and coupon (the others are in balcao.h).
extern QString DataCapturado, CupomCapturado;

// The product confirmation of the item entry (`TConfirmaProduto`):
// company, description, code, price and factory code (its row hidden when
// empty); "&Aceito" (Enter) accepts, "&Rejeitado" (Esc) refuses.
class TConfirmaProduto : public QDialog {
  Q_OBJECT
public:
  explicit TConfirmaProduto(QWidget* pai = nullptr);
  QLabel *EdEmpresa = nullptr, *PnEscolhaProduto = nullptr, *PnEscolhaCodigo = nullptr, *PnEscolhaPreco = nullptr,
         *PnEscolhaCodigoFornecedor = nullptr, *LbCodigoFornecedor = nullptr;
  QPushButton *Aceito = nullptr, *Rejeitado = nullptr;
};
// Shows the product for confirmation; true when accepted.
bool ConfirmarProdutoCaptura(const QString& codigo, const QString& descricao, const QString& empresa,
                             const QString& preco, const QString& fabricante);

class TCaixaCapturar : public QDialog {
  Q_OBJECT
public:
  explicit TCaixaCapturar(TBalcao* caixa);
  ~TCaixaCapturar() override;

  // The pre-sale panel over the company's pre-sales; `verLista` shows the list.
  int CapturarBalcao(bool verLista);
  // The quote panel over the list the caller opened (`AbrirLista`); `tipo`
  // "Orçamento" or "Pré-Pedido".
  int CapturarOrcamento(const QString& tipo, bool verLista);
  // The service-order panel over the list the caller opened.
  int CapturarOrdemServico();
  // The document list (false after the message when it cannot be read).
  bool AbrirLista(const QString& sql);
  TConsulta& Lista() { return m_lista; }

  void CapturarBalcaoSigaClick();
  void CapturarOrcamentoSigaClick();
  // Every order of the list from the current row to the last.
  void CapturarOrdemServicoClick();
  void CapturarOSClick();
  void DbgCapturarOrdemServicoDblClick();
  // True once a document was copied into the sale.
  bool Capturou() const { return m_capturou; }

  QFrame *PnCapturarBalcao = nullptr, *PnCapturarOrcamento = nullptr, *PnCapturarOrdemServico = nullptr;
  QLineEdit *BalcaoNumero = nullptr, *OrcamentoNumero = nullptr, *OrdemServicoNumero = nullptr,
            *OrdemServicoCliente = nullptr, *OrdemServicoInicio = nullptr, *OrdemServicoFim = nullptr;
  QTableWidget *DbgCapturarBalcao = nullptr, *DbgCapturarOrcamento = nullptr, *DbgCapturarOrdemServico = nullptr;
  QLabel *LbBalcao = nullptr, *LbOrcamento = nullptr, *LbOrdemServico = nullptr;
  QToolButton *CapturarBalcaoSiga = nullptr, *CapturarBalcaoSaida = nullptr, *CapturarOrcamentoSiga = nullptr,
              *CapturarOrcamentoSaida = nullptr, *CapturarOS = nullptr, *CapturarOSSaida = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

private:
  TBalcao* m_caixa;
  TConsulta m_lista;
  QString m_tipo;  // "Orçamento" / "Pré-Pedido"
  bool m_capturou = false, m_verLista = true, m_automatico = false;
  QFrame* montarPainel(const char* nome, QLineEdit*& numero, QTableWidget*& grade, QLabel*& rotulo,
                       QToolButton*& siga, QToolButton*& saida, const char* nomeSiga, const char* nomeSaida,
                       const QStringList& titulos);
  void preencher(QTableWidget* grade, const QList<const char*>& colunas);
  int mostrar(QFrame* painel, QTableWidget* grade, bool verLista, bool ultimaLinha);
  void irParaLinha(QTableWidget* grade);
  // The list reopened on the number typed; true when it holds the one
  // document and the cashier confirmed it (`pergunta` the question's start).
  bool confirmarNumero(const QString& sql, QLineEdit* campo, QTableWidget* grade, const QString& pergunta);
  void balcaoNumeroEnter();
  void orcamentoNumeroEnter();
  void ordemServicoNumeroEnter();
  void ordemServicoPorClienteEData();
  bool efetivarCapturarBalcao();
  bool efetivarCapturarOrcamento();
  // Takes the document for this terminal; false after the message when
  // another terminal holds it.
  bool reservar(const QString& tabela, const QString& empresa, const QString& numero);
};
