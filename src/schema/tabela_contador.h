// The counter table `contador` (one row: the last number of each document
// kind and the year of the numbering); its declaration is
// TGenericoDb::CriaContador.
#pragma once

#include <QString>

// The two-digit year of the seed row from a "dd/MM/yyyy hh:mm:ss" text; a
// text that is no date-time counts as 30/12/1899.
QString AnoDaSemente(const QString& dataHora);
