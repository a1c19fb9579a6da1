/*
 * Collects the options of a SPED Fiscal run, checks them, fills the blocks of the file and has it
 * written, and keeps the E116 and E250 obligation rows in tables of the local database. Two paths
 * meet in `GerarSpedFiscal`: the button, through the company checks and optional pre-validation of
 * `BtGerarClick`, and the fiscal menu, through `GerarSpedPaf`, which sets the widgets itself
 * without showing them. The widgets are the state of the run, so both paths must set them before
 * generating. `m_paf` tells the paths apart, and `m_lendoEditores` keeps the grids' own filling
 * from counting as typing.
 */
#include "fiscal_files/telas/frm_sped_fiscal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "fiscal_files/sped/erro_sped.h"
#include "platform/aplicacao.h"
#include "schema/generico_db.h"
#include "shared/dados/municipio.h"
#include "shared/janelas_botoes.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

// A guarded pointer: it turns null by itself when the window is closed and deleted, and
// `EntradaMostrarSpedFiscal` relies on that to know when to build another. The fiscal menu's run
// does not use it.
QPointer<TFrmSpedFiscal> FrmSpedFiscal;

namespace {

// The movement kinds of the list and the code each adds to the filter.
struct TipoSped {
  // Shown in the list and also the search key: `FiltroTipos` finds the code by comparing this text
  // with `kOrdemFiltroSped`, so a wording changed in one table must change in the other.
  const char* Item;
  // One character, since the codes are joined without a separator and later searched with `locate`
  // in SQL.
  const char* Codigo;
};
// This is the order on screen only; the order of the codes in the filter comes from the next
// table.
constexpr TipoSped kTiposSped[] = {
    {"Venda", "1"},          {"Compra", "2"},         {"Compra consignada", "F"}, {"Consignação", "A"},
    {"Devolução Fornecedor", "8"}, {"Devolução Cliente", "7"}, {"Entrada Interna", "4"}, {"Saída Interna", "5"},
    {"Ordem de Serviço", "0"}, {"Frete/Remessa", "S"}, {"Nota Fiscal Cancelada", "C"},
};
// The filter's order of the codes.
constexpr const char* kOrdemFiltroSped[] = {"Compra consignada", "Venda", "Compra", "Devolução Fornecedor",
                                            "Devolução Cliente", "Entrada Interna", "Saída Interna",
                                            "Ordem de Serviço", "Frete/Remessa", "Nota Fiscal Cancelada",
                                            "Consignação"};
// `GerarSpedFiscal` and `GerarSpedPaf` name these blocks by the same literal text. A name that
// differs by one character would simply count as not ticked.
constexpr const char* kBlocosSped[] = {"Bloco 0", "Bloco C", "Bloco D", "Bloco E", "Bloco H", "Bloco 1", "Bloco 9"};

QListWidget* listaMarcavelSped(const QString& nome, QWidget* pai) {
  auto* l = new QListWidget(pai);
  l->setObjectName(nome);
  return l;
}

// The check state has to be set even though it is "unchecked": a list item draws its box only once
// it has a state.
void adicionarMarcavelSped(QListWidget* lista, const QString& texto) {
  auto* item = new QListWidgetItem(texto, lista);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
}

// Compares the whole text, case included. A text that is not in the list gives false, the same as
// an item left unticked.
bool marcadoSped(const QListWidget* lista, const QString& texto) {
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->text() == texto) return lista->item(i)->checkState() == Qt::Checked;
  return false;
}

// Strict format with two-digit day and month. An empty masked field reads as "//", which gives an
// invalid date, so callers test `isValid()`.
QDate dataDoTextoSped(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

// Makes two versions comparable as integers. A text that yields no number gives 0, so an empty
// stored version is older than a program version with a number above zero.
qint64 versaoNumericaSped(const QString& versao) { return RotinasTexto::SoNumeros(versao).toLongLong(); }

// Columns of the obligations grids: field, title.
struct ColunaObrigacaoSped {
  const char* Campo;
  const char* Titulo;
};
// The position here is the grid's column number: 0 month, 1 due date, 2 amount, 3 state. The E116
// grid takes only the first three, so the state must stay last.
constexpr ColunaObrigacaoSped kColunasObrigacao[] = {
    {"mes_ref", "Mês Referência"}, {"dt_vcto", "Vencimento"}, {"vl_or", "Valor R$"}, {"uf", "UF"}};

}  // namespace

// Builds the widgets, joins each obligations grid to its check box and connects the events. Dates,
// companies and the visibility of the company box are left to `FormShow` or `GerarSpedPaf`.
TFrmSpedFiscal::TFrmSpedFiscal(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TFrmSpedFiscal"));
  // Closing destroys the object, so it normally lives on the heap. A window declared as a local
  // variable has to turn this off, as `EntradaGerarSpedPaf` does.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral(" Varnel Sped Fiscal - versão : ") + QStringLiteral(VARNEL_VERSION));
  auto* raiz = new QVBoxLayout(this);

  TabCentral = new QTabWidget(this);
  TabCentral->setObjectName(QStringLiteral("TabCentral"));
  raiz->addWidget(TabCentral, 1);

  // "Geral": the options of the run.
  Geral = new QWidget(TabCentral);
  Geral->setObjectName(QStringLiteral("Geral"));
  auto* geral = new QVBoxLayout(Geral);
  auto* linhaTopo = new QHBoxLayout;
  LbEmpresaTxtFiscal = new QLabel(QStringLiteral("Empresa"), Geral);
  CbEmpresaTxtFiscal = new QComboBox(Geral);
  CbEmpresaTxtFiscal->setObjectName(QStringLiteral("CbEmpresaTxtFiscal"));
  CbEmpresaTxtFiscal->setMinimumWidth(220);
  LbEmpresaTxtFiscal->setBuddy(CbEmpresaTxtFiscal);
  // Hidden explicitly, because `EmpresaCaixa` and `BtGerarClick` ask `isHidden()`. A window that
  // never ran `FormShow` thus counts as having no company box on screen.
  LbEmpresaTxtFiscal->hide();
  CbEmpresaTxtFiscal->hide();
  linhaTopo->addWidget(LbEmpresaTxtFiscal);
  linhaTopo->addWidget(CbEmpresaTxtFiscal);
  const auto data = [this](const QString& nome) {
    auto* e = new QLineEdit(Geral);
    e->setObjectName(nome);
    // The mask accepts digits only and keeps the slashes in place, but it does not check the date:
    // 99/99 can be typed and is caught later on conversion.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setFixedWidth(100);
    return e;
  };
  ImgInicioSped = new QLabel(QStringLiteral("<u>Início</u>"), Geral);
  ImgInicioSped->setObjectName(QStringLiteral("ImgInicioSped"));
  InicioEspecialfiscal = data(QStringLiteral("InicioEspecialfiscal"));
  ImgFimSped = new QLabel(QStringLiteral("<u>Fim</u>"), Geral);
  ImgFimSped->setObjectName(QStringLiteral("ImgFimSped"));
  FimEspecialFiscal = data(QStringLiteral("FimEspecialFiscal"));
  for (QWidget* w : {static_cast<QWidget*>(ImgInicioSped), static_cast<QWidget*>(InicioEspecialfiscal),
                     static_cast<QWidget*>(ImgFimSped), static_cast<QWidget*>(FimEspecialFiscal)})
    linhaTopo->addWidget(w);
  linhaTopo->addStretch();
  geral->addLayout(linhaTopo);

  auto* listas = new QHBoxLayout;
  auto* grupoTipos = new QGroupBox(QStringLiteral("Dados a Processar"), Geral);
  auto* lt = new QVBoxLayout(grupoTipos);
  CkListSpedTipo = listaMarcavelSped(QStringLiteral("CkListSpedTipo"), grupoTipos);
  for (const TipoSped& t : kTiposSped) adicionarMarcavelSped(CkListSpedTipo, QString::fromUtf8(t.Item));
  lt->addWidget(CkListSpedTipo);
  listas->addWidget(grupoTipos, 2);
  auto* grupoBlocos = new QGroupBox(QStringLiteral("Blocos"), Geral);
  auto* lb = new QVBoxLayout(grupoBlocos);
  CkListSpedBlocos = listaMarcavelSped(QStringLiteral("CkListSpedBlocos"), grupoBlocos);
  for (const char* b : kBlocosSped) adicionarMarcavelSped(CkListSpedBlocos, QString::fromUtf8(b));
  lb->addWidget(CkListSpedBlocos);
  listas->addWidget(grupoBlocos, 1);

  auto* opcoes = new QVBoxLayout;
  auto* perfil = new QGroupBox(QStringLiteral(" Perfil de Apresentação "), Geral);
  auto* lp = new QHBoxLayout(perfil);
  RbSpedPrefilA = new QRadioButton(QStringLiteral("Perfil A"), perfil);
  RbSpedPrefilA->setObjectName(QStringLiteral("RbSpedPrefilA"));
  RbSpedPrefilB = new QRadioButton(QStringLiteral("Perfil B"), perfil);
  RbSpedPrefilB->setObjectName(QStringLiteral("RbSpedPrefilB"));
  // One button of each group starts ticked, so the run can read a single button of the pair and
  // take the other as its opposite.
  RbSpedPrefilA->setChecked(true);
  lp->addWidget(RbSpedPrefilA);
  lp->addWidget(RbSpedPrefilB);
  opcoes->addWidget(perfil);
  auto* atividade = new QGroupBox(QStringLiteral(" Tipo de Atividade "), Geral);
  auto* la = new QVBoxLayout(atividade);
  RbSpedAtividIndustrial = new QRadioButton(QStringLiteral("Industrial ou Equiparado a industrial "), atividade);
  RbSpedAtividIndustrial->setObjectName(QStringLiteral("RbSpedAtividIndustrial"));
  RbSpedAtividOutros = new QRadioButton(QStringLiteral("Outros"), atividade);
  RbSpedAtividOutros->setObjectName(QStringLiteral("RbSpedAtividOutros"));
  RbSpedAtividOutros->setChecked(true);
  la->addWidget(RbSpedAtividIndustrial);
  la->addWidget(RbSpedAtividOutros);
  opcoes->addWidget(atividade);
  const auto caixa = [this](const QString& nome, const QString& texto) {
    auto* c = new QCheckBox(texto, Geral);
    c->setObjectName(nome);
    return c;
  };
  CkRemessaSubstituta = caixa(QStringLiteral("CkRemessaSubstituta"), QStringLiteral("Remessa Substituta"));
  ckPrevalidacao = caixa(QStringLiteral("ckPrevalidacao"), QStringLiteral("Submeter Arquivo a Pré Validação"));
  CkRegistroE116 = caixa(QStringLiteral("CkRegistroE116"), QStringLiteral("Inserir Registro E116"));
  CkRegistro250 = caixa(QStringLiteral("CkRegistro250"), QStringLiteral("Inserir Registro E250"));
  opcoes->addWidget(CkRemessaSubstituta);
  auto* inventario = new QHBoxLayout;
  LbPis = new QLabel(QStringLiteral("<u>Data Inventário</u>"), Geral);
  LbPis->setObjectName(QStringLiteral("LbPis"));
  SpedDataInvent = data(QStringLiteral("SpedDataInvent"));
  inventario->addWidget(LbPis);
  inventario->addWidget(SpedDataInvent);
  inventario->addStretch();
  opcoes->addLayout(inventario);
  opcoes->addWidget(ckPrevalidacao);
  opcoes->addWidget(CkRegistroE116);
  opcoes->addWidget(CkRegistro250);
  opcoes->addStretch();
  listas->addLayout(opcoes, 2);
  geral->addLayout(listas, 1);
  TabCentral->addTab(Geral, QStringLiteral("Geral"));

  // The grids are built before their check boxes are assigned, and both must be done before the
  // loop below that connects `g->Marca`. Here `true` asks for the state column, which only E250
  // has.
  montarGrade(E250, QStringLiteral("registroe250"), QStringLiteral("Registro E250 - Arquivo local"), true);
  montarGrade(E116, QStringLiteral("registroe116"), QStringLiteral("Registro E116 - Arquivo local"), false);
  E250.Marca = CkRegistro250;
  E116.Marca = CkRegistroE116;

  const auto memo = [](QWidget* aba, const QString& nome, const QString& titulo) {
    auto* l = new QVBoxLayout(aba);
    l->addWidget(new QLabel(titulo, aba));
    auto* m = new QPlainTextEdit(aba);
    m->setObjectName(nome);
    m->setReadOnly(true);
    // Without wrapping, each line of the generated file stays one line on screen, however long the
    // record.
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    l->addWidget(m, 1);
    return m;
  };
  Arquivo = new QWidget(TabCentral);
  Arquivo->setObjectName(QStringLiteral("Arquivo"));
  edtTXT = memo(Arquivo, QStringLiteral("edtTXT"), QStringLiteral("Resultado"));
  TabCentral->addTab(Arquivo, QStringLiteral("Arquivo"));
  Validacao = new QWidget(TabCentral);
  Validacao->setObjectName(QStringLiteral("Validacao"));
  MemoSpedValid = memo(Validacao, QStringLiteral("MemoSpedValid"), QStringLiteral("Críticas"));
  TabCentral->addTab(Validacao, QStringLiteral("Obs"));
  tabprevalidacao = new QWidget(TabCentral);
  tabprevalidacao->setObjectName(QStringLiteral("tabprevalidacao"));
  memovalidacao = memo(tabprevalidacao, QStringLiteral("memovalidacao"), QStringLiteral("Pré Validação"));
  TabCentral->addTab(tabprevalidacao, QStringLiteral("Pré Validação"));

  // Status, gauges and the two picture buttons.
  PnStatus = new QLabel(this);
  PnStatus->setObjectName(QStringLiteral("PnStatus"));
  raiz->addWidget(PnStatus);
  const auto gauge = [this](const QString& nome) {
    auto* g = new QProgressBar(this);
    g->setObjectName(nome);
    g->setValue(0);
    return g;
  };
  Etapa = gauge(QStringLiteral("Etapa"));
  Progresso = gauge(QStringLiteral("Progresso"));
  DetProgresso = gauge(QStringLiteral("DetProgresso"));
  auto* rodape = new QHBoxLayout;
  auto* gauges = new QVBoxLayout;
  gauges->addWidget(Etapa);
  gauges->addWidget(Progresso);
  gauges->addWidget(DetProgresso);
  rodape->addLayout(gauges, 1);
  ImSiga = new TBotaoImagem(QStringLiteral("Im32Siga"), QStringLiteral("&Gerar"), QStringLiteral("Gerar o arquivo"), this);
  ImSiga->setObjectName(QStringLiteral("ImSiga"));
  ImSair = new TBotaoImagem(QStringLiteral("Bt32AzSaida"), QStringLiteral("&Sair"), QStringLiteral("Sair"), this);
  ImSair->setObjectName(QStringLiteral("ImSair"));
  rodape->addWidget(ImSiga);
  rodape->addWidget(ImSair);
  raiz->addLayout(rodape);
  // An `EAbort` raised during the run ends the click quietly. It has to be caught here because an
  // exception must not travel out of a slot into Qt's event loop.
  connect(ImSiga, &QToolButton::clicked, this, [this] {
    try {
      BtGerarClick();
    } catch (const EAbort&) {
    }
  });
  connect(ImSair, &QToolButton::clicked, this, &TFrmSpedFiscal::ImSairClick);
  // Labels have no click signal, so these underlined captions act as links through `eventFilter`,
  // which opens the calendar of the field beside them.
  for (QLabel* l : {ImgInicioSped, ImgFimSped, LbPis}) {
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
  }
  // The lambda copies the pointer `g`, not the loop variable by reference, so each check box keeps
  // its own grid after the loop ends.
  for (GradeObrigacao* g : {&E116, &E250}) {
    connect(g->Marca, &QCheckBox::toggled, this, [this, g] { CkRegistroClick(*g); });
    g->Grade->installEventFilter(this);
  }
  for (TBotaoImagem* b : {ImSiga, ImSair}) b->installEventFilter(this);
  // The grid tabs show only while their box is ticked.
  E116.Aba->hide();
  // The page is already a child of the tab widget without being one of its tabs. Left unhidden, it
  // would be drawn over the window when that is shown.
  E250.Aba->hide();
  resize(1000, 660);
}

TFrmSpedFiscal::~TFrmSpedFiscal() = default;

// Builds one obligations page: buttons, grid and the editors of the fields that have no column.
// The connections keep a reference to `g`, so it must be an object that lives as long as the
// window, such as `E116` or `E250`, and not a temporary.
void TFrmSpedFiscal::montarGrade(GradeObrigacao& g, const QString& tabela, const QString& aba, bool comUf) {
  g.Tabela = tabela;
  g.Aba = new QWidget(TabCentral);
  g.Aba->setObjectName(tabela);
  // The title travels with the page because the tab is inserted later. `CkRegistroClick` reads it
  // to name the tab and `conferirObrigacoesIcms` to tell the user where to type.
  g.Aba->setProperty("Titulo", aba);
  auto* l = new QVBoxLayout(g.Aba);
  auto* botoes = new QHBoxLayout;
  const auto botao = [&g](const QString& texto, const QString& nome) {
    auto* b = new QPushButton(texto, g.Aba);
    b->setObjectName(nome);
    return b;
  };
  const QString sufixo = comUf ? QStringLiteral("E250") : QStringLiteral("E116");
  g.Incluir = botao(QStringLiteral("&Inserir"), QStringLiteral("BtSpedIncluir") + sufixo);
  g.Excluir = botao(QStringLiteral("E&xcluir"), QStringLiteral("BtSpedExcluir") + sufixo);
  g.Salvar = botao(QStringLiteral("Sa&lvar"), QStringLiteral("BtSpedSalvar") + sufixo);
  g.Cancelar = botao(QStringLiteral("&Cancelar"), QStringLiteral("BtSpedCancelar") + sufixo);
  for (QPushButton* b : {g.Incluir, g.Excluir, g.Salvar, g.Cancelar}) botoes->addWidget(b);
  botoes->addStretch();
  l->addLayout(botoes);
  // The column count is also the mark of the kind of grid: the code further down tests
  // `columnCount() > 3` to know whether there is a state to read or save.
  g.Grade = new QTableWidget(0, comUf ? 4 : 3, g.Aba);
  g.Grade->setObjectName(QStringLiteral("DbgSped") + sufixo);
  QStringList titulos;
  for (int c = 0; c < g.Grade->columnCount(); ++c) titulos << QString::fromUtf8(kColunasObrigacao[c].Titulo);
  g.Grade->setHorizontalHeaderLabels(titulos);
  g.Grade->verticalHeader()->hide();
  g.Grade->horizontalHeader()->setStretchLastSection(true);
  g.Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  l->addWidget(g.Grade, 1);
  auto* detalhe = new QFormLayout;
  g.IndProc = new QComboBox(g.Aba);
  // The first entry is empty on purpose: `mostrarEditores` falls back to index 0 for a blank or
  // unknown value. The whole text is what gets stored, not just the digit before the dash.
  g.IndProc->addItems({QString(), QStringLiteral("0- Sefaz"), QStringLiteral("1- Justiça Federal "),
                       QStringLiteral("2- Justiça Estadual"), QStringLiteral("9- Outros")});
  g.CodOr = new QComboBox(g.Aba);
  g.CodOr->addItems({QString(), QStringLiteral("000"), QStringLiteral("001"), QStringLiteral("002"),
                     QStringLiteral("003"), QStringLiteral("004"), QStringLiteral("005"), QStringLiteral("006"),
                     QStringLiteral("090")});
  g.CodRec = new QLineEdit(g.Aba);
  g.CodRec->setMaxLength(30);
  g.NumProc = new QLineEdit(g.Aba);
  g.NumProc->setMaxLength(15);
  g.Proc = new QLineEdit(g.Aba);
  g.Proc->setMaxLength(100);
  g.TxtCompl = new QLineEdit(g.Aba);
  g.TxtCompl->setMaxLength(100);
  detalhe->addRow(QStringLiteral("Origem do processo "), g.IndProc);
  detalhe->addRow(QStringLiteral("Cód obrigação a recolher"), g.CodOr);
  detalhe->addRow(QStringLiteral("Cód. receita ref. à obrigação"), g.CodRec);
  detalhe->addRow(QStringLiteral("Número do processo"), g.NumProc);
  detalhe->addRow(QStringLiteral("Descrição resumida do processo que embasou o lançamento"), g.Proc);
  detalhe->addRow(QStringLiteral("Descrição complementar das obrigações a recolher"), g.TxtCompl);
  l->addLayout(detalhe);
  connect(g.Incluir, &QPushButton::clicked, this, [this, &g] { BtSpedIncluirClick(g); });
  connect(g.Excluir, &QPushButton::clicked, this, [this, &g] { BtSpedExcluirClick(g); });
  connect(g.Salvar, &QPushButton::clicked, this, [this, &g] { BtSpedSalvarClick(g); });
  connect(g.Cancelar, &QPushButton::clicked, this, [this, &g] { BtSpedCancelarClick(g); });
  // The editors keep what is typed into the current row as it is typed.
  connect(g.Grade, &QTableWidget::currentCellChanged, this, [this, &g] { mostrarEditores(g); });
  // Marks a row as changed when the user edits a cell. The connection ends with the context object
  // and not with the window, which matters because the lambda touches lists that are gone by the
  // time Qt destroys the child widgets.
  connect(g.Grade, &QTableWidget::itemChanged, m_fim.Contexto(), [this, &g](QTableWidgetItem* item) {
    // While `lerGrade` and `BtSpedIncluirClick` fill cells this flag is on; without it a freshly
    // read row would look edited.
    if (m_lendoEditores || !item) return;
    // The grid can hold a row whose mark has not been added yet, since `lerGrade` creates the
    // cells first and appends to `Alteradas` afterwards.
    if (item->row() < g.Alteradas.size()) g.Alteradas[item->row()] = true;
    g.Editando = true;
  });
  // `textEdited`, and `activated` for the boxes below, fire only on the user's action. Filling the
  // editors from code therefore does not write back into the row.
  for (QLineEdit* e : {g.CodRec, g.NumProc, g.Proc, g.TxtCompl})
    connect(e, &QLineEdit::textEdited, this, [this, &g] { guardarEditores(g); });
  for (QComboBox* c : {g.IndProc, g.CodOr})
    connect(c, &QComboBox::activated, this, [this, &g] { guardarEditores(g); });
}

// --- showing ---------------------------------------------------------------------

void TFrmSpedFiscal::preencherEmpresas() {
  // Both the shown window and the fiscal menu's run come here, the second without passing through
  // `FormShow`, so the list is emptied and read again on each use.
  CbEmpresaTxtFiscal->clear();
  PreencherCombo(CbEmpresaTxtFiscal, hub().VarnelRede, QStringLiteral("empresa"), QStringLiteral("descricao"),
                 QString(), QStringLiteral("asc"), false, true);
}

// Runs once for each newer program version: it records the version and calls the creation of the
// two obligation tables. With an equal or newer version already stored it does nothing.
void TFrmSpedFiscal::carimbarVersao() {
  TFormProceda& p = hub();
  const QString gravada = p.ValorSqlSeguro(QStringLiteral("select versaosped from configgrl limit 0,1"), &p.VarnelLocal);
  const QString versao = QStringLiteral(VARNEL_VERSION);
  if (versaoNumericaSped(gravada) >= versaoNumericaSped(versao)) return;
  try {
    TConsulta q(&p.VarnelLocal);
    q.SetSQL(QStringLiteral("update configgrl set versaosped=:v"));
    q.ParamByName(QStringLiteral("v")) = versao;
    q.ExecSQL();
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Sped Fiscal"), e.Mensagem);
  }
  // Reached even when the update above failed. In that case the old version stays stored, and the
  // same steps are tried again at the next opening.
  TGenericoDb db;
  db.CriaRegistroE250();
  db.CriaRegistroE116();
}

// Puts the window in its starting state. It is an ordinary method that the entry function calls
// after `show()`, so showing the window by another way would leave the dates and the company list
// empty.
void TFrmSpedFiscal::FormShow() {
  TFormProceda& p = hub();
  for (TBotaoImagem* b : {ImSiga, ImSair}) b->Normal();
  preencherEmpresas();
  // The program's displayed date is preferred, with the system's date when that text is not a
  // date. Opened on the 17th of May, the period runs from 01/05 to 17/05 of that year.
  const QDate hoje = dataDoTextoSped(p.DataDisplay.Text).isValid() ? dataDoTextoSped(p.DataDisplay.Text)
                                                                    : QDate::currentDate();
  InicioEspecialfiscal->setText(QStringLiteral("01/") + hoje.toString(QStringLiteral("MM/yyyy")));
  FimEspecialFiscal->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
  for (GradeObrigacao* g : {&E116, &E250}) {
    // `removeTab` only detaches the page and does not delete it, so the same widget can be
    // inserted again when its box is ticked.
    if (TabCentral->indexOf(g->Aba) >= 0) TabCentral->removeTab(TabCentral->indexOf(g->Aba));
    g->Aba->hide();
  }
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  // This visibility is more than looks: it decides whether `BtGerarClick` reads the company from
  // the table `empresa` or from the general configuration.
  LbEmpresaTxtFiscal->setVisible(multi);
  CbEmpresaTxtFiscal->setVisible(multi);
  // Left true, the flag would make the run use the fiscal menu's file name and skip the closing
  // message.
  m_paf = false;
  carimbarVersao();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->availableGeometry();
    // On an available area of 1366 by 768 the window takes 1000 by 660 and lands 183 from the left
    // and (768 - 660 - 27) / 2 = 40 from the top. The position uses the size after the resize,
    // since the layout may impose a larger minimum; `max(0, ...)` then keeps the top edge on the
    // screen.
    resize(std::min(1000, area.width()), std::min(660, area.height() - 27));
    move(area.left() + (area.width() - width()) / 2, area.top() + std::max(0, (area.height() - height() - 27) / 2));
  }
  TabCentral->setCurrentWidget(Geral);
  InicioEspecialfiscal->setFocus();
}

QString TFrmSpedFiscal::EmpresaCaixa() const {
  // A single-company installation reads the documents of its one company.
  if (CbEmpresaTxtFiscal->isHidden() && FormProceda && hub().MultiEmpresa.Text != QLatin1String("S"))
    return hub().EmpresaPadrao.Text.trimmed();
  return CbEmpresaTxtFiscal->currentText().trimmed();
}

// Joins the codes of the ticked kinds in the fixed order of `kOrdemFiltroSped`, whatever the order
// on screen. "Venda" and "Compra consignada" ticked give "F1"; the full list gives "F1287450SCA";
// nothing ticked gives an empty text, which `GerarSpedFiscal` refuses.
QString TFrmSpedFiscal::FiltroTipos() const {
  QString filtro;
  for (const char* item : kOrdemFiltroSped) {
    if (!marcadoSped(CkListSpedTipo, QString::fromUtf8(item))) continue;
    for (const TipoSped& t : kTiposSped)
      if (qstrcmp(t.Item, item) == 0) filtro += QString::fromLatin1(t.Codigo);
  }
  return filtro;
}

// Only adds ticks: what was ticked before stays so, and a text that is not in the list is ignored.
void TFrmSpedFiscal::Marcar(QListWidget* lista, const QString& item) {
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->text() == item) lista->item(i)->setCheckState(Qt::Checked);
}

QString TFrmSpedFiscal::pastaTxt() const { return hub().PastaPrograma() + QStringLiteral("/txt/"); }

void TFrmSpedFiscal::selecionarAba(QWidget* aba) {
  // An obligations page may be out of the tabs at the moment; the request is then ignored.
  if (TabCentral->indexOf(aba) >= 0) TabCentral->setCurrentWidget(aba);
}

// --- generating --------------------------------------------------------------------

void TFrmSpedFiscal::BtGerarClick() {
  TFormProceda& p = hub();
  // No result is read from these two checks, so a bad date can stop the run here only by an
  // exception; the click handler swallows an `EAbort`.
  RotinasValidacao::VerificaData(InicioEspecialfiscal->text(), QStringLiteral("a data inicial do Sped"),
                                 InicioEspecialfiscal);
  RotinasValidacao::VerificaData(FimEspecialFiscal->text(), QStringLiteral("a data fim do Sped"), FimEspecialFiscal);

  // The company's data must be there for block 0.
  const bool caixaVisivel = !CbEmpresaTxtFiscal->isHidden();
  TConsulta q(&p.VarnelRede);
  if (caixaVisivel) {
    // Both selects must return the five fields in the same order, because they are read by
    // position: 0 company name, 1 CNPJ, 2 state, 3 state registration, 4 city.
    q.SetSQL(QStringLiteral("select RazaoSocial,cnpj,SiglaEstado,InscricaoEstadual,Cidade from empresa where "
                            "descricao=:d limit 0,1"));
    q.ParamByName(QStringLiteral("d")) = CbEmpresaTxtFiscal->currentText();
  } else {
    q.SetSQL(QStringLiteral("select RazaoSocial,CNPJEmpresa,SiglaEstado,InscricaoEstadualEmpresa,CidadeEmpresa "
                            "from configgeral order by recno limit 0,1"));
  }
  // Starts as five empty texts. A failed query or an empty table leaves them so, and the checks
  // below then report each field as missing instead of needing a separate error path.
  QStringList dados(5);
  try {
    q.Open();
    if (!q.Eof())
      for (int i = 0; i < 5; ++i) dados[i] = q.Fields(i).AsString().trimmed();
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Sped Fiscal"), e.Mensagem);
  }
  QString problemas;
  if (dados[0].isEmpty()) problemas += QStringLiteral(" (Razão social não pode ficar em branco) ");
  if (dados[1].isEmpty()) problemas += QStringLiteral(" (CNPJ não pode ficar em branco) ");
  if (dados[2].isEmpty()) problemas += QStringLiteral(" (Sigla do estado não pode ficar em branco) ");
  if (dados[3].isEmpty()) problemas += QStringLiteral(" (Inscrição estadual não pode ficar em branco) ");
  if (dados[4].isEmpty()) {
    problemas += QStringLiteral(" (Cidade não pode ficar em branco) ");
  } else {
    // The city's code in the company's state, as the file's 0000 takes it.
    QString codigo;
    // An error while reading the city is not shown as such: with the code still empty, it ends in
    // the message about the missing code.
    try {
      LerCodigoMunicipio(p.VarnelRede, dados[2], dados[4], codigo);
    } catch (const ErroBanco&) {
    }
    if (codigo.trimmed().isEmpty())
      problemas += QStringLiteral(" (Código da cidade [") + dados[4] + QStringLiteral("] está em branco na tabela de cidades) ");
  }
  m_siglaEstado = dados[2];
  // The problems were gathered first so that one message names them together, and the user does
  // not correct one field just to meet the next.
  if (!problemas.isEmpty()) {
    MostrarMensagem(apelido() + QLatin1Char(' ') + problemas +
                        (caixaVisivel ? QStringLiteral(" ( dados devem estar na tabela de empresa para a empresa - ")
                                      : QStringLiteral(" ( dados devem estar na configuração de empresa para a empresa - ")) +
                        EmpresaCaixa() + QLatin1Char(')'),
                    QStringLiteral("ERRO"), QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, InicioEspecialfiscal);
    return;
  }
  // With the company box hidden an empty company is passed, which `PreValidacao` takes as no
  // company filter. A refusal there ends the click before anything is generated.
  if (ckPrevalidacao->isChecked() &&
      !PreValidacao(caixaVisivel ? CbEmpresaTxtFiscal->currentText().trimmed() : QString(),
                    InicioEspecialfiscal->text(), Progresso, FimEspecialFiscal->text()))
    return;
  GerarSpedFiscal();
}

bool TFrmSpedFiscal::PreValidacao(const QString& empresa, const QString& inicio, QProgressBar* gauge,
                                  const QString& fim) {
  // Lists doubtful records in "Pré Validação" and returns whether to go on. Only rows of the first
  // query set `inconsistente` and lead to the question; findings of the other queries are listed
  // without holding the run.
  TFormProceda& p = hub();
  selecionarAba(tabprevalidacao);
  memovalidacao->clear();
  bool inconsistente = false;
  const QDate ini = dataDoTextoSped(inicio), fin = dataDoTextoSped(fim);
  // Runs one check, calls `porLinha` for each row and returns the row count. The company condition
  // is glued to the end of the text, so the SQL passed in must already have a `where` and must not
  // end in an `order by` or `group by`.
  const auto consulta = [&](const QString& sql, bool comPeriodo, bool comEmpresa,
                            const std::function<void(const TConsulta&)>& porLinha) {
    TConsulta q(&p.VarnelRede);
    const bool filtrar = comEmpresa && !empresa.isEmpty();
    q.SetSQL(filtrar ? sql + QStringLiteral(" and empresa=:empresa") : sql);
    if (filtrar) q.ParamByName(QStringLiteral("empresa")) = empresa;
    // Must match the text of the query: true only when it contains `:ini` and `:fim`.
    if (comPeriodo) {
      q.ParamByName(QStringLiteral("ini")) = ini;
      q.ParamByName(QStringLiteral("fim")) = fin;
    }
    try {
      q.Open();
    } catch (const ErroBanco& e) {
      p.RegistrarEvento(QStringLiteral("Sped Fiscal"), e.Mensagem);
      // A failed check is logged and counts as zero rows, so the remaining checks still run.
      return 0;
    }
    // At least 1, because a progress bar with minimum and maximum both 0 turns into a "busy"
    // animation.
    if (gauge) gauge->setMaximum(std::max(1, q.RecordCount()));
    int n = 0;
    for (; !q.Eof(); q.Next()) {
      porLinha(q);
      if (gauge) gauge->setValue(++n);
      // Lets the window repaint while a long result is read.
      QCoreApplication::processEvents();
    }
    return q.RecordCount();
  };
  const auto texto = [](const TConsulta& q, const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
  // Rows where `sittrib` or `icms` is null do not come back, since an SQL comparison with null is
  // never true.
  consulta(QStringLiteral("select icmssubstituicao,icms,sittrib,numero,codigo from vendadet where sittrib not in "
                          "('030','040','041','050','') and icms<=0 and data between :ini and :fim"),
           true, true, [&](const TConsulta& q) {
             inconsistente = true;
             const QString sit = texto(q, "sittrib");
             // For this code the tax expected is the substitution one, so another field is
             // examined and named in the message.
             if (sit == QLatin1String("060")) {
               if (texto(q, "icmssubstituicao").isEmpty())
                 memovalidacao->appendPlainText(
                     QStringLiteral("Situação Tributaria Informada, exige o preenchimento do campo icmssubstituicao, "
                                    "Documento [") +
                     texto(q, "numero") + QStringLiteral("]Codigo[") + texto(q, "codigo") +
                     QStringLiteral("]icms substituicao[") + texto(q, "icmssubstituicao") +
                     QStringLiteral("]Situação Tributaria[") + sit + QLatin1Char(']'));
             } else {
               memovalidacao->appendPlainText(
                   QStringLiteral("Situação Tributaria Informada, exige o preenchimento do campo icms, Documento [") +
                   texto(q, "numero") + QStringLiteral("]Codigo[") + texto(q, "codigo") + QStringLiteral("]icms[") +
                   texto(q, "icms") + QStringLiteral("]Situação Tributaria[") + sit + QLatin1Char(']'));
             }
           });
  // Only the row count matters here, hence the empty row function; it decides whether the next
  // query is worth running.
  const int reducoes = consulta(QStringLiteral("select * from sint60a where datamovimento between :ini and :fim"), true,
                                true, [](const TConsulta&) {});
  // No reduction in the period may mean that the rows exist without a movement date, so those are
  // listed. No period parameters are passed because this query has none.
  if (reducoes == 0)
    consulta(QStringLiteral("select * from sint60a where datamovimento is null"), false, true,
             [&](const TConsulta& q) {
               memovalidacao->appendPlainText(
                   QStringLiteral("Os Registro referente a redução Z, estão sem a data de movimentação preenchidas "
                                  "emissao [") +
                   texto(q, "emissao") + QStringLiteral("] Numero Serie [") + texto(q, "numeroserie") +
                   QLatin1Char(']'));
             });
  // Catches a registration field that holds a word containing "ise", such as "isento", instead of
  // a number.
  consulta(QStringLiteral("select inscricaoestadual,fantasia from cliente where inscricaoestadual like '%ise%'"),
           false, true, [&](const TConsulta& q) {
             memovalidacao->appendPlainText(
                 QStringLiteral("O campo Inscrição Estadual na tabela de clientes está inválido verifique, cliente [") +
                 texto(q, "fantasia") + QLatin1Char(']'));
           });
  consulta(QStringLiteral("select inscricaoestadual,fantasia from fornec where inscricaoestadual like '%ise%'"),
           false, true, [&](const TConsulta& q) {
             memovalidacao->appendPlainText(
                 QStringLiteral("O campo Inscrição Estadual na tabela de Fornecedores está inválido verifique, "
                                "Fornecedor [") +
                 texto(q, "fantasia") + QLatin1Char(']'));
           });
  // The parentheses around the `or` are essential. The company condition is appended with `and`,
  // which binds tighter: without them it would apply to the null case alone and let rows of other
  // companies in.
  consulta(QStringLiteral("select numero,codigo,reducaobase,icms,sittrib from vendadet where data between :ini and "
                          ":fim and sittrib in ('020','070') and (reducaobase<=0 or reducaobase is null)"),
           true, true, [&](const TConsulta& q) {
             memovalidacao->appendPlainText(QStringLiteral("A situação tributaria [") + texto(q, "sittrib") +
                                            QStringLiteral("] informada no item [") + texto(q, "codigo") +
                                            QStringLiteral("] da venda de numero [") + texto(q, "numero") +
                                            QStringLiteral("], exige o preenchimento do campo \"Reducao da base de "
                                                           "calculo\""));
           });
  if (gauge) gauge->setValue(0);
  if (!inconsistente) return true;
  // On any answer but "SIM" the findings stay on screen for reading; on "SIM" the window returns
  // to the options before the generation starts.
  if (MostrarMensagem(QStringLiteral("Foram encontrado registros com Inconsistência, Mesmo assim deseja continuar "
                                     "com o processo de criação do arquivo ?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
    return false;
  selecionarAba(Geral);
  return true;
}

// Returns true only after the file was written. The order is: settings, checks that may stop the
// run, work table, blocks, ICMS obligations, writing. Each stop returns false after telling the
// user or having asked.
bool TFrmSpedFiscal::GerarSpedFiscal() {
  TFormProceda& p = hub();
  Etapa->setMaximum(5);
  Etapa->setValue(0);
  MemoSpedValid->clear();
  // Carries the settings into the filling, and its `Criticas` and `MostrarObs` are read again
  // after the file is written, so it must outlive the blocks below.
  TExecucaoSped execucao;
  execucao.Inicio = dataDoTextoSped(InicioEspecialfiscal->text());
  execucao.Fim = dataDoTextoSped(FimEspecialFiscal->text());
  execucao.MultiEmpresa = p.MultiEmpresa.Text == QLatin1String("S");
  execucao.PerfilA = RbSpedPrefilA->isChecked();
  execucao.EmpresaPadrao = p.EmpresaPadrao.Text.trimmed();
  execucao.AtividadeOutros = RbSpedAtividOutros->isChecked();
  execucao.RemessaSubstituta = CkRemessaSubstituta->isChecked();

  // Registers an earlier run left are discarded; the file on disk stays
  // until a complete new one takes its place.
  VnlSPEDFiscal1.LimparBlocos();
  // Creates missing parent folders too, and an existing folder is not an error.
  QDir().mkpath(pastaTxt());
  VnlSPEDFiscal1.SetPath(pastaTxt());
  if (m_paf) {
    p.Aviso(QStringLiteral("Gerando arquivo aguarde..."));
    VnlSPEDFiscal1.SetArquivo(m_arquivoPaf);
  } else {
    VnlSPEDFiscal1.SetArquivo(QStringLiteral("SpedFiscal.txt"));
  }
  // Every criticism of the file's checks reaches "Obs"; a period not yet
  // ended is a warning there, the file being written all the same.
  VnlSPEDFiscal1.SetOnError([this](const QString& mensagem) { MemoSpedValid->appendPlainText(mensagem); });
  // Reset before the handler below can count. The total is later subtracted from the lines of
  // "Obs" to separate warnings from criticisms.
  m_avisos = 0;
  VnlSPEDFiscal1.SetOnAviso([this](const QString& mensagem) {
    ++m_avisos;
    // Must stay a single line in the memo: the closing message counts lines, and a warning split
    // in two would be counted as one criticism too many.
    MemoSpedValid->appendPlainText(QStringLiteral("Aviso: ") + mensagem +
                                   QStringLiteral(" O arquivo foi gerado com o movimento até hoje; gere-o de novo "
                                                  "depois do fim do período para entregá-lo."));
  });
  // Clears the notice in the main window, which the fiscal menu's path has already set; a new
  // early return must call it too, or the notice stays.
  const auto parar = [&p] { p.Aviso(QString()); };

  // The fiscal menu can get here with nothing selected, when the default company's name was not
  // found in the list.
  if (execucao.MultiEmpresa && CbEmpresaTxtFiscal->currentText().trimmed().isEmpty()) {
    parar();
    MostrarMensagem(QStringLiteral("Selecione uma empresa para continuar!"), QStringLiteral("ERRO"),
                    QStringLiteral("OK"));
    return false;
  }
  execucao.EmpresaCaixa = EmpresaCaixa();
  execucao.Tipos = FiltroTipos();
  const auto bloco = [this](const char* nome) { return marcadoSped(CkListSpedBlocos, QString::fromUtf8(nome)); };
  // Asked before any block is filled, since the date is used twice further on, to start the
  // inventory reading and to fill the block.
  if (bloco("Bloco H") && !dataDoTextoSped(SpedDataInvent->text()).isValid()) {
    parar();
    MostrarMensagem(QStringLiteral("Informe a data do inventário para continuar!"), QStringLiteral("ERRO"),
                    QStringLiteral("OK"));
    return false;
  }
  // With an empty filter `locate(tipo,:tipos)` would match no document at all.
  if (execucao.Tipos.isEmpty()) {
    parar();
    MostrarMensagem(QStringLiteral("Selecione pelo menos um dos Dados a Processar!"), QStringLiteral("ERRO"),
                    QStringLiteral("OK"));
    return false;
  }

  // Documents registered twice under one number.
  for (const auto& [tabela, arquivo, pergunta] :
       {std::tuple{QStringLiteral("venda"), QStringLiteral("Arquivo VENDA"),
                   QStringLiteral("foram encontrados registros duplicados no arquivo de venda. Deseja abortar o "
                                  "processo e verificar?")},
        std::tuple{QStringLiteral("os"), QStringLiteral("Arquivo OS"),
                   QStringLiteral("Foram encontrados registros duplicados no arquivo de Ordem de Serviço. Deseja "
                                  "abortar o processo e verificar?")}}) {
    TConsulta q(&p.VarnelRede);
    // `locate` looks for the document's kind inside the joined codes: with "F1", kind "1" is found
    // at position 2 and kind "2" gives 0. The test `tipo<>''` is needed because MySQL finds an
    // empty text at position 1 of anything. Only documents with an invoice or coupon number count.
    q.SetSQL(QStringLiteral("select count(*) as qtde,numero,empresa from ") + tabela +
             QStringLiteral(" where tipo<>'' and locate(tipo,:tipos)>0 and data between :ini and :fim and "
                            "(coalesce(nf,'')<>'' or coalesce(cupomfiscal,'')<>'') group by numero,empresa "
                            "having qtde>1"));
    q.ParamByName(QStringLiteral("tipos")) = execucao.Tipos;
    q.ParamByName(QStringLiteral("ini")) = execucao.Inicio;
    q.ParamByName(QStringLiteral("fim")) = execucao.Fim;
    try {
      q.Open();
    } catch (const ErroBanco& e) {
      p.RegistrarEvento(QStringLiteral("Sped Fiscal"), e.Mensagem);
      // A table that cannot be read is logged and skipped, so the other one is still checked.
      continue;
    }
    if (q.Eof()) continue;
    p.Aviso(QStringLiteral("Verificando registros aguarde..."));
    MemoSpedValid->appendPlainText(arquivo);
    for (; !q.Eof(); q.Next())
      MemoSpedValid->appendPlainText(QStringLiteral("duplicidade de registro: ") + q.Fields(2).AsString() +
                                     QStringLiteral(" - ") + q.Fields(1).AsString() + QStringLiteral(" Repete ") +
                                     q.Fields(0).AsString() + QStringLiteral(" vezes"));
    p.Aviso(QString());
    // The question is whether to abort, so "SIM" stops the run and shows the list; any other
    // answer goes on with the duplicates in place.
    if (MostrarMensagem(pergunta, kResponda, QStringLiteral("?")) == QLatin1String("SIM")) {
      selecionarAba(Validacao);
      return false;
    }
  }

  // The per-state ST work table of this workstation.
  try {
    // Dropped and created anew on each run, so amounts of an earlier run cannot mix with this one.
    // The run stops if this fails.
    p.VarnelLocal.Executar(QStringLiteral("drop table if exists icmssttemp"));
    p.VarnelLocal.Executar(QStringLiteral(
        "create table icmssttemp (recno int(11) not null auto_increment, uf varchar(2) default null, vlentrada "
        "double(14,4) default null, vlsaida double(14,4) default null, primary key (recno)) engine=InnoDB default "
        "charset=latin1"));
  } catch (const ErroBanco& e) {
    parar();
    MostrarMensagem(QStringLiteral("Não foi possível preparar a tabela icmssttemp: ") + e.Mensagem,
                    QStringLiteral("ERRO"), QStringLiteral("OK"));
    return false;
  }
  execucao.IcmsRetido = p.OpcaoAtiva(QStringLiteral("CalcularIcmsRetido"));
  execucao.Bloco0 = bloco("Bloco 0");

  VnlSPEDFiscal1.SetDT_INI(execucao.Inicio);
  VnlSPEDFiscal1.SetDT_FIN(execucao.Fim);
  TPreenchimentoSpedDados dados(p.VarnelRede, p.VarnelLocal, VnlSPEDFiscal1, execucao);
  dados.CalculoPorFormula = [](const QString& tabela, const QString& parte, const QString& empresa,
                               const QString& numero, double acrescimo, double importacao) {
    TGenericoDb db;
    // The formula routine gets its numbers as text with four decimals and a comma: 12.5 becomes
    // "12,5000". `QString::number` ignores the system's locale, so the point is always there to be
    // replaced.
    return db.CalcularIcms(tabela, parte, empresa, numero, QString::number(acrescimo, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(',')),
                           QString::number(importacao, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(',')));
  };
  const auto progresso = [this](int feitos, int total) {
    // The maximum is at least 1 for the same reason as in the pre-validation, and is set first so
    // that the value is not refused as out of range.
    Progresso->setMaximum(std::max(1, total));
    Progresso->setValue(feitos);
    QCoreApplication::processEvents();
  };
  try {
    if (execucao.Bloco0) {
      dados.PreencherBloco0(progresso);
      Etapa->setValue(Etapa->value() + 1);
    }
    // The inventory is read beside the blocks before it.
    const SaldosInventarioSped saldosRecontados = [](const QDate& data, const QString& filtro, TConexao& conexao) {
      // Captures nothing and works on the connection it is handed instead of the window's, so it
      // does not depend on what the other blocks are reading meanwhile.
      return TGenericoDb().SaldosRecontados(data.toString(Qt::ISODate), filtro, QStringLiteral("FISCAL"), &conexao);
    };
    // Started before the other blocks and collected by `PreencherBlocoH` at the end. Both calls
    // must receive the same date and the same function.
    if (bloco("Bloco H")) dados.AdiantarInventario(dataDoTextoSped(SpedDataInvent->text()), saldosRecontados);
    if (bloco("Bloco C")) {
      PnStatus->setText(QStringLiteral("Gerando Bloco C"));
      VnlSPEDFiscal1.IniciaGeracao();
      Etapa->setValue(Etapa->value() + 1);
      // Requested before block C is filled and taken by `PreencherCuponsFiscais` after it; keep
      // the three calls in this order.
      dados.AdiantarCuponsFiscais();
      dados.PreencherBlocoC(progresso);
      dados.PreencherCuponsFiscais();
      // Consumer notes are filled only for profile A; with profile B this step is left out.
      if (execucao.PerfilA) {
        p.Aviso(QStringLiteral("Verificando registros..."));
        dados.PreencherNotasConsumidor(progresso);
      }
      Etapa->setValue(Etapa->value() + 1);
    }
    if (bloco("Bloco 1")) {
      PnStatus->setText(QStringLiteral("Gerando Bloco 1"));
      dados.PreencherBloco1(progresso);
    }
    if (bloco("Bloco E")) {
      PnStatus->setText(QStringLiteral("Gerando Bloco E"));
      const TObrigacoesIcmsSped obrigacoes =
          dados.PreencherBlocoE(CkRegistroE116->isChecked(), CkRegistro250->isChecked(), m_paf);
      // Has to come before `GerarArquivo`: the check may still add an E116 record, and a refusal
      // must leave the file on disk untouched.
      if (!conferirObrigacoesIcms(dados, obrigacoes, execucao.Fim)) {
        // Told already: nothing written, the earlier file kept.
        VnlSPEDFiscal1.AbandonarGeracao();
        parar();
        Progresso->setValue(0);
        Etapa->setValue(0);
        PnStatus->clear();
        return false;
      }
    }
    if (bloco("Bloco H")) {
      PnStatus->setText(QStringLiteral("Gerando Bloco H"));
      p.Aviso(QStringLiteral("Aguarde Gerando inventário fiscal, isso pode levar alguns minutos..."));
      dados.PreencherBlocoH(dataDoTextoSped(SpedDataInvent->text()), saldosRecontados);
      p.Aviso(QString());
    }
    if (bloco("Bloco 9")) {
      PnStatus->setText(QStringLiteral("Gerando Bloco 9"));
      // In the SPED layout an opening record with indicator 0 declares a block that has data.
      VnlSPEDFiscal1.Bloco_9().Abertura().IND_MOV = 0;
    }
    // The writing is the last step inside the `try`, so an error in any block above means this
    // line is not reached.
    VnlSPEDFiscal1.GerarArquivo();
  } catch (const std::exception& e) {
    parar();
    // Half-filled registers are thrown away at once, so they cannot remain in the component after
    // a failure.
    VnlSPEDFiscal1.LimparBlocos();
    Progresso->setValue(0);
    Etapa->setValue(0);
    PnStatus->clear();
    // The two known error types carry their own text for the user; any other exception shows its
    // standard `what()`.
    const ErroSped* sped = dynamic_cast<const ErroSped*>(&e);
    const ErroBanco* banco = dynamic_cast<const ErroBanco*>(&e);
    MostrarMensagem(sped ? sped->Texto() : banco ? banco->Mensagem : QString::fromStdString(e.what()),
                    QStringLiteral("ERRO"), QStringLiteral("OK"));
    return false;
  }
  // Added before the lines of "Obs" are counted below, so that they enter the number told to the
  // user.
  for (const QString& linha : execucao.Criticas) MemoSpedValid->appendPlainText(linha);
  parar();
  PnStatus->clear();
  QFile arquivo(VnlSPEDFiscal1.Path() + VnlSPEDFiscal1.Arquivo());
  // Reads the file back as Latin-1, one byte per character, so the screen shows what is on disk.
  // If it cannot be opened the tab keeps its earlier text and the run still counts as done.
  if (arquivo.open(QIODevice::ReadOnly)) edtTXT->setPlainText(QString::fromLatin1(arquivo.readAll()));
  QString mensagem = QStringLiteral("Arquivo (") + VnlSPEDFiscal1.Arquivo() + QStringLiteral(") Gerado no Diretório (") +
                     QDir(VnlSPEDFiscal1.Path()).path() + QStringLiteral(")");
  // An empty document still reports one block, hence the separate test. Three lines in "Obs" with
  // one warning among them give "2 crítica(s) e 1 aviso(s)".
  const int linhasObs = MemoSpedValid->document()->isEmpty() ? 0 : MemoSpedValid->document()->blockCount();
  const int criticas = linhasObs - m_avisos;
  QStringList ler;
  if (criticas > 0) ler << QStringLiteral("%1 crítica(s)").arg(criticas);
  if (m_avisos > 0) ler << QStringLiteral("%1 aviso(s)").arg(m_avisos);
  if (!ler.isEmpty()) mensagem += QStringLiteral(" com ") + ler.join(QStringLiteral(" e ")) + QStringLiteral(": veja a aba \"Obs\".");
  if (execucao.MostrarObs || linhasObs > 0) selecionarAba(Validacao);
  // The file is written: green when it is clean, yellow when "Obs" has
  // criticisms or warnings to read; red is for a file that was not written.
  // The fiscal menu's file is done only once signed: the menu tells then.
  if (!m_paf)
    MostrarMensagem(mensagem, QStringLiteral("Sucesso"), QStringLiteral("OK"), 0,
                    linhasObs > 0 ? CorMensagem::Amarelo : CorMensagem::Verde);
  Progresso->setValue(0);
  Etapa->setValue(0);
  return true;
}

bool TFrmSpedFiscal::conferirObrigacoesIcms(TPreenchimentoSpedDados& dados, const TObrigacoesIcmsSped& o,
                                            const QDate& fim) {
  // Returns whether the file may be written. Matching totals pass without a question; otherwise
  // there are two cases: no obligation typed, where one can be added here, and typed obligations
  // with a different sum, where the user decides.
  if (o.Conferem()) return true;
  const QString mes = fim.toString(QStringLiteral("MM/yyyy"));
  const auto reais = [](TMoeda v) { return RotinasNumero::TextoAgrupado(v.Real(), 2, 18); };
  // The "please wait" notice is cleared before a dialog that needs an answer.
  hub().Aviso(QString());
  if (o.Registros == 0) {
    // ICMS to pay without its obligation: the file would be refused.
    // The box and the tab where the obligation is typed are named either way.
    const QString onde = QStringLiteral(" Para digitá-la, marque \"") + CkRegistroE116->text() +
                         QStringLiteral("\" e use a aba \"") + E116.Aba->property("Titulo").toString() +
                         QStringLiteral("\".");
    const QString falta = apelido() + QStringLiteral(", ICMS a recolher sem obrigação (E116) em ") + mes +
                          QStringLiteral(": R$ ") + reais(o.ARecolher) +
                          QStringLiteral(". Sem ela o arquivo é recusado pelo validador da EFD.") + onde;
    const TReceitaIcmsSped receita = dados.LerReceitaIcms();
    // Without a revenue code and due day there is nothing to propose, so the user is only told
    // where to type the obligation or configure it, and the run stops.
    if (!receita.Configurada()) {
      MostrarMensagem(falta + QStringLiteral(" Ou defina na "
                                             "Configuração, página \"Sped Fiscal dados contador\", o código da "
                                             "receita e o dia do vencimento do ICMS. O arquivo não foi gerado."),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      return false;
    }
    // The due date derives from the end of the period, not from today, so a file of an old month
    // gets the date belonging to that month.
    const QDate vencimento = receita.Vencimento(fim);
    if (MostrarMensagem(falta + QStringLiteral(" Incluir a obrigação de R$ ") + reais(o.ARecolher) +
                            QStringLiteral(" com a receita [") + receita.CodigoReceita + QStringLiteral("] e vencimento ") +
                            vencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("?"),
                        kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
      return false;
    // The record is added with exactly the amount owed, so the totals need no second comparison.
    // It goes into the file being filled; this method does not touch the grid.
    dados.AcrescentarE116(o.ARecolher, receita);
    return true;
  }
  // Obligations typed that do not add up to what is owed.
  return MostrarMensagem(apelido() + QStringLiteral(", a soma das obrigações a recolher (E116) de ") + mes +
                             QStringLiteral(", R$ ") + reais(o.Obrigacoes) +
                             QStringLiteral(", difere do ICMS a recolher, R$ ") + reais(o.ARecolher) +
                             QStringLiteral(": o arquivo será recusado pelo validador da EFD. Deseja gerar mesmo assim?"),
                         kResponda, QStringLiteral("?")) == QLatin1String("SIM");
}

// Stands in for the user and for `FormShow`: sets the fields, ticks the lists and generates. The
// end of the period comes before its start in the parameters, and since both are dates a swapped
// call would compile without complaint.
bool TFrmSpedFiscal::GerarSpedPaf(const QString& arquivo, bool inventario, const QDate& dataInventario,
                                  const QDate& fim, const QDate& inicio) {
  TFormProceda& p = hub();
  preencherEmpresas();
  // Set together with the flag below: `GerarSpedFiscal` takes this name only while `m_paf` is
  // true.
  m_arquivoPaf = arquivo;
  m_paf = true;
  InicioEspecialfiscal->setText(inicio.toString(QStringLiteral("dd/MM/yyyy")));
  FimEspecialFiscal->setText(fim.toString(QStringLiteral("dd/MM/yyyy")));
  // A null date becomes an empty text. That does no harm without the inventory, but with "Bloco H"
  // ticked the run stops and asks for the date.
  SpedDataInvent->setText(dataInventario.toString(QStringLiteral("dd/MM/yyyy")));
  for (const char* b : {"Bloco 0", "Bloco C", "Bloco D", "Bloco E", "Bloco 1", "Bloco 9"})
    Marcar(CkListSpedBlocos, QString::fromUtf8(b));
  // Ticked only on request. The E116 and E250 boxes are not touched by this method, so they keep
  // the unticked state of a new window.
  if (inventario) Marcar(CkListSpedBlocos, QStringLiteral("Bloco H"));
  Marcar(CkListSpedTipo, QStringLiteral("Venda"));
  Marcar(CkListSpedTipo, QStringLiteral("Ordem de Serviço"));
  // The search ignores case. A name not found gives -1, which leaves the box without selection,
  // and with several companies the run then stops with the request to select one.
  const int indice = CbEmpresaTxtFiscal->findText(p.EmpresaPadrao.Text.toUpper(), Qt::MatchFixedString);
  CbEmpresaTxtFiscal->setCurrentIndex(indice);
  return GerarSpedFiscal();
}

bool TFrmSpedFiscal::ContemServico(const QString& empresa, const QString& numero) {
  // The settings stay at their defaults, with no period or kinds, because only the question about
  // one document is asked. The method called here must go on needing nothing but the company and
  // the number.
  TExecucaoSped execucao;
  TPreenchimentoSpedDados dados(hub().VarnelRede, hub().VarnelLocal, VnlSPEDFiscal1, execucao);
  return dados.ContemServico(empresa, numero);
}

// --- the obligations grids --------------------------------------------------------

void TFrmSpedFiscal::lerGrade(GradeObrigacao& g) {
  // Rebuilds the grid from its table and drops what was not saved. It sets up the rule the other
  // methods keep: `Recnos` and `Alteradas` have one entry per grid row, in the same order.
  TFormProceda& p = hub();
  m_lendoEditores = true;
  g.Grade->setRowCount(0);
  g.Recnos.clear();
  g.Alteradas.clear();
  TConsulta q(&p.VarnelLocal);
  // If the table cannot be opened the grid simply stays empty, and the code below copes with zero
  // rows.
  if (p.AbreQueryAvisoCria(q, &p.VarnelLocal, QStringLiteral("select * from ") + g.Tabela +
                                                   QStringLiteral(" order by recno desc"),
                           true)) {
    const int decimais = RotinasNumero::DecimaisConfigurados();
    for (; !q.Eof(); q.Next()) {
      const int l = g.Grade->rowCount();
      g.Grade->insertRow(l);
      for (int c = 0; c < g.Grade->columnCount(); ++c) {
        const QString campo = QString::fromLatin1(kColunasObrigacao[c].Campo);
        QString valor = q.FieldByName(campo).AsString();
        if (campo == QLatin1String("dt_vcto")) valor = q.FieldByName(campo).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
        // Shown in Brazilian format: 1234.5 with two decimals reads "1.234,50".
        // `BtSpedSalvarClick` turns the text back into a number with `TextoParaValor`, so the two
        // formats must agree.
        if (campo == QLatin1String("vl_or")) valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(q.FieldByName(campo).AsFloat(), 'f', decimais);
        g.Grade->setItem(l, c, new QTableWidgetItem(valor));
      }
      auto* item = g.Grade->item(l, 0);
      // The fields without a column ride on the row's first cell, in fixed positions: 0 to 5 for
      // the six editors and 6 for the company. `mostrarEditores`, `guardarEditores`,
      // `BtSpedIncluirClick` and `BtSpedSalvarClick` use the same positions.
      item->setData(Qt::UserRole + 1, QStringList{q.FieldByName(QStringLiteral("ind_proc")).AsString(),
                                                  q.FieldByName(QStringLiteral("cod_or")).AsString(),
                                                  q.FieldByName(QStringLiteral("cod_rec")).AsString(),
                                                  q.FieldByName(QStringLiteral("num_proc")).AsString(),
                                                  q.FieldByName(QStringLiteral("proc")).AsString(),
                                                  q.FieldByName(QStringLiteral("txt_compl")).AsString(),
                                                  q.FieldByName(QStringLiteral("empresa")).AsString()});
      g.Recnos << q.FieldByName(QStringLiteral("recno")).AsInteger();
      g.Alteradas << false;
    }
  }
  g.Editando = false;
  m_lendoEditores = false;
  if (g.Grade->rowCount() > 0) g.Grade->setCurrentCell(0, 0);
  // Called outright because an empty grid has no current cell to announce, and the editors would
  // keep the texts of a row that is gone.
  mostrarEditores(g);
}

// Shows the hidden fields of the current row in the editors. With no row the list is empty, and
// `value()` then gives empty texts, which clears them.
void TFrmSpedFiscal::mostrarEditores(GradeObrigacao& g) {
  const int l = g.Grade->currentRow();
  const QStringList v = l >= 0 && g.Grade->item(l, 0) ? g.Grade->item(l, 0)->data(Qt::UserRole + 1).toStringList()
                                                      : QStringList();
  m_lendoEditores = true;
  // `findText` gives -1 for an unknown text; the maximum turns that into the blank first entry.
  g.IndProc->setCurrentIndex(std::max(0, g.IndProc->findText(v.value(0))));
  g.CodOr->setCurrentIndex(std::max(0, g.CodOr->findText(v.value(1))));
  g.CodRec->setText(v.value(2));
  g.NumProc->setText(v.value(3));
  g.Proc->setText(v.value(4));
  g.TxtCompl->setText(v.value(5));
  m_lendoEditores = false;
}

// The way back: copies the editors into the current row's hidden fields. It runs on each edit and
// once more at the start of saving.
void TFrmSpedFiscal::guardarEditores(GradeObrigacao& g) {
  const int l = g.Grade->currentRow();
  if (m_lendoEditores || l < 0 || !g.Grade->item(l, 0)) return;
  QStringList v = g.Grade->item(l, 0)->data(Qt::UserRole + 1).toStringList();
  while (v.size() < 7) v << QString();
  // Same order as the stored list, so the first six positions can be compared and replaced one for
  // one; the company in position 6 is left as it was.
  const QStringList novos = {g.IndProc->currentText(), g.CodOr->currentText(), g.CodRec->text(),
                             g.NumProc->text(),        g.Proc->text(),         g.TxtCompl->text()};
  // Without this return, pressing "Salvar" would mark the current row as changed even when nothing
  // was typed in it.
  if (v.mid(0, 6) == novos) return;
  for (int i = 0; i < 6; ++i) v[i] = novos[i];
  // Storing data in a cell fires `itemChanged`. The flag silences that handler, and the row is
  // marked explicitly below.
  m_lendoEditores = true;
  g.Grade->item(l, 0)->setData(Qt::UserRole + 1, v);
  m_lendoEditores = false;
  g.Alteradas[l] = true;
  g.Editando = true;
}

// Ticking inserts the page and reads the table; unticking removes the page and forgets its rows,
// unsaved ones included. The rows already saved stay in the database.
void TFrmSpedFiscal::CkRegistroClick(GradeObrigacao& g) {
  if (g.Marca->isChecked()) {
    // Position 1 is right after "Geral", so with both boxes ticked the one ticked last comes
    // first.
    if (TabCentral->indexOf(g.Aba) < 0) TabCentral->insertTab(1, g.Aba, g.Aba->property("Titulo").toString());
    g.Aba->show();
    lerGrade(g);
  } else {
    const int i = TabCentral->indexOf(g.Aba);
    if (i >= 0) TabCentral->removeTab(i);
    g.Aba->hide();
    g.Grade->setRowCount(0);
    g.Recnos.clear();
    g.Alteradas.clear();
    g.Editando = false;
  }
}

void TFrmSpedFiscal::BtSpedIncluirClick(GradeObrigacao& g) {
  // Ticking the box runs `CkRegistroClick` at once, which loads the grid. The new row is therefore
  // inserted into rows already read, not wiped by a later reading.
  if (!g.Marca->isChecked()) g.Marca->setChecked(true);
  if (hub().MultiEmpresa.Text == QLatin1String("S") && CbEmpresaTxtFiscal->currentText().trimmed().isEmpty()) {
    BtSpedCancelarClick(g);
    MostrarMensagem(QStringLiteral("Selecione uma empresa para continuar !"), QStringLiteral("ERRO"),
                    QStringLiteral("OK"));
    return;
  }
  m_lendoEditores = true;
  g.Grade->insertRow(0);
  const QString inicio = InicioEspecialfiscal->text();
  // Takes month and year out of the date: from "01/05/2030", seven characters starting at position
  // 3 give "05/2030".
  g.Grade->setItem(0, 0, new QTableWidgetItem(inicio.mid(3, 7)));
  g.Grade->setItem(0, 1, new QTableWidgetItem(inicio));
  g.Grade->setItem(0, 2, new QTableWidgetItem(QStringLiteral("0")));
  if (g.Grade->columnCount() > 3) g.Grade->setItem(0, 3, new QTableWidgetItem(QString()));
  // The company is fixed when the row is created and written only by the insert. The first text
  // must be equal to an entry of the `IndProc` box, or the editor would show blank.
  g.Grade->item(0, 0)->setData(Qt::UserRole + 1, QStringList{QStringLiteral("9- Outros"), QString(), QString(),
                                                             QString(), QString(), QString(), EmpresaCaixa()});
  // Record number 0 means "not in the table yet": saving inserts such a row and deleting it needs
  // no SQL. It goes to the front because the grid row was inserted at 0.
  g.Recnos.prepend(0);
  g.Alteradas.prepend(true);
  g.Editando = true;
  m_lendoEditores = false;
  // Puts the cursor on the amount, the column that starts as 0 and has to be typed.
  g.Grade->setCurrentCell(0, 2);
  mostrarEditores(g);
  g.Grade->setFocus();
}

void TFrmSpedFiscal::BtSpedExcluirClick(GradeObrigacao& g) {
  const int l = g.Grade->currentRow();
  if (l < 0) return;
  // A stored row is deleted from the table right away, without waiting for "Salvar", so "Cancelar"
  // does not bring it back. If the delete fails, the row stays in the grid.
  if (g.Recnos.value(l) > 0) {
    TConsulta q(&hub().VarnelLocal);
    q.SetSQL(QStringLiteral("delete from ") + g.Tabela + QStringLiteral(" where recno=:r"));
    q.ParamByName(QStringLiteral("r")) = g.Recnos.value(l);
    try {
      q.ExecSQL();
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, QStringLiteral("ERRO"), QStringLiteral("OK"));
      return;
    }
  }
  // The row and its two list entries leave together; otherwise the rows below would be saved under
  // a neighbour's record number.
  g.Grade->removeRow(l);
  g.Recnos.removeAt(l);
  g.Alteradas.removeAt(l);
  mostrarEditores(g);
}

// Writes the marked rows, inserting new ones and updating the others, and then reads the grid
// again.
void TFrmSpedFiscal::BtSpedSalvarClick(GradeObrigacao& g) {
  guardarEditores(g);
  if (!g.Editando) return;
  TFormProceda& p = hub();
  try {
    // One transaction for the whole grid: `Confirmar` is reached only when the marked rows have
    // all been executed. An invalid due date or a database error leaves before it.
    TTransacao t(p.VarnelLocal);
    for (int l = 0; l < g.Grade->rowCount(); ++l) {
      if (!g.Alteradas.value(l)) continue;
      const QStringList v = g.Grade->item(l, 0)->data(Qt::UserRole + 1).toStringList();
      const QString vencimento = g.Grade->item(l, 1) ? g.Grade->item(l, 1)->text() : QString();
      const QDate data = dataDoTextoSped(vencimento);
      if (!data.isValid()) {
        // Moves to the cell at fault before the message, so the user finds it when the dialog
        // closes. The edits and their marks remain in the grid.
        g.Grade->setCurrentCell(l, 1);
        MostrarMensagem(apelido() + QStringLiteral(" informe um vencimento válido !!!"), QStringLiteral("ERRO"),
                        QStringLiteral("OK"));
        return;
      }
      const bool novo = g.Recnos.value(l) <= 0;
      QString sql = novo ? QStringLiteral("insert into ") + g.Tabela +
                               QStringLiteral(" set empresa=:empresa,mes_ref=:mes,dt_vcto=:vcto,vl_or=:valor,"
                                              "ind_proc=:ind,cod_or=:codor,cod_rec=:codrec,num_proc=:num,proc=:proc,"
                                              "txt_compl=:txt")
                         : QStringLiteral("update ") + g.Tabela +
                               QStringLiteral(" set mes_ref=:mes,dt_vcto=:vcto,vl_or=:valor,ind_proc=:ind,cod_or=:codor,"
                                              "cod_rec=:codrec,num_proc=:num,proc=:proc,txt_compl=:txt");
      // The order of the pieces matters: the state must join the `set` list before the `where` is
      // appended.
      if (g.Grade->columnCount() > 3) sql += QStringLiteral(",uf=:uf");
      if (!novo) sql += QStringLiteral(" where recno=:recno");
      TConsulta q(&p.VarnelLocal);
      q.SetSQL(sql);
      // The update has no `:empresa` in its text, so the parameter is given only on insert.
      if (novo) q.ParamByName(QStringLiteral("empresa")) = v.value(6);
      q.ParamByName(QStringLiteral("mes")) = g.Grade->item(l, 0)->text();
      q.ParamByName(QStringLiteral("vcto")) = data;
      q.ParamByName(QStringLiteral("valor")) = RotinasNumero::TextoParaValor(g.Grade->item(l, 2)->text());
      q.ParamByName(QStringLiteral("ind")) = v.value(0);
      q.ParamByName(QStringLiteral("codor")) = v.value(1);
      q.ParamByName(QStringLiteral("codrec")) = v.value(2);
      q.ParamByName(QStringLiteral("num")) = v.value(3);
      q.ParamByName(QStringLiteral("proc")) = v.value(4);
      q.ParamByName(QStringLiteral("txt")) = v.value(5);
      if (g.Grade->columnCount() > 3)
        q.ParamByName(QStringLiteral("uf")) = g.Grade->item(l, 3) ? g.Grade->item(l, 3)->text().trimmed().toUpper() : QString();
      if (!novo) q.ParamByName(QStringLiteral("recno")) = g.Recnos.value(l);
      q.ExecSQL();
    }
    t.Confirmar();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("ERRO"), QStringLiteral("OK"));
    return;
  }
  // The new reading gives inserted rows their record numbers. With the 0 still in place, a second
  // "Salvar" after another edit would insert them again.
  lerGrade(g);
}

void TFrmSpedFiscal::BtSpedCancelarClick(GradeObrigacao& g) {
  // Undoes by reading the table again; with the box unticked there is no grid in use to restore.
  if (g.Marca->isChecked()) lerGrade(g);
}

// --- events ------------------------------------------------------------------------

bool TFrmSpedFiscal::eventFilter(QObject* objeto, QEvent* evento) {
  // Serves the three caption labels, the two picture buttons and the two grids. Returning true
  // consumes the event; the mouse-over cases do not return, so the buttons still receive theirs.
  if (evento->type() == QEvent::MouseButtonRelease) {
    QLineEdit* alvo = objeto == ImgInicioSped ? InicioEspecialfiscal
                      : objeto == ImgFimSped  ? FimEspecialFiscal
                      : objeto == LbPis       ? SpedDataInvent
                                              : nullptr;
    if (alvo) {
      AbrirCalendario(alvo, nullptr, 10, 0);
      return true;
    }
  }
  if (evento->type() == QEvent::Enter) {
    if (auto* b = dynamic_cast<TBotaoImagem*>(objeto)) MoverSobreBotoes({ImSiga, ImSair}, b);
  }
  if (evento->type() == QEvent::Leave && dynamic_cast<TBotaoImagem*>(objeto)) MoverSobreBotoes({ImSiga, ImSair}, nullptr);
  // Rows are added with the "Inserir" button only.
  if (evento->type() == QEvent::KeyPress && (objeto == E116.Grade || objeto == E250.Grade) &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Insert)
    return true;
  return QWidget::eventFilter(objeto, evento);
}

void TFrmSpedFiscal::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    // The key is not passed on after this, as leaving may already have closed the window.
    ImSairClick();
    return;
  }
  QWidget::keyPressEvent(evento);
}

bool EntradaMostrarSpedFiscal(const QStringList&) {
  if (!FormProceda) return false;
  // Only one window exists at a time: while it is open the same one is brought to the front, and
  // once closed the guarded pointer is null and a new one is built.
  if (!FrmSpedFiscal) FrmSpedFiscal = new TFrmSpedFiscal;
  FrmSpedFiscal->show();
  // Runs on an already open window too, so asking for it again resets the period to the current
  // month.
  FrmSpedFiscal->FormShow();
  FrmSpedFiscal->raise();
  FrmSpedFiscal->activateWindow();
  return true;
}

// The fiscal menu's entry. The arguments go by position: 0 file name, 1 inventory yes or no, 2
// inventory date, 3 end of the period, 4 start of the period, with dates as dd/mm/yyyy. A missing
// argument reads as empty text, thus as "no" or as an invalid date.
bool EntradaGerarSpedPaf(const QStringList& a) {
  if (!FormProceda) return false;
  const QString sim = a.value(1).trimmed().toUpper();
  const bool inventario = sim == QLatin1String("S") || sim == QLatin1String("SIM") || sim == QLatin1String("TRUE") ||
                          sim == QLatin1String("1");
  // A window of its own, never shown and separate from the one the user may have open, so its
  // ticks and dates do not disturb that one.
  TFrmSpedFiscal tela;
  // The object is a local variable; if closing deleted it, it would be destroyed a second time at
  // the end of this function.
  tela.setAttribute(Qt::WA_DeleteOnClose, false);
  const bool feito = tela.GerarSpedPaf(a.value(0), inventario, dataDoTextoSped(a.value(2)),
                                       dataDoTextoSped(a.value(3)), dataDoTextoSped(a.value(4)));
  return feito;
}
