// The hub: one hidden form that owns every database connection of the
// program, the program-wide settings and the shared routines. Every module
// reaches it through the global instance `FormProceda`.
#pragma once

#include <QDate>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "platform/banco.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QAbstractItemView;

// A program-wide setting held as text (the hub's settings edits).
struct TEditTexto {
  TEditTexto() = default;
  TEditTexto(const char* t) : Text(QString::fromUtf8(t)) {}
  QString Text;
};

class TFormProceda : public QWidget, public RotinasTexto, public RotinasNumero, public RotinasData {
  Q_OBJECT
public:
  // `pastaPrograma` is the program folder; empty means the executable's folder.
  explicit TFormProceda(const QString& pastaPrograma = QString(), QWidget* parent = nullptr);
  ~TFormProceda() override;

  // --- connections -------------------------------------------------------
  TConexao VarnelRede{QStringLiteral("VarnelRede")};
  TConexao VarnelLocal{QStringLiteral("VarnelLocal")};
  TConexao Tmp{QStringLiteral("Tmp")};
  TConexao TmpRede{QStringLiteral("TmpRede")};
  TConexao VarnelCaptura{QStringLiteral("VarnelCaptura")};
  TConexao zCriar{QStringLiteral("zCriar")};
  TConexao ZComparador{QStringLiteral("ZComparador")};
  TConexao ConexaoRede{QStringLiteral("ConexaoRede")};
  TConexao ConexaoLocal{QStringLiteral("ConexaoLocal")};
  TConexao ConexaoQuorel{QStringLiteral("ConexaoQuorel")};

  // --- shared queries ----------------------------------------------------
  TConsulta QueryRede{&VarnelRede, QStringLiteral("QueryRede")};
  TConsulta QueryBusca{&VarnelRede, QStringLiteral("QueryBusca")};
  TConsulta QuerySqlRede{&VarnelRede, QStringLiteral("QuerySqlRede")};
  TConsulta QueryLocal{&VarnelLocal, QStringLiteral("QueryLocal")};
  TConsulta QueryAs{&VarnelLocal, QStringLiteral("QueryAs")};
  TConsulta QueryTmp{&Tmp, QStringLiteral("QueryTmp")};
  TConsulta QueryCaptura{&VarnelCaptura, QStringLiteral("QueryCaptura")};
  TConsulta QueryCriar{&zCriar, QStringLiteral("QueryCriar")};
  TConsulta QComparador{&ZComparador, QStringLiteral("QComparador")};
  TConsulta Query1{nullptr, QStringLiteral("Query1")};
  TConsulta Query2{nullptr, QStringLiteral("Query2")};
  TConsulta ArqImTablet{&VarnelRede, QStringLiteral("ArqImTablet")};

  // --- timers (all disabled until their owners arm them) -----------------
  QTimer TempoReplicacao, Relogio, BloqueioAtualizacao, TempoAlerta, TimerQuorel, TimerSaidaQuorellAlerta,
      TempoFilme, TempoInternet, Ativador;

  // --- settings edits ----------------------------------------------------
  TEditTexto DriveLocal{"C:"}, DiretorioPravelo{"C:"}, UsuarioRede{"root"}, UsuarioLocal{"root"},
      TipoMicro{"UNICO"}, PlataformaNome{"WINDOWS"}, ConexaoAtiva{"NAO"}, MultiEmpresa{"N"},
      GlobalPais{"BRASIL"}, Moeda{"R$"}, Decimais{"2"}, DisplayFinanceiro{"#,##0.00"},
      FormatoData{"dd/mm/yyyy"}, Altura{"0"}, NotaInicio{"0"}, NotaFim{"0"},
      NomeEmpresa{"Nome Completo de sua Empresa"}, EnderecoEmpresa1{"Endereço Empresa 1"},
      EnderecoEmpresa2{"Endereço Empresa 2"}, Produto{"Produto"}, PagamentoLancado{"N"},
      ClienteLiberado{"F"}, AlturaCodigoBarra{"100"}, LarguraCodigoBarra{"100"}, NumeroNota{"0"},
      Juros{"0"}, ImpressoraAtual{"0"}, ImpressoraNova{"0"}, DefaultImpressao{"SIM"},
      ComprimentoPapelImpressora{"210"}, AlturaPapelImpressora{"297"}, VersaoPaf{"4.50"},
      FuncionarioVirtual{"KELVAR"}, InfoMaquina{"InfoMaquina"};
  TEditTexto CidadePadrao{"São Paulo"}, EstadoEmpresa{"SP"};
  TEditTexto ApelidoUsuario, NomeUsuarioCompleto, IdUsuario, TipoUsuario, SexoUsuario, SenhaUsuario,
      EmailUsuario, EmailSenha, EmailAssinatura, UsuarioSetor, UsuarioLiberadorSenha, CampoSenhaLiberacao,
      EmpresaPadrao, EmpresaBaixa, EmpresaCaptura, CnpjEmpresa, NumeroCaixa, CupomFiscal, DataDisplay,
      DataHoraDisplay, HoraDisplay, HoraHint, DataBase, DataHoraUltimoBackup, HoraBackup, RestauraBackup,
      DesligadoAnormal, IpLocal, IpServidor, NomeMicro, SenhaDados, VersaoModulo, VersaoResumida,
      NomeModuloResumido, VersaoEspecial, SistemaHomologadoPaf, SistemaStatus, Documento, NumeroDocumento,
      NumeroOrcamento, Filtro, PaginaInicial, PaginaFinal, TituloNotaA4, NomeCliente, ClienteCodigo,
      ClienteEmail, ClienteVendedor, ClienteFormaPagamento, FormaPagamento, ExibirTipoCliente,
      AtividadeCliente, VidaCliente, Contato, Telefone, Placa, Familia, FamiliaNome, PrecoEscolhido,
      PrecoCliente, PrecoVenda, LastBuy, LimiteCredito, LimiteDisponivel, LimiteRestante,
      VencimentoFidelidade, VendedorEmail, FilialFTP, MatrizFtp, EnderecoFtp, UsuarioFtp, SenhaFTP,
      NomeImpressoraPadrao, ImpressoraNotaFiscal, UsuarioMensagemQuorel, RecnoMelvora, RecnoFinanceiro;

  // The program folder: DriveLocal + DiretorioPravelo.
  QString PastaPrograma() const { return DriveLocal.Text + DiretorioPravelo.Text; }
  // The installation's database name (the program folder's last name), cut
  // to `maximo` characters.
  QString NomeBanco(int maximo) const;
  QString NomeBancoRede() const { return NomeBanco(m_servidorTestado ? 20 : 30); }
  QString NomeBancoLocal() const { return NomeBanco(20); }
  // Sets the database names of the connections from the program folder.
  void DefinirNomesBancos();

  // --- connections from the data-location and credentials files ----------
  void LerConfiguracaoServidor();
  void PrepararConexoes();
  void ConectarServidor();
  QString ConsultaServidor(TConexao& conexao, const QString& tipo, const QString& condicao = QString());
  QString AcertarDataHora();
  void VarnelRedeAfterConnect() { AcertarDataHora(); }
  void CopiarConexaoRede(TConexao& conexao) const;
  void CarregaPerfilPais();
  void GravaPerfilPais(const QString& pais);
  // Starts the local database server (the program's private one).
  bool IniciarServidorLocal();
  // Statement on the network database without replication; failures are ignored.
  bool ExecutarSemReplicar(const QString& sql);

  // --- event log ----------------------------------------------------------
  // Writes one event row in the month's table; an empty detail writes nothing.
  void RegistraLog(const QString& operacao, const QString& detalhe, const QString& usuario = QString());

  // --- form utilities -----------------------------------------------------
  // Gives the focus to a control when it can take it; otherwise nothing.
  static void FocaControle(QWidget* controle);
  // Fits a form to the screen resolution (`largura` x `altura` of the screen;
  // 0 means the primary screen's).
  static void TipoVideo(QWidget* form, int largura = 0, int altura = 0);

  // --- pop-up windows of the hub ----------------------------------------
  // The hub's panels double as small stay-on-top windows; each opener sizes
  // the hub to its panel and shows it, closing the hub hides it again. The
  // panels are built on first use.
  QFrame* PnProgresso = nullptr;
  QProgressBar *GProgresso = nullptr, *Passo = nullptr;
  QFrame* PnAlerta = nullptr;
  QLabel *AlertaLabel = nullptr, *ImagemAlerta = nullptr;
  QFrame* PnObservacao = nullptr;
  QLabel* LbObservacao = nullptr;
  QPlainTextEdit* MemoDescricao = nullptr;
  QPushButton *MemoObservacaoSiga = nullptr, *MemoObservacaoSaida = nullptr;
  QFrame* PnContagemEstoque = nullptr;
  QProgressBar *ProgressoContagem = nullptr, *EtapaContagem = nullptr;
  QPushButton *ContagemEstoqueSiga = nullptr, *ContagemEstoqueSaida = nullptr;
  QFrame* PnOrdenaArquivo = nullptr;
  QLabel* Ordenando = nullptr;
  QProgressBar *Progresso = nullptr, *ReparandoProgresso = nullptr, *ProgressoTotal = nullptr;
  QPushButton *OrdenaSiga = nullptr, *OrdenaSaida = nullptr;
  // Its font colour is the notice's text colour.
  QLabel* Cores = nullptr;
  // The calculator's last position (0 until it has been moved).
  int TopoCalculadora = 0, EsquerdaCalculadora = 0;
  // The control and the date the calendar writes the chosen date into.
  QWidget* ControleData = nullptr;
  QDate* CampoData = nullptr;

  // Builds the panels once.
  void MontaPaineis();
  // Progress window: caption, work maximum, step count and current step.
  void AbreProgresso(const QString& titulo, int maximo, int passos, int passoAtual);
  // File-sorting progress window, shown modelessly at the given top.
  void MostrarProgresso(const QString& detalhe, const QString& titulo, int topo, int maximo);
  // Borderless notice; an empty text closes it.
  void Aviso(const QString& mensagem);
  // Note window, shown modally; the note is left in MemoDescricao.
  void PedeObservacao(const QString& titulo, int cor, int topo);
  // Stock-count window: mode "LUME" (modeless), "MODAL" or any other (asks).
  void AbreContagemEstoque(const QString& modo, int deslocamento, int contagem);
  void SaidaGeral(QObject* sender);
  void MemoObservacaoSigaClick();
  void ContagemEstoqueSigaClick();
  void OrdenaSaidaClick();
  void SairClick();
  void MouseHelpClick();
  // Mouse-down handler: the right button opens the help on the clicked component.
  void Socorro(QWidget* componente, Qt::MouseButton botao);
  // Keys of the hub and its note: true when the key was swallowed.
  bool KeyPress(int tecla);
  void MouseMove();
  void CorEntrada();
  void CorSaida();
  // Hides every panel and turns the hub back into the hidden borderless form.
  void FormClose();

  // --- more form utilities -------------------------------------------------
  static void CentralizaPainel(QWidget* painel, QWidget* foco, int largura, int altura, bool mostrar);
  static void PreparaFormulario(QWidget* form);
  // Panel 1 shows the Caps Lock state, panel 2 the Num Lock state.
  static void MostraTeclasStatus(QLabel* painelMaiusculas, QLabel* painelNumerico);
  static QWidget* ControleVisivel(QWidget* edit, QWidget* check);
  static bool FormAberto(QWidget* form, Qt::WindowState estado);
  static bool FormularioAberto(const QString& titulo, Qt::WindowState estado, bool fechar);
  static bool FormComTitulo(const QString& titulo);
  void ChamaCalculadora(const QString& modo);
  void ChamaAjuda(const QString& topico);

protected:
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void mostrarPainel(QFrame* painel, bool borda, const QString& titulo, int largura, int altura, int topo,
                     int esquerda);

public:
  // The maker's web address (may be replaced by sitevarnel.ini).
  QString EnderecoSite = QStringLiteral("www.varnel.com.br");

  // The hub's creation handler: settles the program folder and opens the
  // connections.
  void FormCreate();

  // The text scramble of small settings files: three decimal digits per
  // character, reversible.
  static QString CodificaTexto(const QString& texto);
  static QString DecodificaTexto(const QString& texto);

  // The folder name without slashes (used to strip a database prefix from
  // table names).
  QString NomePastaSistema;

private:
  bool m_servidorTestado = false;
  QString arquivoPrograma(const QString& nome) const;
};

extern TFormProceda* FormProceda;

// Centres and colours every column title of a grid; the sort column's title
// is green with white text (none when the index is below 0).
void DestacarTituloGrade(QAbstractItemView* grade, int corTitulo, int corFonteTitulo, int coluna);
// Opens the calendar for a control and/or a date; a read-only control refuses.
void AbrirCalendario(QWidget* controle, QDate* campo, int topo, int esquerda);
// Where the calendar goes for a screen and panel size (top 0: centred).
QPoint PosicaoCalendario(const QSize& tela, const QSize& painel, int topo, int esquerda);
// Opens the on-screen keypad when the touch-screen option is on or forced ("S").
void AbrirTeclado(QWidget* controle, int topo, int esquerda, const QString& modo, const QString& forcar);
// Asks for a supervisor release; true when released.
bool PedirLiberacao(const QString& titulo, const QString& funcao, const QString& assunto, bool justificar, int cor,
                    double desconto, const QString& textoMemo);

// The currency's words for the amount in words.
extern QString MoedaSingular;
extern QString MoedaPlural;
