/*
 * Runs a window of eyeglass customers: a customer grid above two pages, one with the prescriptions
 * and their measures, the other with the customer's own fields. Choosing a customer row leads
 * through clienteMudou, which reads the full record, to carregarReceitas and mostrarReceita, which
 * fill the prescription side. Customer and prescription each carry a state of their own that
 * leaves Navegacao with the first change or an insertion; saving writes the customer first and the
 * prescription after it. While code itself fills the widgets m_carregando is set, so the change
 * signals are not taken for typing. The focus decides which of the two halves insertion and
 * cancelling act on.
 */
#include "verticals/telas/cadastro_comum.h"
#include "verticals/telas/cad_otica.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "parties/dados/cliente_dados.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "printing/conjuntos_modelo.h"
#include "printing/dados/dados_consulta_relatorio.h"
#include "printing/pre_imprime.h"
#include "printing/modelos_fastreport.h"
#include "schema/generico_db.h"
#include "shared/janelas_comum.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"
#include "verticals/regras/otica_regras.h"
#include "verticals/telas/tabela_dentista.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

// A QPointer turns null by itself when the window is destroyed, which WA_DeleteOnClose brings
// about on closing, so AbrirCadOtica can test it without anyone clearing it.
QPointer<TCadOtica> CadOtica;

namespace {

// The customer fields of the page "Dados do cliente": column, caption.
const std::pair<const char*, const char*> kCamposClienteOtica[] = {
    {"fantasia", "Nome Fantasia"},   {"empresa", "Empresa"},
    {"cpf", "C.P.F."},               {"identidade", "Identidade"},
    {"nascimento", "Nascimento"},    {"codigo", "Código"},
    {"endereco", "Endereço"},        {"numero", "Número"},
    {"cep", "Cep"},                  {"logradouro", "Logradouro"},
    {"bairro", "Bairro"},            {"cidade", "Cidade"},
    {"uf", "UF"},                    {"estado", "Estado"},
    {"referencia", "Referência"},    {"email", "E-Mail"},
    {"fonecomercial", "Telefone Comercial"}, {"foneresidencial", "Fone Resid / Celular"},
    {"fax", "Fax"},                  {"extra1", "Extra 1"},
    {"extra2", "Extra 2"},
};
// The columns gravarCliente turns to capitals before saving. The e-mail goes to lower case there,
// and the remaining fields are stored trimmed but otherwise as typed.
const QStringList kMaiusculasOtica{QStringLiteral("fantasia"), QStringLiteral("empresa"), QStringLiteral("codigo"),
                                   QStringLiteral("endereco"), QStringLiteral("numero"), QStringLiteral("cidade"),
                                   QStringLiteral("referencia"), QStringLiteral("extra1"), QStringLiteral("extra2")};
// The order is tied to RegrasOtica::ColunasMedidas: group g owns the columns g × 7 to g × 7 + 6,
// on the screen as well as in the printed history. Reordering the names alone would put the wrong
// eye beside the values.
const char* const kGruposReceita[] = {"LONGE - Olho Direito", "LONGE - Olho Esquerdo", "PERTO - Olho Direito",
                                      "PERTO - Olho Esquerdo"};
constexpr int kCorLinhaPar = 16773087;  // 0x00BBGGRR

// QColor takes red first, while the constant holds red in its lowest byte, so the bytes are picked
// from low to high: 223, 239 and 255, a pale blue.
QColor corParOtica() { return QColor(kCorLinhaPar & 0xFF, (kCorLinhaPar >> 8) & 0xFF, (kCorLinhaPar >> 16) & 0xFF); }

// The template of the prescription history, written to "frp" when missing.
const char* const kHistoricoOtica = R"(relatorio nome="ListOticaRegistrosDeReceita" papel=A4 orientacao=retrato margens=38,38,38,38 fonte="Arial" tamanho=9
banda tipo=cabecalho altura=112
imagem left=0 top=0 width=100 height=60 texto="[LogoTipo]"
rotulo left=110 top=0 width=500 height=20 texto="[TituloPrincipal]" alinhamento=centro tamanho=12 negrito=S
sistema left=610 top=0 width=108 height=16 texto="Página [Pagina]/[TotalPaginas]" alinhamento=direita
rotulo left=110 top=24 width=500 height=16 texto="[TituloSecundario]" alinhamento=centro
rotulo left=0 top=70 width=60 height=16 texto="Cliente:" negrito=S
rotulo left=60 top=70 width=420 height=16 texto="[frxDBListOticaRegistrosDeReceita.FANTASIA]"
rotulo left=490 top=70 width=50 height=16 texto="C.P.F.:"
rotulo left=540 top=70 width=178 height=16 texto="[frxDBListOticaRegistrosDeReceita.CPF]"
rotulo left=0 top=88 width=60 height=16 texto="Fone:"
rotulo left=60 top=88 width=658 height=16 texto="[frxDBListOticaRegistrosDeReceita.FONERESIDENCIAL] [frxDBListOticaRegistrosDeReceita.FONECOMERCIAL]"
linha left=0 top=108 width=718 height=2 forma=horizontal
banda tipo=detalhe nome="Receitas" altura=150 conjunto="frxDBListOticaRegistrosDeReceita"
rotulo left=0 top=4 width=40 height=16 texto="Data:" negrito=S
texto left=40 top=4 width=80 height=16 campo=DATA mascara="dd/mm/yyyy"
rotulo left=130 top=4 width=50 height=16 texto="Médico:" negrito=S
texto left=180 top=4 width=538 height=16 campo=NOMEMEDICO
rotulo left=130 top=24 width=80 height=14 texto="Esférico" alinhamento=centro tamanho=7
rotulo left=213 top=24 width=80 height=14 texto="Cilindro" alinhamento=centro tamanho=7
rotulo left=296 top=24 width=80 height=14 texto="Eixo Fixo" alinhamento=centro tamanho=7
rotulo left=379 top=24 width=80 height=14 texto="D.N.P." alinhamento=centro tamanho=7
rotulo left=462 top=24 width=80 height=14 texto="Película" alinhamento=centro tamanho=7
rotulo left=545 top=24 width=80 height=14 texto="Alt. Pupilar" alinhamento=centro tamanho=7
rotulo left=628 top=24 width=80 height=14 texto="Adição" alinhamento=centro tamanho=7
@LINHAS@
memo left=0 top=114 width=718 height=16 campo=OBS
linha left=0 top=140 width=718 height=1 forma=horizontal
banda tipo=rodape altura=16
rotulo left=0 top=0 width=718 height=14 texto="Operador: [Operador]" alinhamento=centro tamanho=7
)";

// Completes the template by putting generated lines in place of the @LINHAS@ mark: for each of the
// four groups one label and seven fields, 32 lines in all.
QString textoHistoricoOtica() {
  QString linhas;
  const QStringList& colunas = RegrasOtica::ColunasMedidas();
  for (int g = 0; g < 4; ++g) {
    // The rows start at 40, 58, 76 and 94. The last one, 16 high, ends at 110 and so stays clear
    // of the notes, which the template places at 114.
    const int topo = 40 + g * 18;
    linhas += QStringLiteral("rotulo left=0 top=%1 width=128 height=16 texto=\"%2\" tamanho=7\n")
                  .arg(topo)
                  .arg(QString::fromUtf8(kGruposReceita[g]));
    // The steps of 83 from 130 give 130, 213, 296 and so on to 628, the same left edges as the
    // captions in the template; moving one means moving the other. Group 1 with measure 2 takes
    // column 9 of the list.
    for (int m = 0; m < 7; ++m)
      linhas += QStringLiteral("texto left=%1 top=%2 width=80 height=16 campo=%3 alinhamento=centro\n")
                    .arg(130 + m * 83)
                    .arg(topo)
                    .arg(colunas[g * 7 + m].toUpper());
  }
  QString t = QString::fromUtf8(kHistoricoOtica);
  // The mark is replaced together with its line break, because the generated text already ends in
  // one; replacing the mark alone would leave an empty line in the template.
  t.replace(QStringLiteral("@LINHAS@\n"), linhas);
  return t;
}

}  // namespace

// --- the customer list's model ------------------------------------------------

void TModeloClientesOtica::Definir(std::shared_ptr<TConsulta> lista) {
  // The reset makes attached views drop their indexes, so no view keeps a row of the old list. It
  // also loses the current cell, which is why lerClientes sets one again afterwards.
  beginResetModel();
  m_lista = std::move(lista);
  endResetModel();
}

// Without a list the answer is an empty line, whose Recno stands for no customer. The index is
// handed on as it comes; data and recnoAtual compare it with rowCount first.
TLinhaClienteOtica TModeloClientesOtica::Linha(int i) const { return m_lista ? TOticaDados::Linha(*m_lista, i) : TLinhaClienteOtica{}; }

// A valid parent means a cell is being asked for children; a flat table has to answer 0 there, or
// views would take it for a tree.
int TModeloClientesOtica::rowCount(const QModelIndex& pai) const {
  return pai.isValid() || !m_lista ? 0 : m_lista->RecordCount();
}
int TModeloClientesOtica::columnCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : int(RegrasOtica::ColunasGrade().size());
}

// Rows 0, 2, 4 and so on get the tinted background. The cases follow the column order of
// ColunasGrade, from which the titles, the sorting and the typing into a cell also start, so a new
// column has to be added in both places; the default branch serves the fifth column.
QVariant TModeloClientesOtica::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  if (papel == Qt::BackgroundRole) return indice.row() % 2 == 0 ? QVariant(corParOtica()) : QVariant();
  if (papel != Qt::DisplayRole) return {};
  const TLinhaClienteOtica l = Linha(indice.row());
  switch (indice.column()) {
    case 0: return l.Fantasia;
    case 1: return l.Empresa;
    case 2: return l.FoneComercial;
    case 3: return l.FoneResidencial;
    default: return l.Fax;
  }
}

QVariant TModeloClientesOtica::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  // value() answers an empty title for a section outside the list, where indexing with [] would
  // assert.
  if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) return RegrasOtica::TitulosGrade().value(secao);
  return QAbstractTableModel::headerData(secao, orientacao, papel);
}

// --- the window -----------------------------------------------------------------

void AbrirCadOtica() {
  // An open window is only brought to the front, which keeps whatever is being typed in it.
  // Otherwise a new one is created and its pointer is not kept here: the constructor puts it in
  // CadOtica and closing deletes it.
  if (CadOtica && TFormProceda::FormAberto(CadOtica, Qt::WindowMaximized)) {
    CadOtica->raise();
    CadOtica->activateWindow();
    return;
  }
  (new TCadOtica)->Editar();
}

// Builds the widgets first, connects them next and installs the key filters last. The order
// matters, since the connections use widgets that the montar functions create. Nothing is read for
// the customer list here; Editar does that when the window is shown.
TCadOtica::TCadOtica(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_dados(hub().VarnelRede) {
  // The connections of this class use this object as their context instead of the window, so they
  // can be ended before the window itself is gone; the destructor does so through m_fim.
  QObject* const fim = m_fim.Contexto();
  setObjectName(QStringLiteral("TCadOtica"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Ótica - Cadastro de médições"));
  CadOtica = this;
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  BtFiltro = BotaoCadastro(this, "BtFiltro", QStringLiteral("&Filtro"));
  BtExcluir = BotaoCadastro(this, "BtExcluir", QStringLiteral("&Excluir"));
  BtCancelar = BotaoCadastro(this, "BtCancelar", QStringLiteral("Cance&Lar"));
  BtIncluir = BotaoCadastro(this, "BtIncluir", QStringLiteral("Incluir"));
  BtSalvar = BotaoCadastro(this, "BtSalvar", QStringLiteral("&Salvar"));
  BtPreview = BotaoCadastro(this, "BtPreview", QStringLiteral("&Preview"));
  BtRefresh = BotaoCadastro(this, "BtRefresh", QStringLiteral("&Refresh"));
  BtSaida = BotaoCadastro(this, "BtSaida", QStringLiteral("Esc"));
  BtMedico = BotaoCadastro(this, "BtMedico", QStringLiteral("&Médico"));
  ImPaf = BotaoCadastro(this, "ImPaf", QStringLiteral("Menu fiscal PAF"));
  for (QToolButton* b : {BtFiltro, BtExcluir, BtCancelar, BtIncluir, BtSalvar, BtPreview, BtRefresh, BtSaida, BtMedico, ImPaf})
    barra->addWidget(b);
  barra->addStretch(1);
  raiz->addLayout(barra);

  Clientes = new TModeloClientesOtica(this);
  DbgCliente = new QTableView(this);
  DbgCliente->setObjectName(QStringLiteral("DbgCliente"));
  DbgCliente->setModel(Clientes);
  DbgCliente->verticalHeader()->hide();
  DbgCliente->verticalHeader()->setDefaultSectionSize(20);
  DbgCliente->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgCliente->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgCliente->setStyleSheet(QStringLiteral("QTableView:focus { selection-background-color: yellow; selection-color: black; }"));
  DbgCliente->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < 5; ++c) DbgCliente->setColumnWidth(c, 150);
  raiz->addWidget(DbgCliente, 2);

  Paginas = new QTabWidget(this);
  Paginas->setObjectName(QStringLiteral("Paginas"));
  Paginas->addTab(montarReceitas(), QStringLiteral("Medidas do Óculos"));
  Paginas->addTab(montarDadosCliente(), QStringLiteral("Dados do cliente"));
  raiz->addWidget(Paginas, 3);
  BarraStatus = new QLabel(this);
  BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
  BarraStatus->setFrameShape(QFrame::Panel);
  raiz->addWidget(BarraStatus);
  montarPaineis();

  connect(BtFiltro, &QToolButton::clicked, fim, [this] { BtFiltroClick(); });
  connect(BtExcluir, &QToolButton::clicked, fim, [this] { BtExcluirClick(); });
  connect(BtCancelar, &QToolButton::clicked, fim, [this] { BtCancelarClick(); });
  connect(BtIncluir, &QToolButton::clicked, fim, [this] { BtIncluirClick(); });
  connect(BtSalvar, &QToolButton::clicked, fim, [this] { BtSalvarClick(); });
  connect(BtPreview, &QToolButton::clicked, fim, [this] { BtPreviewClick(); });
  connect(BtRefresh, &QToolButton::clicked, fim, [this] { BtRefreshClick(); });
  connect(BtSaida, &QToolButton::clicked, fim, [this] { close(); });
  connect(BtMedico, &QToolButton::clicked, fim, [this] { BtMedicoClick(); });
  connect(ImPaf, &QToolButton::clicked, fim, [] {
    if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
  });
  // Has to come after setModel, which gives the view a new selection model. Comparing the rows
  // keeps a move between the columns of one customer from reading the record again and dropping a
  // change in progress.
  connect(DbgCliente->selectionModel(), &QItemSelectionModel::currentRowChanged, fim,
          [this](const QModelIndex& atual, const QModelIndex& anterior) {
            if (!m_carregando && atual.row() != anterior.row()) clienteMudou();
          });
  connect(DbgCliente->horizontalHeader(), &QHeaderView::sectionClicked, fim, [this](int c) { DbgClienteTitleClick(c); });
  // A title of the prescription grid sorts nothing: the customer list stays.
  DbgReceita->horizontalHeader()->setSectionsClickable(false);
  connect(DbgReceita, &QTableWidget::currentCellChanged, fim, [this](int l, int, int anterior, int) {
    if (m_carregando || l == anterior) return;
    // Leaving the row of a new prescription gives it up: it exists only in m_receitas and in the
    // grid, and carregarReceitas fills both again from the database.
    if (m_estadoReceita == Estado::Insercao && l != m_linhaReceita) {
      carregarReceitas();
      return;
    }
    m_linhaReceita = l;
    mostrarReceita();
  });
  connect(DbgReceita, &QTableWidget::cellDoubleClicked, fim, [this](int, int c) {
    if (c == 1) PesquisarMedico();
  });
  // The signal belongs to the application and reports focus changes in its other windows too;
  // focoMudou sorts those out.
  connect(qApp, &QApplication::focusChanged, fim, [this](QWidget*, QWidget* novo) { focoMudou(novo); });
  // findChildren sees just the widgets that exist at this moment, so this stays after the pages
  // and panels are built. A widget created later would not send its keys through eventFilter
  // unless it is filtered separately.
  m_fim.FiltrarTodos(this, findChildren<QWidget*>());
  m_fim.Filtrar(this, this);
}

// Runs before the members and the child widgets are destroyed. Qt deletes the children after the
// maps and lists of this class are gone, and a signal sent at that point must not reach a handler
// that still uses them.
TCadOtica::~TCadOtica() { m_fim.Encerrar(); }

// Builds the prescription page: the list of dates and doctors with the notes below it, and beside
// them a table of 4 groups by 7 measures. The grid itself is read-only; the date is set at
// insertion and the doctor through PesquisarMedico.
QWidget* TCadOtica::montarReceitas() {
  QObject* const fim = m_fim.Contexto();
  auto* pagina = new QWidget(this);
  auto* l = new QHBoxLayout(pagina);
  auto* esquerda = new QVBoxLayout;
  DbgReceita = new QTableWidget(pagina);
  DbgReceita->setObjectName(QStringLiteral("DbgReceita"));
  DbgReceita->verticalHeader()->hide();
  DbgReceita->setColumnCount(2);
  DbgReceita->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Médico [ F3 ]")});
  DbgReceita->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgReceita->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgReceita->setColumnWidth(0, 90);
  DbgReceita->horizontalHeader()->setStretchLastSection(true);
  DbgReceita->setStyleSheet(QStringLiteral("QTableWidget:focus { selection-background-color: yellow; selection-color: black; }"));
  esquerda->addWidget(DbgReceita, 2);
  MemoObs = new QPlainTextEdit(pagina);
  MemoObs->setObjectName(QStringLiteral("MemoObs"));
  MemoObs->setTabChangesFocus(true);
  // textChanged also fires when the program sets the text, hence the test of m_carregando. With no
  // prescription to edit, iniciarEdicaoReceita answers false and mostrarReceita empties the box
  // again, so nothing typed is left without a row to belong to.
  connect(MemoObs, &QPlainTextEdit::textChanged, fim, [this] {
    if (!m_carregando && !iniciarEdicaoReceita()) mostrarReceita();
  });
  esquerda->addWidget(MemoObs, 1);
  l->addLayout(esquerda, 2);
  auto* receita = new QFrame(pagina);
  receita->setObjectName(QStringLiteral("Receita"));
  receita->setFrameShape(QFrame::Box);
  auto* g = new QGridLayout(receita);
  g->addWidget(new QLabel(QStringLiteral("Receita"), receita), 0, 0);
  for (int m = 0; m < 7; ++m) {
    auto* t = new QLabel(RegrasOtica::TitulosMedidas()[m], receita);
    t->setWordWrap(true);
    t->setAlignment(Qt::AlignCenter);
    g->addWidget(t, 0, 1 + m);
  }
  const QStringList& colunas = RegrasOtica::ColunasMedidas();
  for (int r = 0; r < 4; ++r) {
    g->addWidget(new QLabel(QString::fromUtf8(kGruposReceita[r]), receita), 1 + r, 0);
    for (int m = 0; m < 7; ++m) {
      // Row r and measure m give the column: the third group with the fourth measure is 2 × 7 + 3
      // = 17. The column name is both object name and key in Medidas, through which mostrarReceita
      // fills the field and lerReceitaDaTela reads it back.
      const QString c = colunas[r * 7 + m];
      auto* e = new QLineEdit(receita);
      e->setObjectName(c);
      e->setMaxLength(RegrasOtica::kTamanhoMedida);
      e->setMinimumWidth(56);
      // textEdited fires for the user's typing and not for setText, so unlike the notes these
      // fields need no test of m_carregando here.
      connect(e, &QLineEdit::textEdited, fim, [this] {
        if (!iniciarEdicaoReceita()) mostrarReceita();
      });
      Medidas[c] = e;
      g->addWidget(e, 1 + r, 1 + m);
    }
  }
  g->setRowStretch(5, 1);
  l->addWidget(receita, 3);
  return pagina;
}

// Lays the customer fields out two to a row and registers each in CamposCliente under its column
// name, the key that loading, checking and saving go by. Adding a pair to kCamposClienteOtica is
// enough to show, load and save another column.
QWidget* TCadOtica::montarDadosCliente() {
  QObject* const fim = m_fim.Contexto();
  auto* area = new QScrollArea(this);
  area->setWidgetResizable(true);
  auto* pagina = new QWidget(area);
  pagina->setObjectName(QStringLiteral("PaginaCliente"));
  auto* g = new QGridLayout(pagina);
  int i = 0;
  for (const auto& [coluna, rotulo] : kCamposClienteOtica) {
    const QString c = QString::fromLatin1(coluna);
    auto* e = new QLineEdit(pagina);
    e->setObjectName(c);
    // With a mask, text() still returns the separators of an empty field: "..-" for this one, "-"
    // for the postal code and "//" for the date. gravarCliente relies on exactly these forms to
    // recognise an empty value, so a changed mask needs a change there.
    if (c == QLatin1String("cpf")) e->setInputMask(QStringLiteral("000.000.000-00"));
    if (c == QLatin1String("nascimento")) e->setInputMask(QStringLiteral("00/00/0000"));
    if (c == QLatin1String("cep")) e->setInputMask(QStringLiteral("00000-000"));
    if (c.startsWith(QLatin1String("fone"))) e->setMaxLength(30);
    auto* r = new QLabel(QString::fromUtf8(rotulo), pagina);
    r->setBuddy(e);
    CamposCliente[c] = e;
    connect(e, &QLineEdit::textEdited, fim, [this, c] { campoClienteEditado(c); });
    // These checks wait for editingFinished, on Enter or when the focus leaves, because a
    // half-typed number, postal code or date would be refused at each key.
    if (c == QLatin1String("cpf")) connect(e, &QLineEdit::editingFinished, fim, [this] { cpfDigitado(); });
    if (c == QLatin1String("cep")) connect(e, &QLineEdit::editingFinished, fim, [this] { cepDigitado(); });
    if (c == QLatin1String("nascimento")) connect(e, &QLineEdit::editingFinished, fim, [this] { dataDigitada(); });
    // Field 5 goes to row 2, with its caption in column 2 and its box in column 3. With the 21
    // fields of the list the notes land in row 11, just under the last field in row 10.
    g->addWidget(r, i / 2, (i % 2) * 2);
    g->addWidget(e, i / 2, (i % 2) * 2 + 1);
    ++i;
  }
  MemoHistorico = new QPlainTextEdit(pagina);
  MemoHistorico->setObjectName(QStringLiteral("historico"));
  MemoHistorico->setMaximumHeight(70);
  connect(MemoHistorico, &QPlainTextEdit::textChanged, fim, [this] {
    if (!m_carregando) campoClienteEditado(QStringLiteral("historico"));
  });
  g->addWidget(new QLabel(QStringLiteral("Obs.:"), pagina), i / 2 + 1, 0);
  g->addWidget(MemoHistorico, i / 2 + 1, 1, 1, 3);
  g->setRowStretch(i / 2 + 2, 1);
  area->setWidget(pagina);
  return area;
}

void TCadOtica::montarPaineis() {
  QObject* const fim = m_fim.Contexto();
  PnFiltro = PainelCadastro(this, "PnFiltro", QStringLiteral("Filtrar Clientes"));
  auto* g = new QGridLayout;
  EdFiltroCliente = new QLineEdit(PnFiltro);
  EdFiltroCliente->setObjectName(QStringLiteral("EdFiltroCliente"));
  EdFiltroAnimal = new QLineEdit(PnFiltro);
  EdFiltroAnimal->setObjectName(QStringLiteral("EdFiltroAnimal"));
  EdAnivInicio = new QLineEdit(PnFiltro);
  EdAnivInicio->setObjectName(QStringLiteral("EdAnivInicio"));
  EdAnivFim = new QLineEdit(PnFiltro);
  EdAnivFim->setObjectName(QStringLiteral("EdAnivFim"));
  for (QLineEdit* e : {EdAnivInicio, EdAnivFim}) e->setInputMask(QStringLiteral("00/00"));
  g->addWidget(new QLabel(QStringLiteral("Cliente"), PnFiltro), 0, 0);
  g->addWidget(EdFiltroCliente, 0, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Animal"), PnFiltro), 1, 0);
  g->addWidget(EdFiltroAnimal, 1, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral(" Aniversário "), PnFiltro), 2, 0, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Dia/Mês Início"), PnFiltro), 3, 0);
  g->addWidget(EdAnivInicio, 3, 1);
  g->addWidget(new QLabel(QStringLiteral("Dia/Mês Fim"), PnFiltro), 3, 2);
  g->addWidget(EdAnivFim, 3, 3);
  static_cast<QVBoxLayout*>(PnFiltro->layout())->addLayout(g);
  auto* bf = new QHBoxLayout;
  BtFiltrar = BotaoCadastro(PnFiltro, "BtFiltrar", QStringLiteral("&Filtro"));
  BtCancelarFiltro = BotaoCadastro(PnFiltro, "BtCancelarFiltro", QStringLiteral("Cancelar"));
  bf->addWidget(BtFiltrar);
  bf->addWidget(BtCancelarFiltro);
  static_cast<QVBoxLayout*>(PnFiltro->layout())->addLayout(bf);
  connect(BtFiltrar, &QToolButton::clicked, fim, [this] { FiltrarClick(); });
  connect(BtCancelarFiltro, &QToolButton::clicked, fim, [this] { CancelarFiltroClick(); });

  PnImpressao = PainelCadastro(this, "PnImpressao", QStringLiteral("Impressão"));
  ListaImpressao = new QListWidget(PnImpressao);
  ListaImpressao->setObjectName(QStringLiteral("ListaImpressao"));
  // The history has to stay the first entry: SigaImpressaoClick recognises it by row 0.
  ListaImpressao->addItem(QStringLiteral("Histórico de Medições Oculares"));
  for (int i = 1; i <= 3; ++i) {
    QString nome;
    // The contract names come from three numbered fields, Contrato1nome to Contrato3nome. The
    // variable is new on each turn, so a name cannot carry over to the next entry.
    LocalizarCampos(QStringLiteral("configintegrax"), hub().VarnelRede, QString(), QString(),
                    QStringLiteral("Contrato%1nome").arg(i), QString(), nome);
    ListaImpressao->addItem(QStringLiteral("Contrato %1 - ").arg(i) + nome);
  }
  PnImpressao->layout()->addWidget(ListaImpressao);
  BtSiga = BotaoCadastro(PnImpressao, "BtSiga", QStringLiteral("&Siga"));
  PnImpressao->layout()->addWidget(BtSiga);
  connect(BtSiga, &QToolButton::clicked, fim, [this] { SigaImpressaoClick(); });
}

// Applies the user's rights to the buttons, reads the customers and shows the window. A failed
// reading is reported and the window still opens, with an empty list.
void TCadOtica::Editar() {
  TFormProceda& p = hub();
  BtMedico->setEnabled(p.TemDireito(QStringLiteral("DentistaVer")));
  const bool excluir = p.TemDireito(QStringLiteral("AeiExcluirCliente"));
  BtExcluir->setVisible(excluir);
  BtExcluir->setEnabled(excluir);
  BtIncluir->setVisible(p.TemDireito(QStringLiteral("AeiIncluirCliente")));
  BtPreview->setVisible(p.TemDireito(QStringLiteral("AeiImprimirCliente")));
  ImPaf->setVisible(p.VersaoEspecial.Text == QLatin1String("PAF"));
  // Hiding the column has a second effect: gravarCliente reads the hidden state back as
  // ColunaEmpresa for the check of the customer.
  DbgCliente->setColumnHidden(1, p.MultiEmpresa.Text == QLatin1String("N"));
  try {
    lerClientes(m_dados.Abrir());
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível ler os clientes: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  DestacarTituloGrade(DbgCliente, 0x000000, 0x00FFFF, -1);
  Paginas->setCurrentIndex(0);
  ListaImpressao->setCurrentRow(0);
  showMaximized();
  raise();
  activateWindow();
  DbgCliente->setFocus();
}

// Puts a list into the grid and places the cursor on the customer `recno`, or on the first row
// when it is 0 or not in the list. The row signal is held back by m_carregando, so that
// clienteMudou runs once, at the end, even when the row number stays the same but the customer
// behind it is another.
void TCadOtica::lerClientes(std::shared_ptr<TConsulta> lista, qint64 recno) {
  m_carregando = true;
  int atual = 0;
  if (recno)
    for (lista->First(); !lista->Eof(); lista->Next())
      if (lista->Fields(0).AsInteger() == recno) {
        // RecNo counts from 1 and the rows of the model from 0, so record 3 is row 2.
        atual = lista->RecNo() - 1;
        break;
      }
  Clientes->Definir(std::move(lista));
  // An empty list gets no current cell; recnoAtual then answers 0 and clienteMudou shows blank
  // fields and no prescriptions.
  if (!Clientes->Vazio()) DbgCliente->setCurrentIndex(Clientes->index(atual, 0));
  m_carregando = false;
  clienteMudou();
}

int TCadOtica::LinhaCliente() const { return DbgCliente->currentIndex().isValid() ? DbgCliente->currentIndex().row() : -1; }

// 0 means that there is no customer, and the callers test for it before editing, inserting a
// prescription or reading.
qint64 TCadOtica::recnoAtual() const {
  const int l = LinhaCliente();
  return l >= 0 && l < Clientes->rowCount() ? Clientes->Linha(l).Recno : 0;
}

// Reads the list again in the chosen order and returns to `recno`. With a filter all matches are
// read and the title counts them; without one at most kLimiteLista rows are read, while the title
// still gets the full number in the table.
void TCadOtica::recarregarOrdenado(qint64 recno) {
  try {
    if (!m_filtro.Vazia()) {
      auto lista = m_dados.Ler(m_filtro, m_ordem, 0);
      // Counted before the list is moved into lerClientes, since the pointer is empty after that.
      const int n = lista->RecordCount();
      lerClientes(std::move(lista), recno);
      setWindowTitle(RegrasCliente::TituloLista(n, true));
    } else {
      const int total = m_dados.Contar();
      lerClientes(m_dados.Ler({}, m_ordem, total > RegrasCliente::kLimiteLista ? RegrasCliente::kLimiteLista : 0), recno);
      setWindowTitle(RegrasCliente::TituloLista(total, false));
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível ler os clientes: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  // indexOf answers -1 while the order is no column of the grid, the same value Editar passes for
  // a list just opened.
  DestacarTituloGrade(DbgCliente, 0x000000, 0x00FFFF, int(RegrasOtica::ColunasGrade().indexOf(m_ordem)));
}

// Follows the cursor: reads the whole record of the row and its prescriptions and puts the
// customer side back to Navegacao. A change begun on the row before ends here, as m_cliente is
// read anew. Code that reloads the list after an insertion has to leave Insercao first, because
// this returns at once in that state to keep the customer being entered.
void TCadOtica::clienteMudou() {
  if (m_estadoCliente == Estado::Insercao) return;
  status(QString());
  m_estadoCliente = Estado::Navegacao;
  m_fantasiaAntiga.clear();
  const qint64 recno = recnoAtual();
  m_cliente = {};
  try {
    // When the record is no longer there, or reading it fails, m_cliente stays empty and the
    // fields are shown blank instead of keeping those of the row before.
    if (recno) m_cliente = TClientesDados(hub().VarnelRede).Ler(recno).value_or(RegrasCliente::TCliente{});
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  // Kept as it was read, beside the copy that gets changed; gravarCliente passes both to
  // GravarCliente.
  m_clienteLido = m_cliente;
  mostrarCliente();
  carregarReceitas();
}

void TCadOtica::mostrarCliente() {
  // The earlier value is put back at the end instead of false, so a caller that is still loading
  // does not have its guard taken down here.
  const bool carregando = m_carregando;
  m_carregando = true;
  for (auto& [coluna, campo] : CamposCliente) campo->setText(m_cliente.Valor(coluna));
  MemoHistorico->setPlainText(m_cliente.Valor(QStringLiteral("historico")));
  m_carregando = carregando;
}

// Reads the prescriptions of the current customer again and drops unsaved changes to them. The
// cursor goes to the row with `recno`, or to the last one when none matches: of three rows, the
// second one's number gives row 1 and an unknown number row 2. An empty list leaves m_linhaReceita
// at -1, which the other methods take as no prescription.
void TCadOtica::carregarReceitas(qint64 recno) {
  m_carregando = true;
  try {
    m_receitas = recnoAtual() ? m_dados.Receitas(recnoAtual()) : std::vector<TReceita>{};
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    m_receitas.clear();
  }
  m_estadoReceita = Estado::Navegacao;
  DbgReceita->setRowCount(int(m_receitas.size()));
  int atual = int(m_receitas.size()) - 1;
  for (int i = 0; i < int(m_receitas.size()); ++i) {
    const TReceita& r = m_receitas[size_t(i)];
    DbgReceita->setItem(i, 0, new QTableWidgetItem(r.Data.toString(QStringLiteral("dd/MM/yyyy"))));
    DbgReceita->setItem(i, 1, new QTableWidgetItem(r.NomeMedico));
    for (int c = 0; c < 2; ++c)
      if (i % 2 == 0) DbgReceita->item(i, c)->setBackground(corParOtica());
    if (r.Recno == recno) atual = i;
  }
  m_linhaReceita = atual;
  // Stays in the column the user was in; a grid that has had no current cell reports -1 and gets
  // column 0.
  if (atual >= 0) DbgReceita->setCurrentCell(atual, DbgReceita->currentColumn() < 0 ? 0 : DbgReceita->currentColumn());
  DestacarTituloGrade(DbgReceita, 0x000000, 0x00FFFF, -1);
  m_carregando = false;
  mostrarReceita();
}

void TCadOtica::mostrarReceita() {
  const bool carregando = m_carregando;
  m_carregando = true;
  // Stays a blank prescription when no row is current, so the measures and notes are emptied and
  // do not show those of another customer.
  TReceita r;
  if (m_linhaReceita >= 0 && m_linhaReceita < int(m_receitas.size())) r = m_receitas[size_t(m_linhaReceita)];
  for (auto& [coluna, campo] : Medidas) campo->setText(r.Medidas.value(coluna));
  MemoObs->setPlainText(r.Obs);
  m_carregando = carregando;
}

void TCadOtica::status(const QString& texto) { BarraStatus->setText(texto); }
QString TCadOtica::Status() const { return BarraStatus->text(); }

// Keeps m_receitasAtivas, by which insertion, cancelling and deletion know their half of the
// window. Focus in a panel, in another window or nowhere changes nothing, so a message box does
// not switch sides. With the first page showing, any other widget of the window outside the
// customer grid counts as the prescription side.
void TCadOtica::focoMudou(QWidget* novo) {
  if (!novo || !isAncestorOf(novo) || PnFiltro->isAncestorOf(novo) || PnImpressao->isAncestorOf(novo)) return;
  if (novo == DbgCliente || Paginas->widget(1)->isAncestorOf(novo))
    m_receitasAtivas = false;
  else if (novo == DbgReceita || Paginas->currentIndex() == 0)
    m_receitasAtivas = true;
}

// Answers whether a change may go on. True also comes back during loading and when an edit or
// insertion is already running, so the right and the question are put just once per edit. On false
// the caller has to undo what was typed.
bool TCadOtica::iniciarEdicaoCliente() {
  if (m_carregando || m_estadoCliente != Estado::Navegacao) return true;
  if (!recnoAtual()) return false;
  if (!hub().TemDireito(QStringLiteral("AeiAlterarCliente"))) {
    MostrarMensagem(apelido() + QStringLiteral(" Você não tem Direito a Alterar este arquivo, operação Abortada !!!"),
                    kAtencao, QStringLiteral("OK"));
    return false;
  }
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Realmente alterar este Arquivo ?"), kResponda,
                      QStringLiteral("?")) != QLatin1String("SIM"))
    return false;
  // The stored name is kept because the user may type over it: GravarCliente is given the old one
  // beside the new, and BtExcluirClick deletes by it.
  m_fantasiaAntiga = m_cliente.Valor(QStringLiteral("fantasia"));
  m_estadoCliente = Estado::Edicao;
  status(QStringLiteral("Alteração"));
  return true;
}

void TCadOtica::campoClienteEditado(const QString& coluna) {
  if (m_carregando) return;
  if (!iniciarEdicaoCliente()) {
    // The key is already in the field when this runs, so a refusal redraws the page from
    // m_cliente, which still holds the values before it.
    mostrarCliente();
    return;
  }
  // The extra right for the name applies to an existing customer only, since a new one has to be
  // given a name. A refusal puts this one field back and leaves the rest of the edit running.
  if (coluna == QLatin1String("fantasia") && m_estadoCliente == Estado::Edicao &&
      !hub().TemDireito(QStringLiteral("ClienteAlterarCampos"))) {
    MostrarMensagem(apelido() + QStringLiteral(", Você não direito de Alterar este campo !!!"),
                    QStringLiteral("Atenção !!!"), QStringLiteral("OK"));
    m_carregando = true;
    CamposCliente.at(coluna)->setText(m_cliente.Valor(coluna));
    m_carregando = false;
  }
}

void TCadOtica::dataDigitada() {
  QLineEdit* campo = CamposCliente.at(QStringLiteral("nascimento"));
  if (m_carregando || m_estadoCliente == Estado::Navegacao) return;
  const QString t = campo->displayText();
  // displayText keeps the blanks of the mask, so an empty date reads as blanks and slashes and
  // starts with a blank. It is cleared without a message, while a filled one such as 31/02/2020 is
  // reported first.
  if (t.isEmpty() || t.at(0) == QLatin1Char(' ')) {
    campo->clear();
    return;
  }
  if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid()) {
    MostrarMensagem(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"));
    campo->clear();
  }
}

// Checks the number as soon as the field is left, on a copy holding the typed number and name, so
// a refusal leaves m_cliente untouched. No answer from ChecarCpf means accepted; a refusal with an
// empty text is carried out without a further message.
void TCadOtica::cpfDigitado() {
  if (m_carregando || m_estadoCliente == Estado::Navegacao) return;
  QLineEdit* campo = CamposCliente.at(QStringLiteral("cpf"));
  RegrasCliente::TCliente c = m_cliente;
  c.Definir(QStringLiteral("cpf"), campo->text());
  c.Definir(QStringLiteral("fantasia"), CamposCliente.at(QStringLiteral("fantasia"))->text());
  RegrasCliente::TOpcoesCliente opcoes;
  opcoes.PaisInstalacao = hub().GlobalPais.Text;
  if (hub().OpcaoAtiva(QStringLiteral("clientepermitecpfigual"))) opcoes.Ligadas << QStringLiteral("clientepermitecpfigual");
  RegrasCliente::TConsultasCliente consultas;
  TClientesDados dados(hub().VarnelRede);
  consultas.FantasiaDeOutro = [&](const QString& coluna, const QString& valor, qint64 exceto) {
    return dados.FantasiaDeOutro(coluna, valor, exceto);
  };
  const auto recusa = RegrasCliente::ChecarCpf(c, opcoes, consultas, apelido(), [](const RegrasCliente::TRecusa& r) {
    return MostrarMensagem(r.Texto, kResponda, QStringLiteral("?"));
  });
  if (!recusa) return;
  if (!recusa->Texto.isEmpty()) MostrarMensagem(recusa->Texto, kAtencao, recusa->Tipo);
  // The page comes first, because a field on a hidden page cannot take the focus.
  Paginas->setCurrentIndex(1);
  m_carregando = true;
  campo->setText(m_cliente.Valor(QStringLiteral("cpf")));
  m_carregando = false;
  campo->setFocus();
}

// Fills the address from the postal code table. It does nothing when the code is empty or the same
// as in the record, so passing through the field does not overwrite an address corrected by hand.
void TCadOtica::cepDigitado() {
  if (m_carregando || m_estadoCliente == Estado::Navegacao) return;
  const QString cep = CamposCliente.at(QStringLiteral("cep"))->text();
  if (cep == m_cliente.Valor(QStringLiteral("cep")) || cep.trimmed() == QLatin1String("-")) return;
  TClientesDados dados(hub().VarnelRede);
  hub().Aviso(QStringLiteral("Localizando CEP"));
  std::optional<TCep> achado;
  try {
    achado = dados.BuscarCep(cep);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  hub().Aviso(QString());
  if (!achado) {
    MostrarMensagem(apelido() + QStringLiteral(", não encontrei o CEP [") + cep +
                        QStringLiteral("] na tabela de CEP assim que puder faça o cadastro desse novo CEP !!!"),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  // Sees to the district and street type before they go into the fields. An error here is just
  // logged and the address is still filled in.
  try {
    dados.GarantirValor(QStringLiteral("bairro"), QStringLiteral("bairro"), achado->Bairro);
    dados.GarantirValor(QStringLiteral("logradouro"), QStringLiteral("logradouro"), achado->TipoLogradouro);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  const QString endereco = CamposCliente.at(QStringLiteral("endereco"))->text().trimmed();
  // Asks only when a different street would be replaced; an empty or equal one is filled without a
  // question. Any answer but "SIM" leaves all five address fields as they are, not just the
  // street.
  if (!endereco.isEmpty() && endereco != achado->Logradouro &&
      MostrarMensagem(apelido() + QStringLiteral(", já existe um endereço cadastrado [") + endereco +
                          QStringLiteral("] deseja substitur por [") + achado->Logradouro + QStringLiteral("] ?"),
                      kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  // setText does not raise textEdited, so filling these asks no further questions. The values
  // reach the record when gravarCliente collects the fields.
  CamposCliente.at(QStringLiteral("endereco"))->setText(achado->Logradouro);
  CamposCliente.at(QStringLiteral("bairro"))->setText(achado->Bairro);
  CamposCliente.at(QStringLiteral("logradouro"))->setText(achado->TipoLogradouro);
  CamposCliente.at(QStringLiteral("uf"))->setText(achado->Uf);
  CamposCliente.at(QStringLiteral("cidade"))->setText(achado->Cidade);
  // The country has no field on the page, so it goes straight into m_cliente, the record
  // gravarCliente starts its copy from.
  if (m_cliente.Valor(QStringLiteral("pais")).isEmpty()) m_cliente.Definir(QStringLiteral("pais"), QStringLiteral("BRASIL"));
}

// True means that saving may go on, also when there was nothing to save; BtSalvarClick relies on
// that to reach the prescription. The values are collected in a copy, so after a refusal or an
// error m_cliente is unchanged and the edit is still open.
bool TCadOtica::gravarCliente() {
  if (m_estadoCliente == Estado::Navegacao) return true;
  RegrasCliente::TCliente c = m_cliente;
  for (const auto& [coluna, campo] : CamposCliente) {
    QString v = campo->text().trimmed();
    if (coluna == QLatin1String("cpf") && v == QLatin1String("..-")) v.clear();
    if (coluna == QLatin1String("cep") && v == QLatin1String("-")) v.clear();
    if (coluna == QLatin1String("nascimento") && v == QLatin1String("//")) v.clear();
    if (kMaiusculasOtica.contains(coluna)) v = RotinasTexto::TextoMaiusculo(v);
    if (coluna == QLatin1String("email")) v = v.toLower();
    c.Definir(coluna, v);
  }
  c.Definir(QStringLiteral("historico"), MemoHistorico->toPlainText());
  // Comes after the loop so that the name is taken over from the trimmed text in capitals.
  if (m_estadoCliente == Estado::Insercao && c.Valor(QStringLiteral("nome")).isEmpty())
    c.Definir(QStringLiteral("nome"), c.Valor(QStringLiteral("fantasia")));
  TFormProceda& p = hub();
  RegrasOtica::TOpcoesOtica opcoes;
  opcoes.MultiEmpresa = p.MultiEmpresa.Text == QLatin1String("S");
  opcoes.ColunaEmpresa = !DbgCliente->isColumnHidden(1);
  opcoes.EmpresasVisiveis = p.EmpresaVisivel;
  TClientesDados dados(p.VarnelRede);
  // The rules get the database and the character test as functions. The customer's own Recno goes
  // along so that an unchanged name does not count as taken by another record.
  const auto recusa = RegrasOtica::ChecarCliente(
      {c.Valor(QStringLiteral("fantasia")), c.Valor(QStringLiteral("nome")), c.Valor(QStringLiteral("empresa")), c.Recno},
      opcoes, [](const QString& t) { return RotinasValidacao::CaracterEspecial(t); },
      [&dados](const QString& f, qint64 r) { return dados.FantasiaDeOutro(QStringLiteral("fantasia"), f, r).has_value(); });
  if (recusa) {
    MostrarMensagem((recusa->SemApelido ? QString() : apelido()) + recusa->Texto, kAtencao, QStringLiteral("OK"));
    Paginas->setCurrentIndex(1);
    // The refusal can name a column without a field on this page, for which at() would throw.
    if (CamposCliente.count(recusa->Coluna)) CamposCliente.at(recusa->Coluna)->setFocus();
    return false;
  }
  try {
    const qint64 recno = m_dados.GravarCliente(m_clienteLido, c, m_fantasiaAntiga, [&p](const QString& aviso) { p.Aviso(aviso); });
    if (m_estadoCliente == Estado::Insercao)
      p.RegistraLog(QStringLiteral("Inclusão de Clientes"),
                    QStringLiteral("Incluído cliente ") + c.Valor(QStringLiteral("fantasia")) +
                        QStringLiteral(" Vencimento=") + c.Valor(QStringLiteral("vencimento")) +
                        QStringLiteral(" Limite=") + c.Valor(QStringLiteral("limitecredito")));
    // Has to precede the reload: in Insercao clienteMudou returns at once and the new customer
    // would not be read.
    m_estadoCliente = Estado::Navegacao;
    m_fantasiaAntiga.clear();
    // Noted before the reload, which runs carregarReceitas and so moves the cursor to the last
    // prescription. Afterwards the number leads back to the same one, and the state tells whether
    // that applies.
    const qint64 receita = m_linhaReceita >= 0 && m_linhaReceita < int(m_receitas.size())
                               ? m_receitas[size_t(m_linhaReceita)].Recno
                               : 0;
    const Estado estadoReceita = m_estadoReceita;
    // The first caption still on the window tells that the list is the one read on opening; once a
    // title with a count has replaced it, the chosen order and filter are used again.
    if (m_filtro.Vazia() && windowTitle() == QStringLiteral("Ótica - Cadastro de médições"))
      lerClientes(m_dados.Abrir(), recno);
    else
      recarregarOrdenado(recno);
    if (estadoReceita == Estado::Navegacao) carregarReceitas(receita);
    // After the reload, because clienteMudou clears the status text.
    status(QStringLiteral("Gravado"));
  } catch (const ErroBanco& e) {
    // Takes down a notice that the saving may have put up through the function passed to it.
    p.Aviso(QString());
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o cliente, nada foi alterado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

// Starts the edit of the current prescription, without a question or a right of its own. The
// columns are noted before any change reaches m_receitas; gravarReceita passes them on as the
// earlier state. False means there is no row to edit.
bool TCadOtica::iniciarEdicaoReceita() {
  if (m_carregando || m_estadoReceita != Estado::Navegacao) return true;
  if (m_linhaReceita < 0 || m_linhaReceita >= int(m_receitas.size())) return false;
  m_estadoReceita = Estado::Edicao;
  m_receitaLida = TOticaDados::ColunasReceita(m_receitas[size_t(m_linhaReceita)]);
  return true;
}

void TCadOtica::lerReceitaDaTela(TReceita& r) const {
  for (const auto& [coluna, campo] : Medidas) r.Medidas[coluna] = campo->text();
  r.Obs = MemoObs->toPlainText();
}

bool TCadOtica::gravarReceita() {
  if (m_estadoReceita == Estado::Navegacao || m_linhaReceita < 0 || m_linhaReceita >= int(m_receitas.size()))
    return true;
  // A reference into the list: the typed values stay in it when the check refuses them.
  // carregarReceitas replaces the list, so `r` must not be used after that call.
  TReceita& r = m_receitas[size_t(m_linhaReceita)];
  lerReceitaDaTela(r);
  if (const auto recusa = RegrasOtica::ChecarReceita(CamposCliente.at(QStringLiteral("fantasia"))->text(), r.Medico,
                                                     r.Data.isValid())) {
    if (recusa->Cliente) {
      DbgCliente->setFocus();
    } else {
      Paginas->setCurrentIndex(0);
      DbgReceita->setFocus();
    }
    MostrarMensagem(apelido() + recusa->Texto, kAtencao, QStringLiteral("OK"));
    return false;
  }
  try {
    // A new prescription has no earlier columns, so a null pointer is passed in place of
    // m_receitaLida.
    const qint64 recno = m_dados.GravarReceita(r, m_estadoReceita == Estado::Edicao ? &m_receitaLida : nullptr);
    carregarReceitas(recno);
    status(QStringLiteral("Gravado"));
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar a receita, nada foi alterado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

void TCadOtica::BtSalvarClick() {
  // Tested here too because a call from other code does not pass through the button; an open panel
  // turns it off.
  if (!BtSalvar->isEnabled()) return;
  // A customer that was refused or could not be written stops here, and the prescription keeps its
  // pending changes.
  if (!gravarCliente()) return;
  gravarReceita();
}

// Drops the changes of the active half only. Prescriptions are read again with the cursor on the
// same one; for the customer the state is reset first, or clienteMudou would return at once during
// an insertion.
void TCadOtica::BtCancelarClick() {
  if (m_receitasAtivas) {
    carregarReceitas(m_linhaReceita >= 0 && m_linhaReceita < int(m_receitas.size())
                         ? m_receitas[size_t(m_linhaReceita)].Recno
                         : 0);
  } else {
    m_estadoCliente = Estado::Navegacao;
    m_fantasiaAntiga.clear();
    // With no stored customer to go back to, the one being entered is dropped and the fields are
    // emptied.
    if (Clientes->Vazio() || recnoAtual() == 0) {
      m_cliente = {};
      mostrarCliente();
    } else {
      clienteMudou();
    }
  }
  status(QString());
}

// Does one of three things: a new prescription when that half is active, the first customer when
// the list is empty, and otherwise the customer account screen, from which the user may come back
// with another customer.
void TCadOtica::BtIncluirClick() {
  if (BtIncluir->isHidden()) return;
  if (m_receitasAtivas) {
    if (!recnoAtual() || m_estadoReceita != Estado::Navegacao) return;
    // Set until the row is complete, because setCurrentCell would otherwise run the handler of the
    // cell change in the middle of the insertion.
    m_carregando = true;
    TReceita r;
    r.Cliente = recnoAtual();
    r.Data = QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
    // The working date of the program comes first; the computer's date stands in when that text is
    // no valid date.
    if (!r.Data.isValid()) r.Data = QDate::currentDate();
    m_receitas.push_back(r);
    // Taken before the insertion, so it is the index of the new grid row and also that of the
    // entry just appended to m_receitas; the two have to stay in step, since m_linhaReceita
    // indexes both.
    const int linha = DbgReceita->rowCount();
    DbgReceita->insertRow(linha);
    DbgReceita->setItem(linha, 0, new QTableWidgetItem(r.Data.toString(QStringLiteral("dd/MM/yyyy"))));
    DbgReceita->setItem(linha, 1, new QTableWidgetItem);
    m_linhaReceita = linha;
    m_estadoReceita = Estado::Insercao;
    DbgReceita->setCurrentCell(linha, 0);
    m_carregando = false;
    mostrarReceita();
    Paginas->setCurrentIndex(0);
    DbgReceita->setFocus();
    status(QStringLiteral("Inclusão"));
    return;
  }
  if (Clientes->Vazio()) {
    // An empty list takes its first customer here.
    TFormProceda& p = hub();
    RegrasCliente::TPadroesNovo padroes;
    padroes.Estado = p.EstadoEmpresa.Text;
    padroes.Cidade = p.CidadePadrao.Text;
    padroes.Empresa = p.EmpresaPadrao.Text;
    padroes.Pais = p.GlobalPais.Text;
    m_cliente = RegrasCliente::NovoCliente(padroes);
    m_cliente.Definir(QStringLiteral("tipocli"), QStringLiteral("BOM"));
    m_cliente.Definir(QStringLiteral("contribuinte"), QStringLiteral("T"));
    if (p.OpcaoAtiva(QStringLiteral("SugiraCodigoCliente")))
      m_cliente.Definir(QStringLiteral("codigo"), TGenericoDb().ProximoCodigoCliente());
    m_estadoCliente = Estado::Insercao;
    mostrarCliente();
    Paginas->setCurrentIndex(1);
    CamposCliente.at(QStringLiteral("fantasia"))->setFocus();
    status(QStringLiteral("Inclusão"));
    return;
  }
  // Otherwise the customer account screen, on the current customer.
  TFormProceda& p = hub();
  const QString empresa = m_cliente.Valor(QStringLiteral("empresa")).isEmpty() ? p.EmpresaPadrao.Text
                                                                                : m_cliente.Valor(QStringLiteral("empresa"));
  // This text is how the other screen hands back its choice. It is cleared first so that an
  // earlier choice is not mistaken for a new one; left empty, the list stays as it is.
  p.VidaCliente.Text.clear();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TVidaCliente.VidaMostrar"),
                            {m_cliente.Valor(QStringLiteral("fantasia")), empresa, QString(), QString(),
                             QStringLiteral("Caixa"), QStringLiteral("NAO"), QString()});
  const QString escolhido = p.VidaCliente.Text.trimmed();
  if (!escolhido.isEmpty()) {
    try {
      auto lista = m_dados.Abrir();
      qint64 recno = 0;
      // The screen returns a name, so the number is looked up in the freshly read list, ignoring
      // case. A name not found leaves 0, which puts the cursor on the first row.
      for (lista->First(); !lista->Eof(); lista->Next())
        if (lista->Fields(1).AsString().compare(escolhido, Qt::CaseInsensitive) == 0) {
          recno = lista->Fields(0).AsInteger();
          break;
        }
      lerClientes(std::move(lista), recno);
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  DbgCliente->setFocus();
}

// Works on the customer half only and does nothing while the prescriptions are active. Whether the
// question is asked depends on the option confirmaexclusao.
void TCadOtica::BtExcluirClick() {
  if (!BtExcluir->isEnabled() || BtExcluir->isHidden() || m_receitasAtivas) return;
  if (Clientes->Vazio()) {
    MostrarMensagem(apelido() + QStringLiteral(", Não Existe nada a Excluir, Arquivo Vazio !!!"), kAtencao,
                    QStringLiteral("OK"));
    return;
  }
  if (hub().OpcaoAtiva(QStringLiteral("confirmaexclusao")) &&
      MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), kResponda, QStringLiteral("?")) !=
          QLatin1String("SIM"))
    return;
  // During an edit the name from before the change is used, not the one being typed.
  const QString fantasia =
      m_fantasiaAntiga.isEmpty() ? Clientes->Linha(LinhaCliente()).Fantasia : m_fantasiaAntiga;
  try {
    const QString recusa = m_dados.ExcluirCliente(recnoAtual(), fantasia);
    // A text in the answer is the reason for a refusal; it is shown and the list is left alone.
    if (!recusa.isEmpty()) {
      MostrarMensagem(recusa, kAtencao, QStringLiteral("OK"));
      return;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível excluir o cliente: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return;
  }
  m_fantasiaAntiga.clear();
  BtRefreshClick();
}

// Ends a customer edit and reads the list again, returning to the same customer. After a deletion
// the number is no longer found, so the cursor goes to the first row.
void TCadOtica::BtRefreshClick() {
  m_estadoCliente = Estado::Navegacao;
  const qint64 recno = recnoAtual();
  if (m_filtro.Vazia() && !windowTitle().contains(QStringLiteral("Cliente(s)"))) {
    try {
      lerClientes(m_dados.Abrir(), recno);
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  } else {
    recarregarOrdenado(recno);
  }
}

void TCadOtica::DbgClienteTitleClick(int coluna) {
  if (m_estadoCliente == Estado::Insercao) {
    MostrarMensagem(apelido() + QStringLiteral(" Você está em modo de Inclusão não é possível redefinir order de exibição !!!"),
                    kAtencao, QStringLiteral("OK"));
    DbgCliente->setFocus();
    return;
  }
  const QString campo = RegrasOtica::CampoOrdem(RegrasOtica::ColunasGrade().value(coluna));
  // An empty answer means that the column offers no sorting; the order in use stays.
  if (campo.isEmpty()) return;
  m_ordem = campo;
  recarregarOrdenado(recnoAtual());
}

// Closes an open panel first, so the two are never shown together. fecharPaineis also turns the
// buttons and the painting of the grid back on, so callers have to switch theirs off after this
// call, not before.
void TCadOtica::abrirPainel(QFrame* painel, QWidget* foco) {
  fecharPaineis();
  AbrirPainelCadastro(painel, foco, 380);
}

void TCadOtica::fecharPaineis() {
  const bool havia = PnFiltro->isVisible() || PnImpressao->isVisible();
  PnFiltro->hide();
  PnImpressao->hide();
  BtSalvar->setEnabled(true);
  BtFiltro->setEnabled(true);
  DbgCliente->setUpdatesEnabled(true);
  // The focus returns to the customers only if a panel was showing; otherwise it stays where it
  // was.
  if (havia) DbgCliente->setFocus();
}

void TCadOtica::BtFiltroClick() {
  if (!BtFiltro->isEnabled()) return;
  abrirPainel(PnFiltro, EdFiltroCliente);
  BtSalvar->setEnabled(false);
  BtFiltro->setEnabled(false);
}

void TCadOtica::FiltrarClick() {
  // In capitals, as typed otherwise: an apostrophe is looked for too.
  m_filtro = RegrasOtica::Filtro(EdFiltroCliente->text().trimmed().toUpper(), EdFiltroAnimal->text().trimmed().toUpper());
  BtFiltro->setText(m_filtro.Vazia() ? QStringLiteral("&Filtro") : QStringLiteral("&Filtro Ativo"));
  fecharPaineis();
  // Called without a number, so the cursor starts on the first match. m_filtro stays in force for
  // later sorting, refreshing and saving; two empty fields lead back to the unfiltered list.
  recarregarOrdenado();
}

void TCadOtica::CancelarFiltroClick() {
  m_filtro = {};
  BtFiltro->setText(QStringLiteral("&Filtro"));
  fecharPaineis();
  try {
    // The limit 0 reads all customers, unlike the unfiltered branch of recarregarOrdenado, which
    // stops at kLimiteLista. The chosen order is kept.
    auto lista = m_dados.Ler({}, m_ordem, 0);
    const int n = lista->RecordCount();
    lerClientes(std::move(lista));
    setWindowTitle(RegrasCliente::TituloLista(n, true));
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
}

void TCadOtica::BtPreviewClick() {
  if (BtPreview->isHidden()) return;
  abrirPainel(PnImpressao, ListaImpressao);
  BtSalvar->setEnabled(false);
  // The customer grid is not painted while the panel is open; fecharPaineis turns painting on
  // again, so each way out of the panel has to go through it.
  DbgCliente->setUpdatesEnabled(false);
}

void TCadOtica::SigaImpressaoClick() {
  if (ListaImpressao->currentRow() != 0) {
    fecharPaineis();
    return;
  }
  TFormProceda& p = hub();
  // The customer is taken from the current prescription. Without one the number is 0 and the query
  // is expected to find nothing, which ends in the message about missing prescriptions.
  const qint64 cliente = m_linhaReceita >= 0 && m_linhaReceita < int(m_receitas.size())
                             ? m_receitas[size_t(m_linhaReceita)].Cliente
                             : 0;
  // Every prescription of the customer, each with its doctor.
  const QString sql =
      QStringLiteral("select o.*,c.fantasia,c.nome as nomecliente,c.cpf,c.fonecomercial,c.foneresidencial,"
                     "d.nome as nomemedico from otica o join cliente c on c.recno=o.cliente "
                     "left join dentista d on d.recno=o.medico where o.cliente=") +
      QString::number(cliente) + QStringLiteral(" order by o.data,o.recno");
  // Starts as true so that a query that fails ends like an empty one, with the message and the
  // panel still open.
  bool vazio = true;
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(sql);
    q.Open();
    vazio = q.IsEmpty();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  if (vazio) {
    MostrarMensagem(apelido() + RegrasOtica::kSemReceitas, kAtencao, QStringLiteral("OK"));
    ListaImpressao->setFocus();
    return;
  }
  {
    // The block keeps the data sets alive until the printing call has returned. The name has to
    // match the one written in the template, since its detail band and field marks refer to it.
    TConjuntosModelo c(p.VarnelRede);
    const QString nome = QStringLiteral("frxDBListOticaRegistrosDeReceita");
    c.Abrir(nome, sql);
    ConjuntoModeloRelatorio() = ConjuntosModeloRelatorio().value(nome);
    ModelosFastReport::Garantir(RegrasOtica::kModeloHistorico, textoHistoricoOtica());
    ImprimirFastReport(RegrasOtica::kModeloHistorico, QStringLiteral("Histórico de medições oculares"),
                       p.NomeEmpresa.Text, QString(), ListaImpressao);
  }
  fecharPaineis();
}

void TCadOtica::BtMedicoClick() {
  if (!BtMedico->isEnabled()) return;
  // The doctors' window opens over this one, which stays on top.
  AbrirTabelaDentista(this);
}

void TCadOtica::PesquisarMedico() {
  if (m_linhaReceita < 0 || m_linhaReceita >= int(m_receitas.size())) return;
  // Before the search, so that m_receitaLida still holds the earlier doctor when the new one is
  // put into the row.
  if (!iniciarEdicaoReceita()) return;
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("dentista");
  a.Coluna1 = QStringLiteral("Nome");
  a.Titulo = QStringLiteral("Tabela de Médicos");
  a.ColunaRetorno = QStringLiteral("recno");
  a.Resultado = &escolhido;
  a.Dono = this;
  hub().PesquisaF3(a);
  // The search writes its choice into the local text before it returns. A search left without a
  // choice gives 0 and the doctor stays as he was.
  const qint64 medico = escolhido.trimmed().toLongLong();
  if (medico > 0) {
    TReceita& r = m_receitas[size_t(m_linhaReceita)];
    r.Medico = medico;
    try {
      r.NomeMedico = m_dados.NomeMedico(medico);
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
    m_carregando = true;
    DbgReceita->item(m_linhaReceita, 1)->setText(r.NomeMedico);
    m_carregando = false;
  }
  DbgReceita->setFocus();
}

void TCadOtica::closeEvent(QCloseEvent* evento) {
  m_filtro = {};
  evento->accept();
}

// Handles the keys of the window and its children; true means the key goes no further. The order
// is part of the behaviour: the panels come before the general keys, so Esc in a panel closes the
// panel and not the window, and Insert there adds nothing.
bool TCadOtica::eventFilter(QObject* objeto, QEvent* evento) {
  if (EventoCadastro(objeto, evento)) return true;
  if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  auto* w = qobject_cast<QWidget*>(objeto);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  try {
    // Swallowed so that Ctrl+Delete does not reach the widget with the focus.
    if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) return true;
    if (w && PnFiltro->isAncestorOf(w)) {
      if (k->key() == Qt::Key_Escape) {
        fecharPaineis();
        return true;
      }
      if (enter) {
        // Enter goes back and forth between these two fields; from the other widgets of the panel
        // it moves on as Tab does.
        if (w == EdFiltroAnimal)
          EdFiltroCliente->setFocus();
        else if (w == EdFiltroCliente)
          EdFiltroAnimal->setFocus();
        else
          focusNextChild();
        return true;
      }
      // Other keys go to the widget itself, and the window's own keys below are skipped while the
      // panel has the focus.
      return false;
    }
    if (w && PnImpressao->isAncestorOf(w)) {
      if (k->key() == Qt::Key_Escape) {
        fecharPaineis();
        return true;
      }
      if (enter) {
        SigaImpressaoClick();
        return true;
      }
      return false;
    }
    if (k->key() == Qt::Key_Insert && w && isAncestorOf(w)) {
      if (!BtIncluir->isHidden()) BtIncluirClick();
      return true;
    }
    if (objeto == DbgReceita && k->key() == Qt::Key_F3 && DbgReceita->currentColumn() == 1) {
      PesquisarMedico();
      return true;
    }
    // Stops Down on the last row. With an empty list the test is -1 >= -1 and holds as well.
    if (objeto == DbgCliente && k->key() == Qt::Key_Down && LinhaCliente() >= Clientes->rowCount() - 1) return true;
    // Typing on a customer's cell types into its field of "Dados do cliente".
    if (objeto == DbgCliente && !k->text().isEmpty() && k->text().at(0).isPrint() &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && recnoAtual()) {
      const QString coluna = RegrasOtica::ColunasGrade().value(DbgCliente->currentIndex().column());
      if (CamposCliente.count(coluna)) {
        QLineEdit* campo = CamposCliente.at(coluna);
        Paginas->setCurrentIndex(1);
        campo->setFocus();
        // The text is selected first, so the key sent next replaces the old value as it would in a
        // cell. It passes through this filter again, but with the field as its object, so this
        // branch is not taken twice.
        campo->selectAll();
        QKeyEvent copia(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
        QApplication::sendEvent(campo, &copia);
        return true;
      }
    }
    if (objeto == DbgReceita && k->key() == Qt::Key_Down && DbgReceita->currentRow() >= DbgReceita->rowCount() - 1)
      return true;
    if (k->key() == Qt::Key_Escape && w && (w == this || isAncestorOf(w))) {
      close();
      return true;
    }
    // Enter moves on like Tab. The customer's notes are left out so that it makes a new line
    // there.
    if (enter && w && isAncestorOf(w) && w != MemoHistorico) {
      if (objeto == DbgReceita && DbgReceita->currentColumn() == 0) {
        DbgReceita->setCurrentCell(DbgReceita->currentRow(), 1);
        return true;
      }
      if (objeto == DbgCliente) {
        const int c = DbgCliente->currentIndex().column();
        // Passes over hidden columns: with the second column hidden, Enter goes from column 0 to
        // 2. After the last column it falls through and the focus moves to the next widget.
        int proxima = c + 1;
        while (proxima < Clientes->columnCount() && DbgCliente->isColumnHidden(proxima)) ++proxima;
        if (proxima < Clientes->columnCount()) {
          DbgCliente->setCurrentIndex(Clientes->index(LinhaCliente(), proxima));
          return true;
        }
      }
      // A button gets Enter itself, so the focus does not move away from it.
      if (qobject_cast<QAbstractButton*>(w)) return false;
      focusNextChild();
      return true;
    }
  } catch (const EAbort&) {
    // An action broken off by EAbort counts as a handled key; the exception must not pass into
    // Qt's event loop.
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}
