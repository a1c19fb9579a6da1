// The colour of a field being typed into on the CRM windows: light yellow
// while it has the focus, the window's own colour after; read-only fields
// keep their silver.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

inline void PintarCampoEmEdicao(QObject* objeto, const QEvent* evento) {
  if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut) return;
  auto* linha = qobject_cast<QLineEdit*>(objeto);
  auto* memo = qobject_cast<QPlainTextEdit*>(objeto);
  if ((!linha && !memo) || (linha && linha->isReadOnly())) return;
  auto* w = static_cast<QWidget*>(objeto);
  QPalette p = w->palette();
  p.setColor(QPalette::Base, evento->type() == QEvent::FocusIn ? QColor(0xFF, 0xFF, 0x80)
                                                                : QApplication::palette().color(QPalette::Base));
  w->setPalette(p);
}
