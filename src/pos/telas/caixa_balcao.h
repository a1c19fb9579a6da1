// The counter station (`TCaixaBalcao`, global `CaixaBalcao`, caption
// "Balcão"): a seller keys a sale into the workstation's scratch tables
// (`cfbalcao` header, `itbalcao` items) and hands it to the register or
// keeps it as a quote. The main menu creates the window and calls
// `FormaAtende`; the sale data module `CaixaDb` lives as long as the
// window. The counter's state (`EstadoBalcao()`) outlives the window and is
// refreshed at each opening.
#pragma once

#include <QColor>
#include <QHash>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "pos/regras/caixa_balcao_regras.h"
#include "pos/regras/configuracao_caixa.h"
#include "shared/fim_da_janela.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class TMultlinha;
class TComm;
class TCaixaDb;
class QSerialPort;
struct TDocumentoCaptura;
class QFrame;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

// The counter's settings row of the terminal (the columns the register's
// reader does not carry).
struct TAjustesBalcao {
  QString OrdemImpressao, OrdemProdutos, BalcaoCliente, BalcaoVendedor, CodigoFilizola, CodigoToledo,
      CodigoPesagemAutomatico, LeitorSerial, LeitorPorta, LeitorBaudrate, LeitorDataBits, LeitorStopBits,
      TipoPrecoAplicar, NumeroCaixa, BalcaoPapel, TituloBalcao, ObsOrcamento, PerLiberacaoLimiteCredito,
      FormaPagamentoDias, FormaPagamentoSenha, FormaPagamentoPessoaFisica;
};

// A side panel of the counter's screen (raised, hidden until shown), named.
QFrame* PainelDoBalcao(QWidget* pai, const char* nome);
// A label of the counter's screen, named.
QLabel* RotuloDoBalcao(QWidget* pai, const char* nome, const QString& texto = QString());

// What the counter remembers between openings of the window.
TEstadoBalcao& EstadoBalcao();

class TCaixaBalcao : public QWidget {
  Q_OBJECT
public:
  explicit TCaixaBalcao(QWidget* parent = nullptr);
  ~TCaixaBalcao() override;

  // Creates the window (when not open) and runs `FormaAtende`; null when
  // the opening was refused (the window is gone).
  static TCaixaBalcao* Abrir();

  void FormCreate();
  void FormaAtende(const QString& nome = QStringLiteral("BALCAO"), const QString& titulo = QStringLiteral("Balcão"));
  void AssimilaConfiguracao();
  void LimparDados();
  // `pelasLinhas`: from the rows the item set holds when they are the whole
  // table (right after an item was posted), without reading the table.
  void SomaTotal(bool pelasLinhas = false);
  void RelogioTimer();
  // Mode "?" asks about pending items; false when the user stays.
  bool FecharArquivos(const QString& modo);
  void CloseArquivos();
  void FormCloseErro();
  void FormDestroy();
  // Shown: the replication indicator, the clock, the scale's parameters,
  // the default picture (and the current item's photo), the entry focused.
  void FormShow();
  // Activated: the operator's opening cash row of the day into the sale
  // data module's cash dataset.
  void FormActivate();
  // The picture panel: the default logo; the current item's photo.
  void MostraRarurevi();
  void MostraFigura();
  // `HelpVisual`: the hub's help pop-up menu for the control, at the mouse.
  void HelpVisual(QWidget* controle, const QPoint& global);
  void SairClick();

  // --- layout, button bar and keys (caixa_balcao_tela.cpp) -------------------
  // The module colours and the currency captions.
  void Colorir();
  // Column widths, the title marking the item order, the focus in the entry.
  void MontaTela();
  // Hover pictures: the button under the mouse shows its picture ending in
  // 1, every other one its picture ending in 0 (all of them for none).
  void BotaoMove(QToolButton* botao);
  void ResetaBotao(QToolButton* exceto = nullptr);
  // The two pictures of a button (normal, highlighted).
  QPair<QPixmap, QPixmap> Figuras(QToolButton* botao) const { return m_figuras.value(botao); }
  // The function keys of the entry field and the grid; true when taken.
  bool DEntradaKeyDown(QObject* remetente, int tecla, Qt::KeyboardModifiers mods);
  // Entering the entry field or the grid: the side panels hidden.
  void SomePanel(QWidget* remetente);
  // Leaving a field: its colour back; the preview's amounts fill the next.
  void CorSaida(QWidget* campo);
  // The side panels (serial, print paper, factory code) closed.
  void SaidaClick();
  void CalcularClick();
  void CalendarioClick();
  void MouseHelpClick();
  // The preview panel dragged by its title (global mouse positions).
  void LbPagamentoMouseDown(const QPoint& global);
  void LbPagamentoMouseMove(const QPoint& global);
  void LbPagamentoMouseUp(const QPoint& global);

  // --- item entry (caixa_balcao_itens.cpp) ------------------------------------
  // A key typed in the entry field (Enter "\r", Esc "\x1b", line feed
  // "\n"); the key comes back changed, or null when consumed.
  void DEntradaKeyPress(QChar& tecla);
  // The text put into the entry field and Enter pressed (search, kits,
  // readers, automatic weighing).
  void LancarTexto(const QString& texto);
  // True when the quantity of the product may be sold; `excluido` an item
  // row left out of what is already on the sale (0: none).
  bool SaldoDisponivel(const QString& codigo, qint64 excluido, double qtde);
  // The kit whose code is in the entry field keyed as items.
  void LancarKit();
  bool ConfirmaProdutoCaptura(const QString& codigo, const QString& descricao, const QString& empresa,
                              const QString& preco, const QString& fabrica);
  // The automatic weighing entry (the scale timer's).
  void Button1Click();
  void EstokClick();
  void KitClick();
  void VendedorClick();
  void CbTipoPrecoChange();
  void EdCodigoFabricaKeyPress(QChar& tecla);
  void SigaCodigoFabricaClick();
  // The price fields of the product search shown for the tier in force.
  QStringList PrecosVisiveis;

  // --- the item panel: discounts, surcharge, measures (caixa_balcao_desconto.cpp)
  void DescontoClick();
  void DescontoPExit();
  void DescontoRExit();
  void AcrescimoPExit();
  // A key of the item panel's fields (the key comes back changed, or null).
  void DescontoPKeyPress(QWidget* campo, QChar& tecla);
  // Closes the item panel: called from code it posts the item; clicked
  // (the exit picture) it drops the item's edits (or, with a fiscal
  // printer, the item not yet printed).
  void DescontoSaidaClick(bool clicado = false);
  // The discount on the total in the preview.
  void PreviaDescontoPercentualExit();
  void PreviaDescontoRealExit();
  // Every item between its normal and its promotion price.
  void DescontoEspecialClick();

  // --- item maintenance and side buttons (caixa_balcao_manutencao.cpp) --------
  // Keys of `DbCodigo`, `DbProduto`, `DbValorTotal`: the product changed.
  void DbCodigoKeyPress(QChar& tecla);
  void DbProdutoExit();
  void UEChange();
  void U_QuantidadeChange();
  void ConversaoKeyPress(QWidget* campo, QChar& tecla);
  void ConversorUnidadeSigaClick();
  void ExcluirClick();
  void DbgVendaKeyPress(QChar& tecla);
  // The colours of a grid row: background, text, and the font's marks.
  struct CoresLinha {
    QColor Fundo, Letra;
    bool Italico = false, Riscado = false;
  };
  CoresLinha CoresDaLinha(const QString& imprimiu, const QString& tipo, const QString& tipoProduto,
                          const QString& empresa) const;
  void BtVidroClick();
  void BtCaixaTrocaClick();
  void BtMovimentoClick();
  void ImagemPafClick();
  void btfarmaciaSolicitarClick();
  void btFarmaConsultaClick();

  // --- payment preview, credit, hand-over (caixa_balcao_previa.cpp) -------------
  void ComoPagarClick();
  void PreviaClick();
  // True when the plan passed its checks and the instalments are listed.
  bool SigaPreviaClick();
  // Throw EAbort after their message.
  void PermiteForma(const QString& forma);
  void LiberaCredito(QWidget* lista, const QString& forma, double valor);
  // Keys of the preview's fields and buttons.
  void PreviaKeyPress(QWidget* campo, QChar& tecla);
  void PreviaValor1Enter();
  void PreviaForma2Exit();
  void NumeroBalcaoExit();
  void PreviaSaidaClick();
  void VerClienteClick();
  void BtCaixaPapeImpressaoClick();
  void GravarTipoImpressaoClick();
  void SaidaTipoImpressaoClick();
  void BtOticaMedicoesClick();
  // The sale handed to the register; `saida` when the counter's exit sends
  // a captured pre-sale back. True when it was sent.
  bool EnviarCaixaClick(bool saida = false);
  // The paper of the counter notes and quotes chosen for this opening.
  QString PapelBalcao;
  // The person-customer flag set by the customer choice.
  bool ClientePessoaFisica = false;

  QFrame *PnImpressao = nullptr;
  QLineEdit *DbCodigo = nullptr, *DbProduto = nullptr, *DbQuantidade = nullptr, *DbDescontoUnitario = nullptr,
            *DbValorTotal = nullptr, *DescontoP = nullptr, *DescontoR = nullptr, *AcrescimoP = nullptr,
            *AcrescimoR = nullptr, *AcrescimoTotal = nullptr, *DbAltura = nullptr, *DbLargura = nullptr,
            *DbEspessura = nullptr, *DbQtde = nullptr, *UE = nullptr, *U_Unidade = nullptr, *U_Relacao = nullptr,
            *U_Quantidade = nullptr, *U_PrecoUnitario = nullptr, *U_PrecoTotal = nullptr;
  QGroupBox* GrupoEmbalagem = nullptr;
  QLineEdit *PreviaDescontoPercentual = nullptr, *PreviaDescontoReal = nullptr, *NumeroBalcao = nullptr,
            *PreviaBanco = nullptr, *PreviaAgencia = nullptr, *PreviaCheque = nullptr, *PreviaCartao = nullptr,
            *PreviaObserva = nullptr;
  QLineEdit *PreviaData[5] = {}, *PreviaQ[5] = {};  // index 2..4
  QComboBox* PreviaForma[5] = {};                   // index 2..4
  QLabel* PreviaForma1 = nullptr;
  QLineEdit* Pb[11] = {};  // Pb1..Pb10
  QLabel* LbPb[11] = {};
  QPlainTextEdit* PreviaPagamento = nullptr;
  QPushButton *SigaPrevia = nullptr, *EnviarCaixa = nullptr, *BtOrcamento = nullptr, *PreviaSaida = nullptr,
              *DescontoEspecial = nullptr, *BalcaoCalculadora = nullptr, *DescontoSaida = nullptr,
              *ConversorUnidadeSiga = nullptr;
  QComboBox* CbPapelBalcao = nullptr;

  // --- quotes and DAV, captures, printed notes (caixa_balcao_orcamento.cpp,
  // caixa_balcao_captura.cpp, caixa_balcao_notas.cpp) ---------------------------
  // "&Gerar Orçamento": true when the quote was written.
  bool BtOrcamentoClick();
  // F7 and F9: a quote or DAV, or a pre-sale sent to the register, taken
  // back onto the screen.
  void BtDavClick();
  void CapturarBalcaoClick();
  // The counter note of the pre-sale just sent; a quote's note.
  void NotaBalcao();
  void NotaOrcamento(const QString& numero);

  // --- scale, barcode reader port and serial numbers (caixa_balcao_balanca.cpp,
  // caixa_balcao_serie.cpp) ---------------------------------------------------------
  void TempoBalancaTimer();
  // One reading of the "Filizola BP15" / "Filizola MF-C 30" (weight digits).
  QString PesoBalanca(const QString& modelo);
  // Bytes of the "C&F P15" port; the port's line errors.
  void CommBalancaRxChar(const QByteArray& recebido);
  void CommBalancaError(int erros);
  // Text of the reader port `ComPort1` (opened for a reader model other than
  // the own reader's).
  void ComPort1RxChar(const QString& recebido);
  QSerialPort* ComPort1 = nullptr;
  void BtSerieClick();
  // Enter on the serial field.
  void CodigoSerialKeyPress();
  void SerieExcluirClick();
  // Leaving the serial panel: the typed serials on the sale; false when
  // the panel stays open.
  bool SerieSairClick();
  void TotalSerial();
  void LancarSerial(const QString& primeiro, const QString& ultimo);
  QLineEdit *CodigoSerial = nullptr, *SerialTotal = nullptr, *SerialLancar = nullptr;
  QLabel* SerialProduto = nullptr;
  QTableWidget* DbgSerie = nullptr;
  QPushButton *SigaSerial = nullptr, *SerieExcluir = nullptr, *SerieSair = nullptr;

  // --- the own barcode reader ("Symbol LS7708") --------------------------------
  bool AbrirPortaLeitorSerial();
  void FecharPortaLeitorSerial();
  bool LeitorLigado() const;

  bool Recusada() const { return m_recusada; }
  // The screen the counter is ("Balcão", "Mirel Balcão", "Ótica Balcão"),
  // kept from its opening, and its own sale data module.
  const QString& Sistema() const { return m_sistema; }
  TCaixaDb* Db() const { return m_caixaDb.get(); }
  // A sale is on the screen (items keyed, not yet handed over or dropped).
  bool VendaEmAndamento() const;
  bool FlagFoto() const { return m_flagFoto; }
  const TAjustesBalcao& Ajustes() const { return m_ajustes; }
  const TOpcoesTerminalCaixa& Opcoes() const { return m_opcoes; }
  int VelocidadeLeitor() const { return m_velocidadeLeitor; }
  // Rights read at the opening, kept for the item deletion and the preview.
  bool DireitoExcluirItem() const { return m_direitoExcluirItem; }
  bool DireitoPessoaFisica() const { return m_direitoPessoaFisica; }

  QFrame *PnVenda = nullptr, *PnPeso = nullptr, *PnCarga = nullptr, *PnFigura = nullptr, *PnPrevia = nullptr,
         *PnDesconto = nullptr, *PnSerie = nullptr, *PnUtil = nullptr, *PnCodigoFabrica = nullptr, *PnBotoes = nullptr;
  QLineEdit *DEntrada = nullptr, *DescontoBalcaoConcedido = nullptr, *EdCodigoFabrica = nullptr;
  QLineEdit* PreviaValor[5] = {};  // PreviaValor1..PreviaValor4 (index 1..4)
  QLabel *QtdeDisplay = nullptr, *TotalDisplay = nullptr, *TotalItens = nullptr, *PnProduto = nullptr,
         *NomeCliente = nullptr, *NomeVendedor = nullptr, *NomeUsuario = nullptr, *DataNow = nullptr,
         *HoraNow = nullptr, *NumCaixa = nullptr, *PnSaldo = nullptr, *PnNumeroVenda = nullptr,
         *PesoLiquido = nullptr, *PreviaTotal = nullptr, *PreviaLiquido = nullptr, *TipoAtendimento = nullptr,
         *LbOperador = nullptr, *LbCodFab = nullptr, *PnCod = nullptr, *LbPagamento = nullptr, *LbUsar = nullptr,
         *ImagemPaf = nullptr, *ImagemCliente = nullptr, *ImagemVendedor = nullptr;
  // The replication indicator (its `Tag` property 1 while the replication
  // server answers); the picture panel's logo and stored picture.
  QLabel *ImReplicacao = nullptr, *BcFigura = nullptr, *ImLogo = nullptr;
  QComboBox* CbTipoPreco = nullptr;
  QTableWidget* DbgVenda = nullptr;
  QToolButton *BtHelp = nullptr, *BtProduto = nullptr, *BtCliente = nullptr, *BtExcluir = nullptr,
              *BtPagar = nullptr, *BtCalcular = nullptr, *BtDav = nullptr, *BtVendedor = nullptr,
              *BtPreVenda = nullptr, *BtDesconto = nullptr, *BtTroca = nullptr, *BtVidro = nullptr,
              *BtKit = nullptr, *BtSerie = nullptr, *BtMedicao = nullptr, *BtMovimento = nullptr,
              *BtSaida = nullptr, *btFarmaConsulta = nullptr, *btfarmaciaSolicitar = nullptr;
  QTimer Relogio, TempoBalanca;

protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

private:
  QString m_sistema;
  // The window the counter was opened from: the keys go back to it.
  QPointer<QWidget> m_quemAbriu;
  std::unique_ptr<TCaixaDb> m_caixaDb;
  bool m_recusada = false;
  bool m_fechandoErro = false;
  bool m_flagFoto = false;
  bool m_juntarItens = false, m_exigeConfirmacao = false;
  bool m_direitoExcluirItem = false, m_direitoPessoaFisica = false;
  bool m_alterarQtde = false, m_alterarPreco = false;
  bool m_lancandoKit = false;
  bool m_controleSerial = false, m_estoqueNegativoOrcamento = false, m_vendedorClienteFixo = false,
       m_vendedorFixo = false;
  bool m_preenchendoGrade = false;
  // The item row the last entry posted (0: none).
  qint64 m_ultimoItem = 0;
  int m_velocidadeLeitor = 9600;
  TAjustesBalcao m_ajustes;
  TOpcoesTerminalCaixa m_opcoes;
  QList<QToolButton*> m_botoes;
  QHash<QToolButton*, QPair<QPixmap, QPixmap>> m_figuras;
  QPoint m_arrasteInicio;
  bool m_arrastando = false;
  TMultlinha* m_leitor = nullptr;
  // The serial barcode an item was read from: deleted from `serie` once
  // the item is on the sale.
  QString m_serialPendente, m_empresaSerialPendente;
  void gravarNomes();
  // `soAMudanca`: right after an item change, only its line when the grid
  // shows the rows as they were before it. Returns whether the lines'
  // shares of the sums (`m_somasLinhas`) are known.
  bool preencherGrade(bool soAMudanca = false);
  quint64 m_geracaoGrade = 0;  // the item set's generation the grid shows
  // Each grid line's share of the sums under the grid, line by line.
  std::vector<TSomasBalcao> m_somasLinhas;
  void montarBarra();
  // Column widths in percent of the grid's width (`MontaTela`).
  void ajustarColunas();
  // The pictures of the button bar from the shared store (the DAV button's
  // pair by the edition).
  void figurasDosBotoes(bool paf);
  void montarPaineis();
  void ligarItens();
  void abrirBalanca();
  void aplicarDireitos();
  // The grid edit of a quantity, price or total by the user's rights.
  void alteracaoNaGrade(int linha, int coluna);
  // The sale's customer and then its seller, each asked in its window when
  // the screen has none; true when the sale has both.
  bool clienteEVendedorDaVenda();
  // Enter in the entry field: the quantity prefix or the code.
  void entradaEnter();
  // The row left in insert or edit state posted; false when refused.
  bool gravarItemPendente();
  void lancarCodigo(QString codigo);
  // The item panel, the preview and the paper choice built.
  void montarPainelDesconto();
  void montarPainelPrevia();
  // Events of the panels' fields; true when the event was taken.
  bool eventoDosPaineis(QObject* objeto, QEvent* evento);
  // An Alt key within the open preview; true when taken.
  bool teclaAltDaPrevia(QEvent* evento);
  // The preview's amounts from the header.
  void mostrarPagamentosPrevia();
  // The current item deleted with the posting rules detached (an item not
  // yet printed dropped from the panel).
  void excluirItemSemRegras();
  void sigaPrevia();
  void enviarCaixa(bool saida);
  void trocarProduto(const QString& texto);
  // The item panel's fields from the current item; its discount fields.
  void mostrarItemNoPainel();
  void mostrarDescontosDoItem();
  // A panel field's text into the item or the header (once per change).
  void gravarCampoDoPainel(QLineEdit* campo);
  // Leaving a field of the item panel or of the preview: its value stored
  // and its exit step run, when it changed since it was entered.
  // False when its step kept the focus there (a refusal, or a field it chose).
  bool sairCampoDoPainel(QLineEdit* campo);
  // The focus put on a field by a step (a refusal): Enter does not move on.
  void pararEm(QWidget* campo);
  QWidget* m_focoPedido = nullptr;
  // Entering a field: its text remembered and its enter step run.
  void marcarEntrada(QWidget* campo);
  // The focus moved by Enter (the enter step run also where no focus
  // event arrives).
  void irParaCampo(QWidget* campo);
  // The header posted.
  void gravarCabecalhoPrevia();
  // True when the sale holds a returned item ("D").
  bool temDevolucao() const;
  bool DireitoAlterarPreco() const { return m_alterarPreco; }
  bool ControleSerialBalcao() const { return m_controleSerial; }
  bool EhConfigLocalBalcao(const QString& chave) const;
  double m_totalForaDoPainel = 0;
  // The scale: the last weight the "Toledo" took, the frame of the
  // "C&F P15" port and its port, the reader port's half-read mark.
  QString m_ultimoPesoToledo, m_quadroBalanca;
  TComm* CommBalanca = nullptr;
  bool m_meiaLeitura = false;
  void abrirPortaBalanca();
  void abrirComPort1();
  void montarPainelSerie();
  // A quote or pre-sale copied onto the screen (caixa_balcao_captura.cpp).
  friend class TBalcaoCapturar;
  // True when the document is on the screen and gone from the server (a
  // quote kept by `convorcsemapagar` stays there).
  bool capturarOrcamento(const TDocumentoCaptura& d, const QString& tipo);
  bool capturarPreVenda(const TDocumentoCaptura& d);
  // A captured line appended to the local items.
  void inserirItemCapturado(const QList<QPair<const char*, QVariant>>& valores);
  bool m_descontoPercentualTecleado = false, m_acrescimoPercentualTecleado = false;
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

extern TCaixaBalcao* CaixaBalcao;
