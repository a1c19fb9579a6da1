// Reads and writes of the cash rows (`caixa`, network database): the check
// for a drawer's opening balance and the statement of a new row, with every
// value bound.
#pragma once

#include <QDate>
#include <QString>

#include "payment/regras/linha_caixa.h"
#include "platform/banco.h"

class EscritaRede;

class TCaixaDados {
public:
  explicit TCaixaDados(TConexao& conexao) : m_conexao(conexao) {}

  // Whether the drawer of (company, register, operator, working date) has its
  // " CAIXA INICIAL" row. Throws ErroBanco.
  bool ExisteAbertura(const QString& empresa, const QString& numeroCaixa, const QString& operador,
                      const QDate& data);
  // The insert of one row.
  QString SqlInserir(const TLinhaCaixa& linha) const;

private:
  TConexao& m_conexao;
};

// Writes one cash row in its own transaction (queued for replication on
// commit). Throws ErroBanco; nothing is written then.
void GravarLinhaCaixa(const TLinhaCaixa& linha);
