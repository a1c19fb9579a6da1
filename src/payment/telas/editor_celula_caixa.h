// The cell editor of the cash grids: a "." typed where money is typed
// becomes ","; Enter commits the cell and hands the key to the screen.
#pragma once

#include <QStyledItemDelegate>
#include <functional>

class TEditorCelulaCaixa : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  std::function<void()> AoEnter;
  // Whether a "." becomes "," in the cell being edited (always when unset).
  std::function<bool()> Virgula;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};
