// Names a statement takes from the callers' code rather than as values.
#pragma once

#include <QString>
#include <QStringView>

// Whether a name is a plain SQL name (a letter or "_", then letters,
// digits and "_"), fit to stand unquoted in a statement as a table's or a
// column's name.
bool NomeSqlSimples(QStringView nome);

// A name in lower case. An ASCII name, as every table's, column's and type's
// name is, is lowered without the general case tables (a structure run
// lowers tens of thousands of them); any other as QString::toLower does.
QString NomeEmMinusculas(const QString& nome);
