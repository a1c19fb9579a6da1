// The keys typed ahead of a drop-down list. A list drops a moment after the
// user comes to its field (its query runs, then the window manager gives it
// the keys); a person who types without looking (the cashier, the clerk who
// knows the form) has typed on meanwhile. Those keys are held from the
// moment a list is on its way until it has the keys, then handed to it in
// the order typed; keys still held when it closes wait, in turn, for the
// window it goes back to (or the next list that drops there), as a
// keyboard's buffer keeps what was typed until someone reads it.
//
// A wait lasts a second and a half at most: past that the keys go to the
// window that has them then, so nothing is lost when a list never shows.
#pragma once

class QLineEdit;
class QWidget;

// A list is on its way for `campo` (asked from its focus-in, opened a moment
// later): the keys typed from now on are held.
void ListaACaminho(QWidget* campo);
// No list came for `campo` after all: the keys held go to where the focus is.
void ListaNaoVeio(QWidget* campo);
// The list window `lista` is opening: the keys wait until it is active.
void ListaAbrindo(QWidget* lista);
// `lista` is the active window: the keys held are handed to it.
void ListaAtiva(QWidget* lista);
// `lista` closed, the keys going back to `dona`: the keys still held (and
// those typed until `dona` is active again) wait for it.
void ListaFechada(QWidget* lista, QWidget* dona);
// `janela`, which has the keys, is closing and gives them back to `volta`:
// the window system is asked to move them there before `janela` goes.
// Once a window with the keys is gone the window manager hands them on
// only a moment later, and what is typed in that moment reaches no window
// (a slow machine makes the moment long); moved first, they go straight on.
void TeclasAntesDeFechar(QWidget* janela, QWidget* volta);
// Keys the window system still addresses to a window of ours already
// closed (typed before it went, read after) go to the window that has the
// keys now instead of nowhere. Called once at start-up; X11 only.
void TeclasDeJanelasFechadas();
// A window is about to open over `campo`'s that the user did not ask for (a
// key typed in `campo` brought it, as the register's first key of a sale
// brings the sellers' search): the keys typed from now until that window
// has the keys were typed for `campo`. They are held, never handed to that
// window, and reach `campo` in the order typed once its window has the
// keys again (before the keys typed after, which wait behind them). When
// no window comes within the wait, they go to `campo` at once.
void TeclasDoCampoAteAVolta(QWidget* campo);
// Keys held now (none once they have all been handed on).
int TeclasAdianteRetidas();

// Selects the field's text once the focus has settled on it (a click's own
// press clears a selection made at once), unless a key changed the field
// meanwhile: typed at speed right after the focus came, that key keeps its
// place instead of being selected and replaced by the next one.
void SelecionarAoAssentar(QLineEdit* campo);
