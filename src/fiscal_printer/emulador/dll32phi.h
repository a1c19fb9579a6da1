// The Schalter 5SFI 1E library (dll32phi) over the emulated printer, with
// the two calls the PAF menu makes directly: the X reading and the fiscal
// memory reading. Both answer 0 when the printer carried them out.
#pragma once

#include <QStringList>

// The X reading (the argument is not used).
int ecfLeituraX(const char* texto);
// The fiscal memory between two dates ("ddmmyy" or "dd/mm/yyyy") or, given
// numbers that are no dates, two reductions; printed.
int ecfLeitMemFisc(const char* inicio, const char* fim);

// Every call, "<function>:<arg>|..." (for tests).
QStringList& Dll32phiChamadas();
// A fault code every call answers instead (0: none; for tests).
int& Dll32phiFalha();
