// Program-wide services of the platform: the program folder, the silent
// abort, and ending the program.
#pragma once

#include <QString>
#include <functional>

// The silent abort: raised to end the calling operation without any message;
// the event loop's handler swallows it.
struct EAbort {};

// The program folder: the folder of the executable, or VARNEL_HOME when set.
QString PastaExecutavel();

// Ends the program at once (the hub's "close and end" paths). Tests replace
// the action so that the request is recorded instead.
void EncerrarPrograma(int codigo = 0);
void DefinirAcaoEncerrar(std::function<void(int)> acao);
