// The entries of the branch exchange, the e-mail composer and the browser
// the shell sets at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntradaTroca = std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

void RegistrarModuloExchange(const DefinirEntradaTroca& definir);
