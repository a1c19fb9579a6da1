/*
 * Folds per-account sums into balance rows; SomarMovimentos can run several times over the same
 * rows before TotalizarSaldos.
 */
#include "schema/saldo_contas.h"

#include <algorithm>

void SomarMovimentos(QList<SaldoConta>& saldos, const QList<MovimentoConta>& movimentos) {
  for (const MovimentoConta& m : movimentos) {
    auto linha = std::find_if(saldos.begin(), saldos.end(), [&](const SaldoConta& s) { return s.Conta == m.Conta; });
    if (linha == saldos.end()) {
      saldos << SaldoConta{m.Conta, 0, 0, 0};
      // Appending may move the rows, so the iterator is taken afresh.
      linha = saldos.end() - 1;
    }
    linha->Entrada += m.Entrada;
    linha->Saida -= m.Saida;
  }
}

double TotalizarSaldos(QList<SaldoConta>& saldos) {
  double total = 0;
  for (SaldoConta& s : saldos) {
    // Saida is already negative: 100 in and 30 out give 70.
    s.Saldo = s.Entrada + s.Saida;
    total += s.Saldo;
  }
  return total;
}
