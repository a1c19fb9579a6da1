// The default rows of the pre-printed form layouts: where the designers
// place a field whose column the stored row does not give.
#pragma once

#include <QMap>
#include <QString>

// "confignf", "configns", "confignsf", "configdp" or "configcarne": lower-case column name -> default value (columns
// without a default are left out; another table: empty).
QMap<QString, QString> LinhaPadraoLayout(const QString& tabela);
