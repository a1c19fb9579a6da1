// A window ended while one of its grids' cells is being typed. Its base's
// end (QWidget's) hides the window, which takes the keys from the cell's
// editor: the grid commits the text typed, and the grid and its model signal
// the change, after the window's own destructor has run. Nothing of the
// half-ended window may answer them; the sanitized build checks the type of
// every call, and a handler that reached it was a report there.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

// Shows the window, opens the cell's editor with the text typed into it, and
// deletes the window. False (and the window still deleted) when no editor
// took the keys.
inline bool EncerrarComCelulaEmEdicao(QWidget* janela, QAbstractItemView* grade, const QModelIndex& celula,
                                      const QString& texto) {
  const QPointer<QWidget> guarda(janela);
  janela->show();
  QApplication::setActiveWindow(janela);
  grade->setCurrentIndex(celula);
  grade->edit(celula);
  QCoreApplication::processEvents();
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  const bool editando = editor && grade->isAncestorOf(editor);
  if (editando) editor->setText(texto);
  delete janela;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return editando && guarda.isNull();
}
