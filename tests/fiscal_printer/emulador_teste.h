// A fresh emulated printer of a model for a test: factory state, the model's
// identity, its state file and the libraries' folder in the program folder,
// the emulator's port, the drivers' waits at 0.
#pragma once

#include <QDir>

#include "chaves_teste.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/convecf.h"
#include "fiscal_printer/emulador/daruma32.h"
#include "fiscal_printer/emulador/dllg2.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/elgin_dll.h"
#include "fiscal_printer/emulador/interface_epson.h"

inline void PrepararEcfDeTeste(const QString& modelo, const QString& pasta) {
  TEcfEmulada& e = EcfEmulada();
  e.UsarArquivo(QString());
  e.Zerar();
  e.Desconectar();
  e.Relogio = nullptr;
  e.DefinirModelo(modelo);
  e.UsarArquivo(QDir(pasta).filePath(QStringLiteral("ecfemulada.json")));
  Bemafi32DefinirPasta(pasta);
  Bemafi32DefinirPorta(QStringLiteral("Emul"));
  Daruma32DefinirPasta(pasta);
  ConvecfDefinirPasta(pasta);
  InterfaceEpsonDefinirPasta(pasta);
  ElginDllDefinirPasta(pasta);
  Dllg2DefinirPasta(pasta);
  Daruma32Chamadas().clear();
  ConvecfChamadas().clear();
  InterfaceEpsonChamadas().clear();
  ElginDllChamadas().clear();
  Dllg2Chamadas().clear();
  EsperaItemCupomMs = 0;
  EsperaDataHoraMs = 0;
  EsperaUranoMs = 0;
}

// The fiscal layer's identity of a model at the emulator's port, with the
// test keys.
inline void IdentidadeEcfDeTeste(const QString& modelo) {
  TIdentidadeEcf& id = IdentidadeEcf();
  id = TIdentidadeEcf{};
  id.ImpressoraFiscal = modelo;
  id.PortaEcf = QStringLiteral("Emul");
  ConfiguracaoEcf() = TConfiguracaoEcf{};
  UsarChavesDeTeste();
}

// That identity and a fresh printer of that model in the program folder.
inline void PrepararImpressoraDeTeste(const QString& modelo, const QString& pasta) {
  IdentidadeEcfDeTeste(modelo);
  VerificarSerieEcf = true;
  PrepararEcfDeTeste(modelo, pasta);
}
