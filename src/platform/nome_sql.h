// Names a statement takes from the callers' code rather than as values.
#pragma once

#include <QStringView>

// Whether a name is a plain SQL name (a letter or "_", then letters,
// digits and "_"), fit to stand unquoted in a statement as a table's or a
// column's name.
bool NomeSqlSimples(QStringView nome);
