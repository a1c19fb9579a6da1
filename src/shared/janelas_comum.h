// Small helpers shared by the hub's pop-up windows and the program's dialogs.
#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QFocusEvent;
class QTabWidget;
class QWidget;

// A colour written as 0x00BBGGRR (the program's colour values).
QColor CorDoValor(int valor);
// Shows a window modally and returns when it is hidden or closed.
void ExecutarJanelaModal(QWidget* janela);
// Waits the given time while the windows keep painting (no user input),
// asleep between their events.
void Esperar(int milissegundos);
// Replaces the waits of `Esperar` (empty: the real wait). A test has nobody
// to show a notice to for a second: its wait ends at once.
void DefinirEspera(std::function<void(int milissegundos)> espera);
// Restarts the hub's inactivity timer by switching it off and on.
void ReiniciarTempoFilme();
// The messenger's side panel stays on top at the screen's right edge: a
// register that takes the whole screen puts it away (hidden) while it is
// open, or the panel would cover the register's buttons there, and shows it
// again, without the keys, when it closes: the keys go back to `quemAbriu`,
// the window the register was opened from, when it is still shown (the
// window manager would hand them to no window, the panel taking none).
// Hidden, never minimised: the panel belongs to the main window, which the
// window manager would minimise with it. True when a shown panel was put
// away now.
bool RecolherPainelMensageiro();
void DevolverPainelMensageiro(QWidget* quemAbriu = nullptr);
// The stand-in answer of a window or service this installation lacks.
void AvisarIndisponivel(const QString& funcao);
// Ctrl+Tab (Ctrl+Shift+Tab back, `voltar`) on a field outside the pages:
// the next (previous) page that is shown and enabled, the keys on its first
// field that takes Tab. Answers that field, null when the page has none.
QWidget* VirarPaginaPeloTeclado(QTabWidget* paginas, bool voltar);

// The property a drop-down list's choice sets on the control it moves on to:
// that control's own list drops when its window is active again (its focus
// then comes from the activation, not from the user's way through the form).
inline constexpr char kListaAoChegar[] = "listaAoChegar";

// Whether a field's drop-down list drops on this focus: when the user comes
// to the field (not when its window is only activated again, as when a list
// closes), or when a choice in the list of the field before led here. The
// mark of that choice is used up. The list must then drop once the focus
// has settled (from the event loop): opened inside the focus event, its
// watch on the field would run the field's own watchers again.
bool ListaAoChegar(QWidget* campo, const QFocusEvent* evento);

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp on `foco`, a
// control inside `abas`: the tab widget's next or previous page, as from
// any of its fields (a drop-down box, which would take the key as a letter
// of its search, included). True when the key changed the page.
bool TrocarAbaPelasTeclas(QTabWidget* abas, QWidget* foco, int tecla, Qt::KeyboardModifiers modificadores);

// The scroll arrows a tab widget shows when its tabs do not fit (a small
// screen) take no keys: Tab and Shift+Tab go between the tabs and the
// page's fields as on a wide screen, and the arrows stay the mouse's.
void SetasDasAbasSemFoco(QTabWidget* abas);
