// The helpers the Bematech library stand-in shares between its files.
#pragma once

#include <QString>
#include <QStringList>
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
// A question the printer answers from its memory: 1, or the failure's code.
int consulta(const char* nome);
// A number zero-filled on the left to `largura` digits.
QString zeros(qint64 n, int largura);
// Writes the reply file "retorno.txt" of the library folder: 1, or the
// failure's code (no lines: the printer's refusal).
int memoriaEmArquivo(const QStringList& linhas);
}  // namespace Bemafi32Interno
