// The frame the window manager draws around a top-level window.
#pragma once

#include <QSize>

class QWidget;

// The window's own frame once it is framed; a moment after the show it is
// not framed yet, and the frame of another framed window of the program
// stands for it (the manager frames them alike).
QSize MolduraDaJanela(const QWidget* janela);
