// The movement document form `TEstoqueSaida` (global `EstoqueSaida`),
// "Compra e Venda de Produtos": one screen for every kind of stock movement
// document, chosen in the kind list. It shows the documents of the kind, the
// current document's header, its item lines and its instalments, and drives
// the movement data module (`EstoqueArq`), whose form-state interface it
// implements. Thin: every rule is in the data module and stock/regras.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "stock/estoque_arq.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TEstoqueSaida : public QWidget, public IFormMovimento {
  Q_OBJECT
public:
  explicit TEstoqueSaida(QWidget* parent = nullptr);
  ~TEstoqueSaida() override;

  // --- operations --------------------------------------------------------
  void FormCreate();
  // Sets the screen up for the kind shown in the kind list.
  void DefineNota();
  void HistoricoClick();
  void AtivoClick();
  void DbgVendaEnter();
  // Saves the line and then the header being edited; false when either was refused.
  bool GravarClick();
  void CancelarClick() override;
  void SairClick();
  void SaidaGeralClick();
  void ApagaPanel();
  // A new document, editing the current one, deleting it.
  bool BtIncluirClick();
  bool BtEditarClick();
  bool BtExcluirClick();
  // The list rebuilt for the kind (order column name, "data" by default).
  void MontaMovimento(const QString& ordem = QStringLiteral("data"));
  // Moves the list's cursor to a document row.
  bool SelecionarDocumento(int linha);
  // Item lines: a new one, opening one of the grid for change, saving it.
  bool IncluirItemClick();
  bool EditarItem(int linha);
  bool GravarItemClick();
  // Chooses a kind by caption (runs the kind setup).
  void EscolherTipo(const QString& legenda);

  // Hooks of the kind's rights, buttons and columns and of the list filter;
  // until they are built every button of a kind is usable.
  virtual void AplicarDireitosTipo() {}

  // --- form state --------------------------------------------------------
  QString TipoMovimento, Tabela, TabelaDet, ChaveImpressao, ConsultaFiltro, OrdemItens;
  QString CondicaoFiltro;  // the list filter's condition (`FiltroMovimento`)
  QString SentidoMovimento, OrdemPadraoRotulo, OrdemPadraoSentido, DireitoExclusao, DireitoCancelamento;
  int ColunaMovimento = 4, ColunaItens = 0, ColunaOrdemFinanceiro = 0, LimiteMovimento = 10;
  bool PodeAlterarDocumento = true, PodeAlterarValorTipo = false, PodeAlterarData = true;
  bool CompraCalculaVenda = false, IncluirFornecedorVenda = false;
  std::unique_ptr<TEstoqueArq> Arq;

  // --- controls ----------------------------------------------------------
  QComboBox* CbTipo = nullptr;
  QLabel *LbVenda = nullptr, *LbTipoEvento = nullptr, *Status = nullptr, *LbTotalGeral = nullptr,
         *LbDescontoTotal = nullptr, *LbCliente = nullptr;
  QTableWidget *DbgVenda = nullptr, *DbgVendaDetalhe = nullptr, *DbgRecPag = nullptr;
  QPushButton *BtIncluir = nullptr, *BtEditar = nullptr, *BtExcluir = nullptr, *BtGravar = nullptr,
              *Cancelar = nullptr, *BtHistorico = nullptr, *BtAtivo = nullptr, *SaidaGeral = nullptr,
              *BtIncluirItem = nullptr, *BtGravarItem = nullptr;
  QLineEdit *EdCliente = nullptr, *EdVendedor = nullptr, *EdData = nullptr, *EdNf = nullptr, *EdPlaca = nullptr,
            *DescontoTotal = nullptr, *TotalGeral = nullptr;
  QPlainTextEdit* MemoVenda = nullptr;
  QLineEdit *EdCodigo = nullptr, *EdDescricao = nullptr, *EdUnidade = nullptr, *EdQtde = nullptr, *EdPreco = nullptr,
            *EdLote = nullptr;
  QFrame *PnVenda = nullptr, *PnFiltro = nullptr, *PnFrete = nullptr, *PnAviso = nullptr;
  QLabel* LbAviso = nullptr;

  // --- IFormMovimento ----------------------------------------------------
  QString LegendaTipo() const override;
  QString TabelaMovimento() const override { return Tabela; }
  QString TabelaItens() const override { return TabelaDet; }
  int QtdeItensDetalhe() const override;
  QString FiltroMovimento() const override { return CondicaoFiltro; }
  bool HistoricoVisivel() const override;
  bool ColunaVisivel(const QString& coluna) const override;
  bool ItensVisiveis() const override { return true; }
  int TotalRegistros() const override;
  QString Caption() const override;
  void DefinirCaption(const QString& c) override;
  void MostrarStatus(const QString& s) override;
  void MontaDetalhe() override;
  void FiltroSigaClick() override;
  bool IncluirVisivel() const override;
  bool IncluirHabilitado() const override;
  bool ExcluirUsavel() const override;
  bool ExcluirNosItens() const override { return m_excluirNosItens; }
  bool PodeAlterar() const override { return PodeAlterarDocumento; }
  bool PodeAlterarValor() const override { return PodeAlterarValorTipo; }
  bool PodeMudarAntigo() const override { return PodeAlterarData; }
  bool PainelVendaVisivel() const override;
  void FocarDocumentos() override;
  void FocarItens() override;
  void Aviso(const QString& texto) override;

protected:
  void closeEvent(QCloseEvent* evento) override;

private:
  bool m_excluirNosItens = false;
  bool m_fechando = false;
  void lerCabecalho();
  void mostrarCabecalho();
  void mostrarParcelas();
  void habilitarEdicao(bool editando);
};

extern TEstoqueSaida* EstoqueSaida;

// Opens (or brings forward) the movement form; with a caption, on that kind.
TEstoqueSaida* AbrirEstoqueSaida(const QString& legenda = QString());
