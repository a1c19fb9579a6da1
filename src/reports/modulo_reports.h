// The entries of the reports and charts module the shell sets at start-up:
// the management charts window and the best-seller pie.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntradaReports = std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

void RegistrarModuloReports(const DefinirEntradaReports& definir);
