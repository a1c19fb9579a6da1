// Keys sent to a widget as a person types them: a press and its release,
// with the text and modifiers the X11 platform gives the key
// (support/teclas_x11.h); the application's shortcuts take it first.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "support/teclas_x11.h"

Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

inline void TeclaTeste(QWidget* w, int tecla, const QString& texto = {}, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  const TTeclaX11 x11 = TeclaComoNoX11(tecla, texto, mod);
  if (qt_sendShortcutOverrideEvent(w, 0, x11.Tecla, x11.Modificadores, x11.Texto, false, 1)) return;
  QKeyEvent e(QEvent::KeyPress, x11.Tecla, x11.Modificadores, x11.Texto);
  QApplication::sendEvent(w, &e);
  QKeyEvent s(QEvent::KeyRelease, x11.Tecla, x11.Modificadores, x11.Texto);
  QApplication::sendEvent(w, &s);
}

// Each character of the text as its own key.
inline void DigitarTeste(QWidget* w, const QString& texto) {
  for (const QChar c : texto) TeclaTeste(w, c.toUpper().unicode() < 0x100 ? c.toUpper().unicode() : 0, QString(c));
}
