#include "payment/telas/editor_celula_caixa.h"

#include <QKeyEvent>
#include <QLineEdit>

bool TEditorCelulaCaixa::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* editor = qobject_cast<QLineEdit*>(objeto);
    if (editor && tecla->text() == QLatin1String(".") && (!Virgula || Virgula())) {
      editor->insert(QStringLiteral(","));
      return true;
    }
    if (editor && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      if (AoEnter) AoEnter();
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(objeto, evento);
}
