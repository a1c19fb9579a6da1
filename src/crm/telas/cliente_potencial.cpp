// The potential-client register window: the list and its caption, the data
// pages, the save with its checks, the deletion, the postal-code look-up,
// and the stand-by, conversion and visit buttons.
#include "crm/telas/cliente_potencial.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "crm/telas/agenda_visita.h"
#include "crm/telas/campo_em_edicao.h"
#include "crm/telas/clipot_paineis.h"
#include "parties/telas/ajudas_cadastro.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"

// The one open register, set by `AbrirClientePotencial` and emptied in `closeEvent`, before the
// delayed deletion takes place.
QPointer<TClientePotencial> ClientePotencial;

using AtalhosHub::apelido;
using AtalhosHub::hub;
namespace RCP = RegrasClientePotencial;

namespace {

// A message with the window's usual title, red with an OK button unless told otherwise.
void avisoPotencial(const QString& texto, int cor = CorMensagem::Vermelho, const QString& tipo = QStringLiteral("OK")) {
  MostrarMensagem(texto, kAtencao, tipo, 0, cor);
}

bool perguntaPotencial(const QString& texto) {
  // Only "SIM" counts as consent; whatever else the box returns is taken as a refusal.
  return MostrarMensagem(texto, kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM");
}

// A field of the data pages: its column, caption, kind and where it goes.
// Kinds: 'L' line, 'U' upper-case line, 'C' list, 'R' read-only line,
// 'M' memo; a mask when given.
struct TCampoPotencial {
  // The column is the key in `Campos` and in each row of `Lista`, and gives the object names "Ed"
  // and "Lb" plus the column. It has to be spelled as `ColunaDeclarada` returns it, or the field
  // stays blank.
  const char* Coluna;
  const char* Rotulo;
  // A further kind, 'P', is a line with a pick list: it is entered in `m_listas`, and a change of
  // its text made by code counts as an edit too.
  char Tipo;
  const char* Mascara;
  // Also the index into `posicao` in `montarTela`, so it must stay within 0 to 2; whatever is not
  // 0 goes on the internet page.
  int Pagina;  // 0 data, 2 internet
};
// The order is the order on the screen and of the Tab and Enter keys. Positions are counted from
// it, so inserting an entry moves every later field of the same page.
const TCampoPotencial kCamposPotencial[] = {
    {"Fantasia", "Nome Fantasia", 'U', "", 0},
    {"Nome", "Razão Social", 'U', "", 0},
    {"TipoCli", "Qualificação", 'P', "", 0},
    {"Vendedor", "Vendedor", 'P', "", 0},
    {"Apelido", "Nome Contato", 'U', "", 0},
    {"FoneComercial", "Telefone Comercial", 'L', "", 0},
    {"FoneResidencial", "Fone Residencial", 'L', "", 0},
    {"Celular", "Celular", 'L', "", 0},
    {"Fax", "Fax", 'L', "", 0},
    {"Identidade", "Identidade", 'L', "", 0},
    {"CPF", "CPF", 'L', "999.999.999-99", 0},
    {"CGC", "CNPJ", 'L', "99999999/9999-99", 0},
    {"InscricaoEstadual", "Inscrição Estadual", 'L', "", 0},
    {"InscricaoMunicipal", "Inscrição Municipal", 'L', "", 0},
    {"Nascimento", "Nascimento", 'L', "99/99/9999", 0},
    {"PlanoSaude", "Plano de Saúde", 'P', "", 0},
    {"Indicacao", "Indicação", 'P', "", 0},
    {"Ciente", "Mídia Indicação", 'P', "", 0},
    {"Atividade", "Atividade [ F3 ]", 'P', "", 0},
    {"Situacao", "Situação", 'P', "", 0},
    {"Cep", "CEP", 'L', "99999-999", 0},
    {"Endereco", "Endereço", 'U', "", 0},
    {"Numero", "Núm", 'U', "", 0},
    {"Bairro", "Bairro", 'U', "", 0},
    {"Cidade", "Cidade", 'U', "", 0},
    {"Estado", "Estado", 'C', "", 0},
    {"UF", "UF", 'C', "", 0},
    {"Pais", "País", 'C', "", 0},
    {"Codigo", "Código", 'U', "", 0},
    {"Extra1", "Extra 1", 'U', "", 0},
    {"Extra2", "Extra 2", 'U', "", 0},
    {"Empresa", "Empresa (F3)", 'U', "", 0},
    {"Inclusao", "Inclusão", 'R', "", 0},
    {"Contato", "Contato", 'R', "", 0},
    {"Email", "E-Mail", 'L', "", 2},
    {"EmailConfirmadoquem", "Confirmado por", 'R', "", 2},
    {"EmailConfirmadoquando", "Confirmado em", 'R', "", 2},
    {"Email1", "E-Mail alternatvo", 'L', "", 2},
    {"Email1Pergunta1", "Pergunta 1", 'L', "", 2},
    {"Email1Resposta1", "Resposta 1", 'L', "", 2},
    {"Email1Pergunta2", "Pergunta 2", 'L', "", 2},
    {"Email1Resposta2", "Resposta 2", 'L', "", 2},
    {"Email1Pergunta3", "Pergunta 3", 'L', "", 2},
    {"Email1Resposta3", "Resposta 3", 'L', "", 2},
};

// The grid's columns: the sort starts on the first.
struct TColunaPotencial {
  // The column is used three ways: to find the cell's text in the row, to recognise the two date
  // columns, and as the sort order when its title is clicked.
  const char* Coluna;
  const char* Titulo;
};
// Positions matter here: the first two columns are painted silver, the cursor starts on the third,
// and `kColunaEmpresaPotencial` is the index of the last.
const TColunaPotencial kColunasPotencial[] = {
    {"Inclusao", "Inclusão"},      {"Contato", "Contato"},   {"Fantasia", "Nome Fantasia"},
    {"Nome", "Razão Social"},      {"Apelido", "Nome Contato"}, {"FoneComercial", "Telefone"},
    {"Celular", "Celular"},        {"Vendedor", "Vendedor"}, {"Cidade", "Cidade"},
    {"TipoCli", "Qualificação"},   {"Situacao", "Situação"}, {"Empresa", "Empresa"},
};
// Index of "Empresa" in the table above; it has to follow when columns are added or moved. This
// column is hidden outside multi-company use.
constexpr int kColunaEmpresaPotencial = 11;

// The list sources of the combos: table and column.
const char* const kListasPotencial[][3] = {
    {"Pais", "pais", "pais"},
    {"Estado", "estado", "descricao"},
    {"UF", "estado", "codigo"},
};

// The fields whose pick list drops under them when the user comes to them:
// the list's table and column (or its whole statement), its height in field
// heights and the field the choice moves on to.
struct TListaPotencial {
  const char* Coluna;
  const char* Tabela;
  const char* ColunaLista;
  int Linhas;
  // Looked up in `Campos`, where an unknown name yields null, so it has to be the column of an
  // existing field.
  const char* Proximo;
};
// The last column forms a path through the page: choosing in "TipoCli" leads to "Vendedor", and
// from there to "FoneResidencial". A field missing here opens no list even when its kind is 'P'.
const TListaPotencial kPickPotencial[] = {
    {"TipoCli", "tipocli", "tipo", 9, "Vendedor"},
    {"Vendedor", "vendedor", "fantasia", 7, "FoneResidencial"},
    {"Atividade", "atividad", "atividade", 9, "InscricaoEstadual"},
    {"PlanoSaude", "convenio", "planosaude", 9, "CPF"},
    {"Indicacao", "indica", "Indicacao", 9, "Atividade"},
    {"Ciente", "ciente", "Descricao", 9, "Indicacao"},
    {"Situacao", "situacao", "situacao", 7, "Cep"},
};
// The active sellers and resellers; the list fills both search spots.
const char kVendedoresPotencial[] =
    "select distinct nome as fantasia from vendedor where (Demissao=0 or Demissao is null) and nome like '%' union "
    "select distinct fantasia from revenda where (Demissao=0 or Demissao is null) and nome like '%' order by fantasia";

// The labels that open their register table: table, view right, field.
struct TLigacaoPotencial {
  const char* Coluna;
  const char* Tabela;
  const char* Direito;
  const char* Dica;
};
// Fields listed here get the folder picture and a clickable label; the labels of the others stay
// plain text.
const TLigacaoPotencial kLigacoesPotencial[] = {
    {"Indicacao", "Indicacao", "indicacaover", "Click aqui para editar a tabela de indicação"},
    {"TipoCli", "tipocli", "tipocliver", "Click aqui para editar a tabela de qualificação de cliente"},
    {"Ciente", "origemindicacao", "origemindicacaover", "Click aqui para editar a tabela de origem de indicação"},
    {"Situacao", "situacao", "", "Click aqui para editar a tabela de situação"},
};

// A value read from the list as the screens show it.
QString textoCampoPotencial(const TCampo& c, const QString& coluna) {
  // Null and empty look the same from here on: both become an empty text, in the grid and in the
  // fields.
  if (c.IsNull()) return QString();
  if (coluna == QLatin1String("Nascimento")) {
    const QDate d = c.AsDateTime().date();
    // A date that is invalid or in year 1 or earlier is shown as blank. The format is the one
    // `GravarClick` parses again for the birth date.
    return d.isValid() && d.year() > 1 ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
  }
  // Moments keep their time down to the seconds, as in "05/03/2024 14:30:00"; the ending "quando"
  // takes in the e-mail confirmation. The grid relies on these fixed positions when it cuts the
  // text.
  if (coluna == QLatin1String("Inclusao") || coluna == QLatin1String("Contato") ||
      coluna.endsWith(QLatin1String("quando"), Qt::CaseInsensitive)) {
    const QDateTime d = c.AsDateTime();
    return d.isValid() && d.date().year() > 1 ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
  }
  return c.AsString();
}

// The text of a masked edit without the mask's blanks and separators.
QString semMascaraPotencial(const QLineEdit* e) {
  // An empty masked field still returns its separators, such as "..-" for the CPF, which would
  // pass for a value. Without a letter or digit the result is therefore empty; otherwise the text
  // keeps its separators, as in "123.456.789-09".
  if (e->inputMask().isEmpty()) return e->text();
  QString digitos;
  for (QChar c : e->text())
    if (c.isLetterOrNumber()) digitos += c;
  return digitos.isEmpty() ? QString() : e->text().trimmed();
}

}  // namespace

// Creates the window on the first call and returns the same one until it closes. It neither shows
// nor fills it: that is the work of `EditarCliente`.
TClientePotencial* AbrirClientePotencial() {
  if (!ClientePotencial) {
    ClientePotencial = new TClientePotencial;
    ClientePotencial->setAttribute(Qt::WA_DeleteOnClose);
  }
  return ClientePotencial;
}

TClientePotencial::TClientePotencial(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TClientePotencial"));
  setWindowTitle(QStringLiteral("Cliente Potencial"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  montarTela();
}

TClientePotencial::~TClientePotencial() = default;

// Any text in `TipoClinica` other than blanks selects the clinic's wording in the caption.
bool TClientePotencial::clinica() const { return !TipoClinica.trimmed().isEmpty(); }

// Null when the column is unknown or its field is of the other kind: `Edit("UF")` is null because
// UF is a combo. Callers use the result directly, so a kind changed in `kCamposPotencial` has to
// be followed in them.
QLineEdit* TClientePotencial::Edit(const QString& coluna) const { return qobject_cast<QLineEdit*>(Campos.value(coluna)); }
QComboBox* TClientePotencial::Combo(const QString& coluna) const { return qobject_cast<QComboBox*>(Campos.value(coluna)); }

// Builds the controls once, from the tables above, and connects them. The combos stay empty until
// `EditarCliente`. The panels come last, after the event filter has been put on the children that
// exist by then.
void TClientePotencial::montarTela() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  // The buttons in two rows: the window fits a 1024-pixel screen.
  auto* barra = new QGridLayout;
  barra->setSpacing(2);
  int botoes = 0;
  const auto botao = [this, barra, &botoes](QPushButton*& b, const char* nome, const char* texto, const char* dica = "") {
    b = new QPushButton(QString::fromUtf8(texto), this);
    b->setObjectName(QString::fromLatin1(nome));
    if (*dica) b->setToolTip(QString::fromUtf8(dica));
    // Eight buttons a row: the ninth, number 8, goes to row 8 / 8 = 1, column 8 % 8 = 0. The
    // hidden `FiltroOn` takes a place as well.
    barra->addWidget(b, botoes / 8, botoes % 8);
    ++botoes;
  };
  botao(Saida, "Saida", "Esc");
  botao(Incluir, "Incluir", "Insert");
  botao(Gravar, "Gravar", "&Salvar");
  botao(Cancelar, "Cancelar", "Cance&Lar");
  botao(Excluir, "Excluir", "&Excluir");
  botao(Refresh, "Refresh", "&Refresh");
  botao(FiltroOff, "FiltroOff", "&Filtro");
  botao(FiltroOn, "FiltroOn", "&Filtro");
  FiltroOn->hide();
  botao(Imprimir, "Imprimir", "&Preview");
  botao(ListaEmail, "ListaEmail", "Lista Email");
  botao(BtEmail, "BtEmail", "Email");
  botao(StandBy, "StandBy", "Converte Stand &By", "Cliente Para Posterior Análise");
  botao(Converter, "Converter", "&Converte Cliente", "Converter para Cliente");
  botao(BtAgendaVisita, "BtAgendaVisita", "Agendar Visita");
  // The buttons never take the focus, so a click leaves it where the user was. `ExcluirClick`
  // depends on this: it looks at whether the visits grid has the focus to decide what to delete.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setFocusPolicy(Qt::NoFocus);
  raiz->addLayout(barra);

  DbgCliPot = new QTableWidget(this);
  DbgCliPot->setObjectName(QStringLiteral("DbgCliPot"));
  DbgCliPot->setColumnCount(int(std::size(kColunasPotencial)));
  QStringList titulos;
  for (const auto& c : kColunasPotencial) titulos << QString::fromUtf8(c.Titulo);
  DbgCliPot->setHorizontalHeaderLabels(titulos);
  DbgCliPot->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgCliPot->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgCliPot->verticalHeader()->hide();
  DbgCliPot->setStyleSheet(QStringLiteral("QTableWidget{selection-background-color:#FFFF00;selection-color:black}"));
  raiz->addWidget(DbgCliPot, 2);

  PgCliente = new QTabWidget(this);
  PgCliente->setObjectName(QStringLiteral("PgCliente"));
  PgDados = new QWidget;
  PgDados->setObjectName(QStringLiteral("PgDados"));
  PgVisitas = new QWidget;
  PgVisitas->setObjectName(QStringLiteral("PgVisitas"));
  PgInternet = new QWidget;
  PgInternet->setObjectName(QStringLiteral("PgInternet"));
  PgCliente->addTab(PgDados, QStringLiteral("Dados do Cliente"));
  PgCliente->addTab(PgVisitas, QStringLiteral("Visitas"));
  PgCliente->addTab(PgInternet, QStringLiteral("Internet"));
  auto* gd = new QGridLayout(PgDados);
  auto* gi = new QGridLayout(PgInternet);
  gd->setVerticalSpacing(1);
  // The next free place on each page, counted apart so that the two grids fill independently.
  int posicao[3] = {0, 0, 0};
  for (const TCampoPotencial& c : kCamposPotencial) {
    const QString coluna = QString::fromLatin1(c.Coluna);
    QWidget* pai = c.Pagina == 0 ? PgDados : PgInternet;
    QGridLayout* g = c.Pagina == 0 ? gd : gi;
    QWidget* w = nullptr;
    if (c.Tipo == 'C') {
      auto* cb = new QComboBox(pai);
      cb->setEditable(true);
      cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      cb->setMinimumContentsLength(8);
      cb->setInsertPolicy(QComboBox::NoInsert);
      // `textEdited` and `activated` come from the user alone, so filling a combo by code does not
      // put the row into edit.
      connect(cb->lineEdit(), &QLineEdit::textEdited, this, [this] { campoEditado(); });
      connect(cb, qOverload<int>(&QComboBox::activated), this, [this] { campoEditado(); });
      w = cb;
    } else {
      auto* e = new QLineEdit(pai);
      if (*c.Mascara) e->setInputMask(QString::fromLatin1(c.Mascara));
      if (c.Tipo == 'R') {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background:#C0C0C0"));
      }
      const bool maiuscula = c.Tipo == 'U';
      connect(e, &QLineEdit::textEdited, this, [this, e, maiuscula](const QString& t) {
        // `setText` sends the cursor to the end, so it is put back; otherwise typing in the middle
        // of a word would jump. Text already in capitals is left alone, and `setText` does not
        // emit `textEdited`, so the handler does not call itself.
        if (maiuscula && t != t.toUpper()) {
          const int cursor = e->cursorPosition();
          e->setText(t.toUpper());
          e->setCursorPosition(cursor);
        }
        campoEditado();
      });
      w = e;
    }
    w->setObjectName(QStringLiteral("Ed") + coluna);
    Campos.insert(coluna, w);
    if (c.Tipo == 'P') {
      // A value picked from the list counts as typed.
      auto* e = static_cast<QLineEdit*>(w);
      // `textChanged` also fires when a row is loaded into the fields; `m_carregando`, set in
      // `mostrarLinha`, keeps that from counting as an edit.
      connect(e, &QLineEdit::textChanged, this, [this] { campoEditado(); });
      m_listas.insert(e, coluna);
    }
    auto* rotulo = new QLabel(QString::fromUtf8(c.Rotulo), pai);
    rotulo->setObjectName(QStringLiteral("Lb") + coluna);
    rotulo->setBuddy(w);
    QWidget* lugar = rotulo;
    for (const TLigacaoPotencial& l : kLigacoesPotencial) {
      if (coluna != QLatin1String(l.Coluna)) continue;
      // The label and its folder picture open the field's register table.
      auto* imagem = new QLabel(pai);
      imagem->setObjectName(QStringLiteral("Im") + coluna);
      imagem->setPixmap(FiguraBmp(QStringLiteral("pasta.bmp")).scaled(16, 16, Qt::KeepAspectRatio));
      // Both labels lead to the same column in `m_ligacoes`, which `eventFilter` consults on a
      // left click.
      for (QLabel* ligado : {rotulo, imagem}) {
        ligado->setToolTip(QString::fromUtf8(l.Dica));
        ligado->setCursor(Qt::PointingHandCursor);
        m_ligacoes.insert(ligado, coluna);
      }
      auto* caixa = new QWidget(pai);
      auto* linha = new QHBoxLayout(caixa);
      linha->setContentsMargins(0, 0, 0, 0);
      linha->setSpacing(2);
      linha->addWidget(imagem);
      linha->addWidget(rotulo, 1);
      lugar = caixa;
    }
    int& p = posicao[c.Pagina];
    // Two fields a row on the data page, one on the internet page.
    const int porLinha = c.Pagina == 0 ? 3 : 1;
    // Each field takes two grid columns, its label and itself, with three fields to a row on the
    // data page. The fifth, p = 4, lands in row 4 / 3 = 1 with its label in column 2 and the field
    // in column 3.
    g->addWidget(lugar, p / porLinha, (p % porLinha) * 2);
    g->addWidget(w, p / porLinha, (p % porLinha) * 2 + 1);
    ++p;
  }
  // The two labels were made by the loop; they are kept because `EditarCliente` may replace their
  // texts with the installation's own.
  LbExtra1 = findChild<QLabel*>(QStringLiteral("LbExtra1"));
  LbExtra2 = findChild<QLabel*>(QStringLiteral("LbExtra2"));
  // The notes are not in `Campos`, so `mostrarLinha` and `camposDaTela` handle them on their own.
  EdHistorico = new QPlainTextEdit(PgDados);
  EdHistorico->setObjectName(QStringLiteral("EdHistorico"));
  EdHistorico->setMaximumHeight(60);
  // The row below the last field: 34 fields fill rows 0 to 11, and 34 / 3 + 1 = 12.
  gd->addWidget(new QLabel(QStringLiteral("Obs.:"), PgDados), posicao[0] / 3 + 1, 0);
  gd->addWidget(EdHistorico, posicao[0] / 3 + 1, 1, 1, 5);
  m_gradeDados = gd;
  // Remembered with the grid so that `HistoricoDuploClique` can put the notes back in their place.
  m_lugarHistorico = posicao[0] / 3 + 1;
  // Mouse events in a text area go to its viewport rather than to the area itself, so the
  // double-click is caught there.
  EdHistorico->viewport()->installEventFilter(this);
  connect(EdHistorico, &QPlainTextEdit::textChanged, this, [this] { campoEditado(); });
  gi->setRowStretch(posicao[2], 1);

  auto* gv = new QVBoxLayout(PgVisitas);
  DbgAgenda = new QTableWidget(PgVisitas);
  DbgAgenda->setObjectName(QStringLiteral("DbgAgendaCliente"));
  DbgAgenda->setColumnCount(5);
  DbgAgenda->setHorizontalHeaderLabels({QStringLiteral("Vendedor [F3]"), QStringLiteral("Data Inicio"),
                                        QStringLiteral("Data Fim"), QStringLiteral("Contato"),
                                        QStringLiteral("Venda Gerada")});
  DbgAgenda->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgAgenda->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgAgenda->verticalHeader()->hide();
  AgendaObservacao = new QPlainTextEdit(PgVisitas);
  AgendaObservacao->setObjectName(QStringLiteral("AgendaObservacao"));
  AgendaObservacao->setReadOnly(true);
  AgendaObservacao->setMaximumHeight(70);
  gv->addWidget(DbgAgenda);
  gv->addWidget(AgendaObservacao);
  raiz->addWidget(PgCliente, 3);
  Status = new QStatusBar(this);
  raiz->addWidget(Status);

  connect(Saida, &QPushButton::clicked, this, &QWidget::close);
  connect(Incluir, &QPushButton::clicked, this, [this] { IncluirClick(); });
  connect(Gravar, &QPushButton::clicked, this, [this] { GravarClick(); });
  connect(Cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
  connect(Excluir, &QPushButton::clicked, this, [this] { ExcluirClick(); });
  connect(Refresh, &QPushButton::clicked, this, [this] { RefreshClick(); });
  connect(StandBy, &QPushButton::clicked, this, [this] { StandByClick(); });
  connect(Converter, &QPushButton::clicked, this, [this] { ConverterClick(); });
  connect(BtAgendaVisita, &QPushButton::clicked, this, [this] { BtAgendaVisitaClick(); });
  connect(DbgCliPot, &QTableWidget::currentCellChanged, this, [this](int linha) {
    // Ignores the moves made by code and the moves along the same row, which need neither a save
    // nor a reload.
    if (m_carregando || linha == m_linha) return;
    // A row being edited is saved before it is left. When the save is refused, the cursor goes
    // back to that row, with `m_carregando` set so that the way back does not enter this handler
    // again.
    if (Estado != TEstado::Navegando && !postarPendente()) {
      m_carregando = true;
      DbgCliPot->setCurrentCell(m_linha, DbgCliPot->currentColumn());
      m_carregando = false;
      return;
    }
    m_linha = linha;
    Scroll();
  });
  connect(DbgCliPot->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DbgCliPotTitleClick(c); });
  connect(DbgAgenda, &QTableWidget::currentCellChanged, this, [this](int linha) {
    // With no current row the index is -1, and the note is emptied.
    AgendaObservacao->setPlainText(linha >= 0 && linha < int(Visitas.size()) ? Visitas[size_t(linha)].Observacao : QString());
  });
  connect(PgCliente, &QTabWidget::currentChanged, this, [this] {
    if (PgCliente->currentWidget() == PgVisitas) Scroll();
  });
  connect(Edit(QStringLiteral("Cep")), &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    // Looks up only a code the user typed: text set by code leaves the field unmodified, so
    // passing through it while browsing asks nothing.
    if (Estado != TEstado::Navegando && Edit(QStringLiteral("Cep"))->isModified()) CliPotCEPSetText();
  });
  connect(Combo(QStringLiteral("UF")), &QComboBox::currentTextChanged, this, [this](const QString& uf) {
    // UF and state fill each other in. Loading a row must not start this, and a cleared field
    // leaves the other as it is.
    if (m_carregando || uf.trimmed().isEmpty()) return;
    try {
      const QString estado = TClientePotencialDados(hub().VarnelRede).EstadoDaUf(uf.trimmed());
      // Set only when different: the change makes the other combo look up its partner in turn, and
      // finding the two equal ends the exchange.
      if (!estado.isEmpty() && estado != Combo(QStringLiteral("Estado"))->currentText())
        Combo(QStringLiteral("Estado"))->setCurrentText(estado);
    } catch (const ErroBanco&) {
    }
  });
  connect(Combo(QStringLiteral("Estado")), &QComboBox::currentTextChanged, this, [this](const QString& estado) {
    // The same exchange in the other direction. A failed look-up is passed over, as the user can
    // still fill both by hand.
    if (m_carregando || estado.trimmed().isEmpty()) return;
    try {
      const QString uf = TClientePotencialDados(hub().VarnelRede).UfDoEstado(estado.trimmed());
      if (!uf.isEmpty() && uf != Combo(QStringLiteral("UF"))->currentText()) Combo(QStringLiteral("UF"))->setCurrentText(uf);
    } catch (const ErroBanco&) {
    }
  });
  // Inner parts are included, such as the line edit of each combo and the viewports, so
  // `eventFilter` has to cope with them as well as with the fields proper.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The panels keep their own keys (Esc leaves the panel, not the register).
  montarPaineis();
}

void TClientePotencial::encherListas() {
  // Clearing and filling change the combos' text; the flag keeps the UF and state handlers from
  // querying meanwhile.
  m_carregando = true;
  try {
    TClientePotencialDados dados(hub().VarnelRede);
    for (const auto& l : kListasPotencial) {
      QComboBox* cb = Combo(QString::fromLatin1(l[0]));
      cb->clear();
      // A blank entry first, so that a value can be taken out again from the list.
      cb->addItem(QString());
      // A register table this installation lacks leaves its list empty.
      try {
        cb->addItems(dados.Lista(QString::fromLatin1(l[1]), QString::fromLatin1(l[2])));
      } catch (const ErroBanco& e) {
        hub().RegistraLog(QStringLiteral("Cliente Potencial"), e.Mensagem);
      }
    }
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Cliente Potencial"), e.Mensagem);
  }
  m_carregando = false;
}

// Applies the user's rights, fills the combos, loads the list and shows the window. With a name it
// looks for that prospect and offers to register it when there is none; without one it loads the
// limited list. An empty `modo` shows the window freely, any other runs it modally.
void TClientePotencial::EditarCliente(const QString& modo, const QString& nome) {
  TFormProceda& p = hub();
  Excluir->setEnabled(p.TemDireito(QStringLiteral("clientepotencialexcluir")));
  Incluir->setEnabled(p.TemDireito(QStringLiteral("clientepotencialincluir")));
  Imprimir->setVisible(p.TemDireito(QStringLiteral("clientepotencialimprimir")));
  StandBy->setEnabled(true);
  BtAgendaVisita->setEnabled(p.TemDireito(QStringLiteral("agendavisitaver")));
  Converter->setEnabled(p.TemDireito(QStringLiteral("clientepotencialconverter")));
  DbgCliPot->setColumnHidden(kColunaEmpresaPotencial, p.MultiEmpresa.Text != QLatin1String("S"));
  Campos.value(QStringLiteral("Empresa"))->setEnabled(p.MultiEmpresa.Text == QLatin1String("S"));
  if (LbExtra1 && !ClienteExtra1.isEmpty()) LbExtra1->setText(ClienteExtra1);
  if (LbExtra2 && !ClienteExtra2.isEmpty()) LbExtra2->setText(ClienteExtra2);
  // Empty when the user may see every seller's records; otherwise the user's own short name, to
  // which the list below is restricted.
  VendedorTravado = p.TemDireito(QStringLiteral("movimentovendedorloginver")) ? QString() : apelido();
  Modo = modo;
  encherListas();
  Condicao.clear();
  ValoresCondicao.clear();
  DescricaoFiltro.clear();
  const QString n = nome.trimmed();
  if (!n.isEmpty()) {
    // The name travels as a parameter and has to match exactly.
    Condicao = QStringLiteral(" where Fantasia=:nome");
    ValoresCondicao = {{QStringLiteral("nome"), n}};
    carregarLista(false);
    if (Lista.empty()) {
      if (perguntaPotencial(apelido() + QStringLiteral(", Cliente Potencial [") + n +
                            QStringLiteral("] deseja Cadastra-lo agora ?"))) {
        IncluirClick();
        Edit(QStringLiteral("Fantasia"))->setText(n.toUpper());
        Edit(QStringLiteral("Nome"))->setText(n.toUpper());
      } else {
        // When the offer is declined, the condition that found nothing is dropped and the list is
        // loaded without a limit.
        Condicao.clear();
        ValoresCondicao.clear();
        carregarLista(false);
      }
    }
  } else {
    MontaPrincipal(QLatin1Char('i'));
  }
  // The seller lock shows only the user's own prospects, whatever was asked.
  if (!VendedorTravado.isEmpty() && Estado == TEstado::Navegando) {
    Condicao = QStringLiteral(" where Vendedor like :vendedortravado");
    // A percent sign inside the name is escaped to count as itself, and the one added at the end
    // matches by beginning: "ANA" becomes "ANA%".
    ValoresCondicao = {{QStringLiteral("vendedortravado"), QString(VendedorTravado).replace(QLatin1Char('%'), QStringLiteral("\\%")) + QLatin1Char('%')}};
    MontaPrincipal(QLatin1Char('f'));
  }
  const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1024, 768);
  // Fits the window to the screen and centres it: on 1024 by 768 it is 1000 by 720, at x = (1024 -
  // 1000) / 2 = 12 and y = (768 - 720 - 27) / 2 = 10.
  resize(qMin(1000, tela.width()), qMin(720, tela.height() - 27));
  move(tela.x() + (tela.width() - width()) / 2, tela.y() + qMax(0, (tela.height() - height() - 27) / 2));
  if (!modo.isEmpty()) {
    // The customer account and the movement form neither set aside nor schedule.
    StandBy->setEnabled(false);
    BtAgendaVisita->setEnabled(false);
    ExecutarJanelaModal(this);
  } else {
    show();
    raise();
  }
}

void TClientePotencial::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // Page and cursor are set on the first show only, so coming back to the window leaves the user's
  // place alone.
  if (m_mostrada) return;
  m_mostrada = true;
  PgCliente->setCurrentIndex(0);
  if (Estado == TEstado::Navegando) {
    if (DbgCliPot->rowCount() > 0) DbgCliPot->setCurrentCell(qMax(0, DbgCliPot->currentRow()), 2);
    DbgCliPot->setFocus();
  }
}

void TClientePotencial::closeEvent(QCloseEvent* evento) {
  // Closing gives up an unsaved edit. Back in browsing state, a postal code left behind as the
  // focus moves no longer starts a look-up.
  if (Estado != TEstado::Navegando) Estado = TEstado::Navegando;
  QWidget::closeEvent(evento);
  // Freed once closed: the next opening makes a new window.
  if (evento->isAccepted() && ClientePotencial == this) ClientePotencial = nullptr;
}

void TClientePotencial::legenda(bool limitada, qint64 total) {
  // Kept because a save and a removal adjust this number instead of counting again.
  Quantidade = total;
  setWindowTitle(RCP::Legenda(total, limitada, clinica()));
}

// Reads the rows for the current condition and order and redraws the grid. On failure it returns
// before `Lista` is touched, so the previous rows, caption and grid stay on the screen.
void TClientePotencial::carregarLista(bool limitada) {
  TConsulta q(&hub().VarnelRede);
  qint64 total = 0;
  try {
    TClientePotencialDados dados(hub().VarnelRede);
    dados.Abrir(q, Condicao, ValoresCondicao, Ordem, limitada);
    m_limitada = limitada;
    // A limited query holds only part of the table, so the total is counted separately; an
    // unlimited one can give its own number of rows.
    total = limitada ? dados.Contar() : q.RecordCount();
  } catch (const ErroBanco& e) {
    avisoPotencial(apelido() + QStringLiteral(", não foi possível ler os clientes potenciais: ") + e.Mensagem);
    return;
  }
  Lista.clear();
  const QStringList nomes = q.FieldNames();
  for (q.First(); !q.Eof(); q.Next()) {
    TCampos c;
    for (int i = 0; i < nomes.size(); ++i) {
      const QString coluna = TClientePotencialDados::ColunaDeclarada(nomes[i]);
      // Columns the register does not declare are left out of the row.
      if (!coluna.isEmpty()) c.insert(coluna, textoCampoPotencial(q.Fields(i), coluna));
    }
    Lista.push_back(std::move(c));
  }
  legenda(limitada, total);
  encherGrade();
}

void TClientePotencial::montarPaineis() {
  // The panels work on this window's own buttons and grid, and call back into it through the
  // functions set here.
  Paineis = new TPaineisClientePotencial(this);
  Paineis->FiltroOff = FiltroOff;
  Paineis->FiltroOn = FiltroOn;
  Paineis->Gravar = Gravar;
  Paineis->Grade = DbgCliPot;
  // The filter reloads this list: every row of it, or the first hundred.
  Paineis->MontaPrincipal = [this](const QString& condicao, const QMap<QString, QVariant>& valores, const QString& modo) {
    // Condition, values and description are stored together, because a later sort, refresh or
    // print uses them again.
    Condicao = condicao;
    ValoresCondicao.clear();
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) ValoresCondicao.emplace_back(it.key(), it.value());
    DescricaoFiltro = Paineis->Descricao;
    MontaPrincipal(modo == QLatin1String("i") ? QLatin1Char('i') : QLatin1Char('f'));
  };
  // The e-mail list takes the rows shown, in the list's order.
  Paineis->NomesEmails = [this] {
    std::vector<std::pair<QString, QString>> r;
    for (const TCampos& c : Lista) r.emplace_back(c.value(QStringLiteral("Fantasia")), c.value(QStringLiteral("Email")));
    return r;
  };
  for (QPushButton* b : {FiltroOff, FiltroOn, Imprimir, ListaEmail})
    connect(b, &QPushButton::clicked, this, [this, b] { abrirPainel(b); });
  connect(BtEmail, &QPushButton::clicked, this, [this] {
    // A pending edit is saved first, so the e-mail goes to the stored address; a refused save
    // sends nothing.
    if (!postarPendente() || Lista.empty() || m_linha < 0) return;
    const TCampos c = Atual();
    Paineis->BtEmailClick(c.value(QStringLiteral("Fantasia")), c.value(QStringLiteral("Email")));
  });
}

void TClientePotencial::abrirPainel(QPushButton* botao) {
  // The panels work from the stored rows and the condition in force, so the edit is saved and the
  // condition handed over before any of them opens.
  if (!postarPendente()) return;
  passarCondicao();
  if (botao == Imprimir) Paineis->ImprimirClick();
  else if (botao == ListaEmail) Paineis->ListaEmailClick();
  else Paineis->FiltroClick();
}

void TClientePotencial::passarCondicao() {
  Paineis->Condicao = Condicao;
  Paineis->Valores.clear();
  for (const auto& [nome, valor] : ValoresCondicao) Paineis->Valores.insert(nome, valor);
  Paineis->Descricao = DescricaoFiltro;
  // Tells the panels whether the grid shows the first hundred rows or all of them: 100 when
  // limited, otherwise 0.
  Paineis->Limite = m_limitada ? 100 : 0;
  Paineis->VendedorTravado = VendedorTravado;
}

// 'i' loads the limited list; any other letter loads every row that meets the condition.
void TClientePotencial::MontaPrincipal(QChar tipo) { carregarLista(tipo == QLatin1Char('i')); }

void TClientePotencial::encherGrade() {
  // Resizing the grid and setting its current cell would otherwise run the row handler in the
  // middle of the filling.
  m_carregando = true;
  const qint64 recno = RecnoAtual();
  DbgCliPot->setRowCount(int(Lista.size()));
  int linhaRecno = -1;
  for (int r = 0; r < int(Lista.size()); ++r) {
    const TCampos& c = Lista[size_t(r)];
    if (c.value(QStringLiteral("Recno")).toLongLong() == recno) linhaRecno = r;
    for (int k = 0; k < int(std::size(kColunasPotencial)); ++k) {
      const QString coluna = QString::fromLatin1(kColunasPotencial[k].Coluna);
      QString texto = c.value(coluna);
      // Shortens the last contact by dropping the year and the seconds: "05/03/2024 14:30:00" is
      // cut to 16 characters, then "05/03" and " 14:30" are joined into "05/03 14:30".
      if (coluna == QLatin1String("Contato") && !texto.isEmpty()) texto = texto.left(16).mid(0, 5) + texto.mid(10, 6);
      if (coluna == QLatin1String("Inclusao")) texto = texto.left(16);
      auto* item = new QTableWidgetItem(texto);
      if (k < 2) item->setBackground(QColor(0xC0, 0xC0, 0xC0));
      DbgCliPot->setItem(r, k, item);
    }
  }
  DestacarTituloGrade(DbgCliPot, 0x282800, 0xFFFFFF, ColunaOrdem);
  // -1 stands for no row; many methods test for it before they use the list.
  m_linha = Lista.empty() ? -1 : (linhaRecno >= 0 ? linhaRecno : 0);
  // The cursor never lands on the two silver date columns.
  if (m_linha >= 0) DbgCliPot->setCurrentCell(m_linha, qMax(2, DbgCliPot->currentColumn()));
  m_carregando = false;
  // The row handler was silenced above, so the fields and visits of the chosen row are loaded
  // explicitly.
  Scroll();
}

qint64 TClientePotencial::RecnoAtual() const {
  // 0 means no row, the same value `GravarClick` uses for a record not stored yet.
  return m_linha >= 0 && m_linha < int(Lista.size()) ? Lista[size_t(m_linha)].value(QStringLiteral("Recno")).toLongLong() : 0;
}

TClientePotencial::TCampos TClientePotencial::Atual() const {
  // Hands out a copy, so callers can change it or keep it while the list is rebuilt.
  return m_linha >= 0 && m_linha < int(Lista.size()) ? Lista[size_t(m_linha)] : TCampos();
}

void TClientePotencial::mostrarLinha() {
  // The earlier value is restored at the end instead of false, because callers may already have
  // the flag set.
  const bool antes = m_carregando;
  m_carregando = true;
  // A new record has no stored row yet, so its fields are all blanked, whatever row the cursor is
  // on.
  const TCampos c = Estado == TEstado::Inserindo ? TCampos() : Atual();
  for (auto it = Campos.cbegin(); it != Campos.cend(); ++it) {
    const QString v = c.value(it.key());
    if (auto* e = qobject_cast<QLineEdit*>(it.value())) {
      e->setText(it.key() == QLatin1String("Contato") ? v.left(16) : v);
      e->setModified(false);
    } else if (auto* cb = qobject_cast<QComboBox*>(it.value())) {
      cb->setCurrentText(v);
    }
  }
  EdHistorico->setPlainText(c.value(QStringLiteral("Historico")));
  m_carregando = antes;
}

// Brings the fields and the visits in line with the current row. Visits are found by the
// prospect's trade name, and a new record gets none.
void TClientePotencial::Scroll() {
  mostrarLinha();
  Visitas.clear();
  const QString fantasia = Atual().value(QStringLiteral("Fantasia"));
  if (Estado != TEstado::Inserindo && m_linha >= 0) {
    try {
      Visitas = TAgendaVisitaDados(hub().VarnelRede).VisitasDoCliente(fantasia);
    } catch (const ErroBanco& e) {
      // A failed read is only logged and leaves the visits empty, since this runs on each change
      // of row.
      hub().RegistraLog(QStringLiteral("Cliente Potencial"), e.Mensagem);
    }
  }
  DbgAgenda->setRowCount(int(Visitas.size()));
  for (int r = 0; r < int(Visitas.size()); ++r) {
    const TVisita& v = Visitas[size_t(r)];
    const QStringList textos{v.Vendedor, v.Inicio.toString(QStringLiteral("dd/MM/yy hh:mm")),
                             v.Fim.toString(QStringLiteral("dd/MM/yy hh:mm")), v.Contato, v.Documento};
    for (int k = 0; k < textos.size(); ++k) DbgAgenda->setItem(r, k, new QTableWidgetItem(textos[k]));
  }
  DestacarTituloGrade(DbgAgenda, 0x282800, 0xFFFFFF, 0);
  // Set directly because the grid may keep the same current row when refilled, and then no signal
  // arrives to update the note.
  AgendaObservacao->setPlainText(Visitas.empty() ? QString() : Visitas.front().Observacao);
}

void TClientePotencial::DbgCliPotTitleClick(int coluna) {
  // Sorting reloads the list from the database, which would replace the row being edited.
  if (Estado != TEstado::Navegando) {
    avisoPotencial(apelido() + QStringLiteral(" Você está em modo de Inclusão não é possível redefinir order de exibição !!!"));
    DbgCliPot->setFocus();
    return;
  }
  if (coluna < 0 || coluna >= int(std::size(kColunasPotencial))) return;
  Ordem = QString::fromLatin1(kColunasPotencial[coluna].Coluna);
  ColunaOrdem = coluna;
  // An unfiltered list becomes the first hundred rows in the new order; a filtered one is read
  // whole.
  MontaPrincipal(Condicao.isEmpty() ? QLatin1Char('i') : QLatin1Char('f'));
}

// The gate between browsing and editing: the right, then the user's consent, then the change of
// state. A false result leaves the state as it was, and callers go by that.
bool TClientePotencial::CliPotBeforeEdit() {
  if (!hub().TemDireito(QStringLiteral("clientepotencialalterar"))) {
    avisoPotencial(apelido() + QStringLiteral(", você não tem direito a alterar este arquivo !!!"), CorMensagem::Vermelho,
                   QStringLiteral("ERRO"));
    return false;
  }
  if (!perguntaPotencial(apelido() + QStringLiteral(", Deseja Realmente alterar este Arquivo ?"))) return false;
  Estado = TEstado::Editando;
  Status->showMessage(QStringLiteral("Alteração"));
  // The name as stored, taken before the fields are read; `GravarClick` hands it to the save
  // beside the new one.
  NomeAntigo = Atual().value(QStringLiteral("Fantasia"));
  return true;
}

void TClientePotencial::campoEditado() {
  // Called on every change of a field, but only the first one while browsing asks the question;
  // once editing or inserting, the rest pass straight through.
  if (m_carregando || Estado != TEstado::Navegando) return;
  if (Lista.empty() || m_linha < 0 || !CliPotBeforeEdit()) {
    // The edit was refused: the row shows what is stored.
    QWidget* foco = QApplication::focusWidget();
    mostrarLinha();
    if (foco) foco->setFocus();
  }
}

void TClientePotencial::IncluirClick() {
  // The Insert key and the opening of the window come here too, past the button, so the right it
  // stands for is checked again.
  if (Incluir->isHidden() || !Incluir->isEnabled()) return;
  if (Estado != TEstado::Navegando && !postarPendente()) return;
  // The state changes before the fields are redrawn, because `mostrarLinha` blanks them only while
  // inserting.
  Estado = TEstado::Inserindo;
  NomeAntigo.clear();
  PgCliente->setCurrentWidget(PgDados);
  mostrarLinha();
  m_carregando = true;
  // A new record starts with the default company and the hub's current date and time.
  Edit(QStringLiteral("Empresa"))->setText(hub().EmpresaPadrao.Text);
  Edit(QStringLiteral("Inclusao"))->setText(hub().DataHoraDisplay.Text);
  m_carregando = false;
  Status->showMessage(QStringLiteral("Inclusão"));
  Visitas.clear();
  DbgAgenda->setRowCount(0);
  Edit(QStringLiteral("Fantasia"))->setFocus();
}

TClientePotencial::TCampos TClientePotencial::camposDaTela() const {
  // An edit starts from the stored row, so columns without a field on the screen keep their
  // values, the record number among them.
  TCampos c = Estado == TEstado::Inserindo ? TCampos() : Atual();
  for (auto it = Campos.cbegin(); it != Campos.cend(); ++it) {
    if (auto* e = qobject_cast<QLineEdit*>(it.value())) c[it.key()] = semMascaraPotencial(e).trimmed();
    else if (auto* cb = qobject_cast<QComboBox*>(it.value())) c[it.key()] = cb->currentText().trimmed();
  }
  c[QStringLiteral("Historico")] = EdHistorico->toPlainText();
  // Capitals are applied again because the conversion while typing does not see texts set by code
  // or picked from a list.
  for (const char* maiuscula : {"Empresa", "Fantasia", "Nome", "Apelido", "Atividade"})
    c[QLatin1String(maiuscula)] = c.value(QLatin1String(maiuscula)).toUpper().trimmed();
  // A new prospect without a company name takes its trade name; in an edit, an emptied name stays
  // empty.
  if (Estado == TEstado::Inserindo && c.value(QStringLiteral("Nome")).isEmpty())
    c[QStringLiteral("Nome")] = c.value(QStringLiteral("Fantasia"));
  return c;
}

void TClientePotencial::focarCampo(const QString& coluna) {
  QWidget* w = Campos.value(coluna);
  if (!w) return;
  // The page is brought to the front first, since a field on a hidden page cannot take the focus.
  // This works because each field is a direct child of its page.
  PgCliente->setCurrentWidget(w->parentWidget());
  w->setFocus();
}

// True when it is fine to go on: nothing is pending, or what was pending has been saved.
bool TClientePotencial::postarPendente() { return Estado == TEstado::Navegando || GravarClick(); }

// Checks and writes the record, then puts it back in the list. Called while browsing, it first
// asks for the edit as a keystroke would. False means nothing was written and the caller must not
// leave the record.
bool TClientePotencial::GravarClick() {
  if (Estado == TEstado::Navegando) {
    // With no row there is nothing to save, which counts as success so that callers can go on.
    if (Lista.empty() || m_linha < 0) return true;
    if (!CliPotBeforeEdit()) return false;
  }
  TCampos c = camposDaTela();
  const QString nascimento = c.value(QStringLiteral("Nascimento"));
  if (!nascimento.isEmpty() && !QDate::fromString(nascimento, QStringLiteral("dd/MM/yyyy")).isValid()) {
    avisoPotencial(QStringLiteral("Data Invalida !!!"));
    // An impossible date, such as 31/02/2000, is reported and cleared in both the record and the
    // field; the save then goes on without it.
    c[QStringLiteral("Nascimento")].clear();
    Edit(QStringLiteral("Nascimento"))->clear();
  }
  const bool inserindo = Estado == TEstado::Inserindo;
  const qint64 recno = inserindo ? 0 : RecnoAtual();
  TClientePotencialDados dados(hub().VarnelRede);
  // The checks get what they need through this context, with the options and the e-mail test as
  // functions, so the rules do not reach for the hub themselves.
  RCP::TContextoGravacao ctx;
  ctx.Usuario = apelido();
  ctx.Opcao = [](const QString& o) { return hub().OpcaoAtiva(o); };
  ctx.MultiEmpresa = hub().MultiEmpresa.Text == QLatin1String("S");
  ctx.EmailValido = [](const QString& e) { return RotinasValidacao::ValidarEmail(e); };
  try {
    if (ctx.MultiEmpresa) ctx.EmpresasDoUsuario = dados.EmpresasDoUsuario(hub().Tmp);
    // The record's own number goes along with the name, so that an edit can be told from a second
    // record with the same name; it is 0 for a new one.
    ctx.FantasiaDuplicada = dados.FantasiaDuplicada(c.value(QStringLiteral("Fantasia")), recno);
  } catch (const ErroBanco& e) {
    avisoPotencial(apelido() + QStringLiteral(", não foi possível conferir o cliente potencial: ") + e.Mensagem);
    return false;
  }
  // A refusal names the field to correct. The focus goes there and the state stays unchanged, so
  // what was typed is still on the screen.
  if (const auto recusa = RCP::ConferirGravacao(c, ctx)) {
    if (!recusa->Mensagem.isEmpty()) avisoPotencial(recusa->Mensagem);
    focarCampo(recusa->Campo);
    return false;
  }
  qint64 gravado = 0;
  try {
    gravado = dados.Gravar(c, recno, inserindo ? QString() : NomeAntigo);
  } catch (const ErroBanco& e) {
    avisoPotencial(apelido() + QStringLiteral(", não foi possível gravar o cliente potencial, nada foi gravado: ") +
                   e.Mensagem);
    return false;
  }
  const QString fantasia = c.value(QStringLiteral("Fantasia"));
  hub().RegistraLog(inserindo ? QStringLiteral("Inclusão Arquivo") : QStringLiteral("Alteração Arquivo"),
                    QStringLiteral("clipot [") + QString::number(gravado) + QStringLiteral("] ") + fantasia);
  // Set only after the write succeeded, so a failure leaves the user in the edit. It must precede
  // `encherGrade`, because redrawing while still inserting would blank the fields.
  Estado = TEstado::Navegando;
  NomeAntigo.clear();
  // The saved row back in the list, where it was or on top.
  try {
    TConsulta q(&hub().VarnelRede);
    // The record is read again from the database so that the grid shows what was really stored. A
    // failure here is only logged, as the save itself is done.
    dados.Abrir(q, QStringLiteral(" where recno=:r"), {{QStringLiteral("r"), gravado}}, Ordem, false);
    TCampos novo;
    const QStringList nomes = q.FieldNames();
    for (int i = 0; !q.Eof() && i < nomes.size(); ++i) {
      const QString coluna = TClientePotencialDados::ColunaDeclarada(nomes[i]);
      if (!coluna.isEmpty()) novo.insert(coluna, textoCampoPotencial(q.Fields(i), coluna));
    }
    // A new record goes to the top, whatever the order or filter in force; an edited one stays in
    // its row even if its sort value has changed.
    if (inserindo || m_linha < 0) {
      Lista.insert(Lista.begin(), novo);
      m_linha = 0;
    } else {
      Lista[size_t(m_linha)] = novo;
    }
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Cliente Potencial"), e.Mensagem);
  }
  if (inserindo) setWindowTitle(QString::number(++Quantidade) + QStringLiteral(" Clientes Potenciais"));
  encherGrade();
  Status->showMessage(QStringLiteral("Gravado"));
  // In this mode the window was opened by another one, and the hub's field carries the saved name
  // out.
  if (Modo == QLatin1String("Modal")) hub().VidaCliente.Text = fantasia;
  return true;
}

void TClientePotencial::CancelarClick() {
  // Nothing has been written up to here, so cancelling is a matter of state and redrawing: the
  // stored row returns to the fields, and `Scroll` reads back the visits that a new record had
  // emptied.
  Estado = TEstado::Navegando;
  NomeAntigo.clear();
  Status->clearMessage();
  mostrarLinha();
  Scroll();
  DbgCliPot->setFocus();
}

void TClientePotencial::RefreshClick() {
  // A reload would throw away what is being typed, so it is ignored until the edit is saved or
  // cancelled.
  if (Estado != TEstado::Navegando) return;
  MontaPrincipal(Condicao.isEmpty() ? QLatin1Char('i') : QLatin1Char('f'));
}

void TClientePotencial::ExcluirClick() {
  const QString u = apelido();
  if (!Excluir->isEnabled()) return;
  // The button serves two grids: with the focus in the visits it deletes the selected visit,
  // otherwise the prospect.
  if (PgCliente->currentWidget() == PgVisitas && DbgAgenda->hasFocus()) {
    const int linha = DbgAgenda->currentRow();
    if (Visitas.empty() || linha < 0) {
      avisoPotencial(u + QStringLiteral(", Impossível Excluir, Arquivo de Agenda Vazio !!!"));
      return;
    }
    const TVisita v = Visitas[size_t(linha)];
    if (!perguntaPotencial(u + QStringLiteral(", Deseja Excluir o Agendamento do dia [ ") +
                           v.Inicio.toString(QStringLiteral("dd/MM/yyyy hh:mm")) + QStringLiteral(" ] ?")))
      return;
    try {
      TAgendaVisitaDados(hub().VarnelRede).Excluir(v);
    } catch (const ErroBanco& e) {
      avisoPotencial(u + QStringLiteral(", não foi possível excluir o agendamento, nada foi excluído: ") + e.Mensagem);
    }
    Scroll();
    return;
  }
  // A record never saved has nothing to delete in the database; dropping it is the same as
  // cancelling.
  if (Estado == TEstado::Inserindo) {
    CancelarClick();
    return;
  }
  if (Lista.empty() || m_linha < 0) {
    avisoPotencial(u + QStringLiteral(", Impossível Excluir, Arquivo Vazio !!!"));
    return;
  }
  const TCampos c = Atual();
  if (!perguntaPotencial(u + QStringLiteral(", Deseja Excluir [ ") + c.value(QStringLiteral("Nome")) + QStringLiteral(" ] ?")))
    return;
  QString motivo;
  try {
    // The deletion answers in two ways: a text is the reason for refusing, shown to the user, and
    // an exception is a failure of the database. Only an empty text means that the record is gone.
    motivo = TClientePotencialDados(hub().VarnelRede).Excluir(RecnoAtual());
  } catch (const ErroBanco& e) {
    avisoPotencial(u + QStringLiteral(", não foi possível excluir o cliente potencial, nada foi excluído: ") + e.Mensagem);
    return;
  }
  if (!motivo.isEmpty()) {
    avisoPotencial(motivo);
    DbgCliPot->setFocus();
    return;
  }
  // The deleted row may have been in edit; without this, the next move would try to save it.
  Estado = TEstado::Navegando;
  Status->clearMessage();
  tirarDaLista();
  DbgCliPot->setFocus();
}

void TClientePotencial::CliPotCEPSetText() {
  QLineEdit* cep = Edit(QStringLiteral("Cep"));
  const QString codigo = semMascaraPotencial(cep).trimmed();
  if (codigo.isEmpty()) return;
  // Set by the look-up to tell an empty postal-code table from a code that is not in it; each has
  // its own message.
  bool vazia = false;
  QStringList linha;
  try {
    linha = TClientePotencialDados(hub().VarnelRede).Cep(codigo, vazia);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Cliente Potencial"), e.Mensagem);
    return;
  }
  // Cleared before any message appears, since the box takes the focus from the field and would
  // otherwise start the same look-up again.
  cep->setModified(false);
  if (vazia) {
    avisoPotencial(apelido() + QStringLiteral(", a Tabela de CEP está vazia, você pode fazer o download dela no site da "
                                              "Varnel e facilitar  o cadastramento de seus clientes, não existe custo "
                                              "para o download desta Tabela !!!"),
                   CorMensagem::Amarelo);
    return;
  }
  if (linha.isEmpty()) {
    avisoPotencial(apelido() + QStringLiteral(", não encontrei o CEP [") + codigo +
                       QStringLiteral("] na tabela de CEP assim que puder faça o cadastro desse novo CEP !!!"),
                   CorMensagem::Amarelo);
    return;
  }
  // The four values come in a fixed order: street, district, UF, city. Setting the UF also fills
  // in the state, through the combo's own handler.
  Edit(QStringLiteral("Endereco"))->setText(linha[0].toUpper());
  Edit(QStringLiteral("Bairro"))->setText(linha[1].toUpper());
  Combo(QStringLiteral("UF"))->setCurrentText(linha[2]);
  Edit(QStringLiteral("Cidade"))->setText(linha[3].toUpper());
}

void TClientePotencial::AbrirListaCampo(QLineEdit* campo) {
  const QString coluna = m_listas.value(campo);
  for (const TListaPotencial& l : kPickPotencial) {
    if (coluna != QLatin1String(l.Coluna)) continue;
    ArgumentosPesquisaCombo a;
    a.Banco = QStringLiteral("VarnelRede");
    a.Tabela = QString::fromLatin1(l.Tabela);
    a.Coluna = QString::fromLatin1(l.ColunaLista);
    // The sellers come from two tables, so the whole statement is passed in place of a simple
    // table and column.
    if (coluna == QLatin1String("Vendedor")) a.Condicao = QString::fromLatin1(kVendedoresPotencial);
    ListaSobCampo(a, campo, l.Linhas);
    // The choice is written into the field, which counts as an edit through `textChanged`, and the
    // focus is meant to go on to the next field.
    a.ControleRetorno = campo;
    a.ProximoControle = Campos.value(QString::fromLatin1(l.Proximo));
    hub().PesquisaCombo(a);
    return;
  }
}

void TClientePotencial::AbrirTabelaDoCampo(const QString& coluna) {
  for (const TLigacaoPotencial& l : kLigacoesPotencial) {
    if (coluna != QLatin1String(l.Coluna)) continue;
    QWidget* campo = Campos.value(coluna);
    try {
      EditarTabelaPorNome(QString::fromLatin1(l.Tabela), QString(), QString::fromLatin1(l.Direito), campo, QString());
    } catch (const EAbort&) {
      // An abort ends it quietly and leaves the focus alone; after a normal return the user is put
      // back in the field.
      return;
    }
    focarCampo(coluna);
    return;
  }
}

void TClientePotencial::EmpresaF3() {
  if (DbgCliPot->isColumnHidden(kColunaEmpresaPotencial) || (Lista.empty() && Estado == TEstado::Navegando)) return;
  // The row goes into edit first (its right and question).
  campoEditado();
  // Still browsing means the edit was refused, so the search is not opened.
  if (Estado == TEstado::Navegando) return;
  PesquisarF3(QStringLiteral("EmpresaV"), QStringLiteral("Tmp"), QStringLiteral("Descricao"),
              QStringLiteral("Empresas do Grupo"), Edit(QStringLiteral("Empresa")));
}

void TClientePotencial::VendedorDaVisitaF3() {
  const int linha = DbgAgenda->currentRow();
  if (Visitas.empty() || linha < 0 || linha >= int(Visitas.size())) {
    avisoPotencial(apelido() + QStringLiteral(", Para alterar um é necessário Icnluir um Agendamento Primeiro !!!"));
    DbgAgenda->setFocus();
    return;
  }
  // With no target field the choice is only returned, because it belongs to a visit and not to a
  // field of the form.
  const QString escolhido = PesquisarF3(QStringLiteral("Vendedor"), QStringLiteral("Rede"), QStringLiteral("Nome"),
                                        QStringLiteral("Relação de Vendedores"), nullptr);
  // A copy is changed, so the visits on the screen keep the old seller if the save is refused or
  // fails.
  TVisita v = Visitas[size_t(linha)];
  if (escolhido.isEmpty() || escolhido == v.Vendedor) return;
  v.Vendedor = escolhido;
  // The visit and its activity change together, as in the agenda.
  try {
    TAgendaVisitaDados dados(hub().VarnelRede);
    // The seller may hold another visit at that time. The first test leaves out this visit's own
    // number; `Alterar` can still report a duplicate when it writes, and both end in the same
    // message.
    if (dados.Duplicada(v.Vendedor, v.Inicio, v.Recno) ||
        dados.Alterar(v, MarcacaoDoUsuario()) == TAgendaVisitaDados::TResultado::Duplicada) {
      avisoPotencial(apelido() + QStringLiteral(", já existe Visita para [") + v.Vendedor + QStringLiteral("] no dia [") +
                     v.Inicio.toString(QStringLiteral("dd/MM/yyyy hh:mm")) +
                     QStringLiteral("] não é possível Duplicar !!!"));
      return;
    }
  } catch (const ErroBanco& e) {
    avisoPotencial(apelido() + QStringLiteral(", não foi possível gravar o agendamento, nada foi gravado: ") + e.Mensagem);
    return;
  } catch (const EAbort&) {
    return;
  }
  // Reads the visits again to show the new seller, then returns to the same line, as the refill
  // does not keep the place.
  Scroll();
  DbgAgenda->setCurrentCell(linha, 0);
  DbgAgenda->setFocus();
}

void TClientePotencial::HistoricoDuploClique() {
  if (!m_gradeDados) return;
  // Each double-click switches between the small box and the one that covers the page.
  m_historicoAmpliado = !m_historicoAmpliado;
  if (m_historicoAmpliado) {
    // Over the whole data page.
    m_gradeDados->removeWidget(EdHistorico);
    // The usual limit of 60 pixels has to go first, or it would cap the height set on the next
    // line.
    EdHistorico->setMaximumHeight(QWIDGETSIZE_MAX);
    EdHistorico->setGeometry(PgDados->rect());
    EdHistorico->raise();
    EdHistorico->show();
  } else {
    EdHistorico->setMaximumHeight(60);
    // Back in the layout, which takes over position and size again: the remembered row, from
    // column 1 across five columns.
    m_gradeDados->addWidget(EdHistorico, m_lugarHistorico, 1, 1, 5);
  }
  EdHistorico->setFocus();
}

bool TClientePotencial::prospectoEscolhido() {
  if (!Lista.empty() && m_linha >= 0) return true;
  MostrarMensagem(apelido() + QStringLiteral(", não existem dados para serem convertidos !!!"),
                  QStringLiteral("Atenção..."), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho);
  DbgCliPot->setFocus();
  return false;
}

void TClientePotencial::tirarDaLista() {
  // Needs a valid `m_linha`; the callers check it before they touch the database.
  Lista.erase(Lista.begin() + m_linha);
  // Removing the last of three rows moves the cursor from 2 to 1; removing the only row gives -1,
  // the mark for an empty list.
  if (m_linha >= int(Lista.size())) m_linha = int(Lista.size()) - 1;
  Quantidade = qMax<qint64>(0, Quantidade - 1);
  setWindowTitle(QString::number(Quantidade) + QStringLiteral(" Clientes Potenciais"));
  encherGrade();
}

void TClientePotencial::StandByClick() {
  // The pending edit is saved first because the conversion works from the stored record, found by
  // its number.
  if (!StandBy->isEnabled() || !postarPendente()) return;
  const QString u = apelido();
  if (!prospectoEscolhido()) return;
  if (!perguntaPotencial(u + QStringLiteral(", Deseja Converter o Cliente Potencial em Cliente Stand-By ?"))) return;
  QString motivo;
  try {
    // As in the deletion, a text returned is a reason for refusing, and only an empty one lets the
    // row leave the list.
    motivo = TClientePotencialDados(hub().VarnelRede)
                 .StandBy(RecnoAtual(), QDateTime::fromString(hub().DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss")));
  } catch (const ErroBanco& e) {
    avisoPotencial(u + QStringLiteral(", não foi possível converter em Stand-By, nada foi gravado: ") + e.Mensagem);
    return;
  }
  if (!motivo.isEmpty()) {
    avisoPotencial(motivo);
    DbgCliPot->setFocus();
    return;
  }
  tirarDaLista();
  DbgCliPot->setFocus();
}

void TClientePotencial::ConverterClick() {
  if (!Converter->isEnabled() || !postarPendente()) return;
  const QString u = apelido();
  if (!prospectoEscolhido()) return;
  if (!perguntaPotencial(u + QStringLiteral(", Deseja Converter o Cliente Potencial em Cliente Definitivo ?"))) return;
  bool convertido = false;
  try {
    // The data layer supplies the prospect's query and the hub makes the customer from it; passing
    // a function keeps the two apart.
    convertido = TClientePotencialDados(hub().VarnelRede).Converter(RecnoAtual(), [](TConsulta& prospecto) {
      return hub().ConverterCliente(prospecto);
    });
  } catch (const ErroBanco& e) {
    avisoPotencial(u + QStringLiteral(", não foi possível converter o cliente potencial, nada foi gravado: ") + e.Mensagem);
    return;
  }
  // Not converted without an exception ends quietly, and the prospect stays in the list.
  if (!convertido) return;
  tirarDaLista();
  if (perguntaPotencial(u + QStringLiteral(", Deseja Marcar Visita ?"))) BtAgendaVisitaClick();
}

void TClientePotencial::BtAgendaVisitaClick() {
  // The agenda opens on the user's own full name, not on the seller of the current prospect.
  AbrirAgendaVisita()->EditarCliente(hub().NomeUsuarioCompleto.Text);
}

// Sees the events of the window's controls before they do: it colours the field in use, drops the
// pick lists, opens the register tables and handles the keys. True keeps the event from the
// control, so each branch decides whether the key or click still has its normal effect.
bool TClientePotencial::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  PintarCampoEmEdicao(objeto, evento);
  // A pick list drops once the focus has settled on the field the user came to.
  if (evento->type() == QEvent::FocusIn) {
    auto* e = qobject_cast<QLineEdit*>(objeto);
    if (e && m_listas.contains(e) && !e->isReadOnly() && ListaAoChegar(e, static_cast<QFocusEvent*>(evento))) {
      const QPointer<QLineEdit> campo = e;
      // Waits until the focus change is over, because a list opened within it would take the focus
      // away at once. By then the field may be gone or already left, hence the guarded pointer and
      // the second test.
      QTimer::singleShot(0, this, [this, campo] {
        if (campo && campo->hasFocus()) AbrirListaCampo(campo);
      });
    }
  }
  if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
      m_ligacoes.contains(objeto)) {
    AbrirTabelaDoCampo(m_ligacoes.value(objeto));
    return true;
  }
  if (evento->type() == QEvent::MouseButtonDblClick && EdHistorico && objeto == EdHistorico->viewport()) {
    HistoricoDuploClique();
    return true;
  }
  // From here on only key presses matter.
  if (!w || evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  const int k = tecla->key();
  // F3 is consumed wherever it is pressed, even where it has no search. In the visits grid, column
  // -1, with no current cell, counts as the seller's column.
  if (k == Qt::Key_F3) {
    if ((w == DbgCliPot && DbgCliPot->currentColumn() == kColunaEmpresaPotencial) ||
        w == Campos.value(QStringLiteral("Empresa")))
      EmpresaF3();
    else if (w == DbgAgenda && DbgAgenda->currentColumn() <= 0)
      VendedorDaVisitaF3();
    return true;
  }
  if (k == Qt::Key_Delete) {
    auto* e = qobject_cast<QLineEdit*>(w);
    if (e && m_listas.contains(e)) {
      // Delete never edits a listed value: on the seller and the activity it
      // empties the field.
      const QString coluna = m_listas.value(e);
      // On the other listed fields the key is swallowed without effect. The edit is asked for
      // first, and a refusal leaves the value in place.
      if (coluna == QLatin1String("Vendedor") || coluna == QLatin1String("Atividade")) {
        campoEditado();
        if (Estado != TEstado::Navegando) e->clear();
      }
      return true;
    }
  }
  if (k == Qt::Key_Insert) {
    IncluirClick();
    return true;
  }
  if (k == Qt::Key_Escape) {
    // Esc closes the window only while browsing; during an edit it does nothing, so typed data is
    // not lost by one key.
    if (Estado == TEstado::Navegando) close();
    return true;
  }
  // Only printable characters bring the warning, so arrows, Tab and the like still work in a
  // read-only field.
  if (qobject_cast<QLineEdit*>(w) && static_cast<QLineEdit*>(w)->isReadOnly() && !tecla->text().isEmpty() &&
      tecla->text().at(0).isPrint()) {
    avisoPotencial(apelido() + QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!"));
    return true;
  }
  if (k == Qt::Key_Return || k == Qt::Key_Enter) {
    // The notes keep Enter for a new line.
    if (w == EdHistorico) return false;
    if (w == DbgCliPot) {
      const int c = DbgCliPot->currentColumn();
      // Enter walks along the row. At the last column, or before the hidden company column, it
      // goes on to the first field with a pick list.
      if (c + 1 < DbgCliPot->columnCount() && !DbgCliPot->isColumnHidden(c + 1))
        DbgCliPot->setCurrentCell(DbgCliPot->currentRow(), c + 1);
      else
        focarCampo(QStringLiteral("TipoCli"));
      return true;
    }
    // In an editable combo the key may reach its inner line edit; the combo itself is what the
    // test below compares.
    if (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
    if (w == Combo(QStringLiteral("Estado"))) {
      // Leaving the state saves the row at once.
      if (Estado != TEstado::Navegando && GravarClick()) {
        DbgCliPot->setCurrentCell(DbgCliPot->currentRow(), 0);
        DbgCliPot->setFocus();
      }
      return true;
    }
    // In the remaining controls Enter moves on like Tab.
    focusNextChild();
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}
