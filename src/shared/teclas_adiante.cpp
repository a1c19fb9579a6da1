#include "shared/teclas_adiante.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

// A key handed to a window as the window system hands it (its shortcuts
// first, then the focused widget): QtGui's own entry for synthetic keys.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* janela, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mod,
                                    const QString& texto, bool repetida, ushort vezes);

namespace {

// The longest a key waits for a list or a window to have the keys.
constexpr qint64 kEsperaMaxima = 1500;

// Keys the window system addressed to a field's window while a window the
// field did not ask for was opening over it (typed before that window had
// the keys). Qt drops a key that reaches a window a modal one blocks: they
// are taken before it reads them, kept as they came, and sent again to the
// field's window once it has the keys back.
struct TGuardaNativa {
  QPointer<QWidget> Campo;
  bool Recolhendo = false;
  QElapsedTimer Desde;
  std::vector<xcb_key_press_event_t> Guardadas;
  // The window system's time of the last key read, and of the last kept.
  xcb_timestamp_t UltimaLida = 0, UltimaGuardada = 0;
};

// The longest pause between two keys of one run of typing: keys typed on
// without a pause from the key that opened a window were typed before the
// user could see it.
constexpr xcb_timestamp_t kPausaDaDigitacao = 250;
TGuardaNativa& GuardaNativa() {
  static TGuardaNativa g;
  return g;
}

// A key event of the window system kept for the field: the field's window
// blocked by a modal window that has not taken the keys yet.
bool GuardarParaOCampo(const xcb_key_press_event_t* tecla) {
  TGuardaNativa& g = GuardaNativa();
  const xcb_timestamp_t anterior = std::exchange(g.UltimaLida, tecla->time);
  if (!g.Recolhendo) return false;
  QWidget* janela = g.Campo ? g.Campo->window() : nullptr;
  if (!janela || g.Desde.elapsed() > kEsperaMaxima || !janela->windowHandle()) {
    g.Recolhendo = false;
    return false;
  }
  const bool doCampo = tecla->event == static_cast<xcb_window_t>(janela->winId());
  QWidget* modal = QApplication::activeModalWidget();
  // Not blocked, the field's window has it: the hold of the application's
  // keys takes it.
  if (doCampo && (!modal || modal == janela)) return false;
  // Given to the window that opened, after a pause: typed for that window.
  const xcb_timestamp_t desde = g.UltimaGuardada ? g.UltimaGuardada : anterior;
  if (!doCampo && tecla->time - desde > kPausaDaDigitacao) {
    g.Recolhendo = false;
    return false;
  }
  g.UltimaGuardada = tecla->time;
  g.Guardadas.push_back(*tecla);
  return true;
}

// The kept keys sent again to the field's window, now with the keys; the
// time of the last one sent (0 when none was).
xcb_timestamp_t ReenviarAoCampo() {
  TGuardaNativa& g = GuardaNativa();
  std::vector<xcb_key_press_event_t> guardadas = std::exchange(g.Guardadas, {});
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* conexao = x11 ? x11->connection() : nullptr;
  if (guardadas.empty() || !conexao || !g.Campo) return 0;
  const auto janela = static_cast<xcb_window_t>(g.Campo->window()->winId());
  xcb_timestamp_t ultimo = 0;
  for (xcb_key_press_event_t e : guardadas) {
    e.response_type &= 0x7f;
    e.event = janela;
    e.child = XCB_NONE;
    xcb_send_event(conexao, false, janela, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    ultimo = std::max(ultimo, e.time);
  }
  xcb_flush(conexao);
  return ultimo;
}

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
    // The field's window back with the keys: its keys go on.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
      if (!DoCampo.empty() || !GuardaNativa().Guardadas.empty()) Agendar();
    });
  }

  std::deque<TTecla> Fila;
  // Keys typed for a field before a window it did not ask for had the
  // keys: they wait for the field's window.
  std::deque<TTecla> DoCampo;

  // Keys were kept for the field by the window system's filter: the passes
  // look for its window to have the keys back.
  void Vigiar() {
    Instalar();
    Agendar();
  }

  void GuardarParaOCampo(QWidget* campo) {
    m_campoGuardado = campo;
    m_guardando = true;
    m_desdeGuardado.restart();
    Instalar();
  }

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
    // The keys sent again to the field go on to it; a key typed later waits
    // behind them.
    if (m_reenviadas > 0 && k->timestamp() <= m_tempoReenvio) {
      if (tipo != QEvent::ShortcutOverride) --m_reenviadas;
      if (m_reenviadas == 0) Agendar();
      return false;
    }
    if (GuardandoParaOCampo(static_cast<QWidget*>(objeto))) {
      if (tipo == QEvent::ShortcutOverride) {
        evento->accept();
        return true;
      }
      DoCampo.push_back({tipo, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), static_cast<ushort>(k->count()),
                         m_campoGuardado});
      Agendar();
      return true;
    }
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
    DevolverAoCampo();
    while (!Fila.empty()) {
      // The mark after the keys kept for a field: those the window system
      // kept come back first.
      if (Fila.front().Tipo == QEvent::None) {
        if (!m_reenvioFeito) {
          m_reenvioFeito = true;
          m_tempoReenvio = ReenviarAoCampo();
          m_reenviadas = m_tempoReenvio ? m_pendentesNativas : 0;
          m_desdeReenvio.restart();
        }
        if (m_reenviadas > 0 && m_desdeReenvio.elapsed() <= kEsperaMaxima) return Aguardar();
        m_reenviadas = 0;
        m_reenvioFeito = false;
        Fila.pop_front();
        continue;
      }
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
    if (Fila.empty() && DoCampo.empty() && GuardaNativa().Guardadas.empty() && !m_guardando && !Esperando())
      Desinstalar();
  }

private:
  QPointer<QWidget> m_campoGuardado;
  bool m_guardando = false;
  QElapsedTimer m_desdeGuardado;
  // The keys the window system kept for the field, sent again: how many are
  // still to come back, the time of the last, and since when.
  int m_pendentesNativas = 0, m_reenviadas = 0;
  bool m_reenvioFeito = false;
  ulong m_tempoReenvio = 0;
  QElapsedTimer m_desdeReenvio;

  // Keys are still being kept for the field: its window has the keys (the
  // window on its way has not taken them yet) and the wait has not run out.
  // A key that reached another window ends it: that window has the keys.
  bool GuardandoParaOCampo(QWidget* alvo) {
    if (!m_guardando) return false;
    QWidget* janelaDoCampo = m_campoGuardado ? m_campoGuardado->window() : nullptr;
    if (!janelaDoCampo || (alvo && alvo->window() != janelaDoCampo) ||
        m_desdeGuardado.elapsed() > kEsperaMaxima) {
      m_guardando = false;
      return false;
    }
    return true;
  }

  // The keys kept for the field go before the keys held, once the field's
  // window has the keys with nothing over it (the window it did not ask for
  // closed, or never came). A field gone takes none.
  void DevolverAoCampo() {
    if (DoCampo.empty() && GuardaNativa().Guardadas.empty()) return;
    if (!m_campoGuardado) {
      DoCampo.clear();
      GuardaNativa().Guardadas.clear();
      return;
    }
    QWidget* janela = m_campoGuardado->window();
    if (m_guardando || GuardaNativa().Recolhendo) {
      // No other window took the keys yet: they wait, at most the wait.
      if (m_desdeGuardado.elapsed() <= kEsperaMaxima) return Aguardar();
      m_guardando = false;
      GuardaNativa().Recolhendo = false;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (QApplication::activeWindow() != janela || (modal && modal != janela) || !janela->isVisible()) return;
    // Then those the window system kept (the mark sends them again).
    m_pendentesNativas = int(GuardaNativa().Guardadas.size());
    if (m_pendentesNativas > 0) DoCampo.push_back({QEvent::None, 0, Qt::NoModifier, QString(), false, 0, m_campoGuardado});
    Fila.insert(Fila.begin(), std::make_move_iterator(DoCampo.begin()), std::make_move_iterator(DoCampo.end()));
    DoCampo.clear();
    // The window the keys went back to is no longer awaited.
    if (m_esperada == janela) m_esperada = nullptr;
  }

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
TTeclasAdiante* Adiante();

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
    // A key sent again by the hold itself is read as it comes.
    if (!(evento->response_type & 0x80) && GuardarParaOCampo(tecla)) {
      if (TTeclasAdiante* a = Adiante()) a->Vigiar();
      return true;
    }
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

void TeclasDoCampoAteAVolta(QWidget* campo) {
  TTeclasAdiante* a = Adiante();
  if (!a || !campo) return;
  a->GuardarParaOCampo(campo);
  TGuardaNativa& g = GuardaNativa();
  g.Campo = campo;
  g.Recolhendo = QGuiApplication::platformName() == QLatin1String("xcb");
  g.Guardadas.clear();
  g.UltimaGuardada = 0;  // the run of typing starts at the last key read, the one that opened it
  g.Desde.restart();
}

int TeclasAdianteRetidas() {
  TTeclasAdiante* a = Adiante();
  return a ? int(a->Fila.size() + a->DoCampo.size() + GuardaNativa().Guardadas.size()) : 0;
}

void SelecionarAoAssentar(QLineEdit* campo) {
  if (!campo) return;
  // A key that reached the field meanwhile changed its text or moved its
  // cursor: then the selection's turn has passed.
  QTimer::singleShot(0, campo, [campo, texto = campo->text(), cursor = campo->cursorPosition()] {
    if (campo->hasFocus() && campo->text() == texto && campo->cursorPosition() == cursor) campo->selectAll();
  });
}
