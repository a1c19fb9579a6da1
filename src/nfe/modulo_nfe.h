// The entries of the NF-e module the shell sets at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntradaNfe =
    std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

// The module's windows register their entries here as they are built.
void RegistrarModuloNfe(const DefinirEntradaNfe& definir);
