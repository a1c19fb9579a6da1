#include "restaurant/modulo_restaurant.h"

#include <memory>

#include "restaurant/melv_arq.h"
#include "restaurant/telas/melvora_preconta.h"
#include "restaurant/telas/melvora_troco.h"
#include "shared/proceda.h"

TMelvoraDb& GarantirMelvoraDb() {
  if (!MelvoraDb) {
    MelvoraDb = new TMelvoraDb(*FormProceda);
    LigarImpressoesMelvora(*MelvoraDb);
  }
  return *MelvoraDb;
}

void LiberarMelvoraDb() {
  delete MelvoraDb;
  MelvoraDb = nullptr;
}

void LigarImpressoesMelvora(TMelvoraDb& db) {
  db.Impressoes.PreContaGenerica = [](const QString& mesa, const QString& pessoas, const QString& origem,
                                      const QString& impressora, const QString& papel, const QString& garcom) {
    // A form of its own for the print, not shown.
    const auto forma = std::make_unique<TMelvoraPreconta>();
    forma->ImprimirPreContaGenerica(mesa, QString(), garcom, origem, pessoas, QString(), QString(), impressora, papel);
  };
}

void RegistrarModuloRestaurant(const DefinirEntrada& definir) {
  definir(QStringLiteral("TMelvoraPreconta.Executar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    auto* forma = new TMelvoraPreconta;
    forma->Executar(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6));
    return true;
  });
  definir(QStringLiteral("TMelvoraTroco.Executar"), [](const QStringList& a) {
    if (!FormProceda) return false;
    (new TMelvoraTroco)->Executar(a.value(0));
    return true;
  });
}
