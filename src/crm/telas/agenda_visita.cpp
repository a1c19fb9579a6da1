// The visit agenda window: its header, the week board and its colours, the
// appointment panel and the listing of a seller's open appointments.
#include "crm/telas/agenda_visita.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "crm/regras/agenda_visita.h"
#include "crm/telas/campo_em_edicao.h"
#include "crm/telas/organizador.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico02.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

// A QPointer turns null by itself when the window is destroyed, so the test in AbrirAgendaVisita
// does not meet a dangling address.
QPointer<TAgendaVisita> AgendaVisita;

using AtalhosHub::apelido;
using AtalhosHub::hub;
namespace RAV = RegrasAgendaVisita;

namespace {

void avisoAgenda(const QString& texto, int cor = CorMensagem::Vermelho) {
  MostrarMensagem(texto, kAtencao, QStringLiteral("OK"), 0, cor);
}

// Only the answer "SIM" counts as yes; any other way of leaving the message is a no.
bool perguntaAgenda(const QString& texto) {
  return MostrarMensagem(texto, kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM");
}

// The time comes from the hub's display and not from this computer's clock. The result is invalid
// if that text does not have the expected form, so callers that need a time must test it.
QDateTime agoraDaAgenda() {
  return QDateTime::fromString(hub().DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// A moment typed in the panel ("dd/mm/yyyy hh:mm"); invalid when blank.
QDateTime momentoDigitadoAgenda(const QString& texto) {
  QString t = texto.trimmed();
  // An empty masked field still gives its separators, and perhaps its blanks. Once those are
  // removed fewer than ten characters remain, too few for a full date.
  if (t.remove(QLatin1Char('_')).trimmed().size() < 10) return {};
  QDateTime d = QDateTime::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm"));
  // A date without a time counts as midnight: "05/03/2024 :" gives 05/03/2024 00:00. An impossible
  // date such as 31/02/2024 fails both attempts and stays invalid.
  if (!d.isValid()) d = QDateTime(QDate::fromString(texto.trimmed().left(10), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
  return d;
}

QString momentoTextoAgenda(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString(); }

QPushButton* botaoAgenda(const QString& texto, QWidget* pai, const char* nome) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromLatin1(nome));
  return b;
}

// Creates a named field; with leitura it is read-only and grey, which is how the stamps in the
// panel are shown.
QLineEdit* campoAgenda(QWidget* pai, const char* nome, bool leitura = false) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  if (leitura) {
    e->setReadOnly(true);
    e->setStyleSheet(QStringLiteral("background:#C0C0C0"));
  }
  return e;
}

}  // namespace

// Gives the one agenda window, creating it when there is none. It is not shown here; EditarCliente
// does that.
TAgendaVisita* AbrirAgendaVisita() {
  if (!AgendaVisita) {
    AgendaVisita = new TAgendaVisita;
    // Closing destroys the window, so no caller may keep its address after a close. closeEvent
    // clears the global pointer for the same reason.
    AgendaVisita->setAttribute(Qt::WA_DeleteOnClose);
  }
  return AgendaVisita;
}

TAgendaVisita::TAgendaVisita(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TAgendaVisita"));
  setWindowTitle(QStringLiteral("Agenda de Visita"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  montarTela();
}

TAgendaVisita::~TAgendaVisita() = default;

// The whole window asks here whether it serves a clinic. The answer changes the captions and which
// people and sectors are read.
bool TAgendaVisita::Medico() const { return TipoClinica == QStringLiteral("Médica"); }

// Builds every widget once and wires the signals. The header, board and status bar sit in the
// layout, while the panels are plain children outside it, so they can lie over the board and must
// be raised when shown.
void TAgendaVisita::montarTela() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  raiz->setSpacing(0);
  PNIconis = new QFrame(this);
  PNIconis->setObjectName(QStringLiteral("PNIconis"));
  auto* cab = new QGridLayout(PNIconis);
  TituloAgenda = new QLabel(QStringLiteral(" Agenda de Visita"), PNIconis);
  TituloAgenda->setStyleSheet(QStringLiteral("font-weight:bold;font-size:14pt"));
  DataInicial = campoAgenda(PNIconis, "DataInicial");
  DataInicial->setInputMask(QStringLiteral("99/99/9999"));
  DataInicial->setMaximumWidth(110);
  CbVendedor = new QComboBox(PNIconis);
  CbVendedor->setObjectName(QStringLiteral("CbVendedor"));
  CbVendedor->setMinimumWidth(200);
  CbSetor = new QComboBox(PNIconis);
  CbSetor->setObjectName(QStringLiteral("CbSetor"));
  CbSetor->setMinimumWidth(120);
  LbVendedor = new QLabel(QStringLiteral("Funcionário"), PNIconis);
  LbSetor = new QLabel(QStringLiteral("Setor"), PNIconis);
  BtMontar = botaoAgenda(QStringLiteral("Montar Agenda"), PNIconis, "BtMontar");
  BtFiltro = botaoAgenda(QStringLiteral("Filtro"), PNIconis, "BtFiltro");
  BtEscolherVendedor = botaoAgenda(QStringLiteral("Escolher Vendedor"), PNIconis, "BtEscolherVendedor");
  BtImprimir = botaoAgenda(QStringLiteral("&Imprimir"), PNIconis, "BtImprimir");
  BtRefresh = botaoAgenda(QStringLiteral("Refresh"), PNIconis, "BtRefresh");
  BtRefresh->setToolTip(QStringLiteral("Atualizar Arquivo"));
  BtSaida = botaoAgenda(QStringLiteral("Esc"), PNIconis, "BtSaida");
  auto* confirmado = new QLabel(QStringLiteral("Confirmado"), PNIconis);
  confirmado->setStyleSheet(QStringLiteral("background:#0000FF;color:white;padding:2px"));
  auto* concluido = new QLabel(QStringLiteral("Concluído"), PNIconis);
  concluido->setStyleSheet(QStringLiteral("background:#00FF00;color:black;padding:2px"));
  cab->addWidget(TituloAgenda, 0, 0, 1, 4);
  // The colours' legend over the buttons' right end, in no column of its
  // own: a column more made the window wider than a 1024 screen.
  auto* legenda = new QHBoxLayout;
  legenda->addStretch();
  legenda->addWidget(confirmado);
  legenda->addWidget(concluido);
  cab->addLayout(legenda, 0, 4, 1, 5);
  cab->addWidget(new QLabel(QStringLiteral("Escolher dia"), PNIconis), 1, 0);
  cab->addWidget(LbVendedor, 1, 1);
  cab->addWidget(LbSetor, 1, 2);
  cab->addWidget(DataInicial, 2, 0);
  cab->addWidget(CbVendedor, 2, 1);
  cab->addWidget(CbSetor, 2, 2);
  int coluna = 3;
  // The six buttons take columns 3 to 8, so the legend's span of five from column 4 ends at the
  // same edge.
  for (QPushButton* b : {BtMontar, BtFiltro, BtEscolherVendedor, BtImprimir, BtRefresh, BtSaida}) cab->addWidget(b, 2, coluna++);
  raiz->addWidget(PNIconis);

  DbgAgenda = new QTableWidget(this);
  DbgAgenda->setObjectName(QStringLiteral("DbgAgenda"));
  // Seller, hour and the seven days of the week.
  DbgAgenda->setColumnCount(9);
  DbgAgenda->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgAgenda->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgAgenda->verticalHeader()->hide();
  DbgAgenda->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  DbgAgenda->setStyleSheet(QStringLiteral("QTableWidget{selection-background-color:#FFFF00;selection-color:black}"));
  raiz->addWidget(DbgAgenda, 1);
  Status = new QStatusBar(this);
  raiz->addWidget(Status);

  // The appointment panel, floating over the board.
  PnDados = new QFrame(this);
  PnDados->setObjectName(QStringLiteral("PnDados"));
  PnDados->setFrameShape(QFrame::Box);
  PnDados->setAutoFillBackground(true);
  auto* pd = new QGridLayout(PnDados);
  PnTitulo = new QLabel(QStringLiteral("  Dados da Marcação"), PnDados);
  PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
  PnTitulo->setStyleSheet(QStringLiteral("background:#002828;color:white;font-weight:bold"));
  LbCliente = new QLabel(QStringLiteral("Digite nome Cliente + (Enter)"), PnDados);
  EdCliente = campoAgenda(PnDados, "EdCliente");
  LbClientePotencial = new QLabel(QStringLiteral("Digite o nome do Cliente Potencial + (Enter)"), PnDados);
  EdClientePotencial = campoAgenda(PnDados, "EdClientePotencial");
  GbCliente = new QLabel(PnDados);
  GbCliente->setObjectName(QStringLiteral("GbCliente"));
  GbCliente->setFrameShape(QFrame::StyledPanel);
  GbCliente->setWordWrap(true);
  GbCliente->setMinimumHeight(70);
  DbHoraInicio = campoAgenda(PnDados, "DbHoraInicio");
  DbHoraInicio->setInputMask(QStringLiteral("99/99/9999 99:99"));
  LbEdVendedor = new QLabel(QStringLiteral("Funcionário"), PnDados);
  EdVendedor = new QComboBox(PnDados);
  EdVendedor->setObjectName(QStringLiteral("EdVendedor"));
  // Editable so that setCurrentText can show a visit's seller who is no longer in the list; a
  // fixed list would ignore the unknown name. NoInsert keeps such names from being added to it.
  EdVendedor->setEditable(true);
  EdVendedor->setInsertPolicy(QComboBox::NoInsert);
  LbFim = new QLabel(QStringLiteral("Fim Visita ( Duplo Click )"), PnDados);
  // Read-only because the end of a visit is stamped by a double click, which eventFilter catches,
  // and not typed.
  DBEdit3 = campoAgenda(PnDados, "DBEdit3", true);
  PgDados = new QTabWidget(PnDados);
  PgDados->setObjectName(QStringLiteral("PgDados"));
  // Made without a parent, since addTab below hands it to PgDados, which then owns it. The two
  // other pages work the same way.
  PgComplemento = new QWidget;
  auto* pc = new QGridLayout(PgComplemento);
  DbDocumento = campoAgenda(PgComplemento, "DbDocumento");
  BtEditarDoc = botaoAgenda(QStringLiteral("Editar Doc"), PgComplemento, "BtEditarDoc");
  Marcou = campoAgenda(PgComplemento, "Marcou", true);
  Confirmou = campoAgenda(PgComplemento, "Confirmou", true);
  DbValor = campoAgenda(PgComplemento, "DbValor");
  DbContato = campoAgenda(PgComplemento, "DbContato");
  DbContato->setMaxLength(20);
  DbLocal = campoAgenda(PgComplemento, "DbLocal");
  DbLocal->setMaxLength(20);
  DbDocumento->setMaxLength(15);
  pc->addWidget(new QLabel(QStringLiteral("Documento Associado")), 0, 0);
  pc->addWidget(DbDocumento, 0, 1);
  pc->addWidget(BtEditarDoc, 0, 2);
  pc->addWidget(new QLabel(QStringLiteral("Valor")), 1, 0);
  pc->addWidget(DbValor, 1, 1);
  pc->addWidget(new QLabel(QStringLiteral("Contato")), 2, 0);
  pc->addWidget(DbContato, 2, 1);
  pc->addWidget(new QLabel(QStringLiteral("Local")), 3, 0);
  pc->addWidget(DbLocal, 3, 1);
  pc->addWidget(new QLabel(QStringLiteral("Marcou")), 4, 0);
  pc->addWidget(Marcou, 4, 1);
  pc->addWidget(new QLabel(QStringLiteral("Confirmou")), 5, 0);
  pc->addWidget(Confirmou, 5, 1);
  PgObservacao = new QWidget;
  EdObservacao = new QPlainTextEdit(PgObservacao);
  EdObservacao->setObjectName(QStringLiteral("EdObservacao"));
  (new QVBoxLayout(PgObservacao))->addWidget(EdObservacao);
  PgConclusao = new QWidget;
  DbConclusao = new QPlainTextEdit(PgConclusao);
  DbConclusao->setObjectName(QStringLiteral("DbConclusao"));
  (new QVBoxLayout(PgConclusao))->addWidget(DbConclusao);
  // The order matters: setCurrentIndex(0) is used to return to this page, and legendasMedicas
  // renames pages 1 and 2 by number.
  PgDados->addTab(PgComplemento, QStringLiteral("Complemento"));
  PgDados->addTab(PgObservacao, QStringLiteral("Observação"));
  PgDados->addTab(PgConclusao, QStringLiteral("Conclusão da Visita"));
  BtExcluir = botaoAgenda(QStringLiteral("&Excluir"), PnDados, "BtExcluir");
  BtIncluirNovo = botaoAgenda(QStringLiteral("&Incluir Novo"), PnDados, "BtIncluirNovo");
  BtConfirmado = botaoAgenda(QStringLiteral("&Confirmado"), PnDados, "BtConfirmado");
  BtGravar = botaoAgenda(QStringLiteral("&Gravar"), PnDados, "BtGravar");
  BtSaidaDados = botaoAgenda(QStringLiteral("Esc"), PnDados, "BtSaidaDados");
  pd->addWidget(PnTitulo, 0, 0, 1, 4);
  pd->addWidget(LbCliente, 1, 0, 1, 2);
  pd->addWidget(LbClientePotencial, 1, 2, 1, 2);
  pd->addWidget(EdCliente, 2, 0, 1, 2);
  pd->addWidget(EdClientePotencial, 2, 2, 1, 2);
  pd->addWidget(GbCliente, 3, 0, 1, 4);
  pd->addWidget(new QLabel(QStringLiteral("Data / Hora Ínicio")), 4, 0);
  pd->addWidget(LbEdVendedor, 4, 1);
  pd->addWidget(LbFim, 4, 3);
  pd->addWidget(DbHoraInicio, 5, 0);
  pd->addWidget(EdVendedor, 5, 1, 1, 2);
  pd->addWidget(DBEdit3, 5, 3);
  pd->addWidget(PgDados, 6, 0, 1, 4);
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {BtExcluir, BtIncluirNovo, BtConfirmado, BtGravar, BtSaidaDados}) botoes->addWidget(b);
  pd->addLayout(botoes, 7, 0, 1, 4);
  PnDados->resize(640, 470);
  PnDados->hide();

  PnAndamento = new QFrame(this);
  PnAndamento->setObjectName(QStringLiteral("PnAndamento"));
  PnAndamento->setFrameShape(QFrame::Box);
  PnAndamento->setAutoFillBackground(true);
  auto* pa = new QGridLayout(PnAndamento);
  auto* ta = new QLabel(QStringLiteral("Observação"), PnAndamento);
  ta->setObjectName(QStringLiteral("TituloAndamento"));
  DadosObservacao = new QPlainTextEdit(PnAndamento);
  DadosObservacao->setObjectName(QStringLiteral("DadosObservacao"));
  SigaAndamento = botaoAgenda(QStringLiteral("Siga"), PnAndamento, "SigaAndamento");
  SaidaAndamento = botaoAgenda(QStringLiteral("Esc"), PnAndamento, "SaidaAndamento");
  pa->addWidget(ta, 0, 0, 1, 2);
  pa->addWidget(DadosObservacao, 1, 0, 1, 2);
  pa->addWidget(SigaAndamento, 2, 0);
  pa->addWidget(SaidaAndamento, 2, 1);
  PnAndamento->resize(420, 220);
  PnAndamento->hide();

  PnImprimir = new QFrame(this);
  PnImprimir->setObjectName(QStringLiteral("PnImprimir"));
  PnImprimir->setFrameShape(QFrame::Box);
  PnImprimir->setAutoFillBackground(true);
  auto* pi = new QGridLayout(PnImprimir);
  CbTipoListagem = new QComboBox(PnImprimir);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  CbTipoListagem->addItem(QStringLiteral("Listagem Sintética de Clientes Agendados"));
  CbVendedorImpressao = new QComboBox(PnImprimir);
  CbVendedorImpressao->setObjectName(QStringLiteral("CbVendedorImpressao"));
  SigaImprimir = botaoAgenda(QStringLiteral("Siga"), PnImprimir, "SigaImprimir");
  SaidaImprimir = botaoAgenda(QStringLiteral("Esc"), PnImprimir, "SaidaImprimir");
  pi->addWidget(CbTipoListagem, 0, 0, 1, 2);
  pi->addWidget(new QLabel(QStringLiteral("Funcionário")), 1, 0, 1, 2);
  pi->addWidget(CbVendedorImpressao, 2, 0, 1, 2);
  pi->addWidget(SigaImprimir, 3, 0);
  pi->addWidget(SaidaImprimir, 3, 1);
  PnImprimir->resize(420, 150);
  PnImprimir->hide();

  // Must precede the loop at the end of this method, which finds the existing children, or the
  // filter's fields would miss the window's key handling.
  montarFiltro();

  connect(BtMontar, &QPushButton::clicked, this, [this] { BtMontarClick(); });
  connect(BtFiltro, &QPushButton::clicked, this, [this] { BtFiltroClick(); });
  connect(BtEscolherVendedor, &QPushButton::clicked, this, [this] { BtEscolherVendedorClick(); });
  connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
  connect(BtSaida, &QPushButton::clicked, this, &QWidget::close);
  connect(DbgAgenda, &QTableWidget::cellDoubleClicked, this, [this] { DbgAgendaDblClick(); });
  connect(BtGravar, &QPushButton::clicked, this, [this] { SigaDadosClick(false); });
  connect(BtIncluirNovo, &QPushButton::clicked, this, [this] { SigaDadosClick(true); });
  connect(BtConfirmado, &QPushButton::clicked, this, [this] { BtConfirmadoClick(); });
  connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluirClick(); });
  connect(BtEditarDoc, &QPushButton::clicked, this, [this] { DocumentoAssociadoClick(); });
  connect(BtSaidaDados, &QPushButton::clicked, this, [this] { SaidaDadosClick(); });
  connect(SigaAndamento, &QPushButton::clicked, this, [this] { SigaAndamentoClick(); });
  // Leaves without touching the observation; only SigaAndamentoClick adds the note.
  connect(SaidaAndamento, &QPushButton::clicked, this, [this] {
    PnAndamento->hide();
    DbHoraInicio->setFocus();
  });
  connect(SigaImprimir, &QPushButton::clicked, this, [this] { SigaImprimirClick(); });
  connect(SaidaImprimir, &QPushButton::clicked, this, [this] {
    PnImprimir->hide();
    DbgAgenda->setFocus();
  });
  // editingFinished comes with Enter and also when the field loses focus. It is tied to m_fim's
  // context instead of the window, so the connection ends when that object does.
  connect(EdCliente, &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    // A customer is looked up by the whole name. The result only fills the box below, and the
    // typed name stays as it is.
    if (!EdCliente->text().trimmed().isEmpty()) mostrarCliente(EdCliente->text().trimmed(), false);
  });
  // A prospect found by the start of its name is the prospect itself.
  connect(EdClientePotencial, &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    if (EdClientePotencial->text().trimmed().isEmpty()) return;
    const QString achado = mostrarCliente(EdClientePotencial->text().trimmed(), true);
    // setText does not emit editingFinished, so putting the full name in does not start another
    // lookup.
    if (!achado.isEmpty()) EdClientePotencial->setText(achado);
  });
  // Covers all descendants, the widgets inside the panels included. A widget created later would
  // have to install the filter itself.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Sees every event of the window's widgets before they do. True means the event is consumed, false
// or the base call lets it go on to the widget.
bool TAgendaVisita::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  // Called ahead of every return below, so that it sees all events and not just the keys.
  PintarCampoEmEdicao(objeto, evento);
  if (w && evento->type() == QEvent::MouseButtonDblClick && w == DBEdit3) {
    DBEdit3DblClick();
    return true;
  }
  if (!w || evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  const int k = tecla->key();
  // Esc closes the nearest thing it belongs to: the note panel, then the printing or filter panel
  // that holds the widget, and otherwise the window.
  if (k == Qt::Key_Escape) {
    if (w == DadosObservacao) {
      PnAndamento->hide();
      DbHoraInicio->setFocus();
    } else if (PnImprimir->isVisible() && PnImprimir->isAncestorOf(w)) {
      PnImprimir->hide();
      DbgAgenda->setFocus();
    } else if (PnFiltro->isVisible() && PnFiltro->isAncestorOf(w)) {
      PnFiltro->hide();
      DbgAgenda->setFocus();
    } else {
      close();
    }
    return true;
  }
  if (k == Qt::Key_Delete && (w == CbVendedor || w == CbSetor)) {
    // Index -1 leaves an empty currentText, so the next build sends the board's query no seller or
    // no sector.
    static_cast<QComboBox*>(w)->setCurrentIndex(-1);
    return true;
  }
  // Compares with Copia and not with the field, so a new booking, whose observation is still
  // empty, is typed freely. Keys that carry no text, such as the arrows, pass and allow reading.
  if (w == EdObservacao && !Copia.Observacao.isEmpty() && !tecla->text().isEmpty() && k != Qt::Key_Tab &&
      k != Qt::Key_Backtab) {
    // A written objective is added to, never typed over.
    if (!podeAlterar()) return true;
    // The key that opened the panel is consumed and does not become the first letter of the note;
    // the user starts with an empty field.
    DadosObservacao->clear();
    TFormProceda::CentralizaPainel(PnAndamento, DadosObservacao, width(), height(), true);
    PnAndamento->raise();
    DadosObservacao->setFocus();
    return true;
  }
  if (k == Qt::Key_Return || k == Qt::Key_Enter) {
    // In the multi-line texts Enter has to reach the editor, where it starts a new line.
    if (w == EdObservacao || w == DbConclusao || w == DadosObservacao) return false;
    // The board opens the cell's appointment; a name field moves on; a
    // button is pressed; anything else keeps the key.
    if (w == DbgAgenda) DbgAgendaDblClick();
    else if (w == EdCliente || w == EdClientePotencial) focusNextChild();
    else if (w == EdFiltroSituacao) EdFiltroCliente->setFocus();
    else if (qobject_cast<QLineEdit*>(w) && PnFiltro->isAncestorOf(w)) focusNextChild();
    else if (auto* b = qobject_cast<QPushButton*>(w)) b->click();
    // Enter stops here even when no branch above applied, so the widget does not receive it.
    return true;
  }
  // Applies while an existing visit is open. The key is refused before it changes the field, so
  // nothing has to be put back after podeAlterar has warned.
  if ((w == DbHoraInicio || w == EdVendedor || w == DbValor || w == DbContato || w == DbLocal || w == DbDocumento ||
       w == EdCliente || w == EdClientePotencial) &&
      Alteracao() && !tecla->text().isEmpty() && k != Qt::Key_Tab && k != Qt::Key_Backtab && !podeAlterar())
    return true;
  return QWidget::eventFilter(objeto, evento);
}

// The way in for callers: refills the sellers and sectors, sets today's date and shows the window
// or brings it forward. With a seller's name the board can be built at once.
void TAgendaVisita::EditarCliente(const QString& vendedor) {
  BtImprimir->setVisible(true);
  CbVendedor->clear();
  QStringList nomes;
  try {
    TAgendaVisitaDados dados(hub().VarnelRede);
    // Employees and resellers share one list. A name present in both enters once, and blank names
    // are skipped.
    for (const QString& n : dados.Funcionarios(Medico()) + dados.Revendas())
      if (!n.trimmed().isEmpty() && !nomes.contains(n)) nomes << n;
    CbSetor->clear();
    // The blank first entry lets the user go back to no sector with the mouse, as Delete does by
    // key.
    CbSetor->addItem(QString());
    CbSetor->addItems(dados.Setores(Medico()));
  } catch (const ErroBanco& e) {
    // The error is only logged, and the window still opens with whatever names were gathered
    // before it.
    hub().RegistraLog(QStringLiteral("Agenda Visita"), e.Mensagem);
  }
  nomes.sort(Qt::CaseInsensitive);
  CbVendedor->addItems(nomes);
  EdVendedor->clear();
  EdVendedor->addItems(nomes);
  // findText gives -1 for a name not in the list, the same as no choice, so an unknown seller
  // opens the window without building the board.
  CbVendedor->setCurrentIndex(vendedor.trimmed().isEmpty() ? -1 : CbVendedor->findText(vendedor.trimmed()));
  CbSetor->setCurrentIndex(-1);
  // Has to be set before BtMontarClick, which takes the week from this field.
  DataInicial->setText(hub().DataDisplay.Text);
  if (isVisible()) {
    raise();
    if (CbVendedor->currentIndex() >= 0) BtMontarClick();
  } else {
    // A hidden window needs no call to build the board, because its first showEvent does so when a
    // seller is chosen.
    showMaximized();
  }
}

void TAgendaVisita::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // Show events come again each time the window is shown, but the steps below belong to the first
  // one only.
  if (m_mostrada) return;
  m_mostrada = true;
  // Used later as the third title line of the printed listing.
  m_subtitulo = QStringLiteral("Todo o Arquivo");
  CbTipoListagem->setCurrentIndex(0);
  // The right decides whether the document number can be typed at all. It is read once, so a
  // change of rights takes effect in the next window.
  const bool altera = FormProceda && hub().TemDireito(QStringLiteral("agendavisitaalteradoc"));
  DbDocumento->setReadOnly(!altera);
  DbDocumento->setStyleSheet(altera ? QString() : QStringLiteral("background:#C0C0C0"));
  // Left for the first show instead of the constructor, so the kind of clinic may be set between
  // the two.
  legendasMedicas();
  if (CbVendedor->currentIndex() >= 0) BtMontarClick();
  else DbgAgenda->setFocus();
}

void TAgendaVisita::legendasMedicas() {
  // Nothing here puts the ordinary captions back; the change lasts for the life of the window.
  if (!Medico()) return;
  TituloAgenda->setText(QStringLiteral("Marcação Consulta"));
  LbVendedor->setText(QStringLiteral("Médico"));
  LbEdVendedor->setText(QStringLiteral("Médico"));
  BtEscolherVendedor->setText(QStringLiteral("Selecionar Médico"));
  LbSetor->setText(QStringLiteral("Especialidade"));
  LbFim->setText(QStringLiteral("Fim consulta ( Duplo click )"));
  PgDados->setTabText(2, QStringLiteral("Receituário"));
  PgDados->setTabText(1, QStringLiteral("Objetivo"));
  LbCliente->setText(QStringLiteral("Digite nome do paciente + (Enter)"));
  LbClientePotencial->setText(QStringLiteral("Digite nome do paciente potencial + (Enter)"));
}

void TAgendaVisita::closeEvent(QCloseEvent* evento) {
  PnDados->hide();
  QWidget::closeEvent(evento);
  // Freed once closed: the next opening makes a new window.
  if (evento->isAccepted() && AgendaVisita == this) AgendaVisita = nullptr;
}

// --- the board ------------------------------------------------------------------

void TAgendaVisita::BtMontarClick() {
  // Builds the board for the week that holds the date in the header. It is also the refresh after
  // a save, a deletion or a change of filter, so it works from the fields and Filtro as they
  // stand.
  const QDate dia = QDate::fromString(DataInicial->text(), QStringLiteral("dd/MM/yyyy"));
  if (!dia.isValid()) {
    avisoAgenda(apelido() + QStringLiteral(", Data Invalida !!!"));
    DataInicial->setFocus();
    return;
  }
  Dias = RAV::DiasDaSemana(dia);
  // Override cursors pile up, so each way out of this method has to restore this one exactly once.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // An empty seller or sector means that none was chosen. Filtro is the last one accepted and
  // stays in force until it is cancelled.
  TPedidoQuadro pedido{Dias[0], CbVendedor->currentText().trimmed(), CbSetor->currentText().trimmed(), Medico(), Filtro};
  try {
    TAgendaVisitaDados dados(hub().VarnelRede);
    Linhas = dados.MontarQuadro(pedido);
    // The printing panel's list is filled here, so there is no seller to print for until a board
    // has been built.
    CbVendedorImpressao->clear();
    CbVendedorImpressao->addItems(dados.Funcionarios(Medico()));
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    hub().RegistraLog(QStringLiteral("Agenda Visita"), e.Mensagem);
    avisoAgenda(apelido() + QStringLiteral(", não foi possível montar a agenda: ") + e.Mensagem);
    return;
  }
  MontaPrincipal();
  QApplication::restoreOverrideCursor();
}

// Redraws the grid from Linhas and Dias without reading the database. Grid row r is Linhas[r],
// which pintarQuadro and DbgAgendaDblClick both rely on.
void TAgendaVisita::MontaPrincipal() {
  QStringList titulos{Medico() ? QStringLiteral("Médico") : QStringLiteral("Vendedor / Funcionário"),
                      QStringLiteral("Hora")};
  titulos += RAV::TitulosDias(Dias);
  // Read before clear(), which loses the current cell, so that the user returns to the same place
  // after a save.
  const int linhaAtual = DbgAgenda->currentRow(), colunaAtual = DbgAgenda->currentColumn();
  DbgAgenda->clear();
  // clear() removes the headings as well as the cells, so they are set again on each redraw.
  DbgAgenda->setHorizontalHeaderLabels(titulos);
  DbgAgenda->setRowCount(int(Linhas.size()));
  for (int r = 0; r < int(Linhas.size()); ++r) {
    const TLinhaQuadro& l = Linhas[size_t(r)];
    DbgAgenda->setItem(r, 0, new QTableWidgetItem(l.Vendedor));
    auto* hora = new QTableWidgetItem(l.Inicio.isValid() ? l.Inicio.toString(QStringLiteral("hh:mm")) : QString());
    hora->setTextAlignment(Qt::AlignCenter);
    DbgAgenda->setItem(r, 1, hora);
    for (int d = 0; d < 7; ++d) DbgAgenda->setItem(r, kColunaSegunda + d, new QTableWidgetItem(l.Clientes[size_t(d)]));
  }
  // Comes after the loop, because colours are set on items that must already exist.
  pintarQuadro();
  DestacarTituloGrade(DbgAgenda, 0x282800, 0xFFFFFF, 0);
  // The old row is held within the new size: row 12 on a board that now has 8 rows becomes row 7,
  // and -1 becomes row 0. Without an old column the first day is taken.
  if (!Linhas.empty())
    DbgAgenda->setCurrentCell(qBound(0, linhaAtual, int(Linhas.size()) - 1), colunaAtual < 0 ? kColunaSegunda : colunaAtual);
  DbgAgenda->setFocus();
}

// Gathers the state of each cell and lets CoresCelula choose the colours, so the colour rules are
// not repeated here.
void TAgendaVisita::pintarQuadro() {
  for (int r = 0; r < DbgAgenda->rowCount(); ++r) {
    const TLinhaQuadro& l = Linhas[size_t(r)];
    for (int c = 0; c < DbgAgenda->columnCount(); ++c) {
      RAV::TCelula celula;
      // Rows are counted from 1, so the second line, r = 1, is the first even one.
      celula.LinhaPar = (r + 1) % 2 == 0;
      celula.ColunaVendedor = c == 0;
      if (c >= kColunaSegunda) {
        // Turns the grid column into the day's place in the arrays, with kColunaSegunda as day 0.
        const size_t d = size_t(c - kColunaSegunda);
        celula.ColunaDia = true;
        celula.Cliente = l.Clientes[d];
        celula.Confirmado = l.Confirmados[d];
        celula.Concluido = l.Concluidos[d];
      }
      const RAV::TCores cores = RAV::CoresCelula(celula);
      QTableWidgetItem* item = DbgAgenda->item(r, c);
      if (!item) continue;
      // An empty colour gives a default brush, which leaves the cell with the table's own look.
      item->setBackground(cores.Fundo.isEmpty() ? QBrush() : QBrush(QColor(cores.Fundo)));
      item->setForeground(cores.Texto.isEmpty() ? QBrush() : QBrush(QColor(cores.Texto)));
    }
  }
}

// --- the appointment panel ----------------------------------------------------------

bool TAgendaVisita::Alteracao() const { return PnTitulo->text().contains(QStringLiteral("Alteração")); }

// The guard for changing an open visit. The mode is kept in the panel's title, where "Alteração"
// marks an existing visit, so a new booking passes here and a reworded title would change the
// behaviour.
bool TAgendaVisita::podeAlterar() {
  if (!Alteracao()) return true;
  // m_concluida is set when the visit is opened. An end stamped since then does not count, so the
  // user can still write the conclusion and save.
  if (m_concluida) {
    avisoAgenda(apelido() + QStringLiteral(", Visita já concluída não é possível alterar !!!"));
    PgDados->setCurrentIndex(0);
    DbDocumento->setFocus();
    return false;
  }
  if (!hub().TemDireito(QStringLiteral("agendavisitaalterar"))) {
    avisoAgenda(apelido() + QStringLiteral(" você não tem direito a alterar Agendanento !!!"));
    return false;
  }
  return true;
}

// Fills the customer box and returns the name as stored. The result is empty when nothing was
// found or the read failed, and callers then leave the typed name alone.
QString TAgendaVisita::mostrarCliente(const QString& nome, bool potencial) {
  TConsulta q(&hub().VarnelRede);
  try {
    // A prospect is found by the start of the name and the first in alphabetical order wins; a
    // customer must match the whole name. The text goes in as a parameter in both cases.
    q.SetSQL(potencial ? QStringLiteral("select * from clipot where fantasia like :n order by fantasia limit 1")
                       : QStringLiteral("select * from cliente where fantasia=:n limit 1"));
    q.ParamByName(QStringLiteral("n")) = potencial ? nome + QLatin1Char('%') : nome;
    q.Open();
  } catch (const ErroBanco& e) {
    // Logged without a message, since this lookup also runs as the focus leaves a field.
    hub().RegistraLog(QStringLiteral("Agenda Visita"), e.Mensagem);
    return {};
  }
  if (q.Eof()) {
    GbCliente->clear();
    return {};
  }
  const auto c = [&q](const char* n) {
    // The two tables need not have the same columns; a field that is absent shows as empty.
    const auto f = q.FindField(QLatin1String(n));
    return f ? f->AsString() : QString();
  };
  // The sixteen fields of the customer's box, the two extra ones under the
  // captions the configuration gives them.
  const QString extra1 = ClienteExtra1.trimmed().isEmpty() ? QStringLiteral("Extra 1") : ClienteExtra1.trimmed();
  const QString extra2 = ClienteExtra2.trimmed().isEmpty() ? QStringLiteral("Extra 2") : ClienteExtra2.trimmed();
  const std::pair<QString, QString> campos[] = {
      {QStringLiteral("Contato"), c("apelido")},
      {QStringLiteral("Endereço"), c("endereco")},
      {QStringLiteral("Telefone Comercial"), c("fonecomercial")},
      {QStringLiteral("Fone Residencial / Celular"), c("foneresidencial")},
      {QStringLiteral("Bairro"), c("bairro")},
      {QStringLiteral("Fax"), c("fax")},
      {QStringLiteral("Cidade"), c("cidade")},
      {QStringLiteral("E-Mail"), c("email")},
      {QStringLiteral("Estado"), c("estado")},
      {QStringLiteral("Atividade"), c("atividade")},
      {QStringLiteral("Tipo Cliente"), c("tipocli")},
      {QStringLiteral("Referência"), c("referencia")},
      {QStringLiteral("Identidade"), c("identidade")},
      {extra1, c("extra1")},
      {extra2, c("extra2")},
      {QStringLiteral("Código"), c("codigo")},
  };
  QStringList linhas;
  // Four fields to a line, so the sixteen make four lines. The inner bound would also hold for a
  // count that does not divide by four.
  for (size_t i = 0; i < std::size(campos); i += 4) {
    QStringList linha;
    for (size_t j = i; j < std::min(i + 4, std::size(campos)); ++j)
      linha << campos[j].first + QStringLiteral(": ") + campos[j].second;
    linhas << linha.join(QStringLiteral("  "));
  }
  GbCliente->setText(linhas.join(QLatin1Char('\n')));
  // Gives back the full stored name, so that a typed start such as "MAR" can be replaced by it.
  return c("fantasia");
}

// Opens the panel for the current cell. A filled day cell brings its visit for alteration and an
// empty one starts a booking; porBotao always starts a booking, for the seller chosen in the
// header.
void TAgendaVisita::DbgAgendaDblClick(bool porBotao) {
  PgDados->setCurrentIndex(0);
  const int linha = DbgAgenda->currentRow(), coluna = DbgAgenda->currentColumn();
  const bool colunaDia = coluna >= kColunaSegunda && coluna < kColunaSegunda + 7;
  // No board was built yet, so the week of the hub's date stands in for it.
  if (!Dias[0].isValid()) Dias = RAV::DiasDaSemana(QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy")));
  m_diaEscolhido = colunaDia ? Dias[size_t(coluna - kColunaSegunda)] : Dias[0];
  const QDateTime agora = agoraDaAgenda();
  // A new booking starts on the chosen day at the present time: a double click on Wednesday's
  // column at 14:35 proposes Wednesday 14:35.
  const QDateTime inicioPadrao(m_diaEscolhido, agora.isValid() ? agora.time() : QTime::currentTime());
  // All of this is reset before the visit is looked up, so nothing from the last one opened is
  // left if the method returns early. The buttons come back only for an existing visit.
  BtIncluirNovo->setEnabled(false);
  BtConfirmado->setEnabled(false);
  BtExcluir->setEnabled(false);
  Marcou->clear();
  Confirmou->clear();
  EdCliente->clear();
  EdClientePotencial->clear();
  GbCliente->clear();
  // A double click on the seller or hour column opens nothing.
  if (!colunaDia && !porBotao) return;
  m_concluida = false;
  // Null when the board is empty or has no current row; the uses below allow for that.
  const TLinhaQuadro* l = linha >= 0 && linha < int(Linhas.size()) ? &Linhas[size_t(linha)] : nullptr;
  const QString cliente = colunaDia && l && !porBotao ? l->Clientes[size_t(coluna - kColunaSegunda)] : QString();
  std::optional<TVisita> existente;
  if (!cliente.isEmpty()) {
    try {
      TAgendaVisitaDados dados(hub().VarnelRede);
      // The cell holds only a name, so the visit is found again by seller, customer and exact
      // start. The seconds in Hora matter, which is why painelParaCopia takes care to keep them.
      existente = dados.Visita(l->Vendedor, cliente,
                               QDateTime(m_diaEscolhido, QTime::fromString(l->Hora, QStringLiteral("hh:mm:ss"))));
      if (existente) {
        // Which of the two fields gets the name also tells, further down, whether the box is read
        // from the customers or the prospects.
        if (dados.ClienteCadastrado(cliente)) EdCliente->setText(cliente);
        else EdClientePotencial->setText(cliente);
      }
    } catch (const ErroBanco& e) {
      avisoAgenda(apelido() + QStringLiteral(", não foi possível ler o agendamento: ") + e.Mensagem);
      return;
    }
  }
  // A visit that can't be found any more falls to the other branch, and the panel opens as a new
  // booking.
  if (existente) {
    PnTitulo->setText(Medico() ? QStringLiteral("  Alteração de Consulta") : QStringLiteral("  Alteração de Visita"));
    // The right to delete is kept in the button's state, which BtExcluirClick tests again.
    BtExcluir->setEnabled(hub().TemDireito(QStringLiteral("agendavisitaexcluir")));
    BtIncluirNovo->setEnabled(true);
    BtConfirmado->setEnabled(true);
    // Copia is the visit as stored. The panel is compared with it when saving, and confirming or
    // deleting works on it directly.
    Copia = *existente;
    // A visit with an end counts as concluded, which podeAlterar then refuses to change.
    m_concluida = Copia.Fim.isValid();
    mostrarCliente(cliente, EdCliente->text().isEmpty());
  } else {
    PnTitulo->setText(Medico() ? QStringLiteral("  Inclusão de Consulta") : QStringLiteral("  Marcação de Visita"));
    // Starting from an empty visit matters: its empty Observacao lets the user type straight into
    // the text.
    Copia = TVisita{};
    Copia.Vendedor = porBotao ? CbVendedor->currentText().trimmed() : (l ? l->Vendedor : QString());
    Copia.Inicio = inicioPadrao;
  }
  copiaParaPainel();
  TFormProceda::CentralizaPainel(PnDados, existente ? static_cast<QWidget*>(DbHoraInicio) : EdCliente, width(),
                                 height(), true);
  // The panel lies outside the layout, so without this it could open behind another one.
  PnDados->raise();
  (existente ? static_cast<QWidget*>(DbHoraInicio) : EdCliente)->setFocus();
}

void TAgendaVisita::copiaParaPainel() {
  DbHoraInicio->setText(momentoTextoAgenda(Copia.Inicio));
  EdVendedor->setCurrentText(Copia.Vendedor);
  DBEdit3->setText(momentoTextoAgenda(Copia.Fim));
  DbDocumento->setText(Copia.Documento);
  // Zero shows as blank and other values with two decimals and a comma, so 1234.5 becomes
  // "1234,50", a form that painelParaCopia reads back.
  DbValor->setText(Copia.Valor != 0 ? QString::number(Copia.Valor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))
                                    : QString());
  DbContato->setText(Copia.Contato);
  DbLocal->setText(Copia.Local);
  EdObservacao->setPlainText(Copia.Observacao);
  DbConclusao->setPlainText(Copia.Conclusao);
  Marcou->setText(RAV::Carimbo(Copia.Marcou, Copia.QuemMarcou));
  Confirmou->setText(RAV::Carimbo(Copia.Confirmado, Copia.QuemConfirmou));
}

TVisita TAgendaVisita::painelParaCopia() const {
  // Starts from Copia so that what the panel does not edit, such as the record number and the
  // stamps, goes back unchanged.
  TVisita v = Copia;
  // With both names filled in, the customer wins over the prospect.
  v.Fantasia = !EdCliente->text().trimmed().isEmpty() ? EdCliente->text().trimmed() : EdClientePotencial->text().trimmed();
  v.Vendedor = EdVendedor->currentText().trimmed();
  // The field has no seconds. For a start stored as 10:30:45 the text gives 10:30:00, both read as
  // 10:30, and the stored value is kept; typing 11:00 really replaces it.
  const QDateTime inicio = momentoDigitadoAgenda(DbHoraInicio->text());
  // The minute shown keeps the seconds it came with.
  if (!(inicio.isValid() && Copia.Inicio.isValid() && momentoTextoAgenda(Copia.Inicio) == momentoTextoAgenda(inicio))) v.Inicio = inicio;
  // Treated like the start. An empty field gives an invalid moment, which means that the visit has
  // not ended.
  const QDateTime fim = momentoDigitadoAgenda(DBEdit3->text());
  if (!(fim.isValid() && Copia.Fim.isValid() && momentoTextoAgenda(Copia.Fim) == momentoTextoAgenda(fim))) v.Fim = fim;
  v.Documento = DbDocumento->text().trimmed().toUpper();
  // Dots are taken as thousands marks and the comma as the decimal one: "1.234,50" becomes 1234.5,
  // while "12.50" reads as 1250. Text that is no number gives 0.
  v.Valor = QString(DbValor->text()).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  v.Contato = DbContato->text();
  v.Local = DbLocal->text();
  v.Observacao = EdObservacao->toPlainText();
  v.Conclusao = DbConclusao->toPlainText();
  return v;
}

TAgendaVisitaDados::TMarcacao TAgendaVisita::marcacao() const { return MarcacaoDoUsuario(); }

// Packs what the data layer needs from the session: the user, the time, the default company and
// two calls for numbering and creating the linked activity. The data class can then do its work
// without knowing the window.
TAgendaVisitaDados::TMarcacao MarcacaoDoUsuario() {
  TAgendaVisitaDados::TMarcacao m;
  m.Usuario = apelido();
  // Read once, so the stamp that is stored and the one shown afterwards are the same moment.
  m.Agora = agoraDaAgenda();
  m.EmpresaPadrao = hub().EmpresaPadrao.Text;
  // Captures nothing and asks the hub when it is called, so a number is drawn only if the booking
  // really needs one.
  m.ProximoNumero = [](const QString& empresa) {
    return hub().ProximoNumero(empresa, QStringLiteral("AT"), QStringLiteral("concluid"));
  };
  m.GerarAtividade = [](const QString& numero, const QString& empresa, const QString& responsavel,
                        const QString& atendente, const TVisita& v) {
    return hub().GerarAtendimento(numero, RAV::kAtividadeVisita, QStringLiteral("NORMAL"), QStringLiteral("VARNEL"),
                                  QStringLiteral("9.99.999"), v.Fantasia, v.Contato, v.Observacao, v.Documento,
                                  v.Inicio.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), atendente, responsavel,
                                  QString::number(v.Valor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')), empresa);
  };
  return m;
}

bool TAgendaVisita::AntesGravar() {
  const QString documento = DbDocumento->text().trimmed().toUpper();
  // Stays true when the lookup fails, so a read error is logged and does not stop the booking.
  // Only a definite "not found" does.
  bool existe = true;
  try {
    existe = TAgendaVisitaDados(hub().VarnelRede).DocumentoExiste(documento);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Agenda Visita"), e.Mensagem);
  }
  if (!existe)
    avisoAgenda(apelido() + QStringLiteral(", não foi encontrado Movimento com o número [") + documento +
                QStringLiteral("]"));
  return existe;
}

// Checks the panel and stores it, as a change or as a new visit. It returns true only when
// something was stored; each refusal leaves the panel open, most of them with the focus on the
// field to correct.
bool TAgendaVisita::SigaDadosClick(bool incluirNovo) {
  const QString u = apelido();
  // Asked for every save. Changing an existing visit needs the right that podeAlterar checks as
  // well.
  if (!hub().TemDireito(QStringLiteral("agendavisitaincluir"))) {
    avisoAgenda(u + QStringLiteral(" você não tem direito a inluir Agendanento !!!"));
    return false;
  }
  // Part of a prospect's name typed (the field not left yet): the visit
  // names the prospect found, so its conversion finds the visit.
  if (EdCliente->text().trimmed().isEmpty() && !EdClientePotencial->text().trimmed().isEmpty()) {
    const QString achado = mostrarCliente(EdClientePotencial->text().trimmed(), true);
    if (!achado.isEmpty()) EdClientePotencial->setText(achado);
  }
  // Read only after the prospect's full name is in the field, since the visit takes its name from
  // there.
  TVisita v = painelParaCopia();
  if (incluirNovo && !perguntaAgenda(u + QStringLiteral(", deseja incluir Novo Agendamento de [") + v.Fantasia +
                                     QStringLiteral("] ?")))
    return false;
  // "Incluir Novo" starts from an open visit but must store another one, so the title alone does
  // not decide.
  const bool alteracao = Alteracao() && !incluirNovo;
  // A new booking from an open visit passes the same guards as a change of
  // it: the right to change and a visit not concluded.
  if (Alteracao() && !podeAlterar()) return false;
  // Back to the first page; the checks that follow turn to another one when the missing field is
  // there.
  PgDados->setCurrentIndex(0);
  if (v.Vendedor.isEmpty()) {
    avisoAgenda(u + QStringLiteral(", Nome do Funcionário não pode ficar em Branco !!!"));
    EdVendedor->setFocus();
    return false;
  }
  if (!v.Inicio.isValid()) {
    avisoAgenda(u + QStringLiteral(", Data Invalida !!!"));
    DbHoraInicio->setFocus();
    return false;
  }
  const QDateTime agora = agoraDaAgenda();
  if (!RAV::AnoAceito(v.Inicio.date(), agora.date())) {
    avisoAgenda(u + QStringLiteral(", O ano da visita não pode ser maior que o ano atual !!!"));
    DbHoraInicio->setFocus();
    return false;
  }
  // Asked of new bookings only, so an older visit without an observation can still be changed.
  if (!alteracao && v.Observacao.trimmed().isEmpty()) {
    avisoAgenda(u + QStringLiteral(", não é possível gerar Agendamento sem descrever a Observação !!!"));
    PgDados->setCurrentWidget(PgObservacao);
    EdObservacao->setFocus();
    return false;
  }
  TAgendaVisitaDados dados(hub().VarnelRede);
  // Used twice: for the check made beforehand and for the result of the write, since another
  // terminal may take the same time in between.
  const auto duplicada = [&] {
    avisoAgenda(u + QStringLiteral(", já existe Visita para [") + v.Vendedor + QStringLiteral("] no dia [") +
                momentoTextoAgenda(v.Inicio) + QStringLiteral("] não é possível Duplicar !!!"));
    PgDados->setCurrentWidget(PgComplemento);
    DbDocumento->setFocus();
  };
  TAgendaVisitaDados::TMarcacao m = marcacao();
  // The first test asks whether the seller already has a visit at this start. A change passes its
  // own Recno so that it does not clash with itself; a new booking passes 0, so all existing ones
  // count.
  try {
    // "&Incluir Novo" books another appointment: the one it came from counts.
    if (dados.Duplicada(v.Vendedor, v.Inicio, alteracao ? v.Recno : 0)) {
      duplicada();
      return false;
    }
    // An ended visit without a conclusion is refused only while its activity is registered as
    // active in icatividade. With no such record the save goes on.
    if (v.Fim.isValid() && v.Conclusao.trimmed().isEmpty()) {
      TConsulta q(&hub().VarnelRede);
      q.SetSQL(QStringLiteral("select 1 from icatividade where nomeatividade=:n and ativo='S' limit 1"));
      q.ParamByName(QStringLiteral("n")) = RAV::kAtividadeVisita;
      q.Open();
      if (!q.Eof()) {
        avisoAgenda(u + QStringLiteral(", não é possível concluir um atendimento sem descrever a Conclusão !!!"));
        PgDados->setCurrentWidget(PgConclusao);
        DbConclusao->setFocus();
        return false;
      }
    }
  } catch (const ErroBanco& e) {
    avisoAgenda(u + QStringLiteral(", não foi possível gravar o agendamento: ") + e.Mensagem);
    return false;
  }
  // The document test comes last, after the checks that are cheaper for the user to put right.
  if (!AntesGravar()) {
    PgDados->setCurrentWidget(PgComplemento);
    DbDocumento->setFocus();
    return false;
  }
  // Set only once all questions and warnings are over. Each path below restores it before showing
  // anything.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TAgendaVisitaDados::TResultado r;
  try {
    r = alteracao ? dados.Alterar(v, m) : dados.Marcar(v, m);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    avisoAgenda(u + QStringLiteral(", não foi possível gravar o agendamento, nada foi gravado: ") + e.Mensagem);
    return false;
  } catch (const EAbort&) {
    // EAbort gives up without a message; the panel stays open with what was typed.
    QApplication::restoreOverrideCursor();
    return false;
  }
  QApplication::restoreOverrideCursor();
  // Alterar and Marcar report a clash through their result and not by an exception, so it has to
  // be tested here.
  if (r == TAgendaVisitaDados::TResultado::Duplicada) {
    duplicada();
    return false;
  }
  Copia = v;
  // Reads the board again instead of patching a cell, because a change may have moved the visit to
  // another day, hour or seller.
  BtMontarClick();
  PnDados->hide();
  DbgAgenda->setFocus();
  return true;
}

// Confirms the visit as it was stored, not as it now stands in the panel. Corrections typed and
// not saved are lost when the panel closes.
void TAgendaVisita::BtConfirmadoClick() {
  if (!Alteracao() || !podeAlterar()) return;
  const TAgendaVisitaDados::TMarcacao m = marcacao();
  bool feito = false;
  try {
    feito = TAgendaVisitaDados(hub().VarnelRede).Confirmar(Copia, m);
  } catch (const ErroBanco& e) {
    avisoAgenda(apelido() + QStringLiteral(", não foi possível confirmar a visita: ") + e.Mensagem);
    return;
  }
  // The stamp is shown only if Confirmar says that it was written, and it uses the same moment and
  // user that were passed to it.
  if (feito) {
    Copia.Confirmado = m.Agora;
    Copia.QuemConfirmou = m.Usuario;
    Confirmou->setText(RAV::Carimbo(m.Agora, m.Usuario));
  }
  PnDados->hide();
  DbgAgenda->setFocus();
}

void TAgendaVisita::BtExcluirClick() {
  const QString u = apelido();
  const QString cliente = Copia.Fantasia;
  // The method can be called without the button, so the right kept in the button's state and the
  // mode are tested here too.
  if (!BtExcluir->isEnabled() || !Alteracao()) return;
  if (!perguntaAgenda(u + QStringLiteral(", tem certeza que deseja cancelar o Agendamento de [") + cliente +
                      QStringLiteral("] ?")))
    return;
  int titulos = 0;
  try {
    // The result is the number of financial titles removed along with the visit; it decides which
    // message and log entry follow.
    titulos = TAgendaVisitaDados(hub().VarnelRede).Excluir(Copia);
  } catch (const ErroBanco& e) {
    avisoAgenda(u + QStringLiteral(", não foi possível excluir o agendamento, nada foi excluído: ") + e.Mensagem);
    return;
  }
  // Told once the deletion committed.
  if (titulos > 0) {
    hub().RegistraLog(QStringLiteral("Agenda Visita Exclusão"), QStringLiteral("Exclusão do Agendamento para Cliente ") +
                                                                    cliente + QStringLiteral(" inclusive Financeiro associado."));
    avisoAgenda(u + QStringLiteral(", Exclusão de Agendamento realizado com sucesso inclusive Financeiro associado."));
  } else {
    hub().RegistraLog(QStringLiteral("Agenda Visita Exclusão"), QStringLiteral("Exclusão do Agendamento para Cliente ") + cliente);
    avisoAgenda(u + QStringLiteral(", Exclusão de Agendamento realizado com sucesso."),
                RAV::DocumentoAtividade(Copia.Documento) ? CorMensagem::Vermelho : CorMensagem::Amarelo);
  }
  // The deleted visit leaves the screen only with a new reading of the board.
  BtMontarClick();
  PnDados->hide();
  DbgAgenda->setFocus();
}

// The form of the number decides where it leads: an activity opens in the organizer, and any other
// number calls the stock issue module if a handler for modules is set. That call passes no number.
void TAgendaVisita::DocumentoAssociadoClick() {
  const QString documento = DbDocumento->text().trimmed();
  if (RAV::DocumentoAtividade(documento)) {
    TTessaraOrganizerGestaoAtividade* o = AbrirOrganizador();
    // The number goes into the search field before the window is shown.
    o->FtNumero->setText(documento);
    o->MostraTela();
  } else if (!documento.isEmpty() && Vizinhos().ChamarModulo) {
    Vizinhos().ChamarModulo(QStringLiteral("TEstoqueSaida"), {});
  }
}

void TAgendaVisita::DBEdit3DblClick() {
  if (!PnDados->isVisible() || !podeAlterar()) return;
  // Stamps the end in memory only; it is stored by the next save. Since Copia keeps the seconds
  // and the field shows the same minute, painelParaCopia preserves the exact moment.
  Copia.Fim = agoraDaAgenda();
  DBEdit3->setText(momentoTextoAgenda(Copia.Fim));
}

void TAgendaVisita::SigaAndamentoClick() {
  // The note goes on a line of its own after what is there, so "A" and "B" become "A\r\nB". Copia
  // is updated too, so the next key typed in the observation opens the note panel again, but
  // nothing is stored until the visit is saved.
  Copia.Observacao = EdObservacao->toPlainText() + QStringLiteral("\r\n") + DadosObservacao->toPlainText();
  EdObservacao->setPlainText(Copia.Observacao);
  PnAndamento->hide();
  EdObservacao->setFocus();
}

void TAgendaVisita::SaidaDadosClick() {
  // Only hides the panel. Unsaved text is dropped, because the next opening fills the fields
  // again.
  PnDados->hide();
  DbgAgenda->setFocus();
}

// --- the listing ----------------------------------------------------------------------

// --- the filter ------------------------------------------------------------------

void TAgendaVisita::montarFiltro() {
  // Runs inside montarTela, before the event filter is spread over the children.
  PnFiltro = new QFrame(this);
  PnFiltro->setObjectName(QStringLiteral("PnFiltro"));
  PnFiltro->setFrameShape(QFrame::Box);
  PnFiltro->setAutoFillBackground(true);
  auto* g = new QGridLayout(PnFiltro);
  int linha = 0;
  // Adds a captioned field across three columns and moves linha on by one. The calls therefore set
  // the order on screen, and the buttons end up in the row after the last field.
  const auto campo = [&](const QString& rotulo, const char* nome) {
    QLineEdit* e = campoAgenda(PnFiltro, nome);
    g->addWidget(new QLabel(rotulo, PnFiltro), linha, 0);
    g->addWidget(e, linha++, 1, 1, 3);
    return e;
  };
  EdFiltroCliente = campo(QStringLiteral("Nome do Cliente"), "EdFiltroCliente");
  EdFiltroVendedor = campo(QStringLiteral("Funcionário"), "EdFiltroVendedor");
  EdFiltroAtividade = campo(QStringLiteral("Atividade"), "EdFiltroAtividade");
  EdFiltroBairro = campo(QStringLiteral("Bairro"), "EdFiltroBairro");
  EdFiltroCidade = campo(QStringLiteral("Cidade"), "EdFiltroCidade");
  EdFiltroSituacao = campo(QStringLiteral("Situação"), "EdFiltroSituacao");
  CkSemVendedor = new QCheckBox(QStringLiteral("Agenda sem Vendedor"), PnFiltro);
  CkSemVendedor->setObjectName(QStringLiteral("CkSemVendedor"));
  g->addWidget(CkSemVendedor, linha++, 1, 1, 3);
  // Takes the addresses of the members because it creates two fields at once. Both share a row and
  // linha advances only with the second.
  const auto periodo = [&](const QString& rotulo, const char* de, const char* ate, QLineEdit** pDe, QLineEdit** pAte) {
    g->addWidget(new QLabel(rotulo, PnFiltro), linha, 0);
    *pDe = campoAgenda(PnFiltro, de);
    *pAte = campoAgenda(PnFiltro, ate);
    for (QLineEdit* e : {*pDe, *pAte}) e->setInputMask(QStringLiteral("99/99/9999 99:99;_"));
    g->addWidget(*pDe, linha, 1);
    g->addWidget(new QLabel(QStringLiteral("até"), PnFiltro), linha, 2);
    g->addWidget(*pAte, linha++, 3);
  };
  periodo(QStringLiteral(" Período Agendado"), "EdAgendadoDe", "EdAgendadoAte", &EdAgendadoDe, &EdAgendadoAte);
  periodo(QStringLiteral(" Período Visitado "), "EdVisitadoDe", "EdVisitadoAte", &EdVisitadoDe, &EdVisitadoAte);
  SigaFiltro = botaoAgenda(QStringLiteral("Siga"), PnFiltro, "SigaFiltro");
  LimparCampos = botaoAgenda(QStringLiteral("Limpar Campos"), PnFiltro, "LimparCampos");
  CancelaFiltro = botaoAgenda(QStringLiteral("Cancelar Filtro"), PnFiltro, "CancelaFiltro");
  SaidaFiltro = botaoAgenda(QStringLiteral("Esc"), PnFiltro, "SaidaFiltro");
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {SigaFiltro, LimparCampos, CancelaFiltro, SaidaFiltro}) botoes->addWidget(b);
  g->addLayout(botoes, linha, 0, 1, 4);
  PnFiltro->resize(520, 330);
  PnFiltro->hide();
  connect(SigaFiltro, &QPushButton::clicked, this, [this] { SigaFiltroClick(); });
  connect(LimparCampos, &QPushButton::clicked, this, [this] { LimparCamposClick(); });
  connect(CancelaFiltro, &QPushButton::clicked, this, [this] { CancelaFiltroClick(); });
  connect(SaidaFiltro, &QPushButton::clicked, this, [this] {
    PnFiltro->hide();
    DbgAgenda->setFocus();
  });
}

void TAgendaVisita::BtFiltroClick() {
  TFormProceda::CentralizaPainel(PnFiltro, EdFiltroCliente, width(), height(), true);
  PnFiltro->raise();
  EdFiltroCliente->setFocus();
}

// Turns the panel into a filter and rebuilds the board. The new filter is gathered in a local
// variable, so a refused date leaves the one in force untouched.
bool TAgendaVisita::SigaFiltroClick() {
  TFiltroQuadro f;
  f.Cliente = EdFiltroCliente->text().trimmed();
  f.Vendedor = EdFiltroVendedor->text().trimmed();
  f.Atividade = EdFiltroAtividade->text().trimmed();
  f.Bairro = EdFiltroBairro->text().trimmed();
  f.Cidade = EdFiltroCidade->text().trimmed();
  f.Situacao = EdFiltroSituacao->text().trimmed();
  f.SemVendedor = CkSemVendedor->isChecked();
  // Pairs each date field with the place its value goes to, so that one loop reads and checks all
  // four.
  const struct {
    QLineEdit* Campo;
    QDateTime* Momento;
  } momentos[] = {{EdAgendadoDe, &f.AgendadoDe}, {EdAgendadoAte, &f.AgendadoAte},
                  {EdVisitadoDe, &f.VisitadoDe}, {EdVisitadoAte, &f.VisitadoAte}};
  for (const auto& m : momentos) {
    *m.Momento = momentoDigitadoAgenda(m.Campo->text());
    // A moment begun and not a date is refused rather than left out.
    const bool digitado = m.Campo->text().contains(QRegularExpression(QStringLiteral("[0-9]")));
    // An untouched field has no digits and simply sets no bound. "12/0" has digits but gives no
    // date, so it is refused.
    if (digitado && !m.Momento->isValid()) {
      avisoAgenda(apelido() + QStringLiteral(", Data Invalida !!!"));
      m.Campo->setFocus();
      return false;
    }
  }
  Filtro = f;
  PnFiltro->hide();
  BtMontarClick();
  // Written after the rebuild, so the status line tells whether the board now on screen was
  // filtered.
  Status->showMessage(Filtro.Ativo() ? QStringLiteral("Filtro ativo") : QString());
  DbgAgenda->setFocus();
  return true;
}

// Empties the fields only. The board and the filter in force stay as they are until Siga or
// Cancelar Filtro is used.
void TAgendaVisita::LimparCamposClick() {
  for (QLineEdit* e : {EdFiltroCliente, EdFiltroVendedor, EdFiltroAtividade, EdFiltroBairro, EdFiltroCidade,
                       EdFiltroSituacao, EdAgendadoDe, EdAgendadoAte, EdVisitadoDe, EdVisitadoAte})
    e->clear();
  CkSemVendedor->setChecked(false);
  EdFiltroCliente->setFocus();
}

void TAgendaVisita::CancelaFiltroClick() {
  // The reverse of LimparCamposClick: the filter in force is dropped while the typed fields
  // remain, so it can be applied again from the panel.
  Filtro = TFiltroQuadro();
  PnFiltro->hide();
  BtMontarClick();
  Status->showMessage(QString());
  DbgAgenda->setFocus();
}

void TAgendaVisita::BtImprimirClick() {
  TFormProceda::CentralizaPainel(PnImprimir, CbVendedorImpressao, width(), height(), true);
  PnImprimir->raise();
  CbVendedorImpressao->setFocus();
}

// Prints a seller's open visits. They are copied to two temporary tables, one row of totals and
// one row per visit, which the report then reads as master and detail.
void TAgendaVisita::SigaImprimirClick() {
  const QString vendedor = CbVendedorImpressao->currentText().trimmed();
  if (vendedor.isEmpty()) {
    avisoAgenda(apelido() + QStringLiteral(", é necessário definir o nome do Vendedor !!!"));
    CbVendedorImpressao->setFocus();
    return;
  }
  PnImprimir->hide();
  // The text of the entry chooses the listing, so it must stay equal to the one added in
  // montarTela.
  if (CbTipoListagem->currentText() != QStringLiteral("Listagem Sintética de Clientes Agendados")) return;
  TFormProceda& p = hub();
  // Declared outside the try because the report reads both of them long after the tables are
  // filled.
  TConsulta totalMkt(&p.Tmp, QStringLiteral("TotalMkt")), relMkt(&p.Tmp, QStringLiteral("RelMkt"));
  try {
    const std::vector<TVisitaListada> visitas = TAgendaVisitaDados(p.VarnelRede).VisitasAbertas(vendedor);
    // Rows of an earlier listing would otherwise be printed along with these.
    p.LimparTabela(QStringLiteral("relmkt"), QStringLiteral("tmp"));
    p.LimparTabela(QStringLiteral("totalmkt"), QStringLiteral("tmp"));
    for (const TVisitaListada& v : visitas) {
      TConsulta i(&p.Tmp);
      i.SetSQL(QStringLiteral("insert into relmkt (Vendedor,Cliente,Endereco,Bairro,Data,Telefone) values "
                              "(:v,:c,:e,:b,:d,:t)"));
      i.ParamByName(QStringLiteral("v")) = vendedor;
      // Long texts are cut before the insert: a name or address of 75 characters keeps its first
      // 60, a district or telephone its first 20.
      i.ParamByName(QStringLiteral("c")) = v.Cliente.left(60);
      i.ParamByName(QStringLiteral("e")) = v.Endereco.left(60);
      i.ParamByName(QStringLiteral("b")) = v.Bairro.left(20);
      i.ParamByName(QStringLiteral("d")) = v.Data;
      i.ParamByName(QStringLiteral("t")) = v.Telefone.left(20);
      i.ExecSQL();
    }
    // Written even when there are no visits, with a count of 0, so that the master always has its
    // row.
    TConsulta t(&p.Tmp);
    t.SetSQL(QStringLiteral("insert into totalmkt (Vendedor,Qtde) values (:v,:q)"));
    t.ParamByName(QStringLiteral("v")) = vendedor;
    t.ParamByName(QStringLiteral("q")) = qint64(visitas.size());
    t.ExecSQL();
    totalMkt.SetSQL(QStringLiteral("select * from totalmkt order by vendedor"));
    totalMkt.Open();
    // The date order of the printed lines comes from this query and not from the order of the
    // inserts.
    relMkt.SetSQL(QStringLiteral("select * from relmkt order by data"));
    relMkt.Open();
  } catch (const ErroBanco& e) {
    avisoAgenda(apelido() + QStringLiteral(", não foi possível preparar a listagem: ") + e.Mensagem);
    return;
  }
  TGenerico02& g = CriarGenerico02();
  TRelatorioSecoes& r = *g.PrGenerico02;
  // The report object is set up anew for each listing, so this clearing comes before the columns
  // are defined.
  r.Limpar();
  if (!p.LogoEmpresa.isNull()) g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloPrincipal->setText(QStringLiteral("Clientes Agendados"));
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  // Shows the text set at the window's first show, not the board's filter, which plays no part in
  // this listing.
  g.TituloTerciario->setText(m_subtitulo);
  g.MasterLabel->setText(QStringLiteral("Vendedor"));
  g.MasterDb->setToolTip(QStringLiteral("Vendedor"));
  r.DefinirColuna(1, QStringLiteral("Data Visita"), 70, QStringLiteral("Data"), Qt::AlignHCenter);
  r.DefinirColuna(2, QStringLiteral("Endereço"), 250, QStringLiteral("Endereco"));
  r.DefinirColuna(3, QStringLiteral("Bairro"), 100, QStringLiteral("Bairro"));
  r.DefinirColuna(4, QStringLiteral("Nome Cliente"), 200, QStringLiteral("cliente"));
  r.DefinirColuna(5, QStringLiteral("Telefone"), 100, QStringLiteral("Telefone"));
  r.Mestre = &totalMkt;
  r.Detalhe = &relMkt;
  // The seller's name links the two queries, which is why the same vendedor is written into both
  // tables.
  r.MestreSecao = QStringLiteral("Vendedor");
  r.DetalheSecao = QStringLiteral("Vendedor");
  try {
    PreImpressaoRelatorio(&g, &r, QString(), true, QStringLiteral("V"), QString());
  } catch (...) {
    // Mestre and Detalhe point to queries local to this method, while the report lives on. They
    // are cleared on failure and on success alike, so the report is not left with addresses of
    // destroyed objects.
    r.Mestre = r.Detalhe = nullptr;
    throw;
  }
  r.Mestre = r.Detalhe = nullptr;
}
