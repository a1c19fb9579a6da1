// A key as the X11 platform delivers it to a widget (Qt's xcb plugin on a US
// keyboard, as read from a probe window under Xvfb driven by xdotool): the
// text a key carries does not depend on the Alt key ("s" for Alt+S, "2" for
// Alt+2), Ctrl turns a letter into its control character (Ctrl+A is
// "\x01"), Shift gives the capital, Shift+Tab arrives as Backtab with no
// text, Return, Tab, Backspace, Delete and Esc carry their control
// characters, the function, arrow and editing keys none, and a Latin-1
// letter comes as the key of its capital ("ç" as Key_Ccedilla). A capital
// or a shifted sign is typed with Shift held. The keypad's Enter carries the
// keypad modifier.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <Qt>

struct TTeclaX11 {
  int Tecla;
  Qt::KeyboardModifiers Modificadores;
  QString Texto;
};

// The signs a US keyboard types with Shift held.
inline bool SinalComShift(QChar c) {
  return QStringLiteral("~!@#$%^&*()_+{}|:\"<>?").contains(c);
}

// `tecla` pressed with `modificadores`; `texto`, when given, is the
// character typed (the text of a letter key, kept as given).
inline TTeclaX11 TeclaComoNoX11(int tecla, const QString& texto, Qt::KeyboardModifiers modificadores) {
  TTeclaX11 t{tecla, modificadores, texto};
  if (tecla == 0 && texto.isEmpty()) return t;
  const bool ctrl = modificadores.testFlag(Qt::ControlModifier);
  const bool shift = modificadores.testFlag(Qt::ShiftModifier);
  switch (tecla) {
    case Qt::Key_Tab:
      if (shift) {
        t.Tecla = Qt::Key_Backtab;
        t.Texto.clear();
      } else {
        t.Texto = QStringLiteral("\t");
      }
      return t;
    case Qt::Key_Backtab:
      t.Modificadores |= Qt::ShiftModifier;
      t.Texto.clear();
      return t;
    case Qt::Key_Return: t.Texto = QStringLiteral("\r"); return t;
    case Qt::Key_Enter:
      t.Modificadores |= Qt::KeypadModifier;
      t.Texto = QStringLiteral("\r");
      return t;
    case Qt::Key_Escape: t.Texto = QStringLiteral("\x1b"); return t;
    case Qt::Key_Backspace: t.Texto = QStringLiteral("\b"); return t;
    case Qt::Key_Delete: t.Texto = QStringLiteral("\x7f"); return t;
    default: break;
  }
  // Function, arrow, editing and modifier keys carry no text.
  if (tecla >= Qt::Key_Escape) {
    t.Texto.clear();
    return t;
  }
  QChar c = t.Texto.isEmpty() ? QChar(char16_t(tecla)) : t.Texto.at(0);
  if (t.Texto.isEmpty()) {
    // A letter key's text is the small letter unless Shift is held.
    if (c.isLetter()) c = shift ? c.toUpper() : c.toLower();
  } else if (c.isLetter() && c.isUpper()) {
    t.Modificadores |= Qt::ShiftModifier;
  } else if (SinalComShift(c)) {
    t.Modificadores |= Qt::ShiftModifier;
  }
  // A Latin-1 letter's key is its capital.
  if (c.isLetter() && c.unicode() < 0x100 && c.toUpper().unicode() < 0x100) t.Tecla = c.toUpper().unicode();
  // Ctrl with a letter or one of @[\]^_ and the space: the control character.
  if (ctrl && c.unicode() < 0x80 && (c.isLetter() || QStringLiteral("@[\\]^_ ").contains(c)))
    c = QChar(char16_t(c.toUpper().unicode() & 0x1f));
  t.Texto = QString(c);
  return t;
}

// The modifier keys held for a key, in the order a person presses them.
inline QList<QPair<int, Qt::KeyboardModifier>> TeclasModificadoras(Qt::KeyboardModifiers m) {
  QList<QPair<int, Qt::KeyboardModifier>> teclas;
  if (m.testFlag(Qt::ControlModifier)) teclas.append({Qt::Key_Control, Qt::ControlModifier});
  if (m.testFlag(Qt::ShiftModifier)) teclas.append({Qt::Key_Shift, Qt::ShiftModifier});
  if (m.testFlag(Qt::AltModifier)) teclas.append({Qt::Key_Alt, Qt::AltModifier});
  return teclas;
}
