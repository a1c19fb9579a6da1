/*
 * Keeps the positive payments in their given order and moves at most one of them to the end.
 */
#include "fiscal_printer/regras/ordem_pagamentos.h"

namespace OrdemPagamentos {

QList<int> Ordem(const QList<qint64>& valores, qint64 total) {
  QList<int> ordem;
  qint64 soma = 0;
  for (int i = 0; i < valores.size(); ++i)
    if (valores[i] > 0) {
      ordem << i;
      soma += valores[i];
    }
  // The size is tested first, so last() never meets an empty list.
  if (total <= 0 || ordem.size() < 2 || soma - valores[ordem.last()] < total) return ordem;
  const qint64 troco = soma - total;
  for (int k = 0; k < ordem.size(); ++k)
    if (valores[ordem[k]] > troco) {
      const int ultimo = ordem.takeAt(k);
      ordem << ultimo;
      return ordem;
    }
  return ordem;
}

}  // namespace OrdemPagamentos
