#include "shared/entrada_recusada.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

// The windows refusing input now, watched by one filter on the application.
class TFiltroRecusa : public QObject {
public:
  std::vector<QPointer<QWidget>> Janelas;

  bool eventFilter(QObject* alvo, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        break;
      default:
        return false;
    }
    const QWidget* w = qobject_cast<const QWidget*>(alvo);
    if (!w) return false;
    for (const QPointer<QWidget>& j : Janelas)
      if (j && (j == w || j->isAncestorOf(w))) return true;
    return false;
  }
};

TFiltroRecusa* g_filtro = nullptr;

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
  if (js.empty()) {
    qApp->removeEventFilter(g_filtro);
    delete g_filtro;
    g_filtro = nullptr;
  }
}

bool EntradaRecusada(const QWidget* janela) {
  if (!g_filtro || !janela) return false;
  for (const QPointer<QWidget>& j : g_filtro->Janelas)
    if (j == janela) return true;
  return false;
}
