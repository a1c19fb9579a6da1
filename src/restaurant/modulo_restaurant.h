// The restaurant module's entry with the shell: the data module the main
// menu makes sure of when the restaurant is in it (micro-terminals,
// handhelds) and the hall opens on, and the module's entries.
#pragma once

#include "parties/modulo_parties.h"  // DefinirEntrada

class TMelvoraDb;

// `MelvoraDb`, created over the hub on first use (its prints set) and kept
// until that hub goes (or `LiberarMelvoraDb`).
TMelvoraDb& GarantirMelvoraDb();
void LiberarMelvoraDb();
// The prints the data module asks for: the pre-bill of a terminal on a
// pre-bill form made for it, the kitchen's group slips and the
// cancellation slips.
void LigarImpressoesMelvora(TMelvoraDb& db);

// The micro-terminal driver of a window name ("ROdiriTcpIp",
// "MicroTerminal485", "MicroterminalTr100", "MicroTerminalGertec"): created
// (minimised; the Gertec server's form hidden), or, when open, minimised
// again (the Gertec form brought forward). False for an unknown name.
bool AbrirMicroTerminal(const QString& janela);
// Closes the open driver of that name (nothing when none).
bool FecharMicroTerminal(const QString& janela);

// "TMelvoraPreconta.Executar" (table, people, client, waiter, company,
// service button caption, reserved): the pre-bill dialog;
// "TMelvoraTroco.Executar" (the change, formatted): the change-due box;
// "TMelvoraRelatorio.Executar" (operator, company, cash desk): the cash
// movement report;
// "TRestaurante.AtendimentoMesas": the hall in table mode;
// "TMelvoraObsCozinha.Executar" (mode, "1" for the pre-defined notes): the
// kitchen notes; "TVrDisplayCozinha": the kitchen display;
// "TMelvoraTransfereItem.Executar" and "TMelvoraCancelaItem.Executar" (the
// hall's item, arguments at the entries): the item transfer and the item
// cancellation.
void RegistrarModuloRestaurant(const DefinirEntrada& definir);
