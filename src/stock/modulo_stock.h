// The entries of the stock module the shell sets at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntrada = std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

void RegistrarModuloStock(const DefinirEntrada& definir);
