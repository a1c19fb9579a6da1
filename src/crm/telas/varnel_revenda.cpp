/*
 * Maintains the reseller register with a grid, edit fields above and inside tabs, and floating
 * panels for search, filter, listings, e-mail list and notes. abrirLista reads records into
 * m_linhas, mostrarLinha copies one into m_atual, preencherTela writes it to the widgets in
 * m_campos, and lerTela reads them back for SalvarClick to check and write. m_estado separates
 * browsing from inserting and editing; a change begun while browsing has to pass AntesEditar
 * first. m_preenchendo marks values and selections set by code, so that the handlers do not take
 * them for the user's.
 */
#include "crm/telas/varnel_revenda.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "crm/dados/revenda_dados.h"
#include "crm/regras/revenda_regras.h"
#include "parties/dados/cliente_dados.h"
#include "parties/regras/vendedor_regras.h"
#include "parties/telas/ajudas_cadastro.h"
#include "parties/telas/janela_cadastro.h"
#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "reports/impgenerico03.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace RR = RegrasRevenda;

// The pointer becomes null by itself when the window is deleted on closing, which lets
// EntradaEditarRevenda tell a living window from one it has to create.
QPointer<TVarnelRevenda> VarnelRevenda;

namespace {
// Grid columns: field and caption; the first shown only to a group of companies.
const char* const kColunasGradeRevenda[][2] = {
    {"empresa", "Empresa (F3)"}, {"fantasia", "Nome Fantasia"}, {"razaosocial", "Razão Social"},
    {"contato", "Contato"},      {"percentual", "Comissão %"},
};
// Taken from the table, so the grid, its titles and the field row follow an added column. Column 0
// has to stay "empresa", because several methods hide or skip it by its index.
constexpr int kNumColunasRevenda = int(std::size(kColunasGradeRevenda));
const QColor kAzulClaro(223, 239, 255);
}  // namespace

// Only widgets are built here; no record is read until EditarRevenda opens the list.
TVarnelRevenda::TVarnelRevenda(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TVarnelRevenda"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  montarTela();
  VarnelRevenda = this;
}

TVarnelRevenda::~TVarnelRevenda() = default;

// The data object is created at its first use, so building the window needs no connection.
// FormProceda must be set by the time this is called, as its VarnelRede is handed over.
TRevendasDados& TVarnelRevenda::dados() {
  if (!m_dados) m_dados = std::make_unique<TRevendasDados>(FormProceda->VarnelRede);
  return *m_dados;
}

QString TVarnelRevenda::apelido() const { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

bool TVarnelRevenda::direito(const char* chave) const {
  return !FormProceda || FormProceda->TemDireito(QLatin1String(chave));
}

// A colour of 0 stands for red. The focus moves only after the message call has returned.
void TVarnelRevenda::mensagem(const QString& texto, const QString& tipo, QWidget* foco, int cor) {
  MostrarMensagem(texto, kAtencao, tipo, 0, cor ? cor : CorMensagem::Vermelho);
  if (foco) foco->setFocus();
}

// The column name serves three purposes: object name, key in m_campos and name of the value in the
// record. preencherTela, lerTela and the focus rules in eventFilter rely on the three being the
// same. The label row appears only when the page has a form layout. textEdited fires for typing
// but not for setText, so filling the screen does not start an edit.
QLineEdit* TVarnelRevenda::campo(QWidget* pagina, const char* coluna, const char* rotulo, const QString& mascara) {
  auto* e = new QLineEdit(pagina);
  e->setObjectName(QLatin1String(coluna));
  if (!mascara.isEmpty()) e->setInputMask(mascara);
  if (auto* f = qobject_cast<QFormLayout*>(pagina->layout())) f->addRow(QString::fromUtf8(rotulo), e);
  m_campos[QLatin1String(coluna)] = e;
  e->installEventFilter(this);
  connect(e, &QLineEdit::textEdited, this, [this, e] { aoEditarCampo(e); });
  return e;
}

void TVarnelRevenda::montarTela() {
  setWindowTitle(QStringLiteral("Revendedores"));
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  const auto botao = [&](QToolButton*& b, const char* nome, const QString& texto, const QString& dica,
                         const std::function<void()>& acao) { b = BotaoBarra(this, barra, nome, texto, dica, acao); };
  botao(Saida, "Saida", QStringLiteral("Esc"), QStringLiteral("Saída"), [this] { close(); });
  botao(ListaEmail, "ListaEmail", QStringLiteral("Lista Email"), QStringLiteral("Gera Arquivo com Lista de Email"),
        [this] { ListaEmailClick(); });
  botao(Total, "Total", QStringLiteral("&Total"), QStringLiteral("Calculadora"), [this] { TotalClick(); });
  botao(Imprimir, "Imprimir", QStringLiteral("&Preview"), QStringLiteral("Imprimir"), [this] { ImprimirClick(); });
  botao(Salvar, "Salvar", QStringLiteral("&Salvar"), QStringLiteral("Gravar"), [this] { SalvarClick(); });
  botao(Alterar, "Alterar", QStringLiteral("Alterar"), QStringLiteral("Alterar"), [this] { AlterarClick(); });
  botao(Incluir, "Incluir", QStringLiteral("Incluir"), QStringLiteral("Incluir Novo"), [this] { IncluirClick(); });
  botao(Cancelar, "Cancelar", QStringLiteral("Cance&Lar"), QStringLiteral("Cancelar"), [this] { CancelarClick(); });
  botao(Excluir, "Excluir", QStringLiteral("&Excluir"), QStringLiteral("Excluir"), [this] { ExcluirClick(); });
  botao(FiltroOff, "FiltroOff", QStringLiteral("&Filtro"), QStringLiteral("Filtrar Revenda"), [this] { FiltroClick(); });
  botao(FiltroOn, "FiltroOn", QStringLiteral("&Filtro"), QStringLiteral("Filtro Ativo"), [this] { FiltroClick(); });
  // The two filter buttons run the same slot. Just one is shown at a time, and which one tells the
  // user whether a filter is on.
  FiltroOn->hide();
  botao(Pesquisar, "Pesquisar", QStringLiteral("&Busca"), QStringLiteral("Localizar Evento"),
        [this] { PesquisarClick(); });
  barra->addStretch();
  raiz->addLayout(barra);

  DbgRevenda = new QTableWidget(0, kNumColunasRevenda, this);
  DbgRevenda->setObjectName(QStringLiteral("DbgRevenda"));
  QStringList titulos;
  for (const auto& c : kColunasGradeRevenda) titulos << QString::fromUtf8(c[1]);
  DbgRevenda->setHorizontalHeaderLabels(titulos);
  DbgRevenda->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgRevenda->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgRevenda->setStyleSheet(QStringLiteral("QTableWidget::item:selected:focus{background:#FFFF00;color:black;}"));
  DbgRevenda->horizontalHeader()->setStretchLastSection(true);
  for (auto [coluna, largura] : {std::pair{0, 110}, {1, 260}, {2, 260}, {3, 140}}) DbgRevenda->setColumnWidth(coluna, largura);
  DbgRevenda->installEventFilter(this);
  // Selections made by code are left out, and so are moves between columns of the same row, which
  // would reload the record and its photo for nothing.
  connect(DbgRevenda, &QTableWidget::currentCellChanged, this, [this](int linha) {
    if (!m_preenchendo && linha != m_linhaAtual) IrParaLinha(linha);
  });
  connect(DbgRevenda->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DbgRevendaTitleClick(c); });
  raiz->addWidget(DbgRevenda, 2);

  // The grid's fields, edited above the pages.
  auto* topo = new QWidget(this);
  auto* gt = new QGridLayout(topo);
  gt->setContentsMargins(0, 0, 0, 0);
  int n = 0;
  // These fields are registered as in campo(), but each caption goes above its box in a grid: row
  // 0 holds the captions, row 1 the boxes, and n moves on after both are placed.
  for (const auto& c : kColunasGradeRevenda) {
    auto* e = new QLineEdit(topo);
    e->setObjectName(QLatin1String(c[0]));
    m_campos[QLatin1String(c[0])] = e;
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, [this, e] { aoEditarCampo(e); });
    gt->addWidget(new QLabel(QString::fromUtf8(c[1]), topo), 0, n);
    gt->addWidget(e, 1, n++);
  }
  for (const char* c : {"empresa", "fantasia", "razaosocial"}) DigitacaoEmMaiusculas(Campo(QLatin1String(c)));
  raiz->addWidget(topo);

  PgRevenda = new QTabWidget(this);
  PgRevenda->setObjectName(QStringLiteral("PgRevenda"));
  // A page that campo() fills needs the form layout, otherwise its boxes get no row. The history
  // page passes false because it sets its own box layout, and a widget holds only one.
  const auto pagina = [this](const char* nome, const QString& titulo, bool formulario) {
    auto* p = new QWidget(PgRevenda);
    p->setObjectName(QLatin1String(nome));
    if (formulario) new QFormLayout(p);
    PgRevenda->addTab(p, titulo);
    return p;
  };
  PgCadastro = new QWidget(PgRevenda);
  PgCadastro->setObjectName(QStringLiteral("PgCadastro"));
  PgRevenda->addTab(PgCadastro, QStringLiteral("Cadastro"));
  // The page is split into two widgets with a form layout each. campo() gets one of them as its
  // page, which decides the column a field appears in.
  auto* colunas = new QHBoxLayout(PgCadastro);
  auto* esquerda = new QWidget(PgCadastro);
  auto* direita = new QWidget(PgCadastro);
  new QFormLayout(esquerda);
  new QFormLayout(direita);
  colunas->addWidget(esquerda);
  colunas->addWidget(direita);
  // The "9" positions take digits and "_" is shown for those still blank. The separators belong to
  // the text even when nothing was typed, which lerTela has to allow for.
  const QString mData = QStringLiteral("99/99/9999;_");
  campo(esquerda, "admissao", "Admissão", mData);
  campo(esquerda, "identidade", "Identidade");
  campo(esquerda, "cpf", "C.P.F.", QStringLiteral("999.999.999-99;_"));
  campo(esquerda, "aniversario", "Nascimento", mData);
  campo(esquerda, "cgc", "CNPJ", QStringLiteral("99999999/9999-99;_"));
  campo(esquerda, "atividade", "Atividade");
  campo(esquerda, "inscricaoestadual", "Inscrição Estadual");
  campo(esquerda, "inscricaomunicipal", "Inscrição Municipal");
  campo(esquerda, "homepage", "Home page");
  campo(esquerda, "cep", "CEP");
  campo(esquerda, "endereco", "Endereço");
  campo(esquerda, "bairro", "Bairro");
  campo(direita, "cidade", "Cidade");
  campo(direita, "estado", "Estado");
  campo(direita, "email", "E-Mail");
  auto* fd = static_cast<QFormLayout*>(direita->layout());
  // The sector list, with its label opening the sector table.
  CbSetor = new QComboBox(direita);
  CbSetor->setObjectName(QStringLiteral("CbSetor"));
  CbSetor->setEditable(true);
  LbSetor = new QLabel(QStringLiteral("Setor"), direita);
  LbSetor->setObjectName(QStringLiteral("LbSetor"));
  LbSetor->setToolTip(QStringLiteral("Click aqui para Editar a Tabela de Setor"));
  LbSetor->setCursor(Qt::PointingHandCursor);
  LbSetor->installEventFilter(this);
  fd->addRow(LbSetor, CbSetor);
  // The combo's own line edit is registered, so the sector is filled and read like a plain field.
  m_campos[QStringLiteral("setor")] = CbSetor->lineEdit();
  CbSetor->lineEdit()->setObjectName(QStringLiteral("setor"));
  connect(CbSetor->lineEdit(), &QLineEdit::textEdited, this, [this] { aoEditarCampo(CbSetor->lineEdit()); });
  // Picking an entry from the list does not emit textEdited, so activated is connected as well to
  // start an edit.
  connect(CbSetor, &QComboBox::activated, this, [this] { aoEditarCampo(CbSetor->lineEdit()); });
  // The combo has to be editable: only then does it have a line edit to register in m_campos, and
  // a stored value other than N or S can still be shown.
  const auto lista = [&](QComboBox*& cb, const char* nome, const char* coluna, const char* rotulo) {
    cb = new QComboBox(direita);
    cb->setObjectName(QLatin1String(nome));
    cb->setEditable(true);
    cb->addItems({QStringLiteral("N"), QStringLiteral("S")});
    cb->lineEdit()->setObjectName(QLatin1String(coluna));
    m_campos[QLatin1String(coluna)] = cb->lineEdit();
    QComboBox* lista = cb;
    connect(cb, &QComboBox::activated, this, [this, lista] { aoEditarCampo(lista->lineEdit()); });
    fd->addRow(QString::fromUtf8(rotulo), cb);
  };
  lista(CbAgenda, "CbAgenda", "exibiragendavisita", "Agenda Visita");
  campo(direita, "celular", "Celular");
  campo(direita, "fonecomercial", "Telefone Comercial");
  campo(direita, "foneresidencial", "Telefone Residêncial");
  campo(direita, "contacorrente", "Dados Bancários");
  campo(direita, "demissao", "Demissão", mData);

  PgAdicional = pagina("PgAdicional", QStringLiteral("Site - Adicional"), true);
  campo(PgAdicional, "ordem", "Ordem Exibir");
  {
    auto* fa = static_cast<QFormLayout*>(PgAdicional->layout());
    CbFatura = new QComboBox(PgAdicional);
    CbFatura->setObjectName(QStringLiteral("CbFatura"));
    CbFatura->setEditable(true);
    CbFatura->addItems({QStringLiteral("N"), QStringLiteral("S")});
    CbFatura->lineEdit()->setObjectName(QStringLiteral("faturarevenda"));
    m_campos[QStringLiteral("faturarevenda")] = CbFatura->lineEdit();
    connect(CbFatura, &QComboBox::activated, this, [this] { aoEditarCampo(CbFatura->lineEdit()); });
    fa->addRow(QStringLiteral("Fatura Revenda ?"), CbFatura);
  }
  campo(PgAdicional, "graduacao", "Graduação");
  campo(PgAdicional, "login", "Login");
  campo(PgAdicional, "senha", "Senha")->setMaxLength(10);
  campo(PgAdicional, "feriasinicio", "Ferias Início", mData);
  campo(PgAdicional, "feriasfim", "Ferias Fim", mData);
  Foto = new QLabel(PgAdicional);
  Foto->setObjectName(QStringLiteral("Foto"));
  Foto->setFixedSize(120, 120);
  Foto->setFrameShape(QFrame::Box);
  Foto->setAlignment(Qt::AlignCenter);
  auto* fotoBotoes = new QHBoxLayout;
  const auto botaoFoto = [&](QPushButton*& b, const char* nome, const char* texto, const std::function<void()>& acao) {
    b = new QPushButton(QString::fromUtf8(texto), PgAdicional);
    b->setObjectName(QLatin1String(nome));
    connect(b, &QPushButton::clicked, this, acao);
    fotoBotoes->addWidget(b);
  };
  botaoFoto(BtPegarFoto, "BtPegarFoto", "Pegar Foto de Arquivo", [this] { PegarFotoArquivoClick(); });
  // A camera tool leaves its picture on the clipboard.
  botaoFoto(BtCapturarFoto, "BtCapturarFoto", "Capturar Foto de Câmera", [this] {
    // Without a picture on the clipboard, or when the edit is refused, nothing changes. The image
    // is encoded in memory because gravarFotoJpeg takes bytes, not a file.
    const QImage imagem = QGuiApplication::clipboard()->image();
    if (imagem.isNull() || (m_estado == Estado::Navegando && !AntesEditar())) return;
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "JPG", 100);
    gravarFotoJpeg(jpeg);
  });
  botaoFoto(BtApagarFoto, "BtApagarFoto", "Apagar Foto", [this] { ApagarFotoClick(); });
  static_cast<QFormLayout*>(PgAdicional->layout())->addRow(Foto, fotoBotoes);

  PgHistorico = pagina("PgHistorico", QStringLiteral("Histórico"), false);
  auto* lh = new QVBoxLayout(PgHistorico);
  Historico = new QPlainTextEdit(PgHistorico);
  Historico->setObjectName(QStringLiteral("Historico"));
  Historico->setReadOnly(true);
  // Mouse presses on a text editor go to its viewport, so the filter has to sit there for a click
  // on the history to open the note panel.
  Historico->viewport()->installEventFilter(this);
  lh->addWidget(Historico);
  BtIncluirObs = new QPushButton(QStringLiteral("Incluir"), PgHistorico);
  BtIncluirObs->setObjectName(QStringLiteral("BtIncluirObs"));
  BtIncluirObs->setToolTip(QStringLiteral("Incluir Observação"));
  connect(BtIncluirObs, &QPushButton::clicked, this, [this] { IncluirObsClick(); });
  lh->addWidget(BtIncluirObs);
  raiz->addWidget(PgRevenda, 3);

  auto* status = new QHBoxLayout;
  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  status->addWidget(Status);
  raiz->addLayout(status);
  montarPaineis();
  LigarSocorro(this);
}

// The panels are built once and afterwards only shown and hidden. The filter boxes therefore keep
// their contents from one use to the next, while the search box and the note are cleared each time
// they open.
void TVarnelRevenda::montarPaineis() {
  // Search.
  QVBoxLayout* lp = nullptr;
  PnPesquisar = PainelFlutuante(this, "PnPesquisar", QStringLiteral("  Pesquisar"), lp);
  lp->addWidget(new QLabel(QStringLiteral("Nome Fantasia da Revenda"), PnPesquisar));
  Pesquisa = new QLineEdit(PnPesquisar);
  Pesquisa->setObjectName(QStringLiteral("Pesquisa"));
  Pesquisa->setMinimumWidth(260);
  DigitacaoEmMaiusculas(Pesquisa);
  connect(Pesquisa, &QLineEdit::returnPressed, this, [this] { SigaPesquisarClick(); });
  lp->addWidget(Pesquisa);
  const TBotoesPainel bp = BotoesSigaEsc(PnPesquisar, lp, "SigaPesquisar", "SaidaPesquisar",
                                         [this] { SigaPesquisarClick(); }, [this] { FecharPaineis(); });
  SigaPesquisar = bp.Siga;
  SigaPesquisar->setText(QStringLiteral("Enter"));
  SaidaPesquisar = bp.Saida;

  // Filter.
  QVBoxLayout* lf = nullptr;
  PnFiltroRevenda = PainelFlutuante(this, "PnFiltroRevenda", QStringLiteral("  Filtrar"), lf);
  auto* g = new QGridLayout;
  lf->addLayout(g);
  int linha = 0;
  // Each call takes one grid row and advances linha. The rows built by hand between the calls
  // share the counter and advance it at their last widget. The label is returned so that the
  // caller can keep it, as is done for the clickable LbFuncao.
  const auto texto = [&](QLineEdit*& e, const char* nome, const char* rotulo, const QString& mascara = QString()) {
    e = new QLineEdit(PnFiltroRevenda);
    e->setObjectName(QLatin1String(nome));
    if (!mascara.isEmpty()) e->setInputMask(mascara);
    QLineEdit* caixa = e;
    connect(e, &QLineEdit::returnPressed, this, [caixa] { FocarProximo(caixa); });
    auto* r = new QLabel(QString::fromUtf8(rotulo), PnFiltroRevenda);
    g->addWidget(r, linha, 0);
    g->addWidget(e, linha++, 1, 1, 3);
    return r;
  };
  texto(FtNome, "FtNome", "Nome");
  DigitacaoEmMaiusculas(FtNome);
  CkAtivo = new QCheckBox(QStringLiteral("Funcionário Ativo"), PnFiltroRevenda);
  CkAtivo->setObjectName(QStringLiteral("CkAtivo"));
  CkDemitido = new QCheckBox(QStringLiteral("Funcionário Demitido"), PnFiltroRevenda);
  CkDemitido->setObjectName(QStringLiteral("CkDemitido"));
  g->addWidget(CkAtivo, linha, 1);
  g->addWidget(CkDemitido, linha++, 2, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Dia/Mês Início"), PnFiltroRevenda), linha, 0);
  FtAniversarioInicio = new QLineEdit(PnFiltroRevenda);
  FtAniversarioInicio->setObjectName(QStringLiteral("FtAniversarioInicio"));
  FtAniversarioInicio->setInputMask(QStringLiteral("99/99;_"));
  g->addWidget(FtAniversarioInicio, linha, 1);
  g->addWidget(new QLabel(QStringLiteral("Dia/Mês Fim"), PnFiltroRevenda), linha, 2);
  FtAniversarioFim = new QLineEdit(PnFiltroRevenda);
  FtAniversarioFim->setObjectName(QStringLiteral("FtAniversarioFim"));
  FtAniversarioFim->setInputMask(QStringLiteral("99/99;_"));
  g->addWidget(FtAniversarioFim, linha++, 3);
  for (QLineEdit* e : {FtAniversarioInicio, FtAniversarioFim})
    connect(e, &QLineEdit::returnPressed, this, [e] { FocarProximo(e); });
  texto(FtSetor, "FtSetor", "Setor");
  LbFuncao = texto(FtFuncao, "FtFuncao", "Função");
  LbFuncao->setObjectName(QStringLiteral("LbFuncao"));
  LbFuncao->setToolTip(QStringLiteral("Click aqui para Editar a Tabela de Funções"));
  LbFuncao->installEventFilter(this);
  texto(FtIdentidade, "FtIdentidade", "Identidade");
  g->addWidget(new QLabel(QStringLiteral("Admissão"), PnFiltroRevenda), linha, 0);
  FtAdmissaoInicio = new QLineEdit(PnFiltroRevenda);
  FtAdmissaoInicio->setObjectName(QStringLiteral("FtAdmissaoInicio"));
  FtAdmissaoInicio->setInputMask(QStringLiteral("99/99/9999;_"));
  FtAdmissaoFim = new QLineEdit(PnFiltroRevenda);
  FtAdmissaoFim->setObjectName(QStringLiteral("FtAdmissaoFim"));
  FtAdmissaoFim->setInputMask(QStringLiteral("99/99/9999;_"));
  g->addWidget(FtAdmissaoInicio, linha, 1);
  g->addWidget(FtAdmissaoFim, linha++, 3);
  connect(FtAdmissaoInicio, &QLineEdit::returnPressed, this, [this] { FocarProximo(FtAdmissaoInicio); });
  // Enter in the last box runs the filter; in the boxes before it, Enter moves to the next
  // control.
  connect(FtAdmissaoFim, &QLineEdit::returnPressed, this, [this] { SigaFiltrarVendedorClick(); });
  auto* botoes = new QHBoxLayout;
  const auto botao = [&](QPushButton*& b, const char* nome, const QString& t, const QString& dica,
                         const std::function<void()>& acao) {
    b = new QPushButton(t, PnFiltroRevenda);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    connect(b, &QPushButton::clicked, this, acao);
    botoes->addWidget(b);
  };
  botao(SigaFiltrar, "SigaFiltrar", QStringLiteral("&Filtrar"), QStringLiteral("Filtrar"),
        [this] { SigaFiltrarVendedorClick(); });
  botao(CancelaFiltro, "CancelaFiltro", QStringLiteral("Cancelar"), QStringLiteral("Cancelar Filtro"),
        [this] { CancelaFiltroVendedorClick(); });
  botao(SaidaFiltrar, "SaidaFiltrar", QStringLiteral("Esc"), QStringLiteral("Saída"), [this] { FecharPaineis(); });
  lf->addLayout(botoes);

  // Listings.
  QVBoxLayout* li = nullptr;
  PnImprimir = PainelFlutuante(this, "PnImprimir", QStringLiteral("  Imprimir Revenda"), li);
  CbTipoListagem = new QComboBox(PnImprimir);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  CbTipoListagem->addItems({QStringLiteral("Listagem Analítica"), QStringLiteral("Listagem Sintética")});
  li->addWidget(CbTipoListagem);
  const TBotoesPainel bi = BotoesSigaEsc(PnImprimir, li, "SigaImprimir", "SaidaImprimir",
                                         [this] { SigaImprimirClick(); }, [this] { FecharPaineis(); });
  SigaImprimir = bi.Siga;
  SaidaImprimir = bi.Saida;

  MontarPainelListaEmail(this, PnListaEmail, NomeLista, SigaListaEmail, SaidaListaEmail,
                         [this] { SigaListaEmailClick(); }, [this] { SaidaListaEmailClick(); });

  // A new note.
  QVBoxLayout* lo = nullptr;
  PnObs = PainelFlutuante(this, "PnObs", QStringLiteral("Descreva a Observação e Telce (Enter) ou (Esc) para sair"), lo);
  MemoObs = new QPlainTextEdit(PnObs);
  MemoObs->setObjectName(QStringLiteral("MemoObs"));
  MemoObs->setMinimumSize(420, 120);
  MemoObs->installEventFilter(this);
  lo->addWidget(MemoObs);
}

// --- opening and the list ---------------------------------------------------

void TVarnelRevenda::preencherSetores() {
  if (!FormProceda) return;
  // Refilling the list can change the combo's text, so the text is saved and put back.
  // m_preenchendo returns to its earlier value instead of false, so a caller that is itself
  // filling the screen keeps its mark.
  const QString atual = CbSetor->currentText();
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  FormProceda->PreencheCombo(CbSetor, FormProceda->VarnelRede, QStringLiteral("setor"), QStringLiteral("Descricao"),
                             QString(), true);
  CbSetor->setCurrentText(atual);
  m_preenchendo = antes;
}

// Opens the list and then goes one of three ways: a blank name shows the list, a registered name
// opens that reseller, and an unknown name starts a new record. Columns, rights and filter are set
// again on every call because the window may be reused by EntradaEditarRevenda.
void TVarnelRevenda::EditarRevenda(const QString& Nome, QWidget* Controle) {
  PnListaEmail->hide();
  ListaEmail->show();
  const bool multi = FormProceda && FormProceda->MultiEmpresa.Text != QLatin1String("N");
  DbgRevenda->setColumnHidden(0, !multi);
  Campo("empresa")->setEnabled(multi);
  ColunaOrdem = multi ? 1 : 0;
  Excluir->setVisible(direito("RevendaExcluir"));
  Incluir->setVisible(direito("RevendaIncluir"));
  Imprimir->setVisible(direito("RevendaImprimir"));
  Alterar->setEnabled(direito("RevendaAlterar"));
  FiltroOff->show();
  FiltroOn->hide();
  CampoOrdem = QStringLiteral("Fantasia");
  preencherSetores();
  FiltroCondicao.clear();
  FiltroValores.clear();
  FiltroDescricao.clear();
  // The first list holds the active resellers, with 500 as the limit. The title then counts the
  // rows loaded, not the whole table.
  abrirLista(QLatin1String(RR::kFiltroAtivos), {}, 500);
  setWindowTitle(QString::number(m_linhas.size()) + QStringLiteral(" Revendedor(es)"));
  resize(std::max(width(), 980), std::max(height(), 640));
  const QString nome = Nome.trimmed();
  if (nome.isEmpty()) {
    show();
    DbgRevenda->setFocus();
    return;
  }
  // The row found counts only if its whole name agrees apart from case: "acme" opens "ACME", but
  // "ACME SUL" would not do and leads to a new record.
  const int achado = RR::LinhaDaBusca(m_linhas, nome);
  if (achado >= 0 && m_linhas[size_t(achado)].Valor("fantasia").compare(nome, Qt::CaseInsensitive) == 0) {
    abrirLista(QStringLiteral("fantasia=:nome"), {{QStringLiteral("nome"), nome}}, 0);
    // With a control given, the window opens normally and that control gets the focus. Without
    // one, the record goes straight to the edit question and the window becomes application modal.
    if (Controle) {
      show();
      Controle->setFocus();
    } else {
      AntesEditar();
      // Flag and modality are set before show(): changing a flag hides a visible window, and a new
      // modality takes effect only when the window is shown.
      setWindowFlag(Qt::WindowStaysOnTopHint, false);
      setWindowModality(Qt::ApplicationModal);
      show();
    }
    return;
  }
  // A name not registered: a new reseller of that name.
  IncluirClick();
  // The name is set after IncluirClick, whose preencherTela fills the fields from a blank record
  // and would wipe it. It reaches m_atual when lerTela runs at saving.
  Campo("fantasia")->setText(nome.toUpper());
  show();
}

// Condition, values and limit are remembered so that SetorClick can read the same list again and
// SigaImprimirClick can print it.
void TVarnelRevenda::abrirLista(const QString& condicao, const QMap<QString, QVariant>& valores, int limite) {
  m_limite = limite;
  m_condicaoLista = condicao;
  m_valoresLista = valores;
  try {
    m_linhas = dados().Listar(condicao, valores, CampoOrdem, limite);
  } catch (const ErroBanco& e) {
    // After a failed read the list is emptied, so the grid does not go on showing rows of the
    // previous condition.
    m_linhas.clear();
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  // No row is current yet; preencherGrade turns the -1 into row 0 when there are rows.
  m_linhaAtual = -1;
  preencherGrade();
  DestacarTituloGrade(DbgRevenda, 0xA85400, 0xFFFFFF, ColunaOrdem);
}

// Rebuilds the cells from m_linhas and then shows the current row. The mark is held during the
// rebuild, since changing the row count can move the current cell and would otherwise load records
// midway.
void TVarnelRevenda::preencherGrade() {
  m_preenchendo = true;
  DbgRevenda->setRowCount(int(m_linhas.size()));
  for (int i = 0; i < int(m_linhas.size()); ++i) {
    const TLinhaCadastro& r = m_linhas[size_t(i)];
    const bool demitido = RR::Demitido(r);
    for (int c = 0; c < kNumColunasRevenda; ++c) {
      const QString coluna = QLatin1String(kColunasGradeRevenda[c][0]);
      QString texto = r.Valor(coluna);
      // Numbers are shown the Brazilian way with two decimals, 7.5 as "7,50"; an empty value stays
      // empty instead of becoming zero.
      if (RR::ColunaNumero(coluna) && !texto.isEmpty())
        texto = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(RegrasVendedor::Numero(texto), 'f', 2);
      auto* item = new QTableWidgetItem(texto);
      // Even record numbers light blue; a dismissed reseller red with white text.
      if (demitido) {
        // Dismissal is tested before the stripe, so a dismissed reseller with an even record
        // number is red too.
        item->setBackground(QColor(255, 0, 0));
        item->setForeground(Qt::white);
      } else if (r.Recno % 2 == 0) {
        item->setBackground(kAzulClaro);
      }
      DbgRevenda->setItem(i, c, item);
    }
  }
  m_preenchendo = false;
  // An empty list still needs a blank record on screen. Without a record number, AntesEditar,
  // ExcluirClick and ApagarFotoClick do nothing with it.
  if (m_linhas.empty()) {
    m_atual = TLinhaCadastro{};
    preencherTela();
    return;
  }
  // Keeps the row inside the list: -1 after a fresh read becomes 0, and after deleting the last of
  // five rows index 4 becomes 3.
  const int linha = std::clamp(m_linhaAtual, 0, int(m_linhas.size()) - 1);
  MarcarCelula(DbgRevenda, m_preenchendo, linha, DbgRevenda->isColumnHidden(0) ? 1 : 0);
  mostrarLinha(linha);
}

// While a record is being inserted or edited the row may not change: the mark goes back to
// m_linhaAtual, or to row 0 if there is none. Loading another row would overwrite m_atual with the
// pending values in it.
void TVarnelRevenda::IrParaLinha(int linha) {
  if (linha < 0 || linha >= int(m_linhas.size())) return;
  if (m_estado != Estado::Navegando) {
    MarcarCelula(DbgRevenda, m_preenchendo, std::max(0, m_linhaAtual), DbgRevenda->currentColumn());
    return;
  }
  mostrarLinha(linha);
  Status->clear();
}

// m_atual is a copy, so edits leave m_linhas untouched until they are saved, and CancelarClick can
// bring back the old values from there.
void TVarnelRevenda::mostrarLinha(int indice) {
  if (indice < 0 || indice >= int(m_linhas.size())) return;
  m_linhaAtual = indice;
  m_atual = m_linhas[size_t(indice)];
  preencherTela();
  carregarFoto();
}

void TVarnelRevenda::preencherTela() {
  m_preenchendo = true;
  for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
    QString t = m_atual.Valor(it.key());
    // The commission gets two decimals, while the other numeric columns lose their fraction: 12.5
    // is shown as "12,50" in "percentual", but 3.7 as "3" elsewhere.
    if (RR::ColunaNumero(it.key()) && !t.isEmpty())
      t = it.key() == QLatin1String("percentual")
              ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(RegrasVendedor::Numero(t), 'f', 2)
              : QString::number(qint64(RegrasVendedor::Numero(t)));
    it.value()->setText(t);
  }
  Historico->setPlainText(m_atual.Valor("historico"));
  m_preenchendo = false;
}

// Copies the fields into m_atual. Columns without a widget in m_campos, such as "historico", keep
// the value they have there. A masked box counts as empty when it holds no digit: an untouched
// date gives "//" and would otherwise be stored as text.
void TVarnelRevenda::lerTela() {
  for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
    QString t = it.value()->text();
    // A mask left blank is no value.
    if (!it.value()->inputMask().isEmpty() && !t.contains(QRegularExpression(QStringLiteral("[0-9]")))) t.clear();
    m_atual.Definir(it.key(), t);
  }
}

// The frame is cleared first, so the previous reseller's photo does not stay when this one has
// none. A database error leaves it empty without a message, and browsing goes on.
void TVarnelRevenda::carregarFoto() {
  Foto->clear();
  if (!m_atual.Recno) return;
  try {
    const QByteArray bytes = dados().LerFoto(m_atual.Recno);
    QPixmap p;
    // Scaling keeps the proportions inside the 120 by 120 frame: a 400 by 200 picture is drawn 120
    // by 60.
    if (!bytes.isEmpty() && p.loadFromData(bytes))
      Foto->setPixmap(p.scaled(Foto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  } catch (const ErroBanco&) {
  }
}

// Sorting is refused during an edit, because reading the list again replaces m_atual. The order
// itself comes from the query, through the field name of the clicked column.
void TVarnelRevenda::DbgRevendaTitleClick(int coluna) {
  if (m_estado != Estado::Navegando || coluna < 0 || coluna >= kNumColunasRevenda) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ColunaOrdem = coluna;
  CampoOrdem = QLatin1String(kColunasGradeRevenda[coluna][0]);
  // Every reseller, the dismissed too, unless a filter is in force.
  abrirLista(FiltroCondicao, FiltroValores, 500);
  QApplication::restoreOverrideCursor();
}

// --- edits --------------------------------------------------------------------

void TVarnelRevenda::aoEditarCampo(QLineEdit* e) {
  // Reacts to typing while browsing only. Once an insert or edit is open, the text simply stays in
  // the field until lerTela collects it.
  if (m_preenchendo || m_estado != Estado::Navegando) return;
  // The text is kept aside because starting an insert refills the fields from a blank record. It
  // is put back afterwards so that the first keystroke is not lost.
  const QString digitado = e->text();
  if (m_linhas.empty()) {
    if (Incluir->isVisible() && Incluir->isEnabled()) {
      IncluirClick();
      e->setText(digitado);
    } else {
      // Where inserting is not possible, the typed text is removed by showing the blank record
      // again.
      preencherTela();
    }
    return;
  }
  if (!AntesEditar()) return;
  e->setText(digitado);
}

// The gate that changes pass through while browsing. It answers true at once when an insert or
// edit is open and false when there is no record; otherwise it asks. A refusal restores the
// fields, so a character already typed disappears.
bool TVarnelRevenda::AntesEditar() {
  if (m_estado != Estado::Navegando) return true;
  if (!m_atual.Recno) return false;
  if (!ConfirmarEdicao(Alterar->isEnabled(), apelido())) {
    preencherTela();
    return false;
  }
  AlterarClick();
  return true;
}

void TVarnelRevenda::IncluirClick() {
  // isHidden() tells whether the button itself was hidden, as EditarRevenda does without the
  // right. isVisible() would also be false before the window is shown, and EditarRevenda inserts
  // before show().
  if (m_estado != Estado::Navegando || Incluir->isHidden()) return;
  m_atual = TLinhaCadastro{};
  if (FormProceda) {
    m_atual.Definir("estado", FormProceda->EstadoEmpresa.Text);
    m_atual.Definir("empresa", FormProceda->EmpresaPadrao.Text);
  }
  m_estado = Estado::Inserindo;
  // A new record has no earlier name; SalvarClick passes an empty one for it.
  NomeAntigo.clear();
  preencherTela();
  Foto->clear();
  PgRevenda->setCurrentIndex(0);
  Status->setText(QStringLiteral("Inclusão"));
  Campo("fantasia")->setFocus();
}

void TVarnelRevenda::AlterarClick() {
  if (m_estado != Estado::Navegando || !m_atual.Recno) return;
  if (!Alterar->isEnabled()) {
    mensagem(apelido() + QStringLiteral(" Você não tem Direito a Alterar este arquivo, operação Abortada !!!"));
    return;
  }
  m_estado = Estado::Editando;
  // m_atual still holds the values as loaded, since lerTela has not run. m_lido and NomeAntigo
  // keep that state for SalvarClick to pass on with the changed record.
  m_lido = m_atual;
  NomeAntigo = m_atual.Valor("fantasia");
  Status->setText(QStringLiteral("Alteração"));
}

// Brings the user to the refused value. A name such as "grade:percentual" means a grid column: the
// six characters of the prefix are cut off, the cell is marked and the box above the pages gets
// the focus. For other names the tab is chosen first, and an unknown page name leaves the current
// tab.
void TVarnelRevenda::focarRecusa(const TRecusaCadastro& r) {
  if (r.Campo.startsWith(QLatin1String("grade:"))) {
    const QString coluna = r.Campo.mid(6);
    for (int c = 0; c < kNumColunasRevenda; ++c)
      if (coluna == QLatin1String(kColunasGradeRevenda[c][0]) && DbgRevenda->rowCount() > 0)
        MarcarCelula(DbgRevenda, m_preenchendo, std::max(0, DbgRevenda->currentRow()), c);
    if (Campo(coluna)) Campo(coluna)->setFocus();
    return;
  }
  if (r.Pagina == QLatin1String("Site - Adicional")) PgRevenda->setCurrentWidget(PgAdicional);
  else if (r.Pagina == QLatin1String("Cadastro")) PgRevenda->setCurrentWidget(PgCadastro);
  if (QLineEdit* e = Campo(r.Campo)) FocarNaAba(PgRevenda, e);
}

// Checks and writes the open record. It returns false when nothing is open, when a rule refuses or
// when the database fails; in the last two cases the insert or edit stays open with the typed
// values, so the user can correct and save again.
bool TVarnelRevenda::SalvarClick() {
  if (m_estado == Estado::Navegando) return false;
  lerTela();
  // Dates that cannot be read are reported and emptied before the rules see the record; readable
  // ones are left as typed here.
  for (const QString& c : RR::Colunas())
    if (RR::ColunaData(c)) {
      const auto d = RegrasVendedor::DataDigitada(m_atual.Valor(c));
      if (!d) DataSetText(c, m_atual.Valor(c));
    }
  RR::TOpcoesRevenda o;
  if (FormProceda) {
    o.Pais = FormProceda->GlobalPais.Text;
    o.MultiEmpresa = FormProceda->MultiEmpresa.Text == QLatin1String("S");
    o.EmpresasVisiveis = FormProceda->EmpresaVisivel;
    for (const QString& k : RR::OpcoesLidas())
      if (FormProceda->OpcaoAtiva(k)) o.Ligadas << k;
  }
  // A refusal without text shows no message and only moves the focus.
  if (const auto recusa = RR::ChecarGravacao(m_atual, o, apelido())) {
    if (!recusa->Texto.isEmpty()) mensagem(recusa->Texto, recusa->Tipo);
    focarRecusa(*recusa);
    return false;
  }
  const bool novo = m_estado == Estado::Inserindo;
  if (novo && FormProceda) m_atual.Definir("inclusao", FormProceda->DataHoraDisplay.Text);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Restores the cursor on every way out from here, including the return after a failed write.
  const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
  try {
    // For a change, the earlier name and the record as loaded go along; for an insert, an empty
    // name and a null pointer. The number returned becomes the record's, which is how a new one
    // gets its Recno.
    m_atual.Recno = dados().Gravar(
        m_atual, novo ? QString() : NomeAntigo,
        [](const QString& t) {
          if (FormProceda) FormProceda->Aviso(t);
        },
        novo ? nullptr : &m_lido);
  } catch (const ErroBanco& e) {
    if (FormProceda) FormProceda->Aviso(QString());
    mensagem(apelido() + QStringLiteral(", não foi possível gravar a revenda, nada foi gravado: ") + e.Mensagem +
                 QStringLiteral(" !!!"),
             QStringLiteral("ERRO"));
    return false;
  }
  if (FormProceda)
    FormProceda->RegistraLog(novo ? QStringLiteral("Inclusão Arquivo") : QStringLiteral("Alteração Arquivo"),
                             QStringLiteral("revenda recno=") + QString::number(m_atual.Recno) + QLatin1Char(' ') +
                                 m_atual.Valor("fantasia"));
  NomeAntigo.clear();
  // The state goes back to browsing before the grid is refilled, since IrParaLinha turns row
  // changes back in any other state.
  m_estado = Estado::Navegando;
  // The record is read again so that grid and fields show what was stored. A failure here is
  // ignored: the write is done, and m_atual still holds the values sent.
  try {
    if (const auto salvo = dados().Ler(m_atual.Recno)) m_atual = *salvo;
  } catch (const ErroBanco&) {
  }
  m_linhaAtual = LinhaGravada(m_linhas, m_atual);
  preencherGrade();
  Status->setText(QStringLiteral("Gravado"));
  return true;
}

// An insert does not change m_linhaAtual, so cancelling one returns to the row shown before it.
// With no such row, a blank record is shown.
void TVarnelRevenda::CancelarClick() {
  if (m_estado == Estado::Navegando) return;
  m_estado = Estado::Navegando;
  NomeAntigo.clear();
  Status->clear();
  if (m_linhaAtual >= 0 && m_linhaAtual < int(m_linhas.size())) {
    mostrarLinha(m_linhaAtual);
  } else {
    m_atual = TLinhaCadastro{};
    preencherTela();
  }
}

void TVarnelRevenda::ExcluirClick() {
  if (Excluir->isHidden() || !Excluir->isEnabled()) return;
  // A pending insert or edit is dropped first, so that m_atual is again the stored row at
  // m_linhaAtual, the one erased from memory below.
  if (m_estado != Estado::Navegando) CancelarClick();
  if (!m_atual.Recno) return;
  // With ConfirmaExclusao off, the record goes on to the refusal check without a question.
  if (ConfirmaExclusao &&
      PerguntaCadastro(apelido() + QStringLiteral(", Deseja Excluir este Registro ?")) != QLatin1String("SIM"))
    return;
  try {
    // The refusal is looked up by name and comes as text; an empty text lets the deletion go on.
    const QString recusa = dados().RecusaExclusao(m_atual.Valor("fantasia"));
    if (!recusa.isEmpty()) {
      MostrarMensagem(recusa, kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
      DbgRevenda->setFocus();
      return;
    }
    dados().Excluir(m_atual.Recno);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Exclusão"), "Excluída Revenda " + m_atual.Valor("fantasia"));
  // The row is taken out of memory without reading the list again. m_linhaAtual keeps its value,
  // so the row that moves up becomes current.
  m_linhas.erase(m_linhas.begin() + m_linhaAtual);
  preencherGrade();
  Status->clear();
}

void TVarnelRevenda::TotalClick() {
  if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("N"));
}

// --- field rules ----------------------------------------------------------------

void TVarnelRevenda::DataSetText(const QString& coluna, const QString& texto) {
  // A readable date goes to record and field in the form DataDigitada returns. An unreadable one
  // is reported and both are emptied, so they cannot differ.
  const auto d = RegrasVendedor::DataDigitada(texto);
  if (!d) MostrarMensagem(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"));
  m_atual.Definir(coluna, d.value_or(QString()));
  if (Campo(coluna)) Campo(coluna)->setText(d.value_or(QString()));
}

// The rule works on a copy of the record. A refused CPF therefore leaves m_atual as it was, and
// the field is put back to the value kept there.
bool TVarnelRevenda::CpfSetText(const QString& texto) {
  TLinhaCadastro r = m_atual;
  // A text beginning with a blank is no CPF.
  r.Definir("cpf", texto.startsWith(QLatin1Char(' ')) ? QString() : texto);
  std::optional<TRecusaCadastro> recusa;
  try {
    // The search for the CPF's owner is handed in as a function, so a database error can come out
    // of the rule check and is caught here. Without FormProceda the country is taken as "BRASIL".
    recusa = RR::ChecarCpf(r, FormProceda ? FormProceda->GlobalPais.Text : QStringLiteral("BRASIL"),
                           [this](const QString& cpf, qint64 exceto) { return dados().DonoDoCpf(cpf, exceto); },
                           apelido());
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return false;
  }
  if (recusa) {
    mensagem(recusa->Texto, recusa->Tipo, Campo("cpf"),
             recusa->Tipo == QLatin1String("ERRO") ? CorMensagem::Amarelo : CorMensagem::Vermelho);
    m_preenchendo = true;
    Campo("cpf")->setText(m_atual.Valor("cpf"));
    m_preenchendo = false;
    return false;
  }
  m_atual.Definir("cpf", r.Valor("cpf"));
  return true;
}

void TVarnelRevenda::CepSetText(const QString& cep) {
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  if (FormProceda) FormProceda->Aviso(QStringLiteral("Localizando CEP"));
  // The window is moved far down, out of view, during the search and the questions. The guard
  // brings it back to its old place on every way out.
  const QPoint lugar = pos();
  move(lugar.x(), 50000);
  const auto volta = qScopeGuard([this, lugar] { move(lugar); });
  std::optional<TCep> achado;
  try {
    TClientesDados cd(FormProceda->VarnelRede);
    achado = cd.BuscarCep(cep);
    if (achado) {
      cd.GarantirValor(QStringLiteral("bairro"), QStringLiteral("bairro"), achado->Bairro);
      cd.GarantirValor(QStringLiteral("logradouro"), QStringLiteral("logradouro"), achado->TipoLogradouro);
    }
  } catch (const ErroBanco& e) {
    // A failed search is only logged. A result already found is still used; otherwise the CEP is
    // treated as not found.
    if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Localizar CEP"), e.Mensagem);
  }
  if (FormProceda) FormProceda->Aviso(QString());
  // Values typed in other fields are collected first, since preencherTela at the end rewrites
  // every field from m_atual.
  lerTela();
  m_atual.Definir("cep", cep);
  if (!achado) {
    MostrarMensagem(apelido() + ", não encontrei o CEP [" + cep +
                        "] na tabela de CEP assim que puder faça o cadastro desse novo CEP !!!",
                    kAtencao, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
  } else {
    const QString rua = m_atual.Valor("endereco").trimmed();
    // The question comes only when another street would be lost. An empty street or the same text
    // is filled without asking, but "Rua A, 10" against a found "Rua A" asks, because the whole
    // text is compared.
    if (rua.isEmpty() || rua == achado->Logradouro ||
        PerguntaCadastro(apelido() + ", já existe um endereço cadastrado [" + rua + "] deseja substitur por [" +
                         achado->Logradouro + "] ?") == QLatin1String("SIM")) {
      m_atual.Definir("endereco", achado->Logradouro);
      m_atual.Definir("bairro", achado->Bairro);
      m_atual.Definir("uf", achado->Uf);
      m_atual.Definir("cidade", achado->Cidade);
    }
  }
  preencherTela();
  Campo("endereco")->setFocus();
}

// --- photo, notes, sectors ------------------------------------------------------

bool TVarnelRevenda::gravarFotoJpeg(const QByteArray& jpeg) {
  // The photo is written under the record number, and a new reseller gets one only by being saved.
  // If the save is refused, the photo is not written either.
  if (m_estado != Estado::Navegando && !SalvarClick()) return false;
  try {
    dados().GravarFoto(m_atual.Recno, jpeg);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return false;
  }
  carregarFoto();
  return true;
}

void TVarnelRevenda::PegarFotoArquivoClick() {
  // In an empty list the photo starts a new record; otherwise the current one must be opened for
  // editing. Both happen before the file is chosen.
  if (m_linhas.empty() && m_estado == Estado::Navegando) IncluirClick();
  else if (m_estado == Estado::Navegando && !AntesEditar()) return;
  // EscolherArquivoFoto, when set, takes the place of the file dialog.
  const QString arquivo =
      EscolherArquivoFoto ? EscolherArquivoFoto()
                          : QFileDialog::getOpenFileName(this, QString(), QString(),
                                                         QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File "
                                                                        "(*.jpeg);;Bitmap (*.Bmp)"));
  if (arquivo.isEmpty() || !QFile::exists(arquivo)) return;
  QByteArray jpeg;
  // The bytes of a JPEG are stored as they are, without compressing them a second time.
  if (!arquivo.toUpper().contains(QLatin1String(".BMP"))) {
    QFile f(arquivo);
    if (f.open(QIODevice::ReadOnly)) jpeg = f.readAll();
  } else {
    // A bitmap is kept as a JPEG of full quality.
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    QImage(arquivo).save(&b, "JPG", 100);
  }
  // A file that could not be opened leaves the array empty, and one that is no picture does not
  // decode. Either way the stored photo stays as it is.
  if (jpeg.isEmpty() || QImage::fromData(jpeg).isNull()) {
    mensagem(apelido() + QStringLiteral(", não consegui ler a foto [") + arquivo + QStringLiteral("] !!!"));
    return;
  }
  gravarFotoJpeg(jpeg);
}

void TVarnelRevenda::ApagarFotoClick() {
  if (!m_atual.Recno) return;
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  // An empty array stands for no photo; carregarFoto then leaves the frame empty.
  gravarFotoJpeg(QByteArray());
}

void TVarnelRevenda::IncluirObsClick() {
  if (!BtIncluirObs->isEnabled()) return;
  MemoObs->clear();
  CentrarPainel(this, PnObs);
  MemoObs->setFocus();
}

void TVarnelRevenda::ObsEnter() {
  // A blank note is ignored and the panel stays open.
  const QString texto = MemoObs->toPlainText().trimmed();
  if (texto.isEmpty()) return;
  if (m_estado == Estado::Navegando && !AntesEditar()) return;
  lerTela();
  // SalvarClick calls lerTela again, but "historico" is not among the fields in m_campos, so the
  // text joined here survives until the write.
  m_atual.Definir("historico", RR::HistoricoComNota(m_atual.Valor("historico"),
                                                    FormProceda ? FormProceda->DataHoraDisplay.Text : QString(),
                                                    apelido(), texto));
  // The panel is hidden only after a successful save, so a refusal does not cost the user the
  // note.
  if (!SalvarClick()) return;
  PnObs->hide();
  Historico->setFocus();
}

void TVarnelRevenda::SetorClick() {
  // Reading the list again makes the first row current and replaces m_atual, so the record number
  // is kept to find the same reseller afterwards.
  const qint64 recno = m_atual.Recno;
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarTessaraOrganizerSetor"), {QStringLiteral("M")});
  preencherSetores();
  // During an insert or edit only the sector list is refreshed; reading the records again would
  // overwrite the pending values.
  if (m_estado != Estado::Navegando) return;
  abrirLista(m_condicaoLista, m_valoresLista, m_limite);
  for (int i = 0; i < int(m_linhas.size()); ++i)
    if (m_linhas[size_t(i)].Recno == recno) {
      MarcarCelula(DbgRevenda, m_preenchendo, i, DbgRevenda->currentColumn());
      mostrarLinha(i);
    }
  // Setting the index by code does not emit activated, so this does not start an edit.
  const int indice = CbSetor->findText(m_atual.Valor("setor"));
  if (indice >= 0) CbSetor->setCurrentIndex(indice);
}

// --- search, filter, listings, e-mail list ---------------------------------------

void TVarnelRevenda::PesquisarClick() {
  // The toolbar stays off while the panel is open, and FecharPaineis turns it on again.
  for (QToolButton* b : {ListaEmail, Total, Imprimir, Salvar, Alterar, Incluir, Cancelar, Excluir, FiltroOff, FiltroOn})
    b->setEnabled(false);
  Pesquisa->clear();
  CentrarPainel(this, PnPesquisar);
  Pesquisa->setFocus();
}

void TVarnelRevenda::SigaPesquisarClick() {
  // Only the rows already loaded are searched. The panels are closed before the result is marked,
  // because FecharPaineis marks the row that was current until then. Without a match, that row
  // stays.
  const int linha = RR::LinhaDaBusca(m_linhas, Pesquisa->text());
  FecharPaineis();
  if (linha >= 0) {
    MarcarCelula(DbgRevenda, m_preenchendo, linha, DbgRevenda->isColumnHidden(0) ? 1 : 0);
    IrParaLinha(linha);
  }
}

void TVarnelRevenda::FiltroClick() {
  FiltroOff->setEnabled(false);
  FiltroOn->setEnabled(false);
  for (QToolButton* b : {ListaEmail, Total, Imprimir, Salvar, Alterar, Incluir, Cancelar, Excluir, Pesquisar})
    b->setEnabled(false);
  CentrarPainel(this, PnFiltroRevenda);
  FtNome->setFocus();
}

void TVarnelRevenda::SigaFiltrarVendedorClick() {
  RR::TFiltroRevenda f;
  f.Nome = FtNome->text();
  f.Setor = FtSetor->text();
  f.Funcao = FtFuncao->text();
  f.Identidade = FtIdentidade->text();
  f.Ativo = CkAtivo->isChecked();
  f.Demitido = CkDemitido->isChecked();
  // displayText() keeps the blanks of the mask, so an empty day and month box arrives as "__/__"
  // and a half typed one keeps its digits in place; text() would drop the blanks.
  f.AniversarioInicio = FtAniversarioInicio->displayText();
  f.AniversarioFim = FtAniversarioFim->displayText();
  f.AdmissaoInicio = FtAdmissaoInicio->displayText();
  f.AdmissaoFim = FtAdmissaoFim->displayText();
  const RegrasCliente::TClausula c = RR::MontarFiltro(f);
  FiltroCondicao = c.Sql;
  FiltroValores = c.Valores;
  FiltroDescricao = c.Descricao;
  // An empty condition leaves the list as it is.
  if (!FiltroCondicao.isEmpty()) abrirLista(FiltroCondicao, FiltroValores, 0);
  FiltroOff->hide();
  FiltroOn->show();
  setWindowTitle(QString::number(m_linhas.size()) + QStringLiteral(" Revendedor(es)"));
  FecharPaineis();
}

// Clearing the condition also affects later sorting, which reads the list with FiltroCondicao. The
// list now has no condition at all, so dismissed resellers appear too, unlike in the list
// EditarRevenda opens with. The filter boxes keep their contents.
void TVarnelRevenda::CancelaFiltroVendedorClick() {
  FiltroCondicao.clear();
  FiltroValores.clear();
  FiltroDescricao.clear();
  abrirLista(QString(), {}, 0);
  FiltroOff->show();
  FiltroOn->hide();
  setWindowTitle(QString::number(m_linhas.size()) + QStringLiteral(" Revendas"));
  FecharPaineis();
}

void TVarnelRevenda::FecharPaineis() {
  PnPesquisar->hide();
  PnFiltroRevenda->hide();
  PnImprimir->hide();
  for (QToolButton* b :
       {ListaEmail, Total, Imprimir, Salvar, Alterar, Incluir, Cancelar, Excluir, FiltroOff, FiltroOn, Pesquisar})
    b->setEnabled(true);
  // The loop above enables every button, so the right to change has to be applied again. The
  // rights to insert, delete and print need no such step, as they are kept by hiding the buttons.
  Alterar->setEnabled(direito("RevendaAlterar"));
  DbgRevenda->setFocus();
  // The grid may have no current row, which gives -1 and is raised to 0. Column 1 is marked when
  // the company column is hidden.
  if (!m_linhas.empty())
    MarcarCelula(DbgRevenda, m_preenchendo, std::max(0, DbgRevenda->currentRow()), DbgRevenda->isColumnHidden(0) ? 1 : 0);
}

void TVarnelRevenda::ImprimirClick() {
  for (QToolButton* b : {ListaEmail, Total, Salvar, Alterar, Incluir, Cancelar, Excluir, FiltroOff, FiltroOn, Pesquisar})
    b->setEnabled(false);
  CbTipoListagem->setCurrentIndex(0);
  CentrarPainel(this, PnImprimir);
  CbTipoListagem->setFocus();
}

void TVarnelRevenda::SigaImprimirClick() {
  TFormProceda& p = *FormProceda;
  // The reports walk a query and not m_linhas, so the list is opened again with the remembered
  // condition, order and limit.
  TConsulta lista(&p.VarnelRede);
  try {
    // The rows the list shows.
    dados().AbrirLista(lista, m_condicaoLista, m_valoresLista, CampoOrdem, m_limite);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  lista.First();
  if (CbTipoListagem->currentIndex() == 0) {
    TImpGenerico03& r = CriarImpGenerico03();
    r.Limpar();
    r.Orientacao = QPageLayout::Portrait;
    r.TituloPrincipal->setText(QStringLiteral("Cadastro de Revenda"));
    r.TituloSecundario->setText(p.NomeEmpresa.Text);
    r.TituloTerciario->setText(QStringLiteral("(") +
                               (FiltroDescricao.isEmpty() ? QStringLiteral("Todo o Arquivo") : FiltroDescricao) +
                               QStringLiteral(") (Total de Revendas ") + QString::number(lista.RecordCount()) +
                               QLatin1Char(')'));
    r.Imagem->setPixmap(p.LogoEmpresa);
    r.AlturaBanda = 70;
    r.DefinirPares({
        {"Fantasia", 5, 28, "Fantasia", 36, 295, 2},
        {"Identidade", 337, 47, "Identidade", 392, 113, 2},
        {"CPF:", 513, 21, "Cpf", 540, 103, 2},
        {"Nascimento", 647, 52, "Aniversario", 702, 60, 2},
        {"Endereço:", 5, 42, "Endereco", 52, 279, 18},
        {"Bairro:", 337, 28, "Bairro", 372, 135, 18},
        {"Estado:", 513, 31, "Estado", 548, 93, 18},
        {"CEP:", 647, 21, "Cep", 672, 63, 18},
        {"Cidade:", 5, 31, "Cidade", 42, 133, 34},
        {"Email:", 179, 27, "Email", 208, 123, 34},
        {"Fone Comercial", 337, 67, "FoneComercial", 408, 99, 34},
        {"Fone Residêncial", 513, 72, "FoneResidencial", 590, 145, 34},
        {"Histórico:", 5, 39, "Historico", 46, 283, 49},
        {"% Comissão:", 337, 51, "Percentual", 394, 45, 49},
        {"Admissão:", 647, 40, "Admissao", 690, 60, 49},
    });
    // lista is local while the report is reached through a reference and outlives this call. The
    // pointer is therefore cleared after the preview, or the report would keep the address of a
    // destroyed query.
    r.Dados = &lista;
    FocoAposImpressao = DbgRevenda;
    PreImpressaoRelatorio(this, &r, QString(), true, QStringLiteral("V"), QString());
    r.Dados = nullptr;
    return;
  }
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloPrincipal->setText(QStringLiteral("Listagem Sintética de Revenda"));
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.TituloTerciario->clear();
  // n is raised before each use, so the first column gets number 1.
  int n = 0;
  g.DefinirColuna(++n, QStringLiteral("Nome Fantasia"), 180, QStringLiteral("fantasia"));
  g.DefinirColuna(++n, QStringLiteral("Admissão"), 60, QStringLiteral("admissao"));
  g.DefinirColuna(++n, QStringLiteral("Cidade"), 100, QStringLiteral("cidade"));
  g.DefinirColuna(++n, QStringLiteral("Nascimento"), 70, QStringLiteral("aniversario"), Qt::AlignHCenter);
  g.DefinirColuna(++n, QStringLiteral("Telefone"), 90, QStringLiteral("foneresidencial"));
  g.DefinirColuna(++n, QStringLiteral("Endereco"), 210, QStringLiteral("endereco"));
  FocoAposImpressao = DbgRevenda;
  // Declared after lista, so it is destroyed before it, and it lives until the preview has
  // returned.
  const TDadosDaLista dadosLista(*g.PrGenerico01, lista);
  PreImpressaoRelatorio(this, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
}

void TVarnelRevenda::ListaEmailClick() {
  // Closing the other panels puts the focus on the grid, so this has to come before the list name
  // gets it.
  FecharPaineis();
  CentrarPainel(this, PnListaEmail);
  NomeLista->setFocus();
}

void TVarnelRevenda::SigaListaEmailClick() {
  std::vector<std::pair<QString, QString>> revendas;
  // The names and addresses come from the rows in memory, so a filter in force also limits the
  // e-mail list. Rows without an address are passed on as well.
  for (const TLinhaCadastro& r : m_linhas) revendas.emplace_back(r.Valor("fantasia"), r.Valor("email"));
  // The panel closes only when the list was produced; otherwise the user can correct the name and
  // try again.
  if (GerarListaEmail(NomeLista, revendas)) SaidaListaEmailClick();
}

void TVarnelRevenda::SaidaListaEmailClick() {
  PnListaEmail->hide();
  DbgRevenda->setFocus();
}

// --- keys -----------------------------------------------------------------------

bool TVarnelRevenda::eventFilter(QObject* objeto, QEvent* evento) {
  // Returning true consumes an event and false leaves it to the widget that was to receive it.
  // Clicks on the two labels and the history are handled first, then focus changes of the record's
  // fields, and key presses last.
  if (evento->type() == QEvent::MouseButtonPress && objeto == LbSetor) {
    SetorClick();
    return true;
  }
  if (evento->type() == QEvent::MouseButtonPress && objeto == LbFuncao) {
    if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarFuncao"), {QStringLiteral("M")});
    return true;
  }
  if (evento->type() == QEvent::MouseButtonPress && objeto == Historico->viewport()) {
    IncluirObsClick();
    return true;
  }
  auto* e = qobject_cast<QLineEdit*>(objeto);
  // Only boxes registered in m_campos are coloured; other line edits that pass through here are
  // left alone.
  if (evento->type() == QEvent::FocusIn && e && m_campos.values().contains(e))
    e->setStyleSheet(QStringLiteral("background:#FFFF80;"));
  if (evento->type() == QEvent::FocusOut && e && m_campos.values().contains(e)) {
    e->setStyleSheet(QString());
    // The typed value's own rules, when the user changed it.
    if (m_estado != Estado::Navegando && e->isModified()) {
      // The modified flag is cleared before the rule runs, because a rule can show a message,
      // which moves the focus and could bring the same value here again.
      e->setModified(false);
      const QString coluna = e->objectName();
      // One rule runs per column, chosen by the object name. A blank CEP and a date without digits
      // are skipped, and a commission typed as "7.5" becomes "7,5".
      if (coluna == QLatin1String("cpf")) CpfSetText(e->text());
      else if (coluna == QLatin1String("cep") && !e->text().trimmed().isEmpty()) CepSetText(e->text().trimmed());
      else if (RR::ColunaData(coluna) && e->text().contains(QRegularExpression(QStringLiteral("[0-9]"))))
        DataSetText(coluna, e->text());
      else if (coluna == QLatin1String("percentual"))
        e->setText(e->text().replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    // Leaving the bank details or a phone saves what is pending.
    static const QStringList salvam = ListaDeColunas("contacorrente,celular,fonecomercial,foneresidencial");
    // Nothing is saved when the focus goes into the note panel, since ObsEnter saves the record
    // together with the note. After a successful save the grid gets the focus; after a refusal it
    // stays where focarRecusa put it.
    if (m_estado != Estado::Navegando && salvam.contains(e->objectName()) &&
        !(QApplication::focusWidget() && PnObs->isAncestorOf(QApplication::focusWidget())))
      if (SalvarClick()) DbgRevenda->setFocus();
  }
  if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  const auto* k = static_cast<QKeyEvent*>(evento);
  if (objeto == MemoObs) {
    // Enter stores the note instead of breaking the line.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      ObsEnter();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      PnObs->hide();
      Historico->setFocus();
      return true;
    }
    return false;
  }
  if (objeto == DbgRevenda) {
    // The company search opens only from the visible company column, and the record has to be open
    // for editing before a company can be picked into its field.
    if (k->key() == Qt::Key_F3 && DbgRevenda->currentColumn() == 0 && !DbgRevenda->isColumnHidden(0)) {
      if (m_estado == Estado::Navegando && !AntesEditar()) return true;
      PesquisarF3(QStringLiteral("EmpresaV"), QStringLiteral("Tmp"), QStringLiteral("Descricao"),
                  QStringLiteral("Empresas do Grupo"), Campo("empresa"));
      return true;
    }
    // Ctrl+Delete is swallowed here, so the grid does not act on it.
    if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) return true;
    // This is also true for an empty grid, where the current row is -1 and the row count 0 minus 1
    // is -1 as well; that is the case in which a new record may start.
    if (k->key() == Qt::Key_Down && DbgRevenda->currentRow() == DbgRevenda->rowCount() - 1) {
      // Below the last row: a new reseller only in an empty list.
      if (m_linhas.empty() && Incluir->isVisible() && Incluir->isEnabled()) IncluirClick();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      FocarProximo(DbgRevenda);
      return true;
    }
    return false;
  }
  if (e && m_campos.values().contains(e) && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
    FocarProximo(e);
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void TVarnelRevenda::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  if (evento->key() == Qt::Key_Insert) {
    if (Incluir->isVisible()) IncluirClick();
    return;
  }
  if (evento->key() == Qt::Key_Escape) {
    // Escape closes one layer at a time: e-mail list, note, the other panels and then the window.
    // With an insert or edit open the window stays, so this key does not throw away pending
    // values.
    if (!PnListaEmail->isHidden()) SaidaListaEmailClick();
    else if (!PnObs->isHidden()) PnObs->hide();
    else if (!PnPesquisar->isHidden() || !PnFiltroRevenda->isHidden() || !PnImprimir->isHidden()) FecharPaineis();
    else if (m_estado == Estado::Navegando) close();
    return;
  }
  QWidget::keyPressEvent(evento);
}

bool EntradaEditarRevenda(const QStringList& a) {
  if (!FormProceda) return false;
  // A living window is reused, so there is one at a time. A new one needs no owner here, as it
  // deletes itself on closing.
  TVarnelRevenda* janela = VarnelRevenda ? VarnelRevenda.data() : new TVarnelRevenda;
  janela->raise();
  janela->activateWindow();
  // value(0) gives an empty string when no argument came, which makes EditarRevenda show the plain
  // list.
  janela->EditarRevenda(a.value(0), nullptr);
  return true;
}
