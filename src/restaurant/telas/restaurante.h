// The restaurant hall (`TRestaurante`, global `Restaurante`): the main sale
// screen of the restaurant edition. The main menu opens it in table mode
// ("TRestaurante.AtendimentoMesas"); the counter, delivery and fast-food
// modes are entries of their own. The screen shows the tables of this
// workstation on a map and in a grid, keeps one table in focus and shows
// its sale; the sale data live in the restaurant data module `MelvoraDb`,
// which reaches the screen through `IFormRestaurante`.
//
// restaurante.cpp holds the frame (creation, settings, timers, closing,
// the small buttons, hover pictures); restaurante_mesas.cpp the table map
// and the table states; restaurante_venda.cpp a table's sale and its item
// grid; restaurante_campos.cpp the field rules every panel's fields share.
// The settings are read once, when the screen is created.
#pragma once

#include <cstdint>

#include <QHash>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "restaurant/dados/salao_dados.h"
#include "restaurant/regras/salao_regras.h"
#include "restaurant/telas/form_restaurante.h"

class QCheckBox;
class QComboBox;
class QBoxLayout;
class QFrame;
class TComm;
struct TItemSalao;
struct TFiguraFast;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TRegistroEditavel;
namespace EfetivarPagamento {
struct TPlanoMesa;
struct TEntradaPlanoMesa;
struct TEntradaCaixaMesa;
struct TLinhaCaixaMesa;
}  // namespace EfetivarPagamento

class TRestaurante : public QWidget, public IFormRestaurante {
  Q_OBJECT
 public:
  explicit TRestaurante(QWidget* parent = nullptr);
  ~TRestaurante() override;

  // The main menu's table entry: the screen created when not open, table
  // mode, the focus in `DbMesa`. Null when the screen could not be created.
  static TRestaurante* AbrirMesas();

  // --- frame (restaurante.cpp) ---------------------------------------------------
  void FormCreate();
  void AssimilaConfiguracao();
  void FormShow();
  void AtendimentoMesas();
  void RelogioTimer();
  void TempoRefreshTimer();
  // `BtRestauranteSaida`: asks, then closes.
  void SairClick();
  // "?" asks first; false when the user stays.
  bool FecharArquivos(const QString& pergunta);
  void CalcularClick();
  void UtilClick();
  void BtPafClick();
  void BtRelatorioRestauranteClick();
  // The on-screen keypad at a field, in touch mode.
  void AtivarClick(QWidget* campo);
  // A field entered: light yellow (the item grid aside), the item insert
  // block lifted for `DEntrada`, the discount and payment panels hidden.
  void SomePanel(QWidget* campo);
  // Right button: the help topic named after the control.
  void AjudaControle(QWidget* controle, Qt::MouseButton botao);
  void BotaoMove(QToolButton* botao);
  void ResetaBotao(QToolButton* botao = nullptr);
  // The two pictures of a button (normal, highlighted) and its base name.
  QPair<QPixmap, QPixmap> Figuras(QToolButton* botao) const;
  static QString BaseFigura(const QString& botao);
  // The shop's today and now: the hub's (the server's clock, read at most
  // once a second), or this computer's while the hub has none.
  static QDate HojeDoHub();
  static QDateTime AgoraDoHub();
  const RegrasSalao::TAjustesSalao& Ajustes() const { return m_ajustes; }
  // `FiltroMesas` as its statement text (" where ...").
  QString FiltroMesas() const;

  // --- the table map (restaurante_mesas.cpp) ------------------------------------------
  // Rebuilds the map (and, on the linear page, repositions the grid); the
  // refresh timer as caller rebuilds quietly.
  void MontaMesa(QObject* chamador);
  // The map after an item posted at `pedido` on table `recnoMesa`: the rows
  // last read take the table's new state and order in place, quietly (read
  // again when they do not hold it).
  void MontaMesaComPedido(qint64 recnoMesa, const QDateTime& pedido);
  void SetaMesaPerifericaNovo(const QString& mesa);
  void PaginaChange();
  void ReservarMesa();
  void DbMesaEnter();
  // The exit rule of `DbMesa`; false when the table was refused.
  bool DbMesaSaida();
  // The table of the first icon of the map (empty when the map is empty).
  QString PrimeiraMesaDoMapa() const;
  // Item `linha` of a table list (the map, the fast-food "Mesas" list)
  // brought to table `mesa` with icon `icone` (-1: none), made when the list
  // is shorter: the items are kept in place, and a rebuild changes only what
  // changed (a caption or an icon set again has the list measure and draw
  // that item again).
  QListWidgetItem* ItemDaLista(QListWidget* lista, int linha, const QString& mesa, int icone);
  // The map's selection: the table of the icon put in focus with its sale.
  void ArvoreItem(QListWidgetItem* item);
  // The grid of the table dataset filled again from its rows.
  void MontaGradeMesas();
  RegrasSalao::TContagemMesas Contagem() const { return m_contagem; }

  // --- the scale (restaurante_balanca.cpp) ---------------------------------------------
  // Opened at the configuration load by its model ("Filizola BP15", "Filizola
  // MF-C 30", "Toledo", "C&F P15"); a failure is told and the hall opens.
  void AbrirBalanca();
  // One reading; only the timer's (`chamador` the timer) posts automatically.
  void TempoBalancaTimer(QObject* chamador);
  QString PesoBalanca(const QString& modelo);
  // Bytes of the "C&F P15": CR ends a frame, a frame with "N0" shows its net
  // weight (the gross when the net is 0).
  void CommBalancaRxChar(const QByteArray& recebido);
  // The weight of a frame's field ending at `letra`, three decimals.
  static QString GetPeso(const QString& quadro, QChar letra);
  void CommBalancaError(int erros);
  // The weight posted with the automatic weighing product on the table in
  // focus (table "001" when none), or only put in the quantity.
  void PesoConstante();
  // The weight a weighable product takes as its quantity: the scale read
  // once (the "C&F P15"'s last frame taken off the panel), nothing when
  // there is no scale or it weighs nothing.
  std::optional<double> PesoParaItem();
  TComm* CommBalanca = nullptr;

  // --- fast-food picture lists (restaurante_fast.cpp) ---------------------------------
  // Groups, then the products of the first group.
  void MontaGrupo();
  void MontaProduto(const QString& grupo);
  // The kits; none hides the kit panel and the groups take its room.
  void MontaKit();
  // The product at a position of the list: its name, unit price and the
  // price of the fast-food quantity, and its ICMS rate.
  void EscolheProduto(int posicao);
  // Every product of a kit posted at its quantity and price.
  void EscolheKit(const QString& descricao);
  // The fast-food posting of the product chosen.
  void BtFastLancarClick();
  QListWidget *ListGrupo = nullptr, *ListProduto = nullptr, *ListKit = nullptr;
  QFrame* PnKit = nullptr;
  QLabel *LbFastDescricao = nullptr, *LbFastUnitario = nullptr, *LbFastTotal = nullptr;
  QLineEdit* QtdeFast = nullptr;
  // The product list's codes by position (as long as the list).
  QStringList CodigosFast;
  QString CodigoFast;
  double PrecoFast = 0, AliquotaFast = 0;

  // --- a table's sale (restaurante_venda.cpp) -----------------------------------------
  // Opens (or takes up again) the sale of the table in focus; its number,
  // or empty when it stopped (the user told).
  QString CriaVenda();
  // Frees a table; empty: the one in focus, with a message.
  void LiberarMesa(const QString& mesa = QString());
  void LimparDados();
  void DbgVendaEnter();
  void DbgVendaDblClick();

  // --- field rules (restaurante_campos.cpp) -------------------------------------------
  void CorEntrada(QWidget* campo);
  // False when a rule refused the field (message shown, focus kept).
  bool CorSaida(QWidget* campo);
  // A field of a panel bound to the two handlers (and the keypad).
  void LigarCampo(QWidget* campo);

  // --- item entry (restaurante_itens.cpp) -----------------------------------------------
  // A key in the entry (steps before Enter: the customer and the waiter
  // first, the key filtered); true when it was consumed.
  bool DEntradaKeyPress(QKeyEvent* tecla);
  // Enter in the entry: the product typed posted into the sale of the table
  // in focus.
  void LancarProduto();
  // The hall's keyboard map (Alt keys, F2 to F12); true when consumed.
  bool DEntradaKeyDown(QWidget* campo, QKeyEvent* tecla);
  // Enter and Esc between the hall's fields; true when consumed.
  bool DbgVendaKeyPress(QWidget* campo, QKeyEvent* tecla);
  // F2: the product search; the product chosen is posted.
  void EstokClick();
  void VerClienteClick();
  // The waiter panel (F8): open, choose (Enter), leave (Esc).
  void VendedorClick();
  void VendedorSigaClick();
  void VendedorSaidaClick();
  bool ListaVendedoresKeyPress(QKeyEvent* tecla);

  // --- kitchen orders and notes (restaurante_cozinha.cpp) ----------------------------------
  // The kitchen slip of the current item on its product's printer (the
  // network name when the first is not installed here), marked sent.
  void ImprimirProduto(const QString& impressora, const QString& impressoraRede, const QString& papel) override;
  // The print and reprint command (`BtImp`, F12, `BtReimpressaoCozinha`);
  // without a sender the current item is sent again.
  void BtImpClick(QObject* sender);
  // After a payment: the kitchen work table's dataset closed when empty.
  void ImpGrupo();
  // Alt+D: the kitchen note of the current item; the note panel's commands.
  void ObservacaoCozinhaAltD();
  void BtObsCozinhaClick();
  void ObservacaoSigaClick();
  void ObservacaoSaidaClick();
  void ObservacaoCancelarClick();
  void ObsPreDefinidaClick();

  // --- pizza by slices (restaurante_pizza.cpp) --------------------------------------------
  // F9: the pizza panel opened on an emptied list of flavours.
  void BtPizzaClick();
  // A flavour as typed in the grid's last row (the main one when no code is
  // typed on the first); false when its rules refused it (told).
  bool AdicionarSabor(const QString& codigo, const QString& fatias, const QString& obs);
  // The flavour grid filled again from the flavours.
  void MontaPizza();
  // Keys of the panel's fields; true when consumed.
  bool PizzaKeyPress(QWidget* campo, QKeyEvent* tecla);
  // F3 on the main flavour or the flavour row: the product search of the
  // company (of the main flavour's subgroup once it is set).
  void PizzaPesquisaF3(bool principal);
  void PizzaSaidaClick();
  void PizzaCancelarClick();

  // --- the payment panel (restaurante_pagamento.cpp) ------------------------------------
  // `PnForma` opened for the table in focus (F5); filled when the table
  // field is left.
  void ComoPagarClick() override;
  // The first form chosen; the first amount focused (leaving the table
  // field loads the bill, as the user's own move does).
  bool PagamentoAberto() const override;
  void DefinirForma1(const QString& forma) override;
  void FocarValorPagamento1() override;
  // The table typed: checked, its service and bill, the panel filled;
  // false when refused (told, the focus on the field).
  bool EdMesaPagamentoExit();
  // The bill and the default forms and amounts; an earlier posting of the
  // sale is asked about (and marked to be redone by the next payment).
  // False when it stopped.
  bool ComoPagarProdutos();
  void EncheFormaPagamento();
  void ImFormaClick();
  void ValorPagamento1Enter();
  void Forma1Enter();
  // Closes the panel; the tip item goes unless the sender is `DEntrada`.
  void SaidaFormaClick(QObject* sender = nullptr);
  // Enter and Esc of the table field, the kitchen note and the transfer
  // panel's fields; true when consumed.
  bool TransferePress(QWidget* campo, QKeyEvent* tecla);
  // `BtPreConta`: the pre-bill dialog of the table being paid or in focus.
  void PreContaClick();
  // The amount typed in `ValorPagamento<n>` into the scratch payment row,
  // and the twelve fields shown again from it.
  void GravarValorPagamento(int n);
  void MostrarPagamentos();
  // The sale whose earlier posting the next payment redoes (empty: none).
  QString RefazerLancamentos() const { return m_refazerLancamentos; }

  // --- service charge and tip (restaurante_servico.cpp) ----------------------------------
  // The service button of a table: its state shown, or toggled (mode "S").
  void DefineBotaoServico(const QString& mesa, const QString& modo = QString());
  void BtServicoClick(QObject* sender);
  // A delivery order's fee: its service row, at the price of the product
  // "TXSERVICO", put on and taken off by the payment panel's service button,
  // whose caption follows the row (a delivery order has no table).
  void TaxaDeEntregaClick();
  void MostrarTaxaDeEntrega(bool cobrada);
  bool EdRepiqueExit();
  void EdRepiqueChange();

  // --- paying (restaurante_efetivar.cpp) -------------------------------------------------
  // "F2 - Efetivar Pagamento": the button or its key give the sender (the
  // coupon then asks for the customer's CPF); the data module runs it
  // without one.
  void ExecutarPagamento(QObject* sender);
  // The instalments of the panel into `pagartmp` (the panel hidden); the
  // plan, with the change and a form missing from the table.
  EfetivarPagamento::TPlanoMesa PagarAVistaClick(const EfetivarPagamento::TEntradaPlanoMesa& entrada);
  // The cash entries of a paid sale (table or "FOOD" mode).
  std::vector<EfetivarPagamento::TLinhaCaixaMesa> LancarCaixa(const EfetivarPagamento::TEntradaCaixaMesa& entrada);
  // A payment a stop left between its coupon and its recording, and a
  // coupon the printer holds open, settled (fiscal_printer/cupom_venda.h) at the
  // opening of each of the hall's screens and before every coupon: recorded
  // once when the coupon closed (ended first when it was paid whole),
  // dropped with the table still open and the coupon cancelled when not;
  // the user told in one message. False while the printer cannot tell (no
  // new coupon may open).
  bool AcertarPagamentoPendente();
  void ImprimirComprovantePagamento(const QString& numero, const QString& mesa, const QString& troco,
                                    const QString& total, const QString& garcom);
  void ImprimirContraVale(const QString& numero, const QString& valor);
  // The counter's product tickets ("V A L E") and entry tickets.
  void ImprimirTicketsProduto(const QString& numero);
  void ImprimirIngresso();

  // --- discounts, surcharges and the panel keys (restaurante_desconto.cpp) --------------------
  void DescontoClick();
  bool DescontoPKeyPress(QWidget* campo, QKeyEvent* tecla);
  bool DescontoPExit();
  bool DescontoRExit();
  bool AcrescimoPExit();
  bool AcrescimoRExit();
  void DescontoSaidaClick();
  bool DbDescontoExit();
  bool DbDescontoKeyPress(QKeyEvent* tecla);
  void DescontoPercentualEnter();
  bool DescontoPercentualExit();
  bool DescontoPercentualKeyPress(QKeyEvent* tecla);
  bool DocKeyPress(QWidget* campo, QKeyEvent* tecla);
  bool DescontoPercentualKeyDown(QWidget* campo, QKeyEvent* tecla);
  // The bill's rows of a code ("TXSERVICO", "REPIQUE") added up, 0 without one.
  double TotalDoCodigoNaConta(QLatin1String codigo);
  // A bill discount as the percent of the open bill's items it comes off.
  double PercentualSobreItens(double desconto);

  // --- table and item transfer (restaurante_transferencia.cpp) -------------------------------
  void BtTransferenciaMesaClick();
  void BtTransfereSigaClick();
  void BtTransferenciaItemClick();
  void BtTransfereSaidaClick();

  // --- counter and delivery (restaurante_delivery.cpp) --------------------------------------
  // The main menu's counter and delivery entries: the screen created when
  // not open and put in that mode. Null when it could not be created.
  static TRestaurante* AbrirBalcao();
  static TRestaurante* AbrirDelivery();
  void AtendimentoBalcao();
  void AtendimentoDelivery();
  // The open orders, newest first; `numero` selected (empty: the first).
  void MontaDelivery(const QString& numero);
  // The order of a row of the grid shown.
  void DbgDeliveryLinha(int linha);
  void BtIncluirDeliveryClick();
  // `CriaVenda` on the delivery page: a new order for `ClienteDelivery`;
  // its number, empty when none was created.
  QString CriaVendaDelivery();
  // The customer button: from `BtIncluirDelivery` the search chooses the
  // customer of the next order, from `BtRestauranteCliente` the customer
  // of the table or of the order shown.
  void VerClienteClick(QObject* sender);
  // Leaving a field of the delivery panel: the amounts and the change.
  void ValorPagoDelivery1Exit(QWidget* campo);
  // Enter on the change: the order's paid amount, the checks, the slip.
  void EdValorTrocoEnter();
  void ImpDeliveryClick();
  void PrintDelivery();
  void ImprimirDelivery(const QString& papel);
  void BtCancelarPedidoClick();
  void BtFazendoClick();
  void BtViajandoClick();
  void BtConcluidoClick();
  // Esc of the side panels (kitchen note, transfer, delivery payment).
  void SaidaClick();
  // F4 and `BtRestauranteExcluir`: the current item cancelled through the
  // item-cancel dialog (a table without items is freed).
  void ExcluirClick();
  // The customer the next order is created for.
  QString ClienteDelivery;

  // --- fast food (restaurante_fastfood.cpp) -------------------------------------------------
  static TRestaurante* AbrirFastFood();
  void AtendimentoFastFood();
  void FastFoodMontaTela();
  void FastFoodMostraTotal() override;
  void PgFastGridChange();
  // The tables of the "Mesas" page; the refresh timer as caller rebuilds
  // quietly. With `pedido` (a line just posted on that table at that time)
  // the rows last read take it in place, quietly, as the map does.
  void MontaMesaFast(QObject* chamador, std::optional<std::pair<qint64, QDateTime>> pedido = std::nullopt);
  // The sale of the table typed in `FastMesa` (told when it does not exist).
  void MontaItensMesaFast();
  // The sale `numero` of the table in focus on the "Mesas" page: its
  // header, lines, total and grid (`lancada`: right after a line launched
  // on it, which the lines held take without reading them all again).
  void MostraVendaMesaFast(const QString& numero, bool lancada);
  void FastMesaChange();
  // After a payment: the order emptied, or the table freed ("Mesas").
  void FastLimparDados();
  void BtFastImpClick();
  void BtFastSaidaClick();
  void DbgFastFoodCellClick();
  // The grids of the order and of the table's sale filled again.
  void MontaGradeFast();
  void MontaGradeMesaFast();
  // The order's total (lines not removed) in the workstation's `itbalcao`.
  double TotalItBalcao() const;
  // Table mode of the panel (the "Mesas" page's fields shown).
  bool ModoMesaFast() const;
  double TotalFastFood() const override { return TotalAPagar; }

  // --- fast-food payment (restaurante_fastpagar.cpp) ----------------------------------------
  void BtFastPagarClick();
  void BtFastExecutarPagamentoClick();
  // The instalments of the payment and the change shown.
  void FastPagarAVistaClick();
  void BtFastSairPagamentoClick();
  void BtxClick(int n);
  // The panel's amounts and discount typed put in the scratch row (as a
  // field bound to it posts its value when left), and shown back as the
  // row holds them after a field rule changed them.
  void LerValoresFast();
  void MostrarValoresFast();
  // The payment forms of the panel (cash only in the first).
  void EncheFormasFast();
  // The sale a fast-food payment wrote from the order taken back (stock
  // returned), only while no payment of it was recorded.
  void DesfazerVendaFast(const QString& empresa, const QString& numero, const QString& maquina);
  // The service toggle of the fast-food payment panel (a table on "Mesas").
  void BtFastServicoClick();
  // Keys of the fast-food panel and of its payment panel; true when consumed.
  bool TeclaFast(QWidget* campo, QKeyEvent* tecla);
  // The fast-food sale being paid and its order number ("Senha").
  QString NumeroVendaFast;
  int SenhaPainel = 0;
  QString TrocoTexto;

  // --- IFormRestaurante ---------------------------------------------------------------
  TOpcoes Opcoes() const override;
  QString MesaFocada() const override;
  void DefinirMesaFocada(const QString& mesa) override;
  QString NumeroVendaAtual() const override { return m_numeroVendaAtual; }
  void DefinirNumeroVenda(const QString& numero) override;
  QString NomeCliente() const override;
  void DefinirNomeCliente(const QString& cliente) override;
  void DefinirPerfil(const QString& perfil) override;
  void DefinirNomeVendedor(const QString& vendedor) override;
  QString CaixaCliente() const override { return m_ajustes.CaixaCliente; }
  QString TotalDisplay() const override;
  void DefinirTotalDisplay(const QString& total) override;
  QString PnDescTot() const override;
  void DefinirPnDescTot(const QString& desconto) override;
  QString DbPessoas() const override;
  void DefinirDbPessoas(const QString& pessoas) override;
  QString EdObsCozinha() const override;
  void LimparEdObsCozinha() override;
  void AcrescentarEdObsCozinha(const QString& linha) override;
  void DefinirGarcomProduto(const QString& garcom) override;
  TPagina Pagina() const override;
  bool PnFastFoodVisivel() const override;
  bool PnBalcaoVisivel() const override;
  void FocarEntrada() override;
  void FocarDbMesa() override;
  void FocarDbPessoas() override;
  void FocarDbgVenda() override;
  void MontaVenda() override;
  void MudaTituloProdutos() override;
  void ExecutarPagamentoClick() override;
  void PizzaSigaClick() override;
  int PizzaFatia() const override;
  QString PizzaSubGrupo() const override;
  double PizzaValor() const override;
  void DefinirPizzaValor(double valor) override;
  void FocarDbgPizza() override;
  void ColunaPizza(const QString& campo) override;
  void DestacarDbgDelivery() override;

  // --- components ------------------------------------------------------------------------
  // Header.
  QLabel *NomeUsuario, *DataNow, *HoraNow, *NomeClienteRotulo, *NumeroCx, *PnVersao, *PnGarcon, *NomeVendedor,
      *NumeroVenda, *MesaFocadaRotulo, *TotalDisplayRotulo, *LogoMelvora;
  // Table area.
  QFrame* PnMesas;
  QTabWidget* Pagina_;
  QWidget *PgPeriferica, *PgLinear, *PgDelivery;
  QListWidget* Arvore;
  QFrame* PnLegenda;
  QLabel *QtAtivas, *QtPreConta, *QtMesaLivre, *QtSemconsumo;
  QTableWidget *DbgMesas, *DbgDelivery;
  QLabel* PnBalcao;
  QFrame* PnPeso;
  QLabel* PesoLiquido;
  // Entry panel.
  QFrame* PnTipoAtendimento;
  QToolButton *BtRestauranteSaida, *BtRestaurantePizza, *BtRestaurantePagar, *BtRestauranteExcluir,
      *BtRestauranteCliente, *BtRestauranteProduto, *BtRestauranteGarcom, *BtRestauranteCalculadora,
      *BtRestauranteDesconto, *BtRestauranteUtil, *BtTransferenciaItem, *BtTransferenciaMesa, *BtObsCozinha,
      *BtRelatorioRestaurante, *BtReimpressaoCozinha, *BtPaf, *BtImp, *BtPreConta, *ImpDelivery;
  QLabel *CkMesa, *GarcomProduto, *CkQtde, *CkCodigo, *LbPessoas;
  QLineEdit *DbMesa, *QtdeProdutos, *DEntrada, *DbPessoas_, *EdEmpresaFocada;
  QComboBox* DbGarcomProduto;
  // Sale area.
  QLabel* LbProdutos;
  QFrame* PnTaxaServico;
  QPushButton* BtServicoGeral;
  QLabel* PnDescTotRotulo;
  QTableWidget* DbgVenda;
  QTabWidget* PgComplemento;
  QWidget *PgPerfil, *PgGarcom;
  QPlainTextEdit* Observacao;
  QTableWidget* DbgParcelas;
  QLabel *PnPerfil, *PnGarcomProduto;
  // The pizza panel.
  QFrame* PnPizza;
  QLineEdit *PizzaCodigo, *PizzaFatia_, *PizzaDescricao, *PizzaValor_, *PizzaOcupantes, *PizzaSubGrupo_;
  // The flavours listed, and the row the next one is typed in.
  QTableWidget* DbgPizza;
  QLineEdit *PizzaSaborCodigo, *PizzaSaborFatias, *PizzaSaborObs;
  // The waiter panel.
  QFrame* PnVendedor;
  QLabel* LbVendedor;
  QListWidget* ListaVendedores;
  // The kitchen-note panel.
  QFrame* PnObservacaoCozinha;
  QPlainTextEdit* EdObsCozinha_;
  // The payment panel `PnForma` (index 0 of the form and amount arrays unused).
  QFrame *PnForma, *PnPag1, *PnPag2, *PnPag3, *PnPag4, *PnCheque;
  QLabel *LbMesaPagamento, *LbTroco, *LbRepique;
  QLineEdit *EdMesaPagamento, *EdRepique, *EdContraVale, *EdServico, *ValorTotal, *DbDesconto, *DescontoPercentual;
  QComboBox* Forma[13];
  QLineEdit* ValorPagamento[13];
  QLineEdit* Contagem_[5];
  QLineEdit *Banco, *Agencia, *Doc, *NumeroCartao;
  QPushButton *BtServico, *Maquina, *SaidaForma, *ExecutarPagamentoNormal;
  QToolButton* ImForma;
  QCheckBox *CkPagamentoDetalhado, *CkContaDividida;
  // The item discount panel `PnDesconto`.
  QFrame* PnDesconto;
  QLineEdit *DescontoMesa, *DescontoProduto, *DescontoQtde, *DescontoTotal, *DescontoP, *DescontoR, *AcrescimoP,
      *AcrescimoR;
  QPushButton* DescontoSaida;
  // The delivery page's buttons and the delivery payment panel `PnPreDelivery`.
  QToolButton *BtIncluirDelivery, *BtCancelarPedido, *BtFazendo, *BtViajando, *BtConcluido;
  QFrame* PnPreDelivery;
  QLineEdit *EdPedidoDelivery, *ValorPagoDelivery1, *ValorPagoDelivery2, *ContraVale, *EdValorTroco;
  QComboBox *FormaDelivery1, *FormaDelivery2;
  // The fast-food panel.
  QFrame *PnFastFood = nullptr, *PnMesaFast = nullptr, *PnFastLancamento = nullptr, *PnFastIcones = nullptr;
  QTabWidget* PgFastGrid = nullptr;
  QWidget *PgGrid = nullptr, *PgMesas = nullptr;
  QTableWidget *DbgFastFood = nullptr, *DbgProdutos = nullptr;
  QListWidget* MesasFast = nullptr;
  QLabel *LogoFast = nullptr, *PnOperador = nullptr, *LbTotalGeral = nullptr, *LbDescFast = nullptr,
         *LbFastMesa = nullptr, *LbFastGarcom = nullptr, *QtAtivasFast = nullptr, *QtPrecontaFast = nullptr,
         *QtMesaLivreFast = nullptr, *QtSemConsumoFast = nullptr;
  QLineEdit* FastMesa = nullptr;
  QComboBox* FastGarcom = nullptr;
  QToolButton *BtFastLancar = nullptr, *BtFastExcluir = nullptr, *BtFastImp = nullptr, *BtPrecontaFast = nullptr,
              *BtFastFood = nullptr, *BtFastPagar = nullptr, *BtFastRelato = nullptr, *BtFastSaida = nullptr;
  // The fast-food payment panel `PnFastPagar`.
  QFrame* PnFastPagar = nullptr;
  QLabel* FastTotalPagar = nullptr;
  QComboBox* FastForma[5] = {};
  QLineEdit* Valor[5] = {};
  QPushButton* Btx[5] = {};
  QLineEdit *DbFastDesconto = nullptr, *DbFastPercentual_ = nullptr;
  QPushButton *BtFastServico = nullptr, *BtFastCalcular = nullptr, *BtFastSairPagamento = nullptr,
              *BtFastExecutarPagamento = nullptr;
  // The table transfer panel `PnTransferencia`.
  QFrame* PnTransferencia;
  QLineEdit *TransfereMesaOrigem, *TransfereMesaDestino, *TransfereMesaOcupante;
  QPushButton *BtTransfereSiga, *BtTransfereSaida;
  // Timers.
  QTimer Relogio, TempoRefresh, TempoBalanca;

  // The change of the payment being completed (`TrocoValor`), the cheque
  // counter of the instalments, and the ICMS rate of the last product
  // entered (the tip item takes it).
  double TrocoValor = 0;
  int NumeroChequeAtual = 0;
  double UltimoIcms = 0;

  // The total the fast-food payment is taking (`TotalAPagar`).
  double TotalAPagar = 0;
  // Counter mode: the map holds only the counter's table "BLC".
  bool ModoBalcao = false;


 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  // The fast-food product list filled with `produtos`, told when it stays
  // empty or when products lack their pictures.
  void mostrarProdutosFast(const std::vector<TFiguraFast>& produtos);
  RegrasSalao::TAjustesSalao m_ajustes;
  RegrasSalao::TContagemMesas m_contagem;
  QString m_mesaFocada, m_numeroVendaAtual;
  QHash<QToolButton*, QPair<QPixmap, QPixmap>> m_figuras;
  QList<QToolButton*> m_botoes;
  bool m_mostrado = false, m_mapaMontado = false, m_fechando = false;
  // The window the hall was opened from, given the keys back on closing.
  QPointer<QWidget> m_quemAbriu;
  QIcon m_iconesMesa[4];
  // The rows' generations the item grids show (hall, fast-food order,
  // fast-food table).
  quint64 m_geracaoVenda = 0, m_geracaoGradeFast = 0, m_geracaoGradeMesaFast = 0;
  // The item grid's column widths as last worked out, for the viewport's
  // width (none yet: -1) and the titles' font.
  int m_larguraVenda = -1;
  QFont m_fonteLargurasVenda;
  std::array<int, 8> m_largurasVenda{};
  // The scale label the last item was posted from (`EdBalanca`).
  QString m_etiquetaBalanca;
  // The scale's frame being received, the last Toledo weight taken and the
  // Filizola library's handle.
  QString m_quadroBalanca, m_ultimoPesoToledo;
  std::uint32_t m_handleBalanca = 0;
  QString m_refazerLancamentos;
  // `EdRepique`'s exit rule suspended while the tip field is reset.
  bool m_repiqueSuspenso = false;
  // The sale whose coupon the printer refused part-way through its payment
  // and still holds open in its closing (empty: none): the next F2 pays
  // the rest on that coupon.
  QString m_cupomEmCurso;
  // After a closing the printer did not finish: true when the coupon stays
  // open in its closing with the cashier's consent (the rest to be paid in
  // another form), false when it was cancelled or never reached its
  // payments (cancelled here); either way the payment stops.
  // `pedidoFast`: the sale was written from the fast-food order for this
  // payment, and goes with a cancelled coupon.
  bool cupomRecusadoNoPagamento(const QString& numero, const QString& empresa, const QString& maquina,
                                const QString& cupom, bool pedidoFast = false);

  void montarTela();
  void montarCabecalho(QWidget* pai);
  void montarMesas(QWidget* pai);
  void montarEntrada(QWidget* pai);
  void montarVenda(QWidget* pai);
  void montarPainelVendedor();
  void montarPainelObservacao();
  void montarPainelPizza();
  void montarListasFast();
  void montarPainelPagamento();
  void montarPainelDesconto();
  void montarPainelTransferencia();
  void montarPainelDelivery();
  void montarFastFood();
  void montarPainelFastPagar();
  // F4 on the fast-food panel (false: the panel is not shown).
  bool ExcluirFast(const std::function<bool(const QString&, const TRegistroEditavel&)>& cancelar);
  // Keys of the delivery panel's fields; true when consumed.
  bool TeclaDelivery(QWidget* campo, QKeyEvent* tecla);
  // Steps the entries share: the item waiters, the tables of this
  // workstation with their grid, a coupon an interrupted payment left open.
  void encherGarconsItem();
  // The user, the waiters, the forms, the tables, the item buttons, the
  // payment scratch row and the screen shown (the counter and delivery entries).
  void prepararAtendimento();
  // The delivery's controls: none of the tables' nor the pre-bill's, the
  // delivery slip's button when the pre-bill is printed.
  void controlesDoDelivery();
  // The tables' controls a page without tables hides: the table and people
  // fields, the scale's weight, the transfers.
  void ocultarControlesDasMesas();
  // An entry's opening: a database failure logged, the hall left open.
  void abrirAtendimento(const std::function<void()>& atendimento);
  void abrirMesasDoSalao();
  void cancelarCupomDeixado();
  // The payment panel's own entry and exit rules and keys (before the
  // shared field rules); true when the field was handled whole.
  void EntradaPagamento(QWidget* campo);
  bool SaidaPagamento(QWidget* campo);
  bool TeclaPagamento(QWidget* campo, QKeyEvent* tecla);
  // The sale's total after the bill changed: `ValorTotal`, the pole display
  // and the service stored with it.
  void MostrarTotalPagamento();
  // `EdServico`: the sale's service row as stored (and as the pre-bill and
  // the coupon print it); empty when the bill carries none.
  void MostrarServicoPagamento(const QString& numero, const QString& empresa);
  QWidget* PrimeiroCampoDelivery() const;
  // Enter in a discount field: its exit rule run before the focus moves
  // (so that a refusal keeps the focus); false when refused.
  bool SaidaAntesDeAndar(QWidget* campo);
  // A jump inside the payment panel (a shortcut, the tip offered): the
  // fields left on the way do not walk the focus on.
  void SaltarPagamento(QWidget* destino);
  // The first amount set from the bill (scratch row saved unless `editando`).
  void PrimeiroPagamentoDaConta(bool editando);
  // A discount above the limit released by a supervisor (or not needed).
  bool LiberarDesconto(double percentual, const QString& titulo, const QString& texto);
  // A button of an overlay panel, at the end of its row, running `acao`.
  QPushButton* botaoPainel(QBoxLayout* linha, const char* nome, const QString& texto, void (TRestaurante::*acao)());
  // The group print of the sale's pending items (told when not available).
  void criaGrupoImpressao(const QString& tipo);
  // The current item, when not yet sent, marked pending and the sale's
  // pending items printed as a group ("Reimpressao").
  void ImprimirPendentes();
  // A toolbar button: its picture with its caption under it (`rotulo`, the
  // key that does the same on its second line), the hint beside the mouse.
  QToolButton* botao(QWidget* pai, const char* nome, const QString& dica, const QString& rotulo,
                     std::function<void()> acao);
  void aplicarTema();
  void carregarGlifos();
  // Runs a handler from an event: a stop (EAbort) ends it quietly, a
  // database failure is told.
  void rodar(const std::function<void()>& passo);
  // A step of later work: its entry ("TRestaurante.<step>") says it is not
  // available yet.
  void pendente(const QString& entrada);
  // The sale's header and items read and shown; `itensConferidos`: items
  // held for this same sale are kept (checked against the table by the
  // item's save that follows or has just run) instead of being read again.
  // `lerCabecalho` false: the header held is that sale's as it stands.
  // `numeroNovo`: a number just drawn, whose items (none) are not read.
  // `cabecalho`: the header as the write that opened the sale wrote it,
  // taken instead of read.
  void abrirVenda(const QString& numero, bool itensConferidos = false, bool lerCabecalho = true,
                  bool numeroNovo = false, const TConsulta* cabecalho = nullptr);
  // Its two halves: the sale read (the item query on its first row, as a
  // sale opened is), and the grid brought up to the items, its line on the
  // item query's current row.
  void lerVenda(const QString& numero, bool itensConferidos, bool lerCabecalho, bool numeroNovo = false,
                const TConsulta* cabecalho = nullptr);
  void mostrarVenda(bool itensConferidos);
  void apagarArquivosSaida();
  // The ICMS rate of each tax code read so far, by code: read again when
  // the hall opens (`AssimilaConfiguracao`).
  std::map<QString, double> m_aliquotas;
  double aliquotaIcms(const QString& tributaria);
  // Whether an item typed on `mesa` (the table in focus as just read) goes
  // to the sale the screen holds with nothing to open: the table holds that
  // sale, it is not in pre-bill, and the people typed are the sale's.
  bool vendaDaMesaNaTela(const std::optional<TMesaLida>& mesa);
  // The table an item of this screen was last posted on, as that item left
  // it (holding its sale, open): the next item on it and that sale takes it
  // without reading it, its write checking it instead. Forgotten when a
  // table is chosen.
  std::optional<TMesaLida> m_mesaDoUltimoItem;
  // The table an item goes on (`mesa` for a table, as shown): the one the
  // last item left when it is that table and sale and nothing asks for more
  // (`daUltimoItem` true), else read.
  std::optional<TMesaLida> mesaDoItem(const QString& mesa, bool podeSerDoUltimo, bool& daUltimoItem);
  // After an item's write: the table (`mostrada` as the screen names it) as
  // the item left it when it was posted on it, else forgotten.
  void lembrarMesaDoUltimoItem(bool lancado, const std::optional<TMesaLida>& mesa, const QString& mostrada,
                               const TItemSalao& item);
  // Whether the header held is sale `numero` of the hub's company.
  bool cabecalhoDaVenda(const QString& numero) const;
  // The map's and the "Mesas" page's rows as last read (or last updated
  // in place), and the map rebuilt from its rows.
  std::vector<TMesaMapa> m_mesasMapa, m_mesasFast;
  void montarMapa(QObject* chamador, std::optional<std::pair<qint64, QDateTime>> pedido);
  // The rows of a list of tables (`mostradas` of them on screen; -1: none
  // yet): with `pedido` the table an item was posted on moved in place when
  // they hold it all, else every row read (the counter's table with `balcao`).
  void lerMesasDoMapa(std::vector<TMesaMapa>& mesas, int mostradas, bool balcao,
                      const std::optional<std::pair<qint64, QDateTime>>& pedido);
};

extern TRestaurante* Restaurante;

// A raw print job of text lines on the hub's raw printer: the named printer,
// or the Windows default one when the name is empty. False when the job
// could not start.
bool ImprimirRawSalao(const QStringList& linhas, const QString& impressora);
