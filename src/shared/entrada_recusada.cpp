#include "shared/entrada_recusada.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>
#include <deque>
#include <memory>
#include <vector>

// Qt's own first look at a key from the keyboard: the application's
// shortcuts (a button's Alt key, a menu's) take it before the widget does.
// True when a shortcut took it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

// A key typed while its window refused input, held for when it takes input
// again.
struct TeclaRetida {
  QPointer<QWidget> Janela, Alvo;
  std::unique_ptr<QKeyEvent> Evento;
};

// The windows refusing input now, watched by one filter on the application.
// Clicks are dropped, as a disabled window drops them; keys are held and
// delivered in order once the window takes input again, as a keyboard's
// buffer keeps what the user typed ahead (the cashier types the next code
// while the printer still prints the last item).
class TFiltroRecusa : public QObject {
public:
  std::vector<QPointer<QWidget>> Janelas;
  std::deque<TeclaRetida> Retidas;

  static QEvent::Type TipoEntrega() {
    static const auto tipo = QEvent::Type(QEvent::registerEventType());
    return tipo;
  }

  // The refusing window `w` lies in (or held keys of it still wait), if any.
  QWidget* janelaDe(const QWidget* w, bool comRetidas) const {
    for (const QPointer<QWidget>& j : Janelas)
      if (j && (j == w || j->isAncestorOf(w))) return j;
    if (comRetidas)
      for (const TeclaRetida& r : Retidas)
        if (r.Janela && (r.Janela == w || r.Janela->isAncestorOf(w))) return r.Janela;
    return nullptr;
  }
  bool recusando(const QWidget* janela) const {
    for (const QPointer<QWidget>& j : Janelas)
      if (j == janela) return true;
    return false;
  }

  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e == m_entregando) return false;
    const QWidget* w = qobject_cast<const QWidget*>(alvo);
    if (!w) return false;
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        // Behind keys still held, a new key waits its turn too.
        QWidget* janela = janelaDe(w, true);
        if (!janela) return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        Retidas.push_back({janela, const_cast<QWidget*>(w),
                           std::make_unique<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->nativeScanCode(),
                                                       k->nativeVirtualKey(), k->nativeModifiers(), k->text(),
                                                       k->isAutoRepeat(), k->count())});
        return true;
      }
      case QEvent::ShortcutOverride:
        // Taken by the window, so that no shortcut runs now: the key comes
        // as a key press, held with the others, and its shortcut runs when
        // it is delivered (its own look at the shortcuts passes).
        if (m_atalhoDe || !janelaDe(w, true)) return false;
        e->accept();
        return true;
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        return janelaDe(w, false) != nullptr;
      default:
        return false;
    }
  }

  // The held keys are read when the program next waits for input (its
  // event loop about to block), as a keyboard's buffer is read: never from
  // inside the call that was busy, which may still pump events on its way
  // out (the register's item printed, whose handler is not over yet: a
  // payment typed ahead must not run inside it).
  void entregarQuandoOcioso() {
    if (m_aguardando) return;
    auto* despachante = QAbstractEventDispatcher::instance(thread());
    if (!despachante) {
      QCoreApplication::postEvent(this, new QEvent(TipoEntrega()));
      return;
    }
    m_aguardando = connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      disconnect(m_aguardando);
      m_aguardando = {};
      QCoreApplication::postEvent(this, new QEvent(TipoEntrega()));
    });
  }

  bool event(QEvent* e) override {
    if (e->type() != TipoEntrega()) return QObject::event(e);
    entregar();
    return true;
  }

  // The held keys of windows that take input again, in the order typed, each
  // to the widget that has the focus in its window now (a key goes where the
  // cursor is when it is read, as a keyboard's does).
  void entregar() {
    ++m_entregas;
    const auto fim = qScopeGuard([this] {
      if (--m_entregas == 0 && Ocioso()) Largar(false);
    });
    while (!Retidas.empty()) {
      TeclaRetida& r = Retidas.front();
      if (r.Janela && recusando(r.Janela)) return;  // busy again: the rest waits
      TeclaRetida t = std::move(r);
      Retidas.pop_front();
      QWidget* foco = t.Janela ? t.Janela->window()->focusWidget() : nullptr;
      QWidget* alvo = foco && (foco == t.Janela || t.Janela->isAncestorOf(foco)) ? foco : t.Alvo.data();
      if (!alvo) continue;
      m_entregando = t.Evento.get();
      const QKeyEvent& k = *t.Evento;
      // A shortcut's key (Alt+X on a button) is the shortcut's, as when typed.
      m_atalhoDe = &k;
      const bool atalho =
          k.type() == QEvent::KeyPress &&
          qt_sendShortcutOverrideEvent(alvo, 0, k.key(), k.modifiers(), k.text(), k.isAutoRepeat(), ushort(k.count()));
      m_atalhoDe = nullptr;
      if (!atalho) QApplication::sendEvent(alvo, t.Evento.get());
      m_entregando = nullptr;
    }
  }

  // Nothing refusing, nothing held, no delivery under way: the filter is
  // no longer needed.
  bool Ocioso() const { return Janelas.empty() && Retidas.empty() && m_entregas == 0; }
  // Taken off the application and deleted: at once, or, from inside its
  // own delivery, once that event is over.
  void Largar(bool agora);

private:
  int m_entregas = 0;  // deliveries under way: a delivered key's handler may make a window busy and free it again
  const QEvent* m_entregando = nullptr;
  const QKeyEvent* m_atalhoDe = nullptr;  // the held key whose shortcut is looked for
  QMetaObject::Connection m_aguardando;
};

TFiltroRecusa* g_filtro = nullptr;

void TFiltroRecusa::Largar(bool agora) {
  qApp->removeEventFilter(this);
  if (g_filtro == this) g_filtro = nullptr;
  if (agora)
    delete this;
  else
    deleteLater();
}

}  // namespace

void RecusarEntrada(QWidget* janela, bool recusar) {
  if (!qApp || !janela) return;
  if (recusar) {
    if (EntradaRecusada(janela)) return;
    if (!g_filtro) {
      g_filtro = new TFiltroRecusa;
      qApp->installEventFilter(g_filtro);
    }
    g_filtro->Janelas.emplace_back(janela);
    return;
  }
  if (!g_filtro) return;
  auto& js = g_filtro->Janelas;
  std::erase_if(js, [janela](const QPointer<QWidget>& j) { return !j || j == janela; });
  // The keys held are delivered once the program waits for input again,
  // not from inside the call that ends here.
  if (!g_filtro->Retidas.empty()) {
    g_filtro->entregarQuandoOcioso();
    return;
  }
  if (g_filtro->Ocioso()) g_filtro->Largar(true);
}

bool EntradaRecusada(const QWidget* janela) {
  if (!g_filtro || !janela) return false;
  for (const QPointer<QWidget>& j : g_filtro->Janelas)
    if (j == janela) return true;
  return false;
}

TOcupadaSobAviso::TOcupadaSobAviso(QWidget* janela, QWidget* aviso)
    : m_janela(janela),
      m_aviso(aviso),
      m_recusava(EntradaRecusada(janela)),
      m_semAtivar(aviso && aviso->testAttribute(Qt::WA_ShowWithoutActivating)) {
  if (m_aviso) m_aviso->setAttribute(Qt::WA_ShowWithoutActivating, true);
  if (!m_recusava) RecusarEntrada(m_janela, true);
}

TOcupadaSobAviso::~TOcupadaSobAviso() {
  if (!m_recusava) RecusarEntrada(m_janela, false);
  if (m_aviso) m_aviso->setAttribute(Qt::WA_ShowWithoutActivating, m_semAtivar);
}
