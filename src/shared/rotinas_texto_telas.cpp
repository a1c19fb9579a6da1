// The text routines over a list or a memo on the screen: each reads the
// control's lines and asks the plain routine.
#include <QListWidget>
#include <QPlainTextEdit>

#include "shared/rotinas_texto.h"

namespace {

QStringList linhas(const QPlainTextEdit* memo) {
  return memo ? memo->toPlainText().split(QLatin1Char('\n')) : QStringList();
}

}  // namespace

int RotinasTexto::PosicaoNaLista(const QListWidget* lista, const QString& texto) {
  if (!lista) return -1;
  QStringList itens;
  for (int i = 0; i < lista->count(); ++i) itens << lista->item(i)->text();
  return PosicaoNoMemo(itens, texto);
}

int RotinasTexto::PosicaoNoMemo(const QPlainTextEdit* memo, const QString& texto) {
  return PosicaoNoMemo(linhas(memo), texto);
}

bool RotinasTexto::DuplicadoNoMemo(const QPlainTextEdit* memo, const QString& texto) {
  return DuplicadoNoMemo(linhas(memo), texto);
}

bool RotinasTexto::AlgumMarcado(const QListWidget* lista) {
  if (!lista) return false;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked) return true;
  return false;
}
