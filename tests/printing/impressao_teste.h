// A printing test: the system's printing kept in the test's own folder, no
// spooler programs to reach, the drawn printer reset before and after.
#pragma once

#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "support/teste.h"

class TesteImpressao : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    SistemaImpressao::DefinirPasta(Pasta());
    SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    ImpressoraDesenho().Reiniciar();
  }
  void TearDown() override {
    SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    ImpressoraDesenho().Reiniciar();
    TesteComBanco::TearDown();
  }
};
