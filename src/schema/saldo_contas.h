// Bank and cash account balances as rules over values: the per-account sums
// of received and paid titles turned into balance rows. The data routines
// `TGenericoDb::SaldoHistorico` and `TGenericoDb::SaldoAnterior` read the sums
// from the ledger and keep the rows in the scratch table `saldo`.
#pragma once

#include <QList>
#include <QString>

// The sums of one account's titles: money in (received) and money out (paid
// and commission paid), both as summed.
struct MovimentoConta {
  QString Conta;
  double Entrada = 0;
  double Saida = 0;
};

// One account's balance row: money in positive, money out negative.
struct SaldoConta {
  QString Conta;
  double Entrada = 0;
  double Saida = 0;
  double Saldo = 0;  // Entrada + Saida when last totalled
};

// Adds the sums to the rows: money in adds, money out subtracts; an account
// without a row gets one, whatever the sign of its sums. `Saldo` is left as
// it was (a new row's starts at 0).
void SomarMovimentos(QList<SaldoConta>& saldos, const QList<MovimentoConta>& movimentos);

// Sets every row's `Saldo` to money in plus money out and gives the total.
double TotalizarSaldos(QList<SaldoConta>& saldos);
