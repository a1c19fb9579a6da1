#include "stock/modulo_stock.h"

#include "stock/telas/estoque_saida.h"

void RegistrarModuloStock(const DefinirEntradaStock& definir) {
  // The movement form; its argument, when given, is the kind caption.
  definir(QStringLiteral("TEstoqueSaida"), [](const QStringList& a) {
    AbrirEstoqueSaida(a.value(0));
    return true;
  });
  definir(QStringLiteral("TEstoqueSaida.HistoricoClick"), [](const QStringList& a) {
    AbrirEstoqueSaida(a.value(0))->HistoricoClick();
    return true;
  });
}
