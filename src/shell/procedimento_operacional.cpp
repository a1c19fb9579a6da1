#include "shell/procedimento_operacional.h"

#include <QApplication>
#include <QPointer>

QString TProcedimentoOperacional::FiltroRegistro;

TProcedimentoOperacional::TProcedimentoOperacional(QWidget* pai) : QWidget(pai, Qt::Window) {
  // The name the document opener brings an open window forward by.
  setObjectName(QStringLiteral("TProcedimento"));
  setWindowTitle(QStringLiteral("Procedimento Operacional"));
  resize(640, 420);
}

bool AbrirProcedimentoOperacional(const QString& filtro) {
  static QPointer<TProcedimentoOperacional> janela;
  static const bool limpar = [] {
    // The filter does not outlive the program.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { TProcedimentoOperacional::FiltroRegistro.clear(); });
    return true;
  }();
  (void)limpar;
  TProcedimentoOperacional::FiltroRegistro = filtro;
  if (!janela) janela = new TProcedimentoOperacional;
  janela->show();
  janela->raise();
  janela->activateWindow();
  return true;
}
