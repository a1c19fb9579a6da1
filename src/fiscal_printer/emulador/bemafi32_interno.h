// The helpers the Bematech library stand-in shares between its files.
#pragma once

#include <QString>
#include <initializer_list>

namespace Bemafi32Interno {
// Records a call of the library with its arguments.
void registrar(const char* funcao, std::initializer_list<const char*> argumentos);
// The library opens its port itself on the first call.
bool porta();
// The code of the command the printer has just been given.
int codigo(bool ok);
// An amount "1234" or "12,34" in centavos; -1 when it is not one.
qint64 valor(const char* texto);
}  // namespace Bemafi32Interno
