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
  // Empties `extrat` and writes the lines in their order (`Recno` 1, 2, ...);
  // a failed write leaves the table empty (`ReescreverTrabalho`).
  void GravarExtrato(const std::vector<RegrasContaBancaria::TLinhaExtrato>& linhas);

  struct TPedidoExtrato {
    QString Conta;
    RegrasContaBancaria::TipoExtrato Tipo = RegrasContaBancaria::TipoExtrato::Realizado;
    QDate Inicio, Fim;
    bool PorCheque = false;  // cheque-number order, else date order
    double SaldoAnterior = 0;
    // Off, the lines are always made here and sent to `extrat` (the road
    // of two servers).
    bool NoServidor = true;
  };
  // The statement of an account written into `extrat`: the lines of
  // `TitulosExtrato` made by `LinhaExtrato`, ordered with their running
  // balance by `OrdenarEAcumular` and written by `GravarExtrato`. When the
  // ledger and the scratch database are on one server the server does it
  // all in one statement from the ledger, so no line travels; the lines are
  // the same (balances from whole-centavo amounts). Returns the number of
  // lines; the final balance is the last line's `Saldo` (the previous
  // balance when there is none), read with the lines.
  int MontarExtrato(const TPedidoExtrato& pedido);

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
