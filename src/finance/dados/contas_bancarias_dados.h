// Reads and writes of the bank-account tools: the transfer between accounts
// (both rows in one transaction), the statement's titles and its work table
// `extrat`, and the balance rebuild over `recpag` into the work table
// `saldo`. Values are bound; failures throw ErroBanco.
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "finance/regras/contas_bancarias.h"

class TConexao;

class TContasBancariasDados {
public:
  // `rede`: the network database; `tmp`: this station's scratch database.
  TContasBancariasDados(TConexao& rede, TConexao& tmp) : m_rede(rede), m_tmp(tmp) {}

  // --- transfer -------------------------------------------------------------------------
  // Writes the withdrawal and the deposit rows in one transaction; their
  // record numbers. A failure writes neither.
  std::pair<qint64, qint64> GravarTransferencia(const std::pair<TTitulo, TTitulo>& linhas);

  // --- statement ------------------------------------------------------------------------
  struct TDadosConta {
    bool Existe = false;
    QString NumeroConta, NomeBanco, Agencia;
    double Limite = 0;
  };
  TDadosConta Conta(const QString& conta);
  bool LedgerVazio();
  // The titles of the account the statement lists: settled ones paid in the
  // period (reconciled only for "Conciliado"); with "Futuro" also the open
  // ones due in the period. Entries of grouped payments ("DISTRIBUIDO") and
  // kind "0" are left out.
  std::vector<TTitulo> TitulosExtrato(const QString& conta, RegrasContaBancaria::TipoExtrato tipo,
                                      const QDate& inicio, const QDate& fim);
  // Empties `extrat` and writes the lines in their order (`Recno` 1, 2, ...).
  void GravarExtrato(const std::vector<RegrasContaBancaria::TLinhaExtrato>& linhas);

  // --- balance rebuild ------------------------------------------------------------------
  struct TPedidoSaldo {
    QString Conta;  // blank: every account
    QDate Inicio, Fim, Hoje;
    RegrasContaBancaria::TFiltroSaldo Filtro;
    bool ContasZeradas = false;
  };
  // Completes the rows the archived balances left in `saldo`: every active
  // account gets a row, the period's sums of the live titles are added, the
  // rows are closed and cleaned and the total row appended; `saldo` is
  // rewritten with the result (also returned, the total row last).
  std::vector<RegrasContaBancaria::TSaldoConta> RecalcularSaldos(const TPedidoSaldo& pedido);

private:
  TConexao& m_rede;
  TConexao& m_tmp;
};
