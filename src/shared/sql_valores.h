// The hub's statement routines with bound `:name` values: the statement is
// completed with each value as an escaped literal, then run as the plain
// routine runs it (replicated, failures logged and shown when asked, the
// fiscal rows a call names stamped with it).
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

using ValoresSql = std::vector<std::pair<QString, QVariant>>;

class TCarimboFiscal;

// ExecutaSql on the network database.
bool ExecutaSqlValores(const QString& sql, const ValoresSql& valores, bool mostrar = false);
// The same, the fiscal rows `carimbo` names stamped with it.
bool ExecutaSqlValores(const QString& sql, const ValoresSql& valores, const TCarimboFiscal& carimbo,
                       bool mostrar = false);
// ExecutaSqlLocal.
bool ExecutaSqlLocalValores(const QString& sql, const ValoresSql& valores, bool mostrar = false);
