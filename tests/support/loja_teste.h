// A day of the shop at the register and in the back office, at the screen
// the test program is given, on a shop set up through its windows by keys
// (support/primeiro_dia.h): the program started on an empty folder, the
// emulated printer fresh from the factory, the TEF client answering from its
// folders.
#pragma once

#include "support/primeiro_dia.h"

class DiaDeLoja : public LojaDoDia {
protected:
  // The register's shop set up by keys (MontarCaixa; `antes` sets up more
  // before the register opens) and its register opened for the day with
  // `abertura` in the drawer; null after a failed step.
  TBalcao* CaixaDaLoja(const QString& abertura, const std::function<void(TMenuModulos*)>& antes = {}) {
    TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
    if (FormProceda->ApelidoUsuario.Text != QLatin1String("ANA")) {
      ADD_FAILURE() << Roteiro.Textos().toStdString();
      return nullptr;
    }
    MontarCaixa(menu, SufixoTela());
    if (!HasFatalFailure() && antes) antes(menu);
    return HasFatalFailure() ? nullptr : AbrirCaixa(menu, abertura);
  }
};
