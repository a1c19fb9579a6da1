// The entries of the printing module the shell sets at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntradaPrinting =
    std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

void RegistrarModuloPrinting(const DefinirEntradaPrinting& definir);
