// The Varnel program.
#include <QApplication>

#include "printing/pre_imprime.h"
#include "shell/inicio.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnel"));
  QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
  RegistrarJanelasImpressao();
  TInicioPrograma inicio;
  return inicio.Executar();
}
