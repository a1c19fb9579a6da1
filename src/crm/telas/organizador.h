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

#include "crm/dados/atividades_dados.h"
#include "crm/regras/filtro_atividades.h"
#include "crm/regras/organizador.h"
#include "platform/banco.h"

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
class TMontagemArvore;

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
  // Filled by the progress Parts (rich progress text, complete progress,
  // payments); here they keep their names.
  void MontaAndamentoRich() {}
  void MontaAcompanhamento() {}
  void Debitos() {}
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
  void abrirListaInclusao(QObject* campo);
  void mostrarVisao(const RegrasOrganizador::TTabelas& tabelas);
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

  TConexao m_privada{QStringLiteral("OrganizadorArvore")};
  std::unique_ptr<TMontagemArvore> m_montagem;
  bool m_arvoreMontada = false;
  bool m_preenchendo = false;
  bool m_saindoCliente = false;
};

extern QPointer<TTessaraOrganizerGestaoAtividade> TessaraOrganizerGestaoAtividade;

// The organizer open (created unless it is), maximised and in front.
TTessaraOrganizerGestaoAtividade* AbrirOrganizador();
