// The customer account screen ("Vida do Cliente com a Empresa"): every
// module that takes a sale opens it to choose the customer. It searches the
// customer, shows the open titles with the balance panel, applies the credit
// rules with their releases, hands the customer back through the hub's
// fields, and settles, prolongs and distributes the customer's titles.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "parties/dados/baixa_cliente_dados.h"
#include "parties/dados/vida_cliente_dados.h"
#include "parties/regras/vida_cliente_regras.h"
#include "shared/fim_da_janela.h"

class QCheckBox;
class QComboBox;
class QProgressBar;
class QRadioButton;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TVidaCliente : public QWidget {
  Q_OBJECT
public:
  explicit TVidaCliente(QWidget* parent = nullptr);
  ~TVidaCliente() override;

  // Opens the screen modally on the arguments (trade name, company,
  // receiving account, the caller's default customer, calling module
  // "Caixa"/"OFICINA"/empty, "SIM" for potential clients, origin
  // "Delivery"/empty); the result is in the hub's hand-back fields.
  void VidaMostrar(const QString& fantasia, const QString& empresa, const QString& conta,
                   const QString& clientePadrao, const QString& modulo, const QString& potencial,
                   const QString& origem);
  // The same without the modal wait (the screen stays shown).
  void Abrir(const QString& fantasia, const QString& empresa = QString(), const QString& conta = QString(),
             const QString& clientePadrao = QString(), const QString& modulo = QString(),
             const QString& potencial = QString(), const QString& origem = QString());

  // --- search area -----------------------------------------------------------
  // The key handler shared by the search fields and the customer list:
  // `tecla` a Qt key, `texto` the typed character (empty for other keys),
  // `alt` with Alt held. True when the key was taken.
  bool NomePesquisaClienteKeyPress(QWidget* campo, int tecla, const QString& texto = QString(), bool alt = false);
  void SigaClienteClick();
  void AcessoCompletoClick();
  void SaidaClienteClick();
  void RejeitadoClick();
  // The customer list got the focus (the account is hidden).
  void DbgClienteEnter();

  // --- balance panel -------------------------------------------------------------
  enum class ModoAnalise { Saldo, Titulos, TaxasDigitadas };
  void AnalisaCredito(ModoAnalise modo);
  void EdMultaEnter();
  void EdMultaExit();
  void EdJurosEnter();
  void EdJurosExit();
  void CkProjetarClick();

  // --- pages and marks -------------------------------------------------------------
  void PageChange(int pagina);
  void MarcarTitulo();           // space bar on the open titles
  void DbgDebitosDblClick();     // toggles the mark only
  void SelecionarClick();
  void PgFidelidadeTotalChange(int pagina);
  void DbgPagoTitleClick(int coluna);
  void SalvarEnderecoComercial();

  // --- settlement -------------------------------------------------------------------
  void BaixaClick();
  void DbDataVencimentoChange();
  void DbValorRealExit();
  void SigaBaixaClick();
  void SaidaBaixaClick();

  // --- distribution -----------------------------------------------------------------
  void DistribuirClick();
  void IncluirClick();
  bool GravarClick();
  void ExcluirClick();
  void CancelarClick();
  void SigaDistribuirClick();
  void SaidaDistribuirClick();

  // --- prints -------------------------------------------------------------------------
  // Prepares the boletos of the marked titles (every listed one when none
  // is marked) and opens the boleto screen.
  void BtBoletoClick();
  // The carnet panel (kind, printer, emission date, sale) and its print.
  void BtCarneClick();
  void SigaImprimeCarneClick();
  // Hides the carnet and report panels; the customer list takes the focus.
  void SaidaImprimeCarneClick();
  // The period panel of the purchase history and its run.
  void RelatoClick();
  void RelatoSigaClick();
  // The statement of open debts on the raw printer.
  void BtExtratoClick();

  // --- receipts ---------------------------------------------------------------------
  void ImprimirReciboProrrogacaoDistribuido();
  void ImprimirReciboProrrogacaoUnico();
  // The payment receipt after a settlement: two copies on the raw printer.
  void ImprimirReciboTotal(double valor);

  // --- values for callers and tests ---------------------------------------------------
  const TListaClientes& Clientes() const { return m_clientes; }
  const std::vector<TTituloVida>& Titulos() const { return m_titulos; }
  const RegrasVida::TAnaliseCredito& Analise() const { return m_analise; }
  const std::vector<RegrasVida::TLinhaDistribuicao>& Linhas() const { return m_linhas; }
  bool ContaVisivel() const;
  int LinhaCliente() const;
  void IrParaCliente(int linha);
  void IrParaTitulo(int linha);
  QStringList Marcados() const;
  double TotalMultiplo() const { return m_totalMultiplo; }
  double ValorCorrigidoAtual() const { return m_corrigido; }
  int QtdeMarcadosCarne() const { return m_marcadosCarne; }
  const RegrasCliente::TCliente& ClienteConta() const { return m_cliente; }

  // The registers opened for a missing name (the customer register, or the
  // potential-client register of the organizer); both return when closed.
  std::function<void(const QString& nome, const QString& empresa, const QString& cpf)> CadastrarCliente;
  std::function<void(const QString& nome)> CadastrarPotencial;

  QFrame *PnTopo = nullptr, *PnSaldo = nullptr, *PnBaixa = nullptr, *PnDistribuir = nullptr;
  QLineEdit *NomePesquisaCliente = nullptr, *RazaoSocialCliente = nullptr, *CpfCliente = nullptr,
            *CnpjCliente = nullptr, *IdentidadeCliente = nullptr, *CodigoCliente = nullptr,
            *DocumentoFinanceiro = nullptr;
  QLabel *LbNome = nullptr, *LbCPF = nullptr, *LbCnpj = nullptr, *LbIdentidade = nullptr, *ImFoto = nullptr,
         *LbAtividade = nullptr, *Atividade = nullptr;
  QTableWidget* DbgCliente = nullptr;
  QPushButton *AcessoCompleto = nullptr, *Rejeitado = nullptr, *SaidaCliente = nullptr, *Baixa = nullptr,
              *Selecionar = nullptr, *BtBoleto = nullptr, *BtCarne = nullptr, *BtExtrato = nullptr,
              *Relato = nullptr;
  QLabel *Saldo = nullptr, *SaldoCorrigidoLb = nullptr, *SaldoDisponivel = nullptr;
  QLineEdit *EdMulta = nullptr, *EdJuros = nullptr;
  QCheckBox* CkProjetar = nullptr;
  QTabWidget* Page = nullptr;
  QTableWidget *DbgDebitos = nullptr, *DbgPago = nullptr, *DbgContato = nullptr, *DbgCreditos = nullptr,
               *DbgFidelidadeDisponivel = nullptr, *DbgFidelidadeUsado = nullptr;
  QTabWidget* PgFidelidadeTotal = nullptr;
  QLineEdit *EnderecoComercial = nullptr, *ComplementoComercial = nullptr, *BairroComercial = nullptr,
            *CidadeComercial = nullptr, *CepComercial = nullptr;
  // Settlement panel.
  QLabel* ValorPrevistoBaixa = nullptr;
  QLineEdit *DbValorReal = nullptr, *EdForma = nullptr, *EdQtde = nullptr, *DbDocumento = nullptr,
            *DbDataPagamento = nullptr, *DbDataVencimento = nullptr, *DbDataPagamentoDiferenca = nullptr;
  QLabel* LbDataPagamento = nullptr;
  QGroupBox* GrDiferenca = nullptr;
  QComboBox* DbFormaPagamentoDiferenca = nullptr;
  QPushButton *SigaBaixa = nullptr, *SaidaBaixa = nullptr, *Distribuir = nullptr;
  // Distribution panel: the single title, the amounts, the lines and the
  // fields of the line being edited.
  QLineEdit *EdValorPrevisto = nullptr, *EdVencimento = nullptr, *EdDocumento = nullptr, *EdFormaPagamento = nullptr;
  QLabel *DtValorAtual = nullptr, *DtValorDistribuir = nullptr;
  QTableWidget* DbgPagarTmp = nullptr;
  QLineEdit *LnVencimento = nullptr, *LnValor = nullptr, *LnPagamento = nullptr, *LnRecebido = nullptr,
            *LnReferencia = nullptr;
  // The payment form and the account are taken with F3 only.
  QLineEdit *LnForma = nullptr, *LnConta = nullptr;
  QPushButton *Incluir = nullptr, *Gravar = nullptr, *Excluir = nullptr, *Cancelar = nullptr,
              *SigaDistribuir = nullptr, *SaidaDistribuir = nullptr;
  // The two extra customer fields with their configured names.
  QLabel *LbExtra1 = nullptr, *LbExtra2 = nullptr, *Extra1 = nullptr, *Extra2 = nullptr;
  // How a customer is chosen and how the window is left without one.
  QLabel* LbComoEscolher = nullptr;
  // Carnet panel.
  QFrame* PnTipoCarne = nullptr;
  QRadioButton *CkCarneVarnel = nullptr, *CkCarneCompleto = nullptr, *CkCarneConfigurado = nullptr;
  QComboBox* NomeImpressora = nullptr;
  QLineEdit *CarneEmissao = nullptr, *CarneVenda = nullptr;
  QPushButton *SigaImprimeCarne = nullptr, *SaidaImprimeCarne = nullptr;
  // Report panel.
  QFrame* PnRelatorio = nullptr;
  QLineEdit *InicioRelato = nullptr, *FimRelato = nullptr;
  QProgressBar *Etapa = nullptr, *Progresso = nullptr;
  QPushButton *RelatoSiga = nullptr, *RelatoSaida = nullptr;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void FormCreate();
  void montarTela();
  void montarPaginas();
  void montarBaixa();
  void montarDistribuir();
  void montarImpressos();
  struct ContaClienteImpressao contaImpressao() const;
  // Entering the settlement's payment form: the forms drop down under it.
  void pesquisarForma();
  // F3 on the payment-form or account column of the distribution line.
  void pesquisarLinha(QLineEdit* campo);
  TVidaClienteDados dados();
  // The same reads on the payment forms' database.
  TVidaClienteDados formas();
  TSessaoBaixa sessao() const;
  QDate hoje() const;
  int decimais() const;
  QString valor(double v) const;
  QString usuario() const;
  QString rotulo() const;
  void mensagem(const QString& texto, const QString& tipo = QStringLiteral("OK"), QWidget* foco = nullptr,
                const QString& titulo = QStringLiteral("Atenção"));
  bool perguntar(const QString& texto);
  void registrar(const TResultadoBaixa& r);
  void gravarRecibo(const std::vector<RegrasVida::TLinhaRecibo>& linhas);

  void carregarClientes(TListaClientes linhas);
  void preencherClientes();
  std::optional<TListaClientes::Linha> clienteAtual() const;
  void esconderConta();
  void mostrarConta();
  void preencherTitulos();
  void limparDevolucao();
  void devolver(const RegrasCliente::TCliente& c);
  bool atividadeBloqueada(const RegrasCliente::TCliente& c);
  bool liberar(const QString& direito, const QString& motivo);
  void pesquisarIncremental(QWidget* campo, const QString& texto);
  void abrirCadastro(const QString& nome);
  QStringList lerMarcas() const;
  void gravarMarcas(const QStringList& marcas);
  const TTituloVida* tituloAtual() const;
  double taxa(QLineEdit* e) const;
  void mudarTaxa(bool multa);
  void baixaUnica();
  void abrirDistribuicao(bool multipla);
  void atualizarLinhas();
  void espelharPagarTmp();
  void centralizar(QFrame* painel);
  bool diferencaVisivel() const;
  // A settlement refused because the title was no longer open: told, the
  // panel closed and the titles read again.
  void tituloJaBaixado(const QString& documento, const QString& quem, QWidget* painel);
  void atualizarDiferenca();
  // The receipt's settled titles and payment documents (`recpagtp`) and its
  // header, with the balances recomputed; false when they cannot be read.
  bool lerRecibo(RegrasVida::TCabecalhoRecibo& c, std::vector<RegrasVida::TLinhaRecibo>& linhas);
  // Prints each text as one raw print job, then empties the receipt's work
  // tables.
  void imprimirRecibo(const std::vector<QStringList>& trabalhos);

  // State of the open screen.
  QString m_pedido, m_empresa, m_conta, m_clientePadrao, m_modulo, m_tabela = QStringLiteral("cliente"), m_origem;
  QString m_colunaDocumento = QStringLiteral("Cpf"), m_colunaEmpresa = QStringLiteral("Cgc");
  QString m_operador;
  bool m_focoCpf = false, m_podeIncluir = false, m_podeIncluirPotencial = false, m_manterData = false;
  TListaClientes m_clientes;
  std::vector<TTituloVida> m_titulos;
  RegrasVida::TAnaliseCredito m_analise;
  QString m_fantasiaConta;   // the customer whose account is shown
  RegrasCliente::TCliente m_cliente;
  double m_multaEntrada = 0, m_jurosEntrada = 0;
  int m_marcadosCarne = 0;
  // Settlement.
  double m_corrigido = 0;
  bool m_prorrogacao = false, m_vigiarVencimento = false;
  std::optional<TTituloVida> m_tituloBaixa;
  // Distribution.
  double m_totalMultiplo = 0;
  bool m_multipla = false;
  std::vector<RegrasVida::TLinhaDistribuicao> m_linhas;
  int m_linhaEditada = -1;   // -1: none, size(): a new line
  std::vector<TTituloVida> m_marcadosMultipla;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

// The screen's global instance while it is open.
extern TVidaCliente* VidaCliente;

// The module entry "TVidaCliente.VidaMostrar" with the seven arguments.
bool EntradaVidaMostrar(const QStringList& argumentos);
