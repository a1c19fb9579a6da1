// The entries of the fiscal printer layer the shell sets at start-up, for
// the windows of other modules that open its operations by name.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using DefinirEntradaFiscal = std::function<void(const QString& entrada, std::function<bool(const QStringList&)> funcao)>;

// "TGrImpFiscal.EditarFuncoesFiscais": the fiscal functions panel;
// "TGrImpFiscal.Sintegra60Click": the capture of the last reduction's day;
// "TGrImpFiscal.ImprimirNotaExpedicao": the dispatch note of the sale the
// first argument's query selects. All false when the terminal has no fiscal printer.
void RegistrarModuloFiscal(const DefinirEntradaFiscal& definir);
