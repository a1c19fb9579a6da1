// The fuel edition's register (`TLumeCaixa`, global `LumeCaixa`, "Lume
// Negro Caixa"): the attendant sells the fuellings the pump concentrator
// reports (polled on a timer) or that are typed by nozzle, and shop products
// typed or scanned, each item at once a pending sale of its nozzle; the
// nozzle strip shows the nozzles and their state, the grids the pending
// sales of the chosen nozzle and the lines of the one selected.
//
// The main menu creates it when it is not open and calls `FormaAtende`,
// which reads the settings, runs the opening checks (tax codes of a fiscal
// printer, the printer ready, the companies) and shows it; a refused opening
// closes it. The rules live in the data module (`TLumeCxDb`, which reaches
// the screen through `TTelaLumeCx`), the launches and the poll in
// fuel/dados; payment, discounts, customer and seller through the slots of
// `GanchosCaixaLume`.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "fuel/dados/lancamento_lume.h"
#include "fuel/dados/lume_cx_db.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSerialPort;
class QTableWidget;
class QToolButton;
class TMultlinha;
struct TResultadoItemLume;

class TLumeCaixa;

// The steps of the sale reached through slots (the screen's own by
// default; a test or another module may put its own in their place).
struct GanchosCaixaLume {
  // F5: the payment panel (`ComoPagarLume`).
  std::function<void(TLumeCaixa&)> ComoPagar;
  // F3 and F8: the customer and the seller of the sale.
  std::function<void(TLumeCaixa&)> VerCliente, Vendedor;
  // F10: the item panel with discounts.
  std::function<void(TLumeCaixa&)> Desconto;
  // F12: the PAF fiscal menu.
  std::function<void(TLumeCaixa&)> MenuPaf;
  // The quantity of a product may be sold.
  std::function<bool(TLumeCaixa&, const QString& codigo, qint64 recno, double qtde)> SaldoDisponivel;
  // The sale total recomputed and shown.
  std::function<void(TLumeCaixa&)> SomaTotal;
  // The drawer's opening balance of the day, asked when the screen becomes
  // active.
  std::function<void()> SaldoInicial;
};
GanchosCaixaLume& GanchosDaCaixaLume();

class TLumeCaixa : public QWidget, public TTelaLumeCx {
  Q_OBJECT
public:
  explicit TLumeCaixa(QWidget* parent = nullptr);
  ~TLumeCaixa() override;

  // --- opening, configuration, reset, closing (lume_caixa.cpp) --------------
  void FormCreate();
  // Prepares and shows the screen for the module ("CAIXA").
  void FormaAtende(const QString& modulo);
  void AssimilaConfiguracao();
  void FormShow();
  void FormActivate();
  void LimparDados();
  // "?" asks ", Deseja sair deste módulo ?"; false when the answer kept the
  // screen open.
  bool FecharArquivos(const QString& modo);
  void CloseArquivos();
  void SomePanel();
  void SairClick();
  void RelogioTimer();
  void Colorir();
  // A system-menu command (the window manager's codes: $F020 minimise,
  // $F030 maximise, $F120 restore, $F060 close); any other is dropped.
  void WMSysCommand(int comando);
  // The keyboard and mouse lock of the application hook.
  void TravarTecladoMouse2(bool travar);
  bool AppOnMessage2Instalado() const { return m_gancho != nullptr; }
  // True when an opening check refused (the screen is closing).
  bool Recusada() const { return m_recusada; }
  void MouseHelpClick();
  void BtCalculadoraClick();
  void CalendarioClick();
  void BtUtilClick();

  // --- concentrator and nozzles (lume_caixa_bicos.cpp) --------------------------
  bool AbrePortaConcentrador(int porta);
  void CapturaBicoTimer();
  void MontaBico();
  void ListaBicosSelectItem(QListWidgetItem* item);
  void MontaVendaLume(const QString& bico);
  void SetaVendaLumeNegro();

  // --- items (lume_caixa_itens.cpp) ------------------------------------------------
  // One item as a sale document; false when refused (the refusal shown).
  // `produto`: the product's row as the screen has just read it.
  bool LancarItemLume(const QString& bico, const QString& tipo, double qtde, double valor, const QString& codigo,
                      const std::optional<TProdutoLume>& produto = std::nullopt);
  void LumeKeyPress(QWidget* remetente, QChar& tecla);
  void DEntradaKeyPress(QChar& tecla);
  // True when the key was taken.
  bool DEntradaKeyDown(QWidget* remetente, int tecla, Qt::KeyboardModifiers mods);
  void LancarKit(const QString& kit);
  void BtKitClick();
  void EstokClick();
  void ExcluirClick();
  void DbgVendaKeyPress(QTableWidget* grade, QChar& tecla);
  void DbCodigoKeyPress(QChar& tecla);
  void DbProdutoExit();
  // The nozzle typed, checked on leaving `EdBico`.
  void VerificarBicoSaida();
  // The serial reader's component: digits gathered, every second reception
  // enters the code.
  void ComPort1RxChar();

  // --- payment (lume_caixa_pagamento.cpp) ---------------------------------------------
  // F5: the payment panel for the selected pending sale.
  void ComoPagarLume();
  // F2: the checks, the coupon and the recording of the payment.
  void ExecutarPagamentoClick();
  void SaidaFormaClick();
  void Valor1Enter();
  // A key in a control of the payment panel (Enter next, Esc closes, "." ",").
  void DocKeyPress(QWidget* controle, QChar& tecla);
  void ImFormaClick();
  // False (after the message) when the form is refused for the sale's items.
  bool PermiteForma(const QString& forma);
  // False when the customer's credit refuses the amount on the form of slot `n`.
  bool LiberaCredito(int n, const QString& forma, double valor);
  void TrocoOkClick();
  // The instalment rows of `pagartmp` and the change shown.
  void PagarAVistaClick();
  void ComprovanteImpressao();
  void PagamentoComprovante(const QString& numero, const QString& cliente, const QString& forma,
                            const QString& identificacao, const QString& credito, const QString& valor,
                            const QString& vencimento);
  // A payment cut off before it was recorded, and a coupon the printer
  // holds open, settled (fiscal_printer/cupom_venda.h) at the opening and before every
  // coupon: recorded once, with its nozzle freed, when the coupon closed
  // (ended first when it was paid whole), the sale pending again and the
  // coupon cancelled when not; the user told in one message. False while
  // the printer cannot tell (no new coupon may open).
  bool AcertarPagamentoPendente();
  // `SaldoDisponivel` of the product register.
  bool SaldoDisponivelLume(const QString& codigo, qint64 recnoExcluido, double quantidade);
  // `SomaTotal` over the scratch items or the selected sale.
  void SomaTotalLume();

  // --- discounts (lume_caixa_desconto.cpp) ---------------------------------------------
  void BtDescontoClick();
  void DescontoPKeyPress(QWidget* controle, QChar& tecla);
  void DescontoPExit();
  void DescontoRExit();
  void AcrescimoPExit();
  // With no sender (`clicado` false) the line is posted first.
  void DescontoSaidaClick(bool clicado);
  void DbDescontoExit();
  void DescontoPercentualChange();
  void DescontoPercentualExit();
  void DescontoEspecialCaixaClick();

  // --- customer, seller and the fiscal menu (lume_caixa_pagamento.cpp) -----------------
  void VerClienteClick();
  void VendedorClick();
  void BtPafClick();

  // --- what the data module reads and asks (TTelaLumeCx) ---------------------------
  QString Avisar(const QString& texto, const QString& titulo, const QString& tipo, int cor) override;
  QString ValorDigitado() const override;
  bool PainelItemAberto() const override;
  bool LancandoKit() const override { return m_lancandoKit; }
  bool SaldoDisponivel(const QString& codigo, qint64 recno, double qtde) override;
  void SomaTotal() override;
  void HabilitarItens() override;
  void FocarQuantidadeDoItem() override;
  void MostrarQuantidade(const QString& texto) override;
  void MostrarVendaPendente(const QString& numero, const QString& vendedor, const QString& cliente,
                            double total) override;
  void MostrarTotal(double total) override;
  void UltimaVenda(const QString& numero) override;
  bool PedirLiberacao(const QString& titulo, const QString& direito, const QString& texto) override;
  bool QuantidadeInteira(const QString& empresa, const QString& codigo, const QString& qtde) override;
  void MargemDoGrupo(const QString& codigo, const QString& empresa, double valorUnitario) override;
  void PisCofinsDoItem(qint64 recno) override;
  QString ProximoNumero(const QString& empresa, const QString& tipo, const QString& tabela) override;

  // --- state other parts read ---------------------------------------------------------
  TLumeCxDb& Db() { return *m_db; }
  double QuantidadeMultiplicar = 1;
  QString TanqueBico, ProdutoCombustivel, ClientePadrao, VendedorPadrao, ModeloLeitor, OrdemProdutos;
  double PrecoBico = 0, PrecoProduto = 0, ComissaoItem = 0, AliquotaIcmsItem = 0, ReducaoBaseItem = 0,
         IcmsEstadoCliente = 0;
  bool CaixaOperadorVendedor = false, ImprimeTroco = false, ImprimeAssinatura = false,
       AutorizaPessoaFisica = false, FormasComPreco = false;
  int IntervaloCaptura = 5000;
  QString Modulo;
  // The current sale (`PnNumeroVenda`).
  QString NumeroVenda() const;

  // --- the screen ------------------------------------------------------------------
  QFrame *PnVenda = nullptr, *PnCabecalho = nullptr, *PnBicos = nullptr, *PnBicoFoco = nullptr,
         *PnCodigoProduto = nullptr, *Esq2 = nullptr, *PnMix = nullptr, *PnTipoAtendimento = nullptr,
         *PnDesconto = nullptr, *PnForma = nullptr, *PnTroco = nullptr, *PnCarga = nullptr;
  QLabel *Logo = nullptr, *NomeUsuario = nullptr, *NumCaixa = nullptr, *DataNow = nullptr, *HoraNow = nullptr,
         *LbHorax = nullptr, *ImUsuario = nullptr, *ImCalendario = nullptr, *ImMaquina = nullptr,
         *ImReplicacao = nullptr, *ImRelogioX = nullptr, *ImagemVendedor = nullptr, *NomeVendedor = nullptr,
         *ImagemCliente = nullptr, *NomeCliente = nullptr, *TotalDisplay = nullptr, *PnNumeroVenda = nullptr,
         *LbPnBicoFoco = nullptr, *BicoFoco = nullptr, *LbQtde = nullptr, *QtdeDisplay = nullptr,
         *LbBico = nullptr, *LbQtdeLume = nullptr, *PnCifrao = nullptr, *Figura = nullptr, *ImBotao = nullptr,
         *QtTotalItens = nullptr, *LbPagamento = nullptr, *Maquina = nullptr;
  QListWidget* ListaBicos = nullptr;
  QLineEdit *DEntrada = nullptr, *EdBico = nullptr, *EdQtde = nullptr, *EdValor = nullptr;
  QTableWidget *DbgBicos = nullptr, *DbgLume = nullptr, *DbgVenda = nullptr;
  QToolButton *MouseHelp = nullptr, *BtProduto = nullptr, *BtCliente = nullptr, *BtExcluir = nullptr,
              *BtComoPagar = nullptr, *BtCalculadora = nullptr, *BtVendedor = nullptr, *BtKit = nullptr,
              *BtDesconto = nullptr, *BtUtil = nullptr, *BtPaf = nullptr, *BtSaida = nullptr;
  // Item panel.
  QLineEdit *DbCodigo = nullptr, *DbProduto = nullptr, *DbQuantidade = nullptr, *DbValorTotal = nullptr,
            *DbDescontoUnitario = nullptr;
  QToolButton* DescontoSaida = nullptr;
  QLineEdit *DescontoP = nullptr, *DescontoR = nullptr, *AcrescimoP = nullptr, *AcrescimoR = nullptr,
            *AcrescimoTotal = nullptr;
  // Payment panel.
  QComboBox* Forma[5] = {};  // Forma2..Forma4 (index 2..4)
  QLineEdit* Valor[5] = {};  // Valor1..Valor4 (index 1..4)
  QLineEdit* Contagem[5] = {};  // Contagem2..Contagem4
  QLineEdit* Parcelas[5] = {};  // Parcelas2..Parcelas4
  QLineEdit *DbDesconto = nullptr, *DescontoPercentual = nullptr, *ObservacaoCupom = nullptr,
            *EdLumePlaca = nullptr, *EdLumeHodometro = nullptr;
  QLabel *Forma1 = nullptr, *ValorTotal = nullptr, *ImForma = nullptr, *LbTroco = nullptr;
  QToolButton *SigaPreviaCaixa = nullptr, *ExecutarPagamentoNormal = nullptr, *SaidaForma = nullptr,
              *SigaCombustivel = nullptr, *SaidaCombustivel = nullptr, *TrocoOk = nullptr;
  QPushButton* DescontoEspecialCaixa = nullptr;
  QTimer Relogio, CapturaBico;
  QSerialPort* ComPort1 = nullptr;
  TMultlinha* LeitorSerialThread = nullptr;
  // The running totals the payment keeps (zeroed by the reset).
  double TotalVenda = 0, DescontoExtra = 0, TotalDevolucao = 0, ValorValeTroco = 0;
  // The change as shown ("0,00" when none).
  QString ValorTroco = QStringLiteral("0,00");
  QString CodigoFormaEcf[5], MensagemCupom[5];
  // The customer has no company tax number (`VerClienteClick`).
  bool ClientePessoaFisica = false;
  // The pending closing's coupon number of the payment under way.
  QString CupomPendente;
  // The sale whose coupon the printer refused part-way through its payment
  // and still holds open in its closing (empty: none): the next F2 pays
  // the rest on that coupon.
  QString CupomEmCurso;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void changeEvent(QEvent* evento) override;

private:
  std::unique_ptr<TLumeCxDb> m_db;
  QObject* m_gancho = nullptr;
  // The window that had the keys when the register opened (the main menu):
  // they go back to it when the register closes.
  QPointer<QWidget> m_quemAbriu;
  bool m_recusada = false, m_lancandoKit = false, m_fechando = false, m_marcaParLeitor = false,
       m_verificandoBico = false, m_erroAoFechar = false;
  void montarTela();
  void recusar(const QString& texto, const QString& titulo);
  void FormCloseErro();
  void FormDestroy();
  void corSaidaPagamento(int indice);
  // The payment panel's controls in the order of entry (Enter and Tab).
  QList<QWidget*> ordemPainelPagamento() const;
  // The whole-sale discount typed in the panel.
  double descontoDoPainel() const;
  // "Total R$": what is due after the discount.
  void mostrarTotalAPagar();
  bool m_arrastando = false;
  QPoint m_inicioArrasto;
  // Keys read by the window's controls so far: what a field does a moment
  // after it took the focus is not done once a key was typed into it.
  quint64 m_teclasLidas = 0;
  double valorPagamento(int n) const;
  double totalMostrado() const;
  void pararPagamento(QWidget* foco, const QString& texto, const QString& titulo = QString());
  void finalizarPagamento(const QString& numero, const QString& bico);
  void lerCabecalho();
  void excluirLinhaNaoImpressa();
  void mostrarGrade(QTableWidget* grade, TRegistroEditavel& dados, const QStringList& campos,
                    const QStringList& titulos);
  void mostrarItens();
  void gravarVendedorCliente();
  bool abrirPortaLeitorSerial();
  void fecharPortaLeitorSerial();
  void abrirComPort1(const QString& porta, const QString& velocidade, const QString& bits, const QString& paradas);
  TResultadoItemLume lancar(const QString& bico, const QString& tipo, double qtde, double valor, const QString& codigo,
                            bool precoDado = false, const std::optional<TProdutoLume>& produto = std::nullopt,
                            bool devolverLinha = false);
  // The product a text names (its code padded with zeros, else its
  // factory code): its code, put in the entry. With `linha`, the product's
  // row whole is read into it, with whether a tank holds the product
  // (`tanquelume`) and, unless the sale knows it already
  // (`comissaoSabida`), the commission rate of the seller on screen
  // (`comissaovendedorlume`, null without that seller), in one read.
  bool produtoDaEntrada(const QString& texto, QString& codigo, TConsulta* linha = nullptr);
  // The seller's commission the current sale read for `empresa` and
  // `vendedor` (none: not read for them in this sale).
  std::optional<double> comissaoSabida(const QString& empresa, const QString& vendedor) const;
  // A product just launched into the pending sale on screen (`r`): the
  // line the write gave back joins the lines held and the grid, and the
  // sale's total the write read is shown, when the lines held were all the
  // sale's others; else that sale's lines and header are read again. Its
  // line of the nozzle's list is given the new total, the list not read
  // again. False when the sale is not the list's current one (the caller
  // reads the list again).
  bool mostrarLinhaNaVenda(const TResultadoItemLume& r);
  // The line written (`r.Linha`) taken into the sale's lines held and its
  // header's total set, when the lines held are all the others.
  bool tomarLinhaDaVenda(const TResultadoItemLume& r);
  // The tax codes' ICMS rate and base reduction read so far, by code
  // (none: no such code); read again when the screen opens (`FormaAtende`).
  std::map<QString, std::optional<std::pair<double, double>>> m_tributos;
  // The seller's commission as the sale's first product read it, for the
  // sale, company and seller it was read for: the sale's other products
  // take it without asking again, as the register's items do (a seller
  // changed in the sellers' table counts from the next sale). A seller not
  // found is asked again at each product, until one is.
  struct TComissaoDaVenda {
    QString Venda, Empresa, Vendedor;
    double Percentual = 0;
  };
  std::optional<TComissaoDaVenda> m_comissaoDaVenda;
  // The type and balance of the product whose Enter is running, read with
  // it: the stock check does not read them again. Set only meanwhile.
  struct TSaldoLido {
    QString Codigo, TipoProduto;
    double Saldo = 0;
  };
  std::optional<TSaldoLido> m_saldoLido;
  // The pending sale of that number made the current one, in the data and
  // in the grid (nothing when the nozzle's list does not hold it).
  void selecionarVendaDoBico(const QString& numero);
  // The list of the nozzle shown read again after a poll brought it a
  // fuelling, keeping the sale selected; while a panel is open it waits
  // for the panel to close (the panel works on the selected sale).
  void refrescarBicoMostrado();
  bool m_bicoPorRefrescar = false;
  // The fuellings the concentrator holds again after their message (a
  // refused launch, a nozzle it does not know): told once, not at every
  // poll that reads them again. By code, litres and value.
  QStringList m_leiturasAvisadas;
};

extern QPointer<TLumeCaixa> LumeCaixa;

class QAbstractItemView;
class QIcon;
// The column titles of the screen's grids in the session's solid colours.
void DestacarTitulosLume(QAbstractItemView* grade);
class QTableWidgetItem;
// The nozzle pictures of the strip (`ImBomba`): 0 free, 1 disabled, 2
// waiting for payment.
QIcon FiguraBombaLume(int indice);
class TConsulta;
// A cell of the screen's pending-sale grids painted for its row.
void PintarLinhaLume(QTableWidgetItem* item, const TConsulta& linha);
