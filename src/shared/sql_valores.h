// The hub's statement routines with bound `:name` values: the statement is
// completed with each value as an escaped literal, then run as the plain
// routine runs it (replicated, fiscal digests stamped, failures logged and
// shown when asked).
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

using ValoresSql = std::vector<std::pair<QString, QVariant>>;

// ExecutaSql on the network database.
bool ExecutaSqlValores(const QString& sql, const ValoresSql& valores, bool mostrar = false);
// ExecutaSqlLocal.
bool ExecutaSqlLocalValores(const QString& sql, const ValoresSql& valores, bool mostrar = false);
