// The entries of the trade verticals (auto repair shop, pharmacy, dentist,
// optical store) the shell sets at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

void RegistrarModuloVerticals(
    const std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>& definir);
