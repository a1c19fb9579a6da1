// The ledger screen (`TCprContas`, global `CprContas`): the titles of one
// kind at a time, the toolbar of that kind, editing through the ledger
// data module's rules, the filter panel and the listing with its count,
// total and late charges. Thin: the kind tables, the filter and the late
// charges are in finance/regras, the reads in finance/dados, the title's
// rules in the data module; every handler can be driven without a display.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "finance/dados/contas_dados.h"

#include "finance/regras/titulo.h"
#include "shared/fim_da_janela.h"

class QCheckBox;
class QKeyEvent;
class TCprArquivos;
class QRadioButton;
class QTabWidget;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QProgressBar;
class QToolButton;

class TCprContas : public QWidget {
  Q_OBJECT
public:
  explicit TCprContas(QWidget* parent = nullptr);
  ~TCprContas() override;

  // --- screen state (read by the data module and the later panels) ---------
  QString TipoConta, TipoCentro, TituloConta, FiltroBase, CampoOrdem, NomeCampoOrdem;
  QString SentidoOrdem = QStringLiteral("desc");  // default-order flag
  int ColunaOrdem = 0;
  bool PrimeiraAbertura = false;  // grouping request
  QString FiltroEventos, JuncaoFiltro, DescricaoFiltro = QStringLiteral("Todo o Arquivo");
  int QtdeEventos = 0;
  QString TotalEventos;
  QString ModoImpressao = QStringLiteral("V"), ArquivoTxt;
  bool PrimeiroTamanho = false;

  // Operations whose screens come later (apportionment, batch settlement,
  // cheques, custody, clones, printing, NF-e of services, reconciliation,
  // the difference posting...), by button or operation name. An operation
  // without an entry tells the user it is not available yet.
  QMap<QString, std::function<void()>> Ganchos;
  // The ledger's kind normalisation, run once when the screen closes.
  std::function<void()> Translacao;

  // --- opening --------------------------------------------------------------
  void EditarContasRecPag(const QString& tipo, const QString& ordem = QString(), int topo = 0);
  void CbTipoContaChange();

  // --- toolbar ----------------------------------------------------------------
  void HabilitaIcones();
  void DesabilitaIcones();
  void IncluirClick();
  bool GravarClick();  // true when the title was saved
  void CancelarClick();
  void SairClick();
  void ExcluirClick();
  void RefreshClick();
  void HistoricoClick();
  void AtivoClick();
  void AgruparClick();
  void TituloFormulario();
  void SaidaObjetos(QObject* sender = nullptr);
  void Gancho(const QString& nome);
  // Tells the user the operation is not available yet.
  void Indisponivel();

  // --- grid -------------------------------------------------------------------
  // A double click on a column (by field name) of the current row.
  void DuploClick(const QString& coluna);
  void DbgRecPagTitleClick(int coluna);
  // Moves to a listed row (saving a pending edit first); false when the
  // pending edit was refused.
  bool Posicionar(int linha);
  // A value typed into a column of the current title (by field name).
  bool Digitar(const QString& campo, const QString& texto);
  const std::vector<TLinhaConta>& Linhas() const { return m_linhas; }
  int LinhaAtual() const { return m_atual; }
  QStringList Colunas() const { return m_colunas; }

  // --- filter and listing ---------------------------------------------------------
  void FiltroOffClick();
  void LimpaCamposClick();
  void CancelaFiltroEstoqueClick();
  void FiltroSigaClick(QObject* sender = nullptr);
  void AbrirContas(const QString& ordem);
  void MontaDbg();
  void ColorirRecpag();
  void CorEntrada(QWidget* controle);
  void SecundarioEntrada();
  void LbFiltroEmpresaClick();
  void EscolheImpressao(QObject* sender);
  void SaidaImprimirClick();
  void BtEloClick();
  void TessaraClick();
  // The register tables behind the footer's captions and pictures (and the
  // kind tag): the table's editor, then the listing read again.
  void LbCustoPrincipalClick();
  void ImCustoSecundarioClick();
  void LbFormaClick();
  void LbDepositoClick();
  // The calendar for a date of the filter's periods, beside its box.
  void CalendarioPeriodo(QLineEdit* data);

  // --- controls -------------------------------------------------------------------
  QComboBox* CbTipoConta = nullptr;
  QLabel* CorCpr = nullptr;
  QFrame *PnIconis = nullptr, *PnGrade = nullptr, *PnRodape = nullptr;
  QToolButton *Incluir = nullptr, *Gravar = nullptr, *Cancelar = nullptr, *Alterar = nullptr, *Excluir = nullptr,
              *Refresh = nullptr, *FiltroOff = nullptr, *FiltroOn = nullptr, *Imprimir = nullptr, *Rateio = nullptr,
              *Distribuir = nullptr, *Clonar = nullptr, *Comissao = nullptr, *BtBaixaMultipla = nullptr,
              *Cheque = nullptr, *BtRecibo = nullptr, *BtBoleto = nullptr, *Custodia = nullptr, *Perdido = nullptr,
              *AtivarPerdido = nullptr, *Historico = nullptr, *Ativo = nullptr, *Agrupar = nullptr,
              *BtNfeServico = nullptr, *Sair = nullptr, *BtRealizar = nullptr, *Conciliar = nullptr,
              *BtElo = nullptr, *Tessara = nullptr;
  QTableWidget* DbgRecPag = nullptr;
  QLabel* Status[4] = {};
  QLineEdit *ECustoPrincipal = nullptr, *ECustoSecundario = nullptr, *EformaPagamento = nullptr,
            *EContaCorrente = nullptr, *EHistorico = nullptr, *ECheque = nullptr, *DbAtualizado = nullptr;
  QComboBox* ELancamento = nullptr;
  QToolButton *ImCustoPrincipal = nullptr, *ImCustoSecundario = nullptr, *ImForma = nullptr, *ImDeposito = nullptr;
  QLabel *LbDeposito = nullptr, *LbCustoPrincipal = nullptr, *LbCustoSecundario = nullptr, *LbForma = nullptr,
         *LbHistorico = nullptr, *LbDocumento = nullptr, *LbTipoLancamento = nullptr, *LbAtualizado = nullptr;
  // The filter panel.
  QFrame* PnFiltro = nullptr;
  QLabel *LbFiltro = nullptr, *LbFiltroEmpresa = nullptr, *LbAtividadeFiltro = nullptr;
  QListWidget *CbEmpresa = nullptr, *CbTipo = nullptr;
  QLineEdit *InicioAtualizado = nullptr, *FimAtualizado = nullptr, *EdOperador = nullptr, *ClienteFilter = nullptr,
            *ChequeFilter = nullptr, *InicioPrevisto = nullptr, *FimPrevisto = nullptr, *InicioRealizado = nullptr,
            *FimRealizado = nullptr, *HistoricoFilter = nullptr, *DocumentoFilter = nullptr, *MenorValor = nullptr,
            *MaiorValor = nullptr, *InicioEmissao = nullptr, *FimEmissao = nullptr, *RegistroFilter = nullptr,
            *NotaFiscalFilter = nullptr, *EdIndicacaoFiltro = nullptr, *DocAuxiliarFiltro = nullptr;
  QComboBox *EdPrincipal = nullptr, *EdSecundario = nullptr, *EdForma = nullptr, *EdConta = nullptr,
            *EdAtividadeFiltro = nullptr, *EdVendedorFiltro = nullptr, *EdVendedorCliente = nullptr;
  QCheckBox *CkRazao = nullptr, *CkChequeBranco = nullptr, *CkFirst50 = nullptr, *CkSentido = nullptr;
  QToolButton *FiltroSiga = nullptr, *AnularFiltro = nullptr, *LimpaCampos = nullptr, *SaidaFiltro = nullptr,
              *Imprime = nullptr, *Preview = nullptr;
  // The print panel.
  QFrame* PnImprimir = nullptr;
  QListWidget* CbTipoListagem = nullptr;
  QCheckBox* CkApenasSelecionado = nullptr;
  QLabel* LbApenasSelecionado = nullptr;
  QToolButton *SigaImprimir = nullptr, *SaidaImprimir = nullptr;

  // --- printing and documents printed from titles -------------------------------------
  // Runs the entry chosen in the print panel.
  void imprimirClick();
  // Gathers the work rows (`recpagtp`) of a column listing and lays the
  // listing out; `CprAnalitico` on the wide template, the others on the
  // column list.
  void MontaImpressao(const QString& layout);
  // Shows "Apenas os selecionados" only where it means something.
  void CbTipoListagemClick();
  // The text export of the listing into the program's "txt" folder; the
  // file written there (empty when it failed).
  QString GerarArquivoTxt();
  // Fills `impdup` with a duplicate per listed title.
  void MontaDuplicata();
  // False (after telling why) when the document belongs to a movement.
  bool ExisteMovimento(const QString& documento);
  // The service invoice of the marked titles; the number it takes.
  QString NotaFiscalServicoPrint();
  // The invoice of a service without products for the current title.
  QString NotaFiscalServicoProduto();
  void BtReciboClick();

  // --- grouped settlement, apportionment and custody ------------------------------
  void DistribuirClick();
  void RateioClick(QObject* sender = nullptr);
  void ExecutaDistribuicaoClick();
  void ELancamentoChange();
  void IncluirDistribuirClick();
  void GravarDistribuirClick();
  void ExcluirDistribuirClick();
  void CancelarDistribuirClick();
  void CustodiaClick();
  void SigaCustodiaClick();
  void PreviewCustodiaClick();
  // A value typed into a column of the current work row (by field name).
  bool DigitarDistribuir(const QString& campo, const QString& texto);
  QFrame *PnDistribuir = nullptr, *PnRateio = nullptr, *PnCustodia = nullptr;
  QLabel *PnLbDistribuir = nullptr, *LBDistribuir = nullptr, *LBDistribuido = nullptr, *LBRestante = nullptr,
         *StatusDistribuir[4] = {};
  QTableWidget* DbgDistribuir = nullptr;
  QToolButton *ExecutaDistribuicao = nullptr, *IncluirDistribuir = nullptr, *GravarDistribuir = nullptr,
              *ExcluirDistribuir = nullptr, *CancelarDistribuir = nullptr, *SairDistribuir = nullptr;
  QLineEdit *DistribuirPrincipal = nullptr, *DistribuirSecundario = nullptr, *NCheque = nullptr;
  QComboBox* DistribuirConta = nullptr;
  QLineEdit *DataCustodia = nullptr, *TaxaCustodia = nullptr, *CustodiaTotal = nullptr, *CustodiaLiquido = nullptr,
            *CustodiaPerda = nullptr;
  QComboBox *ContaCustodia = nullptr, *FormaCustodia = nullptr;
  QToolButton *SigaCustodia = nullptr, *PreviewCustodia = nullptr;

  // --- clones, commissions, lost funds -------------------------------------------------------
  void ClonarClick();
  void SigaClonarClick();
  void EdDiasChange();
  void ComissaoClick();
  void DentroComissao();
  void UsarPercentualClick();
  void SigaComissaoClick();
  void PerdidoClick();
  void AtivarPerdidoClick();
  QFrame *PnClonar = nullptr, *PnComissao = nullptr;
  // The progress of a long run over the listing (the boletos).
  QFrame* PnEvolucao = nullptr;
  QProgressBar* Evolucao = nullptr;
  QTabWidget* PgClone = nullptr;
  QWidget *PgClonar = nullptr, *PgMarcar = nullptr;
  QLineEdit *EdQtde = nullptr, *EdJuros = nullptr, *EdDias = nullptr, *EdCloneHistorico = nullptr;
  QRadioButton *ClonarDias = nullptr, *ClonarMes = nullptr;
  QCheckBox *IncrementarDocumento = nullptr, *IncrementarEmissao = nullptr;
  QToolButton *SigaClonar = nullptr, *SaidaClonar = nullptr;
  QLineEdit *DBEdit8 = nullptr, *DtDocumento = nullptr, *DtVencimento = nullptr, *DtPagamento = nullptr,
            *DBEdit7 = nullptr, *ValorBase = nullptr, *Percentual = nullptr, *DBEdit3 = nullptr, *DBMemo1 = nullptr;
  QComboBox *CbVendedor = nullptr, *DblPrincipal = nullptr, *DblSecundario = nullptr, *DblForma = nullptr,
            *DBlConta = nullptr, *DBLancamento = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
  QToolButton *SigaComissao = nullptr, *SaidaComissao = nullptr;
  TTitulo RecPagComissao;  // the commission being entered

  // --- reconciling, differences, batch settlement ------------------------------------
  void ConciliarClick();
  void BtRealizarClick();
  // Opens the difference panel on the current title (its choices preset by kind).
  void Diferenca();
  void SigaDiferencaClick();
  void SaidaDiferenca();
  void DfAberto();
  void DfFechado();
  void BtBaixaMultiplaClick();
  QFrame* Pndiferenca = nullptr;
  QRadioButton *DfPagar = nullptr, *DfReceber = nullptr, *DfPago = nullptr, *DfRecebido = nullptr,
               *DfComPagar = nullptr, *DfComPaga = nullptr;
  QLineEdit *DfDataVencimento = nullptr, *DfDiferenca = nullptr;
  QComboBox *DfTipoLancamento = nullptr, *DfPrincipal = nullptr, *DfSecundario = nullptr;
  QLabel* LbDfDataVencimento = nullptr;
  QToolButton *SigaDiferenca = nullptr, *SaidaDiferencaBt = nullptr;

  // --- cheques, cheque copies, boletos, service orders -----------------------------------
  void ChequeClick();
  // The cheque copy report over the rows of `recpagtp` (preview).
  void MontaCopiaCheque(const QString& numero, const QString& valor, const QString& favorecido,
                        const QString& conta);
  // The print entry "Cópia de Cheque": the marked titles of the listing.
  void CopiaChequeListagem();
  void BtBoletoClick();
  void BtNfeServicoClick();

  // --- grid painting, keys and party lookups ---------------------------------------------
  // The colours of a listed row (`DbgRecPagDrawColumnCell`).
  void DbgRecPagDrawColumnCell(int linha);
  void DbgDistribuirDrawColumnCell(int linha);
  // Key down on the screen's controls; true when the key was used.
  bool AtalhoDown(QObject* objeto, QKeyEvent* tecla);
  // Key press (the typed character) on the screen's controls; true when used.
  bool AtalhoPress(QObject* objeto, QKeyEvent* tecla);
  void VerClienteClick();

  // The image index of the companies label (5: all checked, 6: none).
  int ImagemEmpresa = 5;
  // Where a refusal put the focus (the control's name), for the callers.
  QString UltimoFoco;

protected:
  void closeEvent(QCloseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void montarTela();
  void carregarFiguras();
  void editarTabela(const QString& tabela, const QString& direito);
  bool dataDoFiltro(QObject* objeto) const;
  QMap<QObject*, std::function<void()>> m_cliquesRotulos;
  QList<QToolButton*> m_calendarios;
  QFrame* montarFiltro();
  QFrame* montarImpressao();
  QFrame* montarDistribuir();
  QFrame* montarClonar();
  QFrame* montarComissao();
  QFrame* montarDiferenca();
  void ligarCheques();
  QString pesquisarParte(const QString& tabela, const QString& coluna, const QString& condicao, const QString& titulo,
                         const QString& extra, const QString& registro, const QString& direitoEditor = QString());
  bool teclaDistribuir(int tecla);
  QTableWidget* gradeDoValor(QWidget* w) const;
  void ligarImpressao();
  std::vector<TTitulo> titulosListados(bool apenasMarcados) const;
  bool escolherParte(const QString& tabela, const QString& coluna, const QString& condicao, const QString& titulo,
                     const QString& extra, const QString& registro,
                     const QString& destino = QStringLiteral("CLIENTE"));
  void conferirEmpresaParte(const QString& tabela, const QString& chave, const QString& quem);
  int m_linhaDiferenca = -1;
  QSet<qint64> m_marcas;  // this station's marks, read with the listing
  void ligarPaineis();
  void preencherDistribuir();
  void mostrarDistribuir();
  bool fecharDistribuir(QObject* sender);
  const TTitulo* tituloAtual() const;
  void aplicarRotulosBotoes();
  void moverPerdido(bool (TCprArquivos::*mover)());
  void preencherCombos();
  void aplicarTipo();
  void aplicarBotoes();
  void preencherGrade();
  void ajustarLarguras();
  void pintarLinha(int linha);
  void mostrarRodape();
  void sincronizarModulo();
  void focar(const QString& nome);
  bool gravarPendente();
  void alternarMarca();
  bool historicoAtivo() const;
  bool empresaVisivel() const;
  // The option "contavisivelprotocolonfse": kinds "2" and "4" show the
  // service e-invoice protocol.
  bool protocoloVisivel() const;
  QString apelido() const;
  QDate hoje() const;
  QString tabela() const;
  RegrasContas::TFiltroTela filtroDaTela() const;
  void mostrarPainel(QFrame* painel, QWidget* foco);
  bool iniciarEdicao();
  void depoisDoModulo();

  TContasDados& dados();
  std::unique_ptr<TContasDados> m_dados;
  std::vector<TLinhaConta> m_linhas;
  QStringList m_colunas;
  int m_atual = -1;
  bool m_preenchendo = false;
  int m_relistagens = 0;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern TCprContas* CprContas;

// The module entry "TCprContas.CbTipoContaChange": argument the kind's item
// ("Pagar", "Receber"...). Creates the screen when it is not open, selects
// the item and opens the kind; a kind the user's rights did not add opens
// nothing.
bool EntradaCbTipoContaChange(const QStringList& argumentos);
// The module entry "TCprContas.EditarDocumento" of the document opener:
// arguments the title's record number and the label. Opens the ledger on
// that title under its kind; a title only in the history, or nowhere, is
// told and opens nothing.
bool EntradaEditarDocumentoContas(const QStringList& argumentos);
