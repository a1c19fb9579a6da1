// The desktop's session message bus, settled before the toolkit starts.
//
// The toolkit's accessibility bridge asks for the session bus when the first
// window shows. With no bus address given and no bus at the user's runtime
// folder, the bus library tries to launch a bus, which on a machine without a
// desktop session (a shop's kiosk, a display with no session) costs seconds
// and fails. There the program names a bus that is not there, so the bridge
// gives up at once; a desktop that has a bus keeps it.
#pragma once

#include <QByteArray>

// The address to set, or empty to leave the environment as it is:
// ("", false) -> "unix:path=/dev/null/bus"; ("unix:path=/run/user/1000/bus",
// false) -> ""; ("", true) -> "" (the bus library finds the runtime folder's
// bus itself).
QByteArray EnderecoBarramentoSessao(const QByteArray& endereco, bool busNaPastaExecucao);

// Applies the rule above to this process's environment (its
// DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR); a program's main calls it
// before it makes its application object.
void PrepararBarramentoSessao();
