// A grid's cell editor ended by Enter at once. The stock delegate commits
// the cell and closes its editor from a queued call, so keys typed on
// without waiting (the next cell's text, a button's Alt key) are read before
// the cell is in the row: they went into the same cell, or acted on the row
// as it was. Here Enter puts the text in the row and closes the editor
// before the next key is read; whoever listens to closeEditor (the window
// walking on to its next cell) runs then too.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QStyledItemDelegate>

class TDelegadoEnterImediato : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        depoisDoEnter();
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
  }
  // Runs once the cell is in the row and its editor closed by Enter, still
  // before the next key is read.
  virtual void depoisDoEnter() {}
};
