// The entries of the CRM and organizer module the shell sets at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntradaCrm = std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

void RegistrarModuloCrm(const DefinirEntradaCrm& definir);
