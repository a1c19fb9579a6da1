// The checks of a typed value that refuse it on the screen: the message
// takes the focus to the control and ends the calling operation.
#include "platform/aplicacao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"

namespace {

using AtalhosHub::apelido;

// Shows the refusal and ends the calling operation: through the focus
// control when there is one (the box aborts), else by itself.
[[noreturn]] void recusar(const QString& texto, QWidget* controle) {
  MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, controle);
  throw EAbort{};
}

}  // namespace

void RotinasValidacao::VerificaData(const QString& data, const QString& campo, QWidget* controle) {
  if (LeData(data)) return;
  recusar(apelido() + QLatin1Char(' ') + campo + QStringLiteral(" está Incorreta, por favor Verifique."), controle);
}

void RotinasValidacao::VerificaValor(const QString& valor, const QString& campo, QWidget* controle) {
  if (LeValor(valor)) return;
  recusar(apelido() + QLatin1Char(' ') + campo +
              QStringLiteral(" está Incorreto, o Valor Padrão deve ser do tipo [312875,34] sem pontos e virgula "
                             "apenas nos centavos, por favor Verifique."),
          controle);
}

void RotinasValidacao::VerificaInteiro(const QString& valor, const QString& campo, QWidget* controle) {
  if (LeInteiro(valor)) return;
  recusar(apelido() + QLatin1Char(' ') + campo + QStringLiteral(" está Incorreto, o Valor deve ser maior que zero, Verifique."),
          controle);
}
