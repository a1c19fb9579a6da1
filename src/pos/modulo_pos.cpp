#include "pos/modulo_pos.h"

#include "pos/telas/balcao.h"
#include "shared/proceda.h"

void RegistrarModuloPos(const DefinirEntrada& definir) {
  definir(QStringLiteral("TBalcao"), [](const QStringList&) {
    if (!FormProceda) return false;
    return TBalcao::Abrir() != nullptr;
  });
}
