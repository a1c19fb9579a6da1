// Failures show texts as text (not as bytes).
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }
