/*
 * Swallows this program's keyboard and mouse events through one filter installed on the
 * application object. The filter's existence is the blocked state, so EntradaSistemaBloqueada just
 * tests the pointer.
 */
#include "platform/bloqueio_entrada.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

namespace {

class TFiltroEntrada : public QObject {
public:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }
};

TFiltroEntrada* g_filtro = nullptr;

}  // namespace

void BloquearEntradaSistema(bool bloquear) {
  if (!qApp) return;
  if (bloquear) {
    // Blocks do not nest: a second call is ignored, which keeps one entry on the override cursor
    // stack, and a single call with false releases everything.
    if (g_filtro) return;
    g_filtro = new TFiltroEntrada;
    qApp->installEventFilter(g_filtro);
    if (qobject_cast<QApplication*>(qApp)) QApplication::setOverrideCursor(Qt::BlankCursor);
    return;
  }
  if (!g_filtro) return;
  // What was queued while blocked is swallowed before input flows again.
  QCoreApplication::processEvents();
  // This comes after processEvents, since the queued input must still meet the filter.
  qApp->removeEventFilter(g_filtro);
  delete g_filtro;
  g_filtro = nullptr;
  if (qobject_cast<QApplication*>(qApp)) QApplication::restoreOverrideCursor();
}

bool EntradaSistemaBloqueada() { return g_filtro != nullptr; }
