/*
 * Finds a state's two digits by scanning a fixed table for its letters.
 */
#include "shared/regras/municipio.h"

#include <QLatin1String>

QString CodigoEstadoIbge(const QString& uf) {
  static const char* const kEstadosIbge[][2] = {
      {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
      {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
      {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
      {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"}, {"EX", "99"},
  };
  // The match takes the letters as they come: "ba" or "BA " finds nothing and ends in the null
  // string below.
  for (const auto& e : kEstadosIbge)
    if (uf == QLatin1String(e[0])) return QString::fromLatin1(e[1]);
  return QString();
}
