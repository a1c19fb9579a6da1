// The activity organizer (`TTessaraOrganizerGestaoAtividade`, "Registro de
// Atividades", one instance `TessaraOrganizerGestaoAtividade`, maximised,
// freed when closed): the activity tree built from the filter panel, the
// activity pages and the progress list of the activity chosen (the
// addressee's first look marks an entry seen), the client's profile, and the
// inclusion panel of a new activity.
//
// Thin: the filter's text is crm/regras/filtro_atividades.h, the lists, tree
// texts and checks crm/regras/organizador.h, the reads and writes
// crm/dados/. Every handler runs without a display; messages go through the
// system's message box.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "crm/dados/andamentos_dados.h"
#include "crm/dados/atividades_dados.h"
#include "crm/regras/andamentos.h"
#include "crm/regras/filtro_atividades.h"
#include "crm/regras/organizador.h"
#include "platform/banco.h"
#include "shared/fim_da_janela.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

class TTessaraOrganizerGestaoAtividade : public QWidget {
  Q_OBJECT
public:
  explicit TTessaraOrganizerGestaoAtividade(QWidget* parent = nullptr);
  ~TTessaraOrganizerGestaoAtividade() override;

  // --- form state ------------------------------------------------------------------
  RegrasOrganizador::TTabelas Tabelas = RegrasOrganizador::kTabelasAbertas;
  const QString& TabelaAtividade() const { return Tabelas.Atividade; }
  const QString& TabelaAndamento() const { return Tabelas.Andamento; }
  QString CondicaoFiltro, TituloFiltro, LegendaFiltro, JuncaoFiltro;
  QString OrdemAndamento = QStringLiteral("Lido");
  int ColunaOrdemAndamento = 2;  // the "Visto" column
  bool AtividadeADireita = false;  // option tessaradireitaatividade
  QString SetorResponsavel;        // of the responsible chosen on the inclusion panel
  bool ClienteObrigatorio = false;  // option tessaraclienteobrigatorio
  bool SoftwareHouse = false;       // the software-house edition
  // The print kinds of the printing panel (sorted; the first one chosen).
  QStringList TiposImpressao;
  // The activity on the pages and its progress entries.
  std::optional<TAtividade> AtividadeAtual;
  std::vector<TAndamento> Andamentos;
  // The contract check of a registered customer of the software-house
  // edition: false refuses the activity; `situacao` gets the contract's
  // situation text. Until the contracts are built every client is served.
  std::function<bool(const QString& cliente, QString& situacao)> VerificarContratoCliente;

  // --- entries -----------------------------------------------------------------------
  // Shows the window on its first lower page, filtered by the panel's fields.
  void MostraTela();
  // Opens the inclusion panel.
  void IncluirClick();

  // --- the tree and the filter --------------------------------------------------------
  void FiltroOffClick();
  void BtFiltroSigaClick();
  void BtAnulaFiltroClick();
  void BtFiltroEscClick();
  void LimparFiltroClick();
  // The filter panel as a value (and back, for the callers' fields).
  FiltroAtividades::TFiltro FiltroDaTela() const;
  void MontaTree();
  void TreeAtividadeChange();
  void TreeAtividadeEnter();
  // The open or the archived view, and the filter run again.
  void BtAtendimentoClick();
  void BtConcluidoClick();

  // --- the activity and its progress entries -------------------------------------------
  void Scroll();
  void MontaAndamento();
  // Moving to a progress entry: the addressee's first look marks it seen.
  void ScrollAndamento(int linha);
  void DbgAcompanhamentoTitleClick(int coluna);
  void MontaPerfil();
  void CargaAtividade();
  void CargaAssunto();
  // The rich text of the current entry under the description, and the
  // complete history of the activity.
  void MontaAndamentoRich();
  void MontaAcompanhamento();
  // The receivables of the activity on the "Pagamento" page.
  void Debitos();
  // The lookup tables' editors behind the labels.
  void EditarAssuntoClick(QLineEdit* posicionar);
  void EditarAtividadeClick();
  void EditarPrioridadeClick();
  void EditarPerfilClick();
  void SairClick();

  // --- inclusion -------------------------------------------------------------------------
  // False when the client was refused (the focus is back on the field).
  bool IncluirClienteExit();
  void IncluirResponsavelChange();
  void IncluirProblemaChange();
  void MarcarTodosClick();
  void DesmarcarTodosClick();
  // The number of the activity written; empty when refused or not written.
  QString SigaInclusaoClick();
  void SaidaInclusaoClick();

  // --- progress at work: forwarding and comments ------------------------------------------
  void BtNovoAcompanhamentoClick();
  void BtEncaminharClick();
  void MarcarAndamentoEnvolvidoClick();
  void SigaNovoAndamentoClick();
  void SaidaEncaminharClick();
  void DbProblemaDblClick();
  void DbAndamentoDblClick();
  void SigaAndamentoClick();
  void SaidaAndamentoClick();

  // --- the record: saving, conclusion, archive, deletes --------------------------------
  // "Salvar": the edited fields checked and written; false when refused.
  bool GravarClick();
  void CancelarClick();
  // Typing into a guarded field of the activity (its text already in the
  // field): the guard keeps or undoes it.
  void CampoAtividadeDigitado(QLineEdit* campo);
  void DbgAcompanhamentoDblClick(int coluna);
  void SigaConclusaoClick();
  void SaidaConclusaoClick();
  // The conclusion by double-click: false when refused.
  bool DbConcluidoDblClick();
  void DbRetornoClienteDblClick(bool doPainel);
  void ExcluirClick();
  void BtExcluirClick();

  // --- reminders, the deadline picture, keys -----------------------------------------------
  void SigaPrevisaoAlertaClick();
  void SaidaPrevisaoAlertaClick();
  void Image12Click();
  // F3 to F6 on a client field (the inclusion's or the activity's).
  void AtalhoCliente(QLineEdit* campo, int tecla);
  // The colours of a progress cell out of the cursor.
  RegrasAndamento::TCorCelula CorCelulaAndamento(int linha, int coluna) const;

  // --- printing -------------------------------------------------------------------------
  void BtPreviewClick();
  void SigaImprimirClick();
  void SaidaImprimirClick();

  // --- billing and capture -----------------------------------------------------------------
  void BtPagamentoClick();
  void BtBoletoClick();
  void BtCapturarClick();
  // The look-up pictures beside the activity's client, subject and name.
  void CapturaClick(QToolButton* figura);
  QToolButton *ImCliente = nullptr, *ImAssunto = nullptr, *ImResumoProblema = nullptr;
  void LancaModulo();
  void BtVisitaClick();
  void BtAgendaClick();
  void VelocidadeClick();
  std::vector<TRecebivelAtividade> Recebiveis;

  // --- controls --------------------------------------------------------------------------
  QFrame *PnIconis = nullptr, *PnPrincipal = nullptr, *PnArvore = nullptr;
  QToolButton *Gravar = nullptr, *Preview = nullptr, *Incluir = nullptr, *FiltroOff = nullptr, *FiltroOn = nullptr,
              *Telefone = nullptr, *BtAtendimento = nullptr, *BtConcluido = nullptr, *Rapidez = nullptr,
              *Visita = nullptr, *Sair = nullptr;
  QTreeWidget* TreeAtividade = nullptr;
  QToolButton *ExcluirAtividade = nullptr, *RefreshTree = nullptr, *CancelarAtividade = nullptr,
              *Contratos = nullptr;
  QTabWidget *PgEsquerda = nullptr, *PgInferior = nullptr;
  // Page "&1 Atividade".
  QLineEdit *DbCliente = nullptr, *DbContato = nullptr, *DbAvisos = nullptr, *DbAssunto = nullptr,
            *DbResumoProblema = nullptr, *DbObjeto = nullptr, *DbPrioridade = nullptr;
  QPlainTextEdit *DbProblemaResumo = nullptr, *DbProblema = nullptr, *DbAcompanhamentoRich = nullptr,
                 *DbSolucao = nullptr;
  // Page "&5 Prazos e Tempos".
  QLineEdit *DbTotal = nullptr, *DbSistema = nullptr, *DbVersao = nullptr, *DbPerfil = nullptr, *DbAtendente = nullptr,
            *DbResponsavel = nullptr, *DbPrevisao = nullptr, *DbInicio = nullptr, *DbEmpresa = nullptr,
            *DbNumero = nullptr, *DbPrazo = nullptr, *DbFim = nullptr, *DbRetorno = nullptr, *DbAlerta = nullptr,
            *DbDuracao = nullptr;
  // Lower pages.
  QTableWidget* DbgAcompanhamento = nullptr;
  QToolButton *Capturar = nullptr, *ExcluirAndamento = nullptr, *BtAcompanhamento = nullptr,
              *Responsabilizar = nullptr;
  QPlainTextEdit *MemoAcompanhamento = nullptr, *MemoPerfil = nullptr, *DbSituacao = nullptr;
  QWidget *PgPerfil = nullptr, *PgPagamento = nullptr;

  // Filter panel.
  QFrame* PnFiltro = nullptr;
  QLineEdit *InicioAbertura = nullptr, *FimAbertura = nullptr, *InicioConclusao = nullptr, *FimConclusao = nullptr,
            *FtCliente = nullptr, *FtRecno = nullptr, *FtNumero = nullptr, *FtDocumento = nullptr,
            *FtContato = nullptr, *FtAviso = nullptr, *FtSistema = nullptr, *FtVersao = nullptr, *FtEmpresa = nullptr,
            *Inicioalerta = nullptr, *FimAlerta = nullptr;
  QCheckBox *CkAtraso = nullptr, *CkNaoConcluido = nullptr, *CkFiltrar50 = nullptr;
  QComboBox *FtResumoProblema = nullptr, *FtAssunto = nullptr, *FtOperador = nullptr, *CbTecnico = nullptr,
            *FtPrioridade = nullptr, *FtSetor = nullptr, *FtAcompanhamento = nullptr;
  QRadioButton *NaoVisto = nullptr, *PendenteConclusao = nullptr, *NaoCiente = nullptr, *Concluido = nullptr,
               *NaoConcluido = nullptr;
  QWidget *LinhaSistemaFiltro = nullptr, *LinhaEmpresaFiltro = nullptr;
  QToolButton *BtFiltroSiga = nullptr, *BtLimparFiltro = nullptr, *BtAnulaFiltro = nullptr, *BtFiltroEsc = nullptr;

  // Inclusion panel.
  QFrame* PnIncluir = nullptr;
  QLabel* LbIncluirCliente = nullptr;
  QLineEdit *IncluirCliente = nullptr, *IncluirContato = nullptr, *IncluirAssunto = nullptr,
            *IncluirProblema = nullptr, *IncluirDocumento = nullptr, *IncluirPrazo = nullptr,
            *IncluirVersao = nullptr, *IncluirValor = nullptr, *IncluirPerfil = nullptr;
  QCheckBox* IncluirPrivado = nullptr;
  QComboBox *IncluirPrioridade = nullptr, *IncluirSistema = nullptr, *IncluirResponsavel = nullptr;
  QPlainTextEdit *IncluirDescricao = nullptr, *IncluirSituacao = nullptr, *IncluirObservacao = nullptr;
  QToolButton *IncluirCalendario = nullptr, *LbIncluirPerfil = nullptr;
  QTabWidget* PgSeguidores = nullptr;
  QListWidget *SeguidoresNome = nullptr, *SeguidoresSetor = nullptr;
  QToolButton *MarcarTodos = nullptr, *DesmarcarTodos = nullptr, *SigaInclusao = nullptr, *SaidaInclusao = nullptr;
  // The rows of the panel the options show.
  QWidget *LinhaContato = nullptr, *LinhaPrioridade = nullptr, *LinhaAssunto = nullptr, *LinhaAtividade = nullptr,
          *LinhaDocumento = nullptr, *LinhaPrazo = nullptr, *LinhaSistema = nullptr, *LinhaValor = nullptr;

  // Forwarding panel ("Encaminhar").
  QFrame* PnEncaminhar = nullptr;
  QWidget* LinhaResponsavelEncaminhar = nullptr;
  QComboBox* EncaminharResponsavel = nullptr;
  QPlainTextEdit* EncaminharTexto = nullptr;
  QTabWidget* PgEnvolvidos = nullptr;
  QListWidget *EnvolvidosNome = nullptr, *EnvolvidosSetor = nullptr;
  QLineEdit* EdNovoPrazoEncaminhar = nullptr;
  QToolButton *EnvolvidosTodos = nullptr, *EnvolvidosNenhum = nullptr, *MarcarAndamentoEnvolvido = nullptr,
              *SigaNovoAndamento = nullptr, *SaidaEncaminhar = nullptr, *ImPrazoEncaminhar = nullptr;
  // Comments panel.
  QFrame* PnAndamento = nullptr;
  QLabel* LbAndamento = nullptr;
  QWidget* LinhaNovoPrazo = nullptr;
  QLineEdit* EdNovoPrazo = nullptr;
  QPlainTextEdit* MemoAndamento = nullptr;
  QToolButton *ImNovoPrazo = nullptr, *SigaAndamento = nullptr, *SaidaAndamento = nullptr;
  // Conclusion panel.
  QFrame* PnConclusao = nullptr;
  QLabel* LbConclusaoAtividade = nullptr;
  QPlainTextEdit* DadosConclusao = nullptr;
  QLineEdit *ConclusaoFim = nullptr, *ConclusaoRetorno = nullptr;
  QToolButton *SigaConclusao = nullptr, *SaidaConclusao = nullptr;
  // Reminder panel.
  QFrame* PnPrimeiroLembrete = nullptr;
  QLabel *PnDisplayAlerta = nullptr, *LbAlerta = nullptr;
  QLineEdit *EdPrazoAtividade = nullptr, *AlertaData = nullptr;
  QToolButton *Image1 = nullptr, *SigaPrevisaoAlerta = nullptr, *SaidaPrevisaoAlerta = nullptr;
  // Print panel.
  QFrame* PnImprimir = nullptr;
  QListWidget* CbTipoListagem = nullptr;
  QToolButton *SigaImprimir = nullptr, *SaidaImprimir = nullptr;
  // "Pagamento" page and the deadline picture of "&5 Prazos e Tempos".
  QTableWidget* DbgRecPag = nullptr;
  QToolButton *BtPagamento = nullptr, *BtBoleto = nullptr, *Image12 = nullptr;
  // Option tessarasolucaodataretorno; the return check switched off while
  // the conclusion panel fills the return moment.
  bool ValidarRetorno = true;
  // The activity's fields changed since it was read (the dataset in edit).
  bool EmEdicao = false;

protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void FormCreate();
  void criarTela();
  void criarPaginas();
  void criarFiltro();
  void criarInclusao();
  void lerUsuarios();
  void aplicarVisibilidade();
  void mostrarAtividade();
  void preencherAndamentos();
  void atualizarResponsabilizar();
  void limparInclusao();
  // The pick lists of the inclusion: the activity name, the subject and the
  // profile are entries of their tables.
  struct TListaInclusao {
    QLineEdit* Campo;
    const char *Tabela, *Coluna, *Condicao;
    QWidget* Proximo;
  };
  std::optional<TListaInclusao> listaInclusao(const QObject* campo) const;
  // `conferir`: the field's text is checked first (see
  // ArgumentosPesquisaCombo::ConfereCampo); `proximo`: where a choice moves
  // on, when not the field's next one.
  void abrirListaInclusao(const TListaInclusao& lista, bool conferir = false, QWidget* proximo = nullptr);
  // The field Tab (`frente`) or Shift+Tab reaches from `campo`.
  static QWidget* vizinhoNaTabulacao(QWidget* campo, bool frente);
  // The way (1 Tab, -1 Shift+Tab, 0 Enter) the user came to the field whose
  // list dropped last on arrival.
  int m_sentidoTabulacao = 0;
  void mostrarVisao(const RegrasOrganizador::TTabelas& tabelas);
  void criarAndamentos();
  void criarPaineisConclusao();
  void criarImpressao();
  // The activity's fields back into the current activity (the dataset's
  // edit buffer).
  void lerCamposAtividade();
  // Rereads the activity and its entries and goes back to the entry.
  void recarregar(qint64 recnoEntrada = 0);
  const TAndamento* entradaAtual() const;
  TAutorAndamento autor() const;
  bool arquivoAberto() const { return TabelaAtividade() == RegrasOrganizador::kTabelasArquivo.Atividade; }
  void abrirComentarios(bool complemento);
  // After the activity was written: out of the tree when archived, else
  // kept in the filter and read again.
  void aposGravar(const TAtividade& a, ResultadoGravacao r);
  // The before-edit rule: the archive is changed only with its right.
  bool podeAlterar();
  void marcarEnvolvidos(Qt::CheckState estado);
  // A tool button as the original speed buttons: a click leaves the focus
  // where it was; `autoRaise` for the labels that open a table's editor.
  static QToolButton* botao(QWidget* pai, const char* nome, const char* texto, const char* dica = nullptr,
                            bool rotulo = false);
  // The hints of the labels that open the lookup tables' editors.
  static constexpr const char* kDicaAtividade = "Click aqui para Editar a Tabela de Atividade";
  static constexpr const char* kDicaAssunto = "Click aqui para Editar a Tabela de Assunto";
  // A floating panel with its title bar (which drags it), hidden.
  QFrame* painelFlutuante(const char* nome, const char* titulo, QVBoxLayout*& layout);
  // "Now": the hub's displayed date-time (the server's clock).
  QDateTime agora() const;
  QString agoraTexto() const;
  RegrasOrganizador::TLinhasInclusao linhasInclusao() const;
  TAtividadesDados dados() const;

  bool m_arvoreMontada = false;
  // The activities the tree shows (the caption's count).
  int m_totalArvore = 0;
  // An activity archived: its nodes out of the tree, the counts above them
  // and the caption's one less.
  void tirarDaArvore(const QString& numero);
  bool m_preenchendo = false;
  bool m_saindoCliente = false;
  // Enter is moving the focus on to the next field of a panel.
  bool m_seguindoComEnter = false;
  // The inclusion field whose pick list dropped last.
  QPointer<QLineEdit> m_listaInclusao;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern QPointer<TTessaraOrganizerGestaoAtividade> TessaraOrganizerGestaoAtividade;

// The organizer open (created unless it is), maximised and in front.
TTessaraOrganizerGestaoAtividade* AbrirOrganizador();
