#include "shared/proceda.h"

// The event log.
void TFormProceda::RegistraLog(const QString&, const QString&, const QString&) {}
