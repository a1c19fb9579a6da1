// Keys as a person types them: each one goes to the widget that has the
// focus at that moment (QApplication::focusWidget()), pressed and released,
// with the window's pending work done in between.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

// What the window system does with a key before the widget sees it: the
// application's shortcuts (mnemonics such as "&Salvar", F3 searches) take it
// first. True when a shortcut took it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

// The widget that has the focus once the pending events ran (an open
// pop-up menu takes the keys before it).
inline QWidget* Focado() {
  QCoreApplication::processEvents();
  if (QWidget* menu = QApplication::activePopupWidget()) return menu;
  return QApplication::focusWidget();
}

inline QString NomeFocado() {
  QWidget* w = Focado();
  return w ? w->objectName() : QString();
}

// A button of the window held down (by its accelerator, until its click).
inline bool BotaoAbaixado(QWidget* janela) {
  for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
    if (b->isDown()) return true;
  return false;
}

// One key (with its text, when it types one) to the focused widget.
inline void Tecla(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
  QWidget* foco = Focado();
  ASSERT_NE(foco, nullptr) << "no widget has the focus";
  if (qt_sendShortcutOverrideEvent(foco, 0, tecla, modificadores, texto, false, 1)) {
    // A button's accelerator presses it as the mouse does: down now, up
    // and clicked a moment later. The key is done when the button is up.
    const QPointer<QWidget> janela = foco->window();
    QElapsedTimer espera;
    espera.start();
    do {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (janela && espera.elapsed() < 1000 && BotaoAbaixado(janela));
    return;
  }
  QKeyEvent pressao(QEvent::KeyPress, tecla, modificadores, texto);
  QApplication::sendEvent(foco, &pressao);
  QKeyEvent soltura(QEvent::KeyRelease, tecla, modificadores, texto);
  QApplication::sendEvent(foco, &soltura);
  QCoreApplication::processEvents();
}

// A text typed character by character.
inline void Digitar(const QString& texto) {
  for (QChar c : texto) {
    const QChar maiuscula = c.toUpper();
    const int tecla = maiuscula.unicode() < 0x80 ? maiuscula.unicode() : 0;
    Tecla(tecla, QString(c));
  }
}

// A text typed and confirmed with Enter.
inline void DigitarEnter(const QString& texto) {
  Digitar(texto);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
}

// The window comes to the front and takes the keys.
inline void Ativar(QWidget* janela) {
  janela->show();
  janela->raise();
  janela->activateWindow();
  QApplication::setActiveWindow(janela);
  QCoreApplication::processEvents();
}
