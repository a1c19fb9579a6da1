// Keys sent to a widget as a person types them: a press and its release.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

inline void TeclaTeste(QWidget* w, int tecla, const QString& texto = {}, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, tecla, mod, texto);
  QApplication::sendEvent(w, &e);
  QKeyEvent s(QEvent::KeyRelease, tecla, mod, texto);
  QApplication::sendEvent(w, &s);
}

// Each character of the text as its own key.
inline void DigitarTeste(QWidget* w, const QString& texto) {
  for (const QChar c : texto) TeclaTeste(w, c.unicode(), QString(c));
}
