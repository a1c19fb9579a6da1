// The Urano 1EFC library (Dll1efc3) over the emulated printer, with the two
// calls the PAF menu makes directly: the X or Z report and the fiscal
// memory reading. Both answer 33 when the printer carried them out.
#pragma once

#include <QStringList>

constexpr int Urano1EfcSucesso = 33;

// "0" prints the X reading, "1" the Z reduction.
int Relatorio_XZ(const char* tipo);
// The fiscal memory between two dates ("ddmmyy" or "dd/mm/yyyy"), printed.
int LeituraMF(const char* inicio, const char* fim);

// Every call, "<function>:<arg>|..." (for tests).
QStringList& Dll1efc3Chamadas();
// A fault code every call answers instead (0: none; for tests).
int& Dll1efc3Falha();
