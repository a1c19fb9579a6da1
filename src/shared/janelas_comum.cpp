#include "shared/janelas_comum.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include "shared/mensagem.h"
#include "shared/moldura_janela.h"
#include "shared/proceda.h"

QColor CorDoValor(int valor) { return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF); }

namespace {

// Ends a local event loop when the watched window is hidden or destroyed.
class FimDoModal : public QObject {
public:
  explicit FimDoModal(QEventLoop* laco) : m_laco(laco) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Hide || evento->type() == QEvent::Close) m_laco->quit();
    return QObject::eventFilter(objeto, evento);
  }

private:
  QEventLoop* m_laco;
};

// The window manager told the owner of a plain window shown, over which it
// keeps it (WM_TRANSIENT_FOR): the X11 platform writes it only for a
// dialog's kind of window and deletes it at each show of any other. Making
// the window a dialog instead remakes a window already shown, hiding and
// showing it again, and the keys would not come back to it as before.
void dizerDonoAoGerenciador(QWidget* janela) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || janela->windowType() != Qt::Window) return;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* conexao = x11 ? x11->connection() : nullptr;
  QWindow* w = janela->windowHandle();
  QWindow* dono = w ? w->transientParent() : nullptr;
  if (!conexao || !dono || !w->handle() || !dono->handle()) return;
  const auto idDono = static_cast<xcb_window_t>(dono->winId());
  xcb_change_property(conexao, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                      XCB_ATOM_WINDOW, 32, 1, &idDono);
  xcb_flush(conexao);
}

}  // namespace

void ExecutarJanelaModal(QWidget* janela) {
  QPointer<QWidget> alvo(janela);
  // The window that asked: the answer's window stands over it (a window
  // manager keeps a transient window above its owner, even above a
  // full-screen register that stays on top) and it has the keys back after.
  // A window opened again (the calculator is one for the whole program)
  // belongs to the window that asks this time.
  const QPointer<QWidget> dono = QApplication::activeWindow();
  if (dono && dono != janela && janela->isWindow() && !janela->parentWidget()) {
    janela->winId();
    if (QWindow* w = janela->windowHandle(); w && dono->windowHandle() && w->transientParent() != dono->windowHandle())
      w->setTransientParent(dono->windowHandle());
  }
  // An asker that stays on top lies in the window manager's upper layer,
  // where a transient of the normal layer is kept below it: the answer's
  // window stays on top with it while open. Set on its native window alone:
  // a change of the widget's flags remakes that window, losing its owner
  // and the field that had the cursor.
  const bool noTopo = dono && dono != janela && janela->isWindow() &&
                      dono->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                      !janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (noTopo) {
    janela->winId();
    if (QWindow* w = janela->windowHandle()) w->setFlag(Qt::WindowStaysOnTopHint, true);
  }
  QEventLoop laco;
  FimDoModal filtro(&laco);
  janela->setWindowModality(Qt::ApplicationModal);
  janela->installEventFilter(&filtro);
  QObject::connect(janela, &QObject::destroyed, &laco, &QEventLoop::quit);
  janela->show();
  dizerDonoAoGerenciador(janela);
  janela->raise();
  janela->activateWindow();
  if (janela->isVisible()) laco.exec();
  if (alvo) {
    alvo->removeEventFilter(&filtro);
    if (!alvo->isVisible()) alvo->setWindowModality(Qt::NonModal);
    if (noTopo && !alvo->isVisible() && alvo->windowHandle()) alvo->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, false);
  }
  const QWidget* ativa = QApplication::activeWindow();
  if (dono && dono->isVisible() && (!ativa || ativa == alvo || !ativa->isVisible())) dono->activateWindow();
}

namespace {
std::function<void(int)>& esperaDefinida() {
  static std::function<void(int)> espera;
  return espera;
}
}  // namespace

void DefinirEspera(std::function<void(int milissegundos)> espera) { esperaDefinida() = std::move(espera); }

void Esperar(int milissegundos) {
  if (esperaDefinida()) {
    esperaDefinida()(milissegundos);
    return;
  }
  QElapsedTimer relogio;
  relogio.start();
  // A timer wakes the loop at the end; until then it sleeps between events
  // instead of asking for them again and again.
  QTimer despertador;
  despertador.setSingleShot(true);
  despertador.start(milissegundos);
  while (relogio.elapsed() < milissegundos && despertador.isActive())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

namespace {
// The mark on the panel a register put away, which alone comes back.
constexpr char kPainelRecolhido[] = "recolhidoPeloCaixa";

template <typename F>
void comPainelMensageiro(F f) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("TQuorellUsuario")) f(w);
}
}  // namespace

// Hidden, not minimised: shown again it keeps away from the keys (it shows
// without activating), where a window brought back from minimised is given
// them by the window manager, and the register's asker would lose them.
bool RecolherPainelMensageiro() {
  bool recolhido = false;
  comPainelMensageiro([&recolhido](QWidget* w) {
    if (!w->isVisible() || w->isMinimized()) return;
    w->setProperty(kPainelRecolhido, true);
    w->hide();
    recolhido = true;
  });
  return recolhido;
}

void DevolverPainelMensageiro(QWidget* quemAbriu) {
  comPainelMensageiro([](QWidget* w) {
    if (!w->property(kPainelRecolhido).toBool()) return;
    w->setProperty(kPainelRecolhido, QVariant());
    w->show();
  });
  if (quemAbriu && quemAbriu->isVisible()) quemAbriu->activateWindow();
}

QSize MolduraDaJanela(const QWidget* janela) {
  const QSize propria = janela->frameGeometry().size() - janela->size();
  if (!propria.isEmpty()) return propria;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (w == janela || !w->isVisible() || w->isFullScreen() || w->windowFlags().testFlag(Qt::FramelessWindowHint))
      continue;
    const QSize outra = w->frameGeometry().size() - w->size();
    if (!outra.isEmpty()) return outra;
  }
  return propria;
}

QWidget* VirarPaginaPeloTeclado(QTabWidget* paginas, bool voltar) {
  const int n = paginas->count();
  if (n == 0) return nullptr;
  int i = paginas->currentIndex();
  for (int passo = 0; passo < n; ++passo) {
    i = (i + (voltar ? n - 1 : 1)) % n;
    if (paginas->isTabEnabled(i) && paginas->isTabVisible(i)) break;
  }
  paginas->setCurrentIndex(i);
  QWidget* pagina = paginas->currentWidget();
  for (QWidget* w = pagina->nextInFocusChain(); w && w != pagina; w = w->nextInFocusChain())
    if (pagina->isAncestorOf(w) && w->isVisibleTo(pagina) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return w;
    }
  return nullptr;
}

void ReiniciarTempoFilme() {
  if (!FormProceda) return;
  FormProceda->TempoFilme.stop();
  // A duration of 0 means no inactivity film: a timer of 0 ms would fire at
  // every key and mouse move.
  if (FormProceda->TempoFilme.interval() > 0) FormProceda->TempoFilme.start();
}

void AvisarIndisponivel(const QString& funcao) {
  MostrarMensagem(funcao + QStringLiteral(" não está disponível nesta instalação !!!"), QStringLiteral("Atenção"),
                  QStringLiteral("OK"), 0, CorMensagem::Azul);
}

bool ListaAoChegar(QWidget* campo, const QFocusEvent* evento) {
  const bool levado = campo->property(kListaAoChegar).toBool();
  campo->setProperty(kListaAoChegar, QVariant());
  const Qt::FocusReason razao = evento->reason();
  return levado || (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason);
}

bool TrocarAbaPelasTeclas(QTabWidget* abas, QWidget* foco, int tecla, Qt::KeyboardModifiers modificadores) {
  if (!abas || !foco || foco == abas || !(modificadores & Qt::ControlModifier) || (modificadores & Qt::AltModifier) ||
      !abas->isAncestorOf(foco) || abas->count() < 2)
    return false;
  const bool avancar = tecla == Qt::Key_PageDown || (tecla == Qt::Key_Tab && !(modificadores & Qt::ShiftModifier));
  const bool voltar = tecla == Qt::Key_PageUp || tecla == Qt::Key_Backtab ||
                      (tecla == Qt::Key_Tab && (modificadores & Qt::ShiftModifier));
  if (!avancar && !voltar) return false;
  // The tab widget's own keys, as it takes them from a line box.
  QKeyEvent troca(QEvent::KeyPress, avancar ? Qt::Key_Tab : Qt::Key_Backtab,
                  avancar ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
  const int antes = abas->currentIndex();
  QCoreApplication::sendEvent(abas, &troca);
  return abas->currentIndex() != antes;
}

void SetasDasAbasSemFoco(QTabWidget* abas) {
  for (QToolButton* seta : abas->tabBar()->findChildren<QToolButton*>()) seta->setFocusPolicy(Qt::NoFocus);
}
