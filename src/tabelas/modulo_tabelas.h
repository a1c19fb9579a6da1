// The register-table editor's entries ("TTabelasAdmin.EditarTributo" ...)
// the shell sets at start-up, and the editor the hub's neighbours open by an
// entry's name.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

void RegistrarModuloTabelas(
    const std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>& definir);

// Opens the editor on an entry ("EditarGradeDesc1") in a mode ("M": modal),
// on the caller's statement when given (for this call only) and with the
// caller's text in its title. An entry the editor lacks is told.
void AbrirTabelasAdmin(const QString& entrada, const QString& modo, const QString& sql, const QString& legenda);
