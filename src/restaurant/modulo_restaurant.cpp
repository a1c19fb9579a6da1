#include "restaurant/modulo_restaurant.h"

#include "restaurant/melv_arq.h"
#include "shared/proceda.h"

TMelvoraDb& GarantirMelvoraDb() {
  if (!MelvoraDb) MelvoraDb = new TMelvoraDb(*FormProceda);
  return *MelvoraDb;
}

void LiberarMelvoraDb() {
  delete MelvoraDb;
  MelvoraDb = nullptr;
}
