#include "verticals/modulo_verticals.h"

void RegistrarModuloVerticals(
    const std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>& definir) {
  // The service-order data module runs under the workshop's screen, which
  // creates it; no window of the verticals opens from the menu yet.
  (void)definir;
}
