// The organizer window: creation, showing and closing, the tool bar, the
// activity tree, the activity pages, the progress list with its seen mark,
// the client's profile and the lookup tables' editors.
#include "crm/telas/organizador.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <map>

#include "crm/dados/arvore_atividades.h"
#include "platform/aplicacao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

// Runs the activity window: a tree of activities, the pages of the chosen one beside it and its
// progress entries below. The constructor builds the widgets first, and FormCreate then fills them
// from the hub's options and the database. MontaTree rebuilds the tree; choosing a leaf makes
// TreeAtividadeChange load AtividadeAtual from the tables in Tabelas, show its fields and read its
// entries into Andamentos, whose indexes are the grid's rows. While code fills widgets,
// m_preenchendo keeps the change handlers from taking that for the user's choice. Showing an entry
// addressed to the user can write its seen mark, so plain navigation may change the database.
QPointer<TTessaraOrganizerGestaoAtividade> TessaraOrganizerGestaoAtividade;

using AtalhosHub::apelido;
using AtalhosHub::hub;
namespace RO = RegrasOrganizador;

namespace {

// The colours of a field being typed into and of a read-only one.
const QColor kCorEntradaOrganizador(0xFF, 0xFF, 0x80);
const QColor kCorCinzaOrganizador(0xE8, 0xE8, 0xE8);

// An invalid date becomes an empty text, so a moment not yet reached shows as a blank field. With
// the default pattern 5 March 2024 at 14:07 gives "05/03/24 14:07"; the grid passes a shorter
// pattern without the year.
QString momentoOrganizador(const QDateTime& v, const char* forma = "dd/MM/yy hh:mm") {
  return v.isValid() ? v.toString(QString::fromLatin1(forma)) : QString();
}

// The progress grid's columns: title and the entry's column it is ordered by.
struct TColunaAndamento {
  const char* Titulo;
  // The value goes to the data layer as the order of the entries; a column with an empty one
  // ignores clicks on its title.
  const char* Campo;  // empty: calculated
};
// The positions matter outside this table: preencherAndamentos builds its values in the same
// order, ScrollAndamento writes the seen time into column 2, and MostraTela pairs column 2 with
// "Lido". Moving a column means changing those places too.
const TColunaAndamento kColunasAndamento[] = {{"Responsável", "Atendente"}, {"Ínicio", "Inicio"},
                                              {"Visto", "Lido"},           {"Ciente", "Ciente"},
                                              {"Conclusão", "Fim"},        {"Alerta", "Alerta"},
                                              {"Prazo", "Prazo"},          {"Tempo", ""}};

// The tree's pictures, looked up once (thousands of nodes share them).
const QIcon& imagemOrganizador(int indice) {
  // Built on the first call and not at program start, because the standard icons come from the
  // application's style, which needs a running QApplication.
  static const std::map<int, QIcon> imagens = [] {
    QStyle* s = QApplication::style();
    return std::map<int, QIcon>{{RO::kImagemSetor, s->standardIcon(QStyle::SP_DirIcon)},
                                {RO::kImagemResponsavel, s->standardIcon(QStyle::SP_FileDialogDetailedView)},
                                {RO::kImagemEmDia, s->standardIcon(QStyle::SP_FileIcon)},
                                {RO::kImagemAtrasada, s->standardIcon(QStyle::SP_MessageBoxWarning)},
                                {RO::kImagemPrivada, s->standardIcon(QStyle::SP_MessageBoxCritical)},
                                {RO::kImagemConcluida, s->standardIcon(QStyle::SP_DialogApplyButton)}};
  }();
  // A number missing from the map throws std::out_of_range, so a new picture constant needs its
  // entry above before a node uses it.
  return imagens.at(indice);
}

// With a null parent the node belongs to no tree until the caller hands it over, as MontaTree does
// with its root. The picture's number is kept under Qt::UserRole so the node's kind can be read
// back without comparing icons.
QTreeWidgetItem* noOrganizador(QTreeWidgetItem* pai, const QString& texto, int imagem) {
  auto* n = new QTreeWidgetItem(pai, QStringList{texto});
  n->setIcon(0, imagemOrganizador(imagem));
  n->setData(0, Qt::UserRole, imagem);
  return n;
}

}  // namespace

TTessaraOrganizerGestaoAtividade::TTessaraOrganizerGestaoAtividade(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TTessaraOrganizerGestaoAtividade"));
  // Closing destroys the window. The global QPointer then turns null by itself, which is how
  // AbrirOrganizador knows that a new window has to be made.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Registro de Atividades"));
  TessaraOrganizerGestaoAtividade = this;
  VerificarContratoCliente = [](const QString&, QString& situacao) {
    situacao.clear();
    return true;
  };
  // The order is a dependency: criarTela makes the two tab widgets that criarPaginas fills, and
  // FormCreate comes last because it fills and hides fields such as FtPrioridade and
  // IncluirPrioridade, which must exist by then.
  criarTela();
  criarPaginas();
  criarFiltro();
  criarInclusao();
  criarAndamentos();
  criarPaineisConclusao();
  criarImpressao();
  FormCreate();
}

TTessaraOrganizerGestaoAtividade::~TTessaraOrganizerGestaoAtividade() = default;

// The time is parsed from the text the hub displays, for example "05/03/2024 14:07:09". A blank
// text or one in another format fails to parse, and the machine's clock answers instead, so the
// result is a valid time in both cases.
QDateTime TTessaraOrganizerGestaoAtividade::agora() const {
  const QDateTime v = QDateTime::fromString(hub().DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  return v.isValid() ? v : QDateTime::currentDateTime();
}

QString TTessaraOrganizerGestaoAtividade::agoraTexto() const {
  return agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// A new access object over the hub's connection is returned by value at each call, so nothing has
// to be kept between events. Its reads can throw ErroBanco, which is why the calls in this window
// sit inside try blocks.
TAtividadesDados TTessaraOrganizerGestaoAtividade::dados() const { return TAtividadesDados(hub().VarnelRede); }

// --- creation ---------------------------------------------------------------------------

QToolButton* TTessaraOrganizerGestaoAtividade::botao(QWidget* pai, const char* nome, const char* texto,
                                                     const char* dica, bool rotulo) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  // Captions and hints go through fromUtf8 because they carry accents, as in "Concluído"; object
  // names are plain ASCII, for which Latin-1 is enough.
  b->setText(QString::fromUtf8(texto));
  if (dica) b->setToolTip(QString::fromUtf8(dica));
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Without focus a click leaves the cursor in the field being typed into, so pressing a button
  // sets off none of the focus handling in eventFilter.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(rotulo);
  return b;
}

// The panel is a direct child of the window and enters none of its layouts, so it floats over the
// other widgets. It starts hidden, and the layout handed back through the reference already holds
// the title bar: the caller adds its rows below that.
QFrame* TTessaraOrganizerGestaoAtividade::painelFlutuante(const char* nome, const char* titulo,
                                                          QVBoxLayout*& layout) {
  auto* painel = new QFrame(this);
  painel->setObjectName(QString::fromLatin1(nome));
  painel->setFrameShape(QFrame::Box);
  // The panel lies over other widgets; without its own filled background they would show through
  // between its fields.
  painel->setAutoFillBackground(true);
  layout = new QVBoxLayout(painel);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setSpacing(3);
  auto* barra = new QLabel(QString::fromUtf8(titulo), painel);
  barra->setObjectName(QStringLiteral("Titulo") + QString::fromLatin1(nome));
  barra->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold"));
  layout->addWidget(barra);
  new TArrastePainel(barra, painel);
  painel->hide();
  return painel;
}

void TTessaraOrganizerGestaoAtividade::criarTela() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  raiz->setSpacing(2);
  PnIconis = new QFrame(this);
  PnIconis->setObjectName(QStringLiteral("PnIconis"));
  auto* barra = new QHBoxLayout(PnIconis);
  barra->setContentsMargins(2, 2, 2, 2);
  Gravar = botao(PnIconis, "Gravar", "Salvar");
  Preview = botao(PnIconis, "Preview", "&Preview");
  Incluir = botao(PnIconis, "Incluir", "Insert", "Incluir uma Atividade");
  FiltroOff = botao(PnIconis, "FiltroOff", "&Filtro", "Filtrar Atividades");
  FiltroOn = botao(PnIconis, "FiltroOn", "&Filtro", "Filtro Ativo");
  Telefone = botao(PnIconis, "Telefone", "Telefone");
  BtAtendimento = botao(PnIconis, "BtAtendimento", "Atendimento", "Atividades em Aberto");
  BtConcluido = botao(PnIconis, "BtConcluido", "Concluído", "Atividades Concluídas");
  Rapidez = botao(PnIconis, "Rapidez", "Rapidez", "Velocidade de Atendimento da  Empresa");
  Visita = botao(PnIconis, "Visita", "Visita");
  Sair = botao(PnIconis, "Sair", "Esc");
  for (QToolButton* b : {Gravar, Preview, Incluir, FiltroOff, FiltroOn, Telefone, BtAtendimento, BtConcluido, Rapidez,
                         Visita, Sair})
    barra->addWidget(b);
  barra->addStretch();
  raiz->addWidget(PnIconis);
  // Two pairs of buttons share a place in the bar. The filter pair runs the same FiltroOffClick,
  // whichever is showing; BtAtendimento starts hidden because the window opens on the open
  // activities, and mostrarVisao swaps it with BtConcluido.
  FiltroOn->hide();
  BtAtendimento->hide();

  PnPrincipal = new QFrame(this);
  PnPrincipal->setObjectName(QStringLiteral("PnPrincipal"));
  auto* principal = new QHBoxLayout(PnPrincipal);
  principal->setContentsMargins(0, 0, 0, 0);
  PnArvore = new QFrame(PnPrincipal);
  PnArvore->setObjectName(QStringLiteral("PnArvore"));
  auto* arvore = new QVBoxLayout(PnArvore);
  arvore->setContentsMargins(0, 0, 0, 0);
  arvore->setSpacing(2);
  TreeAtividade = new QTreeWidget(PnArvore);
  TreeAtividade->setObjectName(QStringLiteral("TreeAtividade"));
  TreeAtividade->setHeaderHidden(true);
  TreeAtividade->setIndentation(35);
  TreeAtividade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The column as wide as the nodes open: long texts scroll, never cut.
  TreeAtividade->header()->setStretchLastSection(false);
  connect(TreeAtividade, &QTreeWidget::itemExpanded, TreeAtividade,
          [this] { TreeAtividade->resizeColumnToContents(0); });
  arvore->addWidget(TreeAtividade, 1);
  auto* botoesArvore = new QHBoxLayout;
  ExcluirAtividade = botao(PnArvore, "ExcluirAtividade", "&Excluir");
  RefreshTree = botao(PnArvore, "RefreshTree", "&Refresh");
  CancelarAtividade = botao(PnArvore, "CancelarAtividade", "Cance&lar");
  Contratos = botao(PnArvore, "Contratos", "Contratos");
  for (QToolButton* b : {ExcluirAtividade, RefreshTree, CancelarAtividade, Contratos}) botoesArvore->addWidget(b);
  botoesArvore->addStretch();
  arvore->addLayout(botoesArvore);
  // The contracts come with their window.
  Contratos->setEnabled(false);

  // The activity's pages beside the tree; the lower pages take 35 % of the
  // height.
  auto* direita = new QWidget(PnPrincipal);
  auto* paginas = new QVBoxLayout(direita);
  paginas->setContentsMargins(0, 0, 0, 0);
  PgEsquerda = new QTabWidget(direita);
  PgEsquerda->setObjectName(QStringLiteral("PgEsquerda"));
  PgInferior = new QTabWidget(direita);
  PgInferior->setObjectName(QStringLiteral("PgInferior"));
  paginas->addWidget(PgEsquerda, 65);
  paginas->addWidget(PgInferior, 35);
  principal->addWidget(PnArvore, 35);
  principal->addWidget(direita, 65);
  raiz->addWidget(PnPrincipal, 1);

  connect(Incluir, &QToolButton::clicked, this, [this] { IncluirClick(); });
  connect(FiltroOff, &QToolButton::clicked, this, [this] { FiltroOffClick(); });
  connect(FiltroOn, &QToolButton::clicked, this, [this] { FiltroOffClick(); });
  connect(BtAtendimento, &QToolButton::clicked, this, [this] { BtAtendimentoClick(); });
  connect(BtConcluido, &QToolButton::clicked, this, [this] { BtConcluidoClick(); });
  connect(Sair, &QToolButton::clicked, this, [this] { SairClick(); });
  connect(RefreshTree, &QToolButton::clicked, this, [this] { MontaTree(); });
  // Qt emits this signal for changes made by code as well, such as clearing the tree or setting
  // its root current. TreeAtividadeChange therefore returns at once while m_preenchendo is set.
  connect(TreeAtividade, &QTreeWidget::currentItemChanged, this, [this] { TreeAtividadeChange(); });
  // The filter is what lets eventFilter notice the focus entering the tree and bring up the page
  // that goes with it.
  TreeAtividade->installEventFilter(this);
}

void TTessaraOrganizerGestaoAtividade::criarPaginas() {
  const auto campo = [](QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    QPalette cores = e->palette();
    // The grey is only the look of a read-only field. The FocusOut branch of eventFilter paints
    // the same colour again, so a change of colour here has to go through the shared constant.
    cores.setColor(QPalette::Base, kCorCinzaOrganizador);
    e->setPalette(cores);
    return e;
  };
  const auto memo = [](QWidget* pai, const char* nome) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QString::fromLatin1(nome));
    m->setReadOnly(true);
    return m;
  };
  // "&1 Atividade".
  auto* pg1 = new QWidget(PgEsquerda);
  pg1->setObjectName(QStringLiteral("PgAtividade"));
  auto* f1 = new QGridLayout(pg1);
  DbCliente = campo(pg1, "DbCliente");
  DbContato = campo(pg1, "DbContato");
  DbAvisos = campo(pg1, "DbAvisos");
  DbAssunto = campo(pg1, "DbAssunto");
  DbResumoProblema = campo(pg1, "DbResumoProblema");
  DbObjeto = campo(pg1, "DbObjeto");
  DbPrioridade = campo(pg1, "DbPrioridade");
  DbProblemaResumo = memo(pg1, "DbProblemaResumo");
  auto* lbAssunto = botao(pg1, "LbAssuntoAtividade", "Assunto", kDicaAssunto, true);
  auto* lbAtividade = botao(pg1, "LbResumoProblema", "Nome da Atividade", kDicaAtividade, true);
  f1->addWidget(new QLabel(QStringLiteral("Cliente / Assunto"), pg1), 0, 0);
  f1->addWidget(DbCliente, 0, 1, 1, 3);
  f1->addWidget(new QLabel(QStringLiteral("Contato / N.Venda"), pg1), 1, 0);
  f1->addWidget(DbContato, 1, 1);
  f1->addWidget(new QLabel(QStringLiteral("Avisos"), pg1), 1, 2);
  f1->addWidget(DbAvisos, 1, 3);
  f1->addWidget(lbAssunto, 2, 0);
  f1->addWidget(DbAssunto, 2, 1, 1, 3);
  f1->addWidget(lbAtividade, 3, 0);
  f1->addWidget(DbResumoProblema, 3, 1, 1, 3);
  f1->addWidget(new QLabel(QStringLiteral("Relação"), pg1), 4, 0);
  f1->addWidget(DbObjeto, 4, 1);
  f1->addWidget(new QLabel(QStringLiteral("Prioridade"), pg1), 4, 2);
  f1->addWidget(DbPrioridade, 4, 3);
  f1->addWidget(DbProblemaResumo, 5, 0, 1, 4);
  f1->setRowStretch(5, 1);
  PgEsquerda->addTab(pg1, QStringLiteral("&1 Atividade"));
  // A null field means there is no text to position the editor on; EditarAssuntoClick then passes
  // an empty string.
  connect(lbAssunto, &QToolButton::clicked, this, [this] { EditarAssuntoClick(nullptr); });
  connect(lbAtividade, &QToolButton::clicked, this, [this] { EditarAtividadeClick(); });
  // "&2" to "&4".
  DbProblema = memo(PgEsquerda, "DbProblema");
  PgEsquerda->addTab(DbProblema, QStringLiteral("&2 Descrição da Atividade"));
  DbAcompanhamentoRich = memo(PgEsquerda, "DbAcompanhamentoRich");
  PgEsquerda->addTab(DbAcompanhamentoRich, QStringLiteral("&3 Acompanhamento"));
  DbSolucao = memo(PgEsquerda, "DbSolucao");
  PgEsquerda->addTab(DbSolucao, QStringLiteral("&4 Solução"));
  // "&5 Prazos e Tempos".
  auto* pg5 = new QWidget(PgEsquerda);
  pg5->setObjectName(QStringLiteral("PgPrazos"));
  auto* f5 = new QGridLayout(pg5);
  int linha = 0, coluna = 0;
  // Places label and field side by side, two pairs to a row. The first two calls fill row 0, in
  // grid columns 0-1 and 2-3; the third, "Sistema", starts row 1 at column 0. The order of the
  // calls below is thus the order on the screen.
  const auto par = [&](const char* rotulo, QLineEdit*& e, const char* nome) {
    e = campo(pg5, nome);
    f5->addWidget(new QLabel(QString::fromUtf8(rotulo), pg5), linha, coluna * 2);
    f5->addWidget(e, linha, coluna * 2 + 1);
    if (++coluna == 2) {
      coluna = 0;
      ++linha;
    }
  };
  par("Valor R$", DbTotal, "DbTotal");
  par("Número", DbNumero, "DbNumero");
  par("Sistema", DbSistema, "DbSistema");
  par("Versão", DbVersao, "DbVersao");
  par("Perfil", DbPerfil, "DbPerfil");
  par("Setor", DbEmpresa, "DbEmpresa");
  par("Criador", DbAtendente, "DbAtendente");
  par("Responsável", DbResponsavel, "DbResponsavel");
  par("Início", DbInicio, "DbInicio");
  par("Conhecimento", DbPrevisao, "DbPrevisao");
  par("Prazo", DbPrazo, "DbPrazo");
  par("Duração", DbDuracao, "DbDuracao");
  par("Concluído", DbFim, "DbFim");
  par("Retorno ao Cliente", DbRetorno, "DbRetorno");
  par("Hora Alertar", DbAlerta, "DbAlerta");
  // After the fifteen pairs linha is 7, the row holding the last one alone, so the stretch goes to
  // the empty row 8. That row takes the spare height and keeps the fields together at the top.
  f5->setRowStretch(linha + 1, 1);
  // The fields nobody changes say so when typed into.
  for (QLineEdit* e : {DbNumero, DbInicio, DbAtendente, DbResponsavel, DbPrevisao, DbObjeto}) {
    // The property only marks the field; eventFilter reads it and answers typing with a message.
    // The filter installed on the next line is needed as well, and for DbObjeto it also serves the
    // double-click that opens the related module.
    e->setProperty("Cinza", true);
    e->installEventFilter(this);
  }
  PgEsquerda->addTab(pg5, QStringLiteral("&5 Prazos e Tempos"));

  // Lower pages.
  auto* pgAnd = new QWidget(PgInferior);
  pgAnd->setObjectName(QStringLiteral("PgAcompanhamento"));
  auto* la = new QVBoxLayout(pgAnd);
  la->setContentsMargins(2, 2, 2, 2);
  DbgAcompanhamento = new QTableWidget(pgAnd);
  DbgAcompanhamento->setObjectName(QStringLiteral("DbgAcompanhamento"));
  DbgAcompanhamento->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgAcompanhamento->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgAcompanhamento->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgAcompanhamento->verticalHeader()->hide();
  DbgAcompanhamento->verticalHeader()->setDefaultSectionSize(20);
  // The count comes from the column table, so the grid and its titles follow it when a column is
  // added; the values in preencherAndamentos have to be extended by hand.
  DbgAcompanhamento->setColumnCount(int(std::size(kColunasAndamento)));
  QStringList titulos;
  for (const auto& c : kColunasAndamento) titulos << QString::fromUtf8(c.Titulo);
  DbgAcompanhamento->setHorizontalHeaderLabels(titulos);
  DbgAcompanhamento->horizontalHeader()->setStretchLastSection(true);
  DbgAcompanhamento->setItemDelegate(new TDelegadoCelulaFocada(DbgAcompanhamento));
  // The arrows choose the entry and its column ("Ciente", "Conclusão"),
  // Enter works it; Tab leaves the grid for the buttons under it.
  DbgAcompanhamento->setTabKeyNavigation(false);
  DbgAcompanhamento->installEventFilter(this);
  la->addWidget(DbgAcompanhamento, 1);
  auto* botoes = new QHBoxLayout;
  Capturar = botao(pgAnd, "Capturar", "Capturar");
  ExcluirAndamento = botao(pgAnd, "ExcluirAndamento", "Excluir");
  BtAcompanhamento = botao(pgAnd, "BtAcompanhamento", "Acompanhamento");
  Responsabilizar = botao(pgAnd, "Responsabilizar", "Responsabilizar");
  for (QToolButton* b : {Capturar, ExcluirAndamento, BtAcompanhamento, Responsabilizar}) botoes->addWidget(b);
  botoes->addStretch();
  la->addLayout(botoes);
  PgInferior->addTab(pgAnd, QStringLiteral("Acompanhamento"));
  MemoAcompanhamento = memo(PgInferior, "MemoAcompanhamento");
  PgInferior->addTab(MemoAcompanhamento, QStringLiteral("Acompanhamento Completo"));
  PgPerfil = new QWidget(PgInferior);
  PgPerfil->setObjectName(QStringLiteral("PgPerfil"));
  auto* lp = new QHBoxLayout(PgPerfil);
  MemoPerfil = memo(PgPerfil, "MemoPerfil");
  DbSituacao = memo(PgPerfil, "DbSituacao");
  lp->addWidget(MemoPerfil, 2);
  lp->addWidget(DbSituacao, 1);
  PgInferior->addTab(PgPerfil, QStringLiteral("Perfil"));
  PgPagamento = new QWidget(PgInferior);
  PgPagamento->setObjectName(QStringLiteral("PgPagamento"));
  PgInferior->addTab(PgPagamento, QStringLiteral("Pagamento"));

  // Moving along the columns of one row changes the cell but not the entry, so only a change of
  // row reaches ScrollAndamento. The m_preenchendo test matters more than usual here, since
  // ScrollAndamento may write the seen mark to the database.
  connect(DbgAcompanhamento, &QTableWidget::currentCellChanged, this, [this](int l, int, int anterior, int) {
    if (!m_preenchendo && l != anterior) ScrollAndamento(l);
  });
  connect(DbgAcompanhamento->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { DbgAcompanhamentoTitleClick(c); });
  connect(PgInferior, &QTabWidget::currentChanged, this, [this](int) {
    // MostraTela goes back to the first page under this guard, so that change of page reads
    // nothing. When the user changes the page, just the one being shown is loaded.
    if (m_preenchendo) return;
    QWidget* p = PgInferior->currentWidget();
    if (p == PgPerfil)
      MontaPerfil();
    else if (p == PgPagamento)
      Debitos();
    else if (p == MemoAcompanhamento)
      MontaAcompanhamento();
    else
      MontaAndamento();
  });
  // No activity is chosen yet; TreeAtividadeChange shows both groups of pages once it has filled
  // them.
  PgEsquerda->hide();
  PgInferior->hide();
}

// Brings the window to its first usable state. A database error in these lookups is logged and the
// window still opens, with the lists concerned left short or empty. The numbered steps depend on
// each other: SoftwareHouse, for one, must be known before the print kinds are completed and the
// fields shown or hidden.
void TTessaraOrganizerGestaoAtividade::FormCreate() {
  TFormProceda& p = hub();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // 1. The open tables are made sure of.
  TConsulta sonda(&p.VarnelRede);
  // "limit 0,0" returns no rows, so the statement exercises the table itself without transferring
  // any data.
  p.AbreQuery(sonda, &p.VarnelRede, QStringLiteral("select recno from atendcli limit 0,0"), false);
  p.AbreQuery(sonda, &p.VarnelRede, QStringLiteral("select recno from andamat limit 0,0"), false);
  sonda.Close();
  // 2. The company filter only where several companies share the data.
  LinhaEmpresaFiltro->setVisible(p.MultiEmpresa.Text == QLatin1String("S"));
  // 4-5. The print kinds; the software-house edition's fields and lists.
  TiposImpressao = {QStringLiteral("Listagem Sintética"), QStringLiteral("Listagem Sintética com assunto"),
                    QStringLiteral("Listagem Sintética com Resumo da Atividade"), QStringLiteral("Nota de Serviço")};
  if (QFileInfo::exists(p.PastaPrograma() + QStringLiteral("/frp/vestra.fr3")))
    TiposImpressao << QStringLiteral("Ordem de serviço externa");
  // Variaveis may be null, in which case the edition is decided from an empty module name.
  SoftwareHouse = RO::ModuloSoftwareHouse(Variaveis ? Variaveis->NomeModulo : QString());
  if (SoftwareHouse) {
    try {
      QStringList sistemas = dados().Sistemas();
      if (sistemas.isEmpty()) sistemas << QStringLiteral("teste");
      IncluirSistema->addItems(sistemas);
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
    }
    TiposImpressao << QStringLiteral("Declaração Conjunta") << QStringLiteral("Registro de Garantia");
  }
  // Sorting comes after the optional kinds are added, so the position of a kind changes with the
  // edition and with the report file found above. Code that uses the choice has to go by its text
  // and not by its index.
  TiposImpressao.sort();
  // 6. The open view; lookup lists.
  CondicaoFiltro.clear();
  // Set before anything is read through Tabelas, and the same value that mostrarVisao uses for the
  // open view.
  Tabelas = RO::kTabelasAbertas;
  CargaAtividade();
  CargaAssunto();
  try {
    const QStringList prioridades = dados().Prioridades();
    IncluirPrioridade->clear();
    IncluirPrioridade->addItems(prioridades);
    FtPrioridade->clear();
    // The filter list gets a blank first choice so it can stay unset; the list of the inclusion
    // panel, filled just above, has none.
    FtPrioridade->addItem(QString());
    FtPrioridade->addItems(prioridades);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
  }
  // 7. The options that show the fields.
  AtividadeADireita = p.OpcaoAtiva(QStringLiteral("tessaradireitaatividade"));
  // Must follow the assignment of SoftwareHouse, because the system, version and profile fields
  // are shown or enabled by it.
  aplicarVisibilidade();
  // 8-9. Users, sectors and followers.
  lerUsuarios();
  // 10.
  ExcluirAtividade->setEnabled(p.TemDireito(QStringLiteral("tessaraexcluir")));
  QApplication::restoreOverrideCursor();
}

void TTessaraOrganizerGestaoAtividade::aplicarVisibilidade() {
  TFormProceda& p = hub();
  const auto opcao = [&p](const char* chave) { return p.OpcaoAtiva(QLatin1String(chave)); };
  const bool assunto = opcao("tessaraassuntoespecificovisivel");
  // Hiding this row does more than change the look: keyPressEvent and listaInclusao test whether
  // it is hidden to decide if the cursor goes to IncluirAssunto or straight to IncluirDescricao.
  LinhaAssunto->setVisible(assunto);
  for (QWidget* w : {static_cast<QWidget*>(FtAssunto), static_cast<QWidget*>(DbAssunto)}) w->setVisible(assunto);
  const bool solucao = opcao("tessarasolucaovisivel");
  // The page is found through its widget and not by a fixed number, so the pages can be reordered
  // without touching this line.
  PgEsquerda->setTabVisible(PgEsquerda->indexOf(DbSolucao), solucao);
  DbFim->setVisible(solucao);
  DbRetorno->setVisible(solucao);
  LinhaDocumento->setVisible(opcao("tessararelacionadovisivel"));
  const bool valor = opcao("tessaravalorvisivel");
  LinhaValor->setVisible(valor);
  DbTotal->setVisible(valor);
  LinhaPrazo->setVisible(opcao("tessaraprazovisivel"));
  const bool prioridade = opcao("tessaraprioridadevisivel");
  LinhaPrioridade->setVisible(prioridade);
  DbPrioridade->setVisible(prioridade);
  const bool contato = opcao("tessaracontatovisivel");
  LinhaContato->setVisible(contato);
  DbContato->setVisible(contato);
  // The software-house edition's system, version and profile.
  LinhaSistemaFiltro->setVisible(SoftwareHouse);
  LinhaSistema->setVisible(SoftwareHouse);
  // The profile depends on two conditions at once, the software-house edition and the option that
  // shows values; with either one missing both the field and its label disappear.
  IncluirPerfil->setVisible(SoftwareHouse && valor);
  LbIncluirPerfil->setVisible(SoftwareHouse && valor);
  // These two stay on the page in other editions and are merely disabled, unlike the rows above,
  // which are hidden.
  for (QWidget* w : {static_cast<QWidget*>(DbSistema), static_cast<QWidget*>(DbVersao)}) w->setEnabled(SoftwareHouse);
  PgInferior->setTabVisible(PgInferior->indexOf(PgPerfil), SoftwareHouse);
}

// Reads the users once and spreads the resulting lists over the followers, the persons involved,
// the forwarding, the filters and the inclusion panel. When the read fails the lists in l stay
// empty, and the widgets are still cleared and left without names. Refilling also drops the ticks
// and choices made before.
void TTessaraOrganizerGestaoAtividade::lerUsuarios() {
  TFormProceda& p = hub();
  RO::TListasUsuarios l;
  try {
    // The day comes from the hub's display, as in agora; if that text is no date, the day of agora
    // takes its place, so the rules receive a valid date.
    const QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
    l = RO::ListasDeUsuarios(dados().Usuarios(), hoje.isValid() ? hoje : agora().date(), p.ApelidoUsuario.Text);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
  }
  // Ticks are item data that has to be set: without an initial check state Qt draws no box, even
  // when the item is flagged as checkable.
  const auto marcaveis = [](QListWidget* lista, const QStringList& itens) {
    lista->clear();
    for (const QString& i : itens) {
      auto* item = new QListWidgetItem(i, lista);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
  };
  marcaveis(SeguidoresSetor, l.Setores);
  marcaveis(SeguidoresNome, l.Seguidores);
  marcaveis(EnvolvidosSetor, l.Setores);
  marcaveis(EnvolvidosNome, l.Listados);
  EncaminharResponsavel->clear();
  EncaminharResponsavel->addItems(l.Listados);
  // A combo box selects its first item by itself when items are added to an empty one. Going back
  // to -1 leaves nobody chosen, so the first name in the list is not taken for the user's choice.
  EncaminharResponsavel->setCurrentIndex(-1);
  FtSetor->clear();
  FtSetor->addItem(QString());
  FtSetor->addItems(l.Setores);
  for (QComboBox* c : {FtOperador, CbTecnico, FtAcompanhamento}) {
    c->clear();
    c->addItem(QString());
    c->addItems(l.Listados);
  }
  // Clearing and refilling change the current index several times. With the signals blocked,
  // whatever listens to this list does not react as if the user had picked a responsible.
  IncluirResponsavel->blockSignals(true);
  IncluirResponsavel->clear();
  IncluirResponsavel->addItems(l.Responsaveis);
  IncluirResponsavel->setCurrentIndex(-1);
  IncluirResponsavel->blockSignals(false);
}

void TTessaraOrganizerGestaoAtividade::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // FormShow: the panels take the height of the rows they show.
  PnFiltro->adjustSize();
  PnIncluir->adjustSize();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void TTessaraOrganizerGestaoAtividade::closeEvent(QCloseEvent* evento) {
  hub().Aviso(QStringLiteral("Transferindo para Concluído"));
  AtividadeAtual.reset();
  Andamentos.clear();
  hub().Aviso(QString());
  QWidget::closeEvent(evento);
}

void TTessaraOrganizerGestaoAtividade::keyPressEvent(QKeyEvent* evento) {
  // Insert is the tool bar's "Insert".
  if (evento->key() == Qt::Key_Insert && evento->modifiers() == Qt::NoModifier) {
    // The key obeys the state of the button: in the archive view mostrarVisao disables it, and
    // Insert then does nothing. The key is consumed in that case too.
    if (Incluir->isVisible() && Incluir->isEnabled()) IncluirClick();
    return;
  }
  if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && evento->modifiers() == Qt::NoModifier) {
    // Enter moves on as the form's fields are walked; multi-line texts keep
    // their Enter.
    QWidget* foco = QApplication::focusWidget();
    // Chooses the field of an optional row, or the one after it when the row was hidden by its
    // option. With LinhaAssunto hidden, Enter on IncluirProblema leads to IncluirDescricao. A null
    // row counts as hidden.
    const auto seVisivel = [](QWidget* linha, QWidget* campo, QWidget* senao) {
      return linha && !linha->isHidden() ? campo : senao;
    };
    // A pick list's field moves on only with an entry of its table: the
    // list checks what it holds (an entry, or the only one it begins, moves
    // on; another text is refused) and drops when empty, to choose from.
    if (const auto lista = listaInclusao(foco)) {
      // Zero stands for the Enter path, where the list moves on to its own Proximo; eventFilter
      // stores 1 for Tab and -1 for Shift+Tab.
      m_sentidoTabulacao = 0;
      abrirListaInclusao(*lista, !lista->Campo->text().trimmed().isEmpty());
      return;
    }
    QWidget* proximo = nullptr;
    if (foco == IncluirProblema)
      proximo = seVisivel(LinhaAssunto, IncluirAssunto, IncluirDescricao);
    else if (foco == IncluirCliente)
      proximo = IncluirProblema;
    else if (foco == DbCliente)
      proximo = DbProblema;
    else if (foco == IncluirPrioridade)
      proximo = seVisivel(LinhaContato, IncluirContato, IncluirResponsavel);
    else if (foco == IncluirAssunto || foco == IncluirVersao)
      proximo = IncluirDescricao;
    else if (foco == IncluirValor)
      proximo = seVisivel(LinhaSistema, IncluirSistema, IncluirPrazo);
    else if (foco == IncluirSistema)
      proximo = IncluirVersao;
    else if (foco == IncluirContato)
      proximo = IncluirResponsavel;
    else if (foco == EncaminharResponsavel)
      proximo = EncaminharTexto;
    else if (foco == IncluirResponsavel) {
      // The page has to be brought to the front first, because a list on a hidden page cannot take
      // the focus.
      PgSeguidores->setCurrentWidget(SeguidoresNome);
      proximo = SeguidoresNome;
    }
    // The focus event arrives while the calls below are still running, and focusNextChild even
    // reports it as a Tab. The flag tells eventFilter that Enter caused it, so a pick list already
    // holding a text is not dropped. It must be cleared right afterwards, or later Tabs would be
    // mistaken for Enter.
    m_seguindoComEnter = true;
    if (proximo)
      TFormProceda::FocaControle(proximo);
    else if (foco && !qobject_cast<QPlainTextEdit*>(foco))
      focusNextChild();
    m_seguindoComEnter = false;
    return;
  }
  if (evento->key() == Qt::Key_Escape) {
    // One press closes one thing: the first visible panel in this order, and the window itself
    // only when no panel is open. A new floating panel needs its own branch before the last,
    // otherwise Esc closes the window from under it.
    if (PnFiltro->isVisible())
      BtFiltroEscClick();
    else if (PnIncluir->isVisible())
      SaidaInclusaoClick();
    else if (PnEncaminhar->isVisible())
      SaidaEncaminharClick();
    else if (PnAndamento->isVisible())
      SaidaAndamentoClick();
    else if (PnConclusao->isVisible())
      SaidaConclusaoClick();
    else if (PnPrimeiroLembrete->isVisible())
      SaidaPrevisaoAlertaClick();
    else if (PnImprimir->isVisible())
      SaidaImprimirClick();
    else
      SairClick();
    return;
  }
  QWidget::keyPressEvent(evento);
}

// Sees the events of the watched widgets before they do. Double-clicks come first, then the
// special keys, then the refusal of typing in grey fields, and last the focus changes that drop
// lists and repaint fields. Returning true consumes the event; whatever reaches the end goes on to
// the widget as usual.
bool TTessaraOrganizerGestaoAtividade::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonDblClick) {
    // A text editor receives its mouse events in an inner viewport, so the comparison is with that
    // and not with the editor. The null test covers events that arrive before the editor has been
    // created.
    const auto viewport = [objeto](QAbstractScrollArea* a) { return a && objeto == a->viewport(); };
    if (viewport(DbProblema) || viewport(DbProblemaResumo)) {
      DbProblemaDblClick();
      return true;
    }
    if (viewport(DbAcompanhamentoRich) || viewport(DbSituacao)) {
      DbAndamentoDblClick();
      return true;
    }
    if (objeto == DbFim || objeto == ConclusaoFim || objeto == DbResumoProblema) {
      DbConcluidoDblClick();
      return true;
    }
    if (objeto == DbObjeto) {
      LancaModulo();
      return true;
    }
    if (objeto == DbRetorno || objeto == ConclusaoRetorno) {
      DbRetornoClienteDblClick(objeto == ConclusaoRetorno);
      return true;
    }
  }
  if (evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const int k = tecla->key();
    // The read-only "Concluído" and "Retorno ao Cliente" fields take Enter
    // and Space as their double-click: the activity concluded, its return
    // to the client stamped.
    // Tab leaves a pick list's field as Enter does: with the entry its text
    // names, else its list refuses the text (Shift+Tab goes back the same).
    if ((k == Qt::Key_Tab || k == Qt::Key_Backtab) && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      if (const auto lista = listaInclusao(objeto); lista && !lista->Campo->text().trimmed().isEmpty()) {
        // On to where the key goes: the next (or previous) field the user
        // can reach by Tab.
        const bool frente = k == Qt::Key_Tab && !(tecla->modifiers() & Qt::ShiftModifier);
        // Remembered beyond this key because a choice in the list may lead to another empty pick
        // list, which then has to go on in the same direction.
        m_sentidoTabulacao = frente ? 1 : -1;
        // The neighbour is passed explicitly; without it the list would move on to its Proximo,
        // which follows the Enter path and may jump over the fields in between.
        abrirListaInclusao(*lista, true, vizinhoNaTabulacao(lista->Campo, frente));
        return true;
      }
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && tecla->modifiers() == Qt::NoModifier) {
      if (objeto == DbFim || objeto == ConclusaoFim) {
        DbConcluidoDblClick();
        return true;
      }
      if (objeto == DbRetorno || objeto == ConclusaoRetorno) {
        DbRetornoClienteDblClick(objeto == ConclusaoRetorno);
        return true;
      }
    }
    // In the value a point is the decimal comma.
    if (objeto == IncluirValor && tecla->text() == QLatin1String(".")) {
      // The test is on the character typed, so the numeric keypad's point is covered too: typing
      // 12.5 leaves 12,5 in the field. Using insert also replaces a selected part, as ordinary
      // typing does.
      IncluirValor->insert(QStringLiteral(","));
      return true;
    }
    if (objeto == IncluirCliente && k >= Qt::Key_F3 && k <= Qt::Key_F6) {
      AtalhoCliente(IncluirCliente, k);
      return true;
    }
    if (objeto == DbCliente && k == Qt::Key_F3) {
      AtalhoCliente(DbCliente, k);
      return true;
    }
    // In the progress grid Enter works the entry as a double-click does;
    // Ctrl with any key does nothing.
    if (objeto == DbgAcompanhamento) {
      if (tecla->modifiers() == Qt::ControlModifier) return true;
      if ((k == Qt::Key_Return || k == Qt::Key_Enter) && DbgAcompanhamento->currentRow() >= 0) {
        DbgAcompanhamentoDblClick(DbgAcompanhamento->currentColumn());
        return true;
      }
    }
  }
  if (evento->type() == QEvent::KeyPress && objeto->property("Cinza").toBool() &&
      !static_cast<QKeyEvent*>(evento)->text().trimmed().isEmpty()) {
    // Keys that carry no text, such as the arrows and the function keys, do not get here, so the
    // user can still move through a grey field.
    MostrarMensagem(apelido() + QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!"), kAtencao,
                    QStringLiteral("OK"));
    return true;
  }
  if (evento->type() == QEvent::FocusIn) {
    // Before the first MontaTree there is no activity to show, so the focus the window gives on
    // opening must not switch the page.
    if (objeto == TreeAtividade && m_arvoreMontada) TreeAtividadeEnter();
    if (objeto == DbgAcompanhamento) {
      // Entering the progress list shows the rich progress and marks the
      // entry the cursor is on.
      PgEsquerda->setCurrentWidget(DbAcompanhamentoRich);
      // With no current row this passes -1, which ScrollAndamento ignores.
      ScrollAndamento(DbgAcompanhamento->currentRow());
    }
    // A list left by Enter with nothing chosen moves on from its empty
    // field: the field takes an entry of its table, so the focus goes back
    // to it and its list drops again (Esc leaves the user on the field).
    if (m_listaInclusao && objeto != m_listaInclusao && objeto->property(kListaAoChegar).toBool()) {
      // A copy is needed because the member is cleared on the next line and the delayed call still
      // has to find the field. Being a QPointer, it turns null if the field is destroyed before
      // the call runs.
      const QPointer<QLineEdit> campo = m_listaInclusao;
      m_listaInclusao = nullptr;
      if (campo->text().trimmed().isEmpty() && PnIncluir->isVisible()) {
        objeto->setProperty(kListaAoChegar, QVariant());
        // The focus is still changing while this event is handled. Sending it back waits until the
        // event loop has finished with the change, and the conditions are tested again then, since
        // the panel may have been closed in the meantime.
        QTimer::singleShot(0, this, [this, campo] {
          if (!campo || !PnIncluir->isVisible()) return;
          TFormProceda::FocaControle(campo);
          if (const auto lista = listaInclusao(campo)) abrirListaInclusao(*lista);
        });
        return QWidget::eventFilter(objeto, evento);
      }
    }
    const auto razao = static_cast<QFocusEvent*>(evento)->reason();
    if (const auto lista = listaInclusao(objeto)) {
      // The list drops when the user comes to the field with Tab or the
      // mouse; reached by Enter or by a choice in the list before, only
      // when the field is empty (one holding its entry is passed by Enter).
      const bool escolhaAntes = objeto->property(kListaAoChegar).toBool();
      // The mark counts for a single arrival. It is read on the line above and erased here, so a
      // later visit by Tab or mouse is again treated as the user's own.
      objeto->setProperty(kListaAoChegar, QVariant());
      const bool doUsuario =
          razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason;
      const bool seguindo = m_seguindoComEnter || escolhaAntes;
      // Come to by Tab (or Shift+Tab), the choice goes on the way the user
      // was going, not along the Enter path past the fields between.
      // A choice there that leads to another empty list goes on the same way.
      if (doUsuario && !seguindo) {
        // Tab gives 1, Shift+Tab -1 and the mouse 0. With 0 the call below passes no neighbour, so
        // a choice made after a click follows the Enter path.
        m_sentidoTabulacao = razao == Qt::TabFocusReason ? 1 : razao == Qt::BacktabFocusReason ? -1 : 0;
        abrirListaInclusao(*lista, false,
                           m_sentidoTabulacao ? vizinhoNaTabulacao(lista->Campo, m_sentidoTabulacao > 0) : nullptr);
      } else if (seguindo && lista->Campo->text().trimmed().isEmpty()) {
        // Arriving by Enter forgets an earlier Tab direction; arriving through a choice in the
        // previous list keeps it, so a run of lists continues the way it began.
        if (!escolhaAntes) m_sentidoTabulacao = 0;
        abrirListaInclusao(*lista, false,
                           m_sentidoTabulacao ? vizinhoNaTabulacao(lista->Campo, m_sentidoTabulacao > 0) : nullptr);
      }
    }
    if (auto* e = qobject_cast<QLineEdit*>(objeto); e && !e->isReadOnly()) {
      QPalette cores = e->palette();
      cores.setColor(QPalette::Base, kCorEntradaOrganizador);
      e->setPalette(cores);
    }
  } else if (evento->type() == QEvent::FocusOut) {
    if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
      QPalette cores = e->palette();
      // An editable field gets the window's own base colour back instead of a fixed white, so it
      // follows the palette in use.
      cores.setColor(QPalette::Base, e->isReadOnly() ? kCorCinzaOrganizador : palette().color(QPalette::Base));
      e->setPalette(cores);
    }
    const auto razao = static_cast<QFocusEvent*>(evento)->reason();
    // A message box or a list taking the focus is no leaving of the field.
    if (objeto == IncluirCliente && razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason &&
        PnIncluir->isVisible() && !m_saindoCliente)
      IncluirClienteExit();
  }
  return QWidget::eventFilter(objeto, evento);
}

std::optional<TTessaraOrganizerGestaoAtividade::TListaInclusao> TTessaraOrganizerGestaoAtividade::listaInclusao(
    const QObject* campo) const {
  // Describes the pick list behind a field: its table, column, condition and the field that
  // follows on the Enter path. Fields without a list give nullopt, which callers use as the test
  // for "is this a pick list". The field after the activity is worked out at each call, because
  // the subject row may be hidden.
  QWidget* depoisDaAtividade = IncluirDescricao;
  if (LinhaAssunto && !LinhaAssunto->isHidden()) depoisDaAtividade = IncluirAssunto;
  // Each line holds field, table, column, condition and next field, in that order. The condition
  // on the activities leaves out those marked 'N' as not visible. A new pick list starts with a
  // line here.
  const TListaInclusao listas[] = {
      {IncluirProblema, "icatividade", "nomeatividade", " where visivel<>'N'", depoisDaAtividade},
      {IncluirAssunto, "assunto", "assunto", "", IncluirDescricao},
      {IncluirPerfil, "perfilbase", "descricao", "", IncluirPrazo}};
  // The test for null keeps a null argument from matching a field that has not been created yet.
  for (const TListaInclusao& l : listas)
    if (campo && campo == l.Campo) return l;
  return std::nullopt;
}

QWidget* TTessaraOrganizerGestaoAtividade::vizinhoNaTabulacao(QWidget* campo, bool frente) {
  // The focus chain is a ring. The search steps off the field before testing, then skips what is
  // hidden, disabled, closed to Tab or merely standing in for another widget. If nothing else
  // qualifies it comes round to the field itself and returns it, so the result is not null and the
  // loop ends.
  QWidget* vizinho = campo;
  do
    vizinho = frente ? vizinho->nextInFocusChain() : vizinho->previousInFocusChain();
  while (vizinho != campo && !(vizinho->isVisible() && vizinho->isEnabled() &&
                               (vizinho->focusPolicy() & Qt::TabFocus) && !vizinho->focusProxy()));
  return vizinho;
}

void TTessaraOrganizerGestaoAtividade::abrirListaInclusao(const TListaInclusao& l, bool conferir, QWidget* proximo) {
  // The list opens under the field and moves on to the next one with the
  // entry the typed text selects; a text that selects none is refused.
  // Checking the field's text, it shows only when that text is no entry.
  ArgumentosPesquisaCombo a;
  a.Tabela = QLatin1String(l.Tabela);
  a.Banco = QStringLiteral("rede");
  a.Coluna = QLatin1String(l.Coluna);
  a.Condicao = QLatin1String(l.Condicao);
  a.SoDaLista = true;
  a.TamanhoFonte = l.Campo->font().pointSize();
  ListaSobCampo(a, l.Campo, 10);
  // The neighbour in the Tab order wins when the caller gives one; otherwise the list goes on
  // along the Enter path.
  a.ProximoControle = proximo ? proximo : l.Proximo;
  a.ControleRetorno = l.Campo;
  a.ConfereCampo = conferir;
  // Noted before the list opens, so that eventFilter can tell which field the next focus change
  // comes from and return to it if it was left empty.
  m_listaInclusao = l.Campo;
  hub().PesquisaCombo(a);
}

void TTessaraOrganizerGestaoAtividade::SairClick() { close(); }

// --- entries ------------------------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::MostraTela() {
  // Without the guard, going back to the first page would run the page handler and read entries
  // for an activity about to be replaced.
  m_preenchendo = true;
  PgInferior->setCurrentIndex(0);
  m_preenchendo = false;
  // These two describe one choice and must agree: the query orders by the field, and the title
  // highlighted is that of the column. Column 2, "Visto", is the one whose field is "Lido".
  OrdemAndamento = QStringLiteral("Lido");
  ColunaOrdemAndamento = 2;
  PnFiltro->hide();
  BtFiltroSigaClick();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // Maximised also where no window manager does it.
  if (!isVisible())
    if (const QScreen* tela = screen()) setGeometry(tela->availableGeometry());
  showMaximized();
  raise();
  activateWindow();
}

// Gives the one organizer there is, or makes it. It does not show the window: MostraTela does
// that. The new one has no parent and frees itself on closing, so callers should not keep the
// plain pointer beyond that.
TTessaraOrganizerGestaoAtividade* AbrirOrganizador() {
  TTessaraOrganizerGestaoAtividade* o = TessaraOrganizerGestaoAtividade;
  if (!o) o = new TTessaraOrganizerGestaoAtividade;
  return o;
}

// --- the tree -----------------------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::MontaTree() {
  TFormProceda& p = hub();
  // Clearing the tree also drops the chosen activity, so its pages go out of sight until a leaf is
  // chosen again.
  PgEsquerda->hide();
  PgInferior->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Clearing the tree changes its current item; the guard keeps TreeAtividadeChange from running
  // in the middle of it.
  m_preenchendo = true;
  TreeAtividade->clear();
  AtividadeAtual.reset();
  m_preenchendo = false;
  const QDateTime momento = agora();
  TArvoreAtividades arvore;
  try {
    arvore = MontarArvoreAtividades(p.VarnelRede, TabelaAtividade(), CondicaoFiltro, momento);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Temporary"), CondicaoFiltro + QStringLiteral("\r\n") + e.Mensagem);
    // The wait cursor is taken off while the message is up and put back afterwards, so the single
    // restore near the end balances in both paths. The function goes on after the error, leaving a
    // tree with its root and no sectors.
    QApplication::restoreOverrideCursor();
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  m_totalArvore = arvore.Total;
  setWindowTitle(RO::LegendaJanela(arvore.Total, LegendaFiltro));
  m_preenchendo = true;
  // Built apart and handed to the tree whole: one insertion for the view.
  QTreeWidgetItem* raiz = noOrganizador(nullptr, QStringLiteral("Setor"), RO::kImagemSetor);
  // The leaf stores its picture but not its number: TreeAtividadeChange gets the number back from
  // the text through NumeroDoNo. A change to the form of TextoAtividade has to keep NumeroDoNo
  // able to read it.
  const auto folha = [&momento](QTreeWidgetItem* pai, const TAtividadeArvore& a, bool atrasado) {
    noOrganizador(pai, RO::TextoAtividade(a.Numero, a.Cliente, a.Inicio, momento),
                  RO::ImagemAtividade(a.Privada, a.Concluida, atrasado, a.Vencida));
  };
  for (const TSetorArvore& s : arvore.Setores) {
    QTreeWidgetItem* setor = noOrganizador(raiz, RO::TextoSetor(s.Setor, s.Quantidade), RO::kImagemSetor);
    // The node for overdue activities is made even when there are none, and comes before the
    // responsibles because items appear in the order they are added.
    QTreeWidgetItem* atrasado =
        noOrganizador(setor, RO::TextoAtrasado(int(s.Atrasadas.size())), RO::kImagemAtrasada);
    for (const TAtividadeArvore& a : s.Atrasadas) folha(atrasado, a, true);
    for (const TResponsavelArvore& r : s.Responsaveis) {
      QTreeWidgetItem* responsavel =
          noOrganizador(setor, RO::TextoResponsavel(r.Nome, r.Quantidade), RO::kImagemResponsavel);
      for (const TAtividadeArvore& a : r.Atividades) folha(responsavel, a, false);
    }
  }
  TreeAtividade->addTopLevelItem(raiz);
  raiz->setExpanded(true);
  TreeAtividade->resizeColumnToContents(0);
  // The root becomes current while the guard is still on, so no activity is loaded and the pages
  // stay hidden until the user moves.
  TreeAtividade->setCurrentItem(raiz);
  m_preenchendo = false;
  QApplication::restoreOverrideCursor();
  // Set before the focus is given, since the FocusIn handling checks it to decide whether to bring
  // up the activity's page.
  m_arvoreMontada = true;
  TFormProceda::FocaControle(TreeAtividade);
}

void TTessaraOrganizerGestaoAtividade::TreeAtividadeChange() {
  if (m_preenchendo) return;
  QTreeWidgetItem* no = TreeAtividade->currentItem();
  const QString numero = no ? RO::NumeroDoNo(no->text(0)) : QString();
  // A node whose text gives no number, such as a group, has no activity behind it: what was loaded
  // is dropped and the pages are hidden.
  if (numero.isEmpty()) {
    AtividadeAtual.reset();
    PgEsquerda->hide();
    PgInferior->hide();
    return;
  }
  try {
    AtividadeAtual = dados().Atividade(Tabelas, numero);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
    AtividadeAtual.reset();
  }
  // The order counts. The fields are filled first, then Scroll reads the entries and may mark one
  // as seen, and the pages appear last, already complete. After a failed read AtividadeAtual is
  // empty and the fields come out blank.
  mostrarAtividade();
  Scroll();
  TreeAtividadeEnter();
  PgEsquerda->show();
  PgInferior->show();
}

void TTessaraOrganizerGestaoAtividade::TreeAtividadeEnter() {
  // Index 0 is the page "&1 Atividade" and index 1 the full description; the option read in
  // FormCreate decides between them.
  PgEsquerda->setCurrentIndex(AtividadeADireita ? 0 : 1);
}

void TTessaraOrganizerGestaoAtividade::mostrarVisao(const RO::TTabelas& tabelas) {
  // The archive is recognised by the name of its activity table, so the two sets of tables must
  // keep different names there.
  const bool arquivo = tabelas.Atividade == RO::kTabelasArquivo.Atividade;
  Incluir->setEnabled(!arquivo);
  BtAtendimento->setVisible(arquivo);
  BtConcluido->setVisible(!arquivo);
  CkFiltrar50->setChecked(arquivo);
  // Switched before BtFiltroSigaClick runs, so that what it reads through Tabelas already belongs
  // to the new view.
  Tabelas = tabelas;
  BtFiltroSigaClick();
}

void TTessaraOrganizerGestaoAtividade::BtAtendimentoClick() { mostrarVisao(RO::kTabelasAbertas); }

void TTessaraOrganizerGestaoAtividade::BtConcluidoClick() { mostrarVisao(RO::kTabelasArquivo); }

// --- the activity ---------------------------------------------------------------------------

void TTessaraOrganizerGestaoAtividade::mostrarAtividade() {
  // Without an activity an empty record is shown, which blanks the fields. The notice count and
  // the total test AtividadeAtual as well, because an empty record would otherwise print a zero.
  const TAtividade a = AtividadeAtual.value_or(TAtividade{});
  // The former value is kept and restored at the end instead of setting false, so a caller that is
  // itself filling widgets does not lose its guard.
  const bool preenchendo = m_preenchendo;
  m_preenchendo = true;
  EmEdicao = false;
  DbCliente->setText(a.Cliente);
  DbContato->setText(a.Contato);
  DbAvisos->setText(AtividadeAtual ? QString::number(a.Avisos) : QString());
  DbAssunto->setText(a.Assunto);
  DbResumoProblema->setText(a.ResumoProblema);
  DbObjeto->setText(a.Objeto);
  DbPrioridade->setText(a.Prioridade);
  DbProblemaResumo->setPlainText(a.Problema);
  DbProblema->setPlainText(a.Problema);
  DbSolucao->setPlainText(a.Solucao);
  DbTotal->setText(AtividadeAtual ? RotinasNumero::TextoAgrupado(a.Total, 2, 14).trimmed() : QString());
  DbSistema->setText(a.Sistema);
  DbVersao->setText(a.Versao);
  DbPerfil->setText(a.Perfil);
  DbAtendente->setText(a.Atendente);
  DbResponsavel->setText(a.Responsavel);
  DbPrevisao->setText(momentoOrganizador(a.PrevisaoConclusao));
  DbInicio->setText(momentoOrganizador(a.Inicio));
  DbEmpresa->setText(a.Empresa);
  DbNumero->setText(a.Numero);
  DbPrazo->setText(momentoOrganizador(a.PrazoConclusao));
  DbFim->setText(momentoOrganizador(a.Fim));
  DbRetorno->setText(momentoOrganizador(a.RetornoCliente));
  DbAlerta->setText(momentoOrganizador(a.Alerta));
  // Open activities run until now; archived ones until the client's answer.
  DbDuracao->setText(RO::Duracao(a.Inicio, TabelaAtividade() == QLatin1String("atendcli") ? agora() : a.RetornoCliente));
  DbSituacao->setPlainText(a.Situacao);
  m_preenchendo = preenchendo;
}

void TTessaraOrganizerGestaoAtividade::Scroll() {
  // Profile and payments are read only when their page is in front; otherwise the page change
  // handler loads them later. The entries are read in either case, since the cursor and the
  // buttons depend on them.
  QWidget* pagina = PgInferior->currentWidget();
  if (pagina == PgPerfil) MontaPerfil();
  if (pagina == PgPagamento) Debitos();
  MontaAndamento();
}

void TTessaraOrganizerGestaoAtividade::atualizarResponsabilizar() {
  // The responsible forwards; the creator too while the entry is open. The
  // right deletes entries; without it the responsible and the creator
  // delete open ones.
  bool encaminha = false, exclui = false;
  if (AtividadeAtual) {
    const QString eu = apelido();
    const int l = DbgAcompanhamento->currentRow();
    // With no row chosen the entry counts as open; a chosen one is open while its end date is
    // unset. The bounds are checked first because the grid's row is used directly as an index into
    // Andamentos.
    const bool entradaAberta = l < 0 || l >= int(Andamentos.size()) || !Andamentos[size_t(l)].Fim.isValid();
    encaminha = RegrasAndamento::PodeEncaminhar(eu, AtividadeAtual->Atendente, AtividadeAtual->Responsavel,
                                                entradaAberta);
    exclui = RegrasAndamento::PodeExcluirEntrada(hub().TemDireito(QStringLiteral("tessaraexcluir")), eu,
                                                 AtividadeAtual->Atendente, AtividadeAtual->Responsavel,
                                                 entradaAberta) &&
             !Andamentos.empty();
  }
  // Forwarding and new progress write the open tables: not in the archive.
  const bool aberta = AtividadeAtual && Tabelas.Atividade == RO::kTabelasAbertas.Atividade;
  // Both conditions are required: in the archive view a responsible who could otherwise forward
  // still finds the button disabled. Deleting, two lines below, depends on the rights alone and
  // not on the view.
  Responsabilizar->setEnabled(encaminha && aberta);
  BtAcompanhamento->setEnabled(aberta);
  ExcluirAndamento->setEnabled(exclui);
  Capturar->setEnabled(AtividadeAtual.has_value());
}

void TTessaraOrganizerGestaoAtividade::MontaAndamento() {
  if (!AtividadeAtual || AtividadeAtual->Numero.isEmpty()) {
    Andamentos.clear();
    preencherAndamentos();
    return;
  }
  try {
    // Replaces the whole vector, so references to its elements taken before a reload are no longer
    // valid.
    Andamentos = dados().Andamentos(Tabelas, AtividadeAtual->Numero, OrdemAndamento);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
    Andamentos.clear();
  }
  preencherAndamentos();
  DestacarTituloGrade(DbgAcompanhamento, 0xFFFFFF, 0x000000, ColunaOrdemAndamento);
  // The cursor goes to the first entry addressed to the user (the seen mark).
  const QString eu = apelido();
  for (int i = 0; i < int(Andamentos.size()); ++i) {
    if (Andamentos[size_t(i)].Atendente.compare(eu, Qt::CaseInsensitive) != 0) continue;
    // preencherAndamentos leaves no cell current, so setCurrentCell normally causes a change of
    // row, and its signal calls ScrollAndamento. If the cursor is already on the row no signal
    // would come, hence the direct call. For entry 2 the handler sees the row go from -1 to 2.
    if (DbgAcompanhamento->currentRow() == i)
      ScrollAndamento(i);
    else
      DbgAcompanhamento->setCurrentCell(i, 0);
    break;
  }
  // Needed here as well as in ScrollAndamento, which is not reached when none of the entries is
  // addressed to the user.
  atualizarResponsabilizar();
}

void TTessaraOrganizerGestaoAtividade::preencherAndamentos() {
  m_preenchendo = true;
  DbgAcompanhamento->clearContents();
  DbgAcompanhamento->setRowCount(int(Andamentos.size()));
  // Taken once for the whole grid, so the running times of the open entries are all measured up to
  // the same moment.
  const QDateTime momento = agora();
  for (int i = 0; i < int(Andamentos.size()); ++i) {
    const TAndamento& e = Andamentos[size_t(i)];
    const QString valores[] = {e.Atendente,
                               momentoOrganizador(e.Inicio, "dd/MM hh:mm"),
                               momentoOrganizador(e.Lido, "dd/MM hh:mm"),
                               momentoOrganizador(e.Ciente, "dd/MM hh:mm"),
                               momentoOrganizador(e.Fim, "dd/MM hh:mm"),
                               momentoOrganizador(e.Alerta, "dd/MM hh:mm"),
                               momentoOrganizador(e.Prazo, "dd/MM hh:mm"),
                               RO::Duracao(e.Inicio, e.Fim.isValid() ? e.Fim : momento)};
    for (int c = 0; c < int(std::size(valores)); ++c) {
      auto* item = new QTableWidgetItem(valores[c]);
      // The record number is repeated in each cell of the row, so it can be read from whichever
      // column is current.
      item->setData(Qt::UserRole, e.Recno);
      const RegrasAndamento::TCorCelula cor = CorCelulaAndamento(i, c);
      // An invalid colour means that the rules ask for none, and the cell keeps the grid's own.
      if (cor.Fundo.isValid()) item->setBackground(cor.Fundo);
      if (cor.Texto.isValid()) item->setForeground(cor.Texto);
      DbgAcompanhamento->setItem(i, c, item);
    }
  }
  // Leaves no current cell while the guard is on, so filling the grid marks nothing as seen and
  // the next setCurrentCell counts as a real change.
  DbgAcompanhamento->setCurrentCell(-1, -1);
  m_preenchendo = false;
}

void TTessaraOrganizerGestaoAtividade::ScrollAndamento(int linha) {
  if (linha < 0 || linha >= int(Andamentos.size())) return;
  // A reference and not a copy: the text and seen time set below must stay in Andamentos, or the
  // next visit would take the entry for unseen and try to mark it again.
  TAndamento& e = Andamentos[size_t(linha)];
  atualizarResponsabilizar();
  // Only the addressee's own look marks an entry, and only the first one;
  // its text is drawn once, as the mark left it.
  if (e.Lido.isValid() || !RO::MesmoUsuario(e.Atendente, apelido())) {
    MontaAndamentoRich();
    return;
  }
  const QDateTime momento = agora();
  const QString texto = agoraTexto();
  bool marcou = false;
  try {
    marcou = MarcarVisto(Tabelas, e.Recno, apelido(), momento, texto);
  } catch (const ErroBanco& erro) {
    // The entry's text is still shown when the mark cannot be written, and the message follows.
    // The copy in memory stays unseen, so coming back to the row tries again.
    MontaAndamentoRich();
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível marcar o andamento como visto: ") + erro.Mensagem,
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  if (marcou) {
    // The entry as the statement left it.
    const QString linhaVisto = RO::LinhaVisto(apelido(), texto);
    // The line breaks are removed from a copy just to see whether any text is left. An entry
    // holding only "\r\n" becomes the seen line alone; one holding "Ligar" keeps it and gets the
    // seen line below.
    QString semQuebras = e.Andamento;
    semQuebras.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    e.Andamento = semQuebras.trimmed().isEmpty() ? linhaVisto : e.Andamento + kNl + linhaVisto;
    e.Lido = momento;
    // Column 2 is "Visto". The one cell is updated in place, because rebuilding the grid would
    // move the cursor.
    if (QTableWidgetItem* item = DbgAcompanhamento->item(linha, 2))
      item->setText(momentoOrganizador(momento, "dd/MM hh:mm"));
  }
  MontaAndamentoRich();
}

void TTessaraOrganizerGestaoAtividade::DbgAcompanhamentoTitleClick(int coluna) {
  // The last test refuses columns without a field: "Tempo" is calculated, so the query cannot
  // order by it.
  if (coluna < 0 || coluna >= int(std::size(kColunasAndamento)) || !*kColunasAndamento[coluna].Campo) return;
  ColunaOrdemAndamento = coluna;
  OrdemAndamento = QString::fromLatin1(kColunasAndamento[coluna].Campo);
  // The entries are read again in the new order, which also takes the cursor back to the user's
  // first entry.
  MontaAndamento();
}

void TTessaraOrganizerGestaoAtividade::MontaPerfil() {
  if (!AtividadeAtual) return;
  try {
    if (const std::optional<QString> perfil = dados().PerfilDoCliente(AtividadeAtual->Cliente))
      MemoPerfil->setPlainText(*perfil);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
}

// --- lookup lists and their editors --------------------------------------------------------

namespace {

// A filter list filled with a lookup table's values, sorted, after a blank.
void preencherListaOrganizador(QComboBox* lista, const std::function<QStringList()>& ler) {
  QStringList valores;
  try {
    // The reader is called inside the try, so any ErroBanco from its query ends here. The list is
    // then left with its blank choice alone.
    valores = ler();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Organizador"), e.Mensagem);
  }
  valores.sort();
  lista->clear();
  lista->addItem(QString());
  lista->addItems(valores);
}

}  // namespace

void TTessaraOrganizerGestaoAtividade::CargaAtividade() {
  preencherListaOrganizador(FtResumoProblema, [this] {
    QStringList nomes;
    // Capitalised before the common function sorts. The sort distinguishes capitals, so names
    // starting in lower case would otherwise fall after the rest.
    for (const QString& n : dados().NomesAtividades()) nomes << RotinasTexto::PrimeiraMaiuscula(n);
    return nomes;
  });
}

void TTessaraOrganizerGestaoAtividade::CargaAssunto() {
  preencherListaOrganizador(FtAssunto, [this] { return dados().Assuntos(); });
  IncluirAssunto->clear();
}

namespace {

// Tests a right and tells the user itself when it is missing, so callers just return. The message
// is appended straight to the user's name, which is why the texts passed here begin with a comma.
bool direitoOrganizador(const char* direito, const char* mensagem) {
  if (hub().TemDireito(QLatin1String(direito))) return true;
  MostrarMensagem(apelido() + QString::fromUtf8(mensagem), kAtencao, QStringLiteral("OK"));
  return false;
}

}  // namespace

void TTessaraOrganizerGestaoAtividade::EditarAssuntoClick(QLineEdit* posicionar) {
  if (!direitoOrganizador("tessaraassuntover",
                          ", você não tem direito a ver a tabela de assuntos, fale com seu SUPERVISOR !!!"))
    return;
  // The table editors are reached through a hook that may be unset, in which case nothing opens.
  // The text of the given field goes along as the argument, or an empty one without a field.
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarAssunto"), {posicionar ? posicionar->text() : QString()});
  // Read again once the call returns, so subjects changed in the editor appear in the filter list.
  // CargaAssunto also empties IncluirAssunto.
  CargaAssunto();
}

void TTessaraOrganizerGestaoAtividade::EditarAtividadeClick() {
  if (!direitoOrganizador("tessaraatividadever",
                          ", você não tem direito a ver a tabela de atividade, fale com seu SUPERVISOR !!!"))
    return;
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarIcAtividade"), {QString(), QString(), QString()});
  CargaAtividade();
}

void TTessaraOrganizerGestaoAtividade::EditarPrioridadeClick() {
  if (!direitoOrganizador("tessaraprioridadever", ", Você não tem Direito de Ver a Tabela de Prioridade !!!")) {
    // The refusal shows a message box, which takes the focus; this puts the user back on the
    // priority field.
    TFormProceda::FocaControle(IncluirPrioridade);
    return;
  }
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarPrioridade"), {});
}

void TTessaraOrganizerGestaoAtividade::EditarPerfilClick() {
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarPerfilBase"), {});
}
