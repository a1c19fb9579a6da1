// A step the program must take before the next statement of this thread
// reaches any server (a table whose creation waits for the rest of its
// declaration). It runs once, right before that statement is sent, and is
// forgotten; the statements it sends itself do not call it again.
#pragma once

#include <functional>

void AntesDoProximoComando(std::function<void()> passo);
