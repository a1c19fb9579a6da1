// The emulated printer of the benchmarks: a model at the emulator's port,
// its state file and library folder in the program folder, the drivers'
// waits at 0, factory state, the installation's serial its own.
#pragma once

#include <QDir>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/identidade_ecf.h"

inline TEcfEmulada& EcfDoBenchmark(const QString& modelo, const QString& pasta) {
  IdentidadeEcf().ImpressoraFiscal = modelo;
  IdentidadeEcf().PortaEcf = QStringLiteral("Emul");
  TEcfEmulada& e = EcfEmulada();
  e.UsarArquivo(QDir(pasta).filePath(QStringLiteral("ecfemulada.json")));
  Bemafi32DefinirPorta(QStringLiteral("Emul"));
  Bemafi32DefinirPasta(pasta);
  EsperaItemCupomMs = 0;
  EsperaDataHoraMs = 0;
  e.Zerar();
  e.DefinirModelo(modelo);
  // The terminal is installed with this printer: the opening's check of its
  // serial finds the installation's.
  IdentidadeEcf().NumeroSerieEcf = e.NumeroSerie;
  return e;
}
