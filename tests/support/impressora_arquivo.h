// A test's printers: one "Laser" printer that prints to the file
// "laser.prn" of the given folder, with no system print commands.
#pragma once

#include <QSettings>
#include <QString>

#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"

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
