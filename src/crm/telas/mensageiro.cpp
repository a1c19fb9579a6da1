/*
 * Runs the internal messenger: a side panel with the users' presence, a sliding notice, the chat
 * windows and the functions the hub calls. The panel reads presence and a waiting sender in a
 * timed cycle, on the GUI thread or on a worker with its own connection, and rebuilds its tree on
 * the GUI thread. A waiting sender brings back the open chat or raises a notice, and a click on
 * the notice opens the chat. Each visible chat polls its unread messages, shows them and then
 * marks them received. Windows are found again by their titles, so titles and tree entries must
 * use the same spelling of a name.
 */
#include "crm/telas/mensageiro.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "crm/regras/mensageiro.h"
#include "crm/telas/alerta_tarefas.h"
#include "crm/telas/megafone.h"
#include "crm/telas/organizador.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/rotinas_numero.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

using AtalhosHub::hub;
using AtalhosHub::apelido;

using namespace RegrasMensageiro;

// Both pointers turn null when their window is destroyed. There is one panel, but there may be
// several chats, and QuorelDialogo holds just the one created last.
QPointer<TQuorellUsuario> QuorellUsuario;
QPointer<TQuorelDialogo> QuorelDialogo;

namespace {

QString pastaBmp(const char* nome) { return hub().PastaPrograma() + QStringLiteral("/bmp/") + QLatin1String(nome); }

QString som(const char* nome) { return hub().PastaPrograma() + QLatin1Char('/') + QLatin1String(nome); }

// The presence pictures, drawn once.
QIcon iconeUsuario(int indice) {
  // The colour table is built once, while the picture is painted on each call. A colour's position
  // in the table is the icon number, so the order must follow the icon constants.
  static const QColor cores[] = {Qt::transparent, QColor(0, 160, 0), QColor(150, 150, 150), QColor(255, 140, 0),
                                 QColor(230, 80, 0), QColor(220, 60, 160)};
  QPixmap p(14, 14);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  // The clamp keeps an unknown number inside the table: 9 takes the last colour and -1 the
  // transparent first one.
  pintor.setBrush(cores[std::clamp(indice, 0, 5)]);
  pintor.setPen(Qt::black);
  // The two message states get a rectangle, the presence states a circle, so that they differ in
  // shape as well as in colour.
  if (indice == kIconeMensagem || indice == kIconeMensagemJanela)
    pintor.drawRect(1, 3, 12, 8);
  else
    pintor.drawEllipse(1, 1, 12, 12);
  return QIcon(p);
}

// Stores the number beside the picture, since the state cannot be read back from a QIcon. Icone()
// returns that number, so an icon changed without this function would leave the two out of step.
void definirIcone(QTreeWidgetItem* no, int indice) {
  no->setData(0, Qt::UserRole, indice);
  no->setIcon(0, iconeUsuario(indice));
}

// Gives a null pixmap for an empty name, a failed query, no row, or bytes that are not a picture.
// An empty name is tested first and costs no query. Callers test isNull() and put a standard
// picture in its place.
QPixmap fotoDoUsuario(const QString& nome) {
  TConsulta q(&hub().VarnelRede);
  if (nome.isEmpty() ||
      !hub().AbreQuery(q, &hub().VarnelRede, QStringLiteral("select foto from vendedor where apelido=") + TextoSql(nome),
                       false) ||
      q.Eof())
    return QPixmap();
  QPixmap p;
  p.loadFromData(q.Fields(0).AsBytes());
  return p;
}

// When the picture file cannot be loaded, a navy square of 90 by 90 stands in, so callers have
// something to draw.
QPixmap figuraPadrao(const char* nome) {
  QPixmap p(pastaBmp(nome));
  if (p.isNull()) {
    p = QPixmap(90, 90);
    p.fill(QColor(0, 0, 128));
  }
  return p;
}

}  // namespace

// The time comes from the clock text the hub displays, to the second. If that text does not parse,
// for instance because it is still empty, this computer's own clock is used.
QDateTime AgoraDoHub() {
  const QDateTime v = QDateTime::fromString(hub().DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  return v.isValid() ? v : QDateTime::currentDateTime();
}

// ---------------------------------------------------------------------------
// The user panel

// Not on top of everything: above the main window it stands beside, below
// any window over that one the user works in (a maximised list, a page at
// 1024x768), which the window manager raises over it when it takes the keys.
// A window manager keeps a window over another only when it is told it
// belongs to that one (a dialog's kind of window: a plain window's owner is
// not told at all), and a plain window shown without the keys goes under
// the maximised main window, out of sight.
TQuorellUsuario::TQuorellUsuario(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("TQuorellUsuario"));
  setWindowTitle(QStringLiteral("Quorel"));
  // A side panel: showing it leaves the keys where the user is typing, and
  // it never takes them (the window manager hands them on past it when the
  // window that had them closes).
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  QuorellUsuario = this;
  TFormProceda::TipoVideo(this);
  QuorelThread = hub().OpcaoAtiva(QStringLiteral("quorelthread"));
  // The interval is set here but the timer is not started. It is started when a pass ends or when
  // the panel is activated, so the thirty seconds count from the end of one pass to the start of
  // the next.
  TempoMensagem.setInterval(30000);
  connect(&TempoMensagem, &QTimer::timeout, this, &TQuorellUsuario::TempoMensagemTimer);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* topo = new QWidget(this);
  topo->setObjectName(QStringLiteral("PnFotoOutro"));
  topo->setFixedHeight(102);
  auto* topoLayout = new QHBoxLayout(topo);
  topoLayout->setContentsMargins(2, 2, 2, 2);
  FotoEu = new QLabel(topo);
  FotoEu->setObjectName(QStringLiteral("FotoEu"));
  FotoEu->setAlignment(Qt::AlignCenter);
  FotoEu->setCursor(Qt::PointingHandCursor);
  FotoEu->installEventFilter(this);
  PnNome = new QPlainTextEdit(topo);
  PnNome->setObjectName(QStringLiteral("PnNome"));
  PnNome->setReadOnly(true);
  PnNome->setFixedWidth(21);
  PnNome->setFocusPolicy(Qt::NoFocus);
  PnNome->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PnNome->setStyleSheet(QStringLiteral("background:navy;color:white;font:bold 8pt Arial"));
  topoLayout->addWidget(FotoEu, 1);
  topoLayout->addWidget(PnNome);
  layout->addWidget(topo);

  auto* ferramentas = new QWidget(this);
  ferramentas->setObjectName(QStringLiteral("Panel1"));
  ferramentas->setFixedHeight(36);
  auto* fLayout = new QHBoxLayout(ferramentas);
  fLayout->setContentsMargins(1, 1, 1, 1);
  fLayout->setSpacing(1);
  const auto ferramenta = [&](QToolButton*& b, const char* nome, const QString& dica) {
    b = new QToolButton(ferramentas);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    fLayout->addWidget(b);
  };
  ferramenta(BtComunik, "BtComunik", QStringLiteral("Comunicação Interna"));
  ferramenta(ImMegafone, "ImMegafone", QStringLiteral("Criar Atedimento Rápido"));
  ferramenta(ImAtividade, "ImAtividade", QString());
  fLayout->addStretch();
  connect(BtComunik, &QToolButton::clicked, this, &TQuorellUsuario::BtComunikClick);
  connect(ImMegafone, &QToolButton::clicked, this, &TQuorellUsuario::ImMegafoneClick);
  connect(ImAtividade, &QToolButton::clicked, this, &TQuorellUsuario::ImAtividadeClick);
  layout->addWidget(ferramentas);

  Tree = new QTreeWidget(this);
  Tree->setObjectName(QStringLiteral("Tree"));
  Tree->setHeaderHidden(true);
  Tree->setRootIsDecorated(false);
  Tree->setIndentation(35);
  Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this] { TreeDblClick(); });
  Tree->installEventFilter(this);
  layout->addWidget(Tree, 1);
  resize(123, 504);
}

// The wait blocks the GUI thread until the worker's read ends. A result it has already posted is
// not delivered, because Qt drops the calls queued for an object that is destroyed.
TQuorellUsuario::~TQuorellUsuario() {
  TempoMensagem.stop();
  // A pass still reading finishes before the panel goes.
  if (m_thread) m_thread->wait();
}

void TQuorellUsuario::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A spontaneous show comes from the window system, as when a minimised window is restored. The
  // set-up step runs just for a show made by the program.
  if (!e->spontaneous()) FormShow();
}

void TQuorellUsuario::FormShow() {
  BtComunik->setIcon(QIcon(QPixmap(pastaBmp("tessara.bmp"))));
  ImAtividade->setIcon(QIcon(QPixmap(pastaBmp("kelvar.bmp"))));
  ImMegafone->setIcon(QIcon(QPixmap(pastaBmp("megafone.bmp"))));
  FotoEu->setToolTip(QStringLiteral("Dimensões Largura=%1 Altura=%2").arg(FotoEu->width()).arg(FotoEu->height()));
  const QString nome = RotinasTexto::TextoOuPadrao(RotinasTexto::PrimeiraMaiuscula(apelido()), QStringLiteral("Free"));
  PnNome->setPlainText(NomeVertical(nome));
  ImAtividade->setToolTip(QStringLiteral("Atividades de ") + nome);
  const QPixmap foto = apelido().trimmed().isEmpty() ? QPixmap() : fotoDoUsuario(apelido());
  // A user's photo keeps its proportions, so one of 200 by 100 becomes 96 by 48, while the
  // standard picture is stretched to fill 96 by 96.
  FotoEu->setPixmap((foto.isNull() ? figuraPadrao("quorel.bmp") : foto)
                        .scaled(96, 96, foto.isNull() ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio));
  // Its width: what its contents need (a drag that widened it is undone).
  m_largura = std::max(width(), minimumSizeHint().width());
  // The top edge is 180 for the modules listed in ModulosProprios, and otherwise the number in the
  // hub's Altura text. It must be set before lugarNaTela(), which reads both m_topo and m_largura.
  m_topo = ModulosProprios.contains(Variaveis ? Variaveis->NomeModulo : QString())
               ? 180
               : int(RotinasNumero::TextoParaInteiro(hub().Altura.Text));
  m_lugar = lugarNaTela();
  if (m_lugar.isValid()) setGeometry(m_lugar);
  // Kept over the main window, as its own.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("TMenuPrincipal") && w->windowHandle() && windowHandle()) {
      windowHandle()->setTransientParent(w->windowHandle());
      break;
    }
  // The window manager's frame comes a moment after the panel shows, with
  // no event of the panel's own (later on a busy machine): its place is
  // looked at again until the frame has come, for ten seconds at most.
  auto* espera = new QTimer(this);
  espera->setInterval(250);
  // With a frame present the timer ends at its fourth tick, after one second, because three ticks
  // must have been counted before. Without one, the fortieth tick ends it: 40 times 250 ms is ten
  // seconds. Passing true makes manterLugar() compare the real geometry even when the computed
  // place has not changed.
  connect(espera, &QTimer::timeout, this, [this, espera, vezes = 0]() mutable {
    if (isVisible()) manterLugar(true);
    const bool temMoldura = windowHandle() && !windowHandle()->frameMargins().isNull();
    if ((temMoldura && vezes >= 3) || ++vezes >= 40) espera->deleteLater();
  });
  espera->start();
  Image1Click();
}

// Returns an invalid rectangle when there is no screen, which the callers test with isValid().
QRect TQuorellUsuario::lugarNaTela() const {
  const QScreen* tela = QGuiApplication::primaryScreen();
  if (!tela) return {};
  const QRect r = tela->availableGeometry();
  // Against the screen's right edge with the frame the window manager puts
  // around it (known once the panel is shown) on the screen too.
  // Its width is at least what its contents need now: they may grow after
  // it is shown (the pictures and the list come later), the layout widening
  // it past the width its place was worked out with.
  const QMargins moldura = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const int largura = std::max({m_largura > 0 ? m_largura : width(), minimumWidth(), minimumSizeHint().width()});
  // On a screen area 1920 wide and 1040 high, starting at 0, with a width of 123, a right frame of
  // 4 and a top of 180, the left edge is 1920 - 123 - 4 = 1793 and the height 1040 - 180 - 60 =
  // 800. On a low screen the height does not go under 120.
  return QRect(r.x() + r.width() - largura - moldura.right(), m_topo, largura,
               std::max(120, r.height() - m_topo - 60));
}

void TQuorellUsuario::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // spontaneous() tells a move made through the window system from one made by the program's own
  // setGeometry().
  manterLugar(e->spontaneous());
}

void TQuorellUsuario::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  manterLugar(e->spontaneous());
}

void TQuorellUsuario::manterLugar(bool peloUsuario) {
  // Until FormShow() has worked out a place, m_lugar is invalid, and the moves and resizes that
  // happen while the panel is being built are ignored.
  if (!m_lugar.isValid() || isMinimized()) return;
  // The place is worked out again from the panel's width (it settles with
  // its contents) and its frame (it comes with the window manager). A move
  // or a resize by the window manager (the user's drag) is undone once it
  // is over; the program's own placing stands.
  const QRect lugar = lugarNaTela();
  if (!peloUsuario && lugar == m_lugar) return;
  m_lugar = lugar;
  if (geometry() == m_lugar) return;
  // Calling setGeometry() directly would start a new move or resize inside the one being handled,
  // so it is put off to the event loop. The conditions are tested again because they may have
  // changed by then, and the call is dropped if the panel is destroyed first.
  QTimer::singleShot(0, this, [this] {
    if (m_lugar.isValid() && !isMinimized() && geometry() != m_lugar) setGeometry(m_lugar);
  });
}

void TQuorellUsuario::closeEvent(QCloseEvent* e) {
  // The close box and the system menu cannot close the panel.
  if (e->spontaneous()) {
    e->ignore();
    return;
  }
  // Only a close made by the program gets this far. The cycle stops before the windows titled with
  // the tree's names are gone through.
  TempoMensagem.stop();
  for (int i = 0; i < Tree->topLevelItemCount(); ++i)
    TFormProceda::FormularioAberto(Tree->topLevelItem(i)->text(0), Qt::WindowNoState, true);
  QWidget::closeEvent(e);
}

// A press on the photo runs the same step as the end of FormShow(), and Enter in the tree does
// what a double click does.
bool TQuorellUsuario::eventFilter(QObject* o, QEvent* e) {
  if (o == FotoEu && e->type() == QEvent::MouseButtonPress) {
    Image1Click();
    return true;
  }
  if (o == Tree && e->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      TreeDblClick();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

// Lets the panel take the keys for once and remembers the window that had them, which
// JanelaEmUso() later gives to a new chat. changeEvent() withdraws the permission when the panel
// loses the keys.
void TQuorellUsuario::AceitarTeclas() {
  m_pedido = true;
  if (QWidget* ativa = QApplication::activeWindow(); ativa != this) m_emUso = ativa;
  // Forces the native window to exist; without it windowHandle() could be null and the flag would
  // not be set. The flag is changed on the QWindow because setting it on the widget would hide the
  // panel.
  winId();
  if (QWindow* w = windowHandle()) w->setFlag(Qt::WindowDoesNotAcceptFocus, false);
}

void TQuorellUsuario::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Asked for, it had the keys until they went elsewhere: from then on it
  // takes none again.
  if (e->type() == QEvent::ActivationChange && !isActiveWindow() && m_pedido) {
    m_pedido = false;
    if (QWindow* w = windowHandle()) w->setFlag(Qt::WindowDoesNotAcceptFocus, true);
  }
  // Activating the panel revives a cycle a failed pass stopped.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !m_emCurso && !TempoMensagem.isActive())
    TempoMensagem.start();
}

int TQuorellUsuario::Icone(const QTreeWidgetItem* no) { return no ? no->data(0, Qt::UserRole).toInt() : 0; }

// A failure is logged and reported as false. MontaX() uses that to hold back its cycle, while the
// threaded pass ignores it and goes on reading.
bool TQuorellUsuario::limparPresenca() {
  try {
    MensageiroDados::LimparPresencaVencida(hub().VarnelRede, LimitePresenca(AgoraDoHub()));
    return true;
  } catch (const ErroBanco& e) {
    hub().RegistrarEvento(QStringLiteral("Quorel"), e.Mensagem);
    return false;
  }
}

void TQuorellUsuario::TempoMensagemTimer() {
  // One pass at a time: a click while one runs is dropped.
  if (m_emCurso) return;
  // MontaX() sets m_emCurso itself, so it has to be called before the flag is raised here; called
  // later, it would return at its own guard.
  if (!QuorelThread) {
    MontaX();
    return;
  }
  m_emCurso = true;
  TempoMensagem.stop();
  limparPresenca();
  // The nickname is read here, on the GUI thread, and handed over as a copy, so the worker does
  // not reach into the hub for it.
  passoNaThread(apelido());
}

void TQuorellUsuario::passoNaThread(const QString& nome) {
  TConexao* conexao = &hub().ConexaoQuorel;
  // The worker's connection takes its settings from the network connection the first time, when
  // its database name is still empty. It is separate because the GUI thread goes on using the
  // network one.
  if (conexao->Database.isEmpty()) hub().CopiarConexaoRede(*conexao);
  QPointer<TQuorellUsuario> painel(this);
  QThread* t = QThread::create([conexao, nome, painel] {
    // The worker only reads, on the messenger's own connection; the list is
    // rebuilt on the GUI thread.
    std::optional<TLeituraPainel> leitura;
    QString falha;
    try {
      leitura = MensageiroDados::LerPainel(*conexao, nome);
    } catch (const ErroBanco& e) {
      falha = e.Mensagem;
    }
    if (!painel) return;
    QMetaObject::invokeMethod(
        painel,
        [painel, leitura, falha] {
          if (!painel) return;
          // Runs on the GUI thread through the queued call. When the read failed, the tree keeps
          // its old contents and the error is logged.
          if (leitura) painel->aplicarPasso(*leitura, false);
          if (!falha.isEmpty()) hub().RegistrarEvento(QStringLiteral("Quorel"), falha);
          // The guard is lowered and the timer started after a failure too, so the threaded cycle
          // keeps trying. MontaX() differs here: it stops until the panel is activated.
          painel->m_emCurso = false;
          painel->TempoMensagem.start();
        },
        Qt::QueuedConnection);
  });
  // Kept so that the destructor can wait for the worker. The thread object deletes itself once it
  // has finished.
  m_thread = t;
  connect(t, &QThread::finished, t, &QObject::deleteLater);
  t->start(QThread::IdlePriority);
}

void TQuorellUsuario::MontaX() {
  if (m_emCurso) return;
  m_emCurso = true;
  TempoMensagem.stop();
  // Expired presence is cleared before the read, so that the list is built from what is left. A
  // failed clearing does not prevent the read, but it does keep the timer from starting again.
  bool completo = limparPresenca();
  try {
    aplicarPasso(MensageiroDados::LerPainel(hub().VarnelRede, apelido()), true);
  } catch (const ErroBanco& e) {
    hub().RegistrarEvento(QStringLiteral("Quorel"), e.Mensagem);
    completo = false;
  }
  m_emCurso = false;
  // After a failure the cycle waits until the panel is activated again.
  if (completo) TempoMensagem.start();
}

// Rebuilds the whole tree from one reading and then deals with the waiting sender. naHora says how
// a notice is raised: directly, or through the hub's timer when the reading came from the worker.
void TQuorellUsuario::aplicarPasso(const TLeituraPainel& leitura, bool naHora) {
  ThreadDaArvore = QThread::currentThread();
  Tree->clear();
  for (const TUsuarioPresenca& u : leitura.Usuarios) {
    auto* no = new QTreeWidgetItem(Tree, {RotinasTexto::PrimeiraMaiuscula(u.Usuario)});
    definirIcone(no, IconePresenca(u.OnLine, u.Sexo));
  }
  if (!leitura.Remetente) return;
  // The sender's name goes through the same capitalisation as the entries above, since the
  // comparison below is exact. The same spelling is used to look for an open chat by title.
  const QString nome = RotinasTexto::PrimeiraMaiuscula(*leitura.Remetente);
  for (int i = 0; i < Tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* no = Tree->topLevelItem(i);
    if (no->text(0) != nome) continue;
    if (Icone(no) != kIconeMensagem) {
      definirIcone(no, kIconeMensagem);
      // An open chat with the sender comes back instead of a notice.
      if (TFormProceda::FormularioAberto(nome, Qt::WindowNoState, false)) continue;
      if (naHora) {
        hub().MostrarAlertaQuorel(QStringLiteral("Mensagem"), QStringLiteral("de"), nome, i);
      } else {
        // The name and the row travel through the hub: the text holds the sender and Tag the row,
        // so a sender in the third row leaves 2 there. Both are set before the timer starts.
        hub().UsuarioMensagemQuorel.Text = nome;
        hub().TimerQuorel.setProperty("Tag", i);
        hub().TimerQuorel.start();
      }
    } else if (TFormProceda::FormComTitulo(nome)) {
      definirIcone(no, kIconeMensagemJanela);
    }
  }
}

void TQuorellUsuario::TreeDblClick() {
  // Rebuilding the tree clears its current item, so there may be none when the double click or
  // Enter arrives.
  if (QTreeWidgetItem* no = Tree->currentItem()) AbrirConversa(no->text(0));
}

void TQuorellUsuario::BtComunikClick() {
  // An organizer that is already open is brought back as it stands, with its filters untouched.
  // Only a new one is set to the user's own nickname and to unfinished activities.
  if (TFormProceda::FormAberto(TessaraOrganizerGestaoAtividade, Qt::WindowMaximized)) return;
  TTessaraOrganizerGestaoAtividade* o = AbrirOrganizador();
  o->FtAcompanhamento->setCurrentText(apelido());
  o->CkNaoConcluido->setChecked(true);
  o->MostraTela();
}

void TQuorellUsuario::ImMegafoneClick() {
  // No delete is needed: the form carries WA_DeleteOnClose, and exec() disposes of it on the way
  // out.
  auto* f = new TVarnelMegafone;
  f->exec();
}

void TQuorellUsuario::ImAtividadeClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The window is looked for by its title first. If it is not open, the other module is asked for
  // it by name, provided that service has been filled in.
  if (!TFormProceda::FormularioAberto(QStringLiteral("Tabela de Atividades por Funcionário"), Qt::WindowNoState, false) &&
      Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarTessaraOrganizerVendedorAtividade"),
                            {QStringLiteral("M"), hub().IdUsuario.Text});
  QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// The notification

TQuorelDisplay::TQuorelDisplay(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TQuorelDisplay"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  ImagemLado = new QLabel(this);
  ImagemLado->setFixedWidth(80);
  ImagemLado->setScaledContents(true);
  ImagemLado->setPixmap(figuraPadrao("quorel.bmp"));
  MemoDisplay = new QPlainTextEdit(this);
  MemoDisplay->setObjectName(QStringLiteral("MemoDisplay"));
  MemoDisplay->setReadOnly(true);
  MemoDisplay->setStyleSheet(QStringLiteral("background:#0080FF;color:white;font:bold 12pt Arial"));
  // A text edit receives its mouse clicks on the viewport, so the filter goes there and not on the
  // edit itself.
  MemoDisplay->viewport()->installEventFilter(this);
  ImagemLado->installEventFilter(this);
  layout->addWidget(ImagemLado);
  layout->addWidget(MemoDisplay, 1);
  setFixedWidth(326);
  // The notice waits one second before it slides in, and stays four seconds at full height before
  // it slides out.
  TimerEntrada.setInterval(1000);
  TimerSaida.setInterval(4000);
  connect(&TimerEntrada, &QTimer::timeout, this, &TQuorelDisplay::TimerEntradaX);
  connect(&TimerSaida, &QTimer::timeout, this, &TQuorelDisplay::TimerSaidaTimer);
}

void TQuorelDisplay::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TQuorelDisplay::FormShow() {
  move(50, 100);
  TimerEntrada.start();
}

// Stopping the timer makes it a single shot, since a QTimer repeats by default. The height then
// grows from 0 to 200 in steps of 4, and the exit timer starts only when the notice is fully open.
void TQuorelDisplay::TimerEntradaX() {
  hub().TocaSom(som("som1.wav"));
  TimerEntrada.stop();
  for (int h = 0; h <= 200; h += 4) {
    setFixedHeight(h);
    Esperar(1);
  }
  TimerSaida.start();
}

// Plays the entry backwards and then closes the notice, which also destroys it because of
// WA_DeleteOnClose.
void TQuorelDisplay::TimerSaidaTimer() {
  TimerSaida.stop();
  for (int h = 200; h >= 0; h -= 4) {
    setFixedHeight(h);
    Esperar(1);
  }
  close();
}

// A notice without a sender opens nothing. A click leaves the notice itself alone, and it goes
// away by its own timer.
void TQuorelDisplay::Abrir() {
  if (!Remetente.isEmpty()) AbrirConversa(Remetente);
}

void TQuorelDisplay::mousePressEvent(QMouseEvent*) { Abrir(); }

bool TQuorelDisplay::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    Abrir();
    // The press is consumed here. A label passes on a press it does not use, so it would otherwise
    // reach mousePressEvent() and call Abrir() a second time.
    return true;
  }
  return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// The chat

// The window in use when a chat opens: past the panel and the other chats
// the keys came through.
static QWidget* JanelaEmUso() {
  QWidget* ativa = QApplication::activeWindow();
  if (ativa && ativa == QuorellUsuario.data()) return QuorellUsuario->JanelaEmUso();
  // Taking the other chat's own Volta keeps chats from pointing at one another, so closing several
  // in a row still leads back to the window the user was working in.
  if (auto* d = qobject_cast<TQuorelDialogo*>(ativa)) return d->Volta;
  return ativa;
}

TQuorelDialogo* AbrirConversa(const QString& parceiro) {
  if (parceiro.isEmpty()) return nullptr;
  // Read before anything is shown or activated, since both change which window is active.
  QWidget* emUso = JanelaEmUso();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<TQuorelDialogo*>(w); d && d->windowTitle().contains(parceiro)) {
      // A chat must not be its own return window, or closing it would hand the keys to itself.
      if (emUso != d) d->Volta = emUso;
      d->setWindowState(Qt::WindowNoState);
      d->show();
      d->raise();
      d->activateWindow();
      return d;
    }
  auto* d = new TQuorelDialogo;
  // The title is what ties the window to its partner: the search above looks for the name in it.
  // It has to be set before show(), because that runs FormShow(), which already needs the
  // partner's name.
  d->setWindowTitle(RotinasTexto::PrimeiraMaiuscula(parceiro));
  d->Volta = emUso;
  d->show();
  d->activateWindow();
  TFormProceda::FocaControle(d->MemoDigitacao);
  return d;
}

TQuorelDialogo::TQuorelDialogo(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("TQuorelDialogo"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Dialogo1"));
  // Each new chat overwrites this pointer, so AbrirConversa() goes through the top-level windows
  // to find a given one.
  QuorelDialogo = this;
  TFormProceda::TipoVideo(this);
  auto* janela = new QVBoxLayout(this);
  janela->setContentsMargins(0, 0, 0, 0);
  janela->setSpacing(0);
  auto* menu = new QMenuBar(this);
  menu->addAction(QStringLiteral("Autor"));
  menu->addAction(QStringLiteral("Sair"), this, &QWidget::close);
  janela->setMenuBar(menu);
  auto* geral = new QHBoxLayout;
  geral->setSpacing(0);
  janela->addLayout(geral, 1);
  auto* lateral = new QLabel(this);
  lateral->setFixedWidth(19);
  lateral->setStyleSheet(QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #000080,stop:1 #8080FF)"));
  geral->addWidget(lateral);
  auto* centro = new QVBoxLayout;
  centro->setSpacing(0);
  geral->addLayout(centro, 1);

  auto* conversa = new QHBoxLayout;
  rich = new QTextEdit(this);
  rich->setObjectName(QStringLiteral("rich"));
  rich->setReadOnly(true);
  rich->setFocusPolicy(Qt::NoFocus);
  rich->setStyleSheet(QStringLiteral("background:white"));
  conversa->addWidget(rich, 1);
  auto* fotos = new QVBoxLayout;
  const auto foto = [&](QLabel*& f, QPlainTextEdit*& nome, const char* nf, const char* nn) {
    auto* linha = new QHBoxLayout;
    f = new QLabel(this);
    f->setObjectName(QLatin1String(nf));
    f->setFixedSize(80, 80);
    f->setScaledContents(true);
    nome = new QPlainTextEdit(this);
    nome->setObjectName(QLatin1String(nn));
    nome->setReadOnly(true);
    nome->setFixedWidth(16);
    nome->document()->setDocumentMargin(1);
    nome->setFocusPolicy(Qt::NoFocus);
    nome->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nome->setStyleSheet(QStringLiteral("font:7pt"));
    linha->addWidget(f);
    linha->addWidget(nome);
    fotos->addLayout(linha, 1);
  };
  foto(FotoOutro, PnNomeOutro, "FotoOutro", "PnNomeOutro");
  foto(FotoEu, PnNomeEu, "FotoEu", "PnNomeEu");
  conversa->addLayout(fotos);
  centro->addLayout(conversa, 1);

  auto* rodape = new QHBoxLayout;
  MemoDigitacao = new QPlainTextEdit(this);
  MemoDigitacao->setObjectName(QStringLiteral("MemoDigitacao"));
  MemoDigitacao->setTabChangesFocus(true);
  MemoDigitacao->installEventFilter(this);
  MemoDigitacao->setFixedHeight(131);
  rodape->addWidget(MemoDigitacao, 1);
  PnRodape1 = new QFrame(this);
  PnRodape1->setObjectName(QStringLiteral("PnRodape1"));
  PnRodape1->setFixedWidth(94);
  auto* botoes = new QVBoxLayout(PnRodape1);
  const auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, QWidget* pai, QLayout* l) {
    b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
  };
  botao(BtEnviar, "BtEnviar", QStringLiteral("Enviar"), PnRodape1, botoes);
  botao(BtDistribuir, "BtDistribuir", QStringLiteral("Distribuir"), PnRodape1, botoes);
  BtDistribuir->setToolTip(QStringLiteral("Distribuir Mensagem"));
  botao(BtSaida, "BtSaida", QStringLiteral("Esc"), PnRodape1, botoes);
  rodape->addWidget(PnRodape1);
  centro->addLayout(rodape);
  BtEnviar->setIcon(QIcon(QPixmap(pastaBmp("siga.bmp"))));
  BtDistribuir->setIcon(QIcon(QPixmap(pastaBmp("rateio.bmp"))));
  BtSaida->setIcon(QIcon(QPixmap(pastaBmp("saida.bmp"))));
  connect(BtEnviar, &QPushButton::clicked, this, &TQuorelDialogo::BtEnviarClick);
  connect(BtDistribuir, &QPushButton::clicked, this, &TQuorelDialogo::BtDistribuirClick);
  connect(BtSaida, &QPushButton::clicked, this, &QWidget::close);

  // The broadcast panel, floating over the window.
  PnDistribuir = new QFrame(this);
  // The broadcast panel belongs to no layout. It keeps its own size, and BtDistribuirClick() and
  // resizeEvent() place it by hand.
  PnDistribuir->setObjectName(QStringLiteral("PnDistribuir"));
  PnDistribuir->setFrameShape(QFrame::Box);
  PnDistribuir->setAutoFillBackground(true);
  PnDistribuir->resize(291, 173);
  auto* pd = new QVBoxLayout(PnDistribuir);
  pd->setContentsMargins(2, 2, 2, 2);
  auto* titulo = new QHBoxLayout;
  auto* destino = new QLabel(QStringLiteral("Defina Destino"), PnDistribuir);
  destino->setObjectName(QStringLiteral("PnDestino"));
  destino->setStyleSheet(QStringLiteral("background:blue;color:white"));
  titulo->addWidget(destino, 1);
  botao(BtDistribuirEnviar, "BtDistribuirEnviar", QStringLiteral("Enviar"), PnDistribuir, titulo);
  botao(BtDistribuirSair, "BtDistribuirSair", QStringLiteral("Sair"), PnDistribuir, titulo);
  pd->addLayout(titulo);
  auto* colunas = new QHBoxLayout;
  // Builds one column with its heading, its list and the button that marks all, and fills the two
  // members passed by reference. Both columns share it, so a change here applies to both.
  const auto coluna = [&](QListWidget*& lista, QPushButton*& marcar, const char* nl, const char* nb,
                          const QString& rotulo, const char* cor) {
    auto* c = new QVBoxLayout;
    auto* t = new QLabel(rotulo, PnDistribuir);
    t->setStyleSheet(QStringLiteral("color:white;background:") + QLatin1String(cor));
    c->addWidget(t);
    lista = new QListWidget(PnDistribuir);
    lista->setObjectName(QLatin1String(nl));
    c->addWidget(lista, 1);
    botao(marcar, nb, QStringLiteral("Marcar Todos"), PnDistribuir, c);
    colunas->addLayout(c);
  };
  coluna(CbOnLine, BtMarcarOnLine, "CbOnLine", "BtMarcarOnLine", QStringLiteral("On Line"), "green");
  coluna(CbOffLine, BtMarcarOffLine, "CbOffLine", "BtMarcarOffLine", QStringLiteral("Off Line"), "red");
  pd->addLayout(colunas, 1);
  PnDistribuir->hide();
  BtDistribuirEnviar->setIcon(QIcon(QPixmap(pastaBmp("siga.bmp"))));
  BtDistribuirSair->setIcon(QIcon(QPixmap(pastaBmp("saida.bmp"))));
  connect(BtMarcarOnLine, &QPushButton::clicked, this, &TQuorelDialogo::BtMarcarOnLineClick);
  connect(BtMarcarOffLine, &QPushButton::clicked, this, &TQuorelDialogo::BtMarcarOffLineClick);
  connect(BtDistribuirEnviar, &QPushButton::clicked, this, &TQuorelDialogo::BtDistribuirEnviarClick);
  connect(BtDistribuirSair, &QPushButton::clicked, this, &TQuorelDialogo::BtDistribuirSairClick);

  // Neither timer is started here. The reading one starts when the chat is first shown, the
  // closing one when a certain sender's message arrives in LeituraTimer().
  Leitura.setInterval(2000);
  TempoKelvar.setInterval(30000);
  connect(&Leitura, &QTimer::timeout, this, &TQuorelDialogo::LeituraTimer);
  connect(&TempoKelvar, &QTimer::timeout, this, &TQuorelDialogo::TempoKelvarTimer);
  resize(359, 300);
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

TQuorelDialogo::~TQuorelDialogo() {
  Leitura.stop();
  TempoKelvar.stop();
}

void TQuorelDialogo::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The set-up runs at the first show only, so a chat that AbrirConversa() brings back keeps its
  // text and does not load the photos again.
  if (!m_mostrado) {
    m_mostrado = true;
    FormShow();
  }
}

void TQuorelDialogo::FormShow() {
  for (QLabel* f : {FotoEu, FotoOutro})
    f->setToolTip(QStringLiteral("Dimensões  Largura=%1 Altura=%2").arg(f->width()).arg(f->height()));
  const QString eu = RotinasTexto::PrimeiraMaiuscula(apelido());
  PnNomeEu->setToolTip(eu);
  PnNomeEu->setPlainText(NomeVertical(eu));
  PnNomeOutro->setToolTip(parceiro());
  PnNomeOutro->setPlainText(NomeVertical(parceiro()));
  // The user's own photo is taken from the panel, ready scaled, which saves a query. Without a
  // panel the label stays empty.
  if (QuorellUsuario && QuorellUsuario->FotoEu->pixmap().isNull() == false)
    FotoEu->setPixmap(QuorellUsuario->FotoEu->pixmap());
  const QPixmap outro = fotoDoUsuario(parceiro());
  FotoOutro->setPixmap(outro.isNull() ? figuraPadrao("rarurevi.bmp") : outro);
  TFormProceda::FocaControle(MemoDigitacao);
  Leitura.start();
  // Reads at once, so that waiting messages appear with the window and not two seconds later. It
  // stops the timer just started and starts it again at its end.
  LeituraTimer();
}

void TQuorelDialogo::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Keeps the open broadcast panel in the middle. In a window of 359 by 300 the panel of 291 by
  // 173 goes to x = 34 and y = 63.
  if (PnDistribuir->isVisible())
    PnDistribuir->move((width() - PnDistribuir->width()) / 2, (height() - PnDistribuir->height()) / 2);
}

// Appends a message at the end: a bold heading in the given colour, the text in black and a line
// with one blank as a gap. Received messages are passed with red, sent ones with blue.
void TQuorelDialogo::escrever(const QString& cabecalho, const QColor& cor, const QString& texto) {
  QTextCursor c(rich->document());
  c.movePosition(QTextCursor::End);
  // An empty document already has one block to write into; adding another would leave a blank line
  // above the first message.
  if (!rich->document()->isEmpty()) c.insertBlock();
  QTextCharFormat f;
  f.setForeground(cor);
  f.setFontWeight(QFont::Bold);
  c.insertText(cabecalho, f);
  QTextCharFormat normal;
  normal.setForeground(Qt::black);
  normal.setFontWeight(QFont::Normal);
  c.insertBlock();
  c.insertText(texto, normal);
  c.insertBlock();
  c.insertText(QStringLiteral(" "), normal);
  // The text was added through a separate cursor. The view scrolls to its own cursor, so that one
  // has to be moved to the end first.
  rich->setTextCursor(c);
  rich->ensureCursorVisible();
}

void TQuorelDialogo::LeituraTimer() {
  // Stopped while the messages are handled, so that no second read starts in between and shows
  // them twice. It starts again at the end only if the chat is still visible.
  Leitura.stop();
  std::vector<TMensagemConversa> lidas;
  try {
    // Read on the GUI thread's own connection: the panel's worker has the
    // messenger's.
    lidas = MensageiroDados::NaoLidas(hub().VarnelRede, apelido(), parceiro());
  } catch (const ErroBanco& e) {
    hub().RegistrarEvento(QStringLiteral("Quorel"), e.Mensagem);
  }
  // Collects the numbers of the messages actually shown, and only those are marked as received.
  // One that arrives between the read and the marking stays unread for the next poll.
  QList<qint64> recnos;
  for (const TMensagemConversa& m : lidas) {
    escrever(CabecalhoMensagem(RotinasTexto::PrimeiraMaiuscula(m.Origem),
                               m.Enviado.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))),
             Qt::red, m.Assunto);
    recnos << m.Recno;
  }
  // The origin of the last message decides whether the chat will close by itself. A countdown that
  // is already running is left alone, so further messages do not prolong it.
  if (!lidas.empty() && lidas.back().Origem.toUpper().contains(QLatin1String("KELVAR")) && !TempoKelvar.isActive())
    TempoKelvar.start();
  if (!lidas.empty()) {
    // Removes just the minimised bit and leaves the other window states as they were.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    hub().TocaSom(som("som2.wav"));
    try {
      MensageiroDados::Receber(recnos, AgoraDoHub(), ReplicaNoTerminal(hub().TipoMicro.Text));
    } catch (const ErroBanco& e) {
      // Left unread: shown again at the next read.
      hub().RegistrarEvento(QStringLiteral("Quorel"), e.Mensagem);
    }
  }
  if (isVisible()) Leitura.start();
}

// Sends to each destination on its own, all with the same time, so one failure does not keep the
// others from getting the message. The names that failed are listed in one warning, with the
// reason of the last failure. Callers empty the typing field only when this returns true.
bool TQuorelDialogo::enviarPara(const QStringList& destinos, const QString& texto) {
  const QDateTime agora = AgoraDoHub();
  const bool replicar = ReplicaNoTerminal(hub().TipoMicro.Text);
  QStringList falhas;
  QString motivo;
  for (const QString& d : destinos) {
    try {
      MensageiroDados::Enviar(apelido(), d, agora, texto, replicar);
    } catch (const ErroBanco& e) {
      falhas << d;
      motivo = e.Mensagem;
    }
  }
  if (falhas.isEmpty()) return true;
  MostrarMensagem(apelido() + QStringLiteral(", a mensagem não foi entregue a ") + falhas.join(QStringLiteral(", ")) +
                      QStringLiteral(" e o texto continua na digitação: ") + motivo + QStringLiteral(" !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  return false;
}

void TQuorelDialogo::BtEnviarClick() {
  const QString texto = MemoDigitacao->toPlainText();
  // Trimming serves the test alone: a text of blanks is not sent, while a real one goes out with
  // its spaces and line breaks as typed.
  if (texto.trimmed().isEmpty()) return;
  if (!enviarPara({parceiro()}, texto)) return;
  // Written to the conversation only after the message was stored, so what appears in blue has
  // really been sent.
  escrever(CabecalhoMensagem(RotinasTexto::PrimeiraMaiuscula(apelido()), hub().DataHoraDisplay.Text), Qt::blue, texto);
  MemoDigitacao->clear();
}

bool TQuorelDialogo::eventFilter(QObject* o, QEvent* e) {
  if (o == MemoDigitacao) {
    if (e->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(e)->key();
      // The main Enter and the one on the number pad have different codes, so both are tested.
      // Returning true keeps the key from adding a line after the text was sent.
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        BtEnviarClick();
        return true;
      }
      if (tecla == Qt::Key_Escape) {
        // Closing from within the filter is possible because WA_DeleteOnClose deletes the window
        // later, from the event loop, and not during this call.
        close();
        return true;
      }
    } else if (e->type() == QEvent::FocusIn) {
      MemoDigitacao->setStyleSheet(QStringLiteral("background:#FFFFC6"));
      PnRodape1->setStyleSheet(QStringLiteral("QFrame#PnRodape1{background:#FFFFC6}"));
    } else if (e->type() == QEvent::FocusOut) {
      MemoDigitacao->setStyleSheet(QString());
      PnRodape1->setStyleSheet(QString());
    }
  }
  return QWidget::eventFilter(o, e);
}

void TQuorelDialogo::BtDistribuirClick() {
  // The lists are filled anew at each opening, so they show the presence of that moment. If the
  // read fails, the error is logged and the panel opens with empty lists.
  CbOnLine->clear();
  CbOffLine->clear();
  std::vector<TUsuarioPresenca> usuarios;
  try {
    usuarios = MensageiroDados::Usuarios(hub().VarnelRede, apelido());
  } catch (const ErroBanco& e) {
    hub().RegistrarEvento(QStringLiteral("Quorel"), e.Mensagem);
  }
  for (const TUsuarioPresenca& u : usuarios) {
    if (ContaDoFabricante(u.Usuario)) continue;
    // Creating the item with a list as its parent also adds it to that list. Users on line start
    // ticked, the others not.
    auto* item = new QListWidgetItem(RotinasTexto::PrimeiraMaiuscula(u.Usuario), u.OnLine ? CbOnLine : CbOffLine);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(u.OnLine ? Qt::Checked : Qt::Unchecked);
  }
  // The captions must match the ticks just set, because alternar() reads the caption to decide
  // what the next click does.
  BtMarcarOnLine->setText(QStringLiteral("Desmarcar Todos"));
  BtMarcarOffLine->setText(QStringLiteral("Marcar Todos"));
  PnDistribuir->move((width() - PnDistribuir->width()) / 2, (height() - PnDistribuir->height()) / 2);
  PnDistribuir->show();
  PnDistribuir->raise();
  TFormProceda::FocaControle(CbOnLine);
  if (CbOnLine->count()) CbOnLine->setCurrentRow(0);
}

void TQuorelDialogo::alternar(QListWidget* lista, QPushButton* botao, QPushButton* outro) {
  const bool marcar = botao->text() != QLatin1String("Desmarcar Todos");
  botao->setText(marcar ? QStringLiteral("Desmarcar Todos") : QStringLiteral("Marcar Todos"));
  for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
  if (outro == BtMarcarOffLine) outro->setText(QStringLiteral("Marcar Todos"));
}

void TQuorelDialogo::BtMarcarOnLineClick() { alternar(CbOnLine, BtMarcarOnLine, BtMarcarOffLine); }
void TQuorelDialogo::BtMarcarOffLineClick() { alternar(CbOffLine, BtMarcarOffLine, BtMarcarOnLine); }

void TQuorelDialogo::BtDistribuirEnviarClick() {
  const QString texto = MemoDigitacao->toPlainText();
  QStringList destinos;
  for (QListWidget* l : {CbOnLine, CbOffLine})
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->checkState() == Qt::Checked) destinos << l->item(i)->text();
  // If any destination failed, the panel stays open with its ticks and the text stays in the
  // typing field.
  if (!enviarPara(destinos, texto)) return;
  escrever(CabecalhoMensagem(RotinasTexto::PrimeiraMaiuscula(apelido()), hub().DataHoraDisplay.Text), Qt::blue, texto);
  MemoDigitacao->clear();
  for (QListWidget* l : {CbOnLine, CbOffLine})
    for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(Qt::Unchecked);
  BtDistribuirSairClick();
}

void TQuorelDialogo::BtDistribuirSairClick() {
  PnDistribuir->hide();
  TFormProceda::FocaControle(MemoDigitacao);
}

void TQuorelDialogo::TempoKelvarTimer() {
  TempoKelvar.stop();
  // Comes thirty seconds after the message that started the countdown. The close goes through
  // closeEvent(), which stops the reading as well.
  close();
}

void TQuorelDialogo::closeEvent(QCloseEvent* e) {
  // The window is deleted some time after it closes, so the timers are stopped here and not left
  // to the destructor; otherwise the chat could poll once more while hidden.
  Leitura.stop();
  TempoKelvar.stop();
  QWidget::closeEvent(e);
  // Closed with the keys, the chat hands them back to the window in use
  // (the panel they came through takes none once it lost them).
  if (e->isAccepted() && isActiveWindow() && Volta && Volta->isVisible()) Volta->activateWindow();
}

// ---------------------------------------------------------------------------
// The hub's entries

void LigarMensageiro() {
  // Fills the hub's service table with functions that lead to these windows. They capture nothing,
  // so they stay valid however often the windows are created and destroyed.
  ServicosVizinhos& v = Vizinhos();
  v.QuorelDisplay = [](const QStringList& linhas, int tag) {
    auto* d = new TQuorelDisplay;
    d->MemoDisplay->setPlainText(linhas.join(QLatin1Char('\n')));
    d->MemoDisplay->setProperty("Tag", tag);
    // The sender is expected in the fourth line. With fewer lines value() gives an empty text, and
    // a click on the notice then opens nothing.
    d->Remetente = linhas.value(3);
    // The height is set to zero before the window is shown, so nothing is visible until the entry
    // timer starts to unfold it.
    d->setFixedHeight(0);
    d->show();
  };
  v.AlertaTarefas = [] {
    auto* a = new TQuorelAgendamentoTarefas;
    a->setFixedHeight(0);
    a->show();
  };
  v.FecharAlertaTarefas = [] {
    // The pointer is tested first because there may be no task alert open at that moment.
    if (QuorelAgendamentoTarefas) QuorelAgendamentoTarefas->close();
  };
  v.GerarAlertasTarefas = [] { GerarAlertasTarefas(); };
  v.MostrarPainelMensageiro = [](bool ligado) {
    if (!ligado) {
      if (QuorellUsuario) QuorellUsuario->hide();
      return;
    }
    // Closed and shown again, so that the show step runs for the new user.
    TQuorellUsuario* painel = PainelMensageiro();
    painel->close();
    painel->show();
  };
}

// Creates the panel at the first request and returns the same one afterwards. The constructor
// stores the new object in QuorellUsuario, so the result of new need not be kept here. If the
// panel has been destroyed, the pointer is null again and the next call builds another.
TQuorellUsuario* PainelMensageiro() {
  if (!QuorellUsuario) new TQuorellUsuario;
  return QuorellUsuario;
}
