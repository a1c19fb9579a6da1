#include "fiscal_printer/emulador/dll32phi.h"

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador/fachada_ecf.h"

QStringList& Dll32phiChamadas() {
  static QStringList chamadas;
  return chamadas;
}

int& Dll32phiFalha() {
  static int falha = 0;
  return falha;
}

namespace {

// 0 done, the fault a test forced, or 1 when the printer did not answer or
// refused.
int codigoSchalter(bool ok) {
  if (Dll32phiFalha()) return Dll32phiFalha();
  return ok ? 0 : 1;
}

}  // namespace

int ecfLeituraX(const char* texto) {
  FachadaEcf::registrar(Dll32phiChamadas(), "ecfLeituraX", {texto});
  if (Dll32phiFalha() || !FachadaEcf::porta()) return codigoSchalter(false);
  return codigoSchalter(EcfEmulada().LeituraX());
}

int ecfLeitMemFisc(const char* inicio, const char* fim) {
  FachadaEcf::registrar(Dll32phiChamadas(), "ecfLeitMemFisc", {inicio, fim});
  if (Dll32phiFalha()) return codigoSchalter(false);
  // Dates, or reduction numbers when they are not dates.
  const bool porData = FachadaEcf::data(inicio).isValid();
  return codigoSchalter(!FachadaEcf::Memoria(inicio, fim, porData).isEmpty());
}
