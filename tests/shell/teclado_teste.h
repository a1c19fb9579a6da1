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

// One key (with its text, when it types one) to the focused widget.
inline void Tecla(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
  QWidget* foco = Focado();
  ASSERT_NE(foco, nullptr) << "no widget has the focus";
  ++TeclasEnviadas();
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
  const QPointer<QComboBox> lista = ListaDeBusca(foco);
  QKeyEvent pressao(QEvent::KeyPress, tecla, modificadores, texto);
  QApplication::sendEvent(foco, &pressao);
  // Timed once the list searched, so the wait is never shorter than its own.
  if (lista && !texto.isEmpty() && texto.at(0).isPrint()) {
    UltimaLetraLista().Lista = lista;
    UltimaLetraLista().Quando.start();
  }
  QKeyEvent soltura(QEvent::KeyRelease, tecla, modificadores, texto);
  QApplication::sendEvent(foco, &soltura);
  QCoreApplication::processEvents();
}

// One character as its key.
inline void TeclaDe(QChar c) {
  const QChar maiuscula = c.toUpper();
  const int tecla = maiuscula.unicode() < 0x80 ? maiuscula.unicode() : 0;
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
