// The movement document form `TEstoqueSaida` (global `EstoqueSaida`),
// "Compra e Venda de Produtos": one screen for every kind of stock movement
// document, chosen in the kind list. It shows the documents of the kind, the
// current document's header, its item lines and its instalments, and drives
// the movement data module (`EstoqueArq`), whose form-state interface it
// implements. Thin: every rule is in the data module and stock/regras.
#pragma once

#include <optional>

#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "shared/fim_da_janela.h"
#include "shared/janelas_botoes.h"
#include "stock/dados/lista_movimento_dados.h"
#include "stock/estoque_arq.h"
#include "stock/regras/direitos_movimento.h"
#include "stock/regras/lista_movimento.h"

class QCheckBox;
class QRadioButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TGradeDocumentos;
class TNotaSimplesA4;
namespace TextoMovimento {
struct Item;
}
class TOrcamentoA4;
class TNotaSimplesA5;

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
  // Deletes the document, or, while the button acts on lines, the current line.
  bool BtExcluirClick();
  bool ExcluirItemClick();
  // The list rebuilt for the kind, ordered by a field.
  void MontaMovimento(const QString& ordem);
  // Moves the list's cursor to a document row.
  bool SelecionarDocumento(int linha);
  // Item lines: a new one, opening one of the grid for change, saving it.
  bool IncluirItemClick();
  bool EditarItem(int linha);
  bool GravarItemClick();
  // Chooses a kind by caption (runs the kind setup).
  void EscolherTipo(const QString& legenda);

  // --- kind rights, buttons and columns (estoque_saida_direitos.cpp) ------
  // Applies the kind's rows of the rights, buttons and columns tables.
  void AplicarDireitosTipo();
  RegrasTipoMovimento::ContextoTipo ContextoDoTipo() const;
  // The last kind's configuration, as applied.
  RegrasTipoMovimento::ConfiguracaoTipo ConfigTipo;
  // States of the header and item columns, kept from kind to kind.
  QMap<QString, RegrasTipoMovimento::Estado> EstadoCabecalho, EstadoItens;
  bool ColunaCabecalhoVisivel(const QString& campo) const;
  bool ColunaItemVisivel(const QString& campo) const;
  bool ComissaoVisivel = false, ComissaoEditavel = false;

  // --- document list, filter and modes (estoque_saida_lista.cpp) ----------
  void FormShow();
  // With the kind list as sender the filter is rebuilt without reloading;
  // with the "&Filtrar" button the documents saved meanwhile leave the list.
  void FiltroSigaClick(QObject* sender);
  void MontaDetalhe(const QString& ordem);
  void MontaGrd();
  void LimiteBanco();
  void MontaTelaEspecial(const QString& numero);
  // "Incluir": a new document after the 10 newest, or a new line in items mode.
  bool IncluirClick();
  void DbgVendaTitleClick(int coluna);
  void DbgVendaDetalheTitleClick(int coluna);
  void DbgVendaDetalheEnter();
  // The filter panel.
  void FiltroOffClick();
  void SaidaObjetosClick();
  void CancelaFiltroClick();
  void LimpaCamposClick();
  // The filter panel's fields as typed.
  RegrasListaMovimento::TFiltroMovimento FiltroDigitado() const;
  QString IncluidosSessao() const { return Arq ? Arq->RecnosIncluidos : QString(); }
  // The field of a document-grid or item-grid column.
  QString CampoDocumento(int coluna) const;
  QString CampoItem(int coluna) const;
  int ColunaDoCampo(const QString& campo) const;
  int ColunaDoItem(const QString& campo) const;
  QString SqlLista, SqlDetalhe;  // statements of the last readings
  // The picture of a listed document's NF-e status ("BtImagemNfe",
  // "NfePendente", "NfeContingencia", "NfeCancelada"), empty for none.
  QString MarcaNfe(int linha);
  qint64 TotalMovimento = 0;
  QString ModoEdicao = QStringLiteral("1");
  bool OrdemItensEscolhida = false, ExcluirHabilitado = false, FiltroAtivo = false, FiltroPorItens = false;
  // Fields of the grids' columns, in the order shown.
  QStringList CamposLista, CamposItens;

  // --- keyboard, mouse and search windows (estoque_saida_teclado.cpp) -----
  // True when the key was consumed.
  bool AtalhoDawn(QWidget* sender, int tecla, Qt::KeyboardModifiers shift);
  // The typed character, changed or consumed (null).
  // A character typed into a kept field of the entry line: told why.
  bool recusarCampoTravado(QWidget* campo, QChar digitado);
  QChar AtalhoPress(QWidget* sender, QChar tecla);
  void DuploClick(QWidget* sender);
  void BotaoMove(QWidget* sender);
  void ResetaBotao(QWidget* objeto);
  void Lab01Click();
  void Lab02Click();
  // The product search: the product chosen goes into the line being added
  // (a line being changed is saved and a new one added); a service takes its
  // ISS rate. False when nothing was chosen or the line could not be added.
  bool VerProdutosClick();
  // The relation of a consignment sale with its returns rebuilt; false when
  // the command ends (no sale number on a return).
  bool RelacaoConsignacao(const QString& empresa, const QString& numero);

  // --- the invoice models of the print panel (estoque_saida_nota.cpp) -----
  // The document's lines into the invoice work tables, then the invoice
  // window of the model: the service invoice for "Nota Fiscal Serviço
  // Fatura" and "Nota Fiscal de Serviços", the products invoice otherwise.
  void NotaFiscalClick(const QString& modelo);

  // --- billing, prices, freight, cancelling (estoque_saida_faturamento.cpp) --
  // Alt+P: the document handed to the payment split; false when refused.
  bool ComoPagarClick();
  // Leaving the total discount: the header saved, the payment offered.
  void DescontoTotalExit();
  // The sale prices of the document's products by the company's formulas
  // (the success message only when `avisar`, the toolbar's command). After
  // a purchase line only when the option `compracalculavenda` is on.
  void CalcularPrecoClick() override {
    if (CompraCalculaVenda) CalcularPreco(false);
  }
  bool CalcularPreco(bool avisar);
  void MostrarPainelFrete(const TPainelFrete& painel) override;
  bool SigaFreteClick();
  void SaidaFreteClick();
  void Image8Click();
  void Image9Click();
  // Alt+F: the consignment billing panel; its "Siga" and "Esc".
  void FaturamentoClick();
  bool CarregarConsignacao(const QString& numero);
  bool FaturamentoSigaClick();
  void FaturamentoSaidaClick();
  void BuscaFaturamento(const QString& texto, int coluna);
  bool FaturamentoVisivel() const override;
  // The boleto rows handed to the boleto screen; the promissory notes printed.
  bool BtBoletoClick();
  bool BtPromissoriaClick();
  // The receipt of the ledger rows: a double click marks a row to receive or
  // received (or takes its mark away), "Recibo" issues the receipt of the
  // marked rows, "Editar" opens the current row in the ledger's editor.
  void DbgRecPagDblClick();
  bool BtReciboClick();
  // Enter in the billing grid: the next row's quantity sold.
  void DbgKitKeyPress();
  // Cancelling: the checks and release, then the panel's "Siga".
  bool BtCancelaVendaClick();
  bool SigaCancelamentoNotaClick();
  void SaidaCancelamentoNotaClick();
  bool CancelamentoLiberado() const override { return m_cancelamentoLiberado; }
  bool CancelamentoVisivel() const override;
  // "trava" locks the document grids (keys and double clicks refused); any
  // other text frees them.
  void NaoPodeAlterarPAF(const QString& modo);
  bool TravadoPaf = false;
  // The total discount spread over the lines.
  bool RatiarDescontoClick();
  bool RateandoDesconto() const override { return RateioEmCurso; }
  bool RateioEmCurso = false;

  // --- serials and lots of a line (estoque_saida_series.cpp) -------------
  // The serial panel of the selected line; false when there is no line.
  bool BtSerieClick();
  bool SerieIncluirClick();
  bool SerieSalvarClick();
  bool SerieExcluirClick();
  void BtSerieSugestaoClick();
  // The run of serials of the footer ("Siga"); the rows saved.
  int SigaGeraBarraClick();
  void SerieSairClick();
  // A new serial row waits to be saved.
  bool SerieNovaPendente() const { return m_serieNova; }
  // A lot row waits to be saved (new or changed).
  bool LotePendente() const { return m_loteNovo || m_loteEditando; }
  // The lot panel of the selected line (of the line given); false when refused.
  bool AbrirValidade(const TItemMovimento* linha = nullptr);
  // The data module's call after it saved a line whose lot has no date: the
  // panel of that line.
  // --- mailing labels and bill duplicates (estoque_saida_notas.cpp) ---
  // Labels of the customers of every listed document.
  bool MontaEtiqueta();
  // The label button: the document's lines (removed ones left out) queued
  // as product labels with their products' current prices and extras, and
  // the product-label window opened over the queue.
  bool BtEtiquetaClick();
  // The lines with their product rows (`estoque` by the line's company,
  // else the document's, and code), read in one statement.
  std::vector<TextoMovimento::Item> ProdutosDosItens(const QList<TItemMovimento>& itens) const;
  // Creates the scratch work tables of the notes (`vendadet`, `detalhe`).
  static void CriarTrabalhoNota();
  // One duplicate per title of the document on the bill stationery.
  bool BtFaturaClick();
  void MontaDuplicata();
  // The complete service bill with CSLL, PIS and COFINS at the print
  // panel's percentages, in the panel's print mode.
  bool FaturaCompleta(double csll, double pis, double cofins, const QString& modo);
  void BtValidadeClick() override { AbrirValidade(Arq && Arq->Item.Recno > 0 ? &Arq->Item : nullptr); }
  void ValidadeBuscaClick();
  void DbgValidadeTitleClick(int coluna);
  bool ValidadeIncluirClick();
  bool ValidadeSalvarClick();
  bool ValidadeExcluirClick();
  void ValidadeSairClick();
  TContadoresSerie ContadoresSerie() const override { return m_contadores; }
  void DefinirContadoresSerie(const TContadoresSerie& c) override { m_contadores = c; }
  void FocarValidade() override;
  QString FiltroValidade, OrdemValidade = QStringLiteral("Codigo");
  int ColunaOrdemValidade = 0;
  QFrame *PnSerie = nullptr, *PnValidade = nullptr;
  QLabel* LbSerial = nullptr;
  QLineEdit *EdProduto = nullptr, *CodigoInicial = nullptr, *QtdeRequerida = nullptr, *TamanhoSerial = nullptr,
            *QtdeMaxima = nullptr, *QtLancado = nullptr, *QtResta = nullptr;
  QPushButton *SerieIncluir = nullptr, *SerieExcluir = nullptr, *SerieSalvar = nullptr, *SerieSair = nullptr,
              *BtSerieSugestao = nullptr, *SigaGeraBarra = nullptr;
  QTableWidget *DbgSerie = nullptr, *DbgValidade = nullptr;
  QComboBox* CbEmpresaValidade = nullptr;
  QLineEdit *EdCodigoValidade = nullptr, *EdLoteValidade = nullptr, *EdNumeroSerie = nullptr;
  QPushButton *ValidadeIncluir = nullptr, *ValidadeExcluir = nullptr, *ValidadeSalvar = nullptr,
              *ValidadeSair = nullptr, *ValidadeBusca = nullptr;

  // --- hand-offs to other modules (estoque_saida_repasses.cpp) ------------
  // Each answers false when it was refused or nothing was handed over.
  bool BtNfeClick();
  bool BtNfeSeClick();
  void BtCapturaXmlCompraClick();
  bool BtExpedicaoClick();
  void BtKitClick();
  bool BtGradeClick();
  void BtVidroClick();
  void BtPisCofinsClick();

  // --- panels, grid colours and links (estoque_saida_paineis.cpp) ---------
  void DbgRecPagTitleClick(int coluna);
  void DbgRecPagEnter();
  void DbgRecPagExit();
  // "Editar o Financeiro": the ledger title of the selected row.
  bool BtEditarFinanceiroClick();
  void DbgVendaDetalheExit();
  void BtMenuClienteClick();
  void BtClientePotencialClick();
  void BtFornecedorClick();
  void BtMenuEstoqueClick();
  void TessaraClick();
  void CalcularClick();
  void MouseHelpClick();
  void CorSaida(QWidget* campo);
  // Drags a panel by its title: press, move and release (screen points).
  void PanelPega(QWidget* painel, const QPoint& ponto);
  void PanelMove(const QPoint& ponto);
  void PanelSolta(const QPoint& ponto);
  // The item grid has the focus ("1") or not ("0").
  QString FocoItens = QStringLiteral("0");
  QPushButton* BtEditarFinanceiro = nullptr;
  // Record numbers of the titles marked in the scratch table `marca`.
  QList<qint64> ParcelasMarcadas;

  // --- cloning, errata letter, conversion, transfer (estoque_saida_conversao.cpp) --
  // Alt+N: the document copied under a new number of its kind.
  bool BtClonarClick();
  // Alt+C: the checks, then the conversion dialog; true when it converted.
  bool ConverterClick();
  // The checks, then the transfer dialog; true when it transferred.
  bool TransfereClick();
  // The errata panel centred and shown (the print panel's errata model).
  void AbrirErrata();
  // The errata letter printed on the default printer; false when it failed.
  bool SigaErrataClick();
  void SaidaErrataClick();
  void LimparClick();
  QFrame* PnErrata = nullptr;
  QPlainTextEdit* MemoErrata = nullptr;
  QPushButton *SigaErrata = nullptr, *SaidaErrata = nullptr, *Limpar = nullptr;

  // --- the print panel (estoque_saida_impressao.cpp) -----------------------
  // The panel over the document: pending edits saved, the models of the kind,
  // the attention-of text and the tax percentages preset.
  void PreviewGeralClick();
  // Prints the document in the selected model: the "Print" button prints
  // straight away ("P"), every other way previews ("V").
  void SigaImprimirClick(QObject* sender = nullptr);
  void CbTipoListagemDblClick();
  void SaidaImprimirClick();
  void DefineImpressoraClick();
  void BtMenuPafClick();
  // The raw-text models; false when nothing was printed (the user was told).
  bool Bobina12();
  bool Bobina10();
  bool CartaRapido();
  bool CartaRapidaComprimida();
  QString ModoImpressao = QStringLiteral("V");
  QFrame *PnImprimir = nullptr, *PnAtencaode = nullptr;
  QListWidget* CbTipoListagem = nullptr;
  QLineEdit *Att = nullptr, *EdCsll = nullptr, *EdPis = nullptr, *EdCofins = nullptr;
  QPushButton *SigaImprimir = nullptr, *Print = nullptr, *DefineImpressora = nullptr, *SaidaImprimir = nullptr;
  QToolButton* BtMenuPaf = nullptr;

  // --- the half-sheet notes (estoque_saida_nota_a5.cpp) --------------------
  // "Nota Simples A5" and "Nota Simples A5 sem Preço" (the selected model
  // tells which) and "Nota Simples A5 Letter"; false when nothing printed.
  bool NotaA5();
  bool NotaA5Letter();
  // The created note filled from the document, its party, lines and titles.
  void ColocaDadosA5(TNotaSimplesA5& nota);
  void ColocaDadosA5Letter(TNotaSimplesA5& nota);

  // --- the rental note (estoque_saida_locacao.cpp) ---------------------------
  // The document read again from `venda`/`vendadet`, always previewed.
  bool NotaA4Locacao();
  // The A4 simple note in the selected model ("Modelo Novo" prints the
  // budget sheet); false when nothing printed.
  bool NotaA4();
  // Fills the A4 note for a model.
  void ColocaDadosA4(TNotaSimplesA4& nota, const QString& modelo);
  // "Recibo": the A4 note as the receipt of the document's total; refused
  // for a party that is not registered.
  bool ReciboSigaClick();
  // "Nota Simples A4 com Unidade Relacionada": the counter's A4 note of the
  // document, always previewed.
  bool NotaA4UnidadeRelacionada();
  // "Modelo Novo": the budget sheet, filled and handed to the hub's report
  // set-up in the print mode.
  bool ImprimirOrcamentoModelo();
  void ColocaDadosOrcamentoModelo(TOrcamentoA4& orcamento);
  // "Nota Simples fr3" and "MIG": the report templates over the document's
  // data sets; false when the template could not be had.
  bool ImprimirNotaSimplesFr3();
  bool ImprimirContratoImplantacao();
  // The lines of the document as the templates read them (removed lines left out).
  QString SelectItensFr3() const;
  // "Nota Simples A4 com Foto": the supplier's note with product pictures.
  bool NotaA4Foto();
  // "Contrato": the company's third contract for the document's customer.
  void ImprimirContrato3();

  // --- form state --------------------------------------------------------
  QString TipoMovimento, Tabela, TabelaDet, ChaveImpressao, ConsultaFiltro, OrdemItens = QStringLiteral("Codigo");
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
  TGradeDocumentos* DbgVenda = nullptr;
  QTableWidget *DbgVendaDetalhe = nullptr, *DbgRecPag = nullptr;
  TBotaoImagem *BtIncluir = nullptr, *BtEditar = nullptr, *BtExcluir = nullptr, *BtGravar = nullptr,
               *Cancelar = nullptr, *BtHistorico = nullptr, *BtAtivo = nullptr, *SaidaGeral = nullptr;
  // The rest of the toolbar, by name ("BtNfe", "ComoPagar", "FiltroOn" ...).
  QList<TBotaoImagem*> Botoes;
  TBotaoImagem* Botao(const QString& nome) const;
  // The toolbar's rows fitted to a screen `larguraTela` pixels wide (the
  // buttons a kind shows change their width): see AjustarBotoesALargura.
  void AjustarALarguraDaTela(int larguraTela);
  QPushButton *BtIncluirItem = nullptr, *BtGravarItem = nullptr;
  QLineEdit *EdCliente = nullptr, *EdVendedor = nullptr, *EdData = nullptr, *EdNf = nullptr, *EdPlaca = nullptr,
            *DescontoTotal = nullptr, *TotalGeral = nullptr;
  QPlainTextEdit* MemoVenda = nullptr;
  QLineEdit *EdCodigo = nullptr, *EdDescricao = nullptr, *EdUnidade = nullptr, *EdQtde = nullptr, *EdPreco = nullptr,
            *EdLote = nullptr, *EdDesconto = nullptr, *EdVlDesconto = nullptr, *EdTotalItem = nullptr;
  QFrame *PnVenda = nullptr, *PnFiltro = nullptr, *PnFrete = nullptr, *PnAviso = nullptr;
  QLabel* LbAviso = nullptr;
  QLabel *LbProdutos = nullptr, *LbRecPag = nullptr;
  // Footer: freight strip, increase, import, consignment overlays; receipt panel.
  QLabel *LbFrete = nullptr, *LbIcmsFrete = nullptr;
  QLineEdit *DbFrete = nullptr, *DbIcmsFrete = nullptr, *DbAcrescimo = nullptr, *DbImportacao = nullptr,
            *QtConsignacaoDevolvida = nullptr, *VlConsignacaoTotal = nullptr;
  QFrame *PnRecibo = nullptr, *PnChaveAcesso = nullptr;
  QPushButton* BtRecibo = nullptr;
  QPushButton* BtPromissoria = nullptr;
  QToolButton* RatiarDesconto = nullptr;
  // Freight payment panel.
  QComboBox *FornecedorFrete = nullptr, *ContaFrete = nullptr, *FormaFrete = nullptr, *PrincipalFrete = nullptr,
            *SecundarioFrete = nullptr;
  QLineEdit *ChequeFrete = nullptr, *Valor = nullptr, *VencimentoFrete = nullptr, *PagamentoFrete = nullptr,
            *HistoricoFrete = nullptr;
  QRadioButton *ConciliadoFrete = nullptr, *NaoConciliadoFrete = nullptr;
  QToolButton *Image8 = nullptr, *Image9 = nullptr;
  QPushButton *SigaFrete = nullptr, *SaidaFrete = nullptr;
  // Consignment billing panel.
  QFrame* PnFaturamento = nullptr;
  QLineEdit *EdConsignacao = nullptr, *BuscaDescricao = nullptr, *BuscaCodigo = nullptr;
  QTableWidget* DbgFaturamento = nullptr;
  QPushButton *FaturamentoSiga = nullptr, *FaturamentoSaida = nullptr;
  // Cancellation panel.
  QFrame* PnCancelarNota = nullptr;
  QLabel* LbTituloCancelarVenda = nullptr;
  QRadioButton *CkCancelaMantem = nullptr, *CkCancelaExclui = nullptr;
  QPushButton *SigaCancelamentoNota = nullptr, *SaidaCancelamentoNota = nullptr;
  // Filter panel.
  QLineEdit *DocumentoFiltro = nullptr, *CliForFiltro = nullptr, *NotaFiscalFiltro = nullptr,
            *PlacaFiltro = nullptr, *CupomFiscalFiltro = nullptr, *ObsFiltro = nullptr, *AtividadePotencial = nullptr,
            *OperadorFiltro = nullptr, *CodigoProduto = nullptr, *CodigoFabrica = nullptr, *SerialCompra = nullptr,
            *RecnoFiltro = nullptr, *FtDataDevolucaoConsignacao = nullptr, *MaquinaFiltro = nullptr,
            *InicioFiltro = nullptr, *FimFiltro = nullptr;
  QComboBox *FuncionarioFiltro = nullptr, *EmpresaFiltro = nullptr, *CbOrdem = nullptr;
  QLabel *LbAtividadePotencial = nullptr, *LbPlacaFiltro = nullptr, *Lab01 = nullptr, *Lab02 = nullptr;
  QRadioButton *CkDecrescente = nullptr, *CkCrescente = nullptr;
  QCheckBox* Ck10 = nullptr;
  QPushButton *FiltroSiga = nullptr, *CancelaFiltro = nullptr, *LimpaCampos = nullptr, *SaidaObjetos = nullptr;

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
  void CriaRelacaoDevolucaoConsignacao(const QString& empresa, const QString& numero, const QString& modo) override;
  QString AtivarEmpresa(const QString& antiga, const QString& nova, const QString& tabela,
                        const QString& numero) override;
  // The company-choice window that moves a posted document and its items'
  // stock (`TFrmEscolherEmpresa.AtivarEmpresa`), set by the shell; unset, no
  // document changes company.
  static std::function<QString(const QString& antiga, const QString& nova, const QString& tabela,
                               const QString& numero)>
      EscolhaEmpresa;
  QString TabelaSeriais() const override;
  bool IncluirVisivel() const override;
  bool IncluirHabilitado() const override;
  bool ExcluirUsavel() const override;
  bool ExcluirNosItens() const override { return m_excluirNosItens; }
  bool PodeAlterar() const override { return PodeAlterarDocumento; }
  bool PodeAlterarValor() const override { return PodeAlterarValorTipo; }
  bool PodeMudarAntigo() const override { return PodeAlterarData; }
  bool PainelVendaVisivel() const override;
  QString ColunaDocumento() const override;
  QString ColunaItem() const override;
  void FocarDocumentos() override;
  void FocarItens() override;
  void Aviso(const QString& texto) override;
  bool IcmsVisivel() const override { return ColunaItemVisivel(QStringLiteral("icms")); }
  bool IcmsSubstituicaoVisivel() const override { return ColunaItemVisivel(QStringLiteral("icmssubstituicao")); }
  void CadastrarCliente(const QString& nome, const QString& empresa) override;
  void BuscarItensConsignados() override;
  void SelecionarColunaItem(const QString& coluna) override;
  QString AbrirCamposGrade(qint64 recno, const QString& codigo, const QString& tipo, double qtde,
                           const QString& numero, const QString& empresa) override;

protected:
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  // The filters of its panels, ended before its base's end moves the focus.
  TFimDaJanela m_fim;
  TListaLida m_lista, m_itens;
  // The list was read without a limit: its rows are every document the
  // count would find.
  bool m_listaInteira = false;
  // Whether the batch table holds a row, read once while the window is shown
  // (the kinds opened meanwhile take it from here).
  mutable std::optional<bool> m_lotesCadastrados;
  // What the cells of each item column share (kept between documents).
  struct CelulasItens;
  std::shared_ptr<CelulasItens> m_celulas;
  std::unique_ptr<TListaMovimentoDados> m_dados;
  TListaMovimentoDados& dados();
  void montarFiltro();
  void montarRodape(QLayout* rodape);
  void criarBotoes(QLayout* barra);
  // The toolbar's two rows and their buttons.
  QWidget *m_linhaBarra1 = nullptr, *m_linhaBarra2 = nullptr;
  QList<TBotaoImagem*> m_botoesLinha1, m_botoesLinha2;
  void preencherLista();
  void preencherItens();
  void colorirLista();
  void aplicarColunas();
  // The search window of a grid column (`campoDaLinha`: the item column an
  // entry-line field stands for).
  void executarBusca(QWidget* grade, bool f4, const QString& campoDaLinha = QString());
  bool m_mostrado = false;
  bool m_excluirNosItens = false;
  bool m_fechando = false;
  bool m_aplicandoCampo = false;  // a typed field's rule is running
  void lerCabecalho();
  void mostrarCabecalho();
  void mostrarParcelas();
  void lerDebitosDaPagina(int linha);
  void habilitarEdicao(bool editando);
  // The entry line shows the line being typed.
  void mostrarLinha();
  // Enter on a field of the header or of the entry line runs its rule; true
  // when the rule moved the focus itself (or kept it on a refusal).
  bool aplicarCampoDigitado(QWidget* campo);
  // Empties the entry line below the item grid.
  void limparLinhaDeEntrada();
  // The keys to the document's lines, on the first.
  void irParaLinhas();
  // The panels and controls of billing, freight and cancelling.
  void montarFaturamento();
  void montarConversao();
  void montarRecibo();
  bool m_cancelamentoLiberado = false;
  // The consignment being billed (company, number).
  QString m_empresaConsignacao, m_numeroConsignacao;
  // The list reloaded on the same document.
  void recarregarNoDocumento(qint64 recno);
  // Serial and lot panels, hand-offs and links: their controls made and tied.
  void ligarRepasses();
  void montarSeries();
  TContadoresSerie m_contadores;
  QList<TSerieLinha> m_series;
  QList<TLoteLinha> m_lotes;
  bool m_serieNova = false, m_loteNovo = false, m_loteEditando = false;
  // The line the serial or lot panel works on.
  std::optional<TItemMovimento> linhaSelecionada();
  void mostrarSeries();
  void mostrarLotes(int selecionar = -1);
  void carregarLotes(const QList<TLoteLinha>& lotes);
  void centralizarPainel(QFrame* painel, QWidget* foco);
  // The print panel's controls.
  void montarImpressao();
  QWidget* m_arrastado = nullptr;
  QPoint m_inicioArrasto;
};

extern TEstoqueSaida* EstoqueSaida;

// Opens the movement form on one document: its kind alone and, through the
// record number criterion, that document alone.
TEstoqueSaida* AbrirDocumentoMovimento(const QString& numero, const QString& recno);
// Opens (or brings forward) the movement form; with a caption, on that kind.
TEstoqueSaida* AbrirEstoqueSaida(const QString& legenda = QString());
// The window as a modal one over the window that asked (the register's
// utilities, a register whose printer failed: they stay on top), its
// controls named in `ocultos` hidden; returns once it is left. Already
// open elsewhere, it is only brought forward.
void ExecutarEstoqueSaida(const QStringList& ocultos);
