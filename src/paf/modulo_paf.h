// The entries of the PAF-ECF module the shell sets at start-up: the fiscal
// menu "TMenuFiscalPAF.Executar", its fiscal-memory and MFD forms, the
// cashier's CAT-52 and detail-tape dialogs; and the movement-by-ECF and
// fiscal-memory forms the fiscal printer layer runs after each Z reduction.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntradaPaf = std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

void RegistrarModuloPaf(const DefinirEntradaPaf& definir);
