// The Varnel program.
#include <QApplication>

#include "printing/pre_imprime.h"
#include "shell/configuracao_mysql.h"
#include "shell/inicio.h"
#include "shell/janelas_consulta.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnel"));
  QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
  RegistrarJanelasImpressao();
  RegistrarConfiguracaoMySql();
  RegistrarJanelasConsulta();
  TInicioPrograma inicio;
  return inicio.Executar();
}
