/*
 * Shows the dentists in a three-column grid, with the selected one's details, weekly hours and
 * appointments on tabs below. m_linha indexes m_dentistas, the list read by carregar, and m_estado
 * tells browsing, editing and inserting apart. Changing a dentist's field goes through
 * iniciarEdicao, which starts an edit or refuses it, and on refusal mostrarDentista puts the
 * stored values back. Saving gathers the screen with dentistaDaTela, checks it, writes it and
 * reloads. m_carregando silences the change handlers while the code itself fills the widgets, so
 * such writes must be made with it set.
 */
#include "verticals/telas/cadastro_comum.h"
#include "verticals/telas/tabela_dentista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
using namespace AgendaDentista;

// A QPointer turns null by itself when the window is destroyed, and the window deletes itself on
// close, so AbrirTabelaDentista never follows a dangling pointer.
QPointer<TTabelaDentista> TabelaDentista;

namespace {

// The order is the grid's column order: the loops that fill the cells, dentistaDaTela and
// focarColuna all use the position in this array as the column number.
const char* const kColunasGradeDentista[] = {"Nome", "CRO", "Especialidade"};
constexpr int kColunaEspecialidade = 2;
// Only suggestions: the combos are editable, and their validator accepts other whole numbers too.
const char* const kIntervalosDentista[] = {"15", "30", "45", "60", "75", "90", "105", "130", "145", "160", "175", "190"};

// The complementary page's fields: column, caption.
const std::pair<const char*, const char*> kCamposDadosDentista[] = {
    {"Identidade", "Identidade"},
    {"Cpf", "C.P.F."},
    {"email", "E-mail"},
    {"Nascimento", "Nascimento"},
    {"ResidencialEndereco", "Endereço Residêncial"},
    {"ResidencialBairro", "Bairro Residêncial"},
    {"ResidencialCidade", "Cidade Residêncial"},
    {"ResidencialUf", "UF Resid."},
    {"ResidencialCep", "Cep Resid."},
    {"ResidencialTelefone", "Fone Resid / Celular"},
    {"ComercialEndereco", "Endereço de Cobrança"},
    {"ComercialBairro", "Bairro Cobrança"},
    {"ComercialCidade", "Cidade Cobrança"},
    {"ComercialUf", "UF Cob"},
    {"ComercialCep", "Cep Cobrança"},
    {"ComercialTelefone", "Telefone Comercial"},
    {"ComercialFax", "Fax"},
    {"Comissao", "% Comissão"},
    {"Demissao", "Demissão"},
};

// Splits the combos in Listas into two kinds: the state lists, whose names end in "Uf", and the
// interval lists of the schedule, whose names end in "Int".
bool dentistaEhUf(const QString& c) { return c.endsWith(QLatin1String("Uf")); }
// These fields get a date mask, the check in dataDigitada, and the conversion of an empty mask to
// an empty value in dentistaDaTela.
bool dentistaEhData(const QString& c) { return c == QLatin1String("Nascimento") || c == QLatin1String("Demissao"); }

QTableWidget* gradeDentista(QWidget* pai, const QString& nome) {
  auto* g = new QTableWidget(pai);
  g->setObjectName(nome);
  g->verticalHeader()->hide();
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  return g;
}

// Enter in a cell being typed: the value kept, then the grid's own Enter.
class TDelegadoDentista : public QStyledItemDelegate {
public:
  TDelegadoDentista(QObject* pai, std::function<void()> enter) : QStyledItemDelegate(pai), m_enter(std::move(enter)) {}
  // The view installs its delegate as event filter on each cell editor, so Enter typed inside a
  // cell arrives here and not in the window's own eventFilter.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(evento)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // The order matters: the value is written to the cell first, which runs celulaMudou, then
        // the editor is closed, and only then does the callback move to the next cell. Returning
        // true keeps the base class from handling the same Enter again.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        m_enter();
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
  }

private:
  std::function<void()> m_enter;
};

}  // namespace

// Keeps one window at a time: if it is already open it is brought to the front, and otherwise a
// new one is built and shown by EditarDentista.
void AbrirTabelaDentista(QWidget* dona) {
  if (TabelaDentista && TFormProceda::FormAberto(TabelaDentista, Qt::WindowNoState)) {
    TabelaDentista->raise();
    TabelaDentista->activateWindow();
    return;
  }
  auto* tela = new TTabelaDentista(dona);
  if (dona) {
    // Over its asker: a window of the asker's, modal to it, on top with it.
    if (dona->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) tela->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Set before EditarDentista shows the window, because a modality changed on a visible window
    // takes effect only after it is hidden and shown again.
    tela->setWindowModality(Qt::WindowModal);
    const QPointer<QWidget> asker = dona;
    // When this window is destroyed the asker comes back to the front. The connection has the
    // asker as its context, so it ends if the asker goes first.
    QObject::connect(tela, &QObject::destroyed, dona, [asker] {
      if (!asker) return;
      asker->raise();
      asker->activateWindow();
    });
  }
  tela->EditarDentista();
}

// Only builds and connects the widgets; nothing is read from the database until EditarDentista
// runs.
TTabelaDentista::TTabelaDentista(QWidget* parent) : QWidget(parent, Qt::Window), m_dados(hub().VarnelRede) {
  setObjectName(QStringLiteral("TTabelaDentista"));
  setAttribute(Qt::WA_DeleteOnClose);
  TabelaDentista = this;
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  BtIncluir = BotaoCadastro(this, "BtIncluir", QStringLiteral("Incluir"));
  BtAlterar = BotaoCadastro(this, "BtAlterar", QStringLiteral("Alterar"));
  BtSalvar = BotaoCadastro(this, "BtSalvar", QStringLiteral("&Salvar"));
  BtCancelar = BotaoCadastro(this, "BtCancelar", QStringLiteral("&Cancelar"));
  BtExcluir = BotaoCadastro(this, "BtExcluir", QStringLiteral("&Excluir"));
  BtPesquisar = BotaoCadastro(this, "BtPesquisar", QStringLiteral("&Pesquisar"));
  BtMontar = BotaoCadastro(this, "BtMontar", QStringLiteral("&Montar Agenda"));
  BtImprimir = BotaoCadastro(this, "BtImprimir", QStringLiteral("&Imprimir"));
  BtSaida = BotaoCadastro(this, "BtSaida", QStringLiteral("Esc"));
  for (QToolButton* b :
       {BtIncluir, BtAlterar, BtSalvar, BtCancelar, BtExcluir, BtPesquisar, BtMontar, BtImprimir, BtSaida})
    barra->addWidget(b);
  barra->addStretch(1);
  raiz->addLayout(barra);

  DbgDentista = gradeDentista(this, QStringLiteral("DbgDentista"));
  DbgDentista->setColumnCount(3);
  DbgDentista->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("CRO"), QStringLiteral("Especialidade [F3]")});
  DbgDentista->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed);
  // The delegate calls back into enterNaGrade, so Enter moves on in the same way whether a cell is
  // being typed in or merely selected.
  DbgDentista->setItemDelegate(new TDelegadoDentista(this, [this] { enterNaGrade(); }));
  DbgDentista->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  DbgDentista->setColumnWidth(1, 120);
  DbgDentista->setColumnWidth(2, 220);
  raiz->addWidget(DbgDentista, 2);

  Paginas = new QTabWidget(this);
  Paginas->setObjectName(QStringLiteral("Paginas"));
  Paginas->addTab(montarDados(), QStringLiteral("Dados Complementares"));
  Paginas->addTab(montarHorario(), QStringLiteral("Hórario de Atendimento"));
  Paginas->addTab(montarAgenda(), QStringLiteral("Agenda Total"));
  raiz->addWidget(Paginas, 3);
  BarraStatus = new QLabel(this);
  BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
  BarraStatus->setFrameShape(QFrame::Panel);
  raiz->addWidget(BarraStatus);
  // The panels are built before the event filters are installed at the end, since their fields
  // need the filter for Enter and Escape.
  montarPaineis();

  connect(BtIncluir, &QToolButton::clicked, this, [this] { BtIncluirClick(); });
  connect(BtAlterar, &QToolButton::clicked, this, [this] { BtAlterarClick(); });
  connect(BtSalvar, &QToolButton::clicked, this, [this] { BtSalvarClick(); });
  connect(BtCancelar, &QToolButton::clicked, this, [this] { BtCancelarClick(); });
  connect(BtExcluir, &QToolButton::clicked, this, [this] { BtExcluirClick(); });
  connect(BtPesquisar, &QToolButton::clicked, this, [this] { BtPesquisarClick(); });
  connect(BtMontar, &QToolButton::clicked, this, [this] { MontarClick(); });
  connect(BtImprimir, &QToolButton::clicked, this, [this] { BtImprimirClick(); });
  connect(BtSaida, &QToolButton::clicked, this, [this] { close(); });
  // Moving between columns of the same row changes nothing on the tabs, so only a new row number
  // counts, and only when the user caused it.
  connect(DbgDentista, &QTableWidget::currentCellChanged, this, [this](int l, int, int anterior, int) {
    if (l != anterior && !m_carregando) linhaMudou(l);
  });
  // The context object here is the one from m_fim, so this connection lasts as long as that object
  // does, not as long as the window. The editingFinished connections of the date and time fields
  // are made the same way.
  connect(DbgDentista, &QTableWidget::cellChanged, m_fim.Contexto(), [this](int l, int c) { celulaMudou(l, c); });
  connect(Paginas, &QTabWidget::currentChanged, this, [this](int) { SemanaChange(); });
  connect(Semana, &QTabWidget::currentChanged, this, [this](int) { SemanaChange(); });
  DbgDentista->installEventFilter(this);
  // Runs last so that every child built above is reached, the line edits inside the combos
  // included. Cell editors are created later, on demand, and are covered by the delegate. The grid
  // appears twice, but Qt keeps a single registration of the same filter.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

namespace {
// A page's scroll area is no stop of its own: a page shown by the keys
// (Ctrl+Tab) puts them on its first field.
QScrollArea* areaDaPagina(QWidget* pai) {
  auto* area = new QScrollArea(pai);
  area->setWidgetResizable(true);
  area->setFocusPolicy(Qt::NoFocus);
  return area;
}
}  // namespace

// Builds one label and one input per entry of kCamposDadosDentista and files the input under its
// column name: state columns in Listas, the others in Campos. Showing, saving and focusing all
// look the widgets up by that name, so a new entry in the table needs no further code here.
QWidget* TTabelaDentista::montarDados() {
  QScrollArea* area = areaDaPagina(this);
  auto* pagina = new QWidget(area);
  auto* g = new QGridLayout(pagina);
  int i = 0;
  for (const auto& [coluna, rotulo] : kCamposDadosDentista) {
    const QString c = QString::fromLatin1(coluna);
    auto* r = new QLabel(QString::fromUtf8(rotulo), pagina);
    if (c == QLatin1String("Nascimento") || c == QLatin1String("Identidade") || c == QLatin1String("Cpf"))
      r->setStyleSheet(QStringLiteral("color: navy; font-weight: bold"));
    QWidget* campo = nullptr;
    if (dentistaEhUf(c)) {
      auto* lista = new QComboBox(pagina);
      lista->setEditable(true);
      lista->setObjectName(c);
      Listas[c] = lista;
      // A combo also emits this signal when the code sets its text, hence the m_carregando test.
      // The line edits below use textEdited, which setText does not emit, and need no such test.
      connect(lista, &QComboBox::currentTextChanged, this, [this] {
        if (!m_carregando && !iniciarEdicao()) mostrarDentista();
      });
      campo = lista;
    } else {
      auto* e = new QLineEdit(pagina);
      e->setObjectName(c);
      if (dentistaEhData(c)) {
        e->setInputMask(QStringLiteral("00/00/0000"));
        connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this, e] { dataDigitada(e); });
      }
      if (c == QLatin1String("Cpf")) e->setInputMask(QStringLiteral("000.000.000-00"));
      if (c == QLatin1String("email")) e->setMaxLength(100);
      // The edit begins with the first character typed. When it is refused, mostrarDentista
      // overwrites that character with the stored value.
      connect(e, &QLineEdit::textEdited, this, [this] {
        if (!iniciarEdicao()) mostrarDentista();
      });
      Campos[c] = e;
      campo = e;
    }
    r->setBuddy(campo);
    // Two fields to a row, each a label and an input. For i = 5 the row is 5 / 2 = 2 and the
    // columns are 2 and 3; for i = 4 they are 0 and 1 of the same row.
    g->addWidget(r, i / 2, (i % 2) * 2);
    g->addWidget(campo, i / 2, (i % 2) * 2 + 1);
    ++i;
  }
  // The empty row below the last field takes the spare height. With 19 fields the last one, i =
  // 18, is in row 9 and the stretch goes to row 19 / 2 + 1 = 10.
  g->setRowStretch(i / 2 + 1, 1);
  area->setWidget(pagina);
  return area;
}

// Builds the weekly grid: one line per weekday and five grid columns per shift. Each input is
// named by the day prefix, the shift prefix and Ini, Fim, Int or Cad; these names must match
// ColunasHorario, through which mostrarDentista and semanaDaTela find them.
QWidget* TTabelaDentista::montarHorario() {
  QScrollArea* area = areaDaPagina(this);
  auto* pagina = new QWidget(area);
  auto* g = new QGridLayout(pagina);
  g->setHorizontalSpacing(4);
  for (int t = 0; t < kTurnos; ++t) {
    auto* titulo = new QLabel(NomeTurno(t), pagina);
    titulo->setAlignment(Qt::AlignCenter);
    // Shift t takes columns 1 + 5t to 5 + 5t, after the weekday name in column 0. The second
    // shift, t = 1, therefore spans columns 6 to 10.
    g->addWidget(titulo, 0, 1 + t * 5, 1, 5);
    const char* const cab[] = {"Início", "", "Fim", "Interv.", "Cad."};
    for (int k = 0; k < 5; ++k) g->addWidget(new QLabel(QString::fromUtf8(cab[k]), pagina), 1, 1 + t * 5 + k);
  }
  const char* const dias[] = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};
  QStringList intervalos;
  for (const char* v : kIntervalosDentista) intervalos << QString::fromLatin1(v);
  for (int d = 0; d < kDias; ++d) {
    g->addWidget(new QLabel(QString::fromUtf8(dias[d]), pagina), 2 + d, 0);
    for (int t = 0; t < kTurnos; ++t) {
      const QString base = PrefixoDia(d) + PrefixoTurno(t);
      for (const char* parte : {"Ini", "Fim"}) {
        auto* e = new QLineEdit(pagina);
        const QString c = base + QLatin1String(parte);
        e->setObjectName(c);
        e->setInputMask(QStringLiteral("00:00"));
        e->setMaximumWidth(60);
        connect(e, &QLineEdit::textEdited, this, [this] {
          if (!iniciarEdicao()) mostrarDentista();
        });
        // The name is captured rather than the widget, because horaDigitada needs it to find the
        // other end of the same shift.
        connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this, c] { horaDigitada(c); });
        Campos[c] = e;
      }
      auto* intervalo = new QComboBox(pagina);
      intervalo->setEditable(true);
      intervalo->addItems(intervalos);
      // The combo owns the validator, so it is freed together with it.
      intervalo->setValidator(new QIntValidator(-9999, 9999, intervalo));
      intervalo->setObjectName(base + QStringLiteral("Int"));
      intervalo->setMaximumWidth(70);
      connect(intervalo, &QComboBox::currentTextChanged, this, [this] {
        if (!m_carregando && !iniciarEdicao()) mostrarDentista();
      });
      Listas[base + QStringLiteral("Int")] = intervalo;
      auto* cadeiras = new QLineEdit(pagina);
      cadeiras->setObjectName(base + QStringLiteral("Cad"));
      cadeiras->setValidator(new QIntValidator(0, 999, cadeiras));
      cadeiras->setMaximumWidth(40);
      connect(cadeiras, &QLineEdit::textEdited, this, [this] {
        if (!iniciarEdicao()) mostrarDentista();
      });
      Campos[base + QStringLiteral("Cad")] = cadeiras;
      const int col = 1 + t * 5;
      g->addWidget(Campos[base + QStringLiteral("Ini")], 2 + d, col);
      g->addWidget(new QLabel(QStringLiteral("às"), pagina), 2 + d, col + 1);
      g->addWidget(Campos[base + QStringLiteral("Fim")], 2 + d, col + 2);
      g->addWidget(intervalo, 2 + d, col + 3);
      g->addWidget(cadeiras, 2 + d, col + 4);
    }
  }
  g->setRowStretch(2 + kDias, 1);
  // Column 16 is the first one after the three shifts of five columns and takes the spare width,
  // which keeps the inputs together on the left.
  g->setColumnStretch(16, 1);
  area->setWidget(pagina);
  return area;
}

// Builds one tab per weekday, each with its own grid and delete button. The tab index, the
// position in GradesAgenda and the day number given to m_dados are the same d, so the tabs must
// stay in this order.
QWidget* TTabelaDentista::montarAgenda() {
  Semana = new QTabWidget(this);
  Semana->setObjectName(QStringLiteral("Semana"));
  const char* const abas[] = {"Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado", "Domingo"};
  for (int d = 0; d < kDias; ++d) {
    auto* aba = new QWidget(Semana);
    auto* l = new QVBoxLayout(aba);
    auto* b = BotaoCadastro(aba, "BtExcluirAgenda", QStringLiteral("Excluir"));
    b->setObjectName(QStringLiteral("BtExcluir") + QString::fromLatin1(abas[d]));
    // The buttons share one handler, which takes the day from the current tab; a button can only
    // be clicked on the tab that is showing.
    connect(b, &QToolButton::clicked, this, [this] { ExcluirAgendaClick(); });
    l->addWidget(b, 0, Qt::AlignLeft);
    QTableWidget* grade = gradeDentista(aba, QStringLiteral("DbgAgenda") + QString::fromLatin1(abas[d]));
    grade->setColumnCount(4);
    grade->setHorizontalHeaderLabels({QStringLiteral("Data e Hora da Consulta"), QStringLiteral("Paciente Marcado"),
                                      QStringLiteral("Quem Gerou"), QStringLiteral("Data Hora Gerou")});
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grade->setColumnWidth(0, 150);
    grade->setColumnWidth(3, 150);
    l->addWidget(grade);
    GradesAgenda[size_t(d)] = grade;
    BtExcluirAgenda[size_t(d)] = b;
    Semana->addTab(aba, QString::fromLatin1(abas[d]));
  }
  return Semana;
}

// Builds the three overlay panels for searching, generating the agenda and printing. The casts of
// the panel layouts rely on PainelCadastro giving each panel a QVBoxLayout.
void TTabelaDentista::montarPaineis() {
  PnPesquisa = PainelCadastro(this, "PnPesquisa", QStringLiteral("Pesquisar Dentista"));
  auto* lp = new QHBoxLayout;
  EdPesquisa = new QLineEdit(PnPesquisa);
  EdPesquisa->setObjectName(QStringLiteral("EdPesquisa"));
  auto* rp = new QLabel(QStringLiteral("Nome"), PnPesquisa);
  rp->setBuddy(EdPesquisa);
  lp->addWidget(rp);
  lp->addWidget(EdPesquisa, 1);
  static_cast<QVBoxLayout*>(PnPesquisa->layout())->addLayout(lp);

  PnMontar = PainelCadastro(this, "PnMontar", QStringLiteral("Montar Agenda"));
  auto* lm = static_cast<QVBoxLayout*>(PnMontar->layout());
  LbDentista = new QLabel(PnMontar);
  LbDentista->setObjectName(QStringLiteral("LbDentista"));
  lm->addWidget(LbDentista);
  auto* periodo = new QGridLayout;
  periodo->addWidget(new QLabel(QStringLiteral("Período do Vencimento"), PnMontar), 0, 0, 1, 2);
  EdInicio = new QLineEdit(PnMontar);
  EdInicio->setObjectName(QStringLiteral("EdInicio"));
  EdFim = new QLineEdit(PnMontar);
  EdFim->setObjectName(QStringLiteral("EdFim"));
  for (QLineEdit* e : {EdInicio, EdFim}) e->setInputMask(QStringLiteral("00/00/0000"));
  periodo->addWidget(new QLabel(QStringLiteral("Início"), PnMontar), 1, 0);
  periodo->addWidget(EdInicio, 1, 1);
  periodo->addWidget(new QLabel(QStringLiteral("Fim"), PnMontar), 2, 0);
  periodo->addWidget(EdFim, 2, 1);
  lm->addLayout(periodo);
  auto* bm = new QHBoxLayout;
  BtSigaMontagem = BotaoCadastro(PnMontar, "BtSigaMontagem", QStringLiteral("&Siga"));
  auto* sairM = BotaoCadastro(PnMontar, "BtSairMontagem", QStringLiteral("Sair"));
  bm->addWidget(BtSigaMontagem);
  bm->addWidget(sairM);
  lm->addLayout(bm);
  connect(BtSigaMontagem, &QToolButton::clicked, this, [this] { SigaMontagemClick(); });
  connect(sairM, &QToolButton::clicked, this, [this] { fecharPaineis(); });

  PnImprimir = PainelCadastro(this, "PnImprimir", QStringLiteral("Impressão"));
  ListaImpressao = new QListWidget(PnImprimir);
  ListaImpressao->setObjectName(QStringLiteral("ListaImpressao"));
  ListaImpressao->addItems({QStringLiteral("Listagem Analítica de Pacientes"), QStringLiteral("Listagem Sintética de Pacientes")});
  PnImprimir->layout()->addWidget(ListaImpressao);
  auto* bi = new QHBoxLayout;
  BtSigaImpressao = BotaoCadastro(PnImprimir, "BtSigaImpressao", QStringLiteral("&Siga"));
  auto* sairI = BotaoCadastro(PnImprimir, "BtSairImpressao", QStringLiteral("Sair"));
  bi->addWidget(BtSigaImpressao);
  bi->addWidget(sairI);
  static_cast<QVBoxLayout*>(PnImprimir->layout())->addLayout(bi);
  connect(BtSigaImpressao, &QToolButton::clicked, this, [this] { SigaImpressaoClick(); });
  connect(sairI, &QToolButton::clicked, this, [this] { fecharPaineis(); });
}

// Checks the rights, fills the state lists, loads the dentists, then sizes and shows the window.
// It has to run after the constructor, as the window is neither filled nor shown before.
void TTabelaDentista::EditarDentista() {
  TFormProceda& p = hub();
  if (!p.TemDireito(QStringLiteral("DentistaVer")) && !p.TemDireito(QStringLiteral("doutorver"))) {
    MostrarMensagem(apelido() + QStringLiteral(", Você não tem Direito a Ver a Tabela de Dentistas !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    // The window has not been shown yet; closing it also deletes it, because of WA_DeleteOnClose,
    // so nothing may touch it after this.
    close();
    return;
  }
  // A right can be granted under either of two names, and one of them is enough.
  const auto direito = [&p](const char* a, const char* b) {
    return p.TemDireito(QString::fromLatin1(a)) || p.TemDireito(QString::fromLatin1(b));
  };
  // The visibility of these buttons is also the record of the rights: the insert, edit and delete
  // paths test isHidden before acting, including when a key or typing starts them. isHidden
  // reflects only the explicit setting, so it also answers correctly while the window is not on
  // screen.
  BtExcluir->setVisible(direito("DentistaExcluir", "DoutorExcluir"));
  BtIncluir->setVisible(direito("DentistaIncluir", "DoutorIncluir"));
  BtAlterar->setVisible(direito("DentistaAlterar", "DoutorAlterar"));
  // Clearing and filling the state combos emits currentTextChanged, which would otherwise count as
  // the user starting an edit.
  m_carregando = true;
  try {
    TConsulta estados(&p.VarnelRede);
    estados.SetSQL(QStringLiteral("select codigo from estado order by Codigo"));
    estados.Open();
    // The first entry is blank, so that a dentist may have no state. The whole list is read before
    // the combos are touched, so a failed read leaves them as they were.
    QStringList ufs{QString()};
    for (; !estados.Eof(); estados.Next()) ufs << estados.Fields(0).AsString();
    for (auto& [coluna, lista] : Listas)
      if (dentistaEhUf(coluna)) {
        lista->clear();
        lista->addItems(ufs);
      }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  m_carregando = false;
  carregar();
  DestacarTituloGrade(DbgDentista, 0x000000, 0x00FFFF, -1);
  const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                      : QRect(0, 0, 1024, 768);
  // The top margin comes from Altura but is kept between 0 and a third of the screen, whatever
  // number it holds; text that is not a number gives 0.
  const int topo = std::clamp(int(p.Altura.Text.toInt()), 0, tela.height() / 3);
  // At most 1000 by 700, less on a small screen. With 1920 by 1040 available and topo 0, the
  // window is 1000 by 700, placed 460 from the left and (1040 - 700 - 30) / 2 = 155 from the top.
  const int w = std::min(1000, tela.width() - 10), h = std::min(700, tela.height() - topo - 40);
  resize(w, h);
  move(tela.x() + (tela.width() - w) / 2, tela.y() + topo + std::max(0, (tela.height() - topo - h - 30) / 2));
  status(QString());
  show();
  raise();
  activateWindow();
  DbgDentista->setFocus();
}

// Reads the list again and returns to browsing, dropping any edit or new row. The dentist with the
// given Recno becomes current; if none has it, the first row does, and with an empty list m_linha
// is -1. A failed read is logged and shown as an empty list.
void TTabelaDentista::carregar(qint64 recno) {
  m_carregando = true;
  try {
    m_dentistas = m_dados.Listar();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    m_dentistas.clear();
  }
  DbgDentista->setRowCount(int(m_dentistas.size()));
  int atual = 0;
  for (int i = 0; i < int(m_dentistas.size()); ++i) {
    const TDentista& d = m_dentistas[size_t(i)];
    for (int c = 0; c < 3; ++c)
      DbgDentista->setItem(i, c, new QTableWidgetItem(d.Campos.value(QString::fromLatin1(kColunasGradeDentista[c]))));
    if (d.Recno == recno) atual = i;
  }
  m_estado = Estado::Navegacao;
  m_nomeAntigo.clear();
  setWindowTitle(LegendaDoutores(int(m_dentistas.size())));
  m_linha = m_dentistas.empty() ? -1 : atual;
  // currentColumn is -1 while no cell is current, hence the lower limit of 0.
  if (m_linha >= 0) DbgDentista->setCurrentCell(m_linha, std::max(0, DbgDentista->currentColumn()));
  m_carregando = false;
  // Both calls are made explicitly because linhaMudou, which would make them, was held back while
  // the grid was being filled.
  mostrarDentista();
  SemanaChange();
}

void TTabelaDentista::mostrarDentista() {
  // The old value is kept and restored at the end rather than set to false, so a call made inside
  // a longer load does not lift that load's silence.
  const bool carregando = m_carregando;
  m_carregando = true;
  // Stays blank for a new row or when no row is valid, so the fields are emptied and do not keep
  // the previous dentist's data.
  TDentista d;
  if (m_linha >= 0 && m_linha < int(m_dentistas.size())) d = m_dentistas[size_t(m_linha)];
  if (m_estado == Estado::Insercao) d = TDentista{};
  for (auto& [coluna, campo] : Campos) {
    // Schedule names have nine characters, a six-character day and shift prefix plus three for the
    // part, so the length test spares most other fields the list search.
    if (coluna.size() == 9 && ColunasHorario().contains(coluna)) {
      // The list runs by day, shift and part, four parts to a shift and twelve to a day. Index 17
      // is day 17 / 12 = 1, shift 17 / 4 % 3 = 1 and part 17 % 4 = 1, the end time.
      const int i = int(ColunasHorario().indexOf(coluna));
      const TTurno& t = d.Semana[size_t(i / 12)][size_t(i / 4 % 3)];
      const int parte = i % 4;
      campo->setText(parte == 0 ? HoraDoTurno(t.Inicio)
                     : parte == 1 ? HoraDoTurno(t.Fim)
                                  : (t.Cadeiras ? QString::number(t.Cadeiras) : QString()));
      // Remembers the last accepted time on the widget itself; horaDigitada goes back to it when a
      // typed end time is refused.
      campo->setProperty("aceito", campo->text());
    } else {
      campo->setText(d.Campos.value(coluna));
    }
  }
  for (auto& [coluna, lista] : Listas) {
    if (dentistaEhUf(coluna)) {
      lista->setCurrentText(d.Campos.value(coluna));
    } else {
      const int i = int(ColunasHorario().indexOf(coluna));
      const int v = d.Semana[size_t(i / 12)][size_t(i / 4 % 3)].Intervalo;
      // An interval of zero is shown as blank, as is a chair count of zero above; semanaDaTela
      // reads a blank as 0 again.
      lista->setCurrentText(v ? QString::number(v) : QString());
    }
  }
  // Writes the stored texts back into the grid row too, which undoes a cell edit that
  // iniciarEdicao refused. A new row has no stored record and is left alone.
  if (m_linha >= 0 && m_linha < DbgDentista->rowCount() && m_estado != Estado::Insercao)
    for (int c = 0; c < 3; ++c)
      if (QTableWidgetItem* it = DbgDentista->item(m_linha, c))
        it->setText(d.Campos.value(QString::fromLatin1(kColunasGradeDentista[c])));
  m_carregando = carregando;
}

// Reads the schedule as it stands on screen, saved or not. Each step of 4 covers one shift: i = 16
// fills day 1, shift 1 from the names at 16 to 19. Blank or unreadable entries become 0.
AgendaDentista::TSemana TTabelaDentista::semanaDaTela() const {
  TSemana s{};
  const QStringList& h = ColunasHorario();
  for (int i = 0; i < h.size(); i += 4) {
    TTurno& t = s[size_t(i / 12)][size_t(i / 4 % 3)];
    t.Inicio = MinutosDigitados(Campos.at(h[i])->text()).value_or(0);
    t.Fim = MinutosDigitados(Campos.at(h[i + 1])->text()).value_or(0);
    t.Intervalo = Listas.at(h[i + 2])->currentText().trimmed().toInt();
    t.Cadeiras = Campos.at(h[i + 3])->text().trimmed().toInt();
  }
  return s;
}

// Collects the grid row and the tabs into one record. An existing dentist keeps its Recno, while a
// new one leaves it at its default. The schedule columns are skipped in Campos because
// semanaDaTela delivers them as numbers.
TDentista TTabelaDentista::dentistaDaTela() const {
  TDentista d;
  if (m_estado != Estado::Insercao && m_linha >= 0 && m_linha < int(m_dentistas.size()))
    d.Recno = m_dentistas[size_t(m_linha)].Recno;
  const auto celula = [this](int c) {
    const QTableWidgetItem* it = DbgDentista->item(m_linha, c);
    return it ? it->text().trimmed() : QString();
  };
  d.Campos[QStringLiteral("Nome")] = RotinasTexto::TextoMaiusculo(celula(0));
  d.Campos[QStringLiteral("CRO")] = celula(1);
  d.Campos[QStringLiteral("Especialidade")] = celula(2);
  for (const auto& [coluna, campo] : Campos)
    if (!ColunasHorario().contains(coluna)) {
      QString v = campo->text();
      // With an input mask, text() drops the blanks but keeps the separators, so an untouched date
      // reads "//" and an untouched CPF "..-". Without these two lines such remains would be saved
      // as values.
      if (dentistaEhData(coluna) && v.trimmed() == QLatin1String("//")) v.clear();
      if (coluna == QLatin1String("Cpf") && v.trimmed() == QLatin1String("..-")) v.clear();
      d.Campos[coluna] = v.trimmed();
    }
  for (const auto& [coluna, lista] : Listas)
    if (dentistaEhUf(coluna)) d.Campos[coluna] = lista->currentText().trimmed();
  d.Semana = semanaDaTela();
  return d;
}

void TTabelaDentista::status(const QString& texto) { BarraStatus->setText(texto); }
QString TTabelaDentista::Status() const { return BarraStatus->text(); }

// The gate for every change to an existing dentist. It returns true when the change may stand:
// while the code is loading, during an edit or insertion already begun, or when an edit begins
// now. False means that there is no valid row or no right to change, and callers with something
// typed must restore the screen.
bool TTabelaDentista::iniciarEdicao() {
  if (m_carregando || m_estado != Estado::Navegacao) return true;
  if (m_linha < 0 || m_linha >= int(m_dentistas.size())) return false;
  if (!!BtAlterar->isHidden()) {
    MostrarMensagem(apelido() + QStringLiteral(" Você não tem Direito a Alterar este arquivo, operação Abortada !!!"),
                    kAtencao, QStringLiteral("OK"));
    DbgDentista->setFocus();
    return false;
  }
  m_estado = Estado::Edicao;
  // The name and the column values as read are kept before anything is saved; BtSalvarClick passes
  // both to Gravar, which needs them beside the new ones.
  m_nomeAntigo = m_dentistas[size_t(m_linha)].Nome();
  m_lidos = TDentistasDados::Colunas(m_dentistas[size_t(m_linha)]);
  status(QStringLiteral("Alteração"));
  return true;
}

// Decides what a move to another row means. When browsing, the new row is shown; during an
// insertion it cancels the new row; during an edit the selection is put back, so an edit ends only
// by saving, cancelling or closing.
void TTabelaDentista::linhaMudou(int linha) {
  if (m_estado == Estado::Insercao && linha != m_linha) {
    // Leaving the new row gives it up.
    BtCancelarClick();
    return;
  }
  if (m_estado == Estado::Edicao && linha != m_linha) {
    // Going back to the old row emits the same signal again; the flag keeps that from calling this
    // method once more.
    m_carregando = true;
    DbgDentista->setCurrentCell(m_linha, DbgDentista->currentColumn());
    m_carregando = false;
    return;
  }
  status(QString());
  m_linha = linha;
  mostrarDentista();
  SemanaChange();
}

// Runs when the user has changed a cell. A refused edit is undone from the stored record, and an
// accepted name is turned to upper case.
void TTabelaDentista::celulaMudou(int linha, int coluna) {
  if (m_carregando) return;
  if (!iniciarEdicao()) {
    mostrarDentista();
    return;
  }
  if (coluna == 0) {
    // Rewriting the cell fires cellChanged again, so the flag stops the method from calling
    // itself.
    m_carregando = true;
    DbgDentista->item(linha, 0)->setText(RotinasTexto::TextoMaiusculo(DbgDentista->item(linha, 0)->text()));
    m_carregando = false;
  }
}

// Moves one column to the right and, from the last column, on to the birth date on the first tab,
// so a new dentist can be typed with Enter alone.
void TTabelaDentista::enterNaGrade() {
  const int c = DbgDentista->currentColumn();
  if (c < 2) {
    DbgDentista->setCurrentCell(DbgDentista->currentRow(), c + 1);
    return;
  }
  Paginas->setCurrentIndex(0);
  Campos[QStringLiteral("Nascimento")]->setFocus();
}

// Puts the keys on the input for a column name, ignoring case: the grid's columns are tried first,
// then the text fields, then the combos. The tab is changed before the focus, since a field on a
// hidden tab cannot show it. An unknown name changes nothing.
void TTabelaDentista::focarColuna(const QString& coluna) {
  for (int c = 0; c < 3; ++c)
    if (coluna.compare(QLatin1String(kColunasGradeDentista[c]), Qt::CaseInsensitive) == 0) {
      DbgDentista->setCurrentCell(m_linha, c);
      DbgDentista->setFocus();
      return;
    }
  for (auto& [nome, campo] : Campos)
    if (nome.compare(coluna, Qt::CaseInsensitive) == 0) {
      Paginas->setCurrentIndex(ColunasHorario().contains(nome) ? 1 : 0);
      campo->setFocus();
      return;
    }
  for (auto& [nome, lista] : Listas)
    if (nome.compare(coluna, Qt::CaseInsensitive) == 0) {
      Paginas->setCurrentIndex(1);
      lista->setFocus();
      return;
    }
}

// Checks a time once the field is left and rewrites it in the form HoraDoTurno gives. An end time
// is tested against the start of the same shift, and a refused one goes back to the last accepted
// text. A start time of zero also clears the end.
void TTabelaDentista::horaDigitada(const QString& coluna) {
  if (m_carregando || m_estado == Estado::Navegacao) return;
  QLineEdit* campo = Campos.at(coluna);
  // The first six characters name the day and the shift, so adding Ini or Fim gives the matching
  // field.
  const QString base = coluna.left(6);
  const int minutos = MinutosDigitados(campo->text()).value_or(0);
  m_carregando = true;
  if (coluna.endsWith(QLatin1String("Fim"))) {
    const int inicio = MinutosDigitados(Campos.at(base + QStringLiteral("Ini"))->text()).value_or(0);
    if (!FimAceito(inicio, minutos)) {
      // The flag is lifted before the message and the early return; left set, it would keep later
      // changes from being noticed.
      m_carregando = false;
      const QString anterior = campo->property("aceito").toString();
      campo->setText(anterior);
      MostrarMensagem(apelido() + kHoraFimMenor, QStringLiteral("Erro"), QStringLiteral("OK"));
      campo->setFocus();
      return;
    }
  } else if (minutos == 0) {
    Campos.at(base + QStringLiteral("Fim"))->clear();
  }
  campo->setText(HoraDoTurno(minutos));
  campo->setProperty("aceito", campo->text());
  m_carregando = false;
}

// Checks a date once the field is left. If the first position is blank, the date counts as not
// given and is cleared without a message; an impossible one, such as 31/02/2024, is reported and
// then cleared.
void TTabelaDentista::dataDigitada(QLineEdit* campo) {
  if (m_carregando || m_estado == Estado::Navegacao) return;
  // displayText keeps the mask's blanks as spaces, so the first character shows whether the first
  // digit was typed; text() would drop them.
  const QString t = campo->displayText();
  if (t.isEmpty() || t.at(0) == QLatin1Char(' ')) {
    campo->clear();
    return;
  }
  if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid()) {
    MostrarMensagem(QStringLiteral("Data Invalida !!!"), kAtencao, QStringLiteral("OK"));
    campo->clear();
  }
}

// Adds an empty row at the end of the grid and makes it current. It has no entry in m_dentistas,
// so m_linha equals the size of that list until the row is saved or given up, and code that reads
// the list must test the range.
void TTabelaDentista::BtIncluirClick() {
  if (!!BtIncluir->isHidden() || m_estado != Estado::Navegacao) return;
  fecharPaineis();
  // Inserting and selecting the row fires the row and cell handlers, which would act on a
  // half-built state.
  m_carregando = true;
  const int linha = DbgDentista->rowCount();
  DbgDentista->insertRow(linha);
  for (int c = 0; c < 3; ++c) DbgDentista->setItem(linha, c, new QTableWidgetItem);
  m_estado = Estado::Insercao;
  m_linha = linha;
  m_nomeAntigo.clear();
  DbgDentista->setCurrentCell(linha, 0);
  m_carregando = false;
  mostrarDentista();
  status(QStringLiteral("Inclusão"));
  DbgDentista->setFocus();
}

void TTabelaDentista::BtAlterarClick() {
  if (iniciarEdicao()) DbgDentista->setFocus();
}

// Saves an edit or a new dentist: gather, check, write, reload. Any refusal or database error
// returns with m_estado unchanged, so what was typed stays on screen and can be corrected.
void TTabelaDentista::BtSalvarClick() {
  if (m_estado == Estado::Navegacao) return;
  const TDentista d = dentistaDaTela();
  TConsultasDentista consultas;
  // The checks reach the database and the e-mail rule through these functions. A query that fails
  // counts as a speciality that does not exist.
  consultas.EspecialidadeExiste = [this](const QString& e) {
    try {
      return m_dados.EspecialidadeExiste(e);
    } catch (const ErroBanco&) {
      return false;
    }
  };
  consultas.EmailAceito = [](const QString& id, const QString& email) {
    return RotinasValidacao::ValidaEmail(id, email, QStringLiteral("S"));
  };
  // The CPF goes in as displayed, with its dots and dash, while the other values come from the
  // gathered record.
  TDentistaConferido conferido{d.Nome(), d.Campos.value(QStringLiteral("Especialidade")),
                               Campos.at(QStringLiteral("Cpf"))->displayText(), d.Campos.value(QStringLiteral("email"))};
  if (const auto recusa = ChecarDentista(conferido, consultas)) {
    // This refusal carries no text of its own to show, so the e-mail field just receives the keys.
    if (recusa->SemMensagem) {
      Paginas->setCurrentIndex(0);
      Campos.at(QStringLiteral("email"))->setFocus();
      return;
    }
    MostrarMensagem((recusa->SemApelido ? QString() : apelido()) + recusa->Texto, kAtencao, QStringLiteral("OK"));
    focarColuna(recusa->Campo);
    return;
  }
  try {
    // Only an edit has an old name and values read earlier; an insertion passes an empty name and
    // a null pointer.
    const QString antigo = m_estado == Estado::Edicao ? m_nomeAntigo : QString();
    const qint64 recno = m_dados.Gravar(
        d, antigo,
        [](const QString& aviso) {
          if (FormProceda) FormProceda->Aviso(aviso);
        },
        m_estado == Estado::Edicao ? &m_lidos : nullptr);
    // The record number returned by Gravar keeps the saved dentist selected after the reload, even
    // if its place in the list has changed. The status text is set afterwards.
    carregar(recno);
    status(QStringLiteral("Gravado"));
  } catch (const ErroBanco& e) {
    // Clears the progress notice that Gravar may have left up when it stopped.
    if (FormProceda) FormProceda->Aviso(QString());
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o dentista, nada foi alterado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
}

// Reloads from the database, which drops the edit. An edited dentist stays selected; a new row has
// no Recno, so 0 is passed and the first row is selected.
void TTabelaDentista::BtCancelarClick() {
  const qint64 recno =
      m_linha >= 0 && m_linha < int(m_dentistas.size()) ? m_dentistas[size_t(m_linha)].Recno : 0;
  carregar(recno);
  status(QString());
}

void TTabelaDentista::BtExcluirClick() {
  if (!!BtExcluir->isHidden()) return;
  if (m_dentistas.empty()) {
    MostrarMensagem(apelido() + QStringLiteral(", Impossível Excluir, Arquivo Vazio !!!"), kAtencao, QStringLiteral("OK"));
    return;
  }
  // Nothing is deleted in the middle of an edit or insertion: those must be saved or cancelled
  // first.
  if (m_estado != Estado::Navegacao || m_linha < 0 || m_linha >= int(m_dentistas.size())) return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), kResponda, QStringLiteral("?")) !=
      QLatin1String("SIM"))
    return;
  try {
    // A false result is no error: the dentist is kept and the user is told so. Database failures
    // arrive as an exception instead.
    if (!m_dados.Excluir(m_dentistas[size_t(m_linha)].Recno)) {
      MostrarMensagem(apelido() + kExcluirComAgenda, kAtencao, QStringLiteral("OK"));
      return;
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível excluir o dentista: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  carregar();
}

// Closes whatever panel is open first, so that two never lie over each other.
void TTabelaDentista::abrirPainel(QFrame* painel, QWidget* foco) {
  fecharPaineis();
  AbrirPainelCadastro(painel, foco, 360);
}

void TTabelaDentista::fecharPaineis() {
  // Tested before hiding, because afterwards none would be visible. The focus returns to the grid
  // only if a panel was really closed.
  const bool havia = PnPesquisa->isVisible() || PnMontar->isVisible() || PnImprimir->isVisible();
  for (QFrame* p : {PnPesquisa, PnMontar, PnImprimir}) p->hide();
  if (havia) DbgDentista->setFocus();
}

void TTabelaDentista::BtPesquisarClick() {
  EdPesquisa->clear();
  abrirPainel(PnPesquisa, EdPesquisa);
}

// Selects the first dentist whose name begins with the text, ignoring case: "mar" finds "MARCOS"
// but not "OSMAR". An empty text fits the first row. Selecting the cell runs linhaMudou, which
// fills the tabs.
void TTabelaDentista::pesquisar() {
  const QString texto = EdPesquisa->text().trimmed();
  fecharPaineis();
  if (m_estado != Estado::Navegacao) return;
  for (int i = 0; i < int(m_dentistas.size()); ++i)
    if (m_dentistas[size_t(i)].Nome().startsWith(texto, Qt::CaseInsensitive)) {
      DbgDentista->setCurrentCell(i, 0);
      return;
    }
}

void TTabelaDentista::MontarClick() {
  if (m_linha < 0 || m_linha >= int(m_dentistas.size())) return;
  // The period starts as today, by the date the main form displays; if that text is not a valid
  // date, the computer's clock is used.
  QDate hoje = QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  if (!hoje.isValid()) hoje = QDate::currentDate();
  EdInicio->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
  EdFim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
  LbDentista->setText(QStringLiteral("Dentista: ") + m_dentistas[size_t(m_linha)].Nome());
  abrirPainel(PnMontar, EdInicio);
  EdInicio->setCursorPosition(0);
}

// Generates the agenda for the period typed. The hours come from the screen, so unsaved changes to
// them count, while the name comes from the stored record. A new row that has not been saved ends
// at the first test.
void TTabelaDentista::SigaMontagemClick() {
  if (m_linha < 0 || m_linha >= int(m_dentistas.size())) return;
  try {
    RotinasValidacao::VerificaData(EdInicio->text(), QStringLiteral("a data Início"), EdInicio);
    RotinasValidacao::VerificaData(EdFim->text(), QStringLiteral("a data Fim"), EdFim);
  } catch (const EAbort&) {
    // A refused date ends the attempt with the panel still open, so the user can correct it.
    return;
  }
  const TSemana semana = semanaDaTela();
  if (const auto recusa = ChecarGeracao(semana)) {
    // The panel is closed first, as it would cover the schedule field that the user must now
    // correct.
    fecharPaineis();
    Paginas->setCurrentIndex(1);
    if (recusa->Intervalo)
      MostrarMensagem(apelido() + recusa->Texto, QStringLiteral("Erro"), QStringLiteral("OK"));
    else
      MostrarMensagem(apelido() + QLatin1Char(' ') + recusa->Texto, kAtencao, QStringLiteral("OK"));
    focarColuna(recusa->Coluna);
    return;
  }
  const QDate inicio = RotinasData::TextoParaData(EdInicio->text());
  const QDate fim = RotinasData::TextoParaData(EdFim->text());
  try {
    m_dados.Gerar(m_dentistas[size_t(m_linha)].Nome(), semana, inicio, fim, apelido(), QDateTime::currentDateTime(),
                  [this](const QDate& dia) {
                    LbDentista->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
                    // Gerar runs without returning to the event loop, so a plain text change would
                    // not be painted until the end; repaint shows each day at once.
                    LbDentista->repaint();
                  });
  } catch (const ErroBanco& e) {
    LbDentista->setText(QStringLiteral("Dentista: ") + m_dentistas[size_t(m_linha)].Nome());
    MostrarMensagem(apelido() + QStringLiteral(", a agenda não foi gerada, nada foi alterado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  MostrarMensagem(apelido() + kGeracaoSucesso, QStringLiteral("Sucesso"), QStringLiteral("OK"), 0, CorMensagem::Verde);
  SemanaChange();
}

void TTabelaDentista::BtImprimirClick() {
  ListaImpressao->setCurrentRow(0);
  abrirPainel(PnImprimir, ListaImpressao);
}

// The two listings have no report behind them: confirming closes the panel.
void TTabelaDentista::SigaImpressaoClick() { fecharPaineis(); }

// Reads the appointments of the selected dentist for the weekday on show. It runs whenever the
// row, the tab or the agenda changes. m_agenda holds just this one day, row for row as in the
// grid, and ExcluirAgendaClick depends on that match.
void TTabelaDentista::SemanaChange() {
  const int d = Semana->currentIndex();
  QTableWidget* grade = GradesAgenda[size_t(std::clamp(d, 0, kDias - 1))];
  const QString nome =
      m_linha >= 0 && m_linha < int(m_dentistas.size()) ? m_dentistas[size_t(m_linha)].Nome() : QString();
  try {
    // Without a name, as for a new row or an empty list, there is no query and the grid is
    // emptied.
    m_agenda = nome.isEmpty() ? std::vector<TLinhaAgenda>{} : m_dados.Agenda(d, nome);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    m_agenda.clear();
  }
  grade->setRowCount(int(m_agenda.size()));
  for (int i = 0; i < int(m_agenda.size()); ++i) {
    const TLinhaAgenda& a = m_agenda[size_t(i)];
    const QString textos[] = {a.Data.toString(QStringLiteral("dd/MM/yy hh:mm")), a.Paciente, a.QuemGerou,
                              a.DataHoraGerou.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))};
    for (int c = 0; c < 4; ++c) grade->setItem(i, c, new QTableWidgetItem(textos[c]));
  }
  DestacarTituloGrade(grade, 0x000000, 0x00FFFF, -1);
}

void TTabelaDentista::ExcluirAgendaClick() {
  const int d = Semana->currentIndex();
  QTableWidget* grade = GradesAgenda[size_t(std::clamp(d, 0, kDias - 1))];
  const int linha = grade->currentRow();
  // Also covers a grid without a current row, where currentRow is -1.
  if (linha < 0 || linha >= int(m_agenda.size())) return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), kResponda, QStringLiteral("?")) !=
      QLatin1String("SIM"))
    return;
  try {
    m_dados.ExcluirAgenda(d, m_agenda[size_t(linha)].Recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível excluir o horário: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  SemanaChange();
}

// Picks the speciality from a search list. The right to edit is checked before the search opens,
// and an empty result leaves the cell as it was.
void TTabelaDentista::pesquisarEspecialidade() {
  if (!iniciarEdicao()) return;
  QString escolhida;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("espdente");
  a.Coluna1 = QStringLiteral("Descricao");
  a.Titulo = QStringLiteral("Especialidades");
  a.ColunaRetorno = QStringLiteral("Descricao");
  a.Resultado = &escolhida;
  hub().PesquisaF3(a);
  if (!escolhida.isEmpty()) {
    // The edit has already begun above, so celulaMudou has nothing to do for this write.
    m_carregando = true;
    DbgDentista->item(m_linha, kColunaEspecialidade)->setText(escolhida);
    m_carregando = false;
  }
  DbgDentista->setFocus();
}

void TTabelaDentista::closeEvent(QCloseEvent* evento) {
  // An open edit is dropped without a question. Back in browsing state, dataDigitada and
  // horaDigitada return at once if a field loses the focus while the window closes, so no message
  // appears over it.
  m_estado = Estado::Navegacao;
  evento->accept();
}

// Routes the keys for all children, and the order of the tests is the rule: first the panels, then
// the agenda grids, then the dentist grid, and last the general Escape and Enter. Returning true
// means that the widget itself does not see the key.
bool TTabelaDentista::eventFilter(QObject* objeto, QEvent* evento) {
  if (EventoCadastro(objeto, evento)) return true;
  if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  try {
    // The overlay panels.
    if (objeto == EdPesquisa && enter) {
      pesquisar();
      return true;
    }
    if ((objeto == EdInicio || objeto == EdFim) && enter) {
      SigaMontagemClick();
      return true;
    }
    if (objeto == ListaImpressao && enter) {
      SigaImpressaoClick();
      return true;
    }
    auto* w = qobject_cast<QWidget*>(objeto);
    // Inside a panel Escape closes only the panel, so this must come before the general Escape
    // below, which closes the window.
    if (k->key() == Qt::Key_Escape && w &&
        (PnPesquisa->isAncestorOf(w) || PnMontar->isAncestorOf(w) || PnImprimir->isAncestorOf(w))) {
      fecharPaineis();
      return true;
    }
    // Delete on a weekday's grid: that page's "Excluir".
    if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier &&
        std::find(GradesAgenda.begin(), GradesAgenda.end(), objeto) != GradesAgenda.end()) {
      ExcluirAgendaClick();
      return true;
    }
    if (objeto == DbgDentista) {
      switch (k->key()) {
        case Qt::Key_Insert:
          if (!BtIncluir->isHidden()) BtIncluirClick();
          return true;
        case Qt::Key_Down:
          // Below the last row no new dentist begins (the include button does).
          if (DbgDentista->currentRow() >= DbgDentista->rowCount() - 1) return true;
          break;
        case Qt::Key_F3:
          if (DbgDentista->currentColumn() == kColunaEspecialidade) {
            pesquisarEspecialidade();
            return true;
          }
          break;
        case Qt::Key_Tab:
          // Tab leaves the last column for the first field of the details tab, while Enter from
          // the same column goes to the birth date.
          if (DbgDentista->currentColumn() == 2) {
            Paginas->setCurrentIndex(0);
            Campos[QStringLiteral("Identidade")]->setFocus();
            return true;
          }
          break;
        case Qt::Key_Return:
        case Qt::Key_Enter: enterNaGrade(); return true;
        default: break;
      }
    }
    if (k->key() == Qt::Key_Escape && (objeto == this || (w && isAncestorOf(w)))) {
      // During an edit or insertion the key is swallowed and the window stays, so Escape cannot
      // lose what was typed.
      if (m_estado == Estado::Navegacao) close();
      return true;
    }
    // Enter acts as Tab in ordinary fields. Tables and buttons are left out so that they keep
    // their own use of the key.
    if (enter && w && isAncestorOf(w) && !qobject_cast<QTableWidget*>(w) && !qobject_cast<QAbstractButton*>(w)) {
      // While a dentist is being edited or inserted, Enter in the e-mail field saves instead of
      // moving on.
      if (w == Campos[QStringLiteral("email")] && m_estado != Estado::Navegacao) {
        BtSalvarClick();
        return true;
      }
      focusNextChild();
      return true;
    }
  } catch (const EAbort&) {
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}
