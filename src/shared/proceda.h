// The hub: one hidden form that owns every database connection of the
// program, the program-wide settings and the shared routines. Every module
// reaches it through the global instance `FormProceda`.
#pragma once

#include <QDate>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QSet>
#include <functional>
#include <memory>
#include <vector>

#include "platform/banco.h"
#include "shared/catalogos.h"
#include "shared/dados/nucleo.h"
#include "shared/estrutura.h"
#include "shared/regras/sessao.h"
#include "shared/registro_tabelas.h"
#include "platform/impressora_raw.h"
#include "platform/transferencia.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QAbstractItemView;
class QAbstractButton;
class QTreeWidget;
class QTableWidget;
class QMenu;
class TDiskCaps;
class QAction;

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class TRelatorio;

// A drop-down list of the hub: its entries and the chosen one (-1 none).
struct TListaTexto {
  QStringList Items;
  int ItemIndex = -1;
};

class TFormProceda : public QWidget,
                    public TNucleoDados,
                    public RotinasNumero,
                    public RotinasData,
                    public RotinasValidacao {
  Q_OBJECT
public:
  // `pastaPrograma` is the program folder; empty means the executable's folder.
  explicit TFormProceda(const QString& pastaPrograma = QString(), QWidget* parent = nullptr);
  ~TFormProceda() override;
  // What a module made on this hub and keeps between its windows (data bound
  // to the hub's connections) is let go by `acao`, run first thing when the
  // hub goes, while the hub is still whole: nothing outlives it pointing at it.
  void AoEncerrar(std::function<void()> acao) { m_aoEncerrar.push_back(std::move(acao)); }

  // --- timers (all disabled until their owners arm them) -----------------
  QTimer TempoReplicacao, Relogio, BloqueioAtualizacao, TempoAlerta, TimerQuorel, TimerSaidaQuorellAlerta,
      TempoFilme, TempoInternet, Ativador;

  // --- settings edits ----------------------------------------------------
  // (the ones the data routines read are the data core's)
  TEditTexto UsuarioRede{"root"}, UsuarioLocal{"root"},
      PlataformaNome{"WINDOWS"}, ConexaoAtiva{"NAO"}, MultiEmpresa{"N"},
      GlobalPais{"BRASIL"}, Moeda{"R$"}, DisplayFinanceiro{"#,##0.00"},
      FormatoData{"dd/mm/yyyy"}, Altura{"0"}, NotaInicio{"0"}, NotaFim{"0"},
      NomeEmpresa{"Nome Completo de sua Empresa"}, EnderecoEmpresa1{"Endereço Empresa 1"},
      EnderecoEmpresa2{"Endereço Empresa 2"}, Produto{"Produto"}, PagamentoLancado{"N"},
      ClienteLiberado{"F"}, AlturaCodigoBarra{"100"}, LarguraCodigoBarra{"100"}, NumeroNota{"0"},
      Juros{"0"}, ImpressoraAtual{"0"}, ImpressoraNova{"0"}, DefaultImpressao{"SIM"},
      ComprimentoPapelImpressora{"210"}, AlturaPapelImpressora{"297"}, VersaoPaf{"4.50"},
      FuncionarioVirtual{"KELVAR"};
  TEditTexto CidadePadrao{"São Paulo"}, EstadoEmpresa{"SP"};
  // The logged user's code and kind live in the session (`Sessao()`); these
  // edits read and write them there (name and company: the data core's).
  TEditSessao IdUsuario{Sessao().IdUsuario}, TipoUsuario{Sessao().TipoUsuario};
  TEditTexto NomeUsuarioCompleto, SexoUsuario, SenhaUsuario,
      EmailUsuario, EmailSenha, EmailAssinatura, UsuarioSetor, UsuarioLiberadorSenha, CampoSenhaLiberacao,
      EmpresaBaixa, EmpresaCaptura, CnpjEmpresa, CupomFiscal,
      HoraHint, DataHoraUltimoBackup, HoraBackup, RestauraBackup,
      DesligadoAnormal, NomeMicro, SenhaDados, VersaoResumida,
      NomeModuloResumido, SistemaHomologadoPaf, SistemaStatus, Documento, NumeroDocumento,
      NumeroOrcamento, Filtro, PaginaInicial, PaginaFinal, TituloNotaA4, NomeCliente, ClienteCodigo,
      ClienteEmail, ClienteVendedor, ClienteFormaPagamento, FormaPagamento, ExibirTipoCliente,
      AtividadeCliente, VidaCliente, Contato, Telefone, Placa, Familia, FamiliaNome, PrecoEscolhido,
      PrecoCliente, PrecoVenda, LastBuy, LimiteCredito, LimiteDisponivel, LimiteRestante,
      VencimentoFidelidade, VendedorEmail, FilialFTP, MatrizFtp, EnderecoFtp, UsuarioFtp, SenhaFTP,
      NomeImpressoraPadrao, ImpressoraNotaFiscal, UsuarioMensagemQuorel, RecnoMelvora, RecnoFinanceiro;
  // The photo of the customer chosen on the customer account screen.
  QByteArray ImagemCliente;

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
  // Starts the local database server (the program's private one).
  bool IniciarServidorLocal() override;
  // The active module's name (the event log writes it).
  QString NomeModuloAtivo() const override;
  void CopiarConexaoRede(TConexao& conexao) const;
  void CarregaPerfilPais();
  void GravaPerfilPais(const QString& pais);
  // --- form utilities -----------------------------------------------------
  // Gives the focus to a control when it can take it; otherwise nothing.
  static void FocaControle(QWidget* controle);
  // Fits a form to the screen resolution (`largura` x `altura` of the screen;
  // 0 means the primary screen's).
  static void TipoVideo(QWidget* form, int largura = 0, int altura = 0);

  // --- files and text files ----------------------------------------------
  // Paths under the program folder are lower-cased below it (the folder tree
  // is kept in lower case); paths elsewhere are taken as they are.
  void CriaPasta(const QString& pasta);
  void MudaPasta(const QString& pasta);
  void ApagaArquivo(const QString& arquivo);
  void ApagaArquivos(const QString& mascara);
  // Copies over the target (through a temporary file, so a failed copy never
  // leaves a half-written target); false and a message on failure.
  bool CopiaArquivo(const QString& origem, const QString& destino);
  // Moves to the new name, replacing it; tried twice; `avisar` "S" shows the
  // failure, which is always logged.
  bool RenomeiaArquivo(const QString& antigo, const QString& novo, const QString& avisar = QStringLiteral("N"));
  // Size in bytes; 50 when the file does not exist.
  qint64 TamanhoArquivo(const QString& arquivo) const;
  QString DiretorioWindows() const;
  QString PegaVersao(const QString& arquivo) const;
  // Text files (Latin-1, CR LF line ends). A file that cannot be written or
  // read shows the message and ends the calling operation (EAbort).
  void EscreveTxt(const QString& arquivo, const QString& texto);
  void EscreveTxtMemoApoio(const QString& arquivo);
  QString LerTxt(const QString& arquivo, const QString& modo = QString());
  void ReEscreveTxt(const QString& arquivo, const QString& texto1, const QString& texto2);
  void ReEscreveTxtSemFinal(const QString& arquivo, const QString& texto1, const QString& texto2);
  // Zip packages; false and a message on failure (a damaged archive changes
  // nothing in the target folder).
  bool CompactaArquivo(const QString& arquivo, const QString& arquivoZip);
  bool DescompactarArquivo(const QString& pasta, const QString& arquivo, const QString& pastaDestino);
  // Pictures: JPEG of quality 100 beside the bitmap; BMP/JPG to PNG.
  bool BmpParaJpg(const QString& arquivoBmp);
  bool ConverterImagem(const QString& origem, const QString& destino);
  void TocaSom(const QString& arquivo);
  // The file in "nfe/backup" whose access key holds the NF-e number; empty
  // when there is none.
  QString BackupXmlNfe(const QString& numero);
  bool RegistrarCapicom();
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
  // Clears MemoDescricao and fills it with the lines of MemoApoio, accented
  // letters written as HTML entities.
  void ConverteAcentosHtml();
  // Progress window: caption, work maximum, step count and current step.
  void AbreProgresso(const QString& titulo, int maximo, int passos, int passoAtual);
  // File-sorting progress window, shown modelessly at the given top.
  void MostrarProgresso(const QString& detalhe, const QString& titulo, int topo, int maximo);
  // A turn of the event loop during a step under that window (it repaints,
  // and reads Esc), some thirty times a second; the first a tenth of a
  // second after the window was shown: a step done sooner leaves it
  // unpainted, as no one could read it.
  void TurnoDoProgresso();
  // Borderless notice; an empty text closes it.
  void Aviso(const QString& mensagem);
  // The notice of one step of a quick series (an item of a coupon): the
  // latest text is shown and painted at most once a frame, without turning
  // the event loop; the loop's next turn paints what a frame left. The first
  // of a series (the notice not up yet) comes up as `Aviso` brings it up.
  // An empty text takes it down: at once when it has been up a frame, at the
  // loop's next turn when less (the next step's notice, coming first, only
  // changes its text).
  void AvisoDePasso(const QString& mensagem);
  // The text viewer on a memo's text (a QPlainTextEdit or QTextEdit) or, with
  // none, on the file "txt/<arquivo>"; alignment "C" centres the lines.
  void MostrarMemo(QWidget* memo, const QString& arquivo, const QString& alinhamento, const QString& titulo);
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

  // --- price choice, card fee, dollar and quantity by value ----------------
  // The price-choice panel: title, exit button and the grid of prices.
  QFrame* PnPreco = nullptr;
  QLabel* TituloPreco = nullptr;
  QPushButton* SaidaPreco = nullptr;
  QTableWidget* DbgPreco = nullptr;
  void MontaPainelPreco();
  // Leaves in `PrecoEscolhido` the price of kind `tipoPreco` ("1" to "4") of
  // the product `recno`; kind "0" (or empty) lets the user pick from the
  // prices above zero when there are two or more.
  void EscolherPreco(const QString& recno, const QString& tipoPreco);
  // Keys of the price grid: Enter takes the selected row, "1" to "4" that
  // row, Esc the first row.
  void DbgPrecoKeyPress(QChar tecla);
  // On showing the hub: the price grid takes the focus when it is up.
  void FormShow();
  // The gross value of a card title (see dinheiro_venda.h): the fee of the
  // payment form read on the payment forms' database; the title `recno` of
  // the table of the caller's query `sqlTitulos` keeps its original value
  // when it has one.
  double TaxaAdministracao(const QString& forma, const QString& recno, double liquido,
                           const QString& sqlTitulos);
  // The amount in dollars at the latest rate on or before the date
  // ("dd/mm/yyyy"); 0 when no rate applies.
  double ValorEmDolar(const QString& data, double valor);
  // The quantity with three decimals to sell for a wanted amount.
  static double QuantidadePorValor(double valor, double preco);

protected:
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  std::vector<std::function<void()>> m_aoEncerrar;
  // When the progress window's next turn of the event loop is due, in the
  // steady clock's milliseconds (`TurnoDoProgresso`); 0 before any window:
  // the first turn comes at once.
  qint64 m_proximoTurnoProgresso = 0;
  void mostrarPainel(QFrame* painel, bool borda, const QString& titulo, int largura, int altura, int topo,
                     int esquerda);
  void colocarAviso(const QString& mensagem);

public:
  // --- printers and printing ----------------------------------------------
  // The shared raw printer of receipts and slips.
  TRAWPrinter PrintDos;
  // The installed printers, each in upper case with blanks trimmed.
  TListaTexto NomeImpressora;
  // Remembers the default printer at start-up (`NomeImpressoraPadrao`).
  void GuardarImpressoraPadrao();
  // The default printer's name in capitals (remembering it again).
  QString NomeImpressoraPadraoAtual();
  // False, with the system's advice, when the machine has no printer.
  bool ExisteImpressora();
  // Makes the printer of index `ImpressoraNova` the default printer.
  void DefinirImpressoraPadrao();
  void ListarImpressoras();
  // Before a preview prints: the default printer of start-up becomes the
  // default again when it changed.
  void PrepararImpressoras();
  // The printer-choice window ("Define Impressora").
  void MostrarEscolhaImpressora();
  void SigaDefineImpressoraClick(QObject* sender = nullptr);
  // Makes the named printer the default printer when it is installed.
  void SelecionarImpressora(const QString& nome);
  // Whether the named printer is in the list; `mostrar` "S" tells the user.
  bool VerificarImpressora(const QString& nome, const QString& mostrar);
  // Fits the report to the printer and previews it (mode "V...") or prints it.
  void PrepararRelatorio(QWidget* form, TRelatorio* relatorio, QWidget* titulo1, QWidget* titulo2,
                         QWidget* titulo3, const QString& modo);
  // The printer's paper into `ComprimentoPapelImpressora`/`AlturaPapelImpressora`.
  void LeTamanhoPapel();

  // The platform's picture and the copy of it the main window shows.
  QPixmap Windows, Plataforma;

  // The maker's web address (may be replaced by sitevarnel.ini).
  QString EnderecoSite = QStringLiteral("www.varnel.com.br");

  // The hub's creation handler: settles the program folder and opens the
  // connections.
  void FormCreate();

  // The text scramble of small settings files: three decimal digits per
  // character, reversible.
  static QString CodificaTexto(const QString& texto);
  static QString DecodificaTexto(const QString& texto);

  // --- option strings, rights, lookups and document counters ------------
  // The catalogues of every option and right.
  QStringList ConfigBase = CatalogoConfigRede(), ConfigBaseLocal = CatalogoConfigLocal(),
              SenhaBase = CatalogoDireitos();
  // Every key of the logged user's rights (the options that are on are the
  // data core's ListaConfigRede and ListaConfigLocal).
  QStringList MemoDireitos;
  // The keys of the logged user's rights, in the session.
  QStringList& ListaDireitos = Sessao().ListaDireitos;
  // Companies (upper case) whose rows the logged user may see.
  QStringList EmpresaVisivel;
  // Every company of the group, by name (rebuilt after each login).
  QStringList EmpresaGrupo;
  // The company logo the login loads (printed documents read its files).
  QPixmap LogoEmpresa;
  // True when the logged user has the right; with `mostrarMensagem` a
  // refusal is shown.
  bool TemDireito(const QString& chave, bool mostrarMensagem = false);
  // The password transform: one-way, `tamanho` characters (20; older rows 10).
  static QString CodificaSenha(const QString& texto, int tamanho = 20);
  // Rebuilds the option tree from the stored lines (sorted) and appends each
  // line's node number to it; the panel shows while it builds.
  void MontaArvoreOpcoes(QTreeWidget* arvore, QProgressBar* progresso, QWidget* painel, QStringList& linhas,
                         bool expandir);

  // The record filter of screens: true when the row's company is visible.
  bool FiltrarEmpresa(const QString& empresaDoRegistro) const;
  // The one-character columns of one local row as stored lines in MemoApoio.
  void CarregaOpcoes(const QString& tabela, const QString& condicao);
  // Merge the terminal's and the installation's option strings with their
  // catalogues and store them when they changed.
  void VerificaConfiguracaoLocalNova();
  void VerificaConfiguracaoRedeNova();

  // The shell's search window and drop-down list, opened on the arguments given.
  void PesquisaF3(const ArgumentosPesquisaF3& argumentos);
  void PesquisaCombo(const ArgumentosPesquisaCombo& argumentos);
  bool LocalizarUnico(TConsulta& consulta, const QString& tabela, const QString& chave, const QString& valor);
  void PreencheCombo(QComboBox* combo, TConexao& conexao, const QString& tabela, const QString& coluna,
                     const QString& condicao, bool limpar);
  void PreencheCheckList(QListWidget* lista, TConexao& conexao, const QString& tabela, const QString& coluna,
                         const QString& condicao, bool marcado);
  static bool ExisteNaLista(const QListWidget* lista, const QString& texto);
  void CopiaRegistro(TConsulta& origem, TConexao& conexao, const QString& tabela, const QString& condicao);
  bool CopiarRegistros(TConsulta& origem, TConexao& conexao, const QString& tabela, const QString& colunaA,
                       const QString& valorA, const QString& colunaB, const QString& valorB,
                       const QString& modo = QString());
  void CopiaTabelaTmpRede(const QString& origem, const QString& destino, const QString& condicao);


  // --- start-up, replication of statements, timers and user activity ------
  // Drops the work tables ("tmp..." names) an earlier run left in the tmp and
  // local databases.
  void ApagarTemporarios();
  // Asks whether to back up outside this computer now and opens the backup.
  void OferecerBackup();
  // Disables the nine hub timers.
  void DesligaTimers();
  // The running marker of the active module: "<folder>/<module>.txt", the
  // module's name without blanks, in lower case.
  QString ArquivoMarcador() const;
  // The volume information of the program's drive, read at start-up.
  TDiskCaps* NumeroSerie = nullptr;
  // The machine identifier written into `InfoMaquina`.
  static QString CodigoMaquina(const QString& texto);
  // The program folder for a start folder: a module sub-folder gives its parent.
  static QString PastaProgramaDe(const QString& pastaInicial);
  // The module catalogue (name, short code), filled at creation.
  QList<QPair<QString, QString>> CatalogoModulos;
  // A module's position among the catalogue's first 23 entries (the name in
  // capitals, without digits and slashes), or 23 when it is not there.
  int IndiceModulo(const QString& modulo) const;
  QPixmap LogoSql;

  // --- internet checks and training courses ---------------------------------
  // The site the internet test connects to (a TCP connection).
  QString SiteInternet = QStringLiteral("www.google.com");
  quint16 PortaSiteInternet = 80;
  // The maker's file server and its account, and the tablets' exchange
  // server and account: read at start-up from "ftp.ini" in the program
  // folder (sections [arquivos] and [tablet], keys servidor, usuario, senha);
  // a server not given there is the service host (sitevarnel.ini).
  QString ServidorArquivos, UsuarioServidorArquivos, SenhaServidorArquivos;
  QString ServidorTablet, UsuarioTablet, SenhaTablet;
  // The hub's file-server client (FTP unless replaced).
  std::unique_ptr<TTransferencia> IdFTP1;
  // True when the internet can be reached: without the option
  // "testeinternetligada" and unforced, true without a test.
  bool InternetLigada(bool forcar);
  // Connects the file-server client (hour-glass meanwhile).
  void ConexaoProvedor(const QString& servidor, const QString& usuario, const QString& senha);
  // The size of a file on the maker's file server (0 when absent or on
  // failure, which is shown); `aviso` shows the notice meanwhile.
  qint64 ExisteArquivoInternet(const QString& caminho, bool aviso);
  // The course menu every screen pops up from its help controls.
  QMenu* CursoMenu = nullptr;
  QAction *Comofunciona1 = nullptr, *Cursoaudiovisual1 = nullptr, *DownloadversonovadoCursoudiovisual1 = nullptr,
          *Vertodososcursos1 = nullptr, *ManualVarnelFi1 = nullptr;
  // The topic (the control's name) and the course context (its hint).
  QString CursoTopico, CursoContexto;
  void MontaCursoMenu();
  // Sets the topic and context from the control and pops the menu up at `posicao`.
  void MostrarCursoMenu(QWidget* controle, const QPoint& posicao);
  // The course file of the current topic.
  QString ArquivoCurso() const;
  void Comofunciona1Click();
  void Cursoaudiovisual1Click();
  void DownloadversonovadoCursoudiovisual1Click();
  void Vertodososcursos1Click();
  void ManualVarnelFi1Click() {}
  void TempoInternetTimer() {}

  // --- service records and customer conversion -----------------------------
  // Opens an organizer activity with its entries for the responsible user
  // ("R" and "S") and for the activity name's followers ("A"), as one write;
  // without a responsible the activity name's one (or the default, creating
  // the name). False, and the user told, when the write failed.
  bool GerarAtendimento(const QString& numero, const QString& resumo, const QString& prioridade,
                        const QString& sistema, const QString& versao, const QString& cliente, const QString& contato,
                        const QString& problema, const QString& objeto, const QString& prazo,
                        const QString& atendente, const QString& responsavel, const QString& total,
                        const QString& empresa);
  // Turns the potential client at the dataset's current row into a customer:
  // every compulsory field that is missing is told at once, then duplicates
  // (name, CPF, CNPJ) are refused; false when refused or not written.
  bool ConverterCliente(TConsulta& potencial);
  // Opens the organizer on the activity whose object is the document
  // ("Fin=VN-00000001/26[77]"), or starts a new one for it and the customer.
  bool AbrirAtividadeTessara(const QString& documento, const QString& cliente);

  // --- documents and tables by name, system notices ------------------------
  // The IBGE code of a city of the state (two letters, "EX" abroad) into
  // `codigo`, empty when the table has none; letters that name no state leave
  // `codigo` as given. A statement that cannot run is shown to the user.
  void CodigoMunicipio(const QString& uf, const QString& cidade, QString& codigo);
  // The notice of a kind ("Primeiro": the first access, no user with a
  // password yet); other kinds show nothing.
  static void AvisoSistema(const QString& modulo, const QString& tipo);

  // One replay of the queue (ReproduzirFila), with the timer held meanwhile.
  void TempoReplicacaoTimer();
  // The terminal's replication settings (`Variaveis`).
  TDestinoReplicacao DestinoReplicacao() const override;
  // Reloads the local data from the remote server with the dump and client
  // programs; `extras` follow the database name of the dump.
  bool CargaDadosServidor(const QString& extras);

  // Serial numbers of the machines allowed to register the time clock, one
  // per line (company configuration).
  QStringList MemoPontoSerial;

  // Messenger active (terminal option, set by the configuration loader).
  bool QuorelAtivo = false;
  void RelogioTimer();
  void BloqueioAtualizacaoTimer();
  void TempoAlertaTimer();
  void TimerQuorelTimer();
  void AtivadorTimer();
  void TimerSaidaQuorellAlertaTimer();
  void MostrarAlertaQuorel(const QString& titulo, const QString& ligacao, const QString& remetente, int tag);
  void TempoFilmeTimer();
  void EncerrarSessao();
  int NumeroAleatorio(int faixa, int janelaMinutos);
  // Whether the programmed backup is due at `agora` (time of day "hh:mm",
  // last backup "dd/MM/yyyy hh:mm:ss").
  static bool BackupProgramadoDevido(const QDateTime& agora, const QString& horaBackup, const QString& ultimoBackup);

private:
  // Points the data core's notifier at the program's message box, cursor and
  // event loop.
  void LigarNotificador();
  void ligarTimers();
  void verificarServidorLocal();
  void passoSplash();

private:
  bool m_servidorTestado = false;
  QString m_erroServidorLocal;
  QString arquivoPrograma(const QString& nome) const;
};

extern TFormProceda* FormProceda;

// The access key of an issued NF-e followed by its authorisation in
// parentheses ("3512...(135120000001234)"), found by the document number or by
// the invoice number as stored ("00" or "000" before it); empty when none.
void ChaveDanfe(const QString& empresa, const QString& numero, const QString& notaFiscal, QString& chave);

// --- register tables and documents opened by name ---------------------------
// The register tables the dispatcher knows, in one comma-separated text; a
// name contained in it counts as listed.
extern const char* const kTabelasPorNome;
// What a listed table opens: the register-table editor's entry (or another
// module's) and its arguments. `Listada` false: the name is not in the list;
// an empty `Entrada`: listed, but nothing opens ("vendedor", "setoratividade",
// a piece of a name).
struct EntradaTabela {
  bool Listada = false;
  QString Entrada;
  QStringList Argumentos;
};
EntradaTabela EntradaDaTabela(const QString& nome, const QString& texto, const QString& extra);
// Each name of the list that has an entry, with the entry's name.
QList<QPair<QString, QString>> EntradasDasTabelas();
// Opens the register table by its name: checks the right first (a refusal
// shows the message and, with a control, puts the focus there and ends the
// calling operation), opens the table's entry, then focuses the control.
void EditarTabelaPorNome(const QString& nome, const QString& texto, const QString& direito, QWidget* controle,
                         const QString& extra);
// The call of `EditarTabelaPorNome` running now: the control that asked
// (where a picked value goes) and its text argument; none outside a call.
QWidget* ControleDaTabela();
QString TextoDaTabela();
// Opens a record of another module by its kind ("Financeiro", "Movimento",
// "Orçamento", "Ordem de Serviço", "Ata", "Procedimento", "Cobrança" ...)
// and record number; then maximises `form` when given. Other kinds do nothing.
void EditarDocumento(const QString& tipo, const QString& recno, QWidget* form);

// Short ways to the hub for the forms (a form brings them in with
// `using AtalhosHub::hub;`): the hub itself, and the nickname of the user at
// the keyboard that begins the messages (empty before the hub exists).
namespace AtalhosHub {
inline TFormProceda& hub() { return *FormProceda; }
inline QString apelido() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
}  // namespace AtalhosHub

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

// Marks an image button for a right: picture reset by mode and reference
// image, enabled by the right, and the lock and hint suffix when it lacks it.
// The buttons' "Tag" is their dynamic property "Tag".
void AtivarBotaoDireito(QAbstractButton* botao, const QPixmap& figura, QWidget* referencia, int modo,
                        const QString& chave);
// Marks or unmarks a menu image for a right key, or for the words "true" or
// "false"; `sobreposicao` shows the no-right picture over the image.
void MarcarSemDireito(QWidget* imagem, QLabel* sobreposicao, const QString& chave);
// The hint suffix of a control without the right.
inline const char* const kSemDireito = " [você não tem direito]";

// The condition that limits a query to the companies the logged user may
// see: (Empresa='A' or Empresa='B'); empty when none is visible.
extern QString FiltroEmpresasVisiveis;
// The logged user's discount limit in percent (0: none of his own), in the
// session.
extern double& DescontoPercentualUsuario;


// Timer helpers of the sale screens: restart the count from now, stop, and
// enable only when the timer's "Tag" property is 1.
void ReiniciarTimer(QTimer& timer);
void PararTimer(QTimer& timer);
void AtivarTimerPorTag(QTimer& timer);
// True while a process of that executable name (or full path) runs.
bool ProcessoAtivo(const QString& executavel);
