// The program's two grid variants: `ctrlTDBGrid` hands a mouse press on the
// grid to its form; `TNoVertScrollDBGrid` never shows a vertical scroll bar.
#pragma once

#include <QMouseEvent>
#include <QTableWidget>
#include <functional>

class ctrlTDBGrid : public QTableWidget {
  Q_OBJECT
public:
  using QTableWidget::QTableWidget;
  // The button, the modifier keys and the position of a press on the grid.
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnMouseDown;

protected:
  void mousePressEvent(QMouseEvent* evento) override {
    if (OnMouseDown) OnMouseDown(evento->button(), evento->modifiers(), evento->position().toPoint());
    QTableWidget::mousePressEvent(evento);
  }
};

class TNoVertScrollDBGrid : public QTableWidget {
  Q_OBJECT
public:
  explicit TNoVertScrollDBGrid(QWidget* parent = nullptr) : QTableWidget(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
};
