// The program's message boxes shown for real in a test: while it is on, each
// message the script answers (RoteiroDeTeste) is first shown as a person meets
// it, the program's own box taking the activation over the window that asked,
// its event loop running a moment before the scripted answer is given. A
// script's answer alone runs no event loop, so what the box's loop does to
// the window that asked (a drop-down list losing the activation and closing
// under the routine that asked) would not happen. The script's end turns it
// off again.
#pragma once

void MostrarCaixasDeVerdade(bool mostrar = true);
