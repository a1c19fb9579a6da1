// The transaction identification of the TEF requests: column `Tef` of the
// single row of `contador` on the network database.
#pragma once

#include <QString>

#include "platform/banco.h"

class TContadorTef {
public:
  explicit TContadorTef(TConexao& conexao) : m_conexao(conexao) {}
  // The counter advanced by one and read back in one statement, so that two
  // terminals never take the same identification; a missing row is created.
  // Throws ErroBanco.
  qint64 Proximo();

private:
  TConexao& m_conexao;
};
