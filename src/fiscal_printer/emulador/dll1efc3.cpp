#include "fiscal_printer/emulador/dll1efc3.h"

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

QStringList& Dll1efc3Chamadas() {
  static QStringList chamadas;
  return chamadas;
}

int& Dll1efc3Falha() {
  static int falha = 0;
  return falha;
}

namespace {

// The library's code of an outcome: its success code, the fault a test
// forced, or 1 when the printer did not answer or refused.
int codigoUrano1Efc(bool ok) {
  if (Dll1efc3Falha()) return Dll1efc3Falha();
  return ok ? Urano1EfcSucesso : 1;
}

}  // namespace

int Relatorio_XZ(const char* tipo) {
  FachadaEcf::registrar(Dll1efc3Chamadas(), "Relatorio_XZ", {tipo});
  if (Dll1efc3Falha() || !FachadaEcf::porta()) return codigoUrano1Efc(false);
  TEcfEmulada& e = EcfEmulada();
  return codigoUrano1Efc(QByteArray(tipo) == "1" ? e.ReducaoZ() : e.LeituraX());
}

int LeituraMF(const char* inicio, const char* fim) {
  FachadaEcf::registrar(Dll1efc3Chamadas(), "LeituraMF", {inicio, fim});
  if (Dll1efc3Falha()) return codigoUrano1Efc(false);
  return codigoUrano1Efc(!FachadaEcf::Memoria(inicio, fim, true).isEmpty());
}
