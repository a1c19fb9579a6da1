#include "restaurant/modulo_restaurant.h"

#include "restaurant/melv_arq.h"
#include "restaurant/telas/restaurante.h"
#include "shared/proceda.h"

TMelvoraDb& GarantirMelvoraDb() {
  if (!MelvoraDb) MelvoraDb = new TMelvoraDb(*FormProceda);
  return *MelvoraDb;
}

void LiberarMelvoraDb() {
  delete MelvoraDb;
  MelvoraDb = nullptr;
}

void RegistrarModuloRestaurant(
    const std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>& definir) {
  definir(QStringLiteral("TRestaurante.AtendimentoMesas"),
          [](const QStringList&) { return TRestaurante::AbrirMesas() != nullptr; });
}
