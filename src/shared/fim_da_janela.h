// A window's end, and the events it reads. Nothing of a window runs once its
// destruction has begun: the base destructor (QWidget's) still hides the
// window's children and moves the focus, which sends them events and emits
// the application's focusChanged (a field left emits editingFinished, a
// grid's open cell editor commits its text: the grid's itemChanged and
// cellChanged, its model's dataChanged, its delegate's closeEditor), and
// deletes what the window owns (a child's destroyed; an item grid's model
// empties itself and emits modelReset), all on the way out. By then the window's own
// destructor has run, and a handler that reaches it works on an object that
// is no longer what the handler takes it for.
//
// `TFimDaJanela`, a member of the window, bounds what reaches the window from
// outside its own code: the event filters it installs (the window's own or a
// helper's) and the connections to signals of objects it does not own or that
// outlive its destructor (the application, a model its base deletes, a child
// that the base's focus move makes emit), whose context object is the
// member's `Contexto()`: its lifetime is the window's own, not its base's.
// The window's destructor calls `Encerrar()` first; failing that the member's
// own destruction does it, still before the base destructor. A helper filter
// derives from `TFiltroDaJanela`: a child of that context, it goes with it,
// and it reaches the window through a QPointer.
//
// An event is cast to its class only after its type is checked:
// `EventoDoMouse` and `EventoDeTecla` answer null for any other kind.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class TFimDaJanela {
public:
  TFimDaJanela() : m_contexto(std::make_unique<QObject>()) {}
  ~TFimDaJanela() { Encerrar(); }
  TFimDaJanela(const TFimDaJanela&) = delete;
  TFimDaJanela& operator=(const TFimDaJanela&) = delete;

  // The context of the window's connections to signals it does not own, or
  // that its base destroys (`connect(model(), &QAbstractItemModel::modelReset,
  // m_fim.Contexto(), [this] { ... })`), and the parent of its helper
  // filters: deleted by `Encerrar`, which ends them all. Null once ended.
  QObject* Contexto() const { return m_contexto.get(); }
  // Installs `filtro` (the window itself or a helper) on each object;
  // `Encerrar` removes it from each. The objects may die first.
  void Filtrar(QObject* filtro, std::initializer_list<QObject*> observados) {
    for (QObject* o : observados) Filtrar(filtro, o);
  }
  template <typename Lista>
  void FiltrarTodos(QObject* filtro, const Lista& observados) {
    for (QObject* o : observados) Filtrar(filtro, o);
  }
  void Filtrar(QObject* filtro, QObject* observado) {
    if (!filtro || !observado || Encerrando()) return;
    observado->installEventFilter(filtro);
    m_filtros.push_back({observado, filtro});
  }
  // The window's end begins: its filters removed, its helpers and the
  // connections of its context gone. Called first in the window's
  // destructor; once is enough.
  void Encerrar() {
    if (Encerrando()) return;
    for (auto& [observado, filtro] : m_filtros)
      if (observado && filtro) observado->removeEventFilter(filtro);
    m_filtros.clear();
    m_contexto.reset();
  }
  // True once the end has begun: a handler reached by another road returns
  // at once.
  bool Encerrando() const { return !m_contexto; }

private:
  std::unique_ptr<QObject> m_contexto;
  std::vector<std::pair<QPointer<QObject>, QPointer<QObject>>> m_filtros;
};

// A filter of a window's events that is not the window itself: a child of
// the window's end's context (deleted, and so removed from every object it
// watches, when the end begins), it reaches the window through a QPointer
// (null once it is gone).
template <class TJanela>
class TFiltroDaJanela : public QObject {
public:
  TFiltroDaJanela(TJanela* janela, const TFimDaJanela& fim) : QObject(fim.Contexto()), m_janela(janela) {}

protected:
  TJanela* Janela() const { return m_janela.data(); }

private:
  QPointer<TJanela> m_janela;
};

// The event as a mouse event (a press, release, double click or move); null
// for any other kind.
inline QMouseEvent* EventoDoMouse(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return static_cast<QMouseEvent*>(evento);
    default:
      return nullptr;
  }
}

// The event as a key event (a press, a release or a shortcut's override);
// null for any other kind.
inline QKeyEvent* EventoDeTecla(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
      return static_cast<QKeyEvent*>(evento);
    default:
      return nullptr;
  }
}
