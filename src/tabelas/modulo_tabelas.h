// The register-table editor's entries ("TTabelasAdmin.EditarTributo" ...)
// the shell sets at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

void RegistrarModuloTabelas(
    const std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>& definir);
