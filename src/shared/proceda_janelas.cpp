// The hub's pop-up windows (progress, notice, note, stock count, file
// sorting) and the form utilities every screen calls.
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTableWidget>

#include "platform/teclado.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Measures the whole screen, taskbar included, since geometry() is read and not
// availableGeometry(). With no primary screen the windows are placed as if on 800 x 600.
QSize tamanhoTela() {
  const QScreen* tela = QGuiApplication::primaryScreen();
  return tela ? tela->geometry().size() : QSize(800, 600);
}

// The notice, the note and the price choice use this frameless set, and FormClose puts the hub
// back on it. The progress, sorting and stock count panels use the framed set below.
const Qt::WindowFlags kHubOculto = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool;
const Qt::WindowFlags kHubComBorda = Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The explicit hide() matters: a child never told to hide would come up with the hub's first
// show(). The hub owns the panel as its Qt child.
QFrame* novoPainel(QWidget* dono, const char* nome, int largura, int altura) {
  auto* p = new QFrame(dono);
  p->setObjectName(QString::fromLatin1(nome));
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Raised);
  p->setGeometry(0, 0, largura, altura);
  p->hide();
  return p;
}

QProgressBar* novoMedidor(QWidget* painel, const char* nome, int y, int largura) {
  auto* g = new QProgressBar(painel);
  g->setObjectName(QString::fromLatin1(nome));
  g->setGeometry(10, y, largura, 20);
  g->setRange(0, 100);
  g->setValue(0);
  return g;
}

QPushButton* novoBotao(QWidget* painel, const char* nome, const QString& texto, int x, int y) {
  auto* b = new QPushButton(texto, painel);
  b->setObjectName(QString::fromLatin1(nome));
  b->setGeometry(x, y, 85, 28);
  return b;
}

// Override cursors form a stack and each restore takes off one, so the loop goes on until none is
// left, however many were set.
void restaurarCursor() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace

// --- the panels ------------------------------------------------------------

void TFormProceda::MontaPaineis() {
  // PnProgresso stands for the whole set built here, so the methods that open a window can call
  // this each time. PnPreco is not in the set: MontaPainelPreco builds it when a price is first
  // looked up.
  if (PnProgresso) return;

  PnProgresso = novoPainel(this, "PnProgresso", 400, 70);
  GProgresso = novoMedidor(PnProgresso, "GProgresso", 10, 380);
  Passo = novoMedidor(PnProgresso, "Passo", 40, 380);

  PnAlerta = novoPainel(this, "PnAlerta", 200, 40);
  // Made before AlertaLabel so that it lies beneath the text: Qt stacks later siblings above
  // earlier ones.
  ImagemAlerta = new QLabel(PnAlerta);
  ImagemAlerta->setObjectName(QStringLiteral("ImagemAlerta"));
  ImagemAlerta->setScaledContents(true);
  AlertaLabel = new QLabel(PnAlerta);
  AlertaLabel->setObjectName(QStringLiteral("AlertaLabel"));
  AlertaLabel->move(8, 8);

  PnObservacao = novoPainel(this, "PnObservacao", 420, 230);
  LbObservacao = new QLabel(QStringLiteral("Descreva sua Observação"), PnObservacao);
  LbObservacao->setObjectName(QStringLiteral("LbObservacao"));
  LbObservacao->setGeometry(0, 0, 420, 30);
  LbObservacao->setAlignment(Qt::AlignCenter);
  LbObservacao->setAutoFillBackground(true);
  MemoDescricao = new QPlainTextEdit(PnObservacao);
  MemoDescricao->setObjectName(QStringLiteral("MemoDescricao"));
  MemoDescricao->setGeometry(10, 35, 400, 150);
  MemoObservacaoSiga = novoBotao(PnObservacao, "MemoObservacaoSiga", QStringLiteral("Siga"), 230, 195);
  MemoObservacaoSaida = novoBotao(PnObservacao, "MemoObservacaoSaida", QStringLiteral("Esc"), 325, 195);

  PnContagemEstoque = novoPainel(this, "PnContagemEstoque", 400, 110);
  ProgressoContagem = novoMedidor(PnContagemEstoque, "ProgressoContagem", 10, 380);
  EtapaContagem = novoMedidor(PnContagemEstoque, "EtapaContagem", 40, 380);
  ContagemEstoqueSiga = novoBotao(PnContagemEstoque, "ContagemEstoqueSiga", QStringLiteral("Siga"), 210, 72);
  ContagemEstoqueSaida = novoBotao(PnContagemEstoque, "ContagemEstoqueSaida", QStringLiteral("Esc"), 305, 72);

  PnOrdenaArquivo = novoPainel(this, "PnOrdenaArquivo", 420, 150);
  Ordenando = new QLabel(PnOrdenaArquivo);
  Ordenando->setObjectName(QStringLiteral("Ordenando"));
  Ordenando->setGeometry(10, 5, 400, 18);
  Progresso = novoMedidor(PnOrdenaArquivo, "Progresso", 28, 400);
  ReparandoProgresso = novoMedidor(PnOrdenaArquivo, "ReparandoProgresso", 53, 400);
  ProgressoTotal = novoMedidor(PnOrdenaArquivo, "ProgressoTotal", 78, 400);
  OrdenaSiga = novoBotao(PnOrdenaArquivo, "OrdenaSiga", QStringLiteral("Siga"), 230, 112);
  OrdenaSaida = novoBotao(PnOrdenaArquivo, "OrdenaSaida", QStringLiteral("Esc"), 325, 112);

  // Never shown: it holds a colour. colocarAviso reads its WindowText colour and gives it to the
  // notice's label.
  Cores = new QLabel(this);
  Cores->setObjectName(QStringLiteral("Cores"));
  Cores->hide();

  connect(MemoObservacaoSiga, &QPushButton::clicked, this, [this] { MemoObservacaoSigaClick(); });
  connect(MemoObservacaoSaida, &QPushButton::clicked, this, [this] { SaidaGeral(MemoObservacaoSaida); });
  connect(ContagemEstoqueSiga, &QPushButton::clicked, this, [this] { ContagemEstoqueSigaClick(); });
  connect(ContagemEstoqueSaida, &QPushButton::clicked, this, [this] { SaidaGeral(ContagemEstoqueSaida); });
  connect(OrdenaSaida, &QPushButton::clicked, this, [this] { OrdenaSaidaClick(); });

  // The note's keys, colours and mouse moves come through eventFilter.
  for (QWidget* w : {static_cast<QWidget*>(PnObservacao), static_cast<QWidget*>(MemoObservacaoSiga),
                     static_cast<QWidget*>(MemoObservacaoSaida), static_cast<QWidget*>(MemoDescricao),
                     MemoDescricao->viewport()}) {
    // Without tracking, Qt sends mouse moves only while a button is held. The editor's viewport is
    // in the list because it, not the editor, receives the moves over the text.
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
}

// Turns the one hub window into the window of the given panel: the other panels are hidden, then
// frame, title, size and place are set. It does not show the hub; the caller does that next, with
// show() or by running it modally.
void TFormProceda::mostrarPainel(QFrame* painel, bool borda, const QString& titulo, int largura, int altura, int topo,
                                 int esquerda) {
  // The panels are built at different times, PnPreco apart from the rest, so each pointer may
  // still be null here.
  for (QFrame* p : {PnProgresso, PnAlerta, PnObservacao, PnContagemEstoque, PnOrdenaArquivo, PnPreco})
    if (p && p != painel) p->hide();
  const Qt::WindowFlags flags = borda ? kHubComBorda : kHubOculto;
  // Changing the flags of a window hides it, which is why callers show the hub after this and not
  // before. The test spares a notice already up from being hidden between one text and the next.
  if (windowFlags() != flags) setWindowFlags(flags);
  if (windowTitle() != titulo) setWindowTitle(titulo);
  painel->move(0, 0);
  painel->show();
  setFixedSize(largura, altura);
  move(esquerda, topo);
}

// Centres by the panel's own height, the window being 20 pixels taller. On a 1920 x 1080 screen
// the 400 x 70 panel gives top (1080 - 70) / 2 = 505, left 760 and a window of 400 x 90.
void TFormProceda::AbreProgresso(const QString& titulo, int maximo, int passos, int passoAtual) {
  MontaPaineis();
  // The range goes before the value because QProgressBar ignores a value outside its range: with
  // step 5 of 8 set the other way round on a bar still at 0 to 3, the 5 would be lost.
  Passo->setRange(0, std::max(passos, 0));
  Passo->setValue(passoAtual);
  Passo->setVisible(passos >= 1);
  // A total of 0 or less makes the range 0 to 0, which Qt draws as a busy bar with no percentage.
  GProgresso->setRange(0, std::max(maximo, 0));
  GProgresso->setValue(0);
  const QSize tela = tamanhoTela();
  const int l = PnProgresso->width(), a = PnProgresso->height();
  mostrarPainel(PnProgresso, true, titulo, l, a + 20, (tela.height() - a) / 2, (tela.width() - l) / 2);
  show();
  PnProgresso->repaint();
  Esperar(2000);
  update();
}

namespace {

// The progress window's turns of the event loop: the first a tenth of a
// second after it is shown, then some thirty a second.
constexpr qint64 kPrimeiroTurnoProgressoMs = 100, kTurnoProgressoMs = 33;

}  // namespace

// Opens the sorting window and returns; the caller then does the work and calls TurnoDoProgresso
// as it goes. ProgressoTotal keeps its value from call to call, and OrdenaSaidaClick is what
// zeroes it.
void TFormProceda::MostrarProgresso(const QString& detalhe, const QString& titulo, int topo, int maximo) {
  MontaPaineis();
  const QColor cor = Vizinhos().CorSolida();
  for (QProgressBar* g : {Progresso, ReparandoProgresso, ProgressoTotal}) {
    QPalette p = g->palette();
    p.setColor(QPalette::Highlight, cor);
    if (g == Progresso) {
      p.setColor(QPalette::Text, cor);
      p.setColor(QPalette::WindowText, cor);
    }
    g->setPalette(p);
  }
  Ordenando->clear();
  Progresso->setValue(0);
  // Without a positive total the bar keeps the maximum it had from the call before.
  if (maximo > 0) Progresso->setMaximum(maximo);
  ReparandoProgresso->setValue(0);
  const QSize tela = tamanhoTela();
  const int l = PnOrdenaArquivo->width(), a = PnOrdenaArquivo->height();
  mostrarPainel(PnOrdenaArquivo, true, titulo + QLatin1Char(' ') + detalhe, l, a + 20, topo, (tela.width() - l) / 2);
  show();
  m_proximoTurnoProgresso = QDeadlineTimer(kPrimeiroTurnoProgressoMs).deadline();
}

// Cheap enough for a tight loop: until the stored time is reached it returns after one clock
// reading. The stored value is an absolute deadline on the clock QDeadlineTimer uses, so it can
// only be compared with another deadline().
void TFormProceda::TurnoDoProgresso() {
  if (QDeadlineTimer::current().deadline() < m_proximoTurnoProgresso) return;
  // User input is handled too, so a click on Esc runs OrdenaSaidaClick inside this call. The loop
  // that called must expect the window to be closed when it gets control back.
  QCoreApplication::processEvents();
  // Counted from the end of the turn, not its start: a turn begun at 100 ms that takes 20 ms puts
  // the next one at 153 ms, so slow painting cannot fill the loop's time.
  m_proximoTurnoProgresso = QDeadlineTimer(kTurnoProgressoMs).deadline();
}

// The window that had the keys when a notice came up: they go back to it
// when the notice goes (a notice only tells, it never keeps the keyboard).
static QPointer<QWidget>& JanelaAntesDoAviso() {
  // A QPointer turns null if the window is destroyed while the notice is up, and FecharAviso then
  // leaves the focus alone.
  static QPointer<QWidget> janela;
  return janela;
}

namespace {

// A frame of the notices of a series: at most one is painted in each (ten
// a second are more than anyone reads).
constexpr qint64 kQuadroAvisoMs = 100;
// Invalid until first started, which AvisoDePasso takes to mean that no notice has been painted
// yet.
QElapsedTimer& UltimoAvisoPintado() {
  static QElapsedTimer t;
  return t;
}
// The latest text the notices of a series left for the event loop's next
// turn, and the hub's timer that takes it there (null until a series first
// leaves one).
QString& AvisoPendente() {
  static QString texto;
  return texto;
}
QPointer<QTimer>& ProximoTurnoDoAviso() {
  static QPointer<QTimer> t;
  return t;
}
// The size of the notice's label for each text it has shown in its font (a
// series repeats a few): measured once.
QSize& MedidaDoAviso(const QString& texto, const QFont& fonte) {
  // A text not yet measured is inserted with an invalid size, which isEmpty() reports, so
  // colocarAviso knows it must measure and writes the result through the reference. Use the
  // reference at once: the next insertion or a change of font can invalidate it.
  static QHash<QString, QSize> medidas;
  static QFont medidasEm;
  if (fonte != medidasEm) {
    medidas.clear();
    medidasEm = fonte;
  }
  return medidas[texto];
}

// The notice taken down, the keys back with the window that had them.
void FecharAviso(TFormProceda& hub) {
  // A text still waiting for the loop's next turn would otherwise bring the notice back after it
  // was closed.
  if (ProximoTurnoDoAviso()) ProximoTurnoDoAviso()->stop();
  hub.AlertaLabel->clear();
  hub.PnAlerta->hide();
  hub.close();
  QPointer<QWidget>& antes = JanelaAntesDoAviso();
  // While a modal window is up the keys belong to it, so the earlier window is not activated then.
  if (antes && antes != &hub && antes->isVisible() && !QApplication::activeModalWidget()) antes->activateWindow();
  // Forgotten so that the next notice records the window active at that time.
  antes = nullptr;
}

}  // namespace

// The notice's text put up, the window sized to it and shown; not painted.
void TFormProceda::colocarAviso(const QString& mensagem) {
  // The text being put up replaces one left waiting, which would otherwise overwrite it a turn
  // later.
  if (ProximoTurnoDoAviso()) ProximoTurnoDoAviso()->stop();
  // The hub itself is not recorded: in a series it may already be the active window, and the
  // window to return to would be lost.
  if (QWidget* ativa = QApplication::activeWindow(); ativa && ativa != this) JanelaAntesDoAviso() = ativa;
  const QColor cor = Cores->palette().color(QPalette::WindowText);
  if (AlertaLabel->palette().color(QPalette::WindowText) != cor) {
    QPalette p = AlertaLabel->palette();
    p.setColor(QPalette::WindowText, cor);
    AlertaLabel->setPalette(p);
  }
  // The blanks are part of the key in MedidaDoAviso, so the measure is looked up with the padded
  // text.
  const QString texto = QLatin1Char(' ') + mensagem + QLatin1Char(' ');
  AlertaLabel->setText(texto);
  QSize& medida = MedidaDoAviso(texto, AlertaLabel->font());
  if (medida.isEmpty()) {
    AlertaLabel->adjustSize();
    medida = AlertaLabel->size();
  } else {
    AlertaLabel->resize(medida);
  }
  // The label sits at 8, 8, so 16 more pixels leave the same margin on all sides: a label of 184 x
  // 24 gives a panel of 200 x 40.
  const int l = AlertaLabel->width() + 16, a = AlertaLabel->height() + 16;
  PnAlerta->resize(l, a);
  ImagemAlerta->setGeometry(0, 0, l, a);
  const QSize tela = tamanhoTela();
  mostrarPainel(PnAlerta, false, QString(), l, a, (tela.height() - a) / 2, (tela.width() - l) / 2);
  show();
}

// Puts the text up and paints it before returning, so it is seen even if the caller then blocks
// the event loop. An empty text takes the notice down.
void TFormProceda::Aviso(const QString& mensagem) {
  MontaPaineis();
  if (mensagem.isEmpty()) {
    FecharAviso(*this);
  } else {
    colocarAviso(mensagem);
    // repaint() paints at once, where update() would wait for the loop. The frame clock starts
    // here too, so an AvisoDePasso right after this one counts as within the frame.
    PnAlerta->repaint();
    UltimoAvisoPintado().start();
  }
  QCoreApplication::processEvents();
  if (mensagem.toLower().contains(QLatin1String("criando"))) Esperar(1000);
}

void TFormProceda::AvisoDePasso(const QString& mensagem) {
  MontaPaineis();
  QPointer<QTimer>& turno = ProximoTurnoDoAviso();
  // Read before colocarAviso, which shows the window: afterwards a window just shown could not be
  // told from one already up.
  const bool noAr = isVisible() && !PnAlerta->isHidden();
  if (mensagem.isEmpty()) {
    // A notice up is taken down as `Aviso` takes it down, at once: the keys
    // typed meanwhile, queued for the window that had them, must find it
    // shown again when the loop reads them. A text left for the loop's turn,
    // never put up, goes with it.
    if (turno) turno->stop();
    if (noAr) Aviso(QString());
    return;
  }
  QElapsedTimer& pintado = UltimoAvisoPintado();
  // With texts at 0, 40 and 120 ms and no loop turn between them, the first is painted, the second
  // is left waiting and the third is painted. colocarAviso stops the timer, so the second never
  // shows.
  if (!pintado.isValid() || pintado.hasExpired(kQuadroAvisoMs)) {
    // A new frame: the text put up and painted now. A window up already is
    // put on the screen by its painting alone; one just shown is painted
    // when it is exposed, in a turn of the loop that leaves the keys typed
    // meanwhile queued for their window.
    colocarAviso(mensagem);
    pintado.start();
    if (noAr)
      PnAlerta->repaint();
    else
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return;
  }
  // Within the frame: left for the loop's next turn.
  AvisoPendente() = mensagem;
  // Made once and kept, with the hub as parent. The handler reads AvisoPendente when it fires
  // instead of holding a copy, so of several texts left within a frame the latest is shown.
  if (!turno) {
    turno = new QTimer(this);
    turno->setSingleShot(true);
    turno->callOnTimeout(this, [this] {
      colocarAviso(AvisoPendente());
      PnAlerta->update();
      UltimoAvisoPintado().start();
    });
  }
  // A timer already running needs no restart, since it will pick up the new text.
  if (!turno->isActive()) turno->start(0);
}

// The answer is whatever MemoDescricao holds once the window closes: Siga leaves the text, Esc and
// the Escape key empty it. A caller therefore cannot tell leaving from confirming an empty note.
void TFormProceda::PedeObservacao(const QString& titulo, int cor, int topo) {
  MontaPaineis();
  MemoDescricao->clear();
  LbObservacao->setText(titulo);
  QPalette p = LbObservacao->palette();
  p.setColor(QPalette::Window, CorDoValor(cor));
  LbObservacao->setPalette(p);
  const int l = PnObservacao->width(), a = PnObservacao->height();
  mostrarPainel(PnObservacao, false, QString(), l, a, topo, (tamanhoTela().width() - l) / 2);
  ExecutarJanelaModal(this);
}

// The mode decides who drives the window. MODAL runs it modally, LUME shows it and returns, and
// anything else asks the question at once and starts the count only on the answer SIM.
void TFormProceda::AbreContagemEstoque(const QString& modo, int deslocamento, int contagem) {
  MontaPaineis();
  ProgressoContagem->setValue(0);
  EtapaContagem->setValue(0);
  PnProgresso->hide();
  const QSize tela = tamanhoTela();
  const int l = PnContagemEstoque->width(), a = PnContagemEstoque->height();
  // Half of Altura moves the window down, and text that is no number counts as 0. With a height of
  // 1080, the 110-pixel panel and Altura at 60: (1080 - 130) / 2 + 30 = 505.
  const int topo = (tela.height() - a - 20) / 2 + Altura.Text.toInt() / 2;
  const int esquerda = (tela.width() - l) / 2 + deslocamento / 2;
  mostrarPainel(PnContagemEstoque, true, QStringLiteral("Contagem de Estoque"), l, a + 20, topo, esquerda);
  if (modo == QLatin1String("MODAL")) {
    ExecutarJanelaModal(this);
    return;
  }
  show();
  if (modo == QLatin1String("LUME")) return;
  const QString resposta = MostrarMensagem(QStringLiteral("deseja fazer contagem de estoque automatica ?"),
                                           QStringLiteral("Responda"), QStringLiteral("?"), 0, CorMensagem::Amarelo,
                                           contagem);
  if (resposta == QLatin1String("SIM"))
    ContagemEstoqueSigaClick();
  else
    close();
}

// --- buttons and events of the windows --------------------------------------

void TFormProceda::SaidaGeral(QObject* sender) {
  // Both Esc buttons come here, but only the note's own button discards the text.
  if (MemoDescricao && sender == MemoObservacaoSaida) MemoDescricao->clear();
  close();
}

void TFormProceda::MemoObservacaoSigaClick() { close(); }

void TFormProceda::ContagemEstoqueSigaClick() {
  // The window is closed after the call returns, so the panel with its bars stays up while the
  // call runs.
  Vizinhos().ContagemEstoque();
  close();
}

// Also reached from Escape through KeyPress. The override cursors are all removed, since the
// sorting may be left halfway with a wait cursor still set.
void TFormProceda::OrdenaSaidaClick() {
  MontaPaineis();
  Progresso->setValue(0);
  ProgressoTotal->setValue(0);
  PnOrdenaArquivo->hide();
  restaurarCursor();
  close();
}

void TFormProceda::SairClick() { close(); }

void TFormProceda::MouseHelpClick() { ChamaAjuda(QStringLiteral("COMOUSAR")); }

// The widget's objectName is the help topic, so renaming a widget changes the topic asked for.
void TFormProceda::Socorro(QWidget* componente, Qt::MouseButton botao) {
  if (componente && botao == Qt::RightButton) ChamaAjuda(componente->objectName());
}

// Returns true for Escape alone, which tells keyPressEvent and eventFilter to keep the key to
// themselves. Other keys just restart the film's time and go on to the widget.
bool TFormProceda::KeyPress(int tecla) {
  ReiniciarTempoFilme();
  if (tecla != Qt::Key_Escape) return false;
  Vizinhos().InterromperCriacaoTabelas();
  // close() hides every panel through FormClose, so the tests that follow find them hidden and the
  // window is not closed twice.
  if (PnObservacao && !PnObservacao->isHidden()) {
    MemoDescricao->clear();
    close();
  }
  if (PnOrdenaArquivo && !PnOrdenaArquivo->isHidden()) OrdenaSaidaClick();
  // The stock count's question is left as its "Sair" leaves it.
  if (PnContagemEstoque && !PnContagemEstoque->isHidden()) close();
  return true;
}

void TFormProceda::MouseMove() { ReiniciarTempoFilme(); }

void TFormProceda::CorEntrada() {
  QPalette p = MemoDescricao->palette();
  p.setColor(QPalette::Base, CorDoValor(0x80FFFF));
  MemoDescricao->setPalette(p);
}

void TFormProceda::CorSaida() {
  QPalette p = MemoDescricao->palette();
  // The normal colour is taken from the application's palette, not remembered by CorEntrada, so a
  // repeated focus event cannot leave the wrong one behind.
  p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
  MemoDescricao->setPalette(p);
}

void TFormProceda::FormClose() {
  for (QFrame* p : {PnProgresso, PnAlerta, PnObservacao, PnContagemEstoque, PnOrdenaArquivo, PnPreco})
    if (p) p->hide();
  if (windowFlags() != kHubOculto) setWindowFlags(kHubOculto);
}

// close() and the title bar's button both arrive here, so whichever way the window goes its panels
// are hidden and the frameless flags restored.
void TFormProceda::closeEvent(QCloseEvent* evento) {
  FormClose();
  evento->accept();
}

void TFormProceda::keyPressEvent(QKeyEvent* evento) {
  if (!KeyPress(evento->key())) QWidget::keyPressEvent(evento);
}

bool TFormProceda::eventFilter(QObject* objeto, QEvent* evento) {
  // The pointer is tested first because the filter can run with no memo built. Editor and viewport
  // count as one, as events of the note may reach either.
  const bool memo = MemoDescricao && (objeto == MemoDescricao || objeto == MemoDescricao->viewport());
  switch (evento->type()) {
    case QEvent::KeyPress:
      if (memo && KeyPress(static_cast<QKeyEvent*>(evento)->key())) return true;
      break;
    case QEvent::FocusIn:
      if (memo) CorEntrada();
      break;
    case QEvent::FocusOut:
      if (memo) CorSaida();
      break;
    case QEvent::MouseMove:
      MouseMove();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(objeto, evento);
}

// --- form utilities -----------------------------------------------------------

void TFormProceda::FocaControle(QWidget* controle) {
  if (controle && controle->isEnabled() && controle->isVisible() && controle->focusPolicy() != Qt::NoFocus)
    controle->setFocus();
}

// Width and height are those of the area to centre in: a 420 x 230 panel in 800 x 600 goes to 190,
// 185. Even with a null panel the wait cursors are removed.
void TFormProceda::CentralizaPainel(QWidget* painel, QWidget* foco, int largura, int altura, bool mostrar) {
  restaurarCursor();
  if (!painel) return;
  painel->setEnabled(true);
  painel->move((largura - painel->width()) / 2, (altura - painel->height()) / 2);
  if (!mostrar) return;
  painel->show();
  painel->setEnabled(true);
  // Comes after show(), because FocaControle refuses a control that is not visible.
  FocaControle(foco);
}

namespace {

// The scale divisor for a screen (100/D grows the form when D < 100); 0: no
// scaling; -1: the small 640-wide screen, which changes the font instead.
int divisorVideo(int largura, int altura) {
  // Exact sizes are looked up first, so 1366 x 768 gives 90 although its ratio of 1.78 would give
  // 70 further down.
  static const struct {
    int largura, altura, divisor;
  } tabela[] = {{1600, 900, 70},  {1440, 900, 70},  {1366, 768, 90},  {1360, 768, 85}, {1280, 800, 80},
                {1280, 768, 85},  {1280, 720, 90},  {1024, 768, 83},  {960, 600, 107}, {800, 600, 112}};
  for (const auto& l : tabela)
    if (l.largura == largura && l.altura == altura) return l.divisor;
  if (largura == 640) return -1;
  // Sizes not in the table go by their shape: 1920 x 1080 is 1.78 and gives 70, 1280 x 1024 is
  // 1.25 and is not scaled. A height of 0 gives ratio 0 instead of a division by zero.
  const double razao = altura > 0 ? double(largura) / altura : 0;
  if (razao > 1.7) return 70;
  if (razao > 1.6) return 80;
  return 0;
}

// With divisor 80 a width of 200 becomes 250; with 107 it shrinks to 187. The divisor must not be
// 0, and TipoVideo returns before scaling in that case.
int escala(int valor, int divisor) { return qRound(double(valor) * 100 / divisor); }

// A font holds its size in points or in pixels, and the unused one reads -1, hence the two
// branches.
void escalarFonte(QWidget* w, int divisor) {
  QFont f = w->font();
  if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * 100 / divisor);
  else if (f.pixelSize() > 0)
    f.setPixelSize(escala(f.pixelSize(), divisor));
  w->setFont(f);
}

}  // namespace

// Scales the form in place from its present sizes, so a second call scales again: with divisor 80,
// 200 becomes 250 and then 313. A width or height of 0 or less means the real screen.
void TFormProceda::TipoVideo(QWidget* form, int largura, int altura) {
  if (!form) return;
  if (largura <= 0 || altura <= 0) {
    const QSize tela = tamanhoTela();
    largura = tela.width();
    altura = tela.height();
  }
  // Qt paints every widget double-buffered and a plain form has no scroll
  // range, so only the formats and the scale are left to set.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

  const int divisor = divisorVideo(largura, altura);
  if (divisor == -1) {
    form->setFont(QFont(QStringLiteral("Sans Serif"), 7));
    return;
  }
  if (divisor == 0) return;
  // Children inherit the form's font unless they set their own.
  const QList<QWidget*> filhos = form->findChildren<QWidget*>();
  for (QWidget* w : filhos) {
    // A child that is a window of its own is placed in screen coordinates, not within the form.
    if (w->isWindow()) continue;
    const QRect g = w->geometry();
    w->setGeometry(escala(g.x(), divisor), escala(g.y(), divisor), escala(g.width(), divisor),
                   escala(g.height(), divisor));
    if (w->testAttribute(Qt::WA_SetFont)) escalarFonte(w, divisor);
  }
  // The form comes last: were its font scaled first, a child that sets only boldness would inherit
  // the new size and then be scaled again.
  escalarFonte(form, divisor);
  form->resize(escala(form->width(), divisor), escala(form->height(), divisor));
}

void TFormProceda::PreparaFormulario(QWidget*) {}

void TFormProceda::MostraTeclasStatus(QLabel* painelMaiusculas, QLabel* painelNumerico) {
  const EstadoTravas travas = LerTravasTeclado();
  if (painelMaiusculas)
    painelMaiusculas->setText(travas.Maiusculas ? QStringLiteral("MAIÚSCULAS") : QStringLiteral("minúsculas"));
  if (painelNumerico) painelNumerico->setText(travas.Numerico ? QStringLiteral("NUM") : QString());
}

QWidget* TFormProceda::ControleVisivel(QWidget* edit, QWidget* check) {
  // Compares the exact class, so a class derived from QLineEdit gives null too, where qobject_cast
  // would accept it.
  if (!edit || edit->metaObject() != &QLineEdit::staticMetaObject) return nullptr;
  return edit->isHidden() ? check : edit;
}

bool TFormProceda::FormAberto(QWidget* form, Qt::WindowState estado) {
  // The pointer is only compared with the list, not followed, until it is found there. Hidden
  // windows are in the list as well, so a form that exists but is not shown also gives true.
  if (!form || !QApplication::topLevelWidgets().contains(form)) return false;
  form->setWindowState(estado);
  form->raise();
  form->activateWindow();
  return true;
}

// Acts on every window whose title contains the text, case included: "Estoque" also finds
// "Contagem de Estoque". An empty text matches all titled windows. FormComTitulo asks for the
// whole title instead.
bool TFormProceda::FormularioAberto(const QString& titulo, Qt::WindowState estado, bool fechar) {
  bool achou = false;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const QString t = w->windowTitle();
    if (!w->isWindow() || t.isEmpty() || !t.contains(titulo)) continue;
    achou = true;
    if (fechar) {
      w->close();
    } else {
      if (QWidget* foco = w->focusWidget()) foco->clearFocus();
      w->setWindowState(estado);
    }
  }
  return achou;
}

bool TFormProceda::FormComTitulo(const QString& titulo) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isWindow() && w->windowTitle() == titulo) return true;
  return false;
}

void TFormProceda::ChamaCalculadora(const QString& modo) {
  Vizinhos().Calculadora(TopoCalculadora, EsquerdaCalculadora, modo != QLatin1String("N"));
}

void TFormProceda::ChamaAjuda(const QString& topico) { Vizinhos().MontaHelp(topico); }

// The column given by coluna gets the fixed pair of colours and the others the caller's; -1 marks
// none. A title item made here is given the number c + 1, as Qt itself shows for a column without
// one, so the title does not go blank.
void DestacarTituloGrade(QAbstractItemView* grade, int corTitulo, int corFonteTitulo, int coluna) {
  QAbstractItemModel* modelo = grade ? grade->model() : nullptr;
  if (!modelo) return;
  auto* tabela = qobject_cast<QTableWidget*>(grade);
  for (int c = 0; c < modelo->columnCount(); ++c) {
    const bool ordem = c == coluna;
    // A table widget keeps title colours only on a title item of its own.
    if (tabela && !tabela->horizontalHeaderItem(c))
      tabela->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::number(c + 1)));
    modelo->setHeaderData(c, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    modelo->setHeaderData(c, Qt::Horizontal, QBrush(CorDoValor(ordem ? 0x008000 : corTitulo)), Qt::BackgroundRole);
    modelo->setHeaderData(c, Qt::Horizontal, QBrush(CorDoValor(ordem ? 0xFFFFFF : corFonteTitulo)),
                          Qt::ForegroundRole);
  }
}

QPoint PosicaoCalendario(const QSize& tela, const QSize& painel, int topo, int esquerda) {
  if (topo == 0) return {(tela.width() - painel.width()) / 2, (tela.height() - painel.height()) / 2};
  // Leaves 20 pixels free at the bottom or moves up. On a 1080-pixel screen a 200-pixel calendar
  // asked for at 900 would need 1120, so it goes to 855.
  const int y = tela.height() < topo + painel.height() + 20 ? tela.height() - painel.height() - 25 : topo;
  // The 5-pixel margin counts too, so the whole calendar stays on the screen.
  const int x = tela.width() < esquerda + 5 + painel.width() ? tela.width() - painel.width() - 5 : esquerda + 5;
  return {x, y};
}

void AbrirCalendario(QWidget* controle, QDate* campo, int topo, int esquerda) {
  // Read as a Qt property, so it works for any kind of editor; a widget without it gives false and
  // the calendar opens.
  if (controle && controle->property("readOnly").toBool()) {
    const QString apelido = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
    MostrarMensagem(apelido + QStringLiteral(", esse campo está em modo apenas leitura não pode ser alterado !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, controle);
    return;
  }
  if (FormProceda) {
    FormProceda->ControleData = controle;
    FormProceda->CampoData = campo;
  }
  const QSize tela = tamanhoTela();
  // The calendar's size is not known here, so a function is passed that works out the place from
  // it. It captures by value and needs nothing of this call after it returns.
  Vizinhos().Calendario([tela, topo, esquerda](const QSize& painel) {
    return PosicaoCalendario(tela, painel, topo, esquerda);
  });
}

void AbrirTeclado(QWidget* controle, int topo, int esquerda, const QString& modo, const QString& forcar) {
  if (forcar == QLatin1String("S") || Vizinhos().OpcaoAtiva(QStringLiteral("UsoTouchScreen")))
    Vizinhos().Teclado(controle, topo, esquerda, modo);
}

bool PedirLiberacao(const QString& titulo, const QString& funcao, const QString& assunto, bool justificar, int cor,
                    double desconto, const QString& textoMemo) {
  return Vizinhos().LiberacaoAutorizacao(titulo, funcao, assunto, justificar, cor, desconto, textoMemo);
}

void TFormProceda::ConverteAcentosHtml() {
  MontaPaineis();
  // Replaces whatever the note's editor held, and the converted lines stay there for the caller to
  // read.
  MemoDescricao->setPlainText(AcentosHtml(MemoApoio).join(QLatin1Char('\n')));
}
