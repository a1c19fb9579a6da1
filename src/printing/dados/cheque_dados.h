// The banks' cheque positions in the bank register `banco` and the bank of
// a bank account (`conta`). Failures throw ErroBanco.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "printing/regras/cheque_regras.h"

class TConexao;

struct TBancoCheque {
  qint64 Recno = 0;
  QString Descricao;
  TColunasCheque Colunas;
  QDateTime Atualizado;
};

// Every bank by description.
std::vector<TBancoCheque> LerBancosCheque(TConexao& rede);
// The bank name of an account (`nomebanco` of `conta` by `clienteconta`);
// nothing when the account is not registered.
std::optional<QString> BancoDaConta(TConexao& rede, const QString& conta);
// Writes the sixteen columns of a bank in one write queued for replication;
// with `carimbar`, `Atualizado` too (the stored time is returned).
QDateTime GravarPosicoesCheque(qint64 recno, const TColunasCheque& colunas, bool carimbar);
