// A typed text as LIKE reads it literally: its wildcards and backslashes
// escaped (for a bound value, or before `EscaparSql`).
#pragma once

#include <QString>

QString EscaparLike(const QString& texto);
