// Windows taller or wider than the screen they open on.
#pragma once

class QWidget;

// Puts what the window's layout holds into a scroll area that fills the
// window, so a window taller or wider than the screen it opens on scrolls
// instead of being cut. Call once the window's layout is complete.
void ConteudoRolavel(QWidget* janela);
