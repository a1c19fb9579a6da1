// The restaurant module's entry with the shell: the data module the main
// menu makes sure of when the restaurant is in the menu (micro-terminals,
// handhelds) and the hall opens on.
#pragma once

class TMelvoraDb;

// `MelvoraDb`, created over the hub on first use and kept until the
// program ends (`LiberarMelvoraDb`).
TMelvoraDb& GarantirMelvoraDb();
void LiberarMelvoraDb();
