// The restaurant module's entry with the shell: the data module the main
// menu makes sure of when the restaurant is in the menu (micro-terminals,
// handhelds) and the hall opens on.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TMelvoraDb;

// The restaurant's entries the shell sets at start-up: the hall in table
// mode ("TRestaurante.AtendimentoMesas").
void RegistrarModuloRestaurant(
    const std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>& definir);

// `MelvoraDb`, created over the hub on first use and kept until the
// program ends (`LiberarMelvoraDb`).
TMelvoraDb& GarantirMelvoraDb();
void LiberarMelvoraDb();
