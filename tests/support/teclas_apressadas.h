// Keys typed faster than the program's queued work runs (a busy machine, a
// slow server: the keys pile up while a statement runs and are read all
// together after it). Each goes, as the window system hands it, to the window
// that has the focus then, its shortcuts first; between two keys `rodadas`
// rounds of the queued work run (0: none at all).
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QWindow>

#include "support/teclas_x11.h"

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* janela, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mod,
                                    const QString& texto, bool repetida, ushort vezes);

inline void TeclaApressada(int tecla, const QString& texto, int rodadas,
                           Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
  QWindow* janela = QGuiApplication::focusWindow();
  ASSERT_NE(janela, nullptr);
  const TTeclaX11 x11 = TeclaComoNoX11(tecla, texto, modificadores);
  qt_handleKeyEvent(janela, QEvent::KeyPress, x11.Tecla, x11.Modificadores, x11.Texto, false, 1);
  qt_handleKeyEvent(janela, QEvent::KeyRelease, x11.Tecla, x11.Modificadores, x11.Texto, false, 1);
  for (int i = 0; i < rodadas; ++i) QCoreApplication::sendPostedEvents();
}

// A text and Enter typed so.
inline void DigitarEnterApressado(const QString& texto, int rodadas) {
  for (const QChar c : texto) TeclaApressada(c.toUpper().unicode() < 0x100 ? c.toUpper().unicode() : 0, QString(c), rodadas);
  TeclaApressada(Qt::Key_Return, QStringLiteral("\r"), rodadas);
}
