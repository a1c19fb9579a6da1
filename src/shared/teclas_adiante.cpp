#include "shared/teclas_adiante.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

// A key handed to a window as the window system hands it (its shortcuts
// first, then the focused widget): QtGui's own entry for synthetic keys.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* janela, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mod,
                                    const QString& texto, bool repetida, ushort vezes);

namespace {

// The longest a key waits for a list or a window to have the keys.
constexpr qint64 kEsperaMaxima = 1500;

struct TTecla {
  QEvent::Type Tipo;
  int Codigo;
  Qt::KeyboardModifiers Modificadores;
  QString Texto;
  bool Repetida;
  ushort Vezes;
  QPointer<QWidget> Alvo;
};

// One filter on the application while a list is on its way or keys are
// held: every key is held behind those already held (the order typed is
// kept whatever window they reached), and handed on one by one to the
// window that has the keys once the one awaited has them.
class TTeclasAdiante : public QObject {
public:
  explicit TTeclasAdiante(QObject* dono) : QObject(dono) {
    m_relogio.setSingleShot(true);
    connect(&m_relogio, &QTimer::timeout, this, [this] { Passo(); });
  }

  std::deque<TTecla> Fila;

  void Esperar(QWidget* esperada, QWidget* antes, bool aCaminho, QWidget* campo) {
    m_esperada = esperada;
    m_aCaminho = aCaminho;
    m_campo = campo;
    m_antes = antes;
    m_desde.restart();
    Instalar();
  }
  // The keys wait for `janela` too; a list already on its way in it (its
  // field took the focus as the list before closed) is still awaited.
  void EsperarJanela(QWidget* janela, QWidget* antes) {
    m_esperada = janela;
    m_antes = antes;
    m_desde.restart();
    Instalar();
  }
  void ListaNaoVeio(QWidget* campo) {
    if (!m_aCaminho || (m_campo && m_campo != campo)) return;
    m_aCaminho = false;
    Agendar();
  }
  void Chegou(QWidget* janela) {
    if (m_esperada != janela) return;
    m_esperada = nullptr;
    Agendar();
  }
  QWidget* Esperada() const { return m_esperada; }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::ShortcutOverride) return false;
    // The keyboard's keys only: a key a routine sends a widget of its own
    // goes where it is sent.
    if (!evento->spontaneous() || !qobject_cast<QWidget*>(objeto)) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    if (m_entregando && m_entregando->Codigo == k->key() &&
        (tipo == QEvent::ShortcutOverride ? QEvent::KeyPress : tipo) == m_entregando->Tipo)
      return false;
    if (Fila.empty() && !Esperando()) return false;
    // The key itself comes next and is held: no shortcut takes it now.
    if (tipo == QEvent::ShortcutOverride) {
      evento->accept();
      return true;
    }
    Fila.push_back({tipo, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), static_cast<ushort>(k->count()),
                    QPointer<QWidget>(static_cast<QWidget*>(objeto))});
    Agendar();
    return true;
  }

  // The keys held handed on while nothing is awaited; a key that moves the
  // focus lets the new field settle first (its list, asked from its
  // focus-in, opens before the next key).
  void Passo() {
    m_agendado = false;
    while (!Fila.empty()) {
      QWidget* janela = JanelaDaVez();
      if (!janela) return Aguardar();
      const QPointer<QWidget> focoAntes = QApplication::focusWidget();
      TTecla tecla = std::move(Fila.front());
      Fila.pop_front();
      Entregar(janela, tecla);
      if (Esperando() || QApplication::focusWidget() != focoAntes) {
        if (!Fila.empty()) Agendar();
        break;
      }
    }
    if (Fila.empty() && !Esperando()) Desinstalar();
  }

private:
  QPointer<QWidget> m_esperada, m_campo, m_antes;
  bool m_aCaminho = false;
  QElapsedTimer m_desde;
  QTimer m_relogio;
  bool m_agendado = false;
  bool m_instalado = false;
  const TTecla* m_entregando = nullptr;

  bool Esperando() {
    if (m_esperada && QApplication::activeWindow() == m_esperada) m_esperada = nullptr;
    // The focus moved off the field meanwhile (a click, the window's own
    // routine): no list comes for it.
    if (m_aCaminho && (!m_campo || m_campo->window()->focusWidget() != m_campo)) m_aCaminho = false;
    if (!m_esperada && !m_aCaminho) return false;
    return m_desde.elapsed() <= kEsperaMaxima;
  }

  // The window the next key goes to, or none while one is awaited.
  QWidget* JanelaDaVez() {
    QWidget* ativa = QApplication::activeWindow();
    if (ativa && !ativa->isVisible()) ativa = nullptr;
    if (Esperando()) {
      // A question that came up meanwhile (a new modal window) takes them.
      if (ativa && ativa == QApplication::activeModalWidget() && ativa != m_antes && ativa != m_esperada) {
        m_esperada = nullptr;
        m_aCaminho = false;
        return ativa;
      }
      return nullptr;
    }
    // Waited long enough: the window awaited is given the keys if none has.
    if (!ativa && m_esperada && m_esperada->isVisible()) {
      m_esperada->activateWindow();
      QApplication::setActiveWindow(m_esperada);
      ativa = m_esperada;
    }
    m_esperada = nullptr;
    m_aCaminho = false;
    if (ativa) return ativa;
    const TTecla& proxima = Fila.front();
    if (proxima.Alvo && proxima.Alvo->isVisible()) return proxima.Alvo->window();
    if (m_desde.elapsed() <= kEsperaMaxima) return nullptr;
    Fila.pop_front();  // its window is gone: a key to nowhere
    return Fila.empty() ? nullptr : JanelaDaVez();
  }

  void Entregar(QWidget* janela, const TTecla& tecla) {
    const TTecla* antes = m_entregando;
    m_entregando = &tecla;
    if (QWindow* w = janela->windowHandle()) {
      qt_handleKeyEvent(w, tecla.Tipo, tecla.Codigo, tecla.Modificadores, tecla.Texto, tecla.Repetida, tecla.Vezes);
    } else if (QWidget* alvo = janela->focusWidget() ? janela->focusWidget() : janela) {
      QKeyEvent e(tecla.Tipo, tecla.Codigo, tecla.Modificadores, tecla.Texto, tecla.Repetida, tecla.Vezes);
      QApplication::sendEvent(alvo, &e);
    }
    m_entregando = antes;
  }

  void Agendar() {
    if (m_agendado) return;
    m_agendado = true;
    QMetaObject::invokeMethod(this, [this] { Passo(); }, Qt::QueuedConnection);
  }
  void Aguardar() {
    if (!m_relogio.isActive()) m_relogio.start(10);
  }
  void Instalar() {
    if (m_instalado) return;
    qApp->installEventFilter(this);
    m_instalado = true;
  }
  void Desinstalar() {
    if (!m_instalado) return;
    qApp->removeEventFilter(this);
    m_instalado = false;
    m_relogio.stop();
  }
};

// Keys the window system addressed to a window of ours that is no longer
// shown: typed while it had the keys (a list, a question) and read only
// after it went (a slow statement kept them unread). Qt drops them there;
// they belong to the window that has the keys now, or else to the last one
// that had them and is still shown, and are readdressed to it before Qt
// reads them (their order is kept: the window system hands them over in
// order, and the keys held ahead wait as any others).
class TTeclasDeJanelaFechada : public QAbstractNativeEventFilter {
public:
  // The windows that had the keys, the latest last.
  void TeveAsTeclas(QWindow* janela) {
    if (!janela) return;
    std::erase_if(m_anteriores, [janela](const QPointer<QWindow>& w) { return !w || w == janela; });
    m_anteriores.emplace_back(janela);
    if (m_anteriores.size() > 8) m_anteriores.erase(m_anteriores.begin());
  }

  bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
    if (tipo != "xcb_generic_event_t") return false;
    auto* evento = static_cast<xcb_generic_event_t*>(mensagem);
    const auto t = evento->response_type & 0x7f;
    if (t != XCB_KEY_PRESS && t != XCB_KEY_RELEASE) return false;
    auto* tecla = reinterpret_cast<xcb_key_press_event_t*>(evento);
    QWindow* origem = nullptr;
    for (QWindow* w : QGuiApplication::allWindows())
      if (w->handle() && w->winId() == tecla->event) {
        origem = w;
        break;
      }
    if (origem && origem->isVisible()) return false;
    const auto serve = [origem](QWindow* w) { return w && w != origem && w->isVisible() && w->handle(); };
    QWindow* destino = QGuiApplication::focusWindow();
    for (auto i = m_anteriores.rbegin(); !serve(destino) && i != m_anteriores.rend(); ++i) destino = *i;
    if (!serve(destino)) return false;
    tecla->event = static_cast<xcb_window_t>(destino->winId());
    tecla->child = XCB_NONE;
    return false;
  }

private:
  std::vector<QPointer<QWindow>> m_anteriores;
};

TTeclasAdiante* Adiante() {
  static QPointer<TTeclasAdiante> g;
  if (!g && qApp) g = new TTeclasAdiante(qApp);
  return g;
}

}  // namespace

void ListaACaminho(QWidget* campo) {
  if (TTeclasAdiante* a = Adiante(); a && campo) a->Esperar(nullptr, campo->window(), true, campo);
}

void ListaNaoVeio(QWidget* campo) {
  if (TTeclasAdiante* a = Adiante()) a->ListaNaoVeio(campo);
}

void ListaAbrindo(QWidget* lista) {
  if (TTeclasAdiante* a = Adiante(); a && lista) a->Esperar(lista, QApplication::activeWindow(), false, nullptr);
}

void ListaAtiva(QWidget* lista) {
  if (TTeclasAdiante* a = Adiante()) a->Chegou(lista);
}

void ListaFechada(QWidget* lista, QWidget* dona) {
  TTeclasAdiante* a = Adiante();
  if (!a) return;
  if (dona && dona->isVisible() && QApplication::activeWindow() != dona)
    a->EsperarJanela(dona, lista);
  else
    a->Chegou(lista);
}

void TeclasAntesDeFechar(QWidget* janela, QWidget* volta) {
  if (!janela || !volta || volta == janela || !volta->isVisible() || !janela->isActiveWindow()) return;
  // Asked while the closing window still has the keys, and of the window
  // that owns it, the focus is moved there at once by the window system.
  volta->activateWindow();
}

void TeclasDeJanelasFechadas() {
  if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // One filter an application, gone with it.
  auto* dono = qApp->findChild<QObject*>(QStringLiteral("TeclasDeJanelasFechadas"), Qt::FindDirectChildrenOnly);
  if (dono) return;
  dono = new QObject(qApp);
  dono->setObjectName(QStringLiteral("TeclasDeJanelasFechadas"));
  auto filtro = std::make_shared<TTeclasDeJanelaFechada>();
  qApp->installNativeEventFilter(filtro.get());
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, dono, [filtro](QWindow* w) { filtro->TeveAsTeclas(w); });
  QObject::connect(dono, &QObject::destroyed, [filtro] { if (qApp) qApp->removeNativeEventFilter(filtro.get()); });
  filtro->TeveAsTeclas(QGuiApplication::focusWindow());
}

int TeclasAdianteRetidas() {
  TTeclasAdiante* a = Adiante();
  return a ? int(a->Fila.size()) : 0;
}

void SelecionarAoAssentar(QLineEdit* campo) {
  if (!campo) return;
  // A key that reached the field meanwhile changed its text or moved its
  // cursor: then the selection's turn has passed.
  QTimer::singleShot(0, campo, [campo, texto = campo->text(), cursor = campo->cursorPosition()] {
    if (campo->hasFocus() && campo->text() == texto && campo->cursorPosition() == cursor) campo->selectAll();
  });
}
