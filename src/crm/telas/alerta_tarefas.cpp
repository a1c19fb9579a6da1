/*
 * Copies the logged user's pending organizer work from the network database into the workstation's
 * local one, then lists it in a frameless window where each reminder is answered.
 * `GerarAlertasTarefas` writes the local rows; `abrir` reads them back into `Linhas`, and grid row
 * r stands for `Linhas[r]`, so both must change together. The answers take the row from `atual()`,
 * act on its task and end in `removerAtual()`, which drops the row and recounts its button. The
 * window stops a hub timer while it lives, and `closeEvent` restarts it.
 */
#include "crm/telas/alerta_tarefas.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "crm/regras/mensageiro.h"
#include "crm/telas/mensageiro.h"
#include "crm/telas/organizador.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

using AtalhosHub::hub;

using namespace RegrasMensageiro;

QPointer<TQuorelAgendamentoTarefas> QuorelAgendamentoTarefas;

namespace {

// Writes the failure to the hub's log with no message box, for steps after which the window
// carries on regardless.
void registrar(const ErroBanco& e) { hub().RegistrarEvento(QStringLiteral("Alerta de Tarefas"), e.Mensagem); }

}  // namespace

void GerarAlertasTarefas() {
  TFormProceda& p = hub();
  // With no user logged in there is nobody whose work could be read, so the local reminders stay
  // as they are.
  if (p.ApelidoUsuario.Text.isEmpty()) return;
  // While the window is open its rows are the user's to answer.
  if (QuorelAgendamentoTarefas) return;
  try {
    // The pending work is read before `Gravar` is entered, so a failed read of the network
    // database writes nothing locally.
    AlertasDados::Gravar(p.VarnelLocal, AlertasDados::Pendencias(p.VarnelRede, p.ApelidoUsuario.Text, AgoraDoHub()));
  } catch (const ErroBanco& e) {
    registrar(e);
  }
}

TQuorelAgendamentoTarefas::TQuorelAgendamentoTarefas(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TQuorelAgendamentoTarefas"));
  setWindowTitle(QStringLiteral("Alerta de Tarefas"));
  setAttribute(Qt::WA_DeleteOnClose);
  // It slides in beside the work: the keys stay where the user types.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The `QPointer` clears itself when the window is deleted on close, which is what lets
  // `GerarAlertasTarefas` fill the reminders again.
  QuorelAgendamentoTarefas = this;
  TFormProceda::TipoVideo(this);
  hub().Ativador.stop();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(1);
  auto* titulo = new QFrame(this);
  titulo->setObjectName(QStringLiteral("PnTitulo"));
  titulo->setFixedHeight(28);
  titulo->setStyleSheet(QStringLiteral("QFrame#PnTitulo{background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #000080,"
                                       "stop:1 #8080FF)}"));
  auto* tl = new QHBoxLayout(titulo);
  tl->setContentsMargins(2, 1, 2, 1);
  LbTitulo = new QLabel(QStringLiteral("Alerta de Tarefas"), titulo);
  LbTitulo->setObjectName(QStringLiteral("LbTitulo"));
  LbTitulo->setStyleSheet(QStringLiteral("color:white;font:bold"));
  // Keeps the layout from squeezing the title when the counted labels make the buttons wider.
  LbTitulo->setMinimumWidth(LbTitulo->sizeHint().width());
  tl->addWidget(LbTitulo);
  const auto botao = [&](QPushButton*& b, const char* nome, QWidget* pai, QLayout* l, const QString& texto) {
    b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
  };
  // Both arrays follow the order of `SituacoesAlerta()`: index i picks the name, the button, the
  // label and the filter. `Botao` repeats this order, so a change in one place has to be made in
  // all of them.
  const char* nomes[] = {"BtNaoVisto", "BtNaoCiente", "BtAtrasado", "BtPendenteConclusao", "BtAlerta"};
  QPushButton** botoes[] = {&BtNaoVisto, &BtNaoCiente, &BtAtrasado, &BtPendenteConclusao, &BtAlerta};
  for (int i = 0; i < 5; ++i) {
    // The label is trimmed because no count precedes it yet; `contar` later puts the number
    // straight before the untrimmed one.
    botao(*botoes[i], nomes[i], titulo, tl, SituacoesAlerta()[size_t(i)].Rotulo.trimmed());
    connect(*botoes[i], &QPushButton::clicked, this, [this, i] { BtNaoVistoClick(i); });
  }
  botao(BtFechar, "BtFechar", titulo, tl, QStringLiteral("X"));
  connect(BtFechar, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(titulo);

  DbgAlerta = new QTableWidget(0, 3, this);
  DbgAlerta->setObjectName(QStringLiteral("DbgAlerta"));
  DbgAlerta->setHorizontalHeaderLabels({QStringLiteral("Situação"), QStringLiteral("Atividade"), QStringLiteral("Tarefa")});
  DbgAlerta->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgAlerta->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgAlerta->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgAlerta->verticalHeader()->hide();
  DbgAlerta->setToolTip(QStringLiteral("Duplo click acesso Atividade"));
  DbgAlerta->setColumnWidth(0, 160);
  DbgAlerta->setColumnWidth(1, 210);
  DbgAlerta->horizontalHeader()->setStretchLastSection(true);
  // Also fires while `abrir` and `removerAtual` rebuild the grid; `atual()` checks the row against
  // `Linhas`, so a passing row of -1 does no harm.
  connect(DbgAlerta, &QTableWidget::currentCellChanged, this, [this] { Scroll(); });
  connect(DbgAlerta, &QTableWidget::cellDoubleClicked, this, [this] { DbgAlertaDblClick(); });
  layout->addWidget(DbgAlerta, 1);

  PnRemarcar = new QFrame(this);
  PnRemarcar->setObjectName(QStringLiteral("PnRemarcar"));
  PnRemarcar->setFixedHeight(46);
  auto* rl = new QHBoxLayout(PnRemarcar);
  rl->addWidget(new QLabel(QStringLiteral("Redefinir Hora do Aviso"), PnRemarcar));
  CbRemarcar = new QComboBox(PnRemarcar);
  CbRemarcar->setObjectName(QStringLiteral("CbRemarcar"));
  CbRemarcar->addItems(EscolhasRemarcar());
  CbRemarcar->setCurrentIndex(-1);
  rl->addWidget(CbRemarcar, 1);
  botao(BtAlertaSiga, "BtAlertaSiga", PnRemarcar, rl, QStringLiteral("Siga"));
  BtAlertaSiga->setToolTip(QStringLiteral("Efetivar Redefinição do Horário"));
  botao(BtDescartar, "BtDescartar", PnRemarcar, rl, QStringLiteral("Descartar"));
  BtDescartar->setToolTip(QStringLiteral("Reprograma a Atividade para o prazo da tarefa"));
  const QString bmp = hub().PastaPrograma() + QStringLiteral("/bmp/");
  BtAlertaSiga->setIcon(QIcon(QPixmap(bmp + QStringLiteral("siga.bmp"))));
  BtDescartar->setIcon(QIcon(QPixmap(bmp + QStringLiteral("cancela.bmp"))));
  connect(BtAlertaSiga, &QPushButton::clicked, this, &TQuorelAgendamentoTarefas::BtAlertaSigaClick);
  connect(BtDescartar, &QPushButton::clicked, this, &TQuorelAgendamentoTarefas::BtDescartarClick);
  layout->addWidget(PnRemarcar);

  // The first tick comes a second after `FormShow` starts the timer, and `TimerEntradaX` stops it
  // there, so the entrance runs once.
  TimerEntrada.setInterval(1000);
  connect(&TimerEntrada, &QTimer::timeout, this, &TQuorelAgendamentoTarefas::TimerEntradaX);
  setFixedWidth(780);
}

TQuorelAgendamentoTarefas::~TQuorelAgendamentoTarefas() { TimerEntrada.stop(); }

// An index out of range is clamped to the nearest end: -1 gives `BtNaoVisto`, 7 gives `BtAlerta`.
QPushButton* TQuorelAgendamentoTarefas::Botao(int i) const {
  QPushButton* const b[] = {BtNaoVisto, BtNaoCiente, BtAtrasado, BtPendenteConclusao, BtAlerta};
  return b[std::clamp(i, 0, 4)];
}

void TQuorelAgendamentoTarefas::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A show event can come again after a hide; the placing, the timers and the first listing belong
  // to the first one.
  if (!m_mostrado) {
    m_mostrado = true;
    FormShow();
  }
}

void TQuorelAgendamentoTarefas::FormShow() {
  // The messenger's panel goes out of the way while the alert is up: hidden,
  // as a register puts it away (minimised, the window manager would take the
  // main window it belongs to down with it).
  m_painelRecolhido = RecolherPainelMensageiro();
  int largura = 1024;
  // Places the window 40 pixels from the right edge. With the fallback width of 1024 and the fixed
  // width of 780, x is 1024 - 780 - 40 = 204.
  if (const QScreen* tela = QGuiApplication::primaryScreen()) largura = tela->availableGeometry().width();
  move(largura - width() - 40, 190);
  hub().TimerSaidaQuorellAlerta.start();
  TimerEntrada.start();
  abrir(QString());
  for (int i = 0; i < 5; ++i) contar(i);
  Scroll();
}

void TQuorelAgendamentoTarefas::TimerEntradaX() {
  hub().TocaSom(hub().PastaPrograma() + QStringLiteral("/som1.wav"));
  TimerEntrada.stop();
  // Opens the window downwards from height 0 to 200 in steps of 4, 51 steps with a short wait
  // after each. The timer is stopped first so that no tick can start the slide again.
  for (int h = 0; h <= 200; h += 4) {
    setFixedHeight(h);
    Esperar(1);
  }
}

void TQuorelAgendamentoTarefas::abrir(const QString& situacao) {
  try {
    Linhas = AlertasDados::Listar(hub().VarnelLocal, situacao);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    // After a failed read the list is emptied, so the grid below is rebuilt without rows the user
    // could answer by mistake.
    Linhas.clear();
  }
  // Going through zero rows drops the old items with their colours before the new ones are set.
  DbgAlerta->setRowCount(0);
  DbgAlerta->setRowCount(int(Linhas.size()));
  for (int r = 0; r < int(Linhas.size()); ++r) {
    const TAlertaTarefa& a = Linhas[size_t(r)];
    const QString textos[] = {a.Situacao, a.ClienteAssunto, a.Atividade};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(textos[c]);
      if (a.Situacao == kPendenteConclusao) {
        item->setBackground(QColor(0, 128, 0));
        item->setForeground(Qt::white);
      } else if (a.Situacao == kAtrasado) {
        item->setForeground(Qt::red);
      }
      DbgAlerta->setItem(r, c, item);
    }
  }
  // Makes the first row current, so the buttons have a reminder to act on without a click.
  if (!Linhas.empty()) DbgAlerta->setCurrentCell(0, 0);
  DestacarTituloGrade(DbgAlerta, 0xFFFFFF, 0x000000, 0);
  Scroll();
}

// A failed count is logged and leaves n at 0, so the button then shows 0.
void TQuorelAgendamentoTarefas::contar(int botao) {
  const TSituacaoAlerta& s = SituacoesAlerta()[size_t(botao)];
  int n = 0;
  try {
    n = AlertasDados::Contar(hub().VarnelLocal, s.Situacao);
  } catch (const ErroBanco& e) {
    registrar(e);
  }
  Botao(botao)->setText(QString::number(n) + s.Rotulo);
}

// Points into `Linhas`, or is null with no current row. The pointer dies when `Linhas` changes, so
// callers finish with it before `removerAtual`.
const TAlertaTarefa* TQuorelAgendamentoTarefas::atual() const {
  const int r = DbgAlerta->currentRow();
  return r >= 0 && r < int(Linhas.size()) ? &Linhas[size_t(r)] : nullptr;
}

void TQuorelAgendamentoTarefas::Scroll() {
  const TAlertaTarefa* a = atual();
  // The postponing strip also shows when no row is current; its buttons then return without doing
  // anything.
  PnRemarcar->setVisible(!a || RemarcarOferecido(a->Situacao));
}

void TQuorelAgendamentoTarefas::BtNaoVistoClick(int botao) { abrir(SituacoesAlerta()[size_t(botao)].Situacao); }

double TQuorelAgendamentoTarefas::DefineSegundos() const {
  // Seconds to a fraction of a day: 1800 seconds give 1800 / 60 / 60 / 24, about 0.0208. The 60.0
  // keeps the division out of integers.
  return SegundosRemarcar(CbRemarcar->currentText()) / 60.0 / 60.0 / 24.0;
}

void TQuorelAgendamentoTarefas::removerAtual() {
  const int r = DbgAlerta->currentRow();
  if (r < 0 || r >= int(Linhas.size())) return;
  try {
    // A failed delete is only logged: the row still leaves the list and the grid.
    AlertasDados::Apagar(hub().VarnelLocal, Linhas[size_t(r)].Recno);
  } catch (const ErroBanco& e) {
    registrar(e);
  }
  // The row goes; the grid stays on the one that followed it.
  const QString situacao = Linhas[size_t(r)].Situacao;
  // The situation was copied first because this destroys its row. `Linhas` shrinks before the
  // grid, since `removeRow` can move the current cell and so call `Scroll`, which reads `Linhas`.
  Linhas.erase(Linhas.begin() + r);
  DbgAlerta->removeRow(r);
  for (int i = 0; i < 5; ++i)
    if (SituacoesAlerta()[size_t(i)].Situacao == situacao) contar(i);
  // Removing the last of three rows gives r = 2 and two rows left, so min(2, 1) selects row 1; a
  // row from the middle keeps its index.
  if (!Linhas.empty()) DbgAlerta->setCurrentCell(std::min(r, int(Linhas.size()) - 1), 0);
  Scroll();
}

void TQuorelAgendamentoTarefas::BtAlertaSigaClick() {
  const TAlertaTarefa* a = atual();
  if (!a) return;
  // The new time counts from the hub's clock at the click, not from the time the reminder was set
  // for.
  const QDateTime momento = AgoraDoHub().addSecs(SegundosRemarcar(CbRemarcar->currentText()));
  try {
    AlertasDados::Remarcar(*a, momento);
  } catch (const ErroBanco& e) {
    registrar(e);
  }
  removerAtual();
}

void TQuorelAgendamentoTarefas::BtDescartarClick() {
  const TAlertaTarefa* a = atual();
  if (!a) return;
  try {
    AlertasDados::Descartar(*a);
  } catch (const ErroBanco& e) {
    registrar(e);
  }
  removerAtual();
}

void TQuorelAgendamentoTarefas::DbgAlertaDblClick() {
  const TAlertaTarefa* a = atual();
  // Reminders of another kind have no organizer activity to open, so a double-click leaves them in
  // the list.
  if (!a || (a->Aplicativo != kAlertaAtividade && a->Aplicativo != kAlertaAndamento)) return;
  TTessaraOrganizerGestaoAtividade* o = TessaraOrganizerGestaoAtividade;
  if (!TFormProceda::FormAberto(o, Qt::WindowMaximized)) o = AbrirOrganizador();
  // The document number is put in the organizer's field before `MostraTela` runs, and read from
  // the reminder before `removerAtual` destroys it.
  o->FtNumero->setText(a->Documento);
  o->MostraTela();
  o->TreeAtividade->expandAll();
  removerAtual();
}

void TQuorelAgendamentoTarefas::closeEvent(QCloseEvent* e) {
  try {
    AlertasDados::ApagarTodos(hub().VarnelLocal);
  } catch (const ErroBanco& erro) {
    registrar(erro);
  }
  hub().Ativador.start();
  hub().TempoAlerta.start();
  hub().TimerSaidaQuorellAlerta.stop();
  // The messenger's panel comes back only if this window put it away; the flag is then cleared so
  // that a second close event does not bring it back again.
  if (m_painelRecolhido) DevolverPainelMensageiro();
  m_painelRecolhido = false;
  QWidget::closeEvent(e);
}

// The window is dragged by its title strip.
void TQuorelAgendamentoTarefas::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || e->position().y() > 28) return;
  m_movendo = true;
  // Keeps the distance from the window's corner to the pointer. Window at (204,190), press at
  // (300,200): offset (96,10); a move to (350,220) puts the window at (254,210).
  m_arraste = e->globalPosition().toPoint() - pos();
}

void TQuorelAgendamentoTarefas::mouseMoveEvent(QMouseEvent* e) {
  if (m_movendo) move(e->globalPosition().toPoint() - m_arraste);
}

void TQuorelAgendamentoTarefas::mouseReleaseEvent(QMouseEvent*) { m_movendo = false; }
