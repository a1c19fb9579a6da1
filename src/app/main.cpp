// The Varnel program.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "printing/pre_imprime.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/configuracao_mysql.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnel"));
  QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));

  TVariaveis variaveis;
  Variaveis = &variaveis;
  TFormProceda proceda;
  RegistrarJanelasImpressao();
  RegistrarConfiguracaoMySql();
  bool conectado = false;
  try {
    proceda.FormCreate();
    conectado = true;
  } catch (const EAbort&) {
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
  }

  // The main menu takes over here once it exists; until then a plain window
  // tells where the program is connected.
  QWidget janela;
  janela.setWindowTitle(QStringLiteral("Varnel ") + QStringLiteral(VARNEL_VERSION));
  auto* layout = new QVBoxLayout(&janela);
  layout->addWidget(new QLabel(
      conectado ? QStringLiteral("Conectado ao banco \"%1\" (%2) em %3")
                      .arg(proceda.VarnelRede.Database, proceda.TipoMicro.Text, proceda.DataHoraDisplay.Text)
                : QStringLiteral("Sem conexão com o banco de dados"),
      &janela));
  janela.resize(480, 120);
  janela.show();
  return app.exec();
}
