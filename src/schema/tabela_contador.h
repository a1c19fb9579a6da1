// The counter table `contador` (one row: the last number of each document
// kind and the year of the numbering) and the dollar rates table `dolar`.
#pragma once

#include <QString>

// Declares `contador` on the network database and seeds its one row when the
// table is empty.
void CriaContador();
// Declares `dolar` on the network database.
void CriaDolar();
// The two-digit year of the seed row from a "dd/MM/yyyy hh:mm:ss" text; a
// text that is no date-time counts as 30/12/1899.
QString AnoDaSemente(const QString& dataHora);
