/*
 * Derives a statement size from the server's packet setting and groups consecutive items greedily
 * into runs that fit it.
 */
#include "shared/regras/lotes_sql.h"

#include <algorithm>

qsizetype TamanhoLoteSql(qint64 pacote) {
  constexpr qint64 kPadrao = 256 * 1024, kMaximo = 4 * 1024 * 1024;
  if (pacote <= 0) return kPadrao;
  return qsizetype(std::min(pacote / 2, kMaximo));
}

std::vector<std::pair<size_t, size_t>> LotesSql(size_t n, qsizetype tamanhoMaximo,
                                                const std::function<qsizetype(size_t)>& tamanho) {
  std::vector<std::pair<size_t, size_t>> lotes;
  size_t inicio = 0;
  qsizetype soma = 0;
  for (size_t i = 0; i < n; ++i) {
    const qsizetype t = tamanho(i);
    // `i > inicio` keeps an empty run from being closed, so an oversized item still gets a run.
    if (i > inicio && soma + t > tamanhoMaximo) {
      lotes.emplace_back(inicio, i);
      inicio = i;
      soma = 0;
    }
    soma += t;
  }
  if (n > inicio) lotes.emplace_back(inicio, n);
  return lotes;
}
