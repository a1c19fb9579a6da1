/*
 * Runs the register-table window: a button bar, a grid bound to one query of the data module, and
 * tab pages showing chosen columns of the current row. The constructor builds the widgets; Editar
 * resets them through Geral, takes query, connection, statement and rights from the entry, then
 * calls DefineTabela, which binds, sizes and shows the window. sincronizarLinha and
 * mostrarLinhaNaPagina keep grid, pages and query on one row, while m_sincronizando and
 * m_preenchendo stop a side from answering changes made by this code. m_ligados ties page controls
 * to column names. A pending change is posted before a refresh or a close, and a refused post
 * stops both.
 */
#include "tabelas/telas/tabelas_admin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QIntValidator>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QRubberBand>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "shared/dados/configuracao.h"
#include "shared/entrada_recusada.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "tabelas/dados/gravacao_tabela.h"
#include "tabelas/regras/entradas_tabelas.h"
#include "tabelas/regras/f3_tabelas.h"
#include "tabelas/regras/paginas_tabelas.h"
#include "tabelas/telas/grade_auxiliar.h"
#include "tabelas/telas/regua_texto.h"
#include "tabelas/telas/tabela.h"

// One set for the program, not one per window: DefineTabela and Grid1TitleClick overwrite them.
// Grid1TitleClick puts FiltroTabela, as SQL text, between the table name and the order by clause.
QString TituloTabela, FiltroTabela, OrdemTabela;
// Grid column painted as the sorted one; -1 until DefineTabela first sets it to 0.
int ColunaOrdenada = -1;

namespace {

// The tax-situation table's connection: the workstation's once its entry
// switched it there (the operation-nature table follows it).
bool g_tributoLocalTabelas = false;

// Packs a colour with blue in the high byte and red in the low one, the form DestacarTituloGrade
// is given. Red 255, green 128, blue 0 gives 128 * 256 + 255 = 33023.
int corBgrTabelas(const QColor& c) { return (c.blue() << 16) | (c.green() << 8) | c.red(); }

// The height of a row of the "Dados Complementares" page.
constexpr int kAlturaLinhaTabelas = 46;

// Field colours: the field with the focus, a read-only one.
const QColor kCorFocoTabelas = CorDoValor(8454143);
const QColor kCorSomenteLeituraTabelas = CorDoValor(13158600);

// A button of the bar at its place (left and width before the window is
// adapted to the screen).
struct TBotaoBarraTabelas {
  // A pointer to the window's own button member. It lets the loops over the table create, colour
  // and refit the buttons through this->*Membro, so a new button needs just its member, a row here
  // and its click connection.
  QToolButton* TTabelasAdmin::*Membro;
  const char* Nome;
  int Esquerda, Largura;
  // Legenda and Dica are UTF-8 and are read with fromUtf8. The ampersand in a caption marks its
  // shortcut letter; showEvent removes it before measuring. An empty Dica gives the button no
  // tooltip.
  const char* Legenda;
  const char* Dica;
};

// Limpar and BtClonar both start at 505, BtGeraNumero and BtCaptura both at 551, so the two of a
// pair would cover each other if shown together. Geral hides these four before an entry is
// applied.
const TBotaoBarraTabelas kBarraTabelas[] = {
    {&TTabelasAdmin::Excluir, "Excluir", 8, 40, "&Excluir", "Excluir Item"},
    {&TTabelasAdmin::Cancelar, "Cancelar", 52, 42, "Cance&Lar", "Excluir Item"},
    {&TTabelasAdmin::Incluir, "Incluir", 98, 37, "Ins", "Incluir Item"},
    {&TTabelasAdmin::Gravar, "Gravar", 138, 40, "&Salvar", "Salvar Registro"},
    {&TTabelasAdmin::Imprimir, "Imprimir", 182, 42, "&Preview", "Preview de Impressão"},
    {&TTabelasAdmin::Alterar, "Alterar", 228, 42, "Alterar", ""},
    {&TTabelasAdmin::Refresh, "Refresh", 273, 42, "&Refresh", "Rearumar Arquivo"},
    {&TTabelasAdmin::BtTessara, "BtTessara", 318, 43, "Tessara", "Acesso a Ocorrências do Tessara"},
    {&TTabelasAdmin::BtMenuPaf, "BtMenuPaf", 365, 48, "PAF", "Menu fiscal PAF"},
    {&TTabelasAdmin::Sair, "Sair", 415, 40, "Esc", "Saída "},
    {&TTabelasAdmin::Filtro, "Filtro", 459, 42, "&Filtro", "Selecionar Clientes"},
    {&TTabelasAdmin::Limpar, "Limpar", 505, 42, "Limpar", "Limpar Imagem"},
    {&TTabelasAdmin::BtClonar, "BtClonar", 505, 45, "&Clonar", "Clonar Registros"},
    {&TTabelasAdmin::BtGeraNumero, "BtGeraNumero", 551, 76, "&Gerar Números",
     "Cria Númeração em função da Faixa Informada"},
    {&TTabelasAdmin::BtCaptura, "BtCaptura", 551, 47, "Capturar", "Clonar Produto"},
    {&TTabelasAdmin::Bloqueio, "Bloqueio", 631, 45, "&Bloqueio", "Bloquear acesso de usuários"},
    {&TTabelasAdmin::Desbloqueio, "Desbloqueio", 679, 60, "&Desbloqueio", "Liberar acesso de Usuários"},
    {&TTabelasAdmin::ListaEmail, "ListaEmail", 742, 75, "Lista Email", "Gera Arquivo com Lista de Email"},
};

// The glyph files of the "bmp" folder and the buttons that show them.
const struct {
  // Looked up in the "bmp" folder under the program's folder; a file that does not exist is passed
  // over.
  const char* Arquivo;
  // Up to three buttons share one picture. Places left out of the braces are null member pointers,
  // which carregarFiguras has to skip before using them.
  QToolButton* TTabelasAdmin::*Botoes[3];
} kFigurasTabelas[] = {
    {"clone.bmp", {&TTabelasAdmin::BtClonar}},
    {"lista.bmp", {&TTabelasAdmin::ListaEmail}},
    {"preview.bmp", {&TTabelasAdmin::Imprimir}},
    {"alterar.bmp", {&TTabelasAdmin::Alterar}},
    {"filtrar.bmp", {&TTabelasAdmin::Filtro}},
    {"excluir.bmp", {&TTabelasAdmin::Excluir}},
    {"incluir.bmp", {&TTabelasAdmin::Incluir}},
    {"tessara.bmp", {&TTabelasAdmin::BtTessara}},
    {"contagem.bmp", {&TTabelasAdmin::BtGeraNumero}},
    {"captura.bmp", {&TTabelasAdmin::BtCaptura}},
    {"cancelar.bmp", {&TTabelasAdmin::Cancelar, &TTabelasAdmin::BtCancelar}},
    {"refresh.bmp", {&TTabelasAdmin::Refresh}},
    {"gravar.bmp", {&TTabelasAdmin::Gravar}},
    {"del.bmp", {&TTabelasAdmin::Limpar}},
    {"siga.bmp", {&TTabelasAdmin::SigaFiltrar, &TTabelasAdmin::BtSigaClonar}},
    {"saida.bmp", {&TTabelasAdmin::Sair, &TTabelasAdmin::BtSaidaClonar, &TTabelasAdmin::SaidaFiltrarBordero}},
};

// The keys go back to the text once the box has finished with its Enter.
void voltarAoTexto(QTextEdit* texto) {
  // The queued call runs on a later turn of the event loop, after the combo box has finished its
  // own key handling; a direct setFocus would come in the middle of it. With the text as context
  // object, the call is dropped if the text is destroyed first.
  QMetaObject::invokeMethod(texto, [texto] { texto->setFocus(); }, Qt::QueuedConnection);
}

// The tool row of a formatted-text page: bold, italic, underline, the four
// alignments and the zoom of the page area.
QWidget* barraTextoTabelas(QWidget* pagina, QTextEdit* texto, int numero) {
  // The row asks for no width of its own: on a narrow page area its last
  // tools are cut off rather than the page area widened.
  auto* faixa = new QWidget(pagina);
  faixa->setObjectName(QStringLiteral("BarraWord%1").arg(numero));
  faixa->setMinimumWidth(1);
  faixa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // The lambda below captures pagina by reference, so from here on the tools become children of
  // the row instead of the page.
  pagina = faixa;
  auto* barra = new QHBoxLayout(faixa);
  barra->setContentsMargins(0, 0, 0, 0);
  barra->setSpacing(2);
  const auto botao = [&](const QString& nome, const QString& rotulo, const QString& dica) {
    auto* b = new QToolButton(pagina);
    // The page number ends the name, as in BtWordZoom2. The constructor, montarPaginas and
    // ampliarTexto find the zoom buttons by these names, so a renamed button would silently lose
    // its action.
    b->setObjectName(nome + QString::number(numero));
    b->setText(rotulo);
    b->setToolTip(dica);
    // A click on a tool leaves the focus in the text. This matters beyond comfort: a focus coming
    // back to the text passes through eventFilter, which posts the row pending in the grid.
    b->setFocusPolicy(Qt::NoFocus);
    barra->addWidget(b);
    return b;
  };
  QObject::connect(botao(QStringLiteral("BtWordNegrito"), QStringLiteral("N"), QStringLiteral("Negrito")),
                   &QToolButton::clicked, texto, [texto] {
                     // A toggle on the format at the cursor: a weight above Normal counts as bold,
                     // so a semi-bold text goes back to Normal rather than up to Bold.
                     texto->setFontWeight(texto->fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
                   });
  QObject::connect(botao(QStringLiteral("BtWordItalico"), QStringLiteral("I"), QStringLiteral("Itálico")),
                   &QToolButton::clicked, texto, [texto] { texto->setFontItalic(!texto->fontItalic()); });
  QObject::connect(botao(QStringLiteral("BtWordSublinhado"), QStringLiteral("S"), QStringLiteral("Sublinhado")),
                   &QToolButton::clicked, texto, [texto] { texto->setFontUnderline(!texto->fontUnderline()); });
  const struct {
    const char* nome;
    const char* rotulo;
    const char* dica;
    Qt::Alignment alinhamento;
  } alinhamentos[] = {{"BtWordEsquerda", "<", "Alinhar à esquerda", Qt::AlignLeft},
                      {"BtWordCentro", "=", "Centralizar", Qt::AlignHCenter},
                      {"BtWordDireita", ">", "Alinhar à direita", Qt::AlignRight},
                      {"BtWordJustificado", "|", "Justificar", Qt::AlignJustify}};
  // The alignment is copied into the lambda because the table is a local array, gone by the time a
  // button is clicked.
  for (const auto& a : alinhamentos)
    QObject::connect(botao(QLatin1String(a.nome), QLatin1String(a.rotulo), QString::fromUtf8(a.dica)),
                     &QToolButton::clicked, texto, [texto, al = a.alinhamento] { texto->setAlignment(al); });
  // The font and its size: they change the selection (or what is typed
  // next) and follow the text under the cursor.
  auto* fonte = new QFontComboBox(pagina);
  fonte->setObjectName(QStringLiteral("CbFonte%1").arg(numero));
  // Reached by the mouse, not by Tab. The Enter key of the window walks with focusNextChild, so it
  // passes over this box and the size box as well.
  fonte->setFocusPolicy(Qt::ClickFocus);
  fonte->setToolTip(QStringLiteral("Fonte"));
  // Narrow boxes: the bar must fit a page area of 40 % of a small screen.
  fonte->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  fonte->setMinimumContentsLength(7);
  barra->addWidget(fonte);
  auto* tamanho = new QComboBox(pagina);
  tamanho->setObjectName(QStringLiteral("CbTamanho%1").arg(numero));
  tamanho->setFocusPolicy(Qt::ClickFocus);
  tamanho->setToolTip(QStringLiteral("Tamanho"));
  tamanho->setEditable(true);
  tamanho->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  tamanho->setMinimumContentsLength(2);
  // Limits typed sizes to whole numbers from 1 to 400; the list below offers the usual ones, and
  // the box is editable for those in between.
  tamanho->setValidator(new QIntValidator(1, 400, tamanho));
  for (int t : QFontDatabase::standardSizes()) tamanho->addItem(QString::number(t));
  barra->addWidget(tamanho);
  QObject::connect(fonte, &QFontComboBox::textActivated, texto, [texto](const QString& familia) {
    // The format carries the family alone, so merging it leaves size, weight and colour of a mixed
    // selection as they are. textActivated comes from the user's choice, not from setCurrentFont,
    // so following the cursor does not rewrite the text.
    QTextCharFormat formato;
    formato.setFontFamilies({familia});
    texto->mergeCurrentCharFormat(formato);
    voltarAoTexto(texto);
  });
  QObject::connect(tamanho, &QComboBox::textActivated, texto, [texto](const QString& valor) {
    // Text that is not a number converts to 0 and is dropped here, since a font size must be above
    // zero.
    const double pontos = valor.toDouble();
    if (pontos <= 0) return;
    QTextCharFormat formato;
    formato.setFontPointSize(pontos);
    texto->mergeCurrentCharFormat(formato);
    voltarAoTexto(texto);
  });
  QObject::connect(texto, &QTextEdit::currentCharFormatChanged, fonte, [fonte, tamanho](const QTextCharFormat& f) {
    // Both boxes are silenced while they follow the cursor, so that showing the font of the text
    // is not taken for a choice of the user.
    const QSignalBlocker b1(fonte), b2(tamanho);
    fonte->setCurrentFont(f.font());
    tamanho->setEditText(QString::number(f.font().pointSizeF()));
  });
  // No click is connected here: the constructor finds the button by name and links it to
  // ampliarTexto. Its tooltip is more than help, as ampliarTexto reads it to know whether to
  // enlarge or reduce.
  botao(QStringLiteral("BtWordZoom"), QStringLiteral("^"), QStringLiteral("para cima"));
  barra->addStretch();
  return faixa;
}

// The right edge of a button of the bar (the bar starts at the window's edge).
int direitaTabelas(const QWidget* b) { return b->x() + b->width(); }

// Reads the Qt property, which line edits, plain-text edits and text edits share, so one test
// serves the three kinds. A widget without the property gives false.
bool somenteLeituraTabelas(const QWidget* w) { return w->property("readOnly").toBool(); }

// Changes the background role alone on a copy of the widget's palette, keeping its text and
// selection colours.
void pintarCampoTabelas(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, cor);
  w->setPalette(p);
}

}  // namespace

// Builds the widgets once and binds nothing: the window stays without a query until Editar reaches
// DefineTabela. Geral comes last because it touches the bar, the pages, the detail grid and the
// panels, which must exist by then.
TTabelasAdmin::TTabelasAdmin(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("TTabelasAdmin"));
  // Closing the window destroys it, so a caller must not keep a plain pointer past the close.
  // DefineTabela turns this off for a modal run and frees the window itself.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Tabelas"));
  // The data module exists from the first editor on.
  TabelaGarantida();
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  raiz->setSpacing(0);
  montarBarra();
  raiz->addWidget(PnIconis);

  PnGeral = new QWidget(this);
  PnGeral->setObjectName(QStringLiteral("PnGeral"));
  auto* geral = new QVBoxLayout(PnGeral);
  geral->setContentsMargins(4, 2, 4, 0);
  geral->setSpacing(2);
  auto* centro = new QHBoxLayout;
  TreeGeral = new QTreeWidget(PnGeral);
  TreeGeral->setObjectName(QStringLiteral("TreeGeral"));
  TreeGeral->setHeaderHidden(true);
  TreeGeral->hide();
  centro->addWidget(TreeGeral);
  Grid1 = new TGradeTabela(PnGeral);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->setItemDelegate(new TDelegadoTabela(
      this, Grid1->Modelo, [this] { enterNaGrade(); },
      [this] {
        // KeyDown takes the key by reference and sets it to 0 once handled, so it needs a variable
        // and not the constant.
        int tecla = Qt::Key_F3;
        KeyDown(Grid1, tecla, Qt::NoModifier);
      }));
  Grid1->installEventFilter(this);
  // An edit begins with the user's right to it (the data module asks).
  Grid1->AntesDeEditar = [this](const QModelIndex&) {
    // The answer is whether the query really is in edit state. Without a query, or when Editar is
    // refused, it is false; with an edit already open, Editar is not called again.
    TConsultaTabela* q = Consulta();
    if (!q) return false;
    if (q->Editando()) return true;
    ExecutarNaConsulta([q] { q->Editar(); });
    return q->Editando();
  };
  PnGrid1 = new QSplitter(Qt::Vertical, PnGeral);
  PnGrid1->setObjectName(QStringLiteral("PnGrid1"));
  // Neither the grid nor the pages can be dragged down to nothing with the splitter's handle.
  PnGrid1->setChildrenCollapsible(false);
  PnGrid1->addWidget(Grid1);
  Pg = new QTabWidget(PnGrid1);
  Pg->setObjectName(QStringLiteral("Pg"));
  centro->addWidget(PnGrid1, 1);
  geral->addLayout(centro, 1);
  Status = new QStatusBar(PnGeral);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setSizeGripEnabled(false);
  // Four panels: 1 and 2 take the lock keys from MostraTeclasStatus, the last one stretches over
  // the space left. The text of panel 0 is quoted as the current state in the question of
  // Grid1TitleClick.
  for (int i = 0; i < 4; ++i) {
    PainelStatus[i] = new QLabel(Status);
    PainelStatus[i]->setObjectName(QStringLiteral("Status%1").arg(i));
    PainelStatus[i]->setMinimumWidth(i == 3 ? 40 : 90);
    Status->addWidget(PainelStatus[i], i == 3 ? 1 : 0);
  }
  geral->addWidget(Status);
  raiz->addWidget(PnGeral, 1);

  // "Dados Complementares": five rows of labelled fields.
  PgComplemento = new QWidget;
  PgComplemento->setObjectName(QStringLiteral("PgComplemento"));
  auto* linhas = new QVBoxLayout(PgComplemento);
  linhas->setContentsMargins(0, 2, 0, 2);
  linhas->setSpacing(0);
  for (int r = 0; r < 5; ++r) {
    Pn[r] = new QWidget(PgComplemento);
    Pn[r]->setObjectName(QStringLiteral("Pn%1").arg(r + 1));
    // The height holds what MontaPaginaComplementar places in a row: a label 18 high at 2 and a
    // field 22 high at 21, which ends at 43, inside 46.
    Pn[r]->setFixedHeight(kAlturaLinhaTabelas);
    linhas->addWidget(Pn[r]);
  }
  linhas->addStretch();
  // Labels and fields are created for every slot, whatever the entry uses; montarPaginas later
  // shows those that have a column. They sit in no layout, so MontaPaginaComplementar gives them
  // their places.
  for (int i = 0; i < kSlotsComplementares; ++i) {
    QWidget* pn = Pn[LinhaComplementar(i)];
    Lb[i] = new QLabel(pn);
    Lb[i]->setObjectName(QStringLiteral("Lb%1").arg(i));
    Lb[i]->setAlignment(Qt::AlignCenter);
    Lb[i]->setAutoFillBackground(true);
    Db[i] = new QLineEdit(pn);
    Db[i]->setObjectName(QStringLiteral("Db%1").arg(i));
    Db[i]->installEventFilter(this);
    // textEdited comes from typing and not from setText, so filling the field from the query does
    // not write back. The memos below have no such signal and test m_preenchendo instead.
    connect(Db[i], &QLineEdit::textEdited, this, [this, e = Db[i]](const QString& t) { escreverDaPagina(e, t); });
  }
  Pg->addTab(PgComplemento, QStringLiteral("&Dados Complementares"));
  // Makes one memo page with an empty caption and returns its editor, handing the page out through
  // aba. The tab widget owns the page; montarPaginas gives it a caption and shows it when the
  // entry has a column for it.
  const auto memo = [this](const QString& pagina, const QString& nome, QWidget** aba) {
    *aba = new QWidget;
    (*aba)->setObjectName(pagina);
    auto* l = new QVBoxLayout(*aba);
    auto* m = new QPlainTextEdit(*aba);
    m->setObjectName(nome);
    m->installEventFilter(this);
    l->addWidget(m);
    connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
      if (!m_preenchendo) escreverDaPagina(m, m->toPlainText());
    });
    Pg->addTab(*aba, QString());
    return m;
  };
  DbMemo = memo(QStringLiteral("PgMemo"), QStringLiteral("DbMemo"), &PgMemo);
  for (int i = 0; i < 4; ++i)
    DBMemo[i] = memo(QStringLiteral("PgMemo%1").arg(i + 1), QStringLiteral("DBMemo%1").arg(i + 1), &PgMemos[i]);
  for (int i = 0; i < 4; ++i) {
    PgWord[i] = new QWidget;
    PgWord[i]->setObjectName(QStringLiteral("PgWord%1").arg(i + 1));
    auto* l = new QVBoxLayout(PgWord[i]);
    l->setContentsMargins(2, 2, 2, 2);
    DbWord[i] = new QTextEdit(PgWord[i]);
    DbWord[i]->setObjectName(QStringLiteral("DbWord%1").arg(i + 1));
    DbWord[i]->installEventFilter(this);
    l->addWidget(barraTextoTabelas(PgWord[i], DbWord[i], i + 1));
    // The zoom button is found by the name barraTextoTabelas gave it. Its tooltip is read at the
    // click, not now, because it changes with the state of the page area.
    if (auto* z = PgWord[i]->findChild<QToolButton*>(QStringLiteral("BtWordZoom%1").arg(i + 1)))
      connect(z, &QToolButton::clicked, this, [this, z] { ampliarTexto(z->toolTip()); });
    // The text as a page: half-inch margins, a ruler above and one beside.
    DbWord[i]->document()->setDocumentMargin(TReguaTexto::MargemPagina(DbWord[i]));
    auto* folha = new QGridLayout;
    folha->setSpacing(0);
    folha->addWidget(new TReguaTexto(Qt::Horizontal, DbWord[i], PgWord[i]), 0, 1);
    folha->addWidget(new TReguaTexto(Qt::Vertical, DbWord[i], PgWord[i]), 1, 0);
    folha->addWidget(DbWord[i], 1, 1);
    l->addLayout(folha);
    connect(DbWord[i], &QTextEdit::textChanged, this, [this, w = DbWord[i]] {
      if (m_preenchendo) return;
      // A page the user may not change refuses what was typed.
      if (w->property("guardado").toBool()) {
        RecusarAlteracaoTexto();
        return;
      }
      // The column receives HTML, not plain text. mostrarLinhaNaPagina therefore tests the stored
      // value with mightBeRichText and loads older or foreign plain text as such.
      escreverDaPagina(w, w->toHtml());
    });
    Pg->addTab(PgWord[i], QString());
  }
  PgQuery = new TGradeAuxiliar;
  // Working in the detail rows posts the main row's pending change first.
  PgQuery->AntesDeEntrar = [this] { return !Consulta() || !Consulta()->Editando() || GravarClick(); };
  // Keys of the detail grid go through the window's KeyDown first; a key it has set to 0 is
  // finished, and true is returned for it.
  PgQuery->Teclas = [this](QKeyEvent* k) {
    int tecla = k->key();
    KeyDown(PgQuery->DbgQuery, tecla, k->modifiers());
    if (tecla == 0) return true;
    // Up drops a detail row being inserted.
    TConsultaTabela* aux = PgQuery->Consulta();
    // KeyDown drops a new row of the main query alone, so a row being inserted in the detail query
    // needs this separate test.
    if (k->key() == Qt::Key_Up && aux && aux->Estado() == EstadoConsulta::Inserindo) {
      PgQuery->BtCancelarAuxClick();
      return true;
    }
    return false;
  };
  Pg->addTab(PgQuery, QString());
  montarPaginasFiguras();
  // The page area becomes the second part of the splitter, after the grid. The setSizes calls rely
  // on this order: first the grid's share, then the pages'.
  PnGrid1->addWidget(Pg);
  // A page brought forward (Alt+D for "Dados Complementares") gives the
  // keys to its first field.
  connect(Pg, &QTabWidget::currentChanged, this, [this](int) { focarPagina(); });
  Pg->tabBar()->installEventFilter(this);

  // The grid's row is the query's: leaving a changed row posts it.
  connect(Grid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& atual, const QModelIndex& anterior) {
            TConsultaTabela* q = Consulta();
            // Nothing is done for moves this code makes itself (m_sincronizando), without a query,
            // for an invalid index, or while the model is changing: treating those as the user's
            // would move the query from inside its own update.
            if (m_sincronizando || !q || !atual.isValid() || Grid1->Modelo->Mudando()) return;
            // A move along the same row does not touch the query; the page alone is shown again.
            if (atual.row() != q->Linha()) {
              const int coluna = anterior.isValid() ? anterior.column() : atual.column();
              // IrPara may fail or leave the query where it was, for instance when the changed row
              // is refused. With row 4 refused and row 7 clicked, the grid is taken back to row 4,
              // in the column the user came from, so that grid and query never stand on different
              // rows.
              if (!ExecutarNaConsulta([q, atual] { q->IrPara(atual.row()); }) || q->Linha() != atual.row()) {
                sincronizarLinha(q->Linha());
                if (q->Linha() >= 0) {
                  // sincronizarLinha keeps the column of the click; this second move restores the
                  // column left, and the flag keeps it from being handled as another row change.
                  m_sincronizando = true;
                  Grid1->setCurrentCell(q->Linha(), coluna);
                  m_sincronizando = false;
                }
              }
            }
            mostrarLinhaNaPagina();
          });
  // The opposite direction: when the query changes row by itself, the grid follows and the pages
  // are filled anew.
  Grid1->Modelo->AoMudarLinhaAtual = [this](int linha) {
    sincronizarLinha(linha);
    mostrarLinhaNaPagina();
  };
  // A reset may bring other columns, so widths and hidden columns are worked out again before the
  // grid returns to the query's row.
  connect(Grid1->Modelo, &QAbstractItemModel::modelReset, m_fim.Contexto(), [this] {
    ajustarColunas();
    if (Consulta() && Consulta()->Linha() >= 0) sincronizarLinha(Consulta()->Linha());
    mostrarLinhaNaPagina();
  });
  connect(Grid1->Modelo, &QAbstractItemModel::dataChanged, m_fim.Contexto(), [this] {
    // While escreverDaPagina writes, the change came from the page itself. Refilling the control
    // then would disturb the text under the user's cursor.
    if (!m_preenchendo) mostrarLinhaNaPagina();
    recontarTitulo();
  });
  // The count in the caption follows the rows saved and removed.
  connect(Grid1->Modelo, &QAbstractItemModel::rowsInserted, m_fim.Contexto(), [this] { recontarTitulo(); });
  connect(Grid1->Modelo, &QAbstractItemModel::rowsRemoved, m_fim.Contexto(), [this] { recontarTitulo(); });
  connect(Grid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { Grid1TitleClick(c); });
  connect(Grid1, &TGradeTabela::cellDoubleClicked, this, [this](int, int) { Grid1DblClick(); });
  ligarPintura();
  montarPainelFiltro();
  montarPainelClonar();
  montarPainelListaEmail();
  montarPainelImprimir();
  montarFerramentas();
  for (QWidget* w : {static_cast<QWidget*>(PnFiltrar), static_cast<QWidget*>(LbFiltro),
                     static_cast<QWidget*>(PnClonar), static_cast<QWidget*>(LbClonar),
                     static_cast<QWidget*>(PnImprimir), static_cast<QWidget*>(LbImprimir)})
    w->installEventFilter(this);
  // What the window is created with: no filter yet, adapted to the screen,
  // the theme's gradient and colours, the lock keys, the glyphs.
  FiltroTabela.clear();
  TFormProceda::TipoVideo(this);
  if (Variaveis) {
    ImIcones->setPixmap(Variaveis->DegradeePadrao);
    QPalette cores = LbFiltro->palette();
    cores.setColor(QPalette::Window, Variaveis->CorSolida.Color);
    cores.setColor(QPalette::WindowText, Variaveis->CorSolida.FontColor);
    LbFiltro->setPalette(cores);
    LbFiltro->setAutoFillBackground(true);
    for (const TBotaoBarraTabelas& b : kBarraTabelas) {
      QPalette p = (this->*b.Membro)->palette();
      p.setColor(QPalette::ButtonText, Variaveis->CorLetraDegradee.FontColor);
      (this->*b.Membro)->setPalette(p);
    }
  }
  TFormProceda::MostraTeclasStatus(PainelStatus[1], PainelStatus[2]);
  // Comes after the panels are built, because the glyph table also names buttons that the bar
  // table does not create; a button still null here stays without its picture.
  carregarFiguras();
  // Without tracking, move events arrive just while a button is held, and mouseMoveEvent could not
  // restart the idle time for a plain movement.
  setMouseTracking(true);
  Geral();
}

TTabelasAdmin::~TTabelasAdmin() {
  // The order matters: the handlers tied to m_fim are ended first, then the model is unbound, so
  // the model's reset is not meant to reach a window being destroyed.
  m_fim.Encerrar();
  Grid1->Modelo->Definir(nullptr);
  PgQuery->Definir(nullptr, false, false, false);
  // Queries keep a pointer to their window (Janela) and belong to the data module, not to the
  // window, so the module is told to forget it. The test covers a module already gone.
  if (Tabela) Tabela->EsquecerJanela(this);
}

// Creates the bar and its buttons at fixed places, without a layout. The loop has to fill the
// members before the connections and the hide calls below use them.
void TTabelasAdmin::montarBarra() {
  PnIconis = new QWidget(this);
  PnIconis->setObjectName(QStringLiteral("PnIconis"));
  PnIconis->setFixedHeight(46);
  ImIcones = new QLabel(PnIconis);
  ImIcones->setObjectName(QStringLiteral("ImIcones"));
  ImIcones->setScaledContents(true);
  // The gradient lies behind the buttons: it goes to the bottom of the stack, and the buttons
  // created later are put above it.
  ImIcones->lower();
  // The bar's captions in the small letters of its narrow buttons.
  QFont letra = PnIconis->font();
  // Two points smaller than the normal letters but not below 6: 9 becomes 7, and 7 becomes 6.
  // showEvent may reduce it further for a long caption.
  letra.setPointSizeF(std::max(6.0, letra.pointSizeF() - 2));
  PnIconis->setStyleSheet(QStringLiteral("QToolButton{padding:0px;margin:0px;}"));
  for (const TBotaoBarraTabelas& d : kBarraTabelas) {
    auto* b = new QToolButton(PnIconis);
    b->setFont(letra);
    b->setObjectName(QLatin1String(d.Nome));
    b->setText(QString::fromUtf8(d.Legenda));
    if (*d.Dica) b->setToolTip(QString::fromUtf8(d.Dica));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    b->setGeometry(d.Esquerda, 3, d.Largura, 40);
    // The filter gives the buttons the help on the right mouse button and lets movement over them
    // restart the idle time.
    b->installEventFilter(this);
    this->*d.Membro = b;
  }
  connect(Excluir, &QToolButton::clicked, this, [this] { ExcluirClick(); });
  connect(Cancelar, &QToolButton::clicked, this, [this] { CancelarClick(); });
  connect(Incluir, &QToolButton::clicked, this, [this] { IncluirClick(); });
  connect(Gravar, &QToolButton::clicked, this, [this] { GravarClick(); });
  connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
  connect(Alterar, &QToolButton::clicked, this, [this] { AlterarClick(); });
  connect(Refresh, &QToolButton::clicked, this, [this] { RefreshClick(); });
  connect(BtTessara, &QToolButton::clicked, this, [this] { BtTessaraClick(); });
  connect(BtMenuPaf, &QToolButton::clicked, this, [this] { BtMenuPafClick(); });
  connect(Sair, &QToolButton::clicked, this, [this] { Saida(); });
  connect(Filtro, &QToolButton::clicked, this, [this] { FiltroClick(); });
  connect(ListaEmail, &QToolButton::clicked, this, [this] { ListaEmailClick(); });
  connect(BtCaptura, &QToolButton::clicked, this, [this] { BtCapturaClick(); });
  connect(Limpar, &QToolButton::clicked, this, [this] { LimparClick(); });
  connect(BtClonar, &QToolButton::clicked, this, [this] { BtClonarClick(); });
  connect(BtGeraNumero, &QToolButton::clicked, this, [this] { BtGeraNumeroClick(); });
  connect(Bloqueio, &QToolButton::clicked, this, [this] { BloqueioClick(); });
  connect(Desbloqueio, &QToolButton::clicked, this, [this] { DesbloqueioClick(); });
  // Hidden whatever the entry; showEvent brings the fiscal menu button back in the PAF edition.
  BtMenuPaf->hide();
  BtCaptura->hide();
  ListaEmail->hide();
}

void TTabelasAdmin::carregarFiguras() {
  if (!FormProceda) return;
  const QDir pasta(FormProceda->PastaPrograma() + QStringLiteral("/bmp"));
  // A picture missing keeps the button's caption alone.
  for (const auto& f : kFigurasTabelas) {
    const QString arquivo = pasta.filePath(QLatin1String(f.Arquivo));
    if (!QFile::exists(arquivo)) continue;
    const QIcon figura(arquivo);
    for (QToolButton* TTabelasAdmin::*membro : f.Botoes) {
      if (!membro || !(this->*membro)) continue;
      QToolButton* b = this->*membro;
      b->setIcon(figura);
      b->setIconSize(QSize(18, 18));
      b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
  }
}


// Takes the grid to the query's row without the move being handled as the user's. A row outside
// the grid is ignored. The current column is kept, but a hidden one, or none yet, gives way to the
// first column.
void TTabelasAdmin::sincronizarLinha(int linha) {
  if (linha < 0 || linha >= Grid1->rowCount()) return;
  const int coluna = std::max(Grid1->PrimeiraColuna(), Grid1->currentColumn());
  m_sincronizando = true;
  Grid1->setCurrentCell(linha, Grid1->isColumnHidden(coluna) ? Grid1->PrimeiraColuna() : coluna);
  m_sincronizando = false;
}

// A window without a query counts as browsing, so callers need no test of their own.
TTabelasAdmin::Estado TTabelasAdmin::EstadoAtual() const {
  const TConsultaTabela* q = Consulta();
  if (!q) return Estado::Navegando;
  switch (q->Estado()) {
    case EstadoConsulta::Editando: return Estado::Editando;
    case EstadoConsulta::Inserindo: return Estado::Inserindo;
    default: return Estado::Navegando;
  }
}

// Empty while no query is bound, so comparisons with a table name simply fail.
QString TTabelasAdmin::tabela() const { return Consulta() ? Consulta()->Tabela() : QString(); }

// --- resetting and binding ------------------------------------------------------------

void TTabelasAdmin::Geral() {
  ListaEmail->hide();
  TreeGeral->hide();
  Grid1->show();
  CamposComplementares.clear();
  for (int i = 0; i < kSlotsComplementares; ++i) {
    // One empty name per slot, so that montarPaginas can assign by slot number; an entry may fill
    // slot 7 and leave 6 empty.
    CamposComplementares << QString();
    Lb[i]->hide();
    Db[i]->hide();
  }
  for (QWidget* p : Pn) p->hide();
  // Old ties must go before the next query is bound, or controls would go on showing and writing
  // columns of the former one.
  m_ligados.clear();
  CampoImagem = QStringLiteral("JPEG");
  for (QTextBrowser* site : Site) site->setProperty("navegado", false);
  Grid1->setFont(font());
  Grid1->horizontalHeader()->setFont(font());
  m_paginas = nullptr;
  PnGrid1->setOrientation(Qt::Vertical);
  Pg->hide();
  for (QPlainTextEdit* m : {DbMemo, DBMemo[0], DBMemo[1], DBMemo[2], DBMemo[3]}) m->setReadOnly(false);
  for (QTextEdit* w : DbWord) w->setReadOnly(false);
  // Tabs are hidden, not removed, and their order may later be changed, which is why the rest of
  // the code finds a page with indexOf instead of a fixed number.
  for (int i = 0; i < Pg->count(); ++i) Pg->setTabVisible(i, false);
  PgQuery->Definir(nullptr, false, false, false);
  // Typing and the edit key open a cell; a double click does not, because Grid1DblClick uses it
  // for the search, the symbols or the time stamps.
  Grid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  for (QToolButton* b : {BtGeraNumero, BtCaptura, Filtro, BtTessara, Bloqueio, Desbloqueio, BtClonar, Limpar})
    b->hide();
  // Shown but disabled: Editar hides those the entry or the user's rights do not allow, and
  // DefineTabela then enables the ones left showing. Alterar is the exception, enabled by right
  // and shown accordingly.
  for (QToolButton* b : {Alterar, Gravar, Incluir, Excluir, Imprimir}) {
    b->show();
    b->setEnabled(false);
  }
  Refresh->show();
  Cancelar->setEnabled(true);
  for (int i = 0; i < kSlotsComplementares; ++i) {
    Db[i]->setEchoMode(QLineEdit::Normal);
    Db[i]->setProperty("semDireito", false);
  }
  for (QTextEdit* w : DbWord) w->setProperty("guardado", false);
  SaidaFiltrarClick();
}

void TTabelasAdmin::Editar(const TEntradaTabela& entrada, const QString& argumento, const QString& sql,
                           const QString& legenda, const QStringList& outros) {
  Geral();
  // The address is kept, not a copy, so the entry must live as long as the window. montarPaginas,
  // Grid1DblClick and others read it later.
  m_entrada = &entrada;
  // The first argument is kept even when empty, so the positions of the others do not shift.
  m_argumentos = QStringList{argumento} + outros;
  // Without FormProceda the answer is no, so rights that cannot be checked are not granted.
  const auto tem = [](const QString& d) { return FormProceda && FormProceda->TemDireito(d); };
  const bool supervisor =
      FormProceda && FormProceda->TipoUsuario.Text.trimmed().compare(QLatin1String("SUPERVISOR"), Qt::CaseInsensitive) == 0;
  const TBotoesEntrada botoes =
      BotoesDaEntrada(entrada, tem, supervisor, Variaveis ? Variaveis->NomeModulo : QString());
  Excluir->setVisible(botoes.Excluir);
  Incluir->setVisible(botoes.Incluir);
  Imprimir->setVisible(botoes.Imprimir);
  // Sets the enabled state alone; DefineTabela derives from it whether the button is seen.
  Alterar->setEnabled(botoes.Alterar);
  Filtro->setVisible(entrada.Filtro);
  m_podeGerarNumero = BotaoOferecido(entrada.GeraNumero, tem);
  BtGeraNumero->setVisible(m_podeGerarNumero);
  Bloqueio->setVisible(entrada.Bloqueio);
  Desbloqueio->setVisible(entrada.Bloqueio);
  Gravar->setVisible(!entrada.Bloqueio && !entrada.SomenteLeitura);
  BtTessara->setVisible(entrada.Tessara);
  BtClonar->setVisible(entrada.Clonar && FormProceda && FormProceda->MultiEmpresa.Text == QLatin1String("S"));
  const bool paf = FormProceda && FormProceda->VersaoEspecial.Text == QLatin1String("PAF");
  const bool ecf = !ImpressoraFiscal.trimmed().isEmpty();
  const bool local = TabelaLocal(entrada.Conexao, paf, ecf, g_tributoLocalTabelas);
  if (entrada.Conexao == ConexaoEntrada::LocalNoPaf && QLatin1String(entrada.Tabela) == QLatin1String("tributo"))
    g_tributoLocalTabelas = local;
  // The entry's own query, or the one that edits its table.
  const QString consultaPropria = QLatin1String(entrada.Consulta);
  // An entry without a query of its own uses the one of its table. A named query is first looked
  // up in the catalogue, because Tabela->Consulta returns a reference and could not report that
  // the name is unknown. Null leads to the message below.
  TConsultaTabela* q = consultaPropria.isEmpty() ? Tabela->DaTabela(QString::fromLatin1(entrada.Tabela))
                       : ConsultaDoCatalogo(consultaPropria) ? &Tabela->Consulta(consultaPropria)
                                                              : nullptr;
  if (!q) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", tabela [") + QString::fromLatin1(entrada.Tabela) +
                        QStringLiteral("] sem consulta no módulo de tabelas !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    // The window is released later and not here, since this method, and its caller, are still
    // running on it. It has not been shown yet.
    deleteLater();
    return;
  }
  // The workstation's copy of a table is read and written there.
  if (FormProceda && q->Catalogo.Conexao == ConexaoConsulta::Rede) {
    // Only queries the catalogue puts on the network are switched; those with another connection
    // keep it. Rede is set together with Conexao, so the two agree.
    q->Conexao = local ? &FormProceda->VarnelLocal : &FormProceda->VarnelRede;
    q->Rede = !local;
  }
  // The site's tables need the site's database.
  if (q->Catalogo.Conexao == ConexaoConsulta::Remota && !conexaoDoSite(*q)) {
    deleteLater();
    return;
  }
  // Remembers the statement the query had before this call. The query outlives the window, so a
  // statement made for one modal call would otherwise stay in it for the next user of the query.
  const QString proprio = q->Sql;
  // Some entries open on a statement of their call: one record, one
  // employee, one sector.
  const QString sqlChamada = !sql.trimmed().isEmpty() ? sql : sqlDaEntrada(entrada, m_argumentos);
  // The order of choice is the caller's sql, then the one built from the arguments, then the
  // entry's own, then none. Blank text counts as missing.
  q->Sql = !sqlChamada.trimmed().isEmpty() ? sqlChamada
           : *entrada.Sql                  ? QString::fromLatin1(entrada.Sql)
                                           : QString();
  QString titulo = local && *entrada.TituloLocal ? QString::fromUtf8(entrada.TituloLocal)
                                                 : QString::fromUtf8(entrada.Titulo);
  // An entry with TituloComArgumento adds the legend, or the argument when there is no legend, to
  // its title; with another entry a legend replaces the title.
  if (entrada.TituloComArgumento)
    titulo += legenda.isEmpty() ? argumento : legenda;
  else if (!legenda.isEmpty())
    titulo = legenda;
  m_paginas = PaginasDaEntrada(QLatin1String(entrada.Entrada));
  if (m_paginas && m_paginas->PaginasDireita) PnGrid1->setOrientation(Qt::Horizontal);
  TiposListagem.clear();
  if (entrada.SomenteLeitura) Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QString modo = ModoDosArgumentos(entrada, m_argumentos);
  const bool modal = RegraModo(modo).Modal;
  // Runs with the statement, title and pages already chosen, and before the rows are read, so that
  // what it changes in the query is in force when DefineTabela opens it.
  prepararEntrada(entrada, *q, argumento);
  prepararEspecial(entrada, *q, m_argumentos);
  // What the table shows without a filter (an entry may open it filtered).
  m_sqlEntrada = FiltroTabela.isEmpty() ? q->Sql : QString::fromLatin1(entrada.Sql);
  // A caller's own statement lasts for its call.
  if (modal && !sqlChamada.trimmed().isEmpty()) {
    // The old statement is only stored here; DefineTabela puts it back after the modal run has
    // ended.
    m_restaurarSql = true;
    m_sqlDaChamada = proprio;
  }
  // DefineTabela runs code that can end with the window gone. The guarded pointer turns null then,
  // and the steps after it are skipped.
  QPointer<TTabelasAdmin> janela(this);
  DefineTabela(*q, titulo, modo, QString::fromLatin1(entrada.Condicao), entrada.Arvore,
               entrada.Maximizada ? QStringLiteral("max") : QString());
  // What an entry does after binding reaches a window still on screen.
  if (!modal && janela) {
    depoisDaEntrada(entrada, argumento);
    depoisEspecial(entrada, m_argumentos);
  }
}

void TTabelasAdmin::DefineTabela(TConsultaTabela& consulta, const QString& titulo, const QString& modo,
                                 const QString& complemento, bool comArvore, const QString& janela) {
  // 1. The window's state and border icons.
  JanelaTabela = janela;
  // 2. The rights the buttons carry.
  for (QToolButton* b : {Gravar, Incluir, Excluir, Imprimir}) b->setEnabled(!b->isHidden());
  // Alterar is shown only if the right enabled it. isHidden and isEnabled are used because
  // isVisible is false for the buttons as long as the window itself is not on screen.
  Alterar->setVisible(Alterar->isEnabled());
  // 3. The title; the grid on the query.
  TituloTabela = titulo;
  // From here the query knows the window it works for, for example to name the field of a refused
  // change.
  consulta.Janela = this;
  // The list holds a query once, even when the same window is bound to it again.
  if (std::find(m_vinculadas.begin(), m_vinculadas.end(), &consulta) == m_vinculadas.end())
    m_vinculadas.push_back(&consulta);
  Grid1->Modelo->Definir(&consulta);
  // 5 (then 4). The rows and the caption by the mode; the pages the entry
  // prepared, on the columns read.
  const TRegraModo regra = RegraModo(modo);
  if (regra.Reabrir) consulta.Abrir(complemento, true);
  // Must come before ajustarColunas, which hides the grid columns bound to a page here, and so
  // before dimensionar, which sums the widths of the columns left.
  montarPaginas();
  legendar(regra.Reabrir);
  // 6. The titles painted, the first column marked.
  ajustarColunas();
  ColunaOrdenada = 0;
  colorirTitulos(0);
  // 7-10. Size and place.
  dimensionar(comArvore);
  // 11. The work area, the pick lists.
  PnGeral->show();
  Status->show();
  Grid1->show();
  PnIconis->show();
  MontaPickup();
  // 12. The sort column: the first shown.
  const TCampoTabela* primeiro = Grid1->Modelo->Campo(0);
  OrdemTabela = primeiro ? primeiro->Nome : QString();
  // 13. The tree beside the grid.
  TreeGeral->setVisible(comArvore);
  if (comArvore) montarArvoreJanela();
  // The page made active last: a formatted text before a memo; the entry
  // may ask for "Dados Complementares".
  QWidget* ativa = Pg->isTabVisible(Pg->indexOf(PgQuery)) ? PgQuery : nullptr;
  // In these tests the last match wins. With a memo and two formatted texts bound in order, the
  // memo page is chosen first, then replaced, and the second text ends in front.
  for (const auto& [controle, campo] : m_ligados) {
    (void)campo;
    if (controle->parentWidget() == PgMemo) ativa = PgMemo;
  }
  if (Pg->isTabVisible(Pg->indexOf(PgImagem)) && tabela().compare(QLatin1String("grupo"), Qt::CaseInsensitive) == 0)
    ativa = PgImagem;
  for (const auto& [controle, campo] : m_ligados) {
    (void)campo;
    for (QWidget* w : PgWord)
      if (controle->parentWidget() == w) ativa = w;
  }
  if (m_paginas && m_paginas->ComplementoAtivo && !Db[0]->isHidden()) ativa = PgComplemento;
  // With no tab showing, the whole page area is hidden and the grid has the room to itself.
  bool comPaginas = false;
  for (int i = 0; i < Pg->count(); ++i) comPaginas = comPaginas || Pg->isTabVisible(i);
  Pg->setVisible(comPaginas);
  if (ativa) Pg->setCurrentWidget(ativa);
  MontaPaginaComplementar();
  if (consulta.Linha() >= 0) sincronizarLinha(consulta.Linha());
  guardarPaginas();
  mostrarLinhaNaPagina();
  // 14. Shown.
  if (regra.Modal) {
    // A modal call stays in this method until the window is closed; the other branch shows the
    // window and returns at once.
    Grid1->setFocus();
    // Freed once the modal run has handed the keys back, not inside it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The query and its former statement are held in locals for the time after the modal loop,
    // where they are used to undo the call's own statement.
    TConsultaTabela* q = &consulta;
    const bool restaurar = m_restaurarSql;
    const QString sql = m_sqlDaChamada;
    ExecutarModal(static_cast<QDialog&>(*this));
    // The query belongs to the data module, which may have gone during the modal loop, so the
    // module is tested before the query is touched.
    if (restaurar && Tabela) q->Sql = sql;
    deleteLater();
  } else {
    show();
    raise();
    activateWindow();
    Grid1->setFocus();
  }
}

void TTabelasAdmin::recontarTitulo() {
  const TConsultaTabela* q = Consulta();
  if (!q) return;
  // Whatever gave the caption (the table's, a filter's), its count is the
  // rows there are; a row being inserted is not one yet.
  const int linhas = q->Quantidade() - (q->Estado() == EstadoConsulta::Inserindo ? 1 : 0);
  // With 12 rows in the query, one of them still being inserted, the caption says 11.
  setWindowTitle(ComContagemAtual(windowTitle(), linhas));
}

// Writes the whole caption from TituloTabela, whereas recontarTitulo only changes the number in
// the caption already there. A caption set by a filter is therefore replaced by this one.
void TTabelasAdmin::legendar(bool reaberta) {
  const TConsultaTabela* q = Consulta();
  setWindowTitle(LegendaTabela(TituloTabela, q ? q->Quantidade() : 0, reaberta));
}

void TTabelasAdmin::colorirTitulos(int coluna) {
  if (Variaveis)
    DestacarTituloGrade(Grid1, corBgrTabelas(Variaveis->CorSolida.Color), corBgrTabelas(Variaveis->CorSolida.FontColor),
                        coluna);
}

void TTabelasAdmin::ajustarColunas() {
  const QFontMetrics medida = Grid1->fontMetrics();
  for (int c = 0; c < Grid1->columnCount(); ++c) {
    const TCampoTabela* campo = Grid1->Modelo->Campo(c);
    if (!campo) continue;
    // The field's display width in characters: its size for a text (at
    // most forty), a number's or a date's digits; at least its title.
    int caracteres = 10;
    switch (campo->Tipo) {
      // Between 3 and 40 characters: a column of size 1 still gets room for 3, and one of 200 gets
      // 40.
      case TipoColuna::Texto: caracteres = std::clamp(campo->Tamanho, 3, 40); break;
      case TipoColuna::Inteiro: caracteres = 8; break;
      case TipoColuna::Decimal: caracteres = 12; break;
      case TipoColuna::Data: caracteres = 10; break;
      case TipoColuna::DataHora: caracteres = 19; break;
    }
    // With letters 7 pixels wide on average, a text of size 60 counts as 40 characters and asks
    // for 290 pixels. A title that needs more widens the column, up to the limit of 480 set below.
    const int largura = std::max(caracteres * medida.averageCharWidth() + 10,
                                 medida.horizontalAdvance(campo->Rotulo) + 16);
    Grid1->setColumnWidth(c, std::min(largura, 480));
  }
  // What a page shows is not repeated in the grid.
  for (int c = 0; c < Grid1->columnCount(); ++c) {
    const TCampoTabela* campo = Grid1->Modelo->Campo(c);
    bool naPagina = false;
    for (const auto& [controle, nome] : m_ligados) {
      (void)controle;
      if (campo && nome.compare(campo->Nome, Qt::CaseInsensitive) == 0) naPagina = true;
    }
    // Set both ways, so a column hidden for an earlier binding comes back when it is no longer on
    // a page.
    Grid1->setColumnHidden(c, naPagina);
  }
}

// Takes 60% of the usable screen height, 460 of 768, and a width that suits the columns and the
// bar. With the tree the present width is kept, unless the table is one of those named further
// down.
void TTabelasAdmin::dimensionar(bool comArvore) {
  const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
  const int altura = area.height() * 60 / 100;
  int largura = width();
  if (!comArvore) {
    int colunas = 40;
    for (int c = 0; c < Grid1->columnCount(); ++c)
      if (!Grid1->isColumnHidden(c)) colunas += Grid1->columnWidth(c);
    if (tabela().compare(QLatin1String("perfilbase"), Qt::CaseInsensitive) == 0) colunas += 170;
    // On a screen 1024 wide, columns that come to 540 give a window of 600. If they come to just
    // 340 and the filter button is hidden, the bar decides: Sair ends at 455, and the width is
    // 475. These bar figures are those before the screen adaptation.
    const int painel = std::min(colunas, area.width() - 30);
    const int folga = std::min(painel + 60, area.width() - 30);
    if (!Filtro->isHidden()) {
      const int direita = direitaTabelas(Filtro) + 15;
      largura = direita > painel ? direita : folga;
    } else {
      const int direita = direitaTabelas(Sair) + 15;
      largura = direita > painel ? direitaTabelas(Sair) + 20 : folga;
    }
  }
  // These tables have a width of their own that replaces the one just worked out; for "envelope"
  // it reaches to the end of the number button.
  const QString t = tabela().toLower();
  if (t == QLatin1String("saldo") || t == QLatin1String("sindicatolicitacao") ||
      t == QLatin1String("sindicatohomologacao"))
    largura = area.width() * 90 / 100;
  else if (t == QLatin1String("envelope"))
    largura = direitaTabelas(BtGeraNumero) + 5;
  // Height kept free at the top of the screen; a text that is not a number counts as 0.
  const int deslocamento = FormProceda ? FormProceda->Altura.Text.toInt() : 0;
  setMinimumSize(0, 0);
  resize(largura, altura);
  // Centred across the screen and, downwards, in what is left below the strip. With 768 of height,
  // a strip of 100 and a window of 460, the top is at (768 - 100 - 460) / 2 + 100 = 204.
  move(area.x() + (area.width() - largura) / 2, area.y() + (area.height() - deslocamento - altura) / 2 + deslocamento);
}

void TTabelasAdmin::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // A caption longer than its button takes smaller letters, not a cut.
  for (const TBotaoBarraTabelas& d : kBarraTabelas) {
    QToolButton* b = this->*d.Membro;
    QFont letra = b->font();
    // Measured without the ampersand, which marks the shortcut and takes no room on the button.
    const QString texto = QString(b->text()).remove(QLatin1Char('&'));
    while (QFontMetrics(letra).horizontalAdvance(texto) > b->width() - 4 && letra.pointSizeF() > 5.5)
      letra.setPointSizeF(letra.pointSizeF() - 0.5);
    b->setFont(letra);
  }
  // In the PAF edition the fiscal menu is at hand.
  BtMenuPaf->setVisible(FormProceda && FormProceda->VersaoEspecial.Text == QLatin1String("PAF"));
  // Done at the showing, because JanelaTabela is set before the window is on screen. The sizes set
  // by dimensionar remain those of the restored window.
  if (JanelaTabela == QLatin1String("max")) setWindowState(windowState() | Qt::WindowMaximized);
  MontaPaginaComplementar();
}

// --- the pages -------------------------------------------------------------------------

void TTabelasAdmin::montarPaginas() {
  // Ties the entry's pages to the columns of the query now bound, starting from nothing. A page
  // whose column the query lacks stays hidden, so entries may list columns that not every
  // statement reads.
  m_ligados.clear();
  for (int i = 0; i < kSlotsComplementares; ++i) {
    Lb[i]->hide();
    Db[i]->hide();
  }
  TConsultaTabela* q = Consulta();
  if (!m_entrada || !q) return;
  // The fields are the query's columns: a query the caller left closed is
  // read for them.
  if (!q->Ativa()) q->Abrir(QString(), false);
  ligarFiguras();
  const auto existe = [q](const char* campo) { return q->IndiceCampo(QLatin1String(campo)) >= 0; };
  std::vector<TMemoEntrada> memos;
  // The entry's single memo becomes page 0 and goes in front of those of the page description, so
  // one loop serves both.
  if (*m_entrada->ColunaMemo) memos.push_back({0, m_entrada->LegendaMemo, m_entrada->ColunaMemo});
  if (m_paginas) memos.insert(memos.end(), m_paginas->Memos.begin(), m_paginas->Memos.end());
  for (const TMemoEntrada& m : memos) {
    if (!existe(m.Coluna)) continue;
    // Page 0 is PgMemo; pages 1 to 4 are kept from index 0, so page 3 is PgMemos[2].
    QWidget* aba = m.Pagina == 0 ? PgMemo : PgMemos[m.Pagina - 1];
    Pg->setTabText(Pg->indexOf(aba), QString::fromUtf8(m.Legenda));
    Pg->setTabVisible(Pg->indexOf(aba), true);
    ligarPagina(m.Pagina == 0 ? DbMemo : DBMemo[m.Pagina - 1], q->IndiceCampo(QLatin1String(m.Coluna)));
  }
  // Without a page description there is nothing but the memo of the entry, and the remaining steps
  // would read through a null pointer.
  if (!m_paginas) return;
  for (size_t i = 0; i < m_paginas->Textos.size() && i < 4; ++i) {
    if (!existe(m_paginas->Textos[i])) continue;
    const int campo = q->IndiceCampo(QLatin1String(m_paginas->Textos[i]));
    // The page takes the column's title as its caption.
    Pg->setTabText(Pg->indexOf(PgWord[i]), q->Campos()[size_t(campo)].Rotulo);
    Pg->setTabVisible(Pg->indexOf(PgWord[i]), true);
    ligarPagina(DbWord[i], campo);
    // The wording fits the side on which the pages lie and is also the starting state that
    // ampliarTexto reads, so it must contain one of the phrases tested there.
    const QString dica = m_paginas->PaginasDireita ? QStringLiteral("expandir") : QStringLiteral("para cima");
    for (int w = 0; w < 4; ++w)
      if (auto* z = PgWord[w]->findChild<QToolButton*>(QStringLiteral("BtWordZoom%1").arg(w + 1))) {
        z->setToolTip(dica);
        z->setIcon(QIcon(FiguraBmp(GlifoDoZoom(dica))));
      }
  }
  for (const auto& [slot, nome] : m_paginas->Complementares) {
    if (!existe(nome)) continue;
    const int campo = q->IndiceCampo(QLatin1String(nome));
    const TCampoTabela& c = q->Campos()[size_t(campo)];
    CamposComplementares[slot] = c.Nome;
    Lb[slot]->setText(c.Rotulo);
    Lb[slot]->show();
    Db[slot]->show();
    // A text column limits the typing to its size. For other types, or a size of 0, the line
    // edit's usual limit of 32767 stands.
    Db[slot]->setMaxLength(c.Tipo == TipoColuna::Texto && c.Tamanho > 0 ? c.Tamanho : 32767);
    ligarPagina(Db[slot], campo);
  }
  const TAuxiliarEntrada& aux = m_paginas->Auxiliar;
  if (*aux.Consulta && Tabela) {
    const auto tem = [](const QString& d) { return FormProceda && FormProceda->TemDireito(d); };
    TConsultaTabela& detalhe = Tabela->Consulta(QLatin1String(aux.Consulta));
    // The detail query reports to this window as well, and RecusarComTitulo tells it from the main
    // one by comparing addresses.
    detalhe.Janela = this;
    if (std::find(m_vinculadas.begin(), m_vinculadas.end(), &detalhe) == m_vinculadas.end())
      m_vinculadas.push_back(&detalhe);
    PgQuery->Definir(&detalhe, BotaoOferecido(aux.Incluir, tem), BotaoOferecido(aux.Excluir, tem),
                     BotaoOferecido(aux.Alterar, tem));
    if (*aux.ConsultaTextos) {
      // The activity the detail line names, each page by its own right.
      TConsultaTabela& textos = Tabela->Consulta(QLatin1String(aux.ConsultaTextos));
      textos.Janela = this;
      if (std::find(m_vinculadas.begin(), m_vinculadas.end(), &textos) == m_vinculadas.end())
        m_vinculadas.push_back(&textos);
      PgQuery->DefinirTextosDe(&textos, QLatin1String(aux.ColunaMemo), QLatin1String(aux.ColunaTexto),
                               QString::fromUtf8(aux.LegendaMemo), QString::fromUtf8(aux.LegendaTexto),
                               !BotaoOferecido(aux.DireitoMemo, tem), !BotaoOferecido(aux.DireitoTexto, tem));
    } else {
      // Texts taken from the detail line itself are closed to a user who may neither add nor
      // change detail lines; one of the two rights is enough to open them.
      PgQuery->DefinirTextos(QLatin1String(aux.ColunaMemo), QLatin1String(aux.ColunaTexto),
                             !BotaoOferecido(aux.Incluir, tem) && !BotaoOferecido(aux.Alterar, tem));
    }
    Pg->setTabText(Pg->indexOf(PgQuery), QString::fromUtf8(aux.Legenda));
    Pg->setTabVisible(Pg->indexOf(PgQuery), true);
    Tabela->ColorirDetalhe(*q);
  }
  TiposListagem.clear();
  for (const char* tipo : m_paginas->Listagens) TiposListagem << QString::fromUtf8(tipo);
  // Pages that lead the page area.
  if (m_paginas->TextosPrimeiro)
    for (int i = int(m_paginas->Textos.size()) - 1; i >= 0; --i)
      Pg->tabBar()->moveTab(Pg->indexOf(PgWord[i]), 0);
  // A negative place means no wish. The place is held to the last tab, since a higher number would
  // not be a valid position.
  if (m_paginas->LugarPrimeiroTexto >= 0)
    Pg->tabBar()->moveTab(Pg->indexOf(PgWord[0]), std::min(m_paginas->LugarPrimeiroTexto, Pg->count() - 1));
  // Slot 0 decides for the whole page, and the first slot of a row for that row. An entry that
  // uses a row must therefore fill its first slot, or the others in it are not seen.
  const bool comComplemento = !Db[0]->isHidden();
  Pg->setTabVisible(Pg->indexOf(PgComplemento), comComplemento);
  for (int r = 0; r < 5; ++r) Pn[r]->setVisible(!Db[PrimeiroSlotDaLinha(r)]->isHidden());
}

void TTabelasAdmin::ligarPagina(QWidget* controle, int campo) {
  const TConsultaTabela* q = Consulta();
  if (!q || campo < 0) return;
  // The column's name is kept, not its number, so the tie holds when the query is read again with
  // its columns in another order.
  m_ligados.emplace_back(controle, q->Campos()[size_t(campo)].Nome);
}

void TTabelasAdmin::escreverDaPagina(QWidget* controle, const QString& texto) {
  TConsultaTabela* q = Consulta();
  // Ignores text set by this code, and typing with no query or no row to receive it.
  if (m_preenchendo || !q || q->Linha() < 0) return;
  for (const auto& [c, campo] : m_ligados)
    if (c == controle) {
      // The write makes the model announce a change; the flag keeps that from refilling the
      // control being typed in.
      m_preenchendo = true;
      const bool ok = ExecutarNaConsulta([q, campo = campo, texto] { q->DefinirTexto(campo, texto); });
      m_preenchendo = false;
      // A refused change shows the row as it stands.
      if (!ok) mostrarLinhaNaPagina();
      return;
    }
}

void TTabelasAdmin::mostrarLinhaNaPagina() {
  // The former value is restored at the end instead of false, because this method also runs while
  // a caller has the flag set.
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  const TConsultaTabela* q = Consulta();
  // A new row may be filled by a user without the right to change, since inserting opens the
  // fields by itself. On an existing row Alterar has to be offered.
  const bool somenteLeitura =
      !q || q->Linha() < 0 || !(q->Estado() == EstadoConsulta::Inserindo || Oferecido(Botao::Alterar));
  for (const auto& [controle, campo] : m_ligados) {
    if (qobject_cast<QLabel*>(controle)) continue;  // the pictures, below
    const QString texto = q ? q->Texto(campo) : QString();
    if (auto* e = qobject_cast<QLineEdit*>(controle)) {
      // An equal text is not set again: setText would send the cursor to the end while the user is
      // typing. The memo below is treated likewise.
      if (e->text() != texto) e->setText(texto);
      e->setReadOnly(somenteLeitura || e->property("semDireito").toBool());
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
      if (m->toPlainText() != texto) m->setPlainText(texto);
      m->setReadOnly(somenteLeitura);
    } else if (auto* w = qobject_cast<QTextEdit*>(controle)) {
      // The editor's own HTML differs from the text it was loaded with, so the comparison uses the
      // stored text kept in a property. A text with the focus is reloaded only if the column
      // changed; without the focus it is loaded again in any case.
      if (w->property("textoTabela").toString() != texto || !w->hasFocus()) {
        if (Qt::mightBeRichText(texto))
          w->setHtml(texto);
        else
          w->setPlainText(texto);
        w->setProperty("textoTabela", texto);
      }
      w->setReadOnly(somenteLeitura);
    }
    // The read-only state may just have changed, and with it the colour. CorEntrada does not open
    // its searches while m_preenchendo is set, so this repaint has no other effect.
    if (controle->hasFocus())
      CorEntrada(controle);
    else
      CorSaida(controle);
  }
  mostrarFiguras();
  m_preenchendo = antes;
}

// Places the labelled fields row by row and then divides the splitter between grid and pages. It
// runs again on each resize and when the window is shown, as both parts depend on the present
// size.
void TTabelasAdmin::MontaPaginaComplementar() {
  const TConsultaTabela* q = Consulta();
  const int larguraLinha = std::max(200, Pg->width() - 20);
  bool visiveis[5] = {};
  for (int r = 0; r < 5; ++r) {
    std::vector<int> campos, larguras;
    // Slots are numbered through the rows, so the loop starts at the row's first slot and stops at
    // the first slot of another row.
    for (int i = PrimeiroSlotDaLinha(r); i < kSlotsComplementares && LinhaComplementar(i) == r; ++i) {
      if (Db[i]->isHidden() || !q) continue;
      const TCampoTabela* info = q->Campo(CamposComplementares.value(i));
      if (!info) continue;
      // The display width in characters: the text's size (ten for the
      // others), at least its title's.
      const int largura = info->Tipo == TipoColuna::Texto ? std::clamp(info->Tamanho, 4, 40) : 10;
      // The column name plus 2 characters is the least width: a text of size 2 named with 6
      // letters gets 8, not the 4 of the clamp.
      larguras.push_back(std::max<int>(largura, int(info->Nome.size()) + 2));
      campos.push_back(i);
    }
    visiveis[r] = !campos.empty();
    const std::vector<TPosicaoCampo> posicoes = PosicoesComplementares(larguras, larguraLinha);
    // posicoes has the same order as campos, so index k joins a place to its slot even where slots
    // in between are empty.
    for (size_t k = 0; k < campos.size(); ++k) {
      Lb[campos[k]]->setGeometry(posicoes[k].Esquerda, 2, posicoes[k].Largura, 18);
      Db[campos[k]]->setGeometry(posicoes[k].Esquerda, 21, posicoes[k].Largura, 22);
    }
  }
  if (Pg->isHidden()) return;
  const int percentual = m_paginas ? m_paginas->Percentual : 0;
  const bool direita = PnGrid1->orientation() == Qt::Horizontal;
  const int total = direita ? PnGrid1->width() : PnGrid1->height();
  int pagina = 0;
  // The entry's percentage of the window comes first; failing that, the height the used rows need;
  // failing that, 30%.
  if (percentual > 0)
    pagina = (direita ? width() : height()) * percentual / 100;
  else if (visiveis[0])
    pagina = AlturaComplementar(height(), visiveis, kAlturaLinhaTabelas);
  else
    pagina = (direita ? width() : height()) * 30 / 100;
  // Leaves the grid at least 30% of the splitter. With a window of 460 at 40% the pages ask for
  // 184; in a splitter of 200 they get 140.
  pagina = std::min(pagina, total * 70 / 100);
  PnGrid1->setSizes({total - pagina, pagina});
}

// Switches the page area between large and small, with the tooltip as the memory of the state.
// "para cima" enlarges to 70% and leaves "reduzir para baixo", which reduces and leaves "aumentar
// para cima"; that one contains "para cima" again. "expandir" and "retrair" alternate in the same
// way for pages at the right.
void TTabelasAdmin::ampliarTexto(const QString& dica) {
  const bool direita = PnGrid1->orientation() == Qt::Horizontal;
  const int total = direita ? PnGrid1->width() : PnGrid1->height();
  const int janela = direita ? width() : height();
  const int reduzida = janela * ((m_paginas && m_paginas->Percentual > 0) ? m_paginas->Percentual : 30) / 100;
  QString nova;
  int pagina = 0;
  if (dica.contains(QLatin1String("para cima"))) {
    pagina = janela * 70 / 100;
    nova = QStringLiteral("reduzir para baixo");
  } else if (dica.contains(QLatin1String("para baixo"))) {
    pagina = reduzida;
    nova = QStringLiteral("aumentar para cima");
  } else if (dica.contains(QLatin1String("expandir"))) {
    pagina = janela * 70 / 100;
    nova = QStringLiteral("retrair");
  } else {
    pagina = reduzida;
    nova = QStringLiteral("expandir");
  }
  // At least 40 pixels stay with the grid, so its edge can still be reached.
  pagina = std::min(pagina, total - 40);
  PnGrid1->setSizes({total - pagina, pagina});
  // The four text pages share one splitter, so their buttons change together; otherwise a page
  // brought forward later would offer the state already in force.
  for (QWidget* w : PgWord)
    for (QToolButton* z : w->findChildren<QToolButton*>())
      if (z->objectName().startsWith(QLatin1String("BtWordZoom"))) {
        z->setToolTip(nova);
        z->setIcon(QIcon(FiguraBmp(GlifoDoZoom(nova))));
      }
}

void TTabelasAdmin::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  // The gradient is in no layout and has to be stretched over the bar by hand.
  ImIcones->setGeometry(0, 0, PnIconis->width(), PnIconis->height());
  FormResize();
}

void TTabelasAdmin::FormResize() { MontaPaginaComplementar(); }

// Gives the focus to the control bound first among those on the page in front. isVisibleTo asks
// about the page, not the screen, so it also works before the window is shown. A page without a
// bound control leaves the focus where it is.
void TTabelasAdmin::focarPagina() {
  QWidget* aba = Pg->currentWidget();
  for (const auto& [controle, campo] : m_ligados) {
    (void)campo;
    if (aba && aba->isAncestorOf(controle) && controle->isVisibleTo(aba)) {
      controle->setFocus();
      return;
    }
  }
}

// --- the rows on screen ------------------------------------------------------------------

int TTabelasAdmin::Linhas() const { return Grid1->rowCount(); }

int TTabelasAdmin::ColunaDe(const QString& coluna) const { return Grid1->Modelo->ColunaDoCampo(coluna); }

// Reads from the query and not from the grid's cells, so columns moved to a page can be read too.
// Without a query the text is empty.
QString TTabelasAdmin::Celula(int linha, const QString& coluna) const {
  const TConsultaTabela* q = Consulta();
  return q ? q->TextoNaLinha(linha, q->IndiceCampo(coluna)) : QString();
}

// --- what the data module reads ---------------------------------------------------------

bool TTabelasAdmin::Oferecido(Botao botao) const {
  // A button counts when it is neither hidden nor disabled. isHidden looks at the button's own
  // state, so the answer does not depend on the window being on screen.
  const auto ambos = [](const QToolButton* b) { return b && !b->isHidden() && b->isEnabled(); };
  switch (botao) {
    case Botao::Incluir: return ambos(Incluir);
    case Botao::Alterar: return ambos(Alterar);
    case Botao::Excluir: return ambos(Excluir);
    case Botao::IncluirAux: return ambos(PgQuery->BtIncluirAux);
    case Botao::AlterarAux: return ambos(PgQuery->BtAlterarAux);
  }
  return false;
}

void TTabelasAdmin::MostrarStatus(int painel, const QString& texto) {
  if (painel >= 0 && painel < 4) PainelStatus[painel]->setText(texto);
}

TConsultaTabela* TTabelasAdmin::ConsultaAuxiliar() const { return PgQuery->Consulta(); }

bool TTabelasAdmin::AuxiliarVisivel() const { return Pg->isTabVisible(Pg->indexOf(PgQuery)); }

void TTabelasAdmin::FocarTextoPrincipal() {
  Pg->setCurrentWidget(PgWord[0]);
  // Brought here by the rule itself: the new row stays pending.
  DbWord[0]->setProperty("semGravar", true);
  DbWord[0]->setFocus();
  DbWord[0]->setProperty("semGravar", false);
}

void TTabelasAdmin::ColorirAuxiliar(int corTitulo, int corFonte) {
  DestacarTituloGrade(PgQuery->DbgQuery, corTitulo, corFonte, 0);
}

void TTabelasAdmin::Recusar(TConsultaTabela& consulta, const QString& campo, const QString& mensagem,
                            const QString& tipo) {
  RecusarComTitulo(consulta, campo, mensagem, tipo, kAtencao);
}

void TTabelasAdmin::RecusarComTitulo(TConsultaTabela& consulta, const QString& campo, const QString& mensagem,
                                     const QString& tipo, const QString& titulo) {
  // A refusal from the detail query is shown in the detail grid, which selects the field itself;
  // the rest of the method deals with the main grid and its pages.
  if (&consulta == PgQuery->Consulta()) {
    PgQuery->Selecionar(campo);
    MostrarMensagem(mensagem, titulo, tipo);
    PgQuery->DbgQuery->setFocus();
    return;
  }
  const int coluna = ColunaDe(campo);
  if (coluna >= 0 && !Grid1->isColumnHidden(coluna) && consulta.Linha() >= 0) {
    // The refused row is still pending. The flag keeps this move from being handled as a row
    // change, which would touch the query again.
    m_sincronizando = true;
    Grid1->setCurrentCell(consulta.Linha(), coluna);
    m_sincronizando = false;
  }
  MostrarMensagem(mensagem, titulo, tipo);
  // The field the refusal names takes the keys, on its page when it has one.
  for (const auto& [controle, nome] : m_ligados)
    if (nome.compare(campo, Qt::CaseInsensitive) == 0) {
      // The page goes to the front first, since a control on a tab behind cannot take the focus.
      for (int i = 0; i < Pg->count(); ++i)
        if (Pg->widget(i)->isAncestorOf(controle)) Pg->setCurrentWidget(Pg->widget(i));
      controle->setFocus();
      return;
    }
  Grid1->setFocus();
}

// --- the buttons --------------------------------------------------------------------------

void TTabelasAdmin::fecharEditorDaCelula() {
  // The cell's editor hands its text over as it loses the focus.
  QWidget* foco = QApplication::focusWidget();
  if (foco && foco != Grid1 && Grid1->isAncestorOf(foco)) Grid1->setFocus();
}

void TTabelasAdmin::IncluirClick() {
  TConsultaTabela* q = Consulta();
  if (!q || !Oferecido(Botao::Incluir)) return;
  // Text still in a cell's editor reaches the present row before the new one begins.
  fecharEditorDaCelula();
  const bool ok = ExecutarNaConsulta([q] { q->Inserir(); });
  // Inserir can come back without an error and without a new row, so the state is tested as well
  // as the result.
  if (!ok || q->Estado() != EstadoConsulta::Inserindo) return;
  m_sincronizando = true;
  Grid1->setCurrentCell(q->Linha(), Grid1->PrimeiraColuna());
  m_sincronizando = false;
  mostrarLinhaNaPagina();
  Grid1->setFocus();
}

bool TTabelasAdmin::GravarClick() {
  // Comes before the question whether something is pending, since text in an open cell editor is
  // handed over only now.
  fecharEditorDaCelula();
  TConsultaTabela* q = Consulta();
  // Nothing to post counts as success. Callers use a false answer to mean a refused save and stop
  // there, as closeEvent and RefreshClick do.
  if (!q || !q->Editando()) return true;
  // The notice while the row is written; the keys stay where they were.
  // Those typed meanwhile (the next row, at once, over a slow round trip)
  // are read once the post is over and the grid stands where it leaves
  // them: read by the notice's turns of the event loop, inside the save,
  // they began and posted rows there and left the post acting on them.
  const TOcupadaSobAviso ocupada(this, FormProceda);
  // Guarded, because the widget with the focus may be destroyed while the row is written.
  const QPointer<QWidget> foco = QApplication::focusWidget();
  if (FormProceda) FormProceda->Aviso(QStringLiteral("Salvando..."));
  const bool ok = ExecutarNaConsulta([q] { q->Gravar(); });
  // The notice is taken down after a refused save as well as after a good one.
  if (FormProceda) FormProceda->Aviso(QString());
  if (isVisible()) {
    activateWindow();
    if (foco && isAncestorOf(foco)) foco->setFocus();
  }
  if (ok) mostrarLinhaNaPagina();
  // A save may end without an error and still leave the row pending, so the state has the last
  // word.
  return ok && !q->Editando();
}

void TTabelasAdmin::CancelarClick() {
  fecharEditorDaCelula();
  TConsultaTabela* q = Consulta();
  if (q && q->Editando()) ExecutarNaConsulta([q] { q->Cancelar(); });
  mostrarLinhaNaPagina();
}

void TTabelasAdmin::ExcluirClick() {
  TConsultaTabela* q = Consulta();
  if (!q || !Oferecido(Botao::Excluir)) return;
  const QString apelido = AtalhosHub::apelido();
  // The questions depend on this setting; without it the row is removed at once. The warning about
  // users comes on top of the question, not in place of it.
  if (ConfirmaExclusao) {
    if (tabela().compare(QLatin1String("usuario"), Qt::CaseInsensitive) == 0)
      MostrarMensagem(apelido +
                          QStringLiteral(", atenção. Excluir um usuário não bloqueia o mesmo para uso do sistema. Se "
                                         "você vai atualizar versão use a função de [BLOQUEIO] ") +
                          QStringLiteral("e não esqueça de desbloqueiar depois !!!"),
                      QStringLiteral("Informativo"), QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    if (MostrarMensagem(apelido + QStringLiteral(", deseja excluir este registro ?"), kResponda, QStringLiteral("?"), 0,
                        CorMensagem::Amarelo) != QLatin1String("SIM"))
      return;
  }
  fecharEditorDaCelula();
  // A row being inserted is dropped with CancelarClick, since it has not been saved and there is
  // nothing to delete.
  if (q->Estado() == EstadoConsulta::Inserindo) {
    CancelarClick();
    return;
  }
  if (q->Vazia()) return;
  bool excluido = false;
  if (!ExecutarNaConsulta([q, &excluido] { excluido = q->Excluir(); })) return;
  // Nothing was removed and no rule stood in the way, so the row is reported as already gone. When
  // a rule did prevent it, this message is left out.
  if (!excluido && Tabela && !Tabela->ExclusaoImpedida(*q))
    MostrarMensagem(apelido + QStringLiteral(", este registro já não existe !!!"), kAtencao, QStringLiteral("OK"));
  legendar(true);
  Grid1->setFocus();
}

void TTabelasAdmin::AlterarClick() {
  TConsultaTabela* q = Consulta();
  // Does nothing when an edit is already open or no row is current; the focus goes to the grid in
  // either case.
  if (q && !q->Editando() && q->Linha() >= 0) ExecutarNaConsulta([q] { q->Editar(); });
  Grid1->setFocus();
}

void TTabelasAdmin::RefreshClick() {
  TConsultaTabela* q = Consulta();
  if (!q) return;
  // A pending change is posted before the rows are read again, and a refused one stops the
  // refresh, so the typed values are not lost.
  if (q->Editando() && !GravarClick()) return;
  q->Atualizar();
  legendar(true);
  if (!TreeGeral->isHidden()) MontaArvore(tabela(), FiltroTabela);
}

void TTabelasAdmin::LimparClick() {
  TConsultaTabela* q = Consulta();
  if (!q || q->Nome().compare(QLatin1String("Motivo"), Qt::CaseInsensitive) != 0 || q->Linha() < 0) return;
  // Edit, empty and save run as one action: if a step throws, those after it are not reached.
  ExecutarNaConsulta([q] {
    q->Editar();
    q->GuardarTexto(QStringLiteral("SIMBOLO"), QString());
    q->Gravar();
  });
}

void TTabelasAdmin::Saida() { close(); }

void TTabelasAdmin::BtMenuPafClick() {
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
}

void TTabelasAdmin::Grid1DblClick() {
  TConsultaTabela* q = Consulta();
  const TCampoTabela* campo = Grid1->Modelo->Campo(Grid1->currentColumn());
  if (!q || !campo) return;
  // The dental tables choose the row's symbol instead.
  if (m_entrada && m_entrada->SimboloDental) {
    DentalEscolheImagem();
    return;
  }
  // The mail control's send and confirmation stamps.
  if (q->Nome().compare(QLatin1String("Correio"), Qt::CaseInsensitive) == 0 &&
      (campo->Nome.compare(QLatin1String("datahoraenvio"), Qt::CaseInsensitive) == 0 ||
       campo->Nome.compare(QLatin1String("datahoraconfirmacao"), Qt::CaseInsensitive) == 0)) {
    // Without FormProceda the stamp is empty text. The row is left in edit state with the new
    // value and is saved like a typed change.
    const QString agora = FormProceda ? FormProceda->DataHoraDisplay.Text : QString();
    ExecutarNaConsulta([q, nome = campo->Nome, agora] {
      q->Editar();
      q->GuardarTexto(nome, agora);
    });
    return;
  }
  // A double click on any other column does what F3 does there.
  int tecla = Qt::Key_F3;
  KeyDown(Grid1, tecla, Qt::NoModifier);
}

// --- keys -----------------------------------------------------------------------------------

void TTabelasAdmin::KeyDown(QObject* origem, int& tecla, Qt::KeyboardModifiers shift) {
  // Handles the keys shared by the main grid, the detail grid and the page fields. A key dealt
  // with is set to 0, which callers take as the sign to swallow it; an untouched key goes on to
  // its widget.
  ReiniciarTempoFilme();
  // Ctrl+Delete never removes a row.
  if (tecla == Qt::Key_Delete && (shift & Qt::ControlModifier)) {
    tecla = 0;
    return;
  }
  if (tecla == Qt::Key_F1) {
    if (FormProceda) FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
    tecla = 0;
    return;
  }
  TFormProceda::MostraTeclasStatus(PainelStatus[1], PainelStatus[2]);
  TConsultaTabela* q = Consulta();
  // Up drops a new row, from any grid or field.
  if (tecla == Qt::Key_Up && q && q->Estado() == EstadoConsulta::Inserindo) {
    fecharEditorDaCelula();
    ExecutarNaConsulta([q] { q->Cancelar(); });
    mostrarLinhaNaPagina();
    tecla = 0;
    return;
  }
  static const QString semDireitoDeIncluir = QStringLiteral("você não tem direito a incluir nessa tabela !!!");
  if (tecla == Qt::Key_Insert) {
    // The main grid ignores Insert without a message when adding is not enabled. From a page field
    // nothing begins either, yet the key is consumed.
    if (origem == Grid1 && Incluir->isEnabled()) IncluirClick();
    // In the detail grid without the right to add to it, the user is told
    // why no row begins.
    if (origem == PgQuery->DbgQuery && PgQuery->Consulta()) {
      if (PgQuery->BtIncluirAux->isEnabled())
        PgQuery->BtIncluirAuxClick();
      else
        MostrarMensagem(semDireitoDeIncluir, kAtencao, QStringLiteral("Erro"));
    }
    tecla = 0;
    return;
  }
  if (tecla != Qt::Key_F3) return;
  // Cleared before looking for a rule, so F3 is consumed even on a column that offers no search.
  tecla = 0;
  if (origem == PgQuery->DbgQuery) {
    TConsultaTabela* aux = PgQuery->Consulta();
    if (!aux) return;
    if (!PgQuery->BtAlterarAux->isEnabled() && aux->Estado() == EstadoConsulta::Editando) {
      MostrarMensagem(QStringLiteral("você não tem direito a alterar essa tabela !!!"), kAtencao, QStringLiteral("Erro"));
      return;
    }
    if (!PgQuery->BtIncluirAux->isEnabled() && aux->Estado() == EstadoConsulta::Inserindo) {
      MostrarMensagem(semDireitoDeIncluir, kAtencao, QStringLiteral("Erro"));
      return;
    }
    pesquisarF3(*aux, true);
    return;
  }
  if (q) pesquisarF3(*q, false);
}

// Searches a value for the column under the cursor and writes it to the row. The kit's product and
// the apportionment's secondary column have their rule chosen here from the row's values; other
// columns take theirs from RegraF3.
void TTabelasAdmin::pesquisarF3(TConsultaTabela& q, bool auxiliar) {
  TGradeTabela* grade = auxiliar ? PgQuery->DbgQuery : Grid1;
  const TCampoTabela* campo = grade->Modelo->Campo(grade->currentColumn());
  if (!campo || !FormProceda) return;
  const bool varias = FormProceda->MultiEmpresa.Text == QLatin1String("S");
  const QString nome = campo->Nome;
  // Gives the search the values of the row as it stands, including those typed and not yet saved.
  const auto valor = [&q](const QString& c) { return q.Texto(c); };
  const TRegraF3* regra = nullptr;
  QString condicao;  // null: the rule's own
  const auto ehCampo = [&nome](const char* c) { return nome.compare(QLatin1String(c), Qt::CaseInsensitive) == 0; };
  if (!auxiliar && q.Nome().compare(QLatin1String("Kit"), Qt::CaseInsensitive) == 0 && ehCampo("CODIGOPRODUTO")) {
    const QString empresa = q.Texto(QStringLiteral("empresa"));
    // The company goes into the search condition below, so with several companies it has to be
    // filled first.
    if (varias && empresa.isEmpty()) {
      Recusar(q, QStringLiteral("empresa"), AtalhosHub::apelido() + QStringLiteral(", defina primeiro qual a empresa !!!"),
              QStringLiteral("ERRO"));
      return;
    }
    // Procedure kits label the column otherwise.
    const bool procedimentos = campo->Rotulo != QStringLiteral("Código do Produto [ F3 ]");
    regra = &RegraF3Kit(procedimentos);
    condicao = procedimentos ? QStringLiteral("")
                             : CondicaoF3Kit(FormProceda->OpcaoAtiva(QStringLiteral("kitexibirservico")),
                                             FormProceda->OpcaoAtiva(QStringLiteral("kitexibirproduto")),
                                             FormProceda->OpcaoAtiva(QStringLiteral("kitexibirmatprima")),
                                             FormProceda->OpcaoAtiva(QStringLiteral("kitexibirlocacao")), empresa);
  } else if (!auxiliar && q.Nome().compare(QLatin1String("Rateio"), Qt::CaseInsensitive) == 0 &&
             ehCampo("secundarioratiar")) {
    const QString principal = q.Texto(QStringLiteral("principalratiar"));
    bool temContas = false;
    if (!principal.isEmpty()) {
      // A read that fails counts as no accounts: temContas stays false and the search opens with
      // the matching rule.
      try {
        temContas = !TGravacaoTabela(FormProceda->VarnelRede, true)
                         .Primeiro(QStringLiteral("prisec"), QStringLiteral("1"), {QStringLiteral("principal")},
                                   {principal})
                         .isNull();
      } catch (const ErroBanco&) {
      }
    }
    regra = &RegraF3Rateio(temContas);
  } else {
    // The query's name is tried first and the table's name second, so a query can have rules that
    // differ from those of its table.
    regra = RegraF3(q.Nome(), nome, varias);
    if (!regra) regra = RegraF3(q.Tabela(), nome, varias);
  }
  if (!regra) return;
  // Some rules need another column filled beforehand; when it is blank, the user gets the rule's
  // own message and no search opens.
  if (*regra->Exige && valor(QString::fromLatin1(regra->Exige)).trimmed().isEmpty()) {
    MostrarMensagem(QString::fromUtf8(regra->MensagemExige), kAtencao, QStringLiteral("Erro"));
    grade->setFocus();
    return;
  }
  fecharEditorDaCelula();
  // The edit is opened before the search, so a user whose change is refused does not choose a
  // value in vain. Rules with SemEditar skip this step.
  if (!regra->SemEditar && !q.Editando() && !ExecutarNaConsulta([&q] { q.Editar(); })) return;
  const QString escolhido = BuscarPorRegraF3(*regra, valor, condicao);
  activateWindow();
  grade->setFocus();
  // A search closed without a choice leaves the field as it was.
  if (escolhido.isEmpty()) return;
  // The choice may belong in another column than the one searched from; without a named target it
  // goes to the column itself.
  const QString destino = *regra->Destino ? QString::fromLatin1(regra->Destino) : nome;
  ExecutarNaConsulta([&q, destino, escolhido] { q.GuardarTexto(destino, escolhido); });
  if (regra->ProximaColuna && grade->currentColumn() < grade->UltimaColuna())
    grade->setCurrentCell(grade->currentRow(), grade->currentColumn() + 1);
  mostrarLinhaNaPagina();
}

void TTabelasAdmin::enterNaGrade() {
  const int linha = Grid1->currentRow();
  int coluna = Grid1->currentColumn();
  if (linha < 0) return;
  const int ultima = Grid1->UltimaColuna();
  TConsultaTabela* q = Consulta();
  // On the last column Enter saves the pending row and starts again from the first; a refused save
  // leaves the cursor in place.
  if (coluna >= ultima) {
    if (q && q->Editando() && !GravarClick()) return;
    coluna = Grid1->PrimeiraColuna();
  }
  // The next column on (after a post the first, then one more).
  int proxima = coluna + 1;
  while (proxima < ultima && Grid1->isColumnHidden(proxima)) ++proxima;
  // With columns 0 to 5, Enter in 2 while 3 is hidden lands in 4, and Enter in 5 restarts at 0 and
  // lands in 1. The row is read again because the save may have moved it.
  Grid1->setCurrentCell(Grid1->currentRow(), std::min(std::max(proxima, Grid1->PrimeiraColuna()), ultima));
  Grid1->setFocus();
}

bool TTabelasAdmin::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  // Dragging a panel comes first and consumes the events it uses, so they start nothing else.
  if (arrastar(objeto, evento)) return true;
  if (objeto == DbObs && tipo == QEvent::KeyPress) {
    // Enter in this field saves the observation instead of walking to the next control, as
    // keyPressEvent would do.
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      GravarObservacao();
      return true;
    }
  }
  if (tipo == QEvent::MouseButtonDblClick && objeto == DbWord[1]->viewport() && IncrementarAlteracao) {
    IncrementarAlteracao();
    return true;
  }
  // The page's mnemonic also when the page is already in front.
  if (Pg && objeto == Pg->tabBar() && tipo == QEvent::Shortcut)
    QTimer::singleShot(0, this, [this] { focarPagina(); });
  auto* campo = qobject_cast<QWidget*>(objeto);
  const bool ehCampo = qobject_cast<QLineEdit*>(objeto) || qobject_cast<QPlainTextEdit*>(objeto) ||
                       qobject_cast<QTextEdit*>(objeto);
  if (campo && ehCampo && objeto != Grid1) {
    if (tipo == QEvent::FocusIn) {
      // Entering a formatted text posts the row pending in the grid.
      for (QTextEdit* w : DbWord)
        if (objeto == w && !w->property("semGravar").toBool() && Consulta() && Consulta()->Editando()) GravarClick();
      CorEntrada(campo);
    } else if (tipo == QEvent::FocusOut) {
      CorSaida(campo);
    }
  }
  if (tipo == QEvent::MouseMove) ReiniciarTempoFilme();
  // The right button opens help on the control's own topic.
  if (tipo == QEvent::MouseButtonPress && campo && FormProceda)
    FormProceda->Socorro(campo, static_cast<QMouseEvent*>(evento)->button());
  if (tipo == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // True for the fields of "Dados Complementares", which share the grid's keys. Memos and
    // formatted texts do not, because there Up has to move within the text.
    const bool pagina = std::find(std::begin(Db), std::end(Db), objeto) != std::end(Db);
    if (objeto == Grid1 || pagina) {
      int tecla = k->key();
      KeyDown(objeto, tecla, k->modifiers());
      if (tecla == 0) return true;
    } else if (ehCampo && (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Up) &&
               (qobject_cast<QPlainTextEdit*>(objeto) || qobject_cast<QTextEdit*>(objeto))) {
      // The memo and text pages: Insert adds no row.
      if (k->key() == Qt::Key_Insert) return true;
    }
    if (objeto == Grid1) {
      // The grid's Enter and Escape are taken here, before the window's own handling would make
      // Enter walk to the next control. The first Escape gives up a pending change, the next one
      // leaves the window.
      switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          enterNaGrade();
          return true;
        case Qt::Key_Escape:
          if (Consulta() && Consulta()->Editando())
            CancelarClick();
          else
            Saida();
          return true;
        default: break;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TTabelasAdmin::mouseMoveEvent(QMouseEvent* evento) {
  // A hand on the mouse is someone working.
  ReiniciarTempoFilme();
  QDialog::mouseMoveEvent(evento);
}

// Receives the keys that no child has consumed. Those of the grid are mostly settled in
// eventFilter before they get here.
void TTabelasAdmin::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  switch (evento->key()) {
    case Qt::Key_Escape:
      // In browse state only: an open panel closes, else the window.
      if (Consulta() && Consulta()->Editando()) return;
      if (!PnFiltrar->isHidden() || !PnClonar->isHidden() || !PnImprimir->isHidden() || !PnListaEmail->isHidden())
        SaidaFiltrarClick();
      else
        Saida();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter in a field of the window walks to the next control.
      focusNextChild();
      return;
    default: QDialog::keyPressEvent(evento);
  }
}

void TTabelasAdmin::closeEvent(QCloseEvent* evento) {
  // A change still pending is posted; a refused one keeps the window open.
  if (Consulta() && Consulta()->Editando() && !GravarClick()) {
    evento->ignore();
    return;
  }
  // The window's query is closed with it.
  if (TConsultaTabela* q = Consulta()) q->Fechar();
  // Undoes one waiting cursor that may still be set; with none set, the call does nothing.
  QApplication::restoreOverrideCursor();
  QDialog::closeEvent(evento);
}

// --- pick lists and sort ----------------------------------------------------------------------

void TTabelasAdmin::MontaPickup() {
  TConsultaTabela* q = Consulta();
  if (!q) return;
  const QStringList campos = CamposComLista(q->Nome());
  if (campos.isEmpty()) return;
  TFontesPickup fontes;
  if (FormProceda)
    for (const auto& m : FormProceda->CatalogoModulos) fontes.Modulos << m.first;
  fontes.NomesPreco = {NomePrecoVenda, NomePrecoRevenda, NomePrecoPromocao, NomePrecoPromocaoRevenda};
  if (q->Nome().compare(QLatin1String("Promocao"), Qt::CaseInsensitive) == 0 && FormProceda) {
    // The categories are read from the database for this query alone; if the read fails, the list
    // is left empty.
    TConsulta categorias;
    if (FormProceda->AbreQuery(categorias, &FormProceda->VarnelRede,
                               QStringLiteral("select distinct categoria from categoria order by categoria"), false))
      for (categorias.First(); !categorias.Eof(); categorias.Next()) fontes.Categorias << categorias.Fields(0).AsString();
  }
  // Called at the binding and again after a title sort, when the query has been opened anew, so it
  // must bear being repeated.
  for (const QString& campo : campos) q->DefinirLista(campo, ListaDoCampo(q->Nome(), campo, fontes));
}

void TTabelasAdmin::Grid1TitleClick(int coluna) {
  TConsultaTabela* q = Consulta();
  const TCampoTabela* campo = Grid1->Modelo->Campo(coluna);
  if (!q || !campo) return;
  const QString apelido = AtalhosHub::apelido();
  // Sorting opens the query again and drops the pending row, so the user is asked first; an answer
  // other than "SIM" leaves everything as it was.
  if (q->Editando()) {
    fecharEditorDaCelula();
    const QString resposta = MostrarMensagem(
        apelido + QStringLiteral(", Atenção. você click no barra de títulos [") + campo->Nome +
            QStringLiteral("] para ordenar por este campo porém ") + QStringLiteral(" você está no modo de [") +
            PainelStatus[0]->text() +
            QStringLiteral("] de itens, se o sistema ordenar pelo título que clickou os dados alterados serão perdidos,  ") +
            QStringLiteral(" confirma operação ?"),
        kResponda, QStringLiteral("?"));
    if (resposta != QLatin1String("SIM")) {
      Grid1->setFocus();
      return;
    }
  }
  // A calculated column sorts by the record number it shows.
  const QString chave = campo->Calculado ? QStringLiteral("id_") + campo->Nome : campo->Nome;
  // The shown value is not in the table, so the sort needs a stored column whose name contains
  // "id_" plus the shown name. Without one the click ends in a message and the present order
  // stays.
  if (campo->Calculado) {
    bool existe = false;
    for (const TCampoTabela& c : q->Campos())
      if (!c.Calculado && c.Nome.contains(chave, Qt::CaseInsensitive)) existe = true;
    if (!existe) {
      MostrarMensagem(apelido + QStringLiteral(", esta celula não permite ordenação !!!"), kAtencao, QStringLiteral("ERRO"));
      Grid1->setFocus();
      return;
    }
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ColunaOrdenada = coluna;
  OrdemTabela = chave;
  const bool kit = q->Nome().compare(QLatin1String("KitPrima"), Qt::CaseInsensitive) == 0;
  // Builds a new statement from table, filter and order, in place of the one the query had. For a
  // table grupo sorted by descricao with no filter it selects from grupo and ends in order by
  // descricao. KitPrima is grouped first, giving one row for a company and product.
  q->Sql = QStringLiteral("select * from ") + q->Prefixo + q->Tabela() + QLatin1Char(' ') + FiltroTabela +
           (kit ? QStringLiteral(" group by kitprima.empresa,kitprima.codigoproduto order by ")
                : QStringLiteral(" order by ")) +
           chave;
  try {
    q->AbrirDireto();
  } catch (const ErroBanco& e) {
    // The waiting cursor is lifted for the message and set again after it, so that the single
    // restore at the end matches on both paths.
    QApplication::restoreOverrideCursor();
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  colorirTitulos(ColunaOrdenada);
  MontaPickup();
  QApplication::restoreOverrideCursor();
  Grid1->setFocus();
}

// --- field colours, help, dragging ------------------------------------------------------------

void TTabelasAdmin::CorEntrada(QWidget* campo) {
  if (!campo) return;
  // The company and kit fields of the panels offer their values at once.
  const struct {
    const char* Campo;
    bool Clonar;  // on the clone panel, else on the filter panel
    const char* Tabela;
  } buscas[] = {{"EdClonarEmpresa", true, "empresa"},
                {"EdClonarEmpresaBaixa", true, "empresa"},
                {"FtKitPrimaGrupo", false, "grupo"},
                {"FtKitPrimaSubGrupo", false, "subgrupo"},
                {"FtKitPrimaDescricao", false, "estoque"}};
  for (const auto& b : buscas) {
    // Opens the search for a named field that the user enters, not for one repainted while the
    // pages are being filled.
    if (campo->objectName() != QLatin1String(b.Campo) || !FormProceda || m_preenchendo) continue;
    QWidget* painel = b.Clonar ? static_cast<QWidget*>(PnClonar) : static_cast<QWidget*>(PnFiltrar);
    ArgumentosPesquisaCombo a;
    a.Tabela = QLatin1String(b.Tabela);
    a.Banco = QStringLiteral("VarnelRede");
    a.Coluna = QStringLiteral("descricao");
    const QPoint origem = mapToGlobal(QPoint(0, 0));
    // Screen coordinates, built up from the window's corner, the panel's place and the field's
    // place in it, so the list opens beneath the field and follows a panel that was dragged.
    a.Esquerda = origem.x() + painel->x() + campo->x() + 7;
    a.Topo = origem.y() + painel->y() + PnIconis->height() + campo->y() + 2 * campo->height();
    a.Largura = campo->width();
    a.Altura = 10 * campo->height();
    a.TamanhoFonte = campo->font().pointSize();
    a.ControleDestino = campo;
    // The kit fields share one extra target, the code field, besides the field the search was
    // opened from.
    if (QLatin1String(b.Campo).startsWith(QLatin1String("FtKitPrima")))
      a.ControleRetorno = findChild<QWidget*>(QStringLiteral("FtKitPrimaCodigo"));
    FormProceda->PesquisaCombo(a);
  }
  // The exact class name is compared, so a class derived from these is not painted. A read-only
  // field keeps its grey even with the focus, and a formatted text keeps the normal page colour.
  const QString tipo = QString::fromLatin1(campo->metaObject()->className()).toLower();
  if (tipo == QLatin1String("qlineedit") || tipo == QLatin1String("qplaintextedit"))
    pintarCampoTabelas(campo, somenteLeituraTabelas(campo) ? kCorSomenteLeituraTabelas : kCorFocoTabelas);
  else if (tipo == QLatin1String("qtextedit"))
    pintarCampoTabelas(campo, somenteLeituraTabelas(campo) ? kCorSomenteLeituraTabelas
                                                           : QApplication::palette().color(QPalette::Base));
}

void TTabelasAdmin::CorSaida(QWidget* campo) {
  if (!campo) return;
  // Takes the focus colour away again: grey for a read-only field, the application's normal
  // background for the others. As in CorEntrada, other kinds of widget are left alone.
  const QString tipo = QString::fromLatin1(campo->metaObject()->className()).toLower();
  if (tipo == QLatin1String("qlineedit") || tipo == QLatin1String("qplaintextedit") ||
      tipo == QLatin1String("qtextedit"))
    pintarCampoTabelas(campo, somenteLeituraTabelas(campo) ? kCorSomenteLeituraTabelas
                                                           : QApplication::palette().color(QPalette::Base));
}

bool TTabelasAdmin::arrastar(QObject* objeto, QEvent* evento) {
  QWidget* painel = nullptr;
  // Panel and title label both act as the handle, and in either case it is the panel that moves.
  if (objeto == PnFiltrar || objeto == LbFiltro) painel = PnFiltrar;
  if (objeto == PnClonar || objeto == LbClonar) painel = PnClonar;
  if (objeto == PnImprimir || objeto == LbImprimir) painel = PnImprimir;
  if (!painel) return false;
  switch (evento->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(evento);
      // Other buttons are passed on, so the right button still opens the help.
      if (m->button() != Qt::LeftButton) return false;
      m_arrastado = painel;
      m_inicioArraste = m->globalPosition().toPoint();
      // The outline is created at the first drag and used again for later ones; as a child of the
      // window it is freed with it.
      if (!m_contornoArraste) m_contornoArraste = new QRubberBand(QRubberBand::Rectangle, this);
      m_contornoArraste->setGeometry(painel->geometry());
      m_contornoArraste->show();
      return true;
    }
    case QEvent::MouseMove: {
      if (!m_arrastado) return false;
      // Measured from the point of the press in screen coordinates, so it stays right whichever
      // widget receives the event. Only the outline follows the mouse; the panel waits for the
      // release.
      const QPoint delta = static_cast<QMouseEvent*>(evento)->globalPosition().toPoint() - m_inicioArraste;
      m_contornoArraste->setGeometry(m_arrastado->geometry().translated(delta));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(evento);
      if (!m_arrastado || m->button() != Qt::LeftButton) return false;
      // The panel moves once, by the whole distance: pressed at 300, 200 and released at 340, 230,
      // it goes 40 to the right and 30 down.
      m_arrastado->move(m_arrastado->pos() + (m->globalPosition().toPoint() - m_inicioArraste));
      m_contornoArraste->hide();
      m_arrastado = nullptr;
      return true;
    }
    default: return false;
  }
}
