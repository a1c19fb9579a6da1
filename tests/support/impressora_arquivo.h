// A test's printers: one "Laser" printer that prints to the file
// "laser.prn" of the given folder, with no system print commands.
#pragma once

#include <QSettings>
#include <QString>

#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/proceda.h"
#include "support/teste.h"

inline void PrepararImpressoraArquivo(const QString& pasta) {
  SistemaImpressao::DefinirPasta(pasta);
  SistemaImpressao::ProgramaLp() = pasta + QStringLiteral("/sem-lp");
  SistemaImpressao::ProgramaLpstat() = pasta + QStringLiteral("/sem-lpstat");
  QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
  ini.setValue(QStringLiteral("impressoras/Laser"), QStringLiteral("laser.prn"));
  ini.setValue(QStringLiteral("windows/device"), QStringLiteral("Laser,ARQUIVO,laser.prn"));
  ini.sync();
  ImpressoraDesenho().Reiniciar();
}

inline void RestaurarImpressoras() {
  SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
  SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
  ImpressoraDesenho().Reiniciar();
}

// A test on its own server database whose printouts go to that file
// printer, with the print windows registered; the preview left open is
// closed at the end.
class TesteComImpressoraArquivo : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    PrepararImpressoraArquivo(Pasta());
    Conectar();
    Proceda->GuardarImpressoraPadrao();
    RegistrarJanelasImpressao();
  }
  void TearDown() override {
    if (PreImprimeNovo) delete PreImprimeNovo.data();
    RestaurarImpressoras();
    TesteComBanco::TearDown();
  }
};
