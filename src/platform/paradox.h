// Old Paradox table files (".db") of earlier installations.
//
// Stand-in: reading Paradox tables needs the Windows table engine of the
// platform the old installations ran on, which this platform does not have.
// The reader reports that and yields no rows, so an old file is left where
// it is and nothing is migrated.
#pragma once

#include <QString>
#include <QVariantMap>
#include <vector>

// Reads every row of an old table file (column name -> value). False, with
// `erro` filled, when the file cannot be read.
bool LerTabelaParadox(const QString& arquivo, std::vector<QVariantMap>* linhas, QString* erro);
