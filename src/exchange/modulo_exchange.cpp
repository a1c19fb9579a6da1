#include "exchange/modulo_exchange.h"

#include "exchange/telas/autoria.h"
#include "shared/proceda.h"

void RegistrarModuloExchange(const DefinirEntradaTroca& definir) {
  // (mode): "FILIAL", "MATRIZ" or "LOCAL"; the result flag of the window.
  definir(QStringLiteral("TAutoria.MostraOndara"), [](const QStringList& a) {
    if (!FormProceda) return false;
    auto* janela = new TAutoria(FormProceda);
    return janela->MostraOndara(a.value(0));
  });
}
