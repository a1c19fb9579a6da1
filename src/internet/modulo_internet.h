// The entries of the e-mail composer and the browser the shell sets at
// start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntradaInternet =
    std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

void RegistrarModuloInternet(const DefinirEntradaInternet& definir);
