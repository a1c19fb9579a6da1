// The entries of the ledger module the shell sets at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntradaFinance =
    std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

void RegistrarModuloFinance(const DefinirEntradaFinance& definir);
