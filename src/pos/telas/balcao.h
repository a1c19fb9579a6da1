// The register screen (`TBalcao`, global `Balcao`): created by the main
// menu's "Venda de Caixa" each time the cashier opens the register and freed
// when it closes. Creating it runs the opening in a fixed order
// (`FormCreate`, then `CaixaAtende`): the settings are read once, the sale
// in progress is cleared or, after an abnormal end, kept, and the opening
// checks run (tax codes of the fiscal printer, companies, printer ready,
// pending Z reduction); the screen is shown only when no check refused. A
// refused opening frees the form (`FormCloseErro`).
//
// The form is thin: the settings come from pos/caixa_configuracao.h,
// the working tables and their field rules from the sale data module
// (`CaixaDb`), the fiscal checks from the fiscal printer layer.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "pos/regras/balanca_caixa.h"
#include "pos/regras/configuracao_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "shared/fim_da_janela.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSerialPort;
class TComm;
class TMultlinha;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class QVBoxLayout;
class TArrastePainel;
class TCaixaDb;
struct TEntradaPlano;
struct TFechamentoVenda;
struct TVendaGravar;

class TBalcao : public QWidget {
  Q_OBJECT
public:
  explicit TBalcao(QWidget* parent = nullptr);
  ~TBalcao() override;

  // Creates the register for the active module and runs its opening; the
  // register shown, or null when the opening refused (the form is gone).
  static TBalcao* Abrir();

  // --- opening, reset and closing -------------------------------------------
  void FormCreate();
  void CaixaAtende();
  void FormShow();
  void FormActivate();
  void LimparDados();
  // The sale's items gone from the terminal (the scratch table made again).
  void DescartarItensDaVenda();
  void MontaTela();
  void Colorir();
  // Mode "?" is leaving the register; an empty mode a refused opening.
  // False when the leaving was cancelled.
  bool FecharArquivos(const QString& modo);
  void CloseArquivos();
  void FormCloseErro();
  void SomePanel(QWidget* remetente = nullptr);
  void SaidaClick();
  // `SairClick` of the exit button: closes the form.
  void SairClick();
  // Recomputes the sale total from the items (cancelled and taken-back
  // lines left out) and shows it. `pelasLinhas`: the item rows held are the
  // table's as it stands (a row just posted or taken out, the rows just read
  // again), and the sums are taken from them instead of asking the table.
  void SomaTotal(bool pelasLinhas = false);
  // Hover pictures of the image buttons: the button under the mouse shows
  // its highlighted picture, every other one its normal picture.
  void BotaoMove(QToolButton* botao);
  void ResetaBotao();
  // The pictures of the buttons from the shared picture store: the "Frente
  // de Caixa" or the "Mirel" set, the register's own pictures otherwise.
  void FigurasDosBotoes();
  // Up to 1024 pixels of screen width every image button is its picture.
  void AjustarBotoes(int larguraTela);
  // The right-hand blocks (item panel, grid, total) placed for the width of
  // the screen (`FormShow`).
  void AjustarLarguraTela(int larguraTela);
  // The two pictures of an image button (normal, highlighted).
  QPair<QPixmap, QPixmap> Figuras(QToolButton* botao) const { return m_figuras.value(botao); }
  // The unit switch `UE` entered (the current item's product read) and left
  // (anything but "U" or "E" becomes "U").
  void UEEntrada();
  void UESaida();
  // Leaving the item grid while the item panel is closed: totals again, the
  // last item current.
  void DbgVendaSaida();
  // The size/colour cells recorded for the current item (button `BtGrade`).
  void BtGradeClick();
  // With a card client configured, Alt+F4 is swallowed for the whole
  // program while the register is open (`AppOnMessage2`).
  void InstalarAppOnMessage2();
  void RemoverAppOnMessage2();
  bool AppOnMessage2Instalado() const { return m_appOnMessage2 != nullptr; }

  // True when an opening check refused (the form is being freed).
  bool Recusada() const { return m_recusada; }
  // The screen the register is ("Frente de Caixa", "Mirel", "Ótica"), kept
  // from its opening, and its own sale data module.
  const QString& Sistema() const { return m_sistema; }
  TCaixaDb* Db() const { return m_caixaDb.get(); }
  // A sale is on the screen (items keyed, not yet paid or dropped).
  bool VendaEmAndamento() const;
  const TConfiguracaoCaixa& Configuracao() const { return m_config; }
  QString OrdemItens() const { return m_ordemItens; }
  QString ClientePadrao() const { return m_clientePadrao; }
  // The customer named on the fiscal coupon: the one chosen for the sale,
  // none for the terminal's default customer (a sale to no one in
  // particular, whose name is only a placeholder).
  QString ClienteDoCupom() const;
  bool FlagFiguras() const { return m_flagFiguras; }
  bool FlagTipoPreco() const { return m_flagTipoPreco; }
  QString FormasComDias() const { return m_formasComDias; }

  // --- the screen ------------------------------------------------------------
  // `ImTotal` is the total's background block, `PnTotal` the total on it.
  QFrame *ImTotal = nullptr;
  QFrame *PnVenda = nullptr, *PnProdutos = nullptr, *PnInfo = nullptr, *PnForma = nullptr, *PnDesconto = nullptr,
         *PnSerie = nullptr, *PnCodigoFabrica = nullptr, *PnTroco = nullptr, *PnFigura = nullptr, *PnPeso = nullptr,
         *PnFormaObs = nullptr, *PnTotal = nullptr, *PnCarga = nullptr, *PnBotoes = nullptr;
  QLineEdit *DEntrada = nullptr, *CapIntegraCupom = nullptr, *ObservacaoCupom = nullptr, *EdInfo = nullptr,
            *DbDescontoUnitario = nullptr, *DbProduto = nullptr, *DbAltura = nullptr, *DbLargura = nullptr,
            *DbEspessura = nullptr, *DbQtde = nullptr, *DescontoConcedido = nullptr, *DbDesconto = nullptr,
            *DescontoPercentual = nullptr;
  QLineEdit* Valor[5] = {};   // Valor1..Valor4 (index 1..4)
  QLineEdit* P[11] = {};      // P1..P10 (index 1..10)
  QComboBox* Forma[5] = {};   // Forma2..Forma4 (index 2..4)
  QComboBox* CbTipoPreco = nullptr;
  QPushButton* DescontoEspecialCaixa = nullptr;
  QLabel *QtdeDisplay = nullptr, *TotalDisplay = nullptr, *PnNumeroVenda = nullptr, *PnProduto = nullptr,
         *ImFigura = nullptr, *ImLogo = nullptr, *PesoLiquido = nullptr, *PnSaldo = nullptr,
         *LogomarcaTalcor = nullptr, *LogomarcaParceiro = nullptr, *NomeUsuario = nullptr, *NomeVendedor = nullptr,
         *NomeCliente = nullptr, *DataNow = nullptr, *HoraNow = nullptr, *NumCaixa = nullptr,
         *LbObservacao = nullptr, *LbUsar = nullptr;
  QLabel *LbTotal = nullptr, *ImUsuario = nullptr, *ImagemVendedor = nullptr, *ImagemCliente = nullptr,
         *ImCalendario = nullptr, *ImRelogio = nullptr, *Maquina = nullptr;
  QLabel* ImFundo = nullptr;  // the sale screen's background picture
  QFrame* GrupoEmbalagem = nullptr;
  QLineEdit* UE = nullptr;
  QTableWidget* DbgVenda = nullptr;
  QToolButton *BtCxUtil = nullptr, *BtCxExcluir = nullptr, *BtCxHelp = nullptr, *BtPaf = nullptr,
              *BtPreVenda = nullptr, *BtTroca = nullptr, *BtCxDesconto = nullptr, *BtCxSaida = nullptr,
              *BtCxPagar = nullptr, *BtDav = nullptr, *BtCxProduto = nullptr, *BtInfo = nullptr,
              *BtCliente = nullptr, *BtVendedor = nullptr, *BtGrade = nullptr, *BtCalculadora = nullptr,
              *BtKit = nullptr, *BtNumeroSerie = nullptr, *BtCapturarOrdemServico = nullptr,
              *BtCapturarPrePedido = nullptr, *btFarmaConsulta = nullptr, *BtEmitirOrcamento = nullptr,
              *ExecutarPagamentoNormal = nullptr, *BtCalculo = nullptr;
  QTimer Relogio, TimerCupom, TempoBalanca;

  // --- payment panel, payment checks and instalment plan (balcao_pagamento.cpp)
  // Opens the payment panel (or asks the exchange questions).
  void ComoPagarClick();
  void ComoPagarProdutos();
  // Ends the calling operation (EAbort) after a message when the payment
  // form is not allowed for the items of the sale.
  void PermiteForma(const QString& forma);
  void Forma2Saida();
  void SaidaFormaClick();
  void ImFormaClick();
  void SigaPreviaCaixaClick();
  void LbPagamentoMouseDown(const QPoint& global);
  void LbPagamentoMouseMove(const QPoint& global);
  void LbPagamentoMouseUp(const QPoint& global);
  // The checks of the payment, the instalment plan and then the closing
  // steps (GanchosDoPagamento().FecharVenda); false when a check refused.
  bool ExecutarPagamentoClick();
  // Ends the confirmation (EAbort) when the payment exceeds the customer's
  // credit and no release lifts it.
  void LiberaCredito(QComboBox* combo, const QString& forma, double valor);
  // The instalment plan into `pagartmp`; the preview passes its button.
  // False when the plan table refused a row (the plan stays open).
  bool PagarAVistaClick(QObject* remetente);
  QLabel *LbPagamento = nullptr, *ValorTotal = nullptr, *PnFidelidade = nullptr, *PnFormaBalcao = nullptr,
         *PnLbTroco = nullptr, *LbPagamentoDesconto = nullptr, *LbPagamentoDescontoPercentual = nullptr;
  QLabel* LbP[11] = {};
  QLineEdit* Contagem[5] = {};  // Contagem2..Contagem4 (index 2..4)
  QLineEdit* Parcelas[5] = {};  // Parcelas2..Parcelas4 (index 2..4)
  QLineEdit *Banco = nullptr, *Agencia = nullptr, *Doc = nullptr, *NumeroCartao = nullptr, *ObservaBalcao = nullptr;
  QPlainTextEdit* PnMemoBalcao = nullptr;
  QCheckBox* CkPagamentoDetalhado = nullptr;
  QToolButton *SaidaForma = nullptr, *SigaPreviaCaixa = nullptr, *ImForma = nullptr, *TrocoOk = nullptr;

  // --- closing of the sale and its prints (balcao_fechamento.cpp) -----------
  // The closing after the checks and the plan: number, fiscal coupon (card
  // transactions and their linked receipts), loyalty, the sale recorded with
  // its receivables, cash rows, documents and exchange return as one unit,
  // prints and the reset. A refusal or failure leaves the sale on screen.
  void FecharVenda();
  // A coupon whose closing the printer refused part-way (a payment or its
  // footer) stays open on the printer with what it took: the cashier is
  // told, and either cancels it (the sale leaves the screen) or pays the
  // rest in another form in the panel, still open, and confirms again.
  // Without a closing in course only the refusal is told.
  void RecuperarCupomRecusado();
  // The change panel's OK: the change out of the drawer and its receipt.
  void TrocoOkClick();
  // A closing cut off (the program stopped) between the moment everything
  // to record was kept as pending and the end of the closing, and a coupon
  // the printer holds open, settled against the printer's own state
  // (fiscal_printer/cupom_venda.h) at the opening (`naAbertura`: a coupon left open is
  // cancelled, its items stay unprinted for the next coupon, and the user
  // is told in one message) or at the next confirmation (the coupon open
  // is the sale's own).
  enum class TAcertoPendente {
    Nenhum,      // nothing pending
    Gravada,     // the coupon closed: the sale is recorded (once), its card confirmed
    Descartada,  // the coupon did not close: the record dropped, the card reversed, the items unprinted
    Pendente,    // the printer cannot tell, or the recording failed: kept
  };
  TAcertoPendente AcertarFechamentoPendente(bool naAbertura = false);
  // A sale whose coupon closed (the pending record marked so) recorded now,
  // once, under its number and coupon. True when such a sale was found and
  // recorded.
  bool RecuperarVendaFechada();
  // The pending record dropped: called once the sale left the screen.
  void LimparFechamentoPendente();
  void ImpDelivery();
  void ComprovanteImpressao();
  void PagamentoComprovante(const QString& numero, const QString& cliente, const QString& vencimento,
                            const QString& valor, const QString& credito, const QString& modelo, const QString& forma);
  // The pre-printed invoice of the last sale (no control of the screen
  // reaches it; the utilities may).
  void ImprimaNotaFiscal();
  // The computer's clock of the cash rows (tests set one).
  std::function<QDateTime()> RelogioFechamento;

  // --- item entry, the item line and the picture (balcao_itens.cpp) ---------
  // `DEntradaKeyPress`: a key typed in the entry field (Enter "\r", Esc
  // "\x1b"); the key comes back changed or null when discarded. `remetente`
  // is the field, or `CodigoSerial` when the serial panel feeds it.
  void DEntradaKeyPress(QObject* remetente, QChar& tecla);
  // `DEntradaKeyDown`: the function keys of the entry field and the item
  // grid; true when the key was taken.
  bool DEntradaKeyDown(QObject* remetente, int tecla, Qt::KeyboardModifiers shift);
  // The character a key press carries for the entry rules: Enter, Esc and
  // backspace as their control characters; null for keys without text.
  static QChar CaractereDaTecla(const QKeyEvent* k);
  // Types a text into the entry field and presses Enter (the routes that
  // feed codes: search, kits, serials, the barcode reader, the scale).
  void LancarTexto(const QString& texto);
  // True when the quantity of the product may be sold; `excluido` is an item
  // row left out of what is already on the coupon (0: none).
  bool SaldoDisponivel(const QString& codigo, qint64 excluido, double qtde);
  void EstokClick();
  void EdCodigoFabricaKeyPress(QChar& tecla);
  void SigaCodigoFabricaClick();
  // The picture of the current item (`MostraFigura`) and the default logo.
  void MostraFigura();
  void MostraRarurevi();
  QLineEdit *EdCodigoFabrica = nullptr, *CodigoSerial = nullptr;

  // --- discounts and surcharges, the item panel (balcao_desconto.cpp) -------
  // `DescontoClick` (F10, `BtCxDesconto`): the item panel for a new item
  // (with a fiscal printer) or for the current one.
  void DescontoClick();
  // A key typed in a field of the item panel (Enter "\r", Esc "\x1b"); the
  // key comes back null when it was taken.
  void DescontoPKeyPress(QLineEdit* campo, QChar& tecla);
  void DescontoPExit();
  void DescontoRExit();
  void AcrescimoPExit();
  // Closes the item panel; the panel's own "Esc" button passes true.
  void DescontoSaidaClick(bool botaoEsc = false);
  // The code field of the item panel: a new item by its code, F2 the search.
  void DbCodigoKeyPress(QChar& tecla);
  void DbCodigoChange();
  void DbProdutoExit();
  // The unit-conversion group.
  void UEChange();
  void U_QuantidadeChange();
  void ConversorUnidadeSigaClick();
  void ConversaoKeyPress(QLineEdit* campo, QChar& tecla);
  // The whole-sale discount of the payment panel.
  void DescontoPercentualChange();
  void DbDescontoExit();
  void DescontoPercentualExit();
  // F2 in a field of the payment panel: the discount settled, then the
  // payment confirmed.
  void DescontoPercentualKeyDown(QWidget* campo);
  // Every item between its promotion price and its sale price.
  void DescontoEspecialCaixaClick();
  // The tax totals of a recorded sale (base, ICMS, IPI, substitution).
  struct TotaisNota {
    double Base = 0, Icms = 0, Ipi = 0, BaseSubstituicao = 0, Substituicao = 0;
  };
  TotaisNota CalculaIcms(const QString& empresa, const QString& numero);
  QLineEdit *DbCodigo = nullptr, *DbQuantidade = nullptr, *DescontoP = nullptr, *DescontoR = nullptr,
            *AcrescimoP = nullptr, *AcrescimoR = nullptr, *AcrescimoTotal = nullptr, *U_Unidade = nullptr,
            *U_Relacao = nullptr, *U_Quantidade = nullptr, *U_PrecoUnitario = nullptr, *U_PrecoTotal = nullptr;
  QToolButton *DescontoSaida = nullptr, *SpeedButton1 = nullptr, *ConversorUnidadeSiga = nullptr;
  QLabel* LbAcrescimoDesconto = nullptr;

  // --- the item grid, item removal, seller and customer (balcao_venda.cpp) --
  // A key typed in the item grid (`DbgVendaxKeyPress`); null when taken.
  void DbgVendaxKeyPress(QObject* remetente, QChar& tecla);
  void DbgVendaxEnter();
  // `BtCxExcluirClick`: the button passes itself; F4 and the captures pass
  // no sender.
  void BtCxExcluirClick(QObject* remetente = nullptr);
  // The position of an item (1-based) zero-filled to a width.
  QString PosicaoReferente(int posicao, int largura);
  // The item column a grid column shows ("precovenda").
  static QString ColunaDaGrade(int coluna);
  // Data of a grid cell: the item's print mark, and (first column) an item
  // taken from another company's stock.
  static constexpr int PapelImprimiu = Qt::UserRole + 1, PapelOutraEmpresa = Qt::UserRole + 2;
  // A grid row drawn by its item: background by the record number, struck
  // out in red when cancelled, italic when printed, silver for services,
  // lime for goods taken back.
  // `itens` are the line's cells, in column order (a new line's before they
  // enter the grid, so that no change is announced cell by cell).
  static void estiloDaLinha(const QList<QTableWidgetItem*>& itens, const QFont& base, const QString& imprimiu,
                            const QString& tipoProduto, const QString& tipo, const QString& empresa, qint64 recno);
  void VendedorClick();
  void VerClienteClick();
  void CbTipoPrecoChange();
  // The price fields of the product query shown for the tier in force; a
  // grid of the product query shows only these.
  QStringList PrecosVisiveis;
  // A key of the payment panel's fields; null when taken.
  void DocKeyPress(QChar& tecla);
  void Valor1Enter();
  void ObservacaoCupomChange();

  // --- kits, serial numbers and the exchange (balcao_kit_serie.cpp) -------
  // `BtKit`: the kit window; the kit chosen is keyed in the entry field.
  void KitClick();
  // The components of a kit keyed as items (quantity: the kits on display).
  void LancarKit(const QString& kit, const QString& empresa);
  // Every serial number from the first to the last keyed, zero-filled to
  // the first's length.
  void LancarSerial(const QString& primeiro, const QString& ultimo);
  // The serial panel: open, a key in it (Enter adds the serial typed, Esc
  // turns the list into items), "Efetivar", "Excluir", "Esc".
  void BtSerieClick();
  void CodigoSerialKeyPress(QChar& tecla);
  void SigaSerialClick();
  void SerieExcluirClick();
  void SerieSairClick();
  void TotalSerial();
  // `BtTroca` (F6): the exchange window for the goods brought back.
  void BtTrocaClick();
  QFrame* PnSerialRestante = nullptr;
  QLabel* SerialProduto = nullptr;
  QLineEdit *SerialTotal = nullptr, *SerialLancar = nullptr;
  QTableWidget* DbgSerie = nullptr;
  QToolButton *SigaSerial = nullptr, *SerieExcluir = nullptr, *SerieSair = nullptr;

  // --- barcode reader and scale (balcao_dispositivos.cpp) -----------------
  // The reader thread on the port; false (after the message) when the port
  // cannot be opened.
  bool AbrirPortaLeitorSerial(const QString& porta);
  void FecharPortaLeitorSerial();
  // `ComPort1` set up from the terminal's reader settings and opened when a
  // model other than the thread's is set; false (after the port's own
  // message) when it cannot be opened.
  bool ConfigurarComPort1();
  void ComPort1RxChar();
  // The scale of the terminal started for its model (`InicializaBalanca`).
  void InicializaBalanca();
  // One Filizola reading: the weight text of 9 characters (whole grams).
  QString PesoBalanca(const QString& modelo);
  // The weight item entry takes for a weighed product, in kilograms (0:
  // the quantity as it was).
  double PesoDaEntrada(const QString& modelo);
  void TempoBalancaTimer();
  void BotaoBalanca();
  void CommBalancaRxChar(int count);
  void CommBalancaError(int erros);
  QSerialPort* ComPort1 = nullptr;
  TComm* CommBalanca = nullptr;
  TMultlinha* LeitorSerialThread = nullptr;

  // --- captures of documents of other stations (balcao_capturas.cpp) ------
  // F9 / `BtPreVenda`: a counter pre-sale; afterwards its number shown.
  void CapturarBalcaoClick();
  // F7 / `BtDav`: a quote, or a DAV in the PAF edition.
  void BtCaixaCapturarOrcamentoClick();
  void BtCapturarPrePedidoClick();
  void BtCapturarOrdemServicoClick();
  // The product confirmation of the item entry; true when accepted.
  bool ConfirmaProdutoCaptura(const QString& codigo, const QString& descricao, const QString& empresa,
                              const QString& preco, const QString& fabricante);
  // A line of a captured document: its item's values, and whether it was
  // cancelled where the document was prepared.
  struct TLinhaCapturada {
    QList<QPair<QString, QVariant>> Valores;
    bool Remover = false;
    // Run just before the line is posted (the product read beside it made
    // the one the rules check).
    std::function<void()> Antes;
  };
  // The lines of a captured document posted through the item rules in their
  // order, written together where the item rows held are the whole table
  // (one insert for the lines up to a cancelled one), each then sold on the
  // coupon in the PAF edition; a cancelled line leaves the sale again
  // through the item removal as soon as it was sold, before the lines after
  // it. A line the rules refuse is left out. True when the item rows held
  // took every row written as it was written (no line left through the
  // removal nor was written apart from a batch): they need no reading.
  bool LancarLinhasCapturadas(const QList<TLinhaCapturada>& linhas);
  // The documents the terminal holds released (with the sale cleared; at
  // the opening `sempre`, whatever an abnormal end left).
  void LiberarCapturas(bool sempre = false);
  // On while a captured line leaves through the item removal.
  bool RemovendoCapturado = false;

  // --- the sale saved as a quote (balcao_orcamento.cpp) ---------------------
  void BtEmitirOrcamentoClick();

  // --- clock, unattended coupon and tools (balcao_relogio.cpp) -------------
  // Date with its weekday, time, and the replication indicator.
  void RelogioTimer();
  // One pending pre-sale (else the first pending quote or DAV) sold
  // without the cashier.
  void TimerCupomTimer();
  // Leaving payment amount n (1 to 3): the next amount takes what is left.
  void CorSaida(int n);
  void BtInfoClick();
  void InfoSairClick();
  void EdInfoKeyPress(QChar& tecla);
  // Right button: the help topic named after the control.
  void SocorroVarnel(QWidget* controle);
  void BtCxHelpClick();
  void CalcularClick();
  void CalendarioClick();
  void BtCxUtilClick();
  void BtPafClick();
  void btFarmaConsultaClick();
  QLabel* ImReplicacao = nullptr;
  QToolButton* InfoSair = nullptr;

private:
  // Its filters and the connections its base's end would still reach.
  TFimDaJanela m_fim;
  void ligarCapturas();
  void capturaConcluida();
  void ligarRelogio();
  void montarPainelSerie();
  void mostrarListaSerie();
  bool m_marcaParLeitor = false;
  QString m_quadroBalanca;
  TPesagemAutomatica m_pesagemAutomatica;
  QObject* m_teclasItens = nullptr;
  void ligarItens();
  void entradaEnter(QObject* remetente);
  // A payment typed while an item printed (the printer's wait hands on the
  // keys typed meanwhile) opened the payment panel or closed the sale onto
  // its change: once the item's entry is over the keys stay there.
  bool pagamentoNaTela() const;
  // True when the row appended waits for the factory-code panel.
  bool lancarCodigo(QObject* remetente, QString codigo);
  void lancarPendente();

protected:
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  // Focus colours of the edits (`CorEntrada`, `CorSaida`).
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  // The item grid's columns by their share of the grid's width, the
  // description taking what the shares leave, so the grid fills its frame
  // whatever the screen (run again whenever the grid changes size).
  void ajustarColunasGrade();
  TConfiguracaoCaixa m_config;
  QString m_sistema;
  // The window the register was opened from: the keys go back to it.
  QPointer<QWidget> m_quemAbriu;
  // The panel's amounts being stored (see gravarValoresPainel).
  bool m_gravandoValores = false;
  std::unique_ptr<TCaixaDb> m_caixaDb;
  QString m_ordemItens, m_clientePadrao, m_vendedorPadrao, m_formasComDias;
  bool m_recusada = false, m_flagFiguras = false, m_flagTipoPreco = false, m_notaSimples = false,
       m_fechandoPorErro = false, m_destruido = false;
  QList<QToolButton*> m_botoes;
  QHash<QToolButton*, QPair<QPixmap, QPixmap>> m_figuras;
  std::function<void()> m_acaoGrade;
  QObject* m_appOnMessage2 = nullptr;
  QVBoxLayout* m_colunaDireita = nullptr;
  QHBoxLayout* m_linhaProdutos = nullptr;
  QHBoxLayout* m_linhaTotal = nullptr;  // the total, as wide as the item panel above it
  int m_fonteGrade = 0;
  // The item rows' generation the grid shows (0: none), and each line's
  // share of the sums under it, line by line as the grid shows them.
  quint64 m_geracaoGrade = 0;
  // The grid's scroll to its last line waits for the screen's turn.
  bool m_rolagemPendente = false;
  std::vector<TSomasCaixa> m_somasLinhas;
  int larguraDaTela() const;
  void montarTela();
  void recusar(const QString& texto, const QString& titulo, const QString& tipo = QStringLiteral("OK"));
  // The grid brought up to the item rows: only the line a change of one
  // row touched, nothing when it shows them already; `inteira` makes every
  // line again (the screen's colours or font may have changed).
  void preencherGrade(bool inteira = false);
  // The sums of the lines the grid shows, when it shows the item rows as
  // they are now (added in the rows' order); false otherwise.
  bool SomasDaGrade(TSomasCaixa& somas) const;
  // The columns of a line's share of the sums, found once in the item rows.
  struct TColunasSomas {
    int Imprimiu = -1, Tipo = -1, Total = -1, Desconto = -1, Qtde = -1;
    explicit TColunasSomas(const TConsulta& q);
    // The share of the current row.
    TSomasCaixa Parte(const TConsulta& q) const;
  };
  void gravarVendedorCliente(const QString& vendedor, const QString& cliente);
  void FormDestroy();

  // item panel (balcao_desconto.cpp)
  QObject* m_teclasDesconto = nullptr;
  // The coupon note's change handler: attached while the payment panel is
  // open, so the panel's own clearing and pre-fill leave the sale's note
  // (a captured DAV's plate) as it was.
  QMetaObject::Connection m_observacaoLigada;
  void montarPainelDesconto();
  void mostrarItemNoPainel();
  // The typed text of a panel field into its column of the item.
  void gravarCampoDoPainel(QLineEdit* campo);
  // The unprinted new row of the panel dropped (nothing printed); false
  // when the current row was printed.
  bool descartarItemDoPainel();
  // The item panel's price field opened to the cashier.
  bool m_precoLiberado = false;

  // grid and removal (balcao_venda.cpp)
  void ligarVenda();
  QObject* m_teclasVenda = nullptr;

  // closing (balcao_fechamento.cpp)
  TFechamentoVenda fechamentoDaSessao() const;
  bool gravarFechamento(TVendaGravar& venda, const TFechamentoVenda& f);

  // payment panel (balcao_pagamento.cpp)
  void montarPainelPagamento();
  void comoPagar();
  void executarPagamento();
  void gravarValoresPainel();
  void mostrarValoresPainel();
  void preencherFormas();
  double valorPagamento(int n);
  TEntradaPlano entradaPlano();
  TArrastePainel* m_arrastePagamento = nullptr;
  // A surcharge on line 2 changes the header's PAGAMENTO2; the amount typed
  // before it is kept so that a second plan starts from it again.
  double m_pagamento2Base = 0, m_pagamento2Acrescido = 0;
  bool m_acrescimo2 = false;
};

extern TBalcao* Balcao;

// The reader model the last opening read: kept for the next creation.
extern QString ModeloLeitorSerial;

// Working state of the register read by the sale steps: the sale total, the
// price tier of the register (the combo's index as text), the ICMS rate of
// the customer and the captured DAV number passed to the coupon.
extern double TotalItensVenda;
extern QString TipoPrecoCaixa;
extern double IcmsCliente;
extern QString NumeroDavCupom;
// Item entry: the quantity for the next item, the discounts and goods taken
// back of the sale (`SomaTotal`), and the kit or serial launch feeding the
// entry (no price choice then).
extern double QtdeMultiplicar;
extern double DescontoItensVenda;
extern double TotalTroca;
extern bool LancandoKitSerial;

// Payment state of the sale (balcao_pagamento.cpp): the goods taken back,
// the exchange voucher, the change due, the payment codes for the fiscal
// coupon, the coupon counter of the card payments and the customer without
// a taxpayer number.
extern double ValorValeTroca;
extern QString TextoTroco, CooVenda;
extern QString CodigoFormaCupom1, CodigoFormaCupom2, CodigoFormaCupom3, CodigoFormaCupom4;
extern bool ClienteSemDocumento;
// The number of the document captured into the sale (empty: none), the
// captured pre-sale number for the coupon and the terminal it came from.
extern QString NumeroCapturado, NumeroPreVendaCupom, MaquinaCapturado;
// The note of the sale's coupon, as typed in the payment panel.
extern QString ObservacaoCupomVenda;
