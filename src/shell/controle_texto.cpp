/*
 * Gives lookup, help and configuration windows one way to read and write the text of differing Qt
 * controls, to pick a connection by database name and to style titles and list grids. The text
 * functions find the control's type by casting at run time. Only the connection choice and the
 * title colours depend on shared program state.
 */
#include "shell/controle_texto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "shared/proceda.h"

QString TextoDoControle(const QWidget* controle) {
  if (auto* e = qobject_cast<const QLineEdit*>(controle)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(controle)) return c->currentText();
  if (auto* m = qobject_cast<const QPlainTextEdit*>(controle)) return m->toPlainText();
  if (auto* l = qobject_cast<const QLabel*>(controle)) return l->text();
  return QString();
}

void DefinirTextoControle(QWidget* controle, const QString& texto) {
  if (auto* e = qobject_cast<QLineEdit*>(controle)) {
    e->setText(texto);
  } else if (auto* c = qobject_cast<QComboBox*>(controle)) {
    const int i = c->findText(texto);
    // An unknown text leaves the current item alone. An editable combo still takes it through
    // setEditText below.
    if (i >= 0) c->setCurrentIndex(i);
    if (c->isEditable()) c->setEditText(texto);
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
    m->setPlainText(texto);
  } else if (auto* l = qobject_cast<QLabel*>(controle)) {
    l->setText(texto);
  }
}

TConexao* ConexaoDoBanco(const QString& banco) {
  if (!FormProceda) return nullptr;
  const QString b = banco.toLower();
  if (b == QLatin1String("tmp")) return &FormProceda->Tmp;
  if (b == QLatin1String("varnellocal")) return &FormProceda->VarnelLocal;
  return &FormProceda->VarnelRede;
}

void PintarTitulo(QLabel* titulo, int aumento) {
  titulo->setAutoFillBackground(true);
  QPalette p = titulo->palette();
  p.setColor(QPalette::Window, Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(Qt::darkBlue));
  p.setColor(QPalette::WindowText, Vizinhos().CorLetraDegradee ? Vizinhos().CorLetraDegradee() : QColor(Qt::white));
  titulo->setPalette(p);
  QFont f = titulo->font();
  f.setBold(true);
  // Every call enlarges the font again: with aumento 3, 9 points become 12, then 15, so paint a
  // label once.
  f.setPointSize(f.pointSize() + aumento);
  titulo->setFont(f);
}

void PrepararGradeLista(QTableWidget* grade) {
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  grade->verticalHeader()->hide();
}
