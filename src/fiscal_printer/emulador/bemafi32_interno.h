// The helpers the Bematech library stand-in shares between its files.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

#include "fiscal_printer/emulador/fachada_ecf.h"

namespace Bemafi32Interno {
using namespace FachadaEcf;
// Records a call of the library with its arguments.
void registrar(const char* funcao, std::initializer_list<const char*> argumentos);
// The code of the command the printer has just been given.
int codigo(bool ok);
// A question the printer answers from its memory: 1, or the failure's code.
int consulta(const char* nome);
// Writes the reply file "retorno.txt" of the library folder: 1, or the
// failure's code (no lines: the printer's refusal).
int memoriaEmArquivo(const QStringList& linhas);
}  // namespace Bemafi32Interno
