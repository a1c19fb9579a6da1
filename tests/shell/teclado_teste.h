// Keys as a person types them: each one goes to the widget that has the
// focus at that moment (QApplication::focusWidget()), pressed and released,
// with the window's pending work done in between.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "support/teclas_x11.h"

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

// A drop-down list that cannot be typed into finds its entry by the letters
// typed on it: letters that come within the application's keyboard input
// interval of the one before make one search, a later one starts another.
inline QComboBox* ListaDeBusca(QWidget* w) {
  auto* lista = qobject_cast<QComboBox*>(w);
  return lista && !lista->isEditable() ? lista : nullptr;
}

// The list that took the last letter, and when.
struct TUltimaLetraLista {
  QPointer<QComboBox> Lista;
  QElapsedTimer Quando;
};
inline TUltimaLetraLista& UltimaLetraLista() {
  static TUltimaLetraLista u;
  return u;
}

// A new word on `lista` starts after the search of the letters typed on it
// before is over, as a person's next word does: "VISA" typed on the same
// list in two sales a moment apart is not one search for "VISAVISA".
inline void EsperarFimDaBusca(QComboBox* lista) {
  const TUltimaLetraLista& u = UltimaLetraLista();
  if (u.Lista != lista || !u.Quando.isValid()) return;
  while (u.Quando.elapsed() <= QApplication::keyboardInputInterval())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Keys sent so far: a window the test is still typing in is not left open.
inline quint64& TeclasEnviadas() {
  static quint64 n = 0;
  return n;
}

// The modifier keys of a key pressed before it and released after it, as
// the window system sends them to the focused widget.
inline void ModificadorasAoFoco(QWidget* foco, Qt::KeyboardModifiers modificadores, bool pressionar) {
  auto teclas = TeclasModificadoras(modificadores);
  Qt::KeyboardModifiers presas = pressionar ? Qt::KeyboardModifiers() : modificadores;
  if (!pressionar) std::reverse(teclas.begin(), teclas.end());
  for (const auto& [tecla, modificador] : teclas) {
    if (pressionar) presas |= modificador;
    else presas &= ~Qt::KeyboardModifiers(modificador);
    QKeyEvent e(pressionar ? QEvent::KeyPress : QEvent::KeyRelease, tecla, presas);
    if (foco) QApplication::sendEvent(foco, &e);
  }
}

// A button of the window pressed by its accelerator goes down now and is up
// and clicked a moment later, as the mouse presses it: the key is done when
// the button is up.
inline void EsperarBotao(QWidget* janela) {
  const QPointer<QWidget> guarda = janela;
  QElapsedTimer espera;
  espera.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  } while (guarda && espera.elapsed() < 1000 && BotaoAbaixado(guarda));
}

// One key to the focused widget, with the text and modifiers the X11
// platform gives it (`texto`, when given, is the character typed; the rest
// is the key's own, support/teclas_x11.h): the modifier keys held, the
// application's shortcuts first, then the widget.
inline void Tecla(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
  QWidget* foco = Focado();
  ASSERT_NE(foco, nullptr) << "no widget has the focus";
  ++TeclasEnviadas();
  const TTeclaX11 x11 = TeclaComoNoX11(tecla, texto, modificadores);
  const Qt::KeyboardModifiers presas = x11.Modificadores & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
  ModificadorasAoFoco(foco, presas, true);
  foco = Focado();
  if (!foco) return;
  if (qt_sendShortcutOverrideEvent(foco, 0, x11.Tecla, x11.Modificadores, x11.Texto, false, 1)) {
    EsperarBotao(foco->window());
    ModificadorasAoFoco(QApplication::focusWidget(), presas, false);
    QCoreApplication::processEvents();
    return;
  }
  const QPointer<QComboBox> lista = ListaDeBusca(foco);
  const QPointer<QWidget> janelaDoFoco = foco->window();
  QKeyEvent pressao(QEvent::KeyPress, x11.Tecla, x11.Modificadores, x11.Texto);
  QApplication::sendEvent(foco, &pressao);
  // Timed once the list searched, so the wait is never shorter than its own.
  if (lista && !x11.Texto.isEmpty() && x11.Texto.at(0).isPrint()) {
    UltimaLetraLista().Lista = lista;
    UltimaLetraLista().Quando.start();
  }
  // The release goes where the focus is now, as the window system's does.
  QWidget* solto = QApplication::focusWidget();
  QKeyEvent soltura(QEvent::KeyRelease, x11.Tecla, x11.Modificadores, x11.Texto);
  if (solto) QApplication::sendEvent(solto, &soltura);
  ModificadorasAoFoco(QApplication::focusWidget(), presas, false);
  QCoreApplication::processEvents();
  // A key a window handed on to another (a drop-down list's Alt key to the
  // window of its field) may have pressed a button there.
  if (QWidget* ativa = QApplication::activeWindow(); ativa && ativa != janelaDoFoco) EsperarBotao(ativa);
}

// One character as its key (its capital held with Shift).
inline void TeclaDe(QChar c) {
  const QChar maiuscula = c.toUpper();
  const int tecla = maiuscula.unicode() < 0x100 ? maiuscula.unicode() : 0;
  Tecla(tecla, QString(c));
}

// A text typed character by character. On a list found by its letters the
// word is its own search, and each letter is seen to take: letters that a
// loaded machine held apart longer than the search waits (the list then on
// another entry, though one starts with what was typed) are typed again
// after a pause, as a person types the word again.
inline void Digitar(const QString& texto) {
  QComboBox* lista = ListaDeBusca(Focado());
  if (lista) EsperarFimDaBusca(lista);
  for (int i = 0; i < texto.size(); ++i) {
    TeclaDe(texto.at(i));
    if (!lista || Focado() != lista) continue;
    const QString digitado = texto.left(i + 1);
    for (int vez = 0; vez < 3 && !lista->currentText().startsWith(digitado, Qt::CaseInsensitive) &&
                      lista->findText(digitado, Qt::MatchStartsWith) >= 0;
         ++vez) {
      EsperarFimDaBusca(lista);
      for (QChar c : digitado) TeclaDe(c);
    }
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
